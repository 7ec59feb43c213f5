"""Escrita dos arquivos esperados da remessa: o envelope <Sicap>, um elemento por registro,
um por campo na ordem do leiaute, Windows-1252 e CR LF em todas as linhas."""
import os


def grava(pasta, nome, elemento, registros):
    linhas = ['<?xml version="1.0" encoding="ISO-8859-1"?>', '<Sicap>']
    for registro in registros:
        linhas.append('<%s>' % elemento)
        for campo, valor in registro:
            linhas.append('<%s>%s</%s>' % (campo, valor, campo))
        linhas.append('</%s>' % elemento)
    linhas.append('</Sicap>')
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in linhas).encode('cp1252'))


def cabecalho(bimestre):
    """CodUndGestora, CodigoUA, Bimestre e Exercicio da entidade 1 das instalações de teste
    (CNPJ 12345678000195, código no Tribunal 7 -> "7000")."""
    return [('CodUndGestora', '12345678000195'), ('CodigoUA', '7000'), ('Bimestre', bimestre),
            ('Exercicio', '2017')]
