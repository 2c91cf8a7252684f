// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/PrintOutSource.h"

#include <QFont>
#include <QStringList>

#include <functional>

// A print-out of several pages of set lines, from a program that stops answering (it is
// ending) once a given number of pages have been handed on; 0 answers to the end.
class SetLinesPrintOut final : public pickora::PrintOutSource {
public:
    explicit SetLinesPrintOut(int stopAfterPages = 0)
        : stopAfterPages_(stopAfterPages) {}

    pickora::PrintContent content() override {
        QStringList lines;
        for (int i = 0; i < 400; ++i)
            lines << QStringLiteral("%1, 12, 23, 34, 45, 48").arg(i + 1);
        pickora::ListSnapshot list;
        list.text = lines.join(QChar::ParagraphSeparator);
        list.font = font();
        return {{QString(), QStringLiteral("Printed: test")}, list};
    }
    bool keepAnswering() override {
        if (onAsked)
            onAsked();
        return stopAfterPages_ == 0 || ++pages_ < stopAfterPages_;
    }

    // The list's font as the program has it under wine here, in place of "MS Sans Serif".
    static QFont font() { return QFont(QStringLiteral("Carlito"), 8); }

    // Runs each time the job asks.
    std::function<void()> onAsked;

private:
    int stopAfterPages_;
    int pages_ = 0;
};
