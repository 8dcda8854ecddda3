// Writing a picture or plot file and telling what went wrong.
#pragma once

#include <string>

#include "host/plot/drawingpicture.h"

// Writes the picture of the view to the file named, telling how many shapes that cannot be drawn
// were left out. When the file cannot be written, prints "Cannot write NAME" with the reason (the
// folder that does not exist, else why the writer failed) and fails the command; a write the
// user cancelled (options.cancelled) says so, and the file is left as it was.
bool pxaWritePictureFile(const AcPlDrawingPicture& picture, const AcPlPictureView& view,
                         const std::wstring& name, const AcPlPictureOptions& options);
