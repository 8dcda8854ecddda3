// Wipeout masks behind texts and drawing frames, each mask grouped with what it brings to the
// front. The wipeouts come from the host's wipeout module, made by class name.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcDbText;

namespace building {

constexpr const wchar_t* kWipeoutModule = L"acwipeout.arx";
constexpr const wchar_t* kMaskGroupDescription = L"PXA_GROUP";

// 1 when the module file is loaded already or found on the search path and loaded now; else 0
// after "找不到..." (not found) or "加载...出错!" (found but not loadable).
int LoadModuleFile(const wchar_t* file);
// The same for the host's wipeout module.
int LoadWipeoutModule();

// A wipeout over the closed outline (world points), on the layer unless it is empty, appended
// to the current space: 1 and its id, else 0 with nothing left behind.
int MakeWipeout(const AcGePoint2dArray& outline, const CString& layer, AcDbObjectId& id);
// An anonymous, selectable group of the ids in order with the description; PICKSTYLE gets its
// group selection bit. 1 when the group was filed.
int MakeMaskGroup(const AcDbObjectIdArray& ids, const CString& description);

// The closed five-point outline of a text's mask: its box 0.35 height wider on every side,
// turned with the text about its position. 1 when the box could be measured.
int TextMaskOutline(const AcDbText* text, AcGePoint2dArray& outline);
// Masks one single-line text on its layer and re-creates the text above the mask: 1 with both
// ids. A copy that cannot be appended leaves the text (and the mask) as they are.
int MaskText(AcDbObjectId text, AcDbObjectId& wipeout, AcDbObjectId& newText);

// The two wipeouts of the band between the first two four-vertex polylines among the ids, cut
// at the middle of the second one's first edge, on the layer; their ids appended. 1 when both
// were made.
int FrameMaskWipeouts(const AcDbObjectIdArray& selected, const CString& layer,
                      AcDbObjectIdArray& made);
// Re-creates each entity above everything (block references whose block has attribute
// definitions stay); the new ids appended. 1 when at least one was re-created.
int BringEntitiesToFront(const AcDbObjectIdArray& ids, AcDbObjectIdArray& made);

}  // namespace building
