#!/usr/bin/env bash
# Builds Quorvel and starts the desktop program. Works on a fresh Debian 12
# machine: it installs what it needs first. It builds everything that
# `cmake --install build` copies (the program, quorvel-calc, icons, manual
# pages), not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# The first run configures build/ with the dev preset; later runs keep the
# settings build/ has (the test command turns warnings into errors there).
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake --preset dev
fi
cmake --build --preset dev --target quorvel_installable
exec build/app/quorvel "$@"
