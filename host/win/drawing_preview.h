// The preview of a drawing file, as preview frames show it: what the file's model space draws,
// captured into a display list.
#pragma once

#include <memory>

#include "host/gi/displaylist.h"

class CStatic;

// What the model space of the drawing file draws; null when the file cannot be read.
std::shared_ptr<const AcGiDisplayList> acdbDrawingFilePreview(const wchar_t* path);
// Shows the file's preview in the frame, named by the file's name; an unreadable file leaves
// the frame blank. True when a preview is shown.
bool pxaShowDrawingPreview(CStatic& frame, const wchar_t* path);
