// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QFontMetricsF>
#include <QStringView>

#include <algorithm>

namespace pickora {

// A printable Latin-1 character: a font covering Latin-1 draws it as one glyph of its own
// (no fallback font, no joining). Text of such characters can be bounded by its length times
// the widest of them, without shaping it. The soft hyphen (U+00AD) is left out: it is drawn
// only where a line breaks at it, so the layout must see it.
inline bool isPlainLatin(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff && u != 0xad);
}

inline bool isPlainLatin(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isPlainLatin(c); });
}

// The widest advance of a printable Latin-1 character, in the metrics' units. Not the font's
// maxWidth(), which is rounded and may be narrower than a glyph's fractional advance.
inline qreal widestPlainLatinAdvance(const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (char16_t c = 0x20; c <= 0xff; ++c) {
        if (isPlainLatin(QChar(c)))
            widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
    }
    return widest;
}

} // namespace pickora
