#!/usr/bin/env bash
# Verifica o esquema da base contabil contra as consultas dos geradores.
#
# Cria, numa pasta temporaria, duas bases embarcadas descartaveis
# (KOVA<ano>.FDB a partir de db/kova.sql e TCE_PCASP.FDB a partir de
# db/tce_pcasp.sql), e executa nelas cada consulta de db/consultas:
#   db/consultas/*.sql             na base contabil, uma sessao por consulta
#   db/consultas/gravacoes/*.sql   na base contabil, numa sessao desfeita no fim
#   db/consultas/tce_pcasp/*.sql   na base de eventos
# Executar uma consulta na base vazia prova que ela e aceita pelo Firebird e
# que toda tabela, coluna e apelido que usa existe.
#
# Com -b, em vez das bases descartaveis usa as de uma instalacao existente (por
# exemplo a de demonstracao de db/demo) e mostra quantas linhas cada consulta
# devolve; as gravacoes nao sao executadas.
#
# Uso: db/verifica_consultas.sh [-p] [-k] [-b PASTA] [consulta.sql ...]
#   -p        mostra o plano de execucao de cada consulta (uso dos indices)
#   -k        mantem a pasta temporaria (caminho impresso no fim)
#   -b PASTA  pasta da instalacao: PASTA/ARQ<ano>/KOVA<ano>.FDB e
#             PASTA/TABDEF/TCE_PCASP.FDB; imprime as linhas de cada consulta
# Saida: 0 quando tudo passa, 1 quando alguma consulta falha.
set -u

DB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CONSULTAS="$DB_DIR/consultas"
ISQL="${ISQL:-isql-fb}"
export FIREBIRD_LOCK="${FIREBIRD_LOCK:-/tmp/firebird}"
mkdir -p "$FIREBIRD_LOCK" 2>/dev/null || true

PLANOS=0
MANTER=0
INSTALACAO=""
while getopts "pkb:" opt; do
    case "$opt" in
        p) PLANOS=1 ;;
        k) MANTER=1 ;;
        b) INSTALACAO="$OPTARG" ;;
        *) sed -n '2,20p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

command -v "$ISQL" >/dev/null 2>&1 || { echo "isql-fb nao encontrado (pacote firebird3.0-utils)" >&2; exit 2; }

TMP="$(mktemp -d "${TMPDIR:-/tmp}/verifica_consultas.XXXXXX")"
limpa() { [ "$MANTER" = 1 ] && echo "pasta mantida: $TMP" || rm -rf "$TMP"; }
trap limpa EXIT

FALHAS=0
falha() { echo "FALHOU  $1" >&2; FALHAS=$((FALHAS + 1)); }

# --- regras do arquivo de esquema: a camada C++ divide o texto em ';' no fim
# --- da linha e executa cada comando; nada de SET TERM, COMMIT ou CREATE DATABASE.
verifica_formato() {
    local f="$1" n
    n=$(grep -n ';' "$f" | grep -v '^[0-9]*:[^-]*;[[:space:]]*$' | grep -v '^[0-9]*:[[:space:]]*--' || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): ';' fora do fim de linha"; }
    n=$(grep -n '^[[:space:]]*--.*;' "$f" || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): ';' em comentario"; }
    n=$(grep -niE '^[[:space:]]*(set[[:space:]]+term|commit|create[[:space:]]+database|create[[:space:]]+(trigger|procedure))' "$f" || true)
    [ -z "$n" ] || { echo "$n" >&2; falha "$(basename "$f"): comando nao permitido"; }
}

# --- cria uma base embarcada e executa o esquema, comando a comando como a
# --- camada C++ faz (divisao em ';' no fim da linha).
cria_base() {
    local fdb="$1" esquema="$2" script
    script="$TMP/carga_$(basename "$fdb").sql"
    {
        echo "SET BAIL ON;"
        echo "CREATE DATABASE '$fdb' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET WIN1252;"
        awk 'BEGIN { s = "" }
             /^[[:space:]]*--/ { next }
             { s = s $0 "\n" }
             /;[[:space:]]*$/ { printf "%s", s; s = "" }
             END { if (s ~ /[^[:space:]]/) { printf "%s;\n", s } }' "$esquema"
        echo "COMMIT;"
    } > "$script"
    if ! "$ISQL" -q -b -ch UTF8 -i "$script" > "$TMP/carga.out" 2>&1; then
        cat "$TMP/carga.out" >&2
        falha "carga de $(basename "$esquema")"
        return 1
    fi
    grep -q . "$TMP/carga.out" && cat "$TMP/carga.out"
    return 0
}

