#!/usr/bin/env bash
# Verifica o esquema e cada consulta que a geração pode mandar ao banco.
#
# 1. As regras do texto dos esquemas (db/kova.sql e db/tce_pcasp.sql): a camada C++ divide
#    o texto em ';' no fim da linha e executa cada comando.
# 2. Cria uma instalação de demonstração nova numa pasta temporária (tceal-cria-demo), pede
#    a "tceal sql" as consultas de cada referência, de 00 a 07 (07 com as datas do ano
#    inteiro), das entidades 1 e 2, e executa cada uma no isql, na base que ela
#    indica ("-- base:"), com os valores dos seus parâmetros ("-- parâmetros:") no lugar
#    dos nomes. Executar prova que o Firebird aceita a consulta e que toda tabela, coluna e
#    apelido que ela usa existe no esquema.
#
# Uso: db/verifica_consultas.sh [-p] [-k] TCEAL TCEAL_CRIA_DEMO
#   -p  mostra o plano de execução de cada consulta (uso dos índices)
#   -k  mantém a pasta temporária (caminho impresso no fim)
# Saída: 0 quando tudo passa, 1 quando alguma verificação falha, 2 uso errado.
set -u

DB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ISQL="${ISQL:-isql-fb}"
export FIREBIRD_LOCK="${FIREBIRD_LOCK:-/tmp/firebird}"
mkdir -p "$FIREBIRD_LOCK" 2>/dev/null || true

PLANOS=0
MANTER=0
while getopts "pk" opt; do
    case "$opt" in
        p) PLANOS=1 ;;
        k) MANTER=1 ;;
        *) sed -n '2,16p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ "$#" -eq 2 ] || { sed -n '2,16p' "$0"; exit 2; }
TCEAL="$1"
CRIA_DEMO="$2"

command -v "$ISQL" >/dev/null 2>&1 || { echo "isql-fb não encontrado (pacote firebird3.0-utils)" >&2; exit 2; }

TMP="$(mktemp -d "${TMPDIR:-/tmp}/verifica_consultas.XXXXXX")"
limpa() { [ "$MANTER" = 1 ] && echo "pasta mantida: $TMP" || rm -rf "$TMP"; }
trap limpa EXIT

FALHAS=0
falha() { echo "FALHOU  $1" >&2; FALHAS=$((FALHAS + 1)); }

# --- regras do arquivo de esquema: nada de ';' fora do fim da linha, SET TERM, COMMIT,
# --- CREATE DATABASE, gatilhos ou procedimentos.
verifica_formato() {
    local f="$1" n
    n=$(grep -n ';' "$f" | grep -v '^[0-9]*:[^-]*;[[:space:]]*$' | grep -v '^[0-9]*:[[:space:]]*--' || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): ';' fora do fim de linha"; }
    n=$(grep -n '^[[:space:]]*--.*;' "$f" || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): ';' em comentario"; }
    n=$(grep -niE '^[[:space:]]*(set[[:space:]]+term|commit|create[[:space:]]+database|create[[:space:]]+(trigger|procedure))' "$f" || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): comando nao permitido"; }
}

verifica_formato "$DB_DIR/kova.sql"
verifica_formato "$DB_DIR/tce_pcasp.sql"

DEMO="$TMP/demo"
"$CRIA_DEMO" --pasta "$DEMO" >/dev/null || { falha "tceal-cria-demo"; exit 1; }
KOVA="$(ls "$DEMO"/ARQ*/KOVA*.FDB | head -1)"
PCASP="$DEMO/TABDEF/TCE_PCASP.FDB"

