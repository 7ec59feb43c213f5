#!/usr/bin/env bash
# Pasta de travas do Firebird comum a todos os usuários da máquina, a mesma que o pacote cria:
# /var/lib/tceal/travas, do grupo tceal, com os bits 3777 (todos entram e criam; cada arquivo
# de trava nasce do grupo tceal, que os programas instalados têm, e só o dono o apaga) e a ACL
# padrão group:tceal:rw. A ACL é o que vale quando um processo do root grava: o motor passa os
# arquivos que abre para firebird:firebird 0660 quando o usuário firebird existe (o servidor
# instalado), e o grupo tceal continua lendo e gravando por ela. Os programas de uma compilação
# usam a pasta quando ela existe (senão, a padrão do motor, /tmp/firebird).
#   pasta-travas.sh [PASTA]
set -euo pipefail
pasta=${1:-/var/lib/tceal/travas}

pronta() {
  [ -d "$pasta" ] && [ "$(stat -c '%a %G' "$pasta")" = "3777 tceal" ] &&
    getfacl -p "$pasta" 2>/dev/null | grep -q '^default:group:tceal:rw-'
}
pronta && exit 0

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
$sudo setfacl -m group:tceal:rwx -d -m group:tceal:rw "$pasta"
$sudo find "$pasta" -mindepth 1 -type f -exec setfacl -m group:tceal:rw {} +
