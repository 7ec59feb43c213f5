# Testes de unidade
tceal_teste(teste_config unit/config/teste_ini.cpp unit/config/teste_pasta_configuracao.cpp unit/config/teste_caminho_base.cpp)
