// The drawing exchange's commands.
#pragma once

namespace object {

void ClientDlg();
void SeverDlg();

}  // namespace object
