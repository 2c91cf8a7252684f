#!/usr/bin/env bash
# Installs what is missing, builds Pickora and runs every test headless:
#   1. the build with every warning an error, and all tests (CTest);
#   2. all tests again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
#   3. the fuzz targets, 30 s each;
#   4. clang-tidy on our own code.
# Arguments go to the first CTest run (e.g. -R tst_draw). PICKORA_QUICK=1 runs step 1 only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh" --test
export QT_QPA_PLATFORM=offscreen

step() { printf '\n=== %s\n' "$*"; }

step "Build (warnings are errors) and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci "$@"
[[ "${PICKORA_QUICK:-}" == 1 ]] && exit 0

step "Tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan

step "Fuzzing"
"$root/scripts/fuzz.sh" "${PICKORA_FUZZ_SECONDS:-30}"

step "clang-tidy"
"$root/scripts/tidy.sh"
