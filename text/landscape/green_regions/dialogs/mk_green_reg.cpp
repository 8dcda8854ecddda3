#include "text/landscape/green_regions/dialogs/mk_green_reg.h"

#include "text/landscape/green_regions/green_region_window.h"

namespace text {

const DialogTemplate CMkGreenReg::kTemplate{132, L"绘制绿地", {}};

void CMkGreenReg::OnCancel() { CloseMkGreenReg(); }

}  // namespace text
