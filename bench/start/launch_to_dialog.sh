#!/usr/bin/env bash
# Time from launching glyphquest until its "Game Setup" window is on an X screen (Xvfb, no
# window manager), with a definitions service already answering and with the game starting
# its own, and the same for the minimal Qt dialog program (minimal_dialog) side by side.
# Prints the median of RUNS launches (default 5) for each.
# Usage: bench/start/launch_to_dialog.sh [BIN_DIR]   (default build/bin)
set -euo pipefail

bin="$(cd "${1:-build/bin}" && pwd)"
runs="${RUNS:-5}"
work="$(mktemp -d)"
game="${work}/game folder"
mkdir -p "${game}" "${work}/home"
cp "${bin}/glyphquest" "${bin}/glyphdefs" "${bin}/dictionary.dic" "${game}/"
minimal="${MINIMAL_DIALOG:-${bin}/minimal_dialog}"
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
printf '[Definitions]\r\nDefinitionHost=127.0.0.1:%s\r\n' "${port}" > "${game}/Settings.ini"

display=":$((100 + RANDOM % 800))"
Xvfb "${display}" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
service=""
cleanup() {
  [ -n "${service}" ] && kill "${service}" 2>/dev/null || true
  kill "${xvfb}" 2>/dev/null || true
  rm -rf "${work}"
}
trap cleanup EXIT
for _ in $(seq 100); do DISPLAY="${display}" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# Milliseconds from the launch until the setup dialog is mapped (of PROGRAM, default the game).
one_launch() {
  local start end pid
  start="$(date +%s%N)"
  HOME="${work}/home" DISPLAY="${display}" "${PROGRAM:-${game}/glyphquest}" >/dev/null 2>&1 &
  pid=$!
  until DISPLAY="${display}" xdotool search --onlyvisible --name '^Game Setup$' >/dev/null 2>&1; do
    kill -0 "${pid}" 2>/dev/null || { echo "glyphquest ended" >&2; return 1; }
  done
  end="$(date +%s%N)"
  kill "${pid}"
  wait "${pid}" 2>/dev/null || true
  # The game's own service ends with it; wait until its port is free again.
  while python3 -c "import socket,sys; s=socket.socket(); sys.exit(s.connect_ex(('127.0.0.1', ${port})))" 2>/dev/null; do
    [ -n "${service}" ] && break
    sleep 0.02
  done
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

"${game}/glyphdefs" --port "${port}" > "${work}/service.out" &
service=$!
until grep -q "listening on" "${work}/service.out" 2>/dev/null; do sleep 0.02; done
answering="$(for _ in $(seq "${runs}"); do one_launch; done | median)"
kill "${service}"
wait "${service}" 2>/dev/null || true
service=""

own="$(for _ in $(seq "${runs}"); do one_launch; done | median)"
service="none"  # nothing to wait for after the minimal program
minimal_ms="$(for _ in $(seq "${runs}"); do PROGRAM="${minimal}" one_launch; done | median)"
echo "launch to setup dialog, a service already answering: ${answering} ms (median of ${runs})"
echo "launch to setup dialog, the game starting its own:   ${own} ms (median of ${runs})"
echo "launch to dialog, minimal Qt dialog program:          ${minimal_ms} ms (median of ${runs})"
