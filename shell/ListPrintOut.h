// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/PrintOutSource.h"
#include "print/layout/ListSnapshot.h"

namespace pickora {

class ResultMemo;

// The print-out of the result list: the header dated when the job opens (the date read
// before the time, in the user's short date and long time formats) and the list as it was
// when Print was pressed: what the window does while the printer is looked up does not reach
// it. Between pages and while the print system is waited for the windows take their pending
// input, so the window stays answering.
class ListPrintOut final : public PrintOutSource {
public:
    explicit ListPrintOut(const ResultMemo& list);

    // The list as it is now: its text and how the box wraps it. Taking it costs one copy of
    // the text; nothing is laid out until its lines are read.
    static ListSnapshot snapshot(const ResultMemo& list);

    PrintContent content() override;
    bool keepAnswering() override;
    // Asks the user in a password box.
    std::optional<std::string> password(const QString& server, const QString& user) override;

private:
    ListSnapshot list_;
};

} // namespace pickora
