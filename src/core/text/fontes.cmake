# Fontes de core/text
target_sources(core PRIVATE text/regional.cpp)
