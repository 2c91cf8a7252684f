// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace pickora {

// A form's controls sit at fixed places, designed left to right. In a right-to-left language
// every place is mirrored within its parent, as a layout would mirror it: the form's own
// controls, those inside its group boxes and panels, never the inner parts of Qt's widgets.
// The places follow the form's direction whenever it changes (a language chosen later).
class MirroredPlaces final : public QObject {
    Q_OBJECT
public:
    // Watches the form, which owns this; mirrors its places at once when it is right to left.
    explicit MirroredPlaces(QWidget& form);

    // Whether the places are now the mirror of the design's.
    bool mirrored() const { return mirrored_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget& form_;
    bool mirrored_ = false;
};

} // namespace pickora
