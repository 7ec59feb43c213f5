"""Arquivos esperados de tests/integration/geracao/teste_balancetes.cpp (balancete da despesa
e balancete de verificação), escritos à mão a partir das regras de cada arquivo. O balancete
da receita está em ../receita/esperados.py, sobre a base de receitas.

Rode da raiz do projeto: python3 tests/golden/balancetes/esperados.py"""
import os
import sys

AQUI = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(AQUI, '..'))
from sicap import cabecalho, grava  # noqa: E402

# ---- BalanceteDespesa.xml ----
# Classificação comum: órgão 01, unidade 02+03, função 04, subfunção 122, programa 0002,
# ação 2001; elemento 3.3.90.<elemento>.00 + nove zeros, cortado em 16.
# Valores: inicial, supl. superávit, supl. excesso, supl. op. crédito, supl. redução,
# esp. superávit, esp. excesso, esp. op. crédito, esp. redução, extraordinário, redução,
# atualizada, supl. vinculado, red. vinculado, empenhado, liquidado, pago, saldo,
# cronograma 1 e 2.
# Dotação atualizada = inicial + créditos (suplementares, especiais, extraordinários) - reduções;
# saldo = atualizada - empenhado. Duodécimo: NUMERIC(14,2) / 12 trunca nos centavos.
CAMPOS = ['DotacaoInicial', 'CreditoSupSuperavit', 'CreditoSupExcessoArrecadacao', 'CreditoSupOpCredito',
          'CreditoSupReducao', 'CredEspSuperavit', 'CredEspExcessoArrecadacao', 'CredEspOpCredito',
          'CredEspReducao', 'CreditoExtraordinario', 'ReducaoDotacoes', 'DotacaoAtualizada',
          'SupRecVinculado', 'RedRecVinculado', 'ValorEmpenhado', 'ValorLiquidado', 'ValorPago',
          'SaldoDotacao', 'CronDesenvMensal1', 'CronDesenvMensal2']


def despesa(bim, linhas):
    registros = []
    for elemento, vinculo, v in linhas:
        d = dict(zip(CAMPOS, v))
        rubrica = ('3390' + elemento + '00' + '000000000')[:16]
        registros.append(cabecalho(bim) + [
            ('CodOrgao', '01'), ('CodUndOrcamentaria', '0203'), ('CodFuncao', '04'), ('CodSubFuncao', '122'),
            ('CodPrograma', '0002'), ('CodProjAtividade', '2001'), ('CodContaDespesa', rubrica),
            ('CodContaContabil', '62292020100000000'), ('CodRecVinculado', vinculo),
            ('DotacaoInicial', d['DotacaoInicial']), ('AtualizacaoMonetaria', '0.00')] +
            [(c, d[c]) for c in CAMPOS[1:12]] +
            [(c, d[c]) for c in CAMPOS[12:17]] +
            [('ValorLimitadoLRF', '0.00'), ('ValorRecLRF', '0.00'), ('ValorPrevLRF', '0.00'),
             ('SaldoDotacao', d['SaldoDotacao']), ('CronDesenvMensal1', d['CronDesenvMensal1']),
             ('CronDesenvMensal2', d['CronDesenvMensal2'])])
    grava(os.path.join(AQUI, 'despesa%s' % bim.zfill(2)), 'BalanceteDespesa.xml', 'BalanceteDespesa', registros)


Z = '0.00'
# 2º bimestre (até 30/04): fichas 1 e 2 (1000,00 + 100,10, vínculos 001/000 e 001/001, ambos
# 001000000) somam num registro; a ficha 3 (1000,00, vínculo 118) é outro; 4 (crédito especial)
# e 5 (extraordinário) têm dotação 0 e movimento; 6 só tem movimento em maio; 8 tem vínculo
# sem cadastro.
despesa('2', [
    ('39', '001000000', ['1100.10', '70.00', '100.00', '30.00', '40.00', Z, Z, Z, Z, Z, '60.00', '1280.10',
                         Z, Z, '800.00', '400.00', '250.00', '480.10', '91.67', '91.67']),
    ('39', '118000000', ['1000.00', Z, '80.00', Z, Z, Z, Z, Z, Z, Z, '300.00', '780.00',
                         '80.00', '300.00', '70.00', '70.00', '30.00', '710.00', '83.33', '83.33']),
    ('30', '001000000', [Z, Z, Z, Z, Z, Z, '1000.00', '35.00', '25.00', Z, Z, '1060.00',
                         Z, Z, Z, Z, Z, '1060.00', Z, Z]),
    ('14', '001000000', [Z, Z, Z, Z, Z, Z, Z, Z, Z, '400.00', Z, '400.00',
                         Z, Z, Z, Z, Z, '400.00', Z, Z]),
])
# 6º bimestre (até 31/12): entram o excesso de 999,00 de maio na ficha 1, o empenho de maio
# (999,00), a liquidação (100,00) e o pagamento (150,00) de maio, e a ficha 6 (crédito especial
# de 10,00). Dezembro: o segundo duodécimo leva o resto do ano (1100,10 - 12 x 91,67 = 0,06;
# 1000,00 - 12 x 83,33 = 0,04).
despesa('6', [
    ('39', '001000000', ['1100.10', '70.00', '1099.00', '30.00', '40.00', Z, Z, Z, Z, Z, '60.00', '2279.10',
                         Z, Z, '1799.00', '500.00', '400.00', '480.10', '91.67', '91.73']),
    ('39', '118000000', ['1000.00', Z, '80.00', Z, Z, Z, Z, Z, Z, Z, '300.00', '780.00',
                         '80.00', '300.00', '70.00', '70.00', '30.00', '710.00', '83.33', '83.37']),
    ('30', '001000000', [Z, Z, Z, Z, Z, Z, '1000.00', '35.00', '25.00', Z, Z, '1060.00',
                         Z, Z, Z, Z, Z, '1060.00', Z, Z]),
    ('14', '001000000', [Z, Z, Z, Z, Z, Z, Z, Z, Z, '400.00', Z, '400.00',
                         Z, Z, Z, Z, Z, '400.00', Z, Z]),
    ('33', '001000000', [Z, Z, Z, Z, Z, Z, '10.00', Z, Z, Z, Z, '10.00',
                         Z, Z, Z, Z, Z, '10.00', Z, Z]),
])

