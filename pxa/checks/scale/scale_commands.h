// The scale change's commands.
#pragma once

namespace pxa {

void mypageScale();
void MyDimScale();
void lldd();

}  // namespace pxa
