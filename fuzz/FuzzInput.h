// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Takes values off the front of a fuzzer's input.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size) {}

    std::uint8_t byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    int number(int limit) { return limit <= 0 ? 0 : (byte() << 8 | byte()) % limit; }
    // Characters: mostly the ones that matter to a number box, now and then any UTF-16 unit.
    QChar character() {
        static const char common[] = "0123456789-+.( )\b\t\n,eE";
        const std::uint8_t pick = byte();
        if (pick < 200)
            return QLatin1Char(common[pick % (sizeof common - 1)]);
        return QChar(static_cast<char16_t>(byte() << 8 | byte()));
    }
    QString text(int longest) {
        QString text;
        const int length = number(longest + 1);
        for (int i = 0; i < length && size_ > 0; ++i)
            text += character();
        return text;
    }
    bool empty() const { return size_ == 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};
