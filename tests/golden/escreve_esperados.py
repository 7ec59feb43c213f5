#!/usr/bin/env python3
"""Reescreve os arquivos esperados de todas as famílias que têm script: roda, um por vez, o
escreve_esperados.py ou esperados.py de cada subpasta desta pasta (cada um grava na sua
própria pasta, pelo sicap.py). Os esperados sem script (registros/, com linhas.tsv e
log.tsv, e Orgao.xml do teste do gravador) são escritos à mão.

Uso, de qualquer pasta: python3 tests/golden/escreve_esperados.py
Depois, "git diff --stat tests/golden" mostra o que mudou.
"""
import os
import subprocess
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent


def scripts_das_familias(pasta=AQUI):
    """Os scripts das famílias, em ordem de pasta."""
    return sorted(list(pasta.glob('*/escreve_esperados.py')) + list(pasta.glob('*/esperados.py')))


def main():
    # Sem __pycache__ dentro de tests/golden.
    ambiente = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
    for script in scripts_das_familias():
        print(script.relative_to(AQUI.parent.parent))
        subprocess.run([sys.executable, str(script)], check=True, env=ambiente, cwd=script.parent)


if __name__ == '__main__':
    main()
