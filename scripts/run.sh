#!/usr/bin/env bash
# Installs what is missing, builds Pickora and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${PICKORA_BUILD_DIR:-$root/build}/shell/pickora" "$@"
