// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPageLayout>

namespace pickora {

// How a printer takes its jobs by default.
struct PrinterSettings {
    QPageLayout layout; // the printer's default paper and its printable area
    int resolution = 0; // dots per inch; 0 when the printer states none
};

} // namespace pickora
