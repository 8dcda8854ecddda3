// A selection set held by a command: freed exactly once, by M_FreeHeldSS or at the end of its
// scope, however often it is asked to be freed.
#pragma once

#include "host/rx/resbuf.h"

namespace object {

struct HeldSelection {
  ads_name name{0, 0};
  int held = 0;  // 1 while the set has to be freed

  HeldSelection() = default;
  ~HeldSelection();
  HeldSelection(const HeldSelection&) = delete;
  HeldSelection& operator=(const HeldSelection&) = delete;
};

// Frees the set while it is held; held is 0 afterwards.
void M_FreeHeldSS(HeldSelection& selection);

}  // namespace object
