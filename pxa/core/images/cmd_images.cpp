/*
 * Keeps a ModuleResources object alive for as long as the conversion dialog exists.
 */
#include "pxa/common/module_resources.h"
#include "pxa/core/images/dialogs/cvt_img_dlg.h"
#include "pxa/core/images/images_commands.h"

namespace pxa {

void CvtImage() {
  ModuleResources resources;
  CCvtImgDlg dialog(nullptr);
  dialog.DoModal();
}

}  // namespace pxa
