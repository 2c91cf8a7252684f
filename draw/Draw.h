// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/Numbers.h"
#include "draw/RandomSource.h"
#include "draw/ResultList.h"

#include <string>

namespace pickora {

// What one press of Go! reads from the window. The draw runs to its end on the window's
// thread, which takes no input meanwhile, so what it read holds for every set.
struct DrawRequest {
    std::string numbersRequired; // the Numbers Required box's text
    std::string setsRequired;    // the Sets Required box's text
    bool displaySorted = false;
    bool descending = false;
    bool displayVertically = false;
};

enum class DrawOutcome {
    Drawn,          // the list holds the new sets
    NothingDrawn,   // Sets Required below 1: the list keeps its lines
    TooManyNumbers, // Numbers Required above 48: nothing changed
};

// One draw: checks the set size, re-seeds the source, and writes every set into the list.
// A box text that is no integer throws Failure before anything is drawn.
DrawOutcome draw(const DrawRequest& request, NumbersStore& store, RandomSource& source,
                 ResultList& list);

} // namespace pickora
