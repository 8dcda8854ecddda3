// The storm-parameter command.
#pragma once

namespace pipeline {

// Edits the module's storm parameters in CRainParmDlg.
void SetRainParm();

}  // namespace pipeline
