// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/SetLineBreaker.h"

#include "print/layout/LaidOutStarts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace pickora {

namespace {

constexpr int Comma = 10;
constexpr int Space = 11;

int kindOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u == u',')
        return Comma;
    if (u == u' ')
        return Space;
    return -1;
}

QChar charOf(int kind) {
    return kind < Comma ? QChar(u'0' + kind) : kind == Comma ? QChar(u',') : QChar(u' ');
}

long long toFixed(qreal value) {
    return std::llround(value * 64);
}

} // namespace

SetLineBreaker::SetLineBreaker(const QFont& font, const QTextOption& option, qreal lineWidth) {
    // Only the box's own wrapping, left to right, is modelled.
    if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere ||
        option.textDirection() == Qt::RightToLeft || lineWidth <= 0)
        return;
    width_ = toFixed(lineWidth);
    const QFontMetricsF metrics(font);
    for (int a = 0; a < Kinds; ++a) {
        const QString alone(charOf(a));
        const Fixed aloneWidth = toFixed(metrics.horizontalAdvance(alone));
        advance_[a][End] = aloneWidth;
        for (int b = 0; b < Kinds; ++b) {
            // Shaping adjusts the first glyph of a kerned pair.
            const QString pair = alone + charOf(b);
            advance_[a][b] = toFixed(metrics.horizontalAdvance(pair)) -
                             toFixed(metrics.horizontalAdvance(QString(charOf(b))));
        }
        overhang_[a] = -std::min<Fixed>(toFixed(metrics.rightBearing(charOf(a))), 0);
    }
    mostOverhang_ = -std::min<Fixed>(toFixed(metrics.minRightBearing()), 0);
    usable_ = true;
    usable_ = agreesWithTheLayout(font, option, lineWidth);
}

bool SetLineBreaker::breakLine(QStringView block, std::vector<qsizetype>& starts) const {
    if (!usable_ || block.isEmpty())
        return false;
    const qsizetype firstStart = static_cast<qsizetype>(starts.size());
    const qsizetype size = block.size();
    Fixed lineWidth = 0; // the numbers on the line so far and the spaces between them
    bool lineHasText = false;
    Fixed spaceBefore = 0; // the space before the number at hand, unless it starts the line
    qsizetype pos = 0;
    for (;;) {
        // A number: digits, then a comma unless it ends the line.
        const qsizetype wordStart = pos;
        Fixed word = 0;
        int last = -1;
        while (pos < size) {
            const int kind = kindOf(block[pos]);
            if (kind < 0 || kind == Comma || kind == Space)
                break;
            const int next = pos + 1 < size ? kindOf(block[pos + 1]) : End;
            if (next < 0)
                break;
            word += advance_[kind][next];
            last = kind;
            ++pos;
        }
        if (last < 0)
            break; // no digits here: not a set line
        const bool lastNumber = pos == size;
        if (!lastNumber) {
            if (kindOf(block[pos]) != Comma || pos + 2 >= size || kindOf(block[pos + 1]) != Space)
                break; // anything but ", " and a further number
            word += advance_[Comma][Space];
            last = Comma;
            ++pos;
        }
        // Whether the number, with the space before it, still fits on the line.
        const Fixed widthWith = lineWidth + spaceBefore + word;
        const Fixed overhang = widthWith + mostOverhang_ > width_ ? overhang_[last] : 0;
        const bool startsLine = !lineHasText || widthWith + overhang > width_;
        if (startsLine) {
            if (lineHasText)
                starts.push_back(wordStart);
            // A number too wide for a line of its own is broken inside: left to the layout.
            if (word + overhang_[last] > width_)
                break;
            lineWidth = word;
        } else {
            lineWidth = widthWith;
        }
        lineHasText = true;
        if (lastNumber)
            return true;
        // The space, shaped before the next number's first digit.
        const int next = kindOf(block[pos + 1]);
        if (next < 0 || next >= Comma)
            break;
        spaceBefore = advance_[Space][next];
        if (spaceBefore > width_)
            break;
        ++pos;
    }
    starts.resize(static_cast<std::size_t>(firstStart));
    return false;
}

bool SetLineBreaker::agreesWithTheLayout(const QFont& font, const QTextOption& option,
                                         qreal lineWidth) {
    QString calibration;
    for (int n : {1,  48, 7,  10, 11, 19, 20, 22, 33, 44, 4,  9,  40, 2,  17, 28,
                  36, 41, 5,  6,  30, 8,  12, 3,  14, 47, 25, 16, 39, 31, 27, 13,
                  45, 38, 21, 46, 15, 24, 34, 42, 18, 23, 26, 29, 32, 35, 37, 43}) {
        if (!calibration.isEmpty())
            calibration += QStringLiteral(", ");
        calibration += QString::number(n);
    }
    std::vector<qsizetype> starts;
    if (!breakLine(calibration, starts)) {
        // A number alone too wide: such a narrow list is left to the layout.
        return false;
    }
    std::vector<qsizetype> laidOut;
    laidOutStarts(calibration, font, option, lineWidth, laidOut);
    return starts == laidOut;
}

} // namespace pickora
