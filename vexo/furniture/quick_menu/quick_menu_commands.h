// The handler of the quick-menu builder; its name and flags stand in vexo/commands.cpp.
#pragma once

namespace vexo {

void mnudlg();

}  // namespace vexo
