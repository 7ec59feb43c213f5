# Testes de unidade
tceal_teste(teste_config unit/config/teste_ini.cpp unit/config/teste_pasta_configuracao.cpp unit/config/teste_caminho_base.cpp)
tceal_teste(teste_texto unit/texto/teste_texto.cpp)
tceal_teste(teste_formata_campo unit/geracao/teste_formata_campo.cpp)
tceal_teste(teste_dataset unit/dataset/teste_dataset.cpp)
tceal_teste(teste_grava_xml unit/geracao/teste_grava_xml.cpp)
tceal_teste(teste_pacote_dados unit/dataset/teste_pacote_dados.cpp)
tceal_teste(teste_periodo unit/geracao/teste_periodo.cpp)
tceal_teste(teste_erros unit/erros/teste_instalacao_tratador.cpp unit/erros/teste_traduz_erro_ib.cpp unit/erros/teste_frases_acesso_dados.cpp unit/erros/teste_app_exception.cpp unit/erros/teste_trata_erro_banco.cpp)
