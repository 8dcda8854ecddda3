// What the exchange keeps while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct ExchangeMemory {
  int received = 0;  // drawings inserted by every server dialog so far; numbers the list's rows
};

inline ExchangeMemory& exchangeMemory() { return remembered<ExchangeMemory>(); }

}  // namespace object
