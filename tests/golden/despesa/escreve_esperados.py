#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_despesa.cpp.

Cada valor abaixo foi deduzido à mão das regras do leiaute (número do empenho, máscaras,
sinal, tipos, espécie do documento...) sobre as linhas que o teste insere; o script só
monta os bytes: Windows-1252, CR LF, elementos na ordem do leiaute.
"""
from pathlib import Path

AQUI = Path(__file__).parent
CAB = {"CodUndGestora": "12345678000195", "CodigoUA": "7000"}

EMPENHO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "DataEmpenho", "Valor",
           "Sinal", "Tipo", "CodOrgao", "CodUndOrcamentaria", "CodFuncao", "CodSubFuncao", "CodPrograma",
           "CodProjAtividade", "CodContaDespesa", "CodContaContabil", "CodRecVinculado", "ContraPartida",
           "CodCredor", "ModalLicita", "RegistroDePreco", "ReferenciaLegal", "NumProcesso", "DataProcesso",
           "NumContrato", "DataContrato", "NumConvenio", "DataConvenio", "NumObra", "CaracPeculiar",
           "Historico"]
LANCAMENTO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "CodContaDespesa",
              "Valor", "Sinal"]
LIQUIDACAO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "NumLiquidacao",
              "DataLiquidacao", "Valor", "Sinal", "CodOperacao", "NumProcesso", "CodCredor", "Referencia",
              "Historico"]
COMPROVANTE = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "NumLiquidacao",
               "TipoDocumento", "NumDocumento", "DataDocumento", "Descricao", "AutorizacaoNotaFiscal",
               "ModeloNotaFiscal", "Valor", "NumXmlNfe"]
PAGAMENTO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "NumLiquidacao",
             "NumPagamento", "DataPagamento", "Valor", "Sinal", "Historico", "CodOperacao", "NumProcesso"]
DEPOSITO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "NumLiquidacao",
            "NumPagamento", "Valor", "Sinal", "Tipo", "CodContaBalancete", "CodContaContabil"]
FINANCEIRO = ["CodUndGestora", "CodigoUA", "Bimestre", "Exercicio", "NumEmpenho", "NumLiquidacao",
              "NumPagamento", "Valor", "Sinal", "TipoPagamento", "NumDocumento", "CodContaBalancete",
              "CodBanco", "CodAgenciaBanco", "NumContaBancaria", "TipoConta"]

# Empenho.xml: ficha 200 (02 / 0301 / 04 / 122 / 0002 / 2001), elemento 3.3.90.39.00 -> 3390390000000000
# (os 8 dígitos + nove zeros, cortado em 16), sem vínculo, sem licitação, sem contrato.
FICHA200 = dict(CodOrgao="02", CodUndOrcamentaria="0301", CodFuncao="04", CodSubFuncao="122",
                CodPrograma="0002", CodProjAtividade="2001", CodContaDespesa="3390390000000000",
                CodContaContabil="62213010000000000", CodRecVinculado="001000000", ContraPartida="",
                ModalLicita="01", RegistroDePreco="2", ReferenciaLegal="sem referencia", NumContrato="",
                DataContrato="", NumConvenio="", DataConvenio="", NumObra="", CaracPeculiar="000")
CNPJ, CPF = "98765432000110", "12345678909"


def empenho(data, **campos):
    r = dict(FICHA200, DataEmpenho=data, DataProcesso=data)
    r.update(campos)
    return r


# (data do movimento, registro), na ordem da consulta: ano, NEMPG do próprio movimento.
EMPENHOS = [
    ("2017-03-10", empenho("10/03/2017", NumEmpenho="2017030000045", Valor="100.00", Sinal="+", Tipo="3",
                           CodRecVinculado="010000000", CodCredor=CNPJ, ModalLicita="08", RegistroDePreco="1",
                           NumProcesso="000000000000045", NumContrato="000000000122017", DataContrato="05/01/2017",
                           NumConvenio="000000001232017", DataConvenio="10/02/2017", NumObra="000000000000045",
                           Historico="SERVICOS DE MANUTENCAO E REPAROS")),
    # reforço: número, ano e mês do pai (45, 03/2017); tipo do próprio TPEM "ES"
    ("2017-04-20", empenho("20/04/2017", NumEmpenho="2017030000045", Valor="50.00", Sinal="+", Tipo="2",
                           CodCredor=CPF, NumProcesso="000000000000046", Historico="MOVIMENTO 46")),
    # anulação: número do pai, valor absoluto, sinal "-", tipo do TPEM do pai ("OR" -> 3)
    ("2017-05-05", empenho("05/05/2017", NumEmpenho="2017030000045", Valor="20.00", Sinal="-", Tipo="3",
                           CodCredor=CNPJ, ModalLicita="03", NumProcesso="000000000000047", Historico="MOVIMENTO 47")),
    # CODLO_ANT e CFPRO_ANT no lugar da ficha; texto em minúsculas -> "99"; histórico cortado em 255
    # antes de tirar o CR LF (17 caracteres de texto + 238 X)
    ("2017-01-15", empenho("15/01/2017", NumEmpenho="2017010000060", Valor="1234.56", Sinal="+", Tipo="1",
                           CodOrgao="05", CodUndOrcamentaria="0302", CodFuncao="10", CodSubFuncao="301",
                           CodPrograma="0005", CodProjAtividade="1002", CodContaDespesa="3190110000000000",
                           CodCredor=CPF, ModalLicita="99", NumProcesso="000000000000060",
                           Historico="LINHA 1LINHA 2 " + "X" * 238)),
    # ficha 3211 com TPEM_RESTO "ES" -> 2
    ("2017-01-02", empenho("02/01/2017", NumEmpenho="2017010000070", Valor="10.00", Sinal="+", Tipo="2",
                           CodContaDespesa="3390300000000000", CodCredor=CNPJ, ModalLicita="01",
                           NumProcesso="000000000000070", Historico="RESTOS")),
    # reforço de pai inexistente: número, ano e mês próprios
    ("2017-06-12", empenho("12/06/2017", NumEmpenho="2017060000090", Valor="5.00", Sinal="+", Tipo="3",
                           CodCredor=CNPJ, ModalLicita="02", NumProcesso="000000000000090", Historico="MOVIMENTO 90")),
    ("2017-01-03", empenho("03/01/2017", NumEmpenho="2017010000100", Valor="40.00", Sinal="+", Tipo="3",
                           CodCredor=CNPJ, ModalLicita="07", NumProcesso="000000000000100",
                           Historico="MOVIMENTO 100")),
    # anulação "DA" de um "AD" -> 3; LICIT vazio -> "01"
    ("2017-01-04", empenho("04/01/2017", NumEmpenho="2017010000100", Valor="40.00", Sinal="-", Tipo="3",
                           CodCredor=CNPJ, ModalLicita="01", NumProcesso="000000000000101",
                           Historico="MOVIMENTO 101")),
    # número de 8 dígitos: o todo é cortado em 13; TPEM sem regra -> tipo nulo -> "0"
    ("2017-06-20", empenho("20/06/2017", NumEmpenho="2017061234567", Valor="0.50", Sinal="+", Tipo="0",
                           CodCredor=CNPJ, ModalLicita="04", NumProcesso="000000012345678",
                           Historico="MOVIMENTO 12345678")),
]

LANCAMENTOS = [(d, {k: r[k] for k in ("NumEmpenho", "CodContaDespesa", "Valor", "Sinal")}) for d, r in EMPENHOS]


def liq(data, num, liq_, valor, sinal, processo, credor, ref, hist="LIQUIDACAO"):
    return (data, dict(NumEmpenho=num, NumLiquidacao=liq_, DataLiquidacao="/".join(reversed(data.split("-"))),
                       Valor=valor, Sinal=sinal, CodOperacao="000", NumProcesso=processo, CodCredor=credor,
                       Referencia=ref, Historico=hist))


L1, L2 = "0000000000001", "0000000000002"
LIQUIDACOES = [
    liq("2017-03-15", "2017030000045", L1, "40.00", "+", "000000000000045", CNPJ, "03/2017"),
    liq("2017-05-20", "2017030000045", L2, "300.00", "+", "000000000000045", CNPJ, "03/2017", "LIQUIDACAO DA NOTA"),
    liq("2017-05-25", "2017030000045", L2, "50.00", "-", "000000000000045", CNPJ, "03/2017", "LIQUIDACAO DA NOTA"),
    # liquidação do reforço: ano e mês do pai, número próprio; referência = data do reforço
    liq("2017-04-25", "2017030000046", L1, "50.00", "+", "000000000000046", CPF, "04/2017"),
    liq("2017-01-20", "2017010000060", L1, "1234.56", "+", "000000000000060", CPF, "01/2017"),
    liq("2017-01-03", "2017010000070", L1, "10.00", "+", "000000000000070", CNPJ, "01/2017"),
    liq("2017-06-15", "2017060000090", L1, "5.00", "+", "000000000000090", CNPJ, "06/2017"),
    liq("2017-01-05", "2017010000100", L1, "40.00", "+", "000000000000100", CNPJ, "01/2017"),
    liq("2017-06-21", "2017061234567", L1, "0.50", "+", "000000012345678", CNPJ, "06/2017"),
]


def comp(data, num, liq_, tipo, doc, data_doc, valor, desc="LIQUIDACAO", aut="", modelo=""):
    return (data, dict(NumEmpenho=num, NumLiquidacao=liq_, TipoDocumento=tipo, NumDocumento=doc,
                       DataDocumento=data_doc, Descricao=desc, AutorizacaoNotaFiscal=aut,
                       ModeloNotaFiscal=modelo, Valor=valor, NumXmlNfe=""))


# Comprovantes: só liquidações positivas; número do empenho sempre do próprio movimento.
COMPROVANTES = [
    comp("2017-03-15", "2017030000045", L1, "2", "45.1", "15/03/2017", "40.00"),
    comp("2017-05-20", "2017030000045", L2, "1", "123", "18/05/2017", "200.00", "LIQUIDACAO DA NOTA", "A1", "1"),
    comp("2017-05-20", "2017030000045", L2, "1", "124", "19/05/2017", "100.00", "LIQUIDACAO DA NOTA"),
    comp("2017-04-25", "2017040000046", L1, "2", "46.1", "25/04/2017", "50.00"),
    comp("2017-01-20", "2017010000060", L1, "5", "BIL-77", "18/01/2017", "1000.00"),
    comp("2017-01-03", "2017010000070", L1, "5", "70.1", "03/01/2017", "10.00"),
    # "RECIBO E NOTA" é nota; sem linha em NOTA: número, data e valor dos nulos
    comp("2017-06-15", "2017060000090", L1, "1", "", "", "0.00"),
    comp("2017-01-05", "2017010000100", L1, "3", "100.1", "05/01/2017", "40.00"),
    comp("2017-06-21", "2017061234567", L1, "9", "12345678.1", "21/06/2017", "0.50"),
    # credor inexistente não tira a liquidação dos comprovantes
    comp("2017-02-07", "2017020000110", L1, "4", "110.1", "07/02/2017", "12.00"),
]


def pag(data, num, liq_, seq, valor, sinal, hist, processo):
    return (data, dict(NumEmpenho=num, NumLiquidacao=liq_, NumPagamento="%013d" % seq,
                       DataPagamento="/".join(reversed(data.split("-"))), Valor=valor, Sinal=sinal,
                       Historico=hist, CodOperacao="000", NumProcesso=processo))


PAGAMENTOS = [
    pag("2017-05-30", "2017030000045", L2, 123, "70.00", "+", "PAGAMENTO DA NF 123", "000000000000045"),
    pag("2017-01-25", "2017010000060", L1, 124, "30.00", "-", "PAGAMENTO DE PASSAGENS", "000000000000060"),
    pag("2017-01-05", "2017010000070", L1, 125, "0.00", "+", "PAGAMENTO ZERADO", "000000000000070"),
    # 40 + 2 ("DESCONTO ISS") + 1 (sem cheque)
    pag("2017-01-10", "2017010000100", L1, 126, "43.00", "+", "PAGAMENTO DE DIARIA", "000000000000100"),
    # reforço pago: o pai tem liquidações 1, 2 e um estorno, e o valor não se multiplica
    pag("2017-04-28", "2017040000046", L1, 128, "50.00", "+", "PAGAMENTO DO REFORCO", "000000000000046"),
    # anulação sem subordem nem ordem próprias: liquidação e ordem da cadeia do pai
    pag("2017-01-12", "2017010000101", L1, 126, "6.00", "+", "PAGAMENTO DE DIARIA", "000000000000101"),
]

CONTA_CONTABIL = "62292020400000000"
DEPOSITOS = [
    ("2017-05-30", dict(NumEmpenho="2017030000045", NumLiquidacao=L2, NumPagamento="0000000000123", Valor="8.00",
                        Sinal="+", Tipo="2", CodContaBalancete="3390390000000000", CodContaContabil=CONTA_CONTABIL)),
    ("2017-01-25", dict(NumEmpenho="2017010000060", NumLiquidacao=L1, NumPagamento="0000000000124", Valor="4.00",
                        Sinal="-", Tipo="2", CodContaBalancete="3190110000000000", CodContaContabil=CONTA_CONTABIL)),
]

BANCO = dict(CodContaBalancete="00000111111901000", CodBanco="001", CodAgenciaBanco="1234-",
             NumContaBancaria="12345-6", TipoConta="1")
CAIXA = dict(CodContaBalancete="11111101000000000", CodBanco="", CodAgenciaBanco="", NumContaBancaria="CX01",
             TipoConta="1")


def fin(data, num, liq_, seq, valor, sinal, tipo, doc, conta=BANCO):
    return (data, dict(NumEmpenho=num, NumLiquidacao=liq_, NumPagamento="%013d" % seq, Valor=valor, Sinal=sinal,
                       TipoPagamento=tipo, NumDocumento=doc, **conta))


FINANCEIROS = [
    fin("2017-05-30", "2017030000045", L2, 123, "70.00", "+", "1", "000123"),
    fin("2017-01-25", "2017010000060", L1, 124, "30.00", "-", "2", "CAIXA", CAIXA),
    fin("2017-01-05", "2017010000070", L1, 125, "0.00", "+", "1", "0000000000"),
    fin("2017-01-10", "2017010000100", L1, 126, "40.00", "+", "1", "777"),
    fin("2017-04-28", "2017040000046", L1, 128, "50.00", "+", "1", "000128"),
]

ARQUIVOS = [("Empenho", EMPENHO, EMPENHOS, "acumulado"), ("LancamentosEmpenho", LANCAMENTO, LANCAMENTOS, "periodo"),
            ("Liquidacao", LIQUIDACAO, LIQUIDACOES, "acumulado"),
            ("ComprovanteLiquidacao", COMPROVANTE, COMPROVANTES, "acumulado"),
            ("Pagamento", PAGAMENTO, PAGAMENTOS, "acumulado"), ("DepositoPagamento", DEPOSITO, DEPOSITOS, "acumulado"),
            ("PagamentoFinanceiro", FINANCEIRO, FINANCEIROS, "acumulado")]

CASOS = [("bimestre03", "3", "2017-05-01", "2017-06-30"), ("prestacao07", "7", "2017-03-15", "2017-05-20")]


def escreve(pasta, elemento, campos, registros, bimestre):
    linhas = ['<?xml version="1.0" encoding="ISO-8859-1"?>', "<Sicap>"]
    for r in registros:
        r = dict(CAB, Bimestre=bimestre, Exercicio="2017", **r)
        linhas.append("<%s>" % elemento)
        linhas += ["<%s>%s</%s>" % (c, r[c], c) for c in campos]
        linhas.append("</%s>" % elemento)
    linhas.append("</Sicap>")
    (pasta / (elemento + ".xml")).write_bytes("".join(l + "\r\n" for l in linhas).encode("cp1252"))


for caso, bimestre, inicio, fim in CASOS:
    pasta = AQUI / caso
    pasta.mkdir(exist_ok=True)
    for elemento, campos, registros, alcance in ARQUIVOS:
        desde = inicio if alcance == "periodo" else "2017-01-01"
        escolhidos = [r for d, r in registros if desde <= d <= fim]
        escreve(pasta, elemento, campos, escolhidos, bimestre)