# --- as consultas de cada referência, como "tceal sql" as mostra
for rr in 00 01 02 03 04 05 06 07; do
    datas=()
    [ "$rr" = 07 ] && datas=(--data-inicial 01/01/2017 --data-final 31/12/2017)
    for entidade in 1 2; do
        saida="$TMP/sql_${rr}_${entidade}.txt"
        if ! "$TCEAL" sql --pasta "$DEMO" --referencia "$rr" --entidade "$entidade" "${datas[@]}" \
                > "$saida" 2> "$TMP/sql.err"; then
            cat "$TMP/sql.err" >&2
            falha "tceal sql --referencia $rr --entidade $entidade"
        fi
    done
done

# --- divide em consultas, sem repetir as iguais: um script do isql por base, cada consulta
# --- precedida de uma marca ("@@ n") que diz, na saída, qual falhou; os parâmetros nomeados
# --- recebem os valores do comentário.
awk -v kova="$TMP/kova.sql" -v pcasp="$TMP/pcasp.sql" -v lista="$TMP/consultas.txt" -v planos="$PLANOS" '
    BEGIN {
        for (f = 1; f <= 2; f++) {
            arq = f == 1 ? kova : pcasp
            print "SET HEADING OFF;" > arq
            if (planos == 1) print "SET PLAN ON;" > arq
        }
    }
    FNR == 1 { grupo = ""; base = ""; params = ""; texto = "" }
    /^-- ==== .* ====$/ { grupo = $0; sub(/^-- ==== /, "", grupo); sub(/ ====$/, "", grupo); next }
    /^-- base: / { base = substr($0, 10); next }
    /^-- parâmetros: / { params = substr($0, index($0, ":") + 2); next }
    /^--/ { next }
    texto == "" && /^[[:space:]]*$/ { next }
    {
        texto = texto $0 "\n"
        if ($0 !~ /;[[:space:]]*$/) next
        n_par = split(params, pares, "; ")
        for (i = 1; i <= n_par; i++) {
            split(pares[i], kv, " = ")
            gsub(":" kv[1], kv[2], texto)
        }
        if (!(texto in vistas)) {
            vistas[texto] = ++n
            arq = base == "" ? kova : pcasp
            printf "SELECT %c@@ %d%c FROM RDB$DATABASE;\n%s", 39, n, 39, texto > arq
            origem = FILENAME
            sub(/.*sql_/, "", origem)
            sub(/\.txt$/, "", origem)
            sub(/_/, ", entidade ", origem)
            printf "%d\treferência %s\t%s\n", n, origem, grupo > lista
        }
        base = ""; params = ""; texto = ""
    }
' "$TMP"/sql_*.txt

executa() {
    local fdb="$1" script="$2" nome="$3" saida="$TMP/$3.out"
    "$ISQL" -q -m -ch UTF8 -user SYSDBA "$fdb" -i "$script" > "$saida" 2>&1
    # A marca da consulta corrente, e cada falha com ela.
    awk '/^@@ [0-9]+/ { marca = $2 } /Statement failed|SQLSTATE|Dynamic SQL Error/ && !(marca in ditas) { print marca; ditas[marca] = 1 }' \
        "$saida" > "$TMP/$nome.falhas"
    while read -r marca; do
        falha "consulta $marca ($(awk -F'\t' -v m="$marca" '$1 == m { print $3 " em " $2; exit }' "$TMP/consultas.txt"))"
        awk -v m="$marca" 'found && /^@@ / { exit } $1 == "@@" && $2 == m { found = 1; next } found' "$saida" | head -20 | sed 's/^/        /' >&2
    done < "$TMP/$nome.falhas"
    [ "$PLANOS" = 1 ] && grep -E '^(@@|PLAN)' "$saida"
    return 0
}

executa "$KOVA" "$TMP/kova.sql" kova
executa "$PCASP" "$TMP/pcasp.sql" pcasp

TOTAL=$(wc -l < "$TMP/consultas.txt")
if [ "$FALHAS" -gt 0 ]; then
    echo "$FALHAS verificação(ões) falharam, de $TOTAL consultas diferentes" >&2
    exit 1
fi
echo "$TOTAL consultas diferentes aceitas, das referências 00 a 07"
