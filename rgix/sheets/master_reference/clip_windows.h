// The clip window (the module's outline of the last map window) and the polylines, selections
// and blocks the clipping commands make from it.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace rgix {

// Finds the first map-window polyline ("TUZE" "1") on the layer, appends a copy of it and gives
// the copy's name and first vertex; 0 when there is none.
int M_CopySheetClipFrame(const CString& layer, ads_name copy, AcGePoint3d& first);
// The clip window becomes the rectangle of the two corners.
void M_ClipWindowFromRect(const AcGePoint2d& corner1, const AcGePoint2d& corner2);
// The clip window becomes the polyline's vertices; 1 when it had at least one.
int M_ClipWindowFromPline(const ads_name entity);
// A closed polyline through the clip window on the layer, appended; its name and the window's
// lower-left corner. 0 when it cannot be appended.
int M_ClipWindowToPline(const CString& layer, ads_name pline, AcGePoint3d& lowerLeft);
// Selects by crossing polygon along the polyline; 1 when anything was selected.
int M_SelectInsidePline(const ads_name pline, ads_name set);
// Adds raster images the user picks to the set (highlighted meanwhile); 0 only when cancelled.
int M_AddPickedImages(ads_name set);
// A new block (named from the local time) of copies of the set's entities and a reference of it
// at the origin on the layer; the reference's name. 0 when nothing could be made.
int M_BlockFromSelection(const CString& layer, const ads_name set, ads_name reference);
// 1 when the entity is a closed lightweight polyline.
int M_IsClosedPline(const ads_name entity);
// Turns the reference's clip boundary into a polyline moved from the insertion point to the
// origin.
void M_XclipBoundary(const ads_name reference);

}  // namespace rgix
