// The line of output not yet ended: what the terminal shows before the cursor.
#pragma once

#include <string>

// What was printed after the last line break: the prompt waiting for its answer.
std::wstring pxaUnfinishedOutputLine();
// The terminal ended the line (an answer was typed and entered): the line break that the next
// output starts with is there already and is not printed again.
void pxaOutputLineEnded();
