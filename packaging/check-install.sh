#!/usr/bin/env bash
# Installs the build into a DESTDIR whose path holds spaces and checks that every file is in
# its place, that the desktop validators accept what was installed, and that the installed
# programs answer --help and --version.
set -euo pipefail
IFS=',' read -ra programs <<<"${PROGRAMS}"
IFS=',' read -ra man_pages <<<"${MAN_PAGES}"
IFS=',' read -ra icon_sizes <<<"${ICON_SIZES}"

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
dest="${work}/dest dir with spaces"
prefix="/opt/glyph quest"
DESTDIR="${dest}" cmake --install "${BUILD}" --prefix "${prefix}" >"${work}/install.log"
root="${dest}${prefix}"

fail=0
expect() { [ -e "$1" ] || { echo "missing: ${1#"${dest}"}"; fail=1; }; }
for p in "${programs[@]}"; do
  expect "${root}/bin/${p}"
  [ -x "${root}/bin/${p}" ] || { echo "not executable: bin/${p}"; fail=1; }
done
expect "${root}/share/glyphquest/dictionary.dic"
expect "${root}/share/applications/${APP_ID}.desktop"
expect "${root}/share/metainfo/${APP_ID}.metainfo.xml"
for s in "${icon_sizes[@]}"; do expect "${root}/share/icons/hicolor/${s}x${s}/apps/${APP_ID}.png"; done
for m in "${man_pages[@]}"; do expect "${root}/share/man/man6/${m}.6.gz"; done
expect "${root}/share/doc/glyphquest/copyright"
cmp -s "${BUILD}/bin/dictionary.dic" "${root}/share/glyphquest/dictionary.dic" ||
  { echo "dictionary.dic differs from the build's"; fail=1; }
grep -q "UK Advanced Cryptics Dictionary" "${root}/share/doc/glyphquest/copyright" ||
  { echo "copyright lacks the word-list notice"; fail=1; }
grep -q "WordNet 3.0 Copyright 2006 by Princeton University" "${root}/share/doc/glyphquest/copyright" ||
  { echo "copyright lacks the WordNet notice"; fail=1; }
# Nothing but the game's own files: no tests, benchmarks or build tools.
unexpected="$(cd "${root}/bin" && ls | grep -v -x -F "$(printf '%s\n' "${programs[@]}")" || true)"
[ -z "${unexpected}" ] || { echo "unexpected programs: ${unexpected}"; fail=1; }

desktop-file-validate "${root}/share/applications/${APP_ID}.desktop" || fail=1
appstreamcli validate --no-net --explain "${root}/share/metainfo/${APP_ID}.metainfo.xml" || fail=1

for s in "${icon_sizes[@]}"; do
  file "${root}/share/icons/hicolor/${s}x${s}/apps/${APP_ID}.png" | grep -q "${s} x ${s}" ||
    { echo "icon ${s}x${s} has the wrong size"; fail=1; }
done
if command -v groff >/dev/null; then
  for m in "${man_pages[@]}"; do
    out="$(gzip -dc "${root}/share/man/man6/${m}.6.gz" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "${out}" ] || { echo "man page ${m}: ${out}"; fail=1; }
  done
fi

for p in "${programs[@]}"; do
  help="$("${root}/bin/${p}" --help)" || { echo "${p} --help failed"; fail=1; }
  grep -q "Usage: ${p}" <<<"${help}" || { echo "${p} --help: no usage line"; fail=1; }
  version="$("${root}/bin/${p}" --version)" || { echo "${p} --version failed"; fail=1; }
  grep -q "^${p} ${VERSION}" <<<"${version}" || { echo "${p} --version: ${version}"; fail=1; }
done
if "${root}/bin/glyphquest" --no-such-option >/dev/null 2>&1; then
  echo "glyphquest accepted an unknown option"; fail=1
fi

[ "${fail}" -eq 0 ] && echo "install in '${dest}' complete"
exit "${fail}"
