// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/PageSurface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A page of fixed measures that keeps what is drawn on it, page by page. Text is as wide as
// widthOf says: by default every character is 10 units, a surrogate pair one character and
// half a pair nothing.
class FakePageSurface final : public pickora::PageSurface {
public:
    struct Piece {
        int page;
        int x;
        int y;
        QString text;
    };
    using WidthOf = std::function<int(QStringView)>;

    FakePageSurface(int width, int height, int charHeight, int textHeight,
                    WidthOf widthOf = tenUnitsACharacter)
        : width_(width)
        , height_(height)
        , charHeight_(charHeight)
        , textHeight_(textHeight)
        , widthOf_(std::move(widthOf)) {}

    QList<Piece> pieces;

    // "x,y:text" for drawn text and "|" for a new page, in order.
    QStringList log() const {
        QStringList lines;
        int page = 1;
        for (const Piece& piece : pieces) {
            for (; page < piece.page; ++page)
                lines << QStringLiteral("|");
            lines << QStringLiteral("%1,%2:%3").arg(piece.x).arg(piece.y).arg(piece.text);
        }
        for (; page < pages_; ++page)
            lines << QStringLiteral("|");
        return lines;
    }
    // How many pieces each page holds.
    QList<int> piecesPerPage() const {
        QList<int> counts(pages_, 0);
        for (const Piece& piece : pieces)
            ++counts[piece.page - 1];
        return counts;
    }

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int charHeight() const override { return charHeight_; }
    int textWidth(QStringView text) const override { return widthOf_(text); }
    int textHeight(QStringView) const override { return textHeight_; }
    void drawText(int x, int y, QStringView text) override {
        pieces.append({pages_, x, y, text.toString()});
    }
    void newPage() override { ++pages_; }
    int pages() const override { return pages_; }
    int resolution() const override { return 0; }

    static int tenUnitsACharacter(QStringView text) {
        int width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text[i].isSurrogate())
                width += 10;
            else if (text[i].isHighSurrogate() && i + 1 < text.size() &&
                     text[i + 1].isLowSurrogate())
                width += 10, ++i;
        }
        return width;
    }

private:
    int width_;
    int height_;
    int charHeight_;
    int textHeight_;
    WidthOf widthOf_;
    int pages_ = 1;
};
