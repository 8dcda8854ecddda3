// The deliverable naming command.
#pragma once

namespace pxa {

// Shows the dialog of standard deliverable names modally.
void FlNameTool();

}  // namespace pxa
