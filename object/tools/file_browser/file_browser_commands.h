// The drawing file browser's commands.
#pragma once

namespace object {

void dwgview();
void setxd();

}  // namespace object
