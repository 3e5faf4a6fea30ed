#!/usr/bin/env bash
# Builds the .deb with cpack and checks its files and its dependencies.
set -euo pipefail
IFS=',' read -ra programs <<<"${PROGRAMS}"
IFS=',' read -ra man_pages <<<"${MAN_PAGES}"

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
(cd "${work}" && cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${work}/out" >"${work}/cpack.log") ||
  { cat "${work}/cpack.log"; exit 1; }
deb="$(ls "${work}"/out/*.deb)"
contents="$(dpkg-deb -c "${deb}")"
info="$(dpkg-deb -I "${deb}")"

fail=0
has_file() { grep -q -E " \./usr/$1\$" <<<"${contents}" || { echo "not in the .deb: /usr/$1"; fail=1; }; }
for p in "${programs[@]}"; do has_file "bin/${p}"; done
has_file "share/glyphquest/dictionary.dic"
has_file "share/applications/${APP_ID}.desktop"
has_file "share/metainfo/${APP_ID}.metainfo.xml"
has_file "share/icons/hicolor/256x256/apps/${APP_ID}.png"
has_file "share/icons/hicolor/48x48/apps/${APP_ID}.png"
for m in "${man_pages[@]}"; do has_file "share/man/man6/${m}.6.gz"; done
has_file "share/doc/glyphquest/copyright"

depends="$(sed -n 's/^ Depends: //p' <<<"${info}")"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libc6 libstdc\\+\\+6 \
  libmicrohttpd12 wordnet-base fonts-liberation fonts-comic-neue fonts-dejavu-core; do
  grep -q -E "(^|, )${d}( |,|$)" <<<"${depends}" || { echo "Depends lacks ${d}: ${depends}"; fail=1; }
done
grep -q "^ Package: glyphquest$" <<<"${info}" || { echo "wrong package name"; fail=1; }
grep -q "^ Version: ${VERSION}" <<<"${info}" || { echo "wrong version"; fail=1; }
grep -q "^ Section: games$" <<<"${info}" || { echo "wrong section"; fail=1; }

[ "${fail}" -eq 0 ] && echo "$(basename "${deb}"): files and Depends as expected"
exit "${fail}"
