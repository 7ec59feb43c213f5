# Fontes de core/data
target_sources(core PRIVATE
  data/erro_banco.cpp
  data/biblioteca_cliente.cpp
  data/ambiente_motor.cpp
  data/status_firebird.cpp
  data/conexao_firebird.cpp
  data/transacao.cpp
  data/parametros_sql.cpp
  data/mensagem_entrada.cpp
  data/colunas_resultado.cpp
  data/blob.cpp
  data/consulta.cpp
  data/tempo_motor.cpp
  data/testa_conexao.cpp
  data/mensagens_conexao.cpp
  data/tdm.cpp)
target_sources(core PRIVATE data/anexo_cancelavel.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/motor_embutido.cmake)
