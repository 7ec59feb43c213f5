#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_rubricas_credores.cpp.

Cada valor foi deduzido à mão das regras de cada leiaute sobre as linhas que o teste
insere (formatação "S" e "I", nível das rubricas, documento do credor); o script só monta
os bytes: Windows-1252, CR LF, elementos na ordem do leiaute.
"""
import sys
from pathlib import Path

AQUI = Path(__file__).parent
sys.path.insert(0, str(AQUI.parent))
from sicap import cabecalho, grava  # noqa: E402


def rubricas(bimestre):
    def r(grupo, codigo, especificacao, tipo, nivel):
        return cabecalho(bimestre) + [('GrupoConta', grupo), ('CodRubrica', codigo),
                                      ('Especificacao', especificacao), ('TipoNivelConta', tipo),
                                      ('NumNivelConta', nivel)]
    # Despesas ("D") antes das receitas ("R"), cada grupo em ordem do código com pontos.
    return [
        # 3.3.90.39.00.00.00.00.0 + "0": o quinto segmento é o primeiro zero
        r('D', '3390390000000000', 'OUTROS SERVICOS DE TERCEIROS   PESSOA JURIDICA', 'A', '05'),  # "*" vira branco
        # TIPO_CAT em branco (CHAR) vale vazio: 'A'
        r('D', '3390390102000000', 'MANUTENCAO E CONSERVACAO', 'A', '07'),
        # nove segmentos diferentes de zero: sem nível, "I" de vazio dá "0"; 17 dígitos cortados em 16
        r('D', '3390390102030405', 'DESDOBRO COMPLETO', 'S', '0'),
        r('R', '10000000000000', 'RECEITAS CORRENTES', 'S', '01'),
        r('R', '11120200000000', 'IMPOSTOS SOBRE O PATRIMONIO E A RENDA', 'S', '05'),
        r('R', '11120201000000', 'IPTU \u2013 PROPRIO', 'A', '06'),
    ]


def vinculos():
    def v(codigo, nome, finalidade, tipo):
        return cabecalho('2') + [('CodRecVinculado', codigo), ('Nome', nome), ('Finalidade', finalidade),
                                 ('Tipo', tipo)]
    return [
        v('010000000', 'RECURSOS ORDINARIOS', 'Livre aplicacao', '3'),
        v('020001000', 'SAUDE \u2013 SUS', '', '2'),
        v('030000001', 'CONVENIO ESTADUAL', '   ', '0'),
        v('040000000', 'OPERACOES DE CREDITO', 'Obras E pavimentacao', '0'),
    ]


CREDOR = ['CodCredor', 'Nome', 'InscricaoEstadual', 'InscricaoMunicipal', 'Endereco', 'Cidade', 'UF', 'Cep',
          'Fone', 'Fax', 'Tipo', 'NumeroDoRegistro']
COMPLETO = dict(InscricaoEstadual='123456', InscricaoMunicipal='998877', Endereco='Rua A  10', Cidade='MACEIO',
                UF='AL', Cep='57000000', Fone='8233334444', Fax='8233334445', Tipo='2', NumeroDoRegistro='')


def credor(**campos):
    r = dict(COMPLETO)
    r.update(campos)
    return cabecalho('2') + [(c, r[c]) for c in CREDOR]


def credores():
    return [
        credor(CodCredor='11222333000181', Nome='CONSTRUTORA AGUA E CIA'),
        # pessoa física: UF só de brancos fica, CEP nulo, fone vazio e fax nulo ficam vazios
        credor(CodCredor='52998224725', Nome='JOSE DA SILVA', InscricaoMunicipal='RG 1234', UF='  ', Cep='',
               Fone='', Fax='', NumeroDoRegistro='RG 1234'),
        credor(CodCredor='11222333000182', Nome='CNPJ ERRADO LTDA'),
        credor(CodCredor='12345678900', Nome='CPF ERRADO', NumeroDoRegistro='998877'),
        # tipo 03: 14 dígitos
        credor(CodCredor='00012345678909', Nome='TIPO DESCONHECIDO'),
        # sem documento: "0"; os dois fornecedores assim dão um registro só
        credor(CodCredor='0', Nome='SEM DOCUMENTO', InscricaoEstadual='', InscricaoMunicipal='', Endereco='',
               Cidade='', UF='', Cep='', Fone='', Fax=''),
        # os dígitos do CPF do José com tipo 01: 14 dígitos, outra chave
        credor(CodCredor='00052998224725', Nome='JOSE DA SILVA ME'),
        # 13 dígitos significativos com tipo 02: os 11 primeiros
        credor(CodCredor='11144477735', Nome='MARIA SOUZA', NumeroDoRegistro='998877'),
    ]


if __name__ == '__main__':
    grava(AQUI / 'bimestre02', 'RubricasRecDesp.xml', 'RubricasRecDesp', rubricas('2'))
    grava(AQUI / 'orcamento00', 'RubricasRecDesp.xml', 'RubricasRecDesp', rubricas('0'))
    grava(AQUI / 'bimestre02', 'RecursoVinculado.xml', 'RecursoVinculado', vinculos())
    grava(AQUI / 'bimestre02', 'Credor.xml', 'Credor', credores())
