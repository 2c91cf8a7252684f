// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/MirroredPlaces.h"

#include <QEvent>
#include <QWidget>

namespace pickora {

namespace {

// A control the form placed: named in the form and not placed by a layout. Qt's own parts
// (a scroll area's viewport, a spin box's editor) have no name or a "qt_" one, and the widget
// they belong to places them.
bool placedByForm(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    const auto named = [](const QObject& object) {
        return !object.objectName().isEmpty() && !object.objectName().startsWith(u"qt_");
    };
    return parent && named(widget) && named(*parent) && !parent->layout() && !widget.isWindow();
}

void mirror(QWidget& parent) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (placedByForm(*child)) {
            const QRect place = child->geometry();
            child->move(parent.width() - place.x() - place.width(), place.y());
        }
        mirror(*child);
    }
}

} // namespace

MirroredPlaces::MirroredPlaces(QWidget& form)
    : QObject(&form)
    , form_(form) {
    form.installEventFilter(this);
    follow();
}

bool MirroredPlaces::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::LayoutDirectionChange)
        follow();
    return QObject::eventFilter(watched, event);
}

void MirroredPlaces::follow() {
    if (form_.isRightToLeft() == mirrored_)
        return;
    mirror(form_);
    mirrored_ = !mirrored_;
}

} // namespace pickora
