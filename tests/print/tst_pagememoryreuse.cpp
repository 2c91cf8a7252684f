// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/PrintFixture.h"

#include "core/Failure.h"
#include "print/Printing.h"
#include "tests/common/FixedPrintOut.h"

#include <QFont>
#include <QTest>

#include <cstdlib> // defines __GLIBC__ with glibc

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
#include <malloc.h>
#define PICKORA_MALLINFO2 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                         \
    __has_feature(thread_sanitizer) || __has_feature(leak_sanitizer)
#define PICKORA_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PICKORA_SANITIZED_HEAP 1
#endif

using namespace pickora;
using namespace printfixture;

namespace {

// Why glibc's self-adjusting mapping threshold cannot be at work in this process, or an empty
// string when it can.
QString whyNoRule() {
#if !defined(PICKORA_MALLINFO2)
    return QStringLiteral("not glibc 2.33 or later: no mallinfo2(), and no glibc rule to test");
#elif defined(PICKORA_SANITIZED_HEAP)
    return QStringLiteral("built with a sanitizer: its allocator stands in for glibc's");
#else
    if constexpr (sizeof(void*) != 8)
        return QStringLiteral("32-bit glibc: its threshold follows blocks of up to 512 KiB only");
    // Each of these sets a threshold of the user's and switches the self-adjustment off.
    for (const char* name : {"MALLOC_MMAP_THRESHOLD_", "MALLOC_TRIM_THRESHOLD_", "MALLOC_TOP_PAD_",
                             "MALLOC_MMAP_MAX_"}) {
        if (qEnvironmentVariableIsSet(name))
            return QStringLiteral("%1 is set: the heap keeps the user's thresholds")
                .arg(QLatin1String(name));
    }
    const QString tunables = qEnvironmentVariable("GLIBC_TUNABLES");
    for (const char* name : {"glibc.malloc.mmap_threshold", "glibc.malloc.trim_threshold",
                             "glibc.malloc.top_pad", "glibc.malloc.mmap_max"}) {
        if (tunables.contains(QLatin1String(name)))
            return QStringLiteral("GLIBC_TUNABLES sets %1: the heap keeps the user's thresholds")
                .arg(QLatin1String(name));
    }
    return QString();
#endif
}

#if defined(PICKORA_MALLINFO2)

constexpr std::size_t OneMiB = std::size_t{1024} * 1024;
// Above the 16 MiB buffers Qt's PDF writer frees at every page (which raise the threshold to
// their own size with or without us), below the 31 MiB we raise it to.
constexpr std::size_t LargeBlock = 30 * OneMiB;

// A block taken and held until the end of the scope: freed at once, a mapping would itself
// raise the threshold.
class HeldBlock {
public:
    explicit HeldBlock(std::size_t size)
        : mappedBefore_(mallinfo2().hblks)
        , block_(std::malloc(size))
        , ownMapping_(mallinfo2().hblks == mappedBefore_ + 1) {}
    ~HeldBlock() { std::free(block_); }
    HeldBlock(const HeldBlock&) = delete;
    HeldBlock& operator=(const HeldBlock&) = delete;

    // Whether the heap gave the block a mapping of its own.
    bool ownMapping() const { return ownMapping_; }

private:
    const std::size_t mappedBefore_;
    void* volatile const block_; // volatile: taken and held, never left out by the compiler
    const bool ownMapping_;
};

#endif

} // namespace

class TestPageMemoryReuse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PICKORA_REQUIRE_SCHEDULER(); }

    // glibc gives a large block a mapping of its own, above its 128 KiB starting threshold.
    // After a print-out the threshold is raised as a freed large block raises it, so a block
    // of up to 31 MiB comes from the heap: a long print-out's page buffers are reused, not
    // mapped and unmapped page after page. What the job left free at the heap's top has gone
    // back to the system.
    void largeBlockComesFromTheHeapAfterAPrintOut() {
        const QString why = whyNoRule();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
#if defined(PICKORA_MALLINFO2)
        const HeldBlock before(LargeBlock);
        QVERIFY2(before.ownMapping(), "a 30 MiB block comes from the heap before any print-out: "
                                      "something else in this process raised the threshold");

        QFile::remove(outputPdf());
        QVERIFY(driveFixture(QStringLiteral("start")));
        FixedPrintOut printOut(PrintContent{{QString(), QStringLiteral("Printed: now")},
                                            { QStringLiteral("5, 19, 23, 31, 40, 47") +
                                                  QChar(QChar::ParagraphSeparator) +
                                                  QStringLiteral("2, 8, 14, 29, 36, 44"),
                                              {},
                                              {},
                                              0 }});
        try {
            Printing().print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
        } catch (const Failure& failure) {
            QFAIL(failure.what());
        }
        // The page buffers, freed from the heap by now, would be kept at its top.
        const std::size_t keptAtTheTop = mallinfo2().keepcost;
        QVERIFY2(
            keptAtTheTop < OneMiB,
            qPrintable(
                QStringLiteral("%1 bytes free at the heap's top after the job").arg(keptAtTheTop)));
        QVERIFY(waitForOutput());

        const HeldBlock after(LargeBlock);
        QVERIFY2(!after.ownMapping(),
                 "a 30 MiB block is still a mapping of its own after a print-out");
#endif
    }
};

QTEST_MAIN(TestPageMemoryReuse)
#include "tst_pagememoryreuse.moc"
