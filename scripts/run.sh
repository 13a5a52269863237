#!/usr/bin/env bash
# Installs what is missing, builds and starts the driver test workbench on the emulated register.
# Usage: scripts/run.sh [TavrixTst|Orvena]
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-TavrixTst}"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"
exec "build/default/bin/$program"
