// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/About.h"
#include "shell/PickoraDialog.h"
#include "shell/Translations.h"
#include "tests/common/Languages.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QTest>
#include <QTextCursor>

#include <memory>

using namespace pickora;

namespace {

// Each named control's place within its parent, and its parent's width.
struct Place {
    // The control's geometry in its parent's coordinates.
    QRect rect;
    // The parent's width is kept because a mirrored x can only be worked out from it.
    int parentWidth;
};

// Keeps only the named controls placed by hand. It skips unnamed widgets, Qt's own "qt_" children,
// children of "qt_" parents and any child whose parent has a layout, because a layout places its
// children itself.
QMap<QString, Place> placesOf(const QWidget& form) {
    QMap<QString, Place> places;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        const QWidget* parent = child->parentWidget();
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_") ||
            parent->objectName().startsWith(u"qt_") || parent->layout())
            continue;
        places.insert(child->objectName(), {child->geometry(), parent->width()});
    }
    return places;
}

// The language is switched before the form is built, so the form is laid out in that language's
// direction. Only the places are kept; the form is destroyed on return.
template <class Form> QMap<QString, Place> placesIn(const QString& language) {
    useLanguages({language});
    Form form;
    return placesOf(form);
}

} // namespace

class TestMirroredPlaces : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useLanguages({QStringLiteral("en")}); }

    void hebrewMirrorsEveryPlace_data() {
        QTest::addColumn<bool>("aboutBox");
        QTest::newRow("main window") << false;
        QTest::newRow("About box") << true;
    }
    // Control by control: the Hebrew place is the English one mirrored within the same parent,
    // at the same height and of the same size.
    void hebrewMirrorsEveryPlace() {
        QFETCH(bool, aboutBox);
        if (!translatedLanguages().contains(u"he"))
            QFAIL("Hebrew is not among the translated languages");
        const auto english = aboutBox ? placesIn<TAboutBox>(QStringLiteral("en"))
                                      : placesIn<TPickoraDialog>(QStringLiteral("en"));
        // The direction is checked after each build, so a mirroring failure cannot come from a
        // direction that never changed.
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        const auto hebrew = aboutBox ? placesIn<TAboutBox>(QStringLiteral("he"))
                                     : placesIn<TPickoraDialog>(QStringLiteral("he"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(hebrew.keys(), english.keys());
        // Lower bounds on the count, so a map that is empty or nearly empty cannot pass without
        // checking anything.
        QVERIFY(english.size() >= (aboutBox ? 5 : 20));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const Place& left = it.value();
            const Place& right = hebrew.value(it.key());
            QCOMPARE(right.parentWidth, left.parentWidth);
            // Mirroring within the parent: x' = parentWidth - x - width. For example, in a 400
            // wide parent a control at x 10 that is 80 wide lands at 310. Its y, width and height
            // stay the same.
            const QRect mirrored(left.parentWidth - left.rect.x() - left.rect.width(),
                                 left.rect.y(), left.rect.width(), left.rect.height());
            // A control of zero width is accepted wherever it sits.
            QVERIFY2(right.rect == mirrored || left.rect.width() == 0,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5, mirrored %6,%7")
                                    .arg(it.key())
                                    .arg(right.rect.x())
                                    .arg(right.rect.y())
                                    .arg(right.rect.width())
                                    .arg(right.rect.height())
                                    .arg(mirrored.x())
                                    .arg(mirrored.y())));
        }
    }

    // A language chosen while a window is open turns its places, and back.
    void placesFollowTheDirection() {
        // Changing the direction on a window that is already built must move Go! to its mirrored
        // x, and changing it back must restore the designed geometry exactly.
        TPickoraDialog window;
        auto* go = window.findChild<QWidget*>(QStringLiteral("GoBitBtn"));
        const QRect designed = go->geometry();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(go->x(), go->parentWidget()->width() - designed.x() - designed.width());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(go->geometry(), designed);
    }

    // The list's lines run from the right: a set's first number at the right edge.
    void listRunsRightToLeft_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void listRunsRightToLeft() {
        QFETCH(Qt::LayoutDirection, direction);
        QApplication::setLayoutDirection(direction);
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* memo = window.findChild<ResultMemo*>(QStringLiteral("Memo1"));
        memo->setPlainText(QStringLiteral("4, 15"));
        QTextCursor cursor(memo->document());
        // The cursor's x is read at the start and at the end of "4, 15". Right to left, the first
        // number must sit right of the last one and the whole line must lie in the right half;
        // left to right, the reverse.
        const int first = memo->cursorRect(cursor).x();
        cursor.movePosition(QTextCursor::End);
        const int last = memo->cursorRect(cursor).x();
        // A short line sits against the edge it starts from.
        const int middle = memo->viewport()->width() / 2;
        // 2 * middle is the viewport width, rounded down to an even number.
        const QString where = QStringLiteral("%1 %2 of %3").arg(first).arg(last).arg(2 * middle);
        if (direction == Qt::RightToLeft)
            QVERIFY2(first > last && last > middle, qPrintable(where));
        else
            QVERIFY2(first < last && last < middle, qPrintable(where));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The number boxes read left to right in a right-to-left window: a sign before the digits.
    void numberBoxesStayLeftToRight() {
        // The window is right to left, yet both number boxes must keep left to right, while the
        // result label follows the window.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        TPickoraDialog window;
        for (const char* name : {"NumberEdit1", "NumberEdit2"}) {
            auto* edit = window.findChild<NumberEdit*>(QLatin1String(name));
            QVERIFY(edit);
            QCOMPARE(edit->layoutDirection(), Qt::LeftToRight);
            QVERIFY(window.findChild<QLabel*>(QStringLiteral("ResultLabel"))->isRightToLeft());
        }
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestMirroredPlaces)
#include "tst_mirroredplaces.moc"
