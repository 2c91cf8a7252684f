// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace pickora {

// A check box or radio button whose whole area takes a click, not only its indicator and
// caption: a click anywhere in the place the form gives it checks it. It adds no signal,
// slot or property, so it needs no meta-object of its own: style sheets, accessibility and
// qobject_cast see its Qt class. qobject_cast cannot tell it from that class (a cast to
// AreaCheckBox succeeds on any QCheckBox); dynamic_cast can.
template <class Button> class AreaButton : public Button {
public:
    explicit AreaButton(QWidget* parent = nullptr)
        : Button(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using AreaCheckBox = AreaButton<QCheckBox>;
using AreaRadioButton = AreaButton<QRadioButton>;

} // namespace pickora
