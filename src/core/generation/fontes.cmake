# Fontes de core/generation
target_sources(core PRIVATE
  generation/cancelamento.cpp
  generation/formata_campo.cpp
  generation/grava_xml.cpp)
