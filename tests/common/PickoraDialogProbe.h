// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "shell/PickoraDialog.h"

// What the tests read of the main window that its users never need: the print job's state.
class PickoraDialogProbe {
public:
    static const pickora::Printing& printing(const pickora::TPickoraDialog& dialog) {
        return dialog.printing_;
    }
};
