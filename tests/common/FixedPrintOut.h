// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/PrintOutSource.h"

// A print-out of content fixed beforehand, for printing without a window.
class FixedPrintOut final : public pickora::PrintOutSource {
public:
    explicit FixedPrintOut(pickora::PrintContent content)
        : content_(std::move(content)) {}

    pickora::PrintContent content() override { return content_; }
    bool keepAnswering() override { return true; }

private:
    pickora::PrintContent content_;
};
