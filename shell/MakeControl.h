#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>

#include <utility>

namespace pickora {

// A control placed on its parent by name and position, as the windows are designed.
template <class Widget, class... Args>
Widget* MakeControl(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace pickora
