// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/BevelPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace pickora {

BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // The outer ring is drawn sunken, then the ring one pixel inside is drawn raised, which gives
    // the lowered outer and raised inner bevel.
    qDrawShadePanel(&painter, outer, palette(), true, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), false, 1);
}

} // namespace pickora
