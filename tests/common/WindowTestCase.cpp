// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/WindowTestCase.h"

#include "shell/Application.h"

#include <QApplication>
#include <QTest>

// Turning off quit-on-last-window-closed lets a test close its windows without ending the test.
void WindowTestCase::initTestCase() {
    pickora::setUpApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowTestCase::cleanup() {
    // QTRY_VERIFY keeps running the event loop until every top-level widget is gone, and fails the
    // test if one stays.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}
