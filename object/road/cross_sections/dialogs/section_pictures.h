// The pictures of the four pages of the cross-section dialog (bitmaps 115, 113, 108 and 111): a
// plain sketch of each section kind, drawn as a display list.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/gi/displaylist.h"

namespace object {

// The sketch of the section kind 0 to 3: the strips from left to right on the ground line, trees
// on the green belts, raised sidewalks and separators, lane marks, the red lines at the outer
// edges of the sidewalks.
std::shared_ptr<const AcGiDisplayList> sectionPicture(int kind);
// What the sketch shows, in words.
CString sectionPictureName(int kind);

}  // namespace object
