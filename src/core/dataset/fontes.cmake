# Fontes de core/dataset
target_sources(core PRIVATE dataset/dataset.cpp dataset/valor.cpp dataset/expressao_filtro.cpp dataset/log_alteracoes.cpp dataset/aplica_alteracoes.cpp dataset/carrega_consulta.cpp)
target_sources(core PRIVATE dataset/pacote_dados.cpp dataset/pacote_dados_grava.cpp dataset/pacote_log_alteracoes.cpp dataset/pacote_tipos.cpp dataset/pacote_xml.cpp)
target_sources(core PRIVATE dataset/pacote_dados_fluxo.cpp)
