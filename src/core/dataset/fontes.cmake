# Fontes de core/dataset
target_sources(core PRIVATE dataset/dataset.cpp dataset/expressao_filtro.cpp dataset/log_alteracoes.cpp dataset/aplica_alteracoes.cpp)
