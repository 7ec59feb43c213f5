# Fontes de core/maintenance
target_sources(core PRIVATE
  maintenance/cliente.cpp
  maintenance/importa_vinculos.cpp)
