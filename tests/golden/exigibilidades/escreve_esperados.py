#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_exigibilidades.cpp (exercício 2017).

Os valores foram deduzidos à mão das regras do leiaute sobre as linhas que o teste insere:
só contratos acima de 650000; empenho, liquidação e ordem de pagamento datados no semestre
(ou ausentes); uma linha por combinação de liquidação e ordem; números com treze dígitos
(ausente: treze zeros); datas como texto dd/mm/yyyy (ausente: vazia); valores com ponto e
duas casas (ausente: 0.00); CPF/CNPJ do credor e categoria econômica só com os dígitos;
vínculo sem código do Tribunal "001000000"; empenhos de todas as entidades. Dentro de uma
mesma data de empenho a ordem não é fixa: ali os registros estão em ordem de texto, e o
teste os compara assim. O script só monta os bytes.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import sicap  # noqa: E402

AQUI = Path(__file__).parent

PREFEITURA = ('12345678000195', '7000')
CAMARA = ('11111111000111', '8000')  # CGC "11.111.111/0001-11", código do Tribunal 8
FUNDO = ('0', '9000')                # sem CNPJ: o tipo "I" de um texto sem dígitos dá "0"
CNPJ, CPF = '98765432000110', '12345678909'  # "98.765.432/0001-10" e "123.456.789-09"
SEM = ('0000000000000', '', '0.00')  # liquidação ou pagamento ausente


def registro(bimestre, entidade, vinculo, categoria, credor, empenho, liquidacao, pagamento):
    return [('CodUndGestora', entidade[0]), ('CodigoUA', entidade[1]), ('Bimestre', bimestre),
            ('Exercicio', '2017'), ('CodRecVinculado', vinculo), ('CategoriaEconomica', categoria),
            ('TipoExigibilidade', '3'), ('CodCredor', credor),
            ('NumEmpenho', empenho[0]), ('DataEmpenho', empenho[1]), ('ValorEmpenho', empenho[2]),
            ('NumLiquidacao', liquidacao[0]), ('DataLiquidacao', liquidacao[1]),
            ('ValorLiquidacao', liquidacao[2]),
            ('NumPagamento', pagamento[0]), ('DataPagamento', pagamento[1]), ('ValorPagamento', pagamento[2]),
            ('JustificativaAlteracao', 'N'), ('LocalPublicacao', ''), ('DataPublicacao', ''),
            ('Historico', '')]


def numero(n):
    return '%013d' % n


# Primeiro semestre (01.01.2017 a 30.06.2017), pela data do empenho.
# Empenho 200 (10/02, contrato de 650000,01, vínculo sem código do Tribunal, credor CPF):
# liquidação 1 com as ordens 501 e 502; liquidação 4 sem ordem; a liquidação 2 (ordem de
# 15/07) e a 3 (05/08) ficam de fora.
E200 = (numero(200), '10/02/2017', '5000.00')
L1 = (numero(1), '20/02/2017', '3000.00')
# Empenho 123 (15/03) sem liquidação; o 124, do mesmo dia, só com liquidação de 10/07, não sai.
# Empenho 9 (05/05) do fundo, sem CNPJ: duas liquidações, dois registros.
# Empenho 7 (30/06) da câmara: liquidação e ordem no último dia do semestre.
# O empenho 50, de contrato de exatamente 650000,00, não sai.
PRIMEIRO = [
    registro('3', PREFEITURA, '001000000', '44905100', CPF, E200, L1, (numero(501), '25/02/2017', '1000.00')),
    registro('3', PREFEITURA, '001000000', '44905100', CPF, E200, L1, (numero(502), '01/03/2017', '2000.00')),
    registro('3', PREFEITURA, '001000000', '44905100', CPF, E200, (numero(4), '20/05/2017', '700.00'), SEM),
    registro('3', PREFEITURA, '010000000', '33903900', CNPJ, (numero(123), '15/03/2017', '1000.00'), SEM, SEM),
    registro('3', FUNDO, '010000000', '33903900', CNPJ, (numero(9), '05/05/2017', '300.00'),
             (numero(1), '06/05/2017', '100.00'), SEM),
    registro('3', FUNDO, '010000000', '33903900', CNPJ, (numero(9), '05/05/2017', '300.00'),
             (numero(2), '07/05/2017', '200.00'), SEM),
    registro('3', CAMARA, '010000000', '33903000', CNPJ, (numero(7), '30/06/2017', '800.00'),
             (numero(1), '30/06/2017', '800.00'), (numero(601), '30/06/2017', '800.00')),
]

# Segundo semestre (01.07.2017 a 31.12.2017).
# Empenho 300 (10/07): liquidação 1 com a ordem 701; liquidação 2 com a ordem 702 (31/12) e
# a 703 (02/01/2018, fora). Empenho 8 (31/12) da câmara, sem liquidação.
E300 = (numero(300), '10/07/2017', '2500.00')
SEGUNDO = [
    registro('6', PREFEITURA, '010000000', '33903900', CNPJ, E300, (numero(1), '15/08/2017', '1500.00'),
             (numero(701), '20/08/2017', '1500.00')),
    registro('6', PREFEITURA, '010000000', '33903900', CNPJ, E300, (numero(2), '01/12/2017', '1000.00'),
             (numero(702), '31/12/2017', '600.00')),
    registro('6', CAMARA, '001000000', '31901100', CPF, (numero(8), '31/12/2017', '1234.56'), SEM, SEM),
]

sicap.grava(AQUI / 'semestre1', 'RelExigibilidades.xml', 'RelExigibilidades', PRIMEIRO)
sicap.grava(AQUI / 'semestre2', 'RelExigibilidades.xml', 'RelExigibilidades', SEGUNDO)
sicap.grava(AQUI / 'vazio', 'RelExigibilidades.xml', 'RelExigibilidades', [])
