#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_publicacoes.cpp.

Os valores foram deduzidos à mão das regras dos leiautes sobre as linhas que o teste insere;
o script só monta os bytes: Windows-1252, CR LF, elementos na ordem do leiaute.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from sicap import grava  # noqa: E402

AQUI = Path(__file__).parent

# O texto vai como está guardado (acentos e CR LF no meio do elemento); o local passa pelo
# tipo "S" (vírgula e "º" trocados, o "Ç" também; os 255 caracteres da coluna inteiros); CodUndGestora é o CNPJ da entidade
# escolhida (2, a câmara), CodigoUA o da entidade do cliente (1 -> "7000").
TEXTO_RGF = "Declaramos que o RGF do 1º quadrimestre\r\nfoi publicado às 10h."
TEXTO_RREO = "RREO do 3º bimestre"


def declaracao(tipo, texto, local, data, cnpj):
    return [("Texto", texto), ("LocalDeclaracaoPublicacao" + tipo, local),
            ("DataDeclaracaoPublicacao" + tipo, data), ("CodUndGestora", cnpj), ("Bimestre", "3"),
            ("Exercicio", "2017"), ("CodigoUA", "7000")]


for pasta, cnpj in [("entidade2", "11111111000111"), ("todas", "0")]:
    grava(AQUI / pasta, "DeclaracaoPublicacaoRGF.xml", "DeclaracaoPublicacaoRGF",
          [declaracao("RGF", TEXTO_RGF, "DIARIO OFICIAL  EDICAO No 5", "30/07/2017", cnpj)])
    grava(AQUI / pasta, "DeclaracaoPublicacaoRREO.xml", "DeclaracaoPublicacaoRREO",
          [declaracao("RREO", TEXTO_RREO, "PRACA " + "X" * 249, "28/07/2017", cnpj)])
