// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QSize>

#include <optional>

class QWidget;

namespace pickora {

// Puts a top-level window, frame included, in the middle of its screen and, when asked, gives
// it a designed outer size. A window manager frames a new window only after it is shown, so
// this waits for the window's first expose in the normal state (or its first restore from a
// maximised or minimised start). On a busy machine the frame known then may still be the
// old one (none yet, or the maximised frame): when the window manager tells of a different
// frame within a moment, the window is placed again for it. A frame does not change when
// the user moves or resizes a window, so such a window stays where it was put.
class WindowPlacement final : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget& window, std::optional<QSize> outerSize = std::nullopt);

    bool placed() const { return placed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeIfDue();

    QWidget& window_;
    std::optional<QSize> outerSize_;
    void place();

    bool watchingWindow_ = false;
    bool placed_ = false;
    QMargins placedFrame_; // the frame the window was placed for
    QElapsedTimer sincePlaced_;
};

} // namespace pickora
