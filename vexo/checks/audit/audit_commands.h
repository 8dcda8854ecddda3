// The drawing checks' command handler and the closer the module's unload calls.
#pragma once

namespace vexo {

// AuditChk: opens the drawing-check window beside the drawing unless it is open.
void AuditChk();
// Closes the drawing-check window when there is one: 1 when none is left.
int CloseCheckWindow();

}  // namespace vexo
