// A copy of the drawing's model space saved with plain pieces of the system's drafting and
// building entities beside them, for a host without the enabler.
#pragma once

#include <string>

#include "host/db/database.h"

namespace text {

// True when the class is one of those whose pieces the copy gets.
bool explodedInCopy(const AcDbObject* object);
// Saves the copy of the database's model space to the file; the host's status, and why it
// failed.
Acad::ErrorStatus savePlainCopy(AcDbDatabase& source, const wchar_t* path, std::wstring& why);

}  // namespace text
