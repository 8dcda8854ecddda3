/*
 * Appends the module's subfolder to the installation's image folder, or returns empty text when
 * that is unknown.
 */
#include "vexo/common/module_resources.h"

#include "plandb/helpers/registry_folders.h"

namespace vexo {

CString moduleResourceFolder() {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return CString();
  return folder + L"vexo/";
}

}  // namespace vexo
