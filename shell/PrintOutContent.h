#pragma once

#include "Printing.h"

namespace pickora {

class ResultMemo;

// What a print-out of the list holds, taken when its job opens: the header dated now (the
// date read before the time, in the user's short date and long time formats), and the list
// as it is now, so that whatever is done to it while the job is open does not reach it.
PrintContent PrintOutContent(const ResultMemo& list);

} // namespace pickora
