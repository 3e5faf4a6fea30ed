#!/usr/bin/env bash
# Builds the .deb with cpack and checks its files, its control fields and dependencies, and
# that lintian ($LINTIAN) finds nothing wrong with it.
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
for p in "${programs[@]}"; do has_file "games/${p}"; done
! grep -q -E " \./usr/bin/" <<<"${contents}" || { echo "programs in /usr/bin"; fail=1; }
has_file "share/glyphquest/dictionary.dic"
has_file "share/applications/${APP_ID}.desktop"
has_file "share/metainfo/${APP_ID}.metainfo.xml"
has_file "share/mime/packages/${APP_ID}.xml"
has_file "share/icons/hicolor/256x256/apps/${APP_ID}.png"
has_file "share/icons/hicolor/48x48/apps/${APP_ID}.png"
for m in "${man_pages[@]}"; do has_file "share/man/man6/${m}.6.gz"; done
has_file "share/doc/glyphquest/copyright"
has_file "share/doc/glyphquest/changelog.Debian.gz"

depends="$(sed -n 's/^ Depends: //p' <<<"${info}")"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libc6 libstdc\\+\\+6 \
  libmicrohttpd12 wordnet-base fonts-liberation fonts-comic-neue fonts-dejavu-core; do
  grep -q -E "(^|, )${d}( |,|$)" <<<"${depends}" || { echo "Depends lacks ${d}: ${depends}"; fail=1; }
done
grep -q "^ Package: glyphquest$" <<<"${info}" || { echo "wrong package name"; fail=1; }
grep -q "^ Version: ${VERSION}" <<<"${info}" || { echo "wrong version"; fail=1; }
grep -q "^ Section: games$" <<<"${info}" || { echo "wrong section"; fail=1; }
description="$(dpkg-deb -f "${deb}" Description)"
wide="$(awk 'length($0) > 80' <<<"${description}")"
[ -z "${wide}" ] || { echo "Description lines past 80 columns: ${wide}"; fail=1; }
grep -q -i "computer opponents" <<<"${description}" ||
  { echo "Description does not mention computer opponents"; fail=1; }

# lintian, as Debian 12 has it: no error and no warning. In a Release build the programs
# carry Debian's hardening flags, so lintian's hardening notes fail it too.
if [ ! -x "${LINTIAN}" ]; then
  echo "lintian is missing: scripts/deps.sh installs it"; fail=1
else
  lintian_args=(--tag-display-limit 0)
  [ "${BUILD_TYPE}" = Release ] && lintian_args+=(--display-info)
  report="$("${LINTIAN}" "${lintian_args[@]}" "${deb}" 2>&1 || true)"
  echo "lintian ${deb##*/}:"
  echo "${report}"
  bad="$(grep -E '^(E|W): ' <<<"${report}" || true)"
  if [ "${BUILD_TYPE}" = Release ]; then
    # lintian sees fortification only in a call it could check at build time; glyphdefs
    # makes none (its memcpy, memmove, memset and read have sizes known at run time), so its
    # note is lintian's known false positive. That every file was compiled with fortified
    # functions is checked from the compile commands instead.
    bad+="$(grep -E '^I: .*hardening-' <<<"${report}" |
      grep -v -E 'hardening-no-fortify-functions \[usr/games/glyphdefs\]' || true)"
    commands="$(grep -c '"command":' "${BUILD}/compile_commands.json" || true)"
    fortified="$(grep '"command":' "${BUILD}/compile_commands.json" | grep -c -- '-D_FORTIFY_SOURCE=2' || true)"
    [ "${commands}" -gt 0 ] && [ "${commands}" = "${fortified}" ] ||
      { echo "compiled with fortified functions: ${fortified} of ${commands} files"; fail=1; }
  fi
  [ -z "${bad}" ] || { echo "lintian reports:"; echo "${bad}"; fail=1; }
fi

[ "${fail}" -eq 0 ] && echo "$(basename "${deb}"): files and Depends as expected"
exit "${fail}"
