#include "Conversion.h"
#include "Failure.h"

#include <QTest>

using namespace pickora;

class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "6" << true << 6;
        QTest::newRow("negative") << "-12" << true << -12;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("past int max") << "2147483648" << false << 0;
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("lone minus") << "-" << false << 0;
        QTest::newRow("two minus") << "--5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("space") << " 5" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::string utf8 = text.toStdString();
        if (valid) {
            QCOMPARE(StrToInt(utf8), value);
            return;
        }
        QVERIFY(!TryStrToInt(utf8));
        try {
            StrToInt(utf8);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()),
                     QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
