// The hatches the landscape areas fill with: a two-colour gradient over their loops and a
// predefined pattern.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/hatch.h"
#include "plandb/entities/landscape/outline_loops.h"

namespace plandb::landscape {

// The predefined gradient of the kind (0 to 8; above 8 the linear one).
const wchar_t* gradientName(int kind);

// A "solid" hatch with the database defaults and a two-colour gradient (the first colour at 0,
// the second at 1) over the loops, each an external loop; evaluated.
std::unique_ptr<AcDbHatch> gradientHatch(const std::vector<Loop>& loops, int kind, double angle,
                                         const AcCmColor& from, const AcCmColor& to);

// Whether the host knows the predefined pattern: a hatch of an unknown name would fill solid.
bool isPredefinedPattern(const wchar_t* name);

// An RGB colour.
AcCmColor rgbColour(int red, int green, int blue);

// The colour of a word 0x00BBGGRR (red in the low byte), and the word as listed: "R:%d G:%d B:%d".
AcCmColor colourOfWord(Adesk::UInt32 word);
CString colourWordText(Adesk::UInt32 word);

}  // namespace plandb::landscape
