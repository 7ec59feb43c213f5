# Fontes de core/errors: tradução das exceções e dos erros de gravação em mensagens
target_sources(core PRIVATE
  errors/texto_erro.cpp
  errors/resposta_erro.cpp
  errors/enderecos_produto.cpp
  errors/contexto_erro.cpp
  errors/mensagens_motor.cpp
  errors/traduz_erro_ib.cpp
  errors/mensagens_estrutura.cpp
  errors/mensagens_acesso_dados.cpp
  errors/frases_acesso_dados.cpp
  errors/mensagens_conversao.cpp
  errors/mensagens_arquivos.cpp
  errors/app_exception.cpp
  errors/consultas_trata_erro.cpp
  errors/trata_erro_banco.cpp
  errors/tratador_aplicacao.cpp)
target_sources(core PRIVATE errors/motivo_sistema.cpp errors/mensagens_conexao_servidor.cpp)
