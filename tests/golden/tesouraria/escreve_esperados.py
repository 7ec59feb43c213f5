#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_tesouraria.cpp (bimestre 02 de 2017, entidade 1).

Os valores foram deduzidos à mão das regras dos leiautes sobre as linhas que o teste insere:
conta do Tribunal com zeros à esquerda até 17, banco como inteiro com cinco dígitos,
agência só com os dígitos, tipo e classificação vazios quando não informados, valor
absoluto com o D/C invertido quando a soma é negativa. O script só monta os bytes.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import sicap  # noqa: E402

AQUI = Path(__file__).parent
CAB = sicap.cabecalho('2')

# Contas 10 (caixa), 20 (banco 1, agência 1234-5, conta do Tribunal curta, vínculo sem código
# do Tribunal) e 30 (sem tipo e sem classificação); a 40 tem vínculo fora de VINCODIGO e a 50
# é da câmara.
CONTAS = [
    [('CodContaBalancete', '11111010100000000'), ('CodRecVinculado', '101002000'), ('Tipo', '1'),
     ('CodBanco', '00000'), ('CodAgenciaBanco', '00000'), ('NumContaCorrente', '10'), ('Classificacao', '1')],
    [('CodContaBalancete', '00000000001111119'), ('CodRecVinculado', '001000000'), ('Tipo', '2'),
     ('CodBanco', '00001'), ('CodAgenciaBanco', '12345'), ('NumContaCorrente', '12345-6'), ('Classificacao', '3')],
    [('CodContaBalancete', '11111190100000000'), ('CodRecVinculado', '101002000'), ('Tipo', ''),
     ('CodBanco', '00104'), ('CodAgenciaBanco', '00987'), ('NumContaCorrente', '30'), ('Classificacao', '')],
]
sicap.grava(AQUI, 'ContaDisponibilidade.xml', 'ContaDisponibilidade',
            [CAB + [('CodOrgao', '99'), ('CodUndOrcamentaria', '9999')] + c for c in CONTAS])

C20 = ('00000000001111119', '00001', '12345', '12345-6')
C30 = ('11111190100000000', '00104', '00987', '30')
C10 = ('11111010100000000', '00000', '00000', '10')


def transferencia(data, debitada, creditada, valor):
    return CAB + [('Data', data), ('CodContaBalanceteDebitada', debitada[0]), ('CodBancoContaDebitada', debitada[1]),
                  ('CodAgenciaBancoContaDebitada', debitada[2]), ('NumContaBancariaDebitada', debitada[3]),
                  ('CodContaBalanceteCreditada', creditada[0]),
                  ('TitularContaBancariaCreditada', 'PREFEITURA MUNICIPAL'),
                  ('CodBancoContaCreditada', creditada[1]), ('CodAgenciaBancoContaCreditada', creditada[2]),
                  ('NumContaBancariaCreditada', creditada[3]), ('Valor', valor),
                  ('Descricao', 'TRANSFERENCIA ENTRE CONTAS')]


# 100,00 + 50,00 no mesmo dia de 20 para 30: um registro; 70,00 de 30 para 10 em dois dias: dois.
sicap.grava(AQUI, 'Transferencias.xml', 'Transferencias', [
    transferencia('10/03/2017', C20, C30, '150.00'),
    transferencia('12/03/2017', C30, C10, '70.00'),
    transferencia('13/03/2017', C30, C10, '70.00'),
])


def extra(numero, conta, dc, valor, dr, tipo, classificacao, banco, pagamento, documento):
    return CAB + [('NumerodaExtraOrcamentario', numero), ('CodContaBalancete', conta), ('IdentificadorDC', dc),
                  ('Valor', valor), ('IdentificadorDR', dr), ('TipoMovimentacao', tipo),
                  ('Classificacao', classificacao), ('CodBanco', banco[1]), ('CodAgenciaBanco', banco[2]),
                  ('NumContaCorrente', banco[3]), ('TipoPagamento', pagamento), ('NumDocumento', documento)]


DEVEDORA, CREDORA = '11351010100000000', '21881010100000000'
# Ordem 8,4: os pagamentos (D) pela ordem de pagamento, depois os recebimentos (R) pelo lançamento.
sicap.grava(AQUI, 'RecDespExtraOrcamentarias.xml', 'RecDespExtraOrcamentarias', [
    # -100,00 - 50,00 na ficha extra de natureza devedora e tipo 12 ("012" cortado em "01"), sem cheque
    extra('0000000000077', DEVEDORA, 'C', '150.00', 'D', '03', '01', C20, '1', '0'),
    # 80,00 na ficha extra sem tipo (natureza credora), pela caixa, documento financeiro 2
    extra('0000000000078', CREDORA, 'C', '80.00', 'D', '01', '', C10, '2', '000123'),
    # recebimento de 200,00 na ficha de tipo 3 (natureza credora): o lançamento é o documento
    extra('0000000000501', CREDORA, 'C', '200.00', 'R', '02', '03', C20, '1', '501'),
    # estorno de 30,00 na ficha sem tipo: D/C invertido
    extra('0000000000502', CREDORA, 'D', '30.00', 'R', '03', '', C30, '2', '502'),
    # soma zero: sem D/C, movimento 03
    extra('0000000000504', CREDORA, '', '0.00', 'R', '03', '03', C20, '1', '504'),
])
