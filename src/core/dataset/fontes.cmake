# Fontes de core/dataset
target_sources(core PRIVATE dataset/dataset.cpp dataset/expressao_filtro.cpp)
