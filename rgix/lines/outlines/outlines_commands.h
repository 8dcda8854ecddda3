// Handlers of the triangle and union commands on closed polylines.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

// Cuts each selected polyline into red triangles on the triangle layer.
void trianglePline();
// Unites the selected polylines into their outline(s) and erases them.
void PolygonUnion();
// Opens the gross-area outline dialog (LandOutPline) or the parcel outline dialog
// (chgLandPline) for one picked parcel.
void LandOutPline();
void chgLandPline();
// Runs the dialog's chosen action.
void YdZareaDlgParm();

// PolygonUnion's prompt; trianglePline selects with the host's own question. The outline dialogs
// open at a parcel picked with kPickLands.
inline constexpr const wchar_t* kPolygonUnionPrompts[] = {kPickPolylines};

}  // namespace rgix
