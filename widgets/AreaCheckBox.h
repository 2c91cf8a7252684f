// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>

namespace pickora {

// A check box whose whole area takes a click, not only its indicator and caption: a click
// anywhere in the place the form gives it checks it.
class AreaCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit AreaCheckBox(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace pickora
