#include "tests/common/PrintFixture.h"

#include "print/Printing.h"
#include "tests/common/FixedPrintOut.h"

#include <QFont>
#include <QGuiApplication>

using namespace pickora;
using namespace printfixture;

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PICKORA_REQUIRE_SCHEDULER(); }

    void init() {
        QFile::remove(OutputPdf());
        QVERIFY(Fixture(QStringLiteral("start")));
    }

    void lineTooWideForThePageIsCutAndContinued() {
        Printing printing;
        QString digits;
        for (int i = 0; i < 60; ++i)
            digits += QStringLiteral("0123456789");
        FixedPrintOut printOut(PrintContent{
            {}, {digits + QChar::ParagraphSeparator + QStringLiteral("end"), {}, {}, 0}});
        printing.print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
        QVERIFY(WaitForOutput());
        const QList<PdfLine> lines = ReadPdf();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.last().text, QStringLiteral("end"));
        QString joined;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            joined += line.text;
            QVERIFY(line.right <= 612.0);
        }
        QCOMPARE(joined, digits);
        // Each cut line but the last is as full as the page allows.
        const double first = lines[0].right - lines[0].left;
        QVERIFY(first > 400.0);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
