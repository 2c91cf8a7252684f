// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/JobMetrics.h"

class QColor;
class QFont;
class QPagedPaintDevice;
class QPainter;

namespace pickora {

class PageSurface;
class PrintOutSource;

// Writes the header and the list's display lines that the source gives down a surface,
// whatever the print system behind it; returns the measures the job was laid out with.
JobMetrics writePrintOut(PageSurface& surface, PrintOutSource& source);

// The same on a device the painter is open on.
JobMetrics writePrintOut(QPagedPaintDevice& device, QPainter& painter, const QFont& font,
                         const QColor& colour, PrintOutSource& source);

} // namespace pickora
