// Paving patterns: the pattern names of the host's pattern file, the slides of the pattern
// library that the paving chooser lists, and the paving hatch itself.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace vexo {

// The file of the pattern slides in the system's support folder.
inline constexpr wchar_t kPavingSlideLibrary[] = L"pxa.slb";
// What a listed slide's name holds, compared in upper case.
inline constexpr wchar_t kPavingPrefix[] = L"PXA_";
// Names hold at most this many characters in the chooser.
inline constexpr int kPavingNameLimit = 30;

// Every run of the pattern file's text that starts with "*" and ends before the next ",",
// carriage return or line feed, joined without separators ("*NET*PXA_STONE").
CString PatternNamesText(std::string_view bytes);
// The same read from "acad.pat" on the host's support path; empty when it is not found.
CString LoadPatternNames();

// Whether the chooser lists a slide: the names text holds its name (letter case counts) and its
// name in upper case holds "PXA_".
bool IsPavingSlide(const CString& names, const CString& slideName);
// The indices of the entries the chooser lists, in their order.
std::vector<int> PavingSlideIndices(const std::vector<SlideEntry>& entries, const CString& names);

// One hatch of the predefined pattern on the layer, its one outer loop the points with their
// bulges, at the scale (doubled while too dense) and the angle in degrees; 1 when it was added
// to the current space, 0 (nothing added) for a scale of 0 or below.
int MakePavingHatch(const CString& layer, const CString& pattern, double scale, double angle,
                    const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);

}  // namespace vexo
