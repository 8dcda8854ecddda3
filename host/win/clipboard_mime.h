// How the clipboard's formats travel on the desktop's clipboard, each as MIME data of its own:
// Unicode text as "text/plain" in UTF-8, so that every program reads it; a registered format as
// "application/x-pxa-NAME", the bytes of the name's UTF-8 outside letters, digits and ".+_-"
// written %XX; any other format as "application/x-pxa-#N" with its number. The bytes of a format
// other than the text travel as the block holds them.
#pragma once

#include <string>
#include <string_view>

#include "host/win/clipboard.h"

// The MIME type of a format; empty for a number at or above 0xC000 that no name was registered
// for.
std::string pxaClipboardMimeType(UINT format);
// The format a MIME type carries (a name registered when it is new); 0 for the types of other
// programs and malformed ones.
UINT pxaClipboardFormatOfMime(std::string_view type);

// The bytes a block of the format travels as, and a new block of the format from such bytes.
std::string pxaClipboardMimeBytes(UINT format, HGLOBAL block);
HGLOBAL pxaClipboardBlockOfMime(UINT format, std::string_view bytes);
