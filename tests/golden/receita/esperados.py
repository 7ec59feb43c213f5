"""Arquivos esperados dos testes de receita (tests/integration/geracao/teste_receita.cpp e o
BalanceteReceita de teste_balancetes.cpp), escritos à mão a partir das regras de cada arquivo
sobre a base de receitas_teste.h, 2º bimestre de 2017 da entidade 1.

Rode da raiz do projeto: python3 tests/golden/receita/esperados.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from sicap import cabecalho, grava  # noqa: E402

PASTA = os.path.join(os.path.dirname(__file__), 'bimestre02')
ORDINARIA, DEDUCAO = '62120000000000000', '62131000000000000'
MESES = ['Janeiro', 'Fevereiro', 'Marco', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro',
         'Outubro', 'Novembro', 'Dezembro']

# Receita.xml: chave (16 dígitos), conta contábil, janeiro a abril, característica.
# Maio a dezembro ficam 0.00 (depois do período). Ordem: a da chave.
# 1120 (sintética sem analítica abaixo) não entra; 1325.01.01 (desdobramento local de
# código analítico) entra nas somas de 1325.01 e não tem linha própria.
RECEITA = [
    ('1000000000000000', ORDINARIA, ['150.50', '200.00', '1970.00', '25.25'], '000'),
    ('1100000000000000', ORDINARIA, ['150.50', '200.00', '-30.00', '0.00'], '000'),
    ('1110000000000000', ORDINARIA, ['150.50', '200.00', '-30.00', '0.00'], '000'),
    ('1112000000000000', ORDINARIA, ['150.50', '200.00', '-30.00', '0.00'], '000'),
    ('1112020000000000', ORDINARIA, ['150.50', '200.00', '-30.00', '0.00'], '000'),
    ('1112020100000000', ORDINARIA, ['150.50', '0.00', '-30.00', '0.00'], '000'),
    ('1112020200000000', ORDINARIA, ['0.00', '200.00', '0.00', '0.00'], '000'),
    ('1300000000000000', ORDINARIA, ['0.00', '0.00', '2000.00', '25.25'], '000'),
    ('1325010000000000', ORDINARIA, ['0.00', '0.00', '2000.00', '25.25'], '000'),
    ('1325010000000001', ORDINARIA, ['0.00', '0.00', '0.00', '0.00'], '000'),
    ('9000000000000000', DEDUCAO, ['0.00', '0.00', '0.00', '70.00'], '000'),
    ('9170000000000000', DEDUCAO, ['0.00', '0.00', '0.00', '70.00'], '105'),
    ('9171000000000000', DEDUCAO, ['0.00', '0.00', '0.00', '70.00'], '105'),
    ('9171010000000000', DEDUCAO, ['0.00', '0.00', '0.00', '70.00'], '105'),
    ('9500000000000000', DEDUCAO, ['0.00', '0.00', '0.00', '0.00'], '000'),
    ('9517210000000000', DEDUCAO, ['0.00', '0.00', '0.00', '0.00'], '000'),
    ('9999000000000000', DEDUCAO, ['0.00', '0.00', '0.00', '0.00'], '000'),
]


def receita():
    registros = []
    for chave, conta, meses, carac in RECEITA:
        valores = meses + ['0.00'] * (12 - len(meses))
        registros.append(cabecalho('2') + [('CodOrgao', '99'), ('CodUndOrcamentaria', '9999'),
                                           ('CodContaReceita', chave), ('CodContaContabil', conta)] +
                         [('Realizada' + m, v) for m, v in zip(MESES, valores)] + [('CaracPeculiar', carac)])
    grava(PASTA, 'Receita.xml', 'Receita', registros)


# ReceitaArrecadada.xml (01/03 a 30/04): código da ficha, conta contábil, banco, agência,
# conta, conta do ativo, data, valor, vínculo da conta, forma. Os dois lançamentos iguais de
# 10/03 dão um registro; o de valor zero, o da conta sem vínculo e o da outra entidade não
# entram. A ordem é a do código; empates saem em qualquer ordem (o teste compara como conjunto).
BANCO = ('001', '1234', '12345-6', '11111190100000000', '001000000', '2')
CAIXA = ('', '', '', '11111010100000000', '118000000', '1')
ARRECADADA = [
    ('1112020100000000', ORDINARIA, BANCO, '05/03/2017', '-30.00'),
    ('1325010000000000', ORDINARIA, BANCO, '10/03/2017', '1000.00'),
    ('1325010100000000', ORDINARIA, CAIXA, '12/04/2017', '25.25'),
    ('9517210000000000', DEDUCAO, CAIXA, '13/04/2017', '-15.00'),
    ('9517210000000000', DEDUCAO, CAIXA, '14/04/2017', '-16.00'),
    ('9517210000000000', DEDUCAO, CAIXA, '15/04/2017', '-17.00'),
]


def arrecadada():
    registros = []
    for codigo, conta, (banco, agencia, numero, ativo, vinculo, forma), data, valor in ARRECADADA:
        registros.append(cabecalho('2') + [
            ('CodOrgao', '99'), ('CodUndOrcamentaria', '9999'), ('CodContaReceita', codigo),
            ('CodContaContabil', conta), ('CodBanco', banco), ('CodAgencia', agencia), ('NumConta', numero),
            ('CodContaAtivo', ativo), ('DataArrecadacao', data), ('Valor', valor),
            ('CodRecVinculado', vinculo), ('FormaArrecadacao', forma), ('DataRegistro', data)])
    grava(PASTA, 'ReceitaArrecadada.xml', 'ReceitaArrecadada', registros)


# BalanceteReceita.xml: chave, conta, previsão inicial, atualizada (alterações até 30/04),
# realizada até 30/04, realizada em março e abril, tipo, nível, vínculo, descrição,
# característica. Toda linha das consultas entra, 1120 inclusive. Sintética: 000000000.
BALANCETE = [
    ('1000000000000000', ORDINARIA, '3600.00', '3700.00', '2345.75', '1995.25', 'S', '1', '000000000',
     'RECEITAS CORRENTES', '000'),
    ('1100000000000000', ORDINARIA, '3000.00', '3150.00', '320.50', '-30.00', 'S', '2', '000000000',
     'RECEITA TRIBUTARIA', '000'),
    ('1110000000000000', ORDINARIA, '3000.00', '3150.00', '320.50', '-30.00', 'S', '3', '000000000',
     'IMPOSTOS', '000'),
    ('1112000000000000', ORDINARIA, '3000.00', '3150.00', '320.50', '-30.00', 'S', '4', '000000000',
     'IMPOSTOS SOBRE O PATRIMONIO E A RENDA', '000'),
    ('1112020000000000', ORDINARIA, '3000.00', '3150.00', '320.50', '-30.00', 'S', '5', '000000000',
     'IPTU', '000'),
    ('1112020100000000', ORDINARIA, '1000.00', '1150.00', '120.50', '-30.00', 'A', '6', '001000000',
     'IPTU - PREDIAL', '000'),
    ('1112020200000000', ORDINARIA, '2000.00', '2000.00', '200.00', '0.00', 'A', '6', '001000000',
     'IPTU - TERRITORIAL', '000'),
    ('1120000000000000', ORDINARIA, '0.00', '0.00', '0.00', '0.00', 'S', '3', '000000000',
     'TAXAS E CONTRIBUICOES', '000'),
    ('1300000000000000', ORDINARIA, '600.00', '550.00', '2025.25', '2025.25', 'S', '2', '000000000',
     'RECEITA PATRIMONIAL', '000'),
    ('1325010000000000', ORDINARIA, '600.00', '550.00', '2025.25', '2025.25', 'A', '5', '101000000',
     'REMUNERACAO DE DEPOSITOS BANCARIOS', '000'),
    ('1325010000000001', ORDINARIA, '0.00', '0.00', '0.00', '0.00', 'A', '10', '001000000',
     'REMUNERACAO - NIVEL DEZ', '000'),
    ('9000000000000000', DEDUCAO, '300.00', '300.00', '70.00', '70.00', 'S', '1', '000000000',
     'DEDUCOES DA RECEITA', '000'),
    ('9170000000000000', DEDUCAO, '300.00', '300.00', '70.00', '70.00', 'S', '3', '000000000',
     'DEDUCOES DE TRANSFERENCIAS', '105'),
    ('9171000000000000', DEDUCAO, '300.00', '300.00', '70.00', '70.00', 'S', '4', '000000000',
     'DEDUCOES DE TRANSFERENCIAS DA UNIAO', '105'),
    ('9171010000000000', DEDUCAO, '300.00', '300.00', '70.00', '70.00', 'A', '5', '001000000',
     'DEDUCAO DE COTA-PARTE', '105'),
    ('9500000000000000', DEDUCAO, '0.00', '0.00', '0.00', '0.00', 'S', '2', '000000000',
     'DEDUCOES PARA O FUNDEB', '000'),
    ('9517210000000000', DEDUCAO, '0.00', '0.00', '0.00', '0.00', 'A', '5', '001000000',
     'DEDUCAO DO FPM PARA O FUNDEB', '000'),
    ('9999000000000000', DEDUCAO, '0.00', '0.00', '0.00', '0.00', 'A', '4', '001000000',
     'RECEITA A CLASSIFICAR', '000'),
]


def balancete():
    registros = []
    for chave, conta, inicial, atual, realizada, meta, tipo, nivel, vinculo, nome, carac in BALANCETE:
        registros.append(cabecalho('2') + [
            ('CodOrgao', '99'), ('CodUndOrcamentaria', '9999'), ('CodContaReceita', chave),
            ('CodContaContabil', conta), ('PrevInicialReceita', inicial), ('PrevAtualizadaReceita', atual),
            ('ReceitaRealizada', realizada), ('MetaArrecadacaoBimestral', meta), ('TipoNivelConta', tipo),
            ('NumNivelConta', nivel), ('CodRecVinculado', vinculo), ('Descricao', nome),
            ('CaracPeculiar', carac)])
    grava(PASTA, 'BalanceteReceita.xml', 'BalanceteReceita', registros)


receita()
arrecadada()
balancete()
