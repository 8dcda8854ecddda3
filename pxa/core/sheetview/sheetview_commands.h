// The sheet-view commands.
#pragma once

namespace pxa {

// Shows the sheet-view window.
void TuZhiView();
// Carries out the operation of the button last pressed in the sheet-view window.
void mkTuZhiView();

}  // namespace pxa
