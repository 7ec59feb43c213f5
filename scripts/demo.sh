#!/usr/bin/env bash
# Monta a instalação de demonstração (município de 2017) em demo/ e gera a remessa do
# orçamento inicial ("00"), do 1º e do 2º bimestre ("01", "02") da prefeitura e o relatório
# de exigibilidades do 2º semestre ("06"), mostrando a situação de cada arquivo, onde ficaram
# e o log de erros; confere a pasta do 2º bimestre, com a do 1º ao lado (continuidade).
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
pasta="$PWD/demo"
saida="$pasta/SAIDA"

rm -rf "$pasta"
"$BUILD/db/demo/tceal-cria-demo" --pasta "$pasta" >/dev/null || exit 1
mkdir -p "$saida"

significado=([0]="gerado sem problemas" [1]="gerado com problemas indicativos"
             [2]="gerado com problemas impeditivos" [3]="não gerado" [4]="erro")
falhou=0
for ref in 00 01 02; do
  echo
  echo "== tceal gerar --referencia $ref --entidade 1"
  "$BUILD/src/cli/tceal" gerar --pasta "$pasta" --referencia "$ref" --entidade 1 --saida "$saida/"
  st=$?
  echo "-> saída $st: ${significado[$st]:-?}"
  [ "$st" -ge 3 ] && falhou=1
done

echo
echo "== tceal exigibilidade --referencia 06 --entidade 1"
"$BUILD/src/cli/tceal" exigibilidade --pasta "$pasta" --referencia 06 --entidade 1 --saida "$saida/"
st=$?
echo "-> saída $st: ${significado[$st]:-?}"
[ "$st" -ge 3 ] && falhou=1

echo
echo "== tceal conferir --remessa $saida/BIM022017 (a anterior, BIM012017, ao lado)"
"$BUILD/src/cli/tceal" conferir --remessa "$saida/BIM022017"
st=$?
conferido=([0]="nenhum problema" [1]="problemas indicativos" [2]="problemas impeditivos" [3]="cancelada"
           [4]="erro")
echo "-> saída $st: ${conferido[$st]:-?}"
[ "$st" -ne 0 ] && falhou=1

echo
echo "Instalação: $pasta (KOVA.INI, ARQ2017/KOVA2017.FDB, TABDEF/TCE_PCASP.FDB)"
echo "Arquivos:   $saida/ORC_INICIAL, $saida/BIM012017 e $saida/BIM022017; relatório de exigibilidades do"
echo "            2º semestre em $saida/RelExigibilidades.xml"
echo "Log de erros da última geração (tceal log --pasta $pasta):"
"$BUILD/src/cli/tceal" log --pasta "$pasta" | sed 's/^/  /'
exit $falhou
