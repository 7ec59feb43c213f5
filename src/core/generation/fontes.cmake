# Fontes de core/generation
target_sources(core PRIVATE
  generation/cancelamento.cpp
  generation/execucao.cpp
  generation/formata_campo.cpp
  generation/gerador.cpp
  generation/grava_xml.cpp
  generation/leiaute.cpp
  generation/log_erros.cpp
  generation/periodo.cpp
  generation/tabela_geradores.cpp
  generation/verificacoes.cpp
  generation/files/alteracoes.cpp
  generation/files/balancete_verificacao.cpp
  generation/files/balancetes.cpp
  generation/files/cabecalho.cpp
  generation/files/empenho_comum.cpp
  generation/files/empenhos.cpp
  generation/files/liquidacoes.cpp
  generation/files/niveis_receita.cpp
  generation/files/pagamentos.cpp
  generation/files/patrimonio.cpp
  generation/files/publicacoes.cpp
  generation/files/receita.cpp
  generation/files/registros.cpp
  generation/files/remessa.cpp
  generation/files/rubricas_credores.cpp
  generation/files/tesouraria.cpp)
