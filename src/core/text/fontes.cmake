# Fontes de core/text
target_sources(core PRIVATE text/regional.cpp)
target_sources(core PRIVATE text/utf8.cpp text/cp1252.cpp)
target_sources(core PRIVATE text/rotinas_texto.cpp)
target_sources(core PRIVATE text/ponto_fixo.cpp)
target_sources(core PRIVATE text/documentos.cpp)
