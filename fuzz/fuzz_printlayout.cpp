// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The print-out's line layout on random lines, character widths and page sizes: every
// character comes out exactly once and in order, and nothing is drawn past the printable
// area but a character wider than the whole page, which has to go somewhere.
#include "fuzz/FuzzInput.h"
#include "print/layout/TextPrintJob.h"
#include "tests/common/FakePageSurface.h"

#include <cstdlib>
#include <vector>

using namespace pickora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int width = 1 + input.number(400);
    const int height = 1 + input.number(400);
    const int charHeight = 1 + input.number(40);
    const int textHeight = charHeight + input.number(10);
    FakePageSurface surface(width, height, charHeight, textHeight, [](QStringView text) {
        int units = 0;
        for (const QChar c : text)
            units += 1 + c.unicode() % 17; // 1..17 units a character
        return units;
    });
    TextPrintJob job(surface);
    QString expected;
    while (!input.empty()) {
        const QString line = input.text(200);
        job.writeLine(line);
        expected += line;
    }
    QString drawn;
    for (const FakePageSurface::Piece& piece : surface.pieces) {
        if (piece.text.isEmpty() || piece.x < 0 || piece.y < 0)
            std::abort();
        const int pieceWidth = surface.textWidth(piece.text);
        const bool wholePageCharacter =
            piece.x == 0 && piece.text.size() <= 2 && pieceWidth > width;
        if (piece.x + pieceWidth > width && !wholePageCharacter)
            std::abort();
        if (piece.y + textHeight > height && !(piece.y == 0 && textHeight > height))
            std::abort();
        drawn += piece.text;
    }
    if (drawn != expected)
        std::abort();
    return 0;
}
