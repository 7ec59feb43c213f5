# Testes sobre bancos Firebird reais (embutidos, em pasta temporária)
