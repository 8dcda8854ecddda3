// The command handler of the sunlight panel's area.
#pragma once

namespace pxa {

// Runs the operation chosen in the open sunlight panel; nothing without a panel.
void DoRiZhao();

}  // namespace pxa
