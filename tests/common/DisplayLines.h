// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/LineView.h"
#include "shell/ListPrintOut.h"
#include "widgets/ResultMemo.h"

#include <QStringList>

// The list's line view as a print-out reads it: one entry per display line (a wrapped line
// counts as several), less the last display line when it is empty.
inline QStringList displayLines(const pickora::ResultMemo& memo) {
    const pickora::ListSnapshot list = pickora::ListPrintOut::snapshot(memo);
    QStringList lines;
    pickora::LineView(list).forEachLine([&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

inline int displayLineCount(const pickora::ResultMemo& memo) {
    return static_cast<int>(displayLines(memo).size());
}
