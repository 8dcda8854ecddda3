/*
 * Derives the folder of the module's bitmaps from the installation's image folder.
 */
#include "object/tools/dialog_commands/dialog_commands.h"

#include "plandb/helpers/registry_folders.h"

namespace object {

CString moduleResourceFolder() {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return CString();
  return folder + L"object/";
}

}  // namespace object
