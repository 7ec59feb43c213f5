#!/usr/bin/env bash
# Instala com apt-get o que falta para compilar e testar; não faz nada quando tudo já está lá.
set -euo pipefail

pacotes=(
  g++ make cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev libxml2-utils libssl-dev strace
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  qt6-base-dev qt6-translations-l10n fonts-dejavu-core poppler-utils
  dpkg-dev lintian python3
  acl
)

faltam=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltam+=("$p")
  fi
done

[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltam[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}"
