// The commands that only run a dialog: the module's resources are current while it runs, and the
// ones that were current before come back on every exit, a dialog that throws included.
#pragma once

#include "host/win/bitmap.h"

namespace object {

// The folder of the module's bitmaps ("image/object/" of the installation); empty while the
// installation folder is unknown.
CString moduleResourceFolder();

// Makes the module's resources current for a scope.
class ModuleResources : public PxaResourceScope {
 public:
  ModuleResources() : PxaResourceScope(moduleResourceFolder()) {}
};

// Makes the dialog without a parent window and runs it modally with the module's resources
// current; the dialog is gone and the resources are back when it returns or throws.
template <class Dialog>
void M_RunDialogCommand() {
  ModuleResources resources;
  Dialog dialog;
  dialog.DoModal();
}

}  // namespace object
