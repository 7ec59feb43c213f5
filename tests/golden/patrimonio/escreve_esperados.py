#!/usr/bin/env python3
"""Escreve os arquivos esperados de teste_patrimonio.cpp (bimestre 02 de 2017): os da entidade 1
aqui, os da entidade 2 (a câmara) em camara/. Cada entidade só com os bens dos seus departamentos.

Valores deduzidos à mão: número do bem = grupo + chapa; NumBem do AtivoPermanente é inteiro
(sem zeros à esquerda), os outros números do bem têm zeros até o tamanho do campo ("I");
empenho do bem = ano + mês + número com sete dígitos quando é do exercício, senão "0";
movimento A -> 01, R com depreciação -> 02, R sem -> 06, B -> 11. O script só monta os bytes.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import sicap  # noqa: E402

AQUI = Path(__file__).parent
PREFEITURA = sicap.cabecalho('2') + [('CodOrgao', '02'), ('CodUndOrcamentaria', '0301')]
CAMARA = [('CodUndGestora', '98765432000110'), ('CodigoUA', '3500'), ('Bimestre', '2'), ('Exercicio', '2017'),
          ('CodOrgao', '06'), ('CodUndOrcamentaria', '0101')]
SETOR, SETOR_CAMARA = 'SETOR DE PATRIMONIO', 'SECRETARIA DA CAMARA'

# (cabeçalho, número do bem, descrição, data, empenho, valor, setor, conta, movimento, percentual)
MOVIMENTOS = [
    (PREFEITURA, '0452000101', 'MESA DE ESCRITORIO', '10/03/2017', '2017030000045', '1500.00', SETOR,
     '12311010100000000', '01', '0'),
    (PREFEITURA, '00107', 'CADEIRA', '20/03/2017', '0', '35.50', SETOR, '12311010100000000', '02',
     '00000000000000010'),
    (PREFEITURA, '04539', 'COMPUTADOR', '05/04/2017', '2017020000046', '200.00', SETOR, '12311010100000000', '06',
     '00000000000000025'),
    (PREFEITURA, '0452000101', 'MESA DE ESCRITORIO', '30/04/2017', '2017030000045', '10.00', SETOR,
     '12311010100000000', '06', '0'),
    (CAMARA, '04541', 'VEICULO', '25/04/2017', '0', '800.00', SETOR_CAMARA, '12311020100000000', '11', '0'),
]


def sem_zeros(numero):
    return numero.lstrip('0') or '0'




def grava(pasta, entidade):
    ativos = []
    vinculos = []
    for cab, numero, descricao, data, empenho, valor, setor, conta, movimento, percentual in MOVIMENTOS:
        if (cab is CAMARA) != (entidade == 2):
            continue
        ativos.append(cab + [('NumBem', sem_zeros(numero)), ('Descricao', descricao), ('DataInscricao', data),
                             ('NumEmpenho', empenho), ('NumDocumentoFiscal', '00'), ('DataDocumentoFiscal', ''),
                             ('TipoDocumentoFiscal', ''), ('ValorBem', valor), ('Quantidade', '0000000001'),
                             ('Setor', setor), ('NumTombamento', sem_zeros(numero).rjust(15, '0')),
                             ('CodContaContabil', conta), ('EstadoBem', '2'),
                             ('AlteracaoBemAtivoPermanente', movimento), ('DataAlteracao', data),
                             ('ValorAlteracao', valor), ('Percentual', percentual)])
        vinculos.append(cab + [('NumBem', sem_zeros(numero).rjust(15, '0')),
                               ('NumTombamento', sem_zeros(numero).rjust(50, '0')), ('NumEmpenho', empenho)])
    sicap.grava(pasta, 'AtivoPermanente.xml', 'AtivoPermanente', ativos)
    sicap.grava(pasta, 'BemVinculado.xml', 'BemVinculado', vinculos)


grava(AQUI, 1)
grava(AQUI / 'camara', 2)
