// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/AreaCheckBox.h"

namespace pickora {

AreaCheckBox::AreaCheckBox(QWidget* parent)
    : QCheckBox(parent) {}

bool AreaCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace pickora
