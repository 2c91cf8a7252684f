// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <optional>

// The desktop a CTest fixture started for the tests that need a real one: the display named
// in DIR/display, where DIR is the environment variable dirVariable. Without it the test
// cannot run: noDesktop() says so and gives main() its exit code, a failure under CI (where
// the fixture must be there) and a skip elsewhere.
inline std::optional<QByteArray> desktopOfTheFixture(const char* dirVariable) {
    QFile display(qEnvironmentVariable(dirVariable) + QStringLiteral("/display"));
    if (!display.open(QIODevice::ReadOnly))
        return std::nullopt;
    return display.readAll().trimmed();
}

inline int noDesktop(const char* what) {
    if (qEnvironmentVariableIsSet("CI")) {
        qCritical("no %s: run this test through ctest, which starts one", what);
        return 1;
    }
    qInfo("no %s: run this test through ctest, which starts one; skipped", what);
    return 0;
}
