// What the 3D views remember from the module's load to its unload.
#pragma once

#include <memory>

#include "layer/module_state.h"
#include "layer/views/view3d_dlg.h"

namespace layer {

struct ViewsMemory {
  std::unique_ptr<CView3dDlg> view3dDlg;        // the open 3D view dialog, null when none
  std::unique_ptr<CView3dDlg> closedView3dDlg;  // the last one closed, freed at the next close
};

// The area's one instance, reset when the module unloads.
inline ViewsMemory& viewsMemory() { return remembered<ViewsMemory>(); }

}  // namespace layer
