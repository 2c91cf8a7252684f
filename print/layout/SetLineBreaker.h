// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringView>
#include <QTextOption>

#include <array>
#include <vector>

namespace pickora {

// Breaks a drawn set's line ("12, 27, 33") into display lines exactly as the box's text layout
// does, from a table of the font's advances instead of shaping and laying out every line:
// the line takes whole numbers while the next, with the space before it, still fits (a
// glyph reaching past its advance counted when it might matter), and the space before the
// first number that does not fit ends the line. Any other text, or a line where a number
// alone is too wide, is left to the layout.
class SetLineBreaker {
public:
    SetLineBreaker(const QFont& font, const QTextOption& option, qreal lineWidth);

    // Whether the block is a set line this breaker can break; if so, appends the position
    // where each display line after the first starts to starts.
    bool breakLine(QStringView block, std::vector<qsizetype>& starts) const;

private:
    static constexpr int Kinds = 12; // the ten digits, the comma and the space
    static constexpr int End = Kinds;
    // In 1/64 pixel, as the layout counts.
    using Fixed = long long;

    // Whether the table gives the layout's own lines for a set line of every number.
    bool agreesWithTheLayout(const QFont& font, const QTextOption& option, qreal lineWidth);

    bool usable_ = false;
    Fixed width_ = 0;
    // The advance of a character as shaped before the next one (or the end), kerning included.
    std::array<std::array<Fixed, Kinds + 1>, Kinds> advance_{};
    // How far a character's glyph reaches past its advance.
    std::array<Fixed, Kinds> overhang_{};
    // The most any glyph of the font reaches past its advance.
    Fixed mostOverhang_ = 0;
};

} // namespace pickora
