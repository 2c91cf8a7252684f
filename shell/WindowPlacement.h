// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>

#include <optional>

class QWidget;

namespace pickora {

// Puts a top-level window, frame included, in the middle of its screen and, when asked, gives
// it a designed outer size. A window manager frames a new window only after it is shown, so
// this waits for the window's first expose in the normal state (or its first restore from a
// maximised or minimised start), when the frame is known, and acts once: a window the user
// has moved or resized since stays where it is.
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
    bool watchingWindow_ = false;
    bool placed_ = false;
};

} // namespace pickora
