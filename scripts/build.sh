#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/. With GLYPHQUEST_WERROR=ON
# (the test command) every compiler warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLYPHQUEST_WERROR="${GLYPHQUEST_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
