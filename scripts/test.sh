#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Pickora and runs its tests headless.
#   scripts/test.sh [CTEST ARGS]   the everyday run: the build with every warning an error
#                                  (build-ci/) and all tests (CTest); e.g. -R tst_draw
#   scripts/test.sh --full         what CI runs: that, then all tests again under
#                                  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
#                                  the fuzz targets for 30 s each, clang-tidy and clang-format
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
full=0
if [[ "${1:-}" == "--full" ]]; then
    full=1
    shift
fi
"$root/scripts/install-deps.sh" --test
export QT_QPA_PLATFORM=offscreen

step() { printf '\n=== %s\n' "$*"; }

step "Build (warnings are errors) and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci "$@"
[[ $full == 1 ]] || exit 0

step "Tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan

step "Fuzzing"
"$root/scripts/fuzz.sh" "${PICKORA_FUZZ_SECONDS:-30}"

step "clang-tidy"
"$root/scripts/tidy.sh"

step "clang-format"
"$root/scripts/format-check.sh"
