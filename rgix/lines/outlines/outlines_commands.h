// Handlers of the triangle and union commands on closed polylines.
#pragma once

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

}  // namespace rgix
