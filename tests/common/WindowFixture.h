// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "shell/PickoraDialog.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"

#include <QApplication>
#include <QTest>

// A shown, active main window, as the user gets it at start.
struct Window {
    pickora::TPickoraDialog dialog;

    Window() {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the main window did not become active");
    }

    template <class T = QWidget> T* get(const char* name) const {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    pickora::NumberEdit* edit(const char* name) const { return get<pickora::NumberEdit>(name); }
    pickora::ResultMemo* memo() const { return get<pickora::ResultMemo>("Memo1"); }
    QString focusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    void focus(const char* name) const {
        get(name)->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(focusName(), QLatin1String(name));
    }
    // A key as the user presses it: to whatever has the focus. A letter of another script
    // (Cyrillic, Hebrew) comes with its text, as a keyboard of that language gives it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (key > 0xff && key < Qt::Key_Escape) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key,
                                QString(QChar(key)).toLower(), modifiers);
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
};
