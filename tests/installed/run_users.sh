#!/usr/bin/env bash
# Installs the build into a DESTDIR whose path holds spaces and runs the installed game as two
# users of this computer at once, each with a HOME of its own: nobody and a user made for the
# test (removed again at the end). Needs root to become them; without it the test is skipped.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "Skipped: two users can be played only as root (this is uid $(id -u))."
  exit 77
fi
work="$(mktemp -d)"
second="gqdefs$$"
cleanup() {
  userdel "${second}" >/dev/null 2>&1 || true
  rm -rf "${work}"
}
trap cleanup EXIT
chmod 755 "${work}"
dest="${work}/dest dir with spaces"
prefix="/opt/glyph quest"
DESTDIR="${dest}" cmake --install "${BUILD}" --prefix "${prefix}" >"${work}/install.log"
chmod -R a+rX "${work}"
useradd --system --user-group --no-create-home --home-dir /nonexistent \
  --shell /usr/sbin/nologin "${second}"
users=()
for user in nobody "${second}"; do
  home="${work}/home of ${user}"
  mkdir -p "${home}"
  chown "${user}:$(id -gn "${user}")" "${home}"
  users+=("${user}=${home}")
done
GLYPHQUEST_INSTALLED_PROGRAMS="${dest}${prefix}/${PROGRAM_DIR}" \
  GLYPHQUEST_PLAYERS="$(IFS=','; echo "${users[*]}")" QT_QPA_PLATFORM=offscreen \
  "${TEST_PROGRAM}"
