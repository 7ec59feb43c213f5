# Testes sobre bancos Firebird reais (embutidos, em pasta temporária)
tceal_teste(teste_camada_firebird integration/dados/teste_camada_firebird.cpp)
tceal_teste(teste_tdm integration/dados/teste_tdm.cpp)
tceal_teste(teste_aplica_alteracoes integration/dataset/teste_aplica_alteracoes.cpp)
