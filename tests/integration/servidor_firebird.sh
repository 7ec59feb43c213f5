#!/usr/bin/env bash
# Roda o teste de servidor Firebird: instala o servidor se faltar, monta uma configuração
# descartável (raiz própria com firebird.conf, banco de segurança e travas numa pasta
# temporária), define a senha do SYSDBA, cria o usuário DBQKOVA8, sobe o servidor em
# 127.0.0.1:3050 (ou a porta livre seguinte) sem systemd, roda o teste e derruba o servidor que subiu, mesmo em falha.
#
# Uso: servidor_firebird.sh EXECUTAVEL_DO_TESTE [argumentos do gtest]
# Saída 77: o pacote do servidor não pôde ser instalado (o CTest marca o teste como pulado).
set -uo pipefail

teste="$1"
shift

PULA=77
RAIZ_SISTEMA=/usr/lib/x86_64-linux-gnu/firebird/3.0
SEGURANCA_SISTEMA=/var/lib/firebird/3.0/system/security3.fdb
PORTA=3050

falha() { echo "servidor_firebird: $*" >&2; exit 1; }

instala_servidor() {
    dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q 'install ok installed' \
        && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "servidor_firebird: firebird3.0-server não está instalado e não sou root para instalá-lo; teste pulado" >&2
        exit $PULA
    fi
    # Sem deixar o pacote subir o serviço: o servidor do teste é o que este script sobe.
    local politica_criada=""
    if [ ! -e /usr/sbin/policy-rc.d ]; then
        printf '#!/bin/sh\nexit 101\n' > /usr/sbin/policy-rc.d
        chmod +x /usr/sbin/policy-rc.d
        politica_criada=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        firebird3.0-server >/dev/null 2>&1 \
        || { DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null 2>&1 \
             && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                firebird3.0-server >/dev/null 2>&1; }
    local rc=$?
    [ -n "$politica_criada" ] && rm -f /usr/sbin/policy-rc.d
    if [ $rc -ne 0 ]; then
        echo "servidor_firebird: o pacote firebird3.0-server não pôde ser instalado; teste pulado" >&2
        exit $PULA
    fi
}

instala_servidor
[ "$(id -u)" -eq 0 ] || { echo "servidor_firebird: é preciso ser root para subir o servidor como usuário firebird; teste pulado" >&2; exit $PULA; }
[ -f "$SEGURANCA_SISTEMA" ] || falha "banco de segurança do pacote ausente: $SEGURANCA_SISTEMA"
# Porta do Firebird; se já houver quem escute nela (um servidor da máquina), a seguinte livre.
escuta() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
while escuta $PORTA; do
    PORTA=$((PORTA + 1))
    [ $PORTA -le 3099 ] || falha "nenhuma porta livre entre 3050 e 3099"
done
if [ $PORTA -eq 3050 ]; then servidor=localhost; else servidor="localhost/$PORTA"; fi

pasta=$(mktemp -d /tmp/tceal-servidor-fb.XXXXXX)
guarda_pid=""
teste_pid=""

encerra() {
    local rc=$?
    [ -n "$teste_pid" ] && kill "$teste_pid" 2>/dev/null
    if [ -n "$guarda_pid" ] && kill -0 "$guarda_pid" 2>/dev/null; then
        # O guarda derruba o servidor que ele vigia ao receber TERM.
        kill "$guarda_pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$guarda_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$guarda_pid" 2>/dev/null
    fi
    if [ -f "$pasta/servidor.pid" ]; then
        local servidor_pid
        servidor_pid=$(cat "$pasta/servidor.pid")
        [ -n "$servidor_pid" ] && kill -9 "$servidor_pid" 2>/dev/null
    fi
    rm -rf "$pasta"
    exit $rc
}
trap encerra EXIT
trap 'exit 130' INT TERM

# Raiz descartável: configuração própria, o resto do pacote por ligações.
raiz="$pasta/raiz"
mkdir -p "$raiz" "$pasta/travas" "$pasta/dados" "$pasta/tmp"
for item in firebird.msg plugins UDF lib plugins.conf fbtrace.conf; do
    ln -s "$RAIZ_SISTEMA/$item" "$raiz/$item"
done
# O módulo de conjuntos de caracteres só é aceito de dentro da raiz: por ligação, o servidor
# não acha o WIN1252 ("CHARACTER SET WIN1252 is not defined").
mkdir "$raiz/intl"
cp "$RAIZ_SISTEMA/intl/libfbintl.so" "$RAIZ_SISTEMA/intl/fbintl.conf" "$raiz/intl/"
cp "$SEGURANCA_SISTEMA" "$pasta/security3.fdb"
cat > "$raiz/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $PORTA
SecurityDatabase = $pasta/security3.fdb
UdfAccess = None
CONF
cat > "$raiz/databases.conf" <<CONF
security.db = $pasta/security3.fdb
{
    RemoteAccess = false
}
CONF

# Usuários gravados na cópia: com a raiz descartável, o banco de segurança da cópia é ela
# mesma (com a configuração do sistema seria o do pacote, que não se toca).
senha_sysdba=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
FIREBIRD="$raiz" FIREBIRD_LOCK="$pasta/travas" \
    isql-fb -q -user SYSDBA "$pasta/security3.fdb" <<SQL >/dev/null \
    || falha "não foi possível definir os usuários no banco de segurança"
create or alter user SYSDBA password '$senha_sysdba' using plugin Srp;
create or alter user DBQKOVA8 password 'tuvo' using plugin Srp;
grant create database to user DBQKOVA8;
commit;
SQL

chown -R firebird:firebird "$pasta"
chmod 0770 "$pasta"

# O guarda em primeiro plano (sem -daemon), trocado para o usuário firebird sem processo
# intermediário: $! é o pid dele. O arquivo de pid recebe o do servidor que ele vigia.
FIREBIRD="$raiz" FIREBIRD_LOCK="$pasta/travas" FIREBIRD_TMP="$pasta/tmp" \
    setpriv --reuid=firebird --regid=firebird --init-groups -- \
    /usr/sbin/fbguard -forever -pidfile "$pasta/servidor.pid" >"$pasta/guarda.log" 2>&1 &
guarda_pid=$!

for _ in $(seq 100); do
    escuta $PORTA && break
    kill -0 "$guarda_pid" 2>/dev/null || { cat "$pasta/guarda.log" >&2; falha "o servidor não subiu"; }
    sleep 0.1
done
escuta $PORTA || falha "o servidor não escuta em 127.0.0.1:$PORTA"

# Em segundo plano com wait: um sinal ao script derruba o servidor na hora.
TCEAL_SERVIDOR="$servidor" TCEAL_SERVIDOR_DADOS="$pasta/dados" "$teste" "$@" &
teste_pid=$!
wait "$teste_pid"
