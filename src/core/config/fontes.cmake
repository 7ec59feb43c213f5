# Fontes de core/config
target_sources(core PRIVATE config/ini.cpp config/pasta_programa.cpp config/pasta_configuracao.cpp config/caminho_base.cpp config/confere_kova.cpp)
target_sources(core PRIVATE config/arquivo_comum.cpp)
