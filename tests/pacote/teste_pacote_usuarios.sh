#!/usr/bin/env bash
# O pacote instalado de verdade (dpkg -i) e usado por dois usuários comuns criados depois da
# instalação, só com os passos do README: cada um monta a sua demonstração e gera a remessa,
# um depois do outro e os dois ao mesmo tempo; depois os dois geram ao mesmo tempo sobre uma
# instalação compartilhada, e um gera com a janela do outro aberta nela; a base termina
# íntegra (gfix -v -full). Precisa de root (instala o
# pacote e cria os usuários): sem root, ou com o pacote tceal já instalado na máquina, é pulado
# (saída 77). No fim remove o pacote e os usuários.
#   teste_pacote_usuarios.sh PASTA_DA_COMPILACAO
set -euo pipefail
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "pulado: precisa de root (instala o pacote e cria usuários)"; exit 77; }
if dpkg-query -W -f='${Status}' tceal 2>/dev/null | grep -q 'install ok installed'; then
  echo "pulado: o pacote tceal já está instalado nesta máquina (o teste o instalaria e removeria)"
  exit 77
fi

tmp=$(mktemp -d)
chmod 0755 "$tmp"
u1=tceal1u$$
u2=tceal2u$$
limpa() {
  for u in "$u1" "$u2"; do userdel -r "$u" >/dev/null 2>&1 || true; done
  dpkg -P tceal >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap limpa EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(echo "$tmp"/cpack/tceal_*.deb)
dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; echo "FALHA: dpkg -i"; exit 1; }

# O que a instalação deixa: os programas com o grupo tceal, a pasta de travas comum (também no
# tmpfiles.d, que a refaz a cada início da máquina) e a raiz própria do motor.
for p in tceal tceal-gui tceal-cria-demo; do
  [ "$(stat -c '%a %U %G' /usr/bin/$p)" = "2755 root tceal" ] || falha "/usr/bin/$p: $(stat -c '%a %U %G' /usr/bin/$p)"
done
[ "$(stat -c '%a %G' /var/lib/tceal/travas)" = "3777 tceal" ] || falha "pasta de travas: $(stat -c '%a %G' /var/lib/tceal/travas)"
getfacl -p /var/lib/tceal/travas | grep -q '^default:group:tceal:rw-' || falha "pasta de travas sem a ACL do grupo tceal"
grep -q '^d /var/lib/tceal/travas 3777 root tceal' /usr/lib/tmpfiles.d/tceal.conf || falha "tmpfiles.d sem a pasta de travas"
grep -q '^a+ /var/lib/tceal/travas .*default:group:tceal:rw' /usr/lib/tmpfiles.d/tceal.conf || falha "tmpfiles.d sem a ACL"
grep -q '^ServerMode = SuperClassic' /usr/lib/tceal/firebird/firebird.conf || falha "raiz do motor sem o modo compartilhado"
[ -e /usr/lib/tceal/firebird/plugins/libEngine12.so ] || falha "raiz do motor sem os plugins"

# Usuários criados depois da instalação, sem nenhum passo a mais.
useradd -m -s /bin/bash "$u1"
useradd -m -s /bin/bash "$u2"
como() { runuser -l "$1" -c "$2"; }
# A geração sai com 0 a 2 (a demonstração guarda pendências de propósito).
gera() { # usuário pasta_de_saída [--pasta DIR]
  local st=0
  como "$1" "mkdir -p ~/$2 && tceal gerar ${3:-} --referencia 02 --entidade 1 --saida ~/$2/ </dev/null" \
    >"$tmp/$1-$2.log" 2>&1 || st=$?
  [ "$st" -le 2 ] || { cat "$tmp/$1-$2.log"; falha "$1: tceal gerar ${3:-} saiu com $st"; }
}
remessa() { echo "$(getent passwd "$1" | cut -d: -f6)/$2/BIM022017"; }
igual() { diff -r "$1" "$2" >/dev/null || falha "$1 e $2 diferem"; [ -s "$1/InfoRemessa.xml" ] || falha "$1 sem InfoRemessa.xml"; }

# Um depois do outro, com os passos do README.
for u in "$u1" "$u2"; do
  como "$u" "tceal-cria-demo" >"$tmp/$u-demo.log" 2>&1 || { cat "$tmp/$u-demo.log"; falha "$u: tceal-cria-demo"; }
  gera "$u" remessas
done
igual "$(remessa "$u1" remessas)" "$(remessa "$u2" remessas)"

# Os dois ao mesmo tempo, cada um na sua demonstração.
gera "$u1" juntas & p1=$!
gera "$u2" juntas & p2=$!
wait $p1 $p2
igual "$(remessa "$u1" juntas)" "$(remessa "$u1" remessas)"
igual "$(remessa "$u2" juntas)" "$(remessa "$u1" remessas)"

# Uma instalação compartilhada (como o README a prepara) usada pelos dois ao mesmo tempo.
comp="$tmp/kova"
tceal-cria-demo --pasta "$comp" >"$tmp/comp.log" 2>&1 || { cat "$tmp/comp.log"; falha "tceal-cria-demo da compartilhada"; }
chgrp -R tceal "$comp" && chmod -R g+rwX "$comp"
gera "$u1" compartilhada "--pasta $comp" & p1=$!
gera "$u2" compartilhada "--pasta $comp" & p2=$!
wait $p1 $p2
igual "$(remessa "$u1" compartilhada)" "$(remessa "$u1" remessas)"
igual "$(remessa "$u2" compartilhada)" "$(remessa "$u1" remessas)"
# A janela aberta por um usuário na instalação compartilhada (ela mantém a conexão) enquanto o
# outro gera; SIGTERM fecha a janela normalmente.
como "$u1" "QT_QPA_PLATFORM=offscreen tceal-gui --pasta $comp" >"$tmp/gui.log" 2>&1 &
janela=$!
gui=""
for _ in $(seq 300); do
  gui=$(pgrep -u "$u1" -x tceal-gui || true)
  [ -n "$gui" ] && ls -l "/proc/$gui/fd" 2>/dev/null | grep -q "$comp/ARQ2017/KOVA2017.FDB" && break
  sleep 0.1
done
ls -l "/proc/$gui/fd" 2>/dev/null | grep -q "$comp/ARQ2017/KOVA2017.FDB" || { cat "$tmp/gui.log"; falha "o tceal-gui não abriu a base"; }
gera "$u2" com_janela "--pasta $comp"
igual "$(remessa "$u2" com_janela)" "$(remessa "$u1" remessas)"
[ -n "$gui" ] && kill -TERM "$gui"
wait "$janela" || falha "o tceal-gui não terminou bem: $(cat "$tmp/gui.log")"

saida_gfix=$(FIREBIRD=/usr/lib/tceal/firebird FIREBIRD_LOCK=/var/lib/tceal/travas \
  gfix -v -full -user SYSDBA "$comp/ARQ2017/KOVA2017.FDB" 2>&1) || falha "gfix: $saida_gfix"
[ -z "$saida_gfix" ] || falha "gfix -v -full: $saida_gfix"

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s)"; exit 1; }
echo "pacote usado por dois usuários: conferido"
