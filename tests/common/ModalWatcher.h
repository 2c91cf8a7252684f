// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// While alive, answers every modal window that comes up with a key (Enter by default) and
// records what it showed. The boxes under test run their own event loops, so the answer
// must come from a timer.
class ModalWatcher : public QObject {
public:
    struct Seen {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool busyCursor = false; // an override cursor was up when the box came
    };

    explicit ModalWatcher(Qt::Key answer = Qt::Key_Return)
        : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
        timer_.start(10);
    }

    QList<Seen> seen;
    // Set to look at a box before it is answered; return false to leave it open.
    std::function<bool(QWidget*)> inspect;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        last_ = modal;
        Seen record;
        record.className = QString::fromLatin1(modal->metaObject()->className());
        record.title = modal->windowTitle();
        record.busyCursor = QApplication::overrideCursor() != nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.icon = box->icon();
        }
        seen.append(record);
        if (inspect && !inspect(modal))
            return;
        QTest::keyClick(modal, answer_);
    }

    Qt::Key answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
};
