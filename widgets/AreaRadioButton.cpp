// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/AreaRadioButton.h"

namespace pickora {

AreaRadioButton::AreaRadioButton(QWidget* parent)
    : QRadioButton(parent) {}

bool AreaRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace pickora
