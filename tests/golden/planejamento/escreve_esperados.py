#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_planejamento.cpp.

Os valores foram deduzidos à mão das regras dos leiautes sobre as linhas que o teste insere;
o script só monta os bytes: Windows-1252, CR LF, elementos na ordem do leiaute.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from sicap import grava  # noqa: E402

AQUI = Path(__file__).parent
CAB = [("CodUndGestora", "12345678000195"), ("CodigoUA", "7000"), ("Exercicio", "2017")]


def ppa(orgao, unidade, programa, projeto, fisicas, financeiras):
    r = CAB + [("CodOrgao", orgao), ("CodUndOrcamentaria", unidade), ("CodPrograma", programa),
               ("CodProjAtividade", projeto)]
    r += [("MetaFisica%dAno" % (k + 1), v) for k, v in enumerate(fisicas[:4])] + [("MetaFisicaTotal", fisicas[4])]
    r += [("MetaFinanceira%dAno" % (k + 1), v) for k, v in enumerate(financeiras[:4])]
    return r + [("MetaFinanceiraTotal", financeiras[4])]


# Ações 1 e 2 no mesmo grupo (10+5 no ano 1) com a alteração da lei 4 (15/12/2016: +2,50 e
# +250,25 no ano 1); as das leis 3 (01/01/2017) e 5 (março) ficam de fora. A ação 3 (IN da
# lei de 01/01/2017) não sai; a 4 (IN de 15/12/2016) sai; a 5 é da câmara.
PPA = [
    ppa("02", "0301", "0002", "2001", ["17.50", "20.00", "30.00", "40.00", "107.50"],
        ["1750.25", "2000.00", "3000.00", "4000.00", "10750.25"]),
    ppa("05", "0302", "0005", "1002", ["0.00", "0.00", "3.00", "0.00", "3.00"],
        ["0.00", "1.00", "0.00", "0.00", "1.00"]),
]


def receita(vinculo, conta, valor, descricao, nivel, metas):
    return CAB + [("CodOrgao", "99"), ("CodUndOrcamentaria", "9999"), ("CodRecVinculado", vinculo),
                  ("CodContaReceita", conta), ("ValorReceitaOrcada", valor), ("Descricao", descricao),
                  ("TipoNivelConta", "A"), ("NumNivelConta", nivel)] + \
        [("MetaArrecadacao%dBimestre" % (b + 1), m) for b, m in enumerate(metas)]


# 100,00 (60 + 40): doze avos 8,33, cinco metas de 16,66 e a sexta 16,66 + 0,04. 1234,56:
# doze avos exatos (102,88). Dedução de 50,00: -50,00 / 12 = -4,16 (a divisão do banco corta
# nas duas casas), cinco metas de -8,32 e a sexta -8,32 - 0,08. Ficha sem mapeamento de
# vínculo e ficha da câmara ficam de fora.
LOA_RECEITA = [
    receita("010000000", "1112500100000000", "100.00", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL", "3",
            ["16.66"] * 5 + ["16.70"]),
    receita("001000000", "1721010200000000", "1234.56", "COTA PARTE DO FPM", "10", ["205.76"] * 6),
    receita("010000000", "9111250010000000", "-50.00", "DEDUCAO DO IPTU", "0", ["-8.32"] * 5 + ["-8.40"]),
]

MESES = ["Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro",
         "Novembro", "Dezembro"]


def despesa(orgao, unidade, funcao, subfuncao, programa, projeto, conta, vinculo, dotacao, meses):
    return CAB + [("CodOrgao", orgao), ("CodUndOrcamentaria", unidade), ("CodFuncao", funcao),
                  ("CodSubFuncao", subfuncao), ("CodPrograma", programa), ("CodProjAtividade", projeto),
                  ("CodContaDespesa", conta), ("CodRecVinculado", vinculo), ("DotacaoInicial", dotacao)] + \
        list(zip(MESES, meses))


# 600 + 400 = 1000,00: onze meses de 83,33 e dezembro 83,37; 1200,00 com vínculo nulo no
# mapeamento (o padrão 001000000): doze de 100,00.
LOA_DESPESA = [
    despesa("02", "0301", "04", "122", "0002", "2001", "3390390000000000", "010000000", "1000.00",
            ["83.33"] * 11 + ["83.37"]),
    despesa("05", "0302", "10", "301", "0005", "1002", "3190110000000000", "001000000", "1200.00", ["100.00"] * 12),
]

METAS_CAMPOS = ["MetasReceitasAnuais", "ReceitasPrimarias", "MetasDespesasAnuais", "DespesasPrimarias",
                "ResultadoPrimario", "ResultadoNominal", "DividaPublicaConsolidada", "DividaConsolidadaLiquida"]


def metas(cab, valores):
    return [cab + [("NumLDO", cab_ldo(cab))] + list(zip(METAS_CAMPOS, valores))]


def cab_ldo(cab):
    return "1480/2016" if cab[0][1] != "0" else ""


def cab_metas(cgc, ua):
    return [("CodUndGestora", cgc), ("CodigoUA", ua), ("Bimestre", "0"), ("Exercicio", "2017")]


PREFEITURA = cab_metas("12345678000195", "7000")
# O LDOMETAS.XML do teste: chaves 1 a 8 menos a 5 (resultado primário).
COM_ARQUIVO = ["1500000.50", "1400000.00", "1450000.25", "1300000.00", "0.00", "-20000.00", "800000.00",
               "650000.10"]

if __name__ == "__main__":
    grava(AQUI / "orcamento00", "Ppa.xml", "Ppa", PPA)
    grava(AQUI / "orcamento00", "LoaReceita.xml", "LoaReceita", LOA_RECEITA)
    grava(AQUI / "orcamento00", "LoaDespesa.xml", "LoaDespesa", LOA_DESPESA)
    grava(AQUI / "sem_metas", "LdoMetasFiscaisAnexoI.xml", "LdoMetasFiscaisAnexoI",
          metas(PREFEITURA, ["0.00"] * 8))
    grava(AQUI / "com_metas", "LdoMetasFiscaisAnexoI.xml", "LdoMetasFiscaisAnexoI", metas(PREFEITURA, COM_ARQUIVO))
    grava(AQUI / "todas", "LdoMetasFiscaisAnexoI.xml", "LdoMetasFiscaisAnexoI",
          metas(cab_metas("0", "0000"), ["0.00"] * 8))
