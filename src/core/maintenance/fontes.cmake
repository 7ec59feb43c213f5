# Fontes de core/maintenance
target_sources(core PRIVATE
  maintenance/cliente.cpp
  maintenance/cores_grade.cpp
  maintenance/declaracao_janela.cpp
  maintenance/importa_vinculos.cpp
  maintenance/janela_manutencao.cpp
  maintenance/janelas_tribunal.cpp
  maintenance/listas_escolha.cpp
  maintenance/janelas_publicacoes.cpp
  maintenance/janelas_vinculos.cpp
  maintenance/modos_janela.cpp)
