#!/usr/bin/env bash
# Installs what is missing, builds Pickora and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${PICKORA_BUILD_DIR:-$root/build}"
ctest --output-on-failure --timeout 600 "$@"
