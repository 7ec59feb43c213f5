# Testes de unidade
