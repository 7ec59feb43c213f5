#!/usr/bin/env bash
# O pacote Debian: o CPack o monta sobre a compilação dada (sem compilar de novo), e ele é
# desembrulhado com dpkg-deb -x numa raiz temporária, de onde rodam o tceal --version, o
# tceal-cria-demo e uma geração. Confere as dependências declaradas, os arquivos instalados e
# que o lintian não acha erro.
#   teste_pacote.sh PASTA_DA_COMPILACAO
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(echo "$tmp"/cpack/tceal_*.deb)
[ -f "$deb" ] || { cat "$tmp/cpack.log"; echo "FALHA: nenhum tceal_*.deb"; exit 1; }
echo "pacote: $(basename "$deb")"

# Dependências: as bibliotecas que os programas ligam e o que carregam em tempo de execução.
dpkg-deb -I "$deb" | tee "$tmp/info"
depends=$(sed -n 's/^ Depends: //p' "$tmp/info")
for p in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libxml2 libssl3 libfbclient2 \
         firebird3.0-server-core qt6-translations-l10n; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || falha "Depends sem $p"
done

# Arquivos instalados.
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/arquivos"
for a in ./usr/bin/tceal ./usr/bin/tceal-gui ./usr/bin/tceal-cria-demo \
         ./usr/share/man/man1/tceal.1.gz ./usr/share/man/man1/tceal-gui.1.gz ./usr/share/man/man1/tceal-cria-demo.1.gz \
         ./usr/share/applications/tceal.desktop ./usr/share/icons/hicolor/scalable/apps/tceal.svg \
         ./usr/share/icons/hicolor/16x16/apps/tceal.png ./usr/share/icons/hicolor/256x256/apps/tceal.png \
         ./usr/share/doc/tceal/copyright ./usr/share/doc/tceal/changelog.gz; do
  grep -qxF "$a" "$tmp/arquivos" || falha "o pacote não traz $a"
done

# Os programas desembrulhados rodam de lá.
dpkg-deb -x "$deb" "$tmp/raiz"
bin="$tmp/raiz/usr/bin"
versao=$("$bin/tceal" --version) || falha "tceal --version"
[[ "$versao" =~ ^tceal\ [0-9]+(\.[0-9]+)+$ ]] || falha "tceal --version: $versao"
zcat "$tmp/raiz/usr/share/man/man1/tceal.1.gz" | grep -q '^\.SH COMANDOS$' || falha "tceal(1) sem COMANDOS"

"$bin/tceal-cria-demo" --pasta "$tmp/inst" >"$tmp/demo.log" 2>&1 || { cat "$tmp/demo.log"; falha "tceal-cria-demo"; }
# Uma segunda vez na mesma pasta não a substitui.
cp "$tmp/inst/KOVA.INI" "$tmp/kova-antes"
if "$bin/tceal-cria-demo" --pasta "$tmp/inst" >"$tmp/demo2.log" 2>&1; then falha "tceal-cria-demo substituiu uma instalação"; fi
grep -q "já tem um KOVA.INI" "$tmp/demo2.log" || { cat "$tmp/demo2.log"; falha "mensagem da instalação existente"; }
cmp -s "$tmp/kova-antes" "$tmp/inst/KOVA.INI" || falha "o KOVA.INI mudou"

# Uma demonstração que não se completa (o motor sem a pasta das travas) não deixa o seu
# KOVA.INI, e a pasta aceita a próxima tentativa.
touch "$tmp/arquivo"
if FIREBIRD_LOCK="$tmp/arquivo/travas" "$bin/tceal-cria-demo" --pasta "$tmp/falha" >"$tmp/falha.log" 2>&1; then
  falha "tceal-cria-demo sem a pasta das travas terminou bem"
fi
[ ! -e "$tmp/falha/KOVA.INI" ] || falha "a demonstração que falhou deixou o KOVA.INI"
grep -q "^Atenção: O Firebird não conseguiu usar a pasta das suas travas" "$tmp/falha.log" ||
  { cat "$tmp/falha.log"; falha "mensagem da pasta das travas"; }

mkdir "$tmp/saida"
set +e
"$bin/tceal" gerar --pasta "$tmp/inst" --referencia 00 --entidade 1 --saida "$tmp/saida/" </dev/null >"$tmp/gerar.log" 2>&1
st=$?
set -e
# A demonstração guarda pendências de propósito: a geração vai até o fim (0 a 2).
[ "$st" -le 2 ] || { cat "$tmp/gerar.log"; falha "tceal gerar saiu com $st"; }
[ -s "$tmp/saida/ORC_INICIAL/InfoRemessa.xml" ] || falha "tceal gerar não gravou ORC_INICIAL/InfoRemessa.xml"

# lintian: nenhum erro (os avisos saem no log do teste).
lintian --fail-on error --tag-display-limit 0 "$deb" || falha "lintian achou erros"

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s)"; exit 1; }
echo "pacote conferido"