# ---- BalanceteVerificacao.xml ----
# Conta, descrição, saldo anterior, débito no período, débito até o fim, crédito no período,
# crédito até o fim, saldo atual, tipo. Níveis em ordem (1, depois 2, depois 3).
CONTAS = {
    '10000000000000000': ('ATIVO', 'S'), '00000000000002000': ('PASSIVO', 'S'),
    '30000000000000000': ('VARIACOES PATRIMONIAIS DIMINUTIVAS', 'S'),
    '11000000000000000': ('ATIVO CIRCULANTE', 'S'), '21000000000000000': ('PASSIVO CIRCULANTE', 'A'),
    '31000000000000000': ('PESSOAL E ENCARGOS', 'A'),
    '11100000000000000': ('CAIXA E EQUIVALENTES DE CAIXA', 'A'), '11200000000000000': ('CREDITOS A CURTO PRAZO', 'A'),
}


def verificacao(bim, linhas):
    registros = []
    for conta, anterior, deb_mes, deb_ate, cred_mes, cred_ate, atual in linhas:
        nome, tipo = CONTAS[conta]
        registros.append(cabecalho(bim) + [
            ('CodOrgao', '99'), ('CodUndOrcamentaria', '9999'), ('CodContaBalancete', conta), ('Descricao', nome),
            ('SaldoAnterior', anterior), ('MovDebitoNoMes', deb_mes), ('MovDebitoAteMes', deb_ate),
            ('MovCreditoNoMes', cred_mes), ('MovCreditoAteMes', cred_ate), ('SaldoAtual', atual),
            ('TipoNivelConta', tipo), ('TipoBalancete', '1')])
    grava(os.path.join(AQUI, 'verificacao%s' % bim.zfill(2)), 'BalanceteVerificacao.xml', 'BalanceteVerificacao',
          registros)


# 1º bimestre (começa em janeiro): saldo anterior = linhas de abertura (IE 0 e 1) de qualquer
# data, inclusive a de 15/03; movimento de 01/01 a 28/02 com IE 2 a 30.
verificacao('1', [
    ('10000000000000000', '1000.00', '200.00', '200.00', Z, Z, '200.00'),
    ('00000000000002000', '995.00', Z, Z, '200.00', '200.00', '200.00'),
    ('30000000000000000', Z, Z, Z, Z, Z, Z),
    ('11000000000000000', '1000.00', '200.00', '200.00', Z, Z, '200.00'),
    ('21000000000000000', '995.00', Z, Z, '200.00', '200.00', '200.00'),
    ('31000000000000000', Z, Z, Z, Z, Z, Z),
    ('11100000000000000', '1000.00', '200.00', '200.00', Z, Z, '200.00'),
    ('11200000000000000', Z, Z, Z, Z, Z, Z),
])
# 2º bimestre (começa em março): saldo anterior = IE até 30 antes de 01/03 (abertura inclusive,
# não a de 15/03); a linha de IE 31 e a da outra entidade não contam em nada. A conta 1.1.2
# (devedora) tem mais crédito que débito: -70,00 no saldo atual, 70,00 a crédito.
verificacao('2', [
    ('10000000000000000', '1200.00', '350.00', '390.00', '160.00', Z, '390.00'),
    ('00000000000002000', '1200.00', Z, Z, Z, '200.00', '200.00'),
    ('30000000000000000', Z, Z, Z, '300.00', '300.00', '-300.00'),
    ('11000000000000000', '1200.00', '350.00', '390.00', '160.00', Z, '390.00'),
    ('21000000000000000', '1200.00', Z, Z, Z, '200.00', '200.00'),
    ('31000000000000000', Z, Z, Z, '300.00', '300.00', '300.00'),
    ('11100000000000000', '1200.00', '300.00', '460.00', '40.00', Z, '460.00'),
    ('11200000000000000', Z, '50.00', Z, '120.00', '70.00', '-70.00'),
])
