#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_alteracoes.cpp.

Os valores foram deduzidos à mão das regras dos leiautes sobre as linhas que o teste insere;
o script só monta os bytes: Windows-1252, CR LF, elementos na ordem do leiaute.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from sicap import grava  # noqa: E402

AQUI = Path(__file__).parent

# LeisOrcamentarias.xml (orçamento inicial): um registro, o do cliente (entidade 1), sem
# Bimestre; PERCE 12,50 com ponto decimal e sem zeros à direita.
LEIS = [("CodUndGestora", "12345678000195"), ("CodigoUA", "7000"), ("Exercicio", "2017"),
        ("Complementacao", ""), ("NumLeiPPA", "1400/2013"), ("DataLeiPPA", "10/12/2013"),
        ("DataPubLeiPPA", "11/12/2013"), ("NumLDO", "1480/2016"), ("DataLDO", "30/06/2016"),
        ("DataPubLDO", "01/07/2016"), ("NumLOA", "1500/2016"), ("DataLOA", "15/12/2016"),
        ("DataPubLOA", "16/12/2016"), ("PercCreditoAdicional", "12.5"), ("PercOpCreditoAntecipacao", "0"),
        ("PercOpCreditoInterno", "0"), ("PercOpCreditoExterno", "0")]


def cab(bim):
    return [("CodUndGestora", "12345678000195"), ("CodigoUA", "7000"), ("Bimestre", bim), ("Exercicio", "2017")]


# AlteracoesLeis.xml do 2º bimestre (01/03 a 30/04), entidade 1: decretos 123456 (sem data de
# publicação: vale a da lei), 20 e 13 (lei de mesmo número da LOA, mas de 2015) e a lei de
# alteração do plano 3; o decreto 14 (autorizado pela LOA) fica de fora.
def alt_lei(doc, data, pub, lei_alterada, num_lei, descricao):
    return cab("2") + [("NumDocumentoAlteracao", doc), ("DataDocumentoAlteracao", data),
                       ("DataPublicacaoDocumentoAlteracao", pub), ("LeiAlterada", lei_alterada),
                       ("NumLeiAlterada", num_lei), ("DescricaoAlteracao", descricao)]


ALTERACOES_LEIS = [
    alt_lei("123456", "15/03/2017", "01/03/2017", "3", "1520/2017", "DECRETO SEM PUBLICACAO"),
    alt_lei("20", "20/04/2017", "21/04/2017", "3", "1525/2017", "CREDITO E SUPLEMENTACAO  DOTACAO"),
    alt_lei("13", "20/03/2017", "21/03/2017", "3", "1500/2016", "LEI ANTIGA"),
    alt_lei("3", "10/03/2017", "02/03/2017", "1", "1510/2017", "REVISAO DO PLANOMETAS"),
]

# Fichas: classificação, conta (16) e vínculo do Tribunal.
F200 = dict(CodOrgao="02", CodUndOrcamentaria="0301", CodFuncao="04", CodSubFuncao="122", CodPrograma="0002",
            CodProjAtividade="2001", conta="3390390000000000", CodRecVinculado="010000000")
F201 = dict(CodOrgao="05", CodUndOrcamentaria="0302", CodFuncao="10", CodSubFuncao="301", CodPrograma="0005",
            CodProjAtividade="1002", conta="3190110000000000", CodRecVinculado="001000000")
F202 = dict(F200, conta="3390390100000000", CodRecVinculado="001000000")
F203 = dict(F200, CodRecVinculado="")
FICHAS = {200: F200, 201: F201, 202: F202, 203: F203}

