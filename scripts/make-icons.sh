#!/usr/bin/env bash
# Remakes the program icon's PNG sizes and .ico, and the button glyph strips, from the SVG
# sources in resources/source. Needs librsvg2-bin and imagemagick.
set -euo pipefail
res=$(cd "$(dirname "${BASH_SOURCE[0]}")/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$res/source/pickora.svg" -o "$res/icons/pickora-$size.png"
done
convert "$res"/icons/pickora-{16,24,32,48,64,128,256}.png "$res/icons/pickora.ico"

# Each glyph is one bitmap: the normal image on the left, the disabled one on the right.
for glyph in go:18 print:16 clear:16 about:20; do
    name=${glyph%%:*}
    size=${glyph##*:}
    rsvg-convert -w "$size" -h "$size" "$res/source/$name.svg" -o "$tmp/$name.png"
    convert "$tmp/$name.png" -colorspace Gray -level -40%,130% \
        -channel A -evaluate multiply 0.55 +channel "$tmp/$name-disabled.png"
    convert "$tmp/$name.png" "$tmp/$name-disabled.png" -background none +append +repage \
        -define png:color-type=6 "$res/glyphs/$name.png"
done
