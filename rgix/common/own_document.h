// Modeless dialogs work on the drawing they were opened in: this makes it current again.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// 1 when the current document's file name equals `fileName` without regard to case, or when the
// open document of that name could be activated; 0 without a current document or such a
// document.
int ActivateOwnDocument(const CString& fileName);

}  // namespace rgix
