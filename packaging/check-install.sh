#!/usr/bin/env bash
# Installs the build into a DESTDIR whose path holds spaces and checks that every file is in
# its place, that the desktop validators accept what was installed, that the copyright file
# is machine-readable, and that the installed programs answer --help (within 80 columns)
# and --version.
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
games="${root}/${PROGRAM_DIR}"
for p in "${programs[@]}"; do
  expect "${games}/${p}"
  [ -x "${games}/${p}" ] || { echo "not executable: ${PROGRAM_DIR}/${p}"; fail=1; }
done
expect "${root}/share/glyphquest/dictionary.dic"
for l in de fr; do expect "${root}/share/glyphquest/translations/glyphquest_${l}.qm"; done
expect "${root}/share/applications/${APP_ID}.desktop"
expect "${root}/share/metainfo/${APP_ID}.metainfo.xml"
expect "${root}/share/mime/packages/${APP_ID}.xml"
for s in "${icon_sizes[@]}"; do expect "${root}/share/icons/hicolor/${s}x${s}/apps/${APP_ID}.png"; done
for m in "${man_pages[@]}"; do expect "${root}/share/man/man6/${m}.6.gz"; done
expect "${root}/share/doc/glyphquest/copyright"
expect "${root}/share/doc/glyphquest/changelog.Debian.gz"
cmp -s "${BUILD}/bin/dictionary.dic" "${root}/share/glyphquest/dictionary.dic" ||
  { echo "dictionary.dic differs from the build's"; fail=1; }
grep -q "UK Advanced Cryptics Dictionary" "${root}/share/doc/glyphquest/copyright" ||
  { echo "copyright lacks the word-list notice"; fail=1; }
grep -q "WordNet 3.0 Copyright 2006 by Princeton University" "${root}/share/doc/glyphquest/copyright" ||
  { echo "copyright lacks the WordNet notice"; fail=1; }
# Nothing but the game's own files: no tests, benchmarks or build tools.
[ ! -e "${root}/bin" ] || { echo "programs in bin/ as well"; fail=1; }
unexpected="$(cd "${games}" && ls | grep -v -x -F "$(printf '%s\n' "${programs[@]}")" || true)"
[ -z "${unexpected}" ] || { echo "unexpected programs: ${unexpected}"; fail=1; }

desktop-file-validate "${root}/share/applications/${APP_ID}.desktop" || fail=1
# The saved game's file type: valid shared-mime-info XML, named by the desktop entry, which
# takes the file (%f); update-mime-database builds a database that maps a saved game to it.
xmllint --noout "${root}/share/mime/packages/${APP_ID}.xml" || fail=1
grep -q -x "MimeType=application/x-glyphquest-game;" "${root}/share/applications/${APP_ID}.desktop" ||
  { echo "the desktop entry does not name the saved game's type"; fail=1; }
grep -q -x "Exec=glyphquest %f" "${root}/share/applications/${APP_ID}.desktop" ||
  { echo "the desktop entry does not pass the file on"; fail=1; }
if command -v update-mime-database >/dev/null; then
  mimes="$(mktemp -d)"
  mkdir -p "${mimes}/mime/packages"
  cp "${root}/share/mime/packages/${APP_ID}.xml" "${mimes}/mime/packages/"
  update-mime-database "${mimes}/mime" || fail=1
  grep -q "application/x-glyphquest-game" "${mimes}/mime/globs2" ||
    { echo "update-mime-database did not take the saved game's type"; fail=1; }
  rm -rf "${mimes}"
fi
appstreamcli validate --no-net --pedantic --explain "${root}/share/metainfo/${APP_ID}.metainfo.xml" ||
  fail=1
for p in "${programs[@]}"; do
  grep -q "<binary>${p}</binary>" "${root}/share/metainfo/${APP_ID}.metainfo.xml" ||
    { echo "metainfo does not provide ${p}"; fail=1; }
done
grep -q -i "computer opponents" "${root}/share/metainfo/${APP_ID}.metainfo.xml" ||
  { echo "metainfo does not mention computer opponents"; fail=1; }

# The copyright file in Debian's machine-readable format, parsed strictly.
/usr/bin/python3 - "${root}/share/doc/glyphquest/copyright" <<'PY' || fail=1
import sys
from debian import copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = copyright.Copyright(f, strict=True)
files = [p.files for p in c.all_files_paragraphs()]
assert ("*",) in files, files
assert ("usr/share/glyphquest/dictionary.dic",) in files, files
for p in c.all_files_paragraphs():
    assert p.copyright and p.license and p.license.synopsis, p.files
PY

for s in "${icon_sizes[@]}"; do
  file "${root}/share/icons/hicolor/${s}x${s}/apps/${APP_ID}.png" | grep -q "${s} x ${s}" ||
    { echo "icon ${s}x${s} has the wrong size"; fail=1; }
done
# The man pages tell how to play against the computer, by the dialog's own captions.
for m in glyphquest glyphbot; do
  page="$(gzip -dc "${root}/share/man/man6/${m}.6.gz" | tr '\n' ' ')"
  for caption in "Play against the computer" "Add computer player"; do
    grep -q "${caption}" <<<"${page}" || { echo "man page ${m} lacks \"${caption}\""; fail=1; }
  done
done
# glyphquest(6) tells how a game ends, the standings, the pace, the keys and the trace.
page="$(gzip -dc "${root}/share/man/man6/glyphquest.6.gz" | tr '\n' ' ')"
for fact in "Play to" "Standings" "Pace" "KEYBOARD" "Show message trace"; do
  grep -q "${fact}" <<<"${page}" || { echo "man page glyphquest lacks ${fact}"; fail=1; }
done
# glyphbot(6) tells where the word list is read from and the port it joins without one.
page="$(gzip -dc "${root}/share/man/man6/glyphbot.6.gz" | tr '\n' ' ')"
for fact in "share/glyphquest/dictionary.dic" "port 101" "Settings.ini"; do
  grep -q "${fact}" <<<"${page}" || { echo "man page glyphbot lacks ${fact}"; fail=1; }
done
if command -v groff >/dev/null; then
  for m in "${man_pages[@]}"; do
    out="$(gzip -dc "${root}/share/man/man6/${m}.6.gz" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "${out}" ] || { echo "man page ${m}: ${out}"; fail=1; }
  done
fi

for p in "${programs[@]}"; do
  help="$("${games}/${p}" --help)" || { echo "${p} --help failed"; fail=1; }
  grep -q "Usage: ${p}" <<<"${help}" || { echo "${p} --help: no usage line"; fail=1; }
  wide="$(awk 'length($0) > 80' <<<"${help}")"
  [ -z "${wide}" ] || { echo "${p} --help: lines past 80 columns:"; echo "${wide}"; fail=1; }
  version="$("${games}/${p}" --version)" || { echo "${p} --version failed"; fail=1; }
  grep -q "^${p} ${VERSION}" <<<"${version}" || { echo "${p} --version: ${version}"; fail=1; }
done
if "${games}/glyphquest" --no-such-option >/dev/null 2>&1; then
  echo "glyphquest accepted an unknown option"; fail=1
fi

[ "${fail}" -eq 0 ] && echo "install in '${dest}' complete"
exit "${fail}"
