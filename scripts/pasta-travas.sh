#!/usr/bin/env bash
# Pasta de travas do Firebird comum a todos os usuários da máquina, a mesma que o pacote cria:
# /var/lib/tceal/travas, do grupo tceal, com os bits 3777 (todos entram e criam; cada arquivo
# de trava nasce do grupo tceal, que os programas instalados têm, e só o dono o apaga). Os
# programas de uma compilação a usam quando ela existe (senão, a padrão do motor,
# /tmp/firebird). Não faz nada quando ela já está assim.
#   pasta-travas.sh [PASTA]
set -euo pipefail
pasta=${1:-/var/lib/tceal/travas}

if [ -d "$pasta" ] && [ "$(stat -c '%a %G' "$pasta")" = "3777 tceal" ]; then exit 0; fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Aviso: sem root, a pasta de travas comum $pasta não foi criada; os programas usam /tmp/firebird." >&2
    exit 0
  fi
  sudo="sudo"
fi
getent group tceal >/dev/null || $sudo groupadd --system tceal
$sudo install -d -m 0755 "$(dirname "$pasta")"
$sudo install -d -g tceal -m 3777 "$pasta"
