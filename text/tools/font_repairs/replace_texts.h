// A string replaced by another in single-line and multiline texts.
#pragma once

#include <string>

#include "host/db/objectid.h"

namespace text {

// Every occurrence of `from`, left to right without overlap and with regard to case, replaced
// by `to`; an empty `from` changes nothing.
std::wstring replaceAll(const std::wstring& text, const std::wstring& from, const std::wstring& to);

// Multiline contents with the replacement made on their plain text: the format codes outside the
// replaced parts are kept. Contents whose plain text does not hold `from` come back unchanged.
std::wstring replaceInContents(const std::wstring& contents, const std::wstring& from,
                               const std::wstring& to);

// Replaces in one text or multiline text; other entities, an entity that cannot be opened for
// write or one on a locked layer are left alone. True when a string was written back.
bool replaceInEntity(AcDbObjectId id, const std::wstring& from, const std::wstring& to);

}  // namespace text
