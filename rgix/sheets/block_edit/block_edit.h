// Editing a block in a drawing of its own: the block written to the temporary drawing
// "TMP$$$.DWG", that drawing opened (or activated) as a document of the host, and the block
// defined again from it once it was edited and saved.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace rgix {

// The temporary drawing: "TMP$$$.DWG" in the user's own temporary folder. 0 (after saying why,
// the command failed) when that folder cannot be had safely.
int M_GetBlockEditPath(CString& path);

// Writes the block of the reference to a new drawing at the path (an existing file kept as its
// backup), its entities in that drawing's model space. The block's draw-order index and the
// reference's draw-order filter are taken off in this drawing first. True when the drawing was
// saved, with the block's name; false for an anonymous block or what cannot be opened or saved,
// the name left as it was.
bool M_WblockBlockToFile(const ads_name reference, const CString& path, CString& blockName);

// Defines the block of the working drawing again (or for the first time) from the model space
// of the drawing at the path. True when it was; false, the drawing unchanged, when the file
// does not read or the block cannot be defined, and then `why` says which.
bool M_RedefineBlockFromFile(const CString& blockName, const CString& path, CString& why);

// Makes the document of the drawing at the path current and active (true); when none is open,
// opens it as a new document once the command has ended (false). While SDI is not 0 says
// "\n该命令不能在 SDI 模式下使用!", fails the command and gives false.
bool M_OpenOrActivateDrawing(const CString& path);

// What runs in the host's application context: opens the drawing at the path (a CString the
// call takes over) as a new document; outside that context "\n视图转换错误！".
void M_OpenDrawingInAppContext(void* path);

}  // namespace rgix
