// mkSlide: the slide library window, shown until the user closes it.
#include "host/win/control_bars.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/slides/dialogs/slide_window.h"
#include "vexo/furniture/slides/slides_commands.h"

namespace vexo {

void mkSlide() {
  CModuleResourceScope resources;
  CSlide window(acedGetAcadFrame());
  window.DoModal();
}

}  // namespace vexo
