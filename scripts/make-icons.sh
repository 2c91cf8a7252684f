#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Remakes the program icon's PNG sizes and .ico, and the button glyph strips, from the SVG
# sources in resources/source. Needs librsvg2-bin and imagemagick.
set -euo pipefail
res=$(cd "$(dirname "${BASH_SOURCE[0]}")/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The sizes are the one list the build and the install use too.
read -r -a sizes <"$res/icon-sizes.txt"
icons=()
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" "$res/source/pickora.svg" -o "$res/icons/pickora-$size.png"
    icons+=("$res/icons/pickora-$size.png")
done
convert "${icons[@]}" "$res/icons/pickora.ico"

# Each glyph is one bitmap: the normal image on the left, the disabled one on the right; the
# @2x strip is for screens of twice the density.
for glyph in go:18 print:16 clear:16 about:20; do
    name=${glyph%%:*}
    for scale in 1 2; do
        size=$((${glyph##*:} * scale))
        suffix=$([[ $scale == 2 ]] && echo "@2x" || true)
        rsvg-convert -w "$size" -h "$size" "$res/source/$name.svg" -o "$tmp/$name.png"
        convert "$tmp/$name.png" -colorspace Gray -level -40%,130% \
            -channel A -evaluate multiply 0.55 +channel "$tmp/$name-disabled.png"
        convert "$tmp/$name.png" "$tmp/$name-disabled.png" -background none +append +repage \
            -define png:color-type=6 "$res/glyphs/$name$suffix.png"
    done
done
