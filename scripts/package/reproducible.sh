#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice from the sources' last commit, as two packagers' machines
# would differ: in folders of other names and depths (the second build folder inside its sources,
# as the default preset puts it), minutes apart, under umask 022 and 077, in the C locale and in
# German, in two time zones, without SOURCE_DATE_EPOCH. Fails unless both builds' packages are the
# same bit for bit, and then shows what differs: diffoscope's account (the whole of it in
# REPORT_DIR) and any build folder named in the packages' files.
#   scripts/package/reproducible.sh SOURCE_DIR REPORT_DIR
#   scripts/package/reproducible.sh --windows TOOLCHAIN SOURCE_DIR REPORT_DIR
#       the same for the Windows installer and zip, cross-built as the windows preset builds them
#       against the Qt for Windows whose toolchain file is TOOLCHAIN (.../qt.toolchain.cmake)
set -euo pipefail
windows=""
if [[ "${1:-}" == --windows ]]; then
    windows=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
    shift 2
fi
source=$(cd "$1" && pwd)
mkdir -p "$2"
report_dir=$(cd "$2" && pwd)
rm -f "$report_dir"/*.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commit=$(git -C "$source" rev-parse HEAD)
echo "the ${windows:+Windows }packages of commit $commit, built twice"
if [[ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]]; then
    echo "(changes not committed in $source are not built)"
fi

# A German locale of our own: the machine may have none but C.
locales=$work/locales
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null

# build NAME SOURCE BUILD UMASK LOCALE TZ: clones the commit into SOURCE, builds the program alone
# (no tests, no benchmarks) with the default preset's build type, or the windows preset's
# settings, and packs it into $work/NAME.
build() {
    local name=$1 src=$2 build=$3 mask=$4 locale=$5 zone=$6 started=$SECONDS
    mkdir -p "$work/$name"
    (
        umask "$mask"
        # bash itself, whose locale comes from the environment it started with, would warn.
        export LOCPATH=$locales LANG=$locale LC_ALL=$locale TZ=$zone 2>/dev/null
        unset SOURCE_DATE_EPOCH
        git clone --quiet --no-checkout "$source" "$src"
        git -C "$src" checkout --quiet --detach "$commit"
        if [[ -n "$windows" ]]; then
            cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows" \
                -DQT_CHAINLOAD_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" \
                -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
                -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
                -DBUILD_TESTING=OFF -DPICKORA_BENCH=OFF >"$work/$name.log" 2>&1
        else
            cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
                -DPICKORA_BENCH=OFF >"$work/$name.log" 2>&1
        fi
        cmake --build "$build" --parallel "$(nproc)" >>"$work/$name.log" 2>&1
        cd "$work/$name"
        local generators=(-G DEB)
        [[ -z "$windows" ]] || generators=(-C Release) # the installer and the zip
        cpack "${generators[@]}" --config "$build/CPackConfig.cmake" -B "$work/$name" \
            >>"$work/$name.log" 2>&1
    ) || {
        tail -n 40 "$work/$name.log"
        echo "build $name failed"
        echo "reproducible: 0 passed, 1 failed"
        exit 1
    }
    echo "build $name: $src, umask $mask, $locale, TZ=$zone: $((SECONDS - started)) s"
}
build first "$work/first/src" "$work/first/build" 022 C.UTF-8 UTC
build second "$work/second/elsewhere/pickora-$commit" "$work/second/elsewhere/pickora-$commit/build" \
    077 de_DE.UTF-8 Pacific/Kiritimati

# account REPORT A B: diffoscope's account of how A and B differ, into REPORT.
account() {
    diffoscope --max-diff-block-lines 40 --max-page-diff-block-lines 40 --timeout 240 --text "$1" \
        "$2" "$3" >/dev/null || true
}

# unpack SIDE PACKAGE: the package's files, into $work/SIDE.files/PACKAGE. The installer's are
# those CPack staged for it: NSIS's archive has no unpacker here.
unpack() {
    local into=$work/$1.files/$2
    mkdir -p "$into"
    case "$2" in
    *.deb | *.ddeb) dpkg-deb -x "$work/$1/$2" "$into" ;;
    *.zip) python3 -m zipfile -e "$work/$1/$2" "$into" ;;
    *.exe) cp -a "$work/$1/_CPack_Packages/win64/NSIS/${2%.exe}/." "$into" ;;
    esac
}

status=0
packages=$(find "$work/first" "$work/second" -maxdepth 1 \( -name '*.deb' -o -name '*.ddeb' \
    -o -name '*.zip' -o -name '*.exe' \) -printf '%f\n' | sort -u)
for package in $packages; do
    a=$work/first/$package
    b=$work/second/$package
    if [[ ! -f "$a" || ! -f "$b" ]]; then
        echo "$package: made by one build only"
        status=1
        continue
    fi
    if cmp -s "$a" "$b"; then
        echo "same: $package $(sha256sum "$a" | cut -d' ' -f1)"
        continue
    fi
    status=1
    echo "DIFFERENT: $package, sha256 $(sha256sum "$a" | cut -d' ' -f1) and $(sha256sum "$b" | cut -d' ' -f1)"
    for side in first second; do
        unpack "$side" "$package"
    done
    # A build folder in a file is one cause named at once, with a few of the paths found.
    pattern="$(sed 's/[.[\*^$]/\\&/g' <<<"$work")/(first|second)/[[:graph:]]*"
    for side in first second; do
        { grep -rlaE "$pattern" "$work/$side.files/$package" || true; } | while read -r file; do
            echo "build path in the $side build's ${file#"$work/$side.files/"}:" \
                "$(grep -aoE "$pattern" "$file" | sort -u | head -n 3 | tr '\n' ' ')"
        done
    done
    report=$report_dir/$package.txt
    if [[ "$package" == *.exe ]]; then
        # diffoscope cannot open the installer: its account is of the files it installs, and
        # when they are the same, of the two installers' bytes.
        account "$report" "$work/first.files/$package" "$work/second.files/$package"
        if [[ ! -s "$report" ]]; then
            echo "the files the installers hold are the same; the installers differ in" \
                "$(cmp -l "$a" "$b" | wc -l) bytes, the first at: $(cmp "$a" "$b" | sed 's/.*: //')"
        fi
    else
        account "$report" "$a" "$b"
    fi
    # The debugging files are named by build id, which differs with them: compare them too.
    debug_a=$(find "$work/first.files/$package" -path '*/usr/lib/debug/*.debug' | head -n 1)
    debug_b=$(find "$work/second.files/$package" -path '*/usr/lib/debug/*.debug' | head -n 1)
    if [[ -n "$debug_a" && -n "$debug_b" ]]; then
        account "$report_dir/$package.debug.txt" "$debug_a" "$debug_b"
    fi
    for text in "$report" "$report_dir/$package.debug.txt"; do
        [[ -f "$text" ]] || continue
        echo "--- diffoscope, the first 120 lines of $text:"
        head -n 120 "$text"
    done
done
if [[ -z "$packages" ]]; then
    echo "no packages were made"
    status=1
fi
[[ $status -eq 0 ]] && echo "reproducible: 1 passed, 0 failed" || echo "reproducible: 0 passed, 1 failed"
exit $status
