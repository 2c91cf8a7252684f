#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# clang-tidy with the checked-in .clang-tidy on our own sources, the tests and the benchmark
# included, against the compile commands of the ci preset's build (build-ci/). Fails on any
# finding.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset ci -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build --preset ci --parallel "$(nproc)" >/dev/null # the forms' generated headers
mapfile -t sources < <(git ls-files 'core/*.cpp' 'draw/*.cpp' 'print/*.cpp' 'resources/*.cpp' \
    'widgets/*.cpp' 'shell/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
run-clang-tidy -quiet -p build-ci -j "$(nproc)" "${sources[@]/#/$root/}" >build-ci/tidy.log 2>&1 || true
if grep -E "(warning|error):" build-ci/tidy.log; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files, no findings"
