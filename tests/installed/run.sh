#!/usr/bin/env bash
# Installs the build into a DESTDIR whose path holds spaces and runs the installed-program
# tests there as an ordinary user with a HOME of its own: as nobody when run as root.
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
chmod 755 "${work}"
dest="${work}/dest dir with spaces"
prefix="/opt/glyph quest"
DESTDIR="${dest}" cmake --install "${BUILD}" --prefix "${prefix}" >"${work}/install.log"
chmod -R a+rX "${work}"
home="${work}/home of a player"
mkdir -p "${home}"
run=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "${home}"
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# Nothing of the caller's environment but the sanitizers' settings.
keep=()
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -z "${!v:-}" ] || keep+=("${v}=${!v}")
done
"${run[@]}" env -i "${keep[@]}" HOME="${home}" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen GLYPHQUEST_INSTALLED_PROGRAMS="${dest}${prefix}/${PROGRAM_DIR}" \
  "${TEST_PROGRAM}"
