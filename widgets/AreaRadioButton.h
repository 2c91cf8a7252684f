// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRadioButton>

namespace pickora {

// A radio button whose whole area takes a click, not only its indicator and caption: a click
// anywhere in the place the form gives it checks it.
class AreaRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit AreaRadioButton(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace pickora
