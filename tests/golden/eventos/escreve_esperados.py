#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_eventos.cpp (bimestre 02 de 2017).

Valores deduzidos à mão das regras: plano do Tribunal em ordem de conta, nível pelos zeros
do fim do código com as correções, escrituração 'S' e superávit 'X' quando vazios, natureza
pelo primeiro dígito; textos sem acentos (o º vira o), menos o título de saldo, que vai
como está; eventos pelo catálogo de SP de 2017 (fora dele, código "0" e o título
de saldo); lançamentos de 01/03 a 30/04, sem repetição. O script só monta os bytes.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import sicap  # noqa: E402

AQUI = Path(__file__).parent

# (conta, título, tipo, nível, escrituração, natureza, superávit)
CONTAS = [
    ('100000000', 'ATIVO', 'S', '01', 'S', 'P', 'X'),
    ('101000000', 'ATIVO CIRCULANTE', 'S', '02', 'S', 'P', 'X'),
    ('111110100', 'CAIXA', 'A', '06', 'N', 'P', 'F'),
    ('21', 'PASSIVO', 'S', '07', 'S', 'P', 'X'),
    ('311000000', 'PATRIMONIO', 'S', '03', 'S', 'P', 'P'),
    ('411110000', 'RECEITA', 'S', '05', 'S', 'P', 'X'),
    ('521110101', 'DESPESA EMPENHADA', 'A', '07', 'S', 'C', 'X'),
    ('621100001', 'EXECUCAO', 'A', '06', 'S', 'O', 'X'),
    ('711100000', 'CONTROLES', 'S', '04', 'S', 'O', 'X'),
    ('8111', 'COMPENSACAO', 'A', '07', 'S', 'C', 'X'),
]


def plano(cabecalho):
    return [cabecalho + [('CodContaBalancete', c[0]), ('Descricao', c[1]), ('TipoConta', c[2]),
                         ('NivelConta', c[3]), ('Escrituracao', c[4]), ('NaturezaInformacao', c[5]),
                         ('IndicadorSuperavitFinanceiro', c[6])] for c in CONTAS]


sicap.grava(AQUI / 'entidade1', 'AtribContContabeis.xml', 'AtribContContabeis', plano(sicap.cabecalho('2')))
# Todas as entidades: as subconsultas não acham a entidade 0.
TODAS = [('CodUndGestora', '0'), ('CodigoUA', '0000'), ('Bimestre', '2'), ('Exercicio', '2017')]
sicap.grava(AQUI / 'todas', 'AtribContContabeis.xml', 'AtribContContabeis', plano(TODAS))

# Ano antes do bimestre nos dois arquivos de eventos.
CAB = [('CodUndGestora', '12345678000195'), ('CodigoUA', '7000'), ('Exercicio', '2017'), ('Bimestre', '2')]
SALDO = 'SALDO BALANÇO/AJUSTES'
sicap.grava(AQUI / 'entidade1', 'RelEventosContabeis.xml', 'RelEventosContabeis', [
    CAB + [('CodEvento', '1'), ('TituloEvento', 'ABERTURA DO EXERCICIO'), ('IdentificadorDebCred', 'D'),
           ('CodContaContabil', '111110100')],
    CAB + [('CodEvento', '15'), ('TituloEvento', 'EMPENHO DA DESPESA'), ('IdentificadorDebCred', 'C'),
           ('CodContaContabil', '521110101')],
    CAB + [('CodEvento', '0'), ('TituloEvento', SALDO), ('IdentificadorDebCred', 'C'),
           ('CodContaContabil', '621100001')],
    CAB + [('CodEvento', '0'), ('TituloEvento', SALDO), ('IdentificadorDebCred', 'D'),
           ('CodContaContabil', '711100000')],
])

LONGO = 'A' * 1990 + 'B' * 10
sicap.grava(AQUI / 'entidade1', 'EventosContabeis.xml', 'EventosContabeis', [
    CAB + [('NumEvento', n), ('CodEvento', e), ('Historico', h), ('DataLancamento', d), ('IdentificadorDebCred', dc),
           ('CodContaContabil', c), ('ValorLancamento', v)]
    for n, e, h, d, dc, c, v in [
        ('11', '15', 'EMPENHO No 1', '01/03/2017', 'C', '521110101', '250.50'),
        ('12', '15', 'EMPENHO No 2', '30/04/2017', 'C', '521110101', '10.00'),
        ('13', '0', 'AJUSTE', '15/03/2017', 'C', '621100001', '0.00'),
        ('123456', '0', LONGO, '10/04/2017', 'D', '711100000', '5.50'),
    ]
])
