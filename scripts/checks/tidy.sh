#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# clang-tidy with the checked-in .clang-tidy on our own sources, the tests and the benchmark
# included. Fails on any finding.
#   scripts/checks/tidy.sh                   the sources of the ci preset's build (build-ci/), against
#                                     its compile commands; then the Windows-only ones, when
#                                     build-windows/ has been configured (said when it has not)
#   scripts/checks/tidy.sh --linux           the first part alone
#   scripts/checks/tidy.sh --windows         the second alone: the sources that only the windows
#                                     preset's build compiles (print/'s Windows printing), against
#                                     its compile commands, as the mingw-w64 target with that
#                                     compiler's C++ headers
# PICKORA_TIDY_CI and PICKORA_TIDY_WINDOWS name other folders for the two builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
part=${1:-both}
ci_build=$(realpath -m "${PICKORA_TIDY_CI:-build-ci}")
windows_build=$(realpath -m "${PICKORA_TIDY_WINDOWS:-build-windows}")
folders='^(core|draw|print|resources|widgets|shell|tests|bench)/.*\.cpp$'

# The ci build's compile commands, the forms' generated headers made when they are checked.
cmake --preset ci -B "$ci_build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [[ $part != --windows ]]; then
    cmake --build "$ci_build" --parallel "$(nproc)" >/dev/null
    mapfile -t sources < <(git ls-files 'core/*.cpp' 'draw/*.cpp' 'print/*.cpp' 'resources/*.cpp' \
        'widgets/*.cpp' 'shell/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
    run-clang-tidy -quiet -p "$ci_build" -j "$(nproc)" "${sources[@]/#/$root/}" >"$ci_build/tidy.log" 2>&1 || true
    if grep -E "(warning|error):" "$ci_build/tidy.log"; then
        echo "clang-tidy: findings above" >&2
        exit 1
    fi
    echo "clang-tidy: ${#sources[@]} files, no findings"
fi
[[ $part == --linux ]] && exit 0

database=$windows_build/compile_commands.json
if [[ ! -f "$database" ]]; then
    if [[ $part == --windows ]]; then
        echo "clang-tidy: no $database: configure the windows preset first" >&2
        exit 1
    fi
    echo "clang-tidy: the Windows-only files skipped: no $database (cmake --preset windows makes it)"
    exit 0
fi
# The files the Windows build compiles and the ci build does not.
files_of() { python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' "$1"; }
mapfile -t sources < <(comm -23 <(files_of "$database" | sort -u) <(files_of "$ci_build/compile_commands.json" | sort -u) |
    sed "s|^$root/||" | grep -E "$folders" || true)
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "clang-tidy: no Windows-only files in $database"
    exit 0
fi
# clang finds Debian's mingw-w64 C++ headers only when told: the compiler's own search list.
compiler=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[0]["command"].split()[0])' "$database")
extra=("-extra-arg=--target=$("$compiler" -dumpmachine)")
while read -r dir; do
    extra+=("-extra-arg=-isystem$dir")
done < <(echo | "$compiler" -xc++ -E -v - 2>&1 | sed -n '/<...> search starts here/,/End of search list/p' | grep '/c++')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -quiet -p "$windows_build" -j "$(nproc)" "${extra[@]}" "${sources[@]/#/$root/}" >"$log" 2>&1 || true
if grep -E "(warning|error):" "$log"; then
    echo "clang-tidy: findings above in the Windows-only files (${sources[*]})" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} Windows-only files (${sources[*]}), no findings"
