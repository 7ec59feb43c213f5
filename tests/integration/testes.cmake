# Testes sobre bancos Firebird reais (embutidos, em pasta temporária)
tceal_teste(teste_camada_firebird integration/dados/teste_camada_firebird.cpp)
tceal_teste(teste_tdm integration/dados/teste_tdm.cpp)
tceal_teste(teste_aplica_alteracoes integration/dataset/teste_aplica_alteracoes.cpp)
tceal_teste(teste_carrega_consulta integration/dataset/teste_carrega_consulta.cpp)

# Servidor Firebird real em 127.0.0.1: o script instala o servidor se faltar, sobe-o com uma
# configuração descartável, roda o teste e o derruba. 77 = pulado (pacote não instalável).
add_executable(teste_servidor_firebird integration/servidor/teste_servidor_firebird.cpp)
target_link_libraries(teste_servidor_firebird PRIVATE core GTest::gtest GTest::gtest_main)
target_include_directories(teste_servidor_firebird PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/comum)
add_test(NAME servidor_firebird
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/integration/servidor_firebird.sh
                 $<TARGET_FILE:teste_servidor_firebird>)
set_tests_properties(servidor_firebird PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
tceal_teste(teste_execucao integration/geracao/teste_execucao.cpp integration/geracao/teste_pasta_execucao.cpp)
tceal_teste(teste_gerador integration/geracao/teste_gerador.cpp)
tceal_teste(teste_tceal integration/cli/teste_tceal.cpp)
target_include_directories(teste_tceal PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/integration/geracao)
target_compile_definitions(teste_tceal PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>")
add_dependencies(teste_tceal tceal)
tceal_teste(teste_registros integration/geracao/teste_registros.cpp integration/geracao/teste_entidade_escolhida.cpp)
tceal_teste(teste_erros_banco integration/erros/teste_erros_motor.cpp integration/erros/teste_trata_erro_banco_consultas.cpp integration/erros/teste_tceal_erros.cpp)
tceal_teste(teste_despesa integration/geracao/teste_despesa.cpp)
tceal_teste(teste_receita integration/geracao/teste_receita.cpp)
tceal_teste(teste_balancetes integration/geracao/teste_balancetes.cpp)
tceal_teste(teste_consultas_reescritas integration/geracao/teste_consultas_reescritas.cpp
            integration/geracao/bordas_balancetes.cpp integration/geracao/bordas_receita.cpp
            integration/geracao/bordas_eventos.cpp)
target_link_libraries(teste_consultas_reescritas PRIVATE tceal_demo)
tceal_teste(teste_filtro_entidade integration/geracao/teste_filtro_entidade.cpp
            integration/geracao/bordas_balancetes.cpp integration/geracao/bordas_receita.cpp
            integration/geracao/bordas_eventos.cpp)
target_link_libraries(teste_filtro_entidade PRIVATE tceal_demo)
tceal_teste(teste_gravacao_continua integration/geracao/teste_gravacao_continua.cpp)
target_link_libraries(teste_gravacao_continua PRIVATE tceal_demo)
tceal_teste(teste_consultas_geracao integration/geracao/teste_consultas_geracao.cpp)
target_link_libraries(teste_consultas_geracao PRIVATE tceal_demo)
# Cada consulta que "tceal sql" mostra, das referências 00 a 07, executada no isql sobre uma
# demonstração nova.
add_test(NAME verifica_consultas
         COMMAND ${PROJECT_SOURCE_DIR}/db/verifica_consultas.sh $<TARGET_FILE:tceal> $<TARGET_FILE:tceal-cria-demo>)
tceal_teste(teste_tesouraria integration/geracao/teste_tesouraria.cpp)
tceal_teste(teste_patrimonio integration/geracao/teste_patrimonio.cpp)
tceal_teste(teste_rubricas_credores integration/geracao/teste_rubricas_credores.cpp)
tceal_teste(teste_alteracoes integration/geracao/teste_alteracoes.cpp)
tceal_teste(teste_publicacoes integration/geracao/teste_publicacoes.cpp)
tceal_teste(teste_planejamento integration/geracao/teste_planejamento.cpp)
tceal_teste(teste_eventos integration/geracao/teste_eventos.cpp)
tceal_teste(teste_janelas_manutencao integration/manutencao/teste_janelas_manutencao.cpp)
target_include_directories(teste_janelas_manutencao PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/integration/geracao)
tceal_teste(teste_exigibilidades integration/geracao/teste_exigibilidades.cpp)
# Sinais de verdade no tceal e no tceal-gui, sobre a demonstração em escala (fora da compilação
# dos sanitizadores, que não tem o tceal-gui).
if(TARGET tceal-gui)
  tceal_teste(teste_tceal_sinais integration/cli/teste_sinais.cpp)
  target_compile_definitions(teste_tceal_sinais PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>"
    TCEAL_GUI_BIN="$<TARGET_FILE:tceal-gui>" TCEAL_CRIA_DEMO="$<TARGET_FILE:tceal-cria-demo>")
  add_dependencies(teste_tceal_sinais tceal tceal-gui tceal-cria-demo)
  # Quedas injetadas pelo strace em cada passo da troca de pastas.
  tceal_teste(teste_troca_pasta integration/cli/teste_troca_pasta.cpp)
  target_compile_definitions(teste_troca_pasta PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>"
    TCEAL_CRIA_DEMO="$<TARGET_FILE:tceal-cria-demo>")
  add_dependencies(teste_troca_pasta tceal tceal-cria-demo)
endif()
# Catálogo de falhas: cada linha roda o tceal de verdade sobre uma base de verdade.
tceal_teste(teste_catalogo_falhas integration/catalogo/teste_catalogo_falhas.cpp)
target_include_directories(teste_catalogo_falhas PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/integration/geracao)
target_compile_definitions(teste_catalogo_falhas PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>"
  TCEAL_FIREBIRD_MOTOR="${TCEAL_FIREBIRD_MOTOR}")
add_dependencies(teste_catalogo_falhas tceal)
tceal_teste(teste_janelas_vinculos integration/manutencao/teste_janelas_vinculos.cpp)
target_include_directories(teste_janelas_vinculos PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/integration/geracao)
# Conferência da remessa: as regras sobre cópias editadas das remessas da demonstração.
tceal_teste(teste_conferencia integration/conferencia/teste_conferencia_pasta.cpp
            integration/conferencia/teste_conferencia_execucao.cpp
  integration/conferencia/teste_conferencia_contas.cpp)
target_link_libraries(teste_conferencia PRIVATE tceal_demo)
# tceal-cria-demo que não pode montar a demonstração: as mensagens e as saídas.
tceal_teste(teste_cria_demo integration/cli/teste_cria_demo.cpp)
target_compile_definitions(teste_cria_demo PRIVATE TCEAL_CRIA_DEMO="$<TARGET_FILE:tceal-cria-demo>")
add_dependencies(teste_cria_demo tceal-cria-demo)
# Uma base local usada por vários processos ao mesmo tempo (modo compartilhado do motor).
tceal_teste(teste_uso_simultaneo integration/cli/teste_uso_simultaneo.cpp)
target_compile_definitions(teste_uso_simultaneo PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>"
  TCEAL_CRIA_DEMO="$<TARGET_FILE:tceal-cria-demo>")
add_dependencies(teste_uso_simultaneo tceal tceal-cria-demo)
