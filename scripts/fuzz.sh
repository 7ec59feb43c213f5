#!/usr/bin/env bash
# Roda cada alvo de fuzzing por um número fixo de execuções (sob ASan e UBSan) e resume:
# execuções, tempo e falhas de cada um. Uso: scripts/fuzz.sh PASTA_DA_COMPILACAO EXECUCOES
set -uo pipefail
cd "$(dirname "$0")/.."
compilacao="$1"
execucoes="$2"
corpus="tests/fuzz/corpus"
trabalho="$compilacao/fuzz-trabalho"
falhas_total=0

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

printf '%-16s %12s %10s %8s\n' alvo execucoes segundos falhas
for alvo in pacote_dados ini filtro formata_campo cp1252; do
  pasta="$trabalho/$alvo"
  mkdir -p "$pasta/corpus" "$pasta/achados"
  inicio=$(date +%s)
  "$compilacao/tests/fuzz/fuzz_$alvo" -runs="$execucoes" -max_len=4096 -timeout=10 \
    -artifact_prefix="$pasta/achados/" -print_final_stats=1 \
    "$pasta/corpus" "$corpus/$alvo" >"$pasta/saida.txt" 2>&1
  fim=$(date +%s)
  feitas=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$pasta/saida.txt" | grep -o '[0-9]*$' || echo 0)
  falhas=$(find "$pasta/achados" -type f | wc -l)
  falhas_total=$((falhas_total + falhas))
  printf '%-16s %12s %10s %8s\n' "$alvo" "${feitas:-0}" "$((fim - inicio))" "$falhas"
  # O que aumenta a cobertura entra no corpus guardado (os arquivos novos vão para o commit).
  "$compilacao/tests/fuzz/fuzz_$alvo" -merge=1 -max_len=4096 "$corpus/$alvo" "$pasta/corpus" >/dev/null 2>&1
done

if [ "$falhas_total" -gt 0 ]; then
  echo "falhas encontradas: veja $trabalho/*/achados e $trabalho/*/saida.txt"
  exit 1
fi
