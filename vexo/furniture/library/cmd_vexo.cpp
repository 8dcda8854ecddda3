// vexo: the block library browser; a block chosen with "插入" is inserted by its flags.
#include "vexo/common/module_resources.h"
#include "vexo/furniture/library/block_icon_commands.h"
#include "vexo/furniture/library/dialogs/vexo_dlg.h"
#include "vexo/furniture/library/library_insertion.h"
#include "vexo/module_state.h"

namespace vexo {

void vexo() {
  LibraryMemory& memory = remembered<LibraryMemory>();
  CString block, flag, layer;
  bool insert = false;
  {
    CModuleResourceScope resources;
    VexoDlg dialog(memory.library, memory.block);
    if (dialog.DoModal() != IDOK) return;
    memory.library = dialog.libraryName();
    memory.block = dialog.blockName();
    insert = dialog.readyToInsert();
    block = dialog.blockName();
    flag = dialog.flagText();
    layer = dialog.layerName();
  }
  if (insert) InsertBlockByFlags(block, flag, layer);
}

}  // namespace vexo
