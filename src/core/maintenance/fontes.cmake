# Fontes de core/maintenance
target_sources(core PRIVATE
  maintenance/cliente.cpp
  maintenance/cores_grade.cpp
  maintenance/importa_vinculos.cpp
  maintenance/janela_manutencao.cpp
  maintenance/janelas_tribunal.cpp
  maintenance/listas_identificador.cpp
  maintenance/modos_janela.cpp)
