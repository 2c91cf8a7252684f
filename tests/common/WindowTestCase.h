// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

// The start and end of every test of the program's windows: the program's font and icon,
// windows whose closing never ends the test, and no window left behind by any test.
class WindowTestCase : public QObject {
    Q_OBJECT
protected slots:
    virtual void initTestCase();
    virtual void cleanup();
};
