// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

namespace pickora {

// The measures of a print job, in its device units.
struct JobMetrics {
    int resolution = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int charHeight = 0; // the advance of a line with nothing on it
    int textHeight = 0; // the height of a line of text, before the 2 units between lines
    int pages = 0;
};

} // namespace pickora
