#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Pickora and runs its tests headless.
#   scripts/test.sh [CTEST ARGS]   the everyday run: the build with every warning an error
#                                  (build-ci/) and all tests (CTest) but those labelled full;
#                                  e.g. -R tst_draw
#   scripts/test.sh --full         what CI runs: that, then all tests again under
#                                  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
#                                  the fuzz targets for 30 s each, clang-tidy, clang-format and
#                                  reuse lint (copyright and licence of every file), the tests
#                                  labelled full (the Debian packages built twice and compared),
#                                  and the Windows stage when a Qt for Windows is at hand
#                                  (../shared/windows/ or build-windows-qt/), with its tests
#                                  labelled full (the installer and the zip built twice)
#   scripts/test.sh --windows      the Windows stage alone: pickora.exe and the tests cross-built
#                                  (build-windows/), the tests run under wine, the installer and
#                                  the zip made, and the installer tried under wine
#                                  (scripts/package/windows-installer.sh); makes the Qt for Windows first if
#                                  need be (scripts/windows/qt.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
full=0
windows=0
case "${1:-}" in
--full)
    full=1
    shift
    ;;
--windows)
    windows=1
    shift
    ;;
esac

step() { printf '\n=== %s\n' "$*"; }

windows_stage() {
    "$root/scripts/install-deps.sh" --windows
    python3 "$root/scripts/checks/install-steps.py" --windows # now that its packages are in
    step "Windows: Qt for Windows"
    "$root/scripts/windows/qt.sh"
    step "Windows: pickora.exe and the tests, cross-built; the tests under wine"
    local started=$SECONDS
    cmake --preset windows >/dev/null
    cmake --build --preset windows --parallel "$(nproc)"
    step "Windows: clang-tidy on the files only the Windows build compiles"
    "$root/scripts/checks/tidy.sh" --windows
    step "Windows: the tests under wine"
    ctest --preset windows -LE '^full$'
    step "Windows: the installer and the zip"
    (cd build-windows && cpack -C Release)
    step "Windows: the installer under wine"
    bash "$root/scripts/package/windows-installer.sh" build-windows
    if [[ $full == 1 ]]; then
        step "Windows: reproducible packages, the installer and the zip built twice, compared bit for bit"
        ctest --preset windows -L '^full$'
    fi
    echo "Windows stage: $((SECONDS - started)) s"
}

if [[ $windows == 1 ]]; then
    windows_stage
    exit 0
fi

"$root/scripts/install-deps.sh" --test
export QT_QPA_PLATFORM=offscreen

step "Build (warnings are errors) and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci -LE '^full$' "$@"
[[ $full == 1 ]] || exit 0

step "Tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan -LE '^full$'

step "Fuzzing"
"$root/scripts/checks/fuzz.sh" "${PICKORA_FUZZ_SECONDS:-30}"

step "clang-tidy (the Windows-only files in the Windows stage)"
"$root/scripts/checks/tidy.sh" --linux

step "clang-format"
"$root/scripts/checks/format.sh"

step "reuse lint: every file's copyright and licence"
"$root/scripts/checks/reuse-lint.sh"

step "Reproducible packages: the Debian packages built twice, compared bit for bit"
ctest --preset ci -L '^full$'

if [[ -f "$root/../shared/windows/qt6-mingw-6.4.2.tar.xz" ||
    -f "$root/build-windows-qt/qt6-mingw/lib/cmake/Qt6/qt.toolchain.cmake" ]]; then
    windows_stage
else
    step "Windows: skipped, no Qt for Windows at hand (scripts/windows/qt.sh makes one)"
fi