# Decretos: (data de publicação "D", lei, data da lei como o conjunto de dados a dá, data de
# publicação como texto).
DECRETOS = {
    "12": ("11/01/2017", "1500/2016", "15/12/2016", "11/01/2017"),
    "123456": ("", "1520/2017", "01/03/2017", ""),
    "20": ("21/04/2017", "1525/2017", "18/04/2017", "21/04/2017"),
    "13": ("21/03/2017", "1500/2016", "10/12/2015", "21/03/2017"),
    "14": ("26/03/2017", "1500/2016", "15/12/2016", "26/03/2017"),
    "30": ("06/05/2017", "1530/2017", "02/05/2017", "06/05/2017"),
}

# Alterações da entidade 1 (NLANC, ficha, decreto, data, tipo, valor), em ordem de NLANC.
# Fora sempre: 9 (câmara) e 11 (2018); 10 é de maio.
ALTERACOES = [
    (1, 200, "12", "10/01/2017", "01", "100.00"),
    (2, 201, "12", "10/01/2017", "06", "50.00"),
    (3, 202, "123456", "15/03/2017", "11", "70.00"),
    (4, 200, "123456", "15/03/2017", "09", "30.00"),
    (5, 201, "20", "20/04/2017", "08", "25.50"),
    (6, 203, "20", "20/04/2017", "13", "10.00"),
    (7, 201, "20", "20/04/2017", "", "5.00"),
    (8, 200, "13", "20/03/2017", "02", "12.34"),
    (10, 200, "30", "05/05/2017", "03", "1.00"),
    (12, 201, "13", "20/03/2017", "05", "3.00"),
    (13, 201, "13", "20/03/2017", "07", "4.00"),
    (14, 200, "13", "20/03/2017", "04", "6.00"),
    (15, 200, "14", "25/03/2017", "01", "2.00"),
]

CLASSIFICACAO = ["CodOrgao", "CodUndOrcamentaria", "CodFuncao", "CodSubFuncao", "CodPrograma", "CodProjAtividade"]


def dotacao(bim, ficha, campo_conta):
    f = FICHAS[ficha]
    return cab(bim) + [(c, f[c]) for c in CLASSIFICACAO] + [(campo_conta, f["conta"]),
                                                             ("CodRecVinculado", f["CodRecVinculado"])]


def orcamentaria(bim, a):
    nlanc, ficha, decreto, data, tipo, valor = a
    pub, lei, data_lei, pub_texto = DECRETOS[decreto]
    return dotacao(bim, ficha, "CodContaDespesa") + [
        ("DocumentoAlteracao", "2"), ("NumDocAlteracao", decreto), ("DataDocAlteracao", data),
        ("DataPubDocAlteracao", pub), ("NumLeiAutorizacao", lei[:5]), ("DataLeiAutorizacao", data_lei),
        ("DataPubLeiAutorizacao", pub_texto), ("NumAlteracao", str(nlanc)), ("TipoAlteracao", tipo),
        ("ValorAlteracao", valor)]


def decreto(bim, a):
    nlanc, ficha, dec, data, tipo, valor = a
    return dotacao(bim, ficha, "CodRubrica") + [
        ("NumDocumento", dec[:5]), ("DataDocumento", data), ("DataAlteracao", data), ("NumAlteracao", str(nlanc)),
        ("TipoAlteracao", tipo), ("ValorAlteracao", valor)]


def ate(fim_mes):
    return [a for a in ALTERACOES if int(a[3][3:5]) <= fim_mes]


grava(AQUI / "orcamento00", "LeisOrcamentarias.xml", "LeisOrcamentarias", [LEIS])
grava(AQUI / "bimestre02", "AlteracoesLeis.xml", "AlteracoesLeis", ALTERACOES_LEIS)
for pasta, bim, fim in [("bimestre01", "1", 2), ("bimestre02", "2", 4)]:
    grava(AQUI / pasta, "AlteracaoOrcamentaria.xml", "AlteracaoOrcamentaria",
          [orcamentaria(bim, a) for a in ate(fim)])
    grava(AQUI / pasta, "DecretoAltOrcamentaria.xml", "DecretoAltOrcamentaria",
          [decreto(bim, a) for a in ate(fim)])
