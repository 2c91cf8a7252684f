// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/ListSnapshot.h"

#include <QStringList>

namespace pickora {

// What a print-out holds: the header's lines, then the list's display lines.
struct PrintContent {
    QStringList header;
    ListSnapshot list;
};

} // namespace pickora
