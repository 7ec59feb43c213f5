#!/usr/bin/env python3
"""Os scripts dos arquivos esperados refazem, byte a byte, os arquivos guardados em
tests/golden, sem tocar nesta pasta: numa cópia dela, apaga os arquivos das famílias que têm
script, roda o escreve_esperados.py da cópia e compara a cópia com o original. Falha quando
um arquivo guardado foi mudado à mão (ou o script, sem reescrever o arquivo), quando um
script não escreve mais um arquivo guardado ou escreve um que não está guardado.

Roda no CTest (esperados_dos_scripts); à mão: python3 tests/golden/confere_esperados.py
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

AQUI = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # sem __pycache__ dentro de tests/golden
sys.path.insert(0, str(AQUI))
from escreve_esperados import scripts_das_familias  # noqa: E402

SCRIPTS = {'escreve_esperados.py', 'esperados.py', 'sicap.py', 'confere_esperados.py'}
# Escritos à mão: os casos dos arquivos de cadastro e o arquivo do teste do gravador.
A_MAO = ('registros/', 'Orgao.xml')


def arquivos(pasta):
    return sorted(str(p.relative_to(pasta)) for p in pasta.rglob('*')
                  if p.is_file() and '__pycache__' not in p.parts)


def main():
    familias = scripts_das_familias()
    pastas = [s.parent.name + '/' for s in familias]
    sem_script = [a for a in arquivos(AQUI) if Path(a).name not in SCRIPTS
                  and not a.startswith(A_MAO) and not a.startswith(tuple(pastas))]
    with tempfile.TemporaryDirectory(prefix='tceal-esperados-') as tmp:
        copia = Path(tmp) / 'golden'
        shutil.copytree(AQUI, copia, ignore=shutil.ignore_patterns('__pycache__'))
        apagados = 0
        for script in scripts_das_familias(copia):
            for arquivo in script.parent.rglob('*'):
                if arquivo.is_file() and arquivo.name not in SCRIPTS:
                    arquivo.unlink()
                    apagados += 1
        subprocess.run([sys.executable, str(copia / 'escreve_esperados.py')], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, PYTHONDONTWRITEBYTECODE='1'))
        guardados, refeitos = arquivos(AQUI), arquivos(copia)
        problemas = ['sem script e fora dos escritos à mão: %s' % a for a in sem_script]
        problemas += ['não refeito: %s' % a for a in guardados if a not in refeitos]
        problemas += ['refeito, mas não guardado: %s' % a for a in refeitos if a not in guardados]
        problemas += ['diferente do guardado: %s' % a for a in guardados
                      if a in refeitos and not filecmp.cmp(AQUI / a, copia / a, shallow=False)]
    for p in problemas:
        print(p)
    if problemas:
        print('Rode python3 tests/golden/escreve_esperados.py e confira o git diff de tests/golden.')
        return 1
    print('%d arquivos esperados refeitos pelos scripts de %d famílias, iguais aos guardados'
          % (apagados, len(familias)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
