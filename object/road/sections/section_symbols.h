// Section symbols on the road plan: two heavy bars just outside a road's red lines, each with a
// letter; roads of one road parameter text share a letter.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

// Texts from this place of the symbol list on would get lower-case marks, which the section
// drawing cannot tell from the capitals: they get no symbol.
inline constexpr int kMostSymbols = 32;

// The place of the text in the symbol list, compared without case; -1 when it is not there.
int symbolIndex(const CString& parm);
// The mark of a place in the list: the character 65 + place.
CString symbolLetter(int index);

// The symbol of the road at the foot, the road's direction the angle. Automatic: the letter of
// the road's text in the symbol list, nothing when the list lacks it; by hand: the letter the
// user types, the road's letter offered. 1 when it was drawn.
int M_MakeSectionSymbol(const AcDbCurve* road, const CString& layer, const AcGePoint3d& foot,
                        double h, double angle, bool automatic);
// A letter beside its anchor, turned to stay readable (its side flag swapped then). 1 when drawn.
int M_MakeSectionLetter(const AcGePoint3d& anchor, const CString& letter, double h, double angle,
                        const CString& parm, const CString& layer, int side);
// A bar from start to end of the width. 1 when drawn.
int M_MakeSectionBar(const CString& layer, const CString& parm, const AcGePoint3d& start,
                     const AcGePoint3d& end, double width, int side);

// Rebuilds the symbol list from the road parameter texts of the roads: distinct without case,
// longer texts first, texts of one length in descending order without case.
void M_CollectSectionParms(const std::vector<AcDbObjectId>& roads);
// Symbols on every road centre line at 0.6 of each stretch, lettered by the list.
void M_AutoSectionSymbols(const CString& layer);

// The symbol parts the user selects on the layer (all of them after an empty answer) take the
// height; 1 on a cancel, else 0.
int M_ResizeSectionSymbols(const CString& layer, double x);
void M_ResizeSectionSymbol(AcDbObjectId part, double x);

}  // namespace object