# --- executa um arquivo de consulta (ou varios, numa sessao) numa base
executa() {
    local fdb="$1" nome="$2" fim="$3"; shift 3
    local script="$TMP/exec.sql" saida="$TMP/exec.out"
    {
        echo "SET BAIL ON;"
        echo "SET HEADING ON;"
        [ "$PLANOS" = 1 ] && echo "SET PLAN ON;"
        [ -n "$INSTALACAO" ] && echo "SET COUNT ON;"
        cat "$@"
        echo
        echo "$fim"
    } > "$script"
    if "$ISQL" -q -b -ch UTF8 -user SYSDBA "$fdb" -i "$script" > "$saida" 2>&1 \
        && ! grep -q 'Statement failed\|SQLSTATE' "$saida"; then
        if [ -n "$INSTALACAO" ]; then
            printf 'ok %7s linhas  %s\n' \
                "$(grep -o 'Records affected: [0-9]*' "$saida" | tail -1 | grep -o '[0-9]*$' || echo '?')" "$nome"
        else
            echo "ok      $nome"
        fi
        if [ "$PLANOS" = 1 ]; then grep -E '^PLAN' "$saida" | sed 's/^/        /'; fi
    else
        sed 's/^/        /' "$saida" >&2
        falha "$nome"
    fi
}

verifica_formato "$DB_DIR/kova.sql"
verifica_formato "$DB_DIR/tce_pcasp.sql"

if [ -n "$INSTALACAO" ]; then
    KOVA="$(ls "$INSTALACAO"/ARQ*/KOVA*.FDB 2>/dev/null | head -1)"
    PCASP="$INSTALACAO/TABDEF/TCE_PCASP.FDB"
    [ -f "$KOVA" ] && [ -f "$PCASP" ] || { echo "sem ARQ<ano>/KOVA<ano>.FDB e TABDEF/TCE_PCASP.FDB em $INSTALACAO" >&2; exit 2; }
    echo "instalacao: $KOVA"
else
    KOVA="$TMP/KOVA2017.FDB"
    PCASP="$TMP/TCE_PCASP.FDB"
    cria_base "$KOVA" "$DB_DIR/kova.sql" || exit 1
    cria_base "$PCASP" "$DB_DIR/tce_pcasp.sql" || exit 1
    echo "bases criadas em $TMP"

    # a consulta da geracao le CADCLI em sub-consultas de um valor: uma linha basta
    "$ISQL" -q -b -user SYSDBA "$KOVA" >/dev/null 2>&1 <<'EOF'
INSERT INTO CADCLI (EMPRESA, CGC, CLNT1, MEXER) VALUES (1, '00.000.000/0001-91', 'MUNICIPIO', 2017);
COMMIT;
EOF
fi

if [ "$#" -gt 0 ]; then
    LISTA=("$@")
else
    LISTA=("$CONSULTAS"/*.sql)
fi
for f in "${LISTA[@]}"; do
    executa "$KOVA" "$(basename "$f" .sql)" "COMMIT;" "$f"
done

if [ "$#" -eq 0 ]; then
    if [ -z "$INSTALACAO" ] && compgen -G "$CONSULTAS/gravacoes/*.sql" >/dev/null; then
        executa "$KOVA" "gravacoes (desfeitas)" "ROLLBACK;" "$CONSULTAS"/gravacoes/*.sql
    fi
    for f in "$CONSULTAS"/tce_pcasp/*.sql; do
        [ -e "$f" ] && executa "$PCASP" "tce_pcasp/$(basename "$f" .sql)" "COMMIT;" "$f"
    done
fi

if [ "$FALHAS" -gt 0 ]; then
    echo "$FALHAS verificacao(oes) falharam" >&2
    exit 1
fi
echo "todas as consultas aceitas"
