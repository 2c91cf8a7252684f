#!/usr/bin/env bash
# clang-tidy with the checked-in .clang-tidy on our own sources (not the tests' generated
# code), against the compile commands of build/. Fails on any finding.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset ci -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t sources < <(git ls-files 'core/*.cpp' 'draw/*.cpp' 'print/*.cpp' 'resources/*.cpp' 'shell/*.cpp')
run-clang-tidy -quiet -p build -j "$(nproc)" "${sources[@]/#/$root/}" >build/tidy.log 2>&1 || true
if grep -E "(warning|error):" build/tidy.log; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files, no findings"
