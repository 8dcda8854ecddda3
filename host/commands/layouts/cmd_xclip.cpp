// XCLIP: clips block references to a boundary (a polyline picked or a rectangle), switches
// clips on and off, deletes them and draws a clip's boundary as a polyline.
#include <cmath>
#include <string>

#include "host/commands/layouts/layouts_commands.h"
#include "host/commands/layouts/selection.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/spatialfilter.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/gi/clipboundary.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The block references among a selection.
AcDbObjectIdArray selectReferences() {
  // A cancelled selection and one without references both come back empty, so they share this
  // message.
  AcDbObjectIdArray references = pxaSelectOfKind(AcDbBlockReference::desc());
  if (references.isEmpty()) acutPrintf(L"\nNo block references selected.");
  return references;
}

// The boundary in world coordinates: a picked polyline's vertices or a rectangle.
bool askBoundary(AcGePoint2dArray& points) {
  // Gives one of two forms: all the vertices of a polyline, or just two points for a rectangle,
  // which boundaryPolyline later has to expand.
  acedInitGet(0, L"Select Rectangular");
  wchar_t answer[32] = L"Rectangular";
  const int rc = acedGetKword(
      L"\nSpecify clipping boundary:\n[Select polyline/Rectangular] <Rectangular>: ", answer);
  if (rc != RTNORM && rc != RTNONE) return false;
  if (rxEqualNoCase(answer, L"Select")) {
    AcDbObjectId id;
    ads_point pick;
    if (pxaAskForEntity(L"\nSelect polyline: ", id, pick, nullptr) != RTNORM) return false;
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    if (!polyline) {
      acutPrintf(L"\nThe boundary must be a lightweight polyline.");
      return false;
    }
    // Only X and Y are kept, since the boundary is flat. Whether the outline can serve as a clip
    // is judged later by setDefinition.
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d p;
      polyline->getPointAt(i, p);
      points.append(AcGePoint2d(p.x, p.y));
    }
    return true;
  }
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nSpecify first corner: ", a) != RTNORM ||
      acedGetCorner(a, L"\nSpecify opposite corner: ", b) != RTNORM)
    return false;
  // Sorted into lower left and upper right, so picking 120,20 and then 100,0 still gives 100,0 and
  // 120,20.
  points.append(AcGePoint2d(std::fmin(a[0], b[0]), std::fmin(a[1], b[1])));
  points.append(AcGePoint2d(std::fmax(a[0], b[0]), std::fmax(a[1], b[1])));
  return true;
}

// The boundary is asked once and used for all the references, each of which gets a filter of its
// own.
void newBoundary(const AcDbObjectIdArray& references) {
  AcGePoint2dArray points;
  if (!askBoundary(points)) return;
  for (AcDbObjectId id : references) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
    if (!reference) continue;
    auto* filter = new AcDbSpatialFilter;
    // The plane is the world XY plane at elevation 0. The limits of plus and minus 1e300 leave the
    // depth practically open, and true switches the clip on at once.
    if (filter->setDefinition(points, AcGeVector3d::kZAxis, 0, 1e300, -1e300, true) != Acad::eOk) {
      // The filter is not in the drawing yet, so it has to be deleted by hand. The loop ends here
      // because the next reference would be given the same points.
      delete filter;
      acutPrintf(L"\nInvalid boundary: it must enclose an area without crossing itself.");
      pxaFailCommand();
      return;
    }
    // The points are in world coordinates, and the inverse of the reference's present transform
    // takes them into the block's own. That ties the clip to the block, so it follows when the
    // reference is moved later.
    filter->setOriginalInverseBlockXform(reference->blockTransform().inverse());
    if (AcDbIndexFilterManager::addFilter(reference.get(), filter) != Acad::eOk) {
      delete filter;
      continue;
    }
    // Once added, the filter belongs to the drawing: it must be closed, not deleted.
    filter->close();
    reference->recordGraphicsModified();
  }
}

// Calls the change for each reference that has a clip, with the reference open for write and the
// filter's id; references without a filter are skipped.
template <class Change>
void changeFilters(const AcDbObjectIdArray& references, Change change) {
  for (AcDbObjectId id : references) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
    AcDbSpatialFilter* read = reference ? acdbOpenSpatialFilter(reference.get()) : nullptr;
    if (!read) continue;
    // Only the id is kept and the filter is closed again, because the change opens it itself, in
    // some cases for write, which an object still open for read would refuse.
    const AcDbObjectId filterId = read->objectId();
    read->close();
    change(reference.get(), filterId);
    // The filter is an object apart from the reference, so the reference must be told that its
    // picture has changed.
    reference->recordGraphicsModified();
  }
}

// The clip's boundary, as the reference shows it now, as a closed polyline beside it.
void boundaryPolyline(AcDbBlockReference* reference, AcDbObjectId filterId) {
  Opened<AcDbSpatialFilter> filter(filterId, AcDb::kForRead);
  AcGiClipBoundary clip;
  if (!filter || !filter->clipBoundary(clip)) return;
  AcGePoint2dArray corners = clip.points;
  // Two points stand for a rectangle, and a polyline needs all four corners: 100,0 and 120,20
  // become 100,0, 120,0, 120,20 and 100,20. Both are copied first, as the array is emptied before
  // it is refilled.
  if (corners.length() == 2) {
    const AcGePoint2d a = corners[0], b = corners[1];
    corners.setLogicalLength(0);
    for (const AcGePoint2d& p : {a, AcGePoint2d(b.x, a.y), b, AcGePoint2d(a.x, b.y)})
      corners.append(p);
  }
  // Goes from clip space back to the block and then through the present transform. If the
  // reference was moved by 10 in X after clipping, the outline is drawn 10 further along too.
  const AcGeMatrix3d toWorld = reference->blockTransform() * clip.toClipSpace.inverse();
  auto* polyline = new AcDbPolyline;
  for (const AcGePoint2d& corner : corners) {
    AcGePoint3d p = AcGePoint3d(corner.x, corner.y, 0).transformBy(toWorld);
    polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(p.x, p.y));
  }
  polyline->setClosed(true);
  polyline->setPropertiesFrom(reference);
  // Goes into the block that holds the reference, so it lands in the same space.
  pxaAppendToBlock(reference->ownerId(), polyline);
}

}  // namespace

namespace hostcmd {

void xclipCommand() {
  const AcDbObjectIdArray references = selectReferences();
  if (references.isEmpty()) return;
  acedInitGet(0, L"ON OFF Delete Polyline New");
  wchar_t option[32] = L"New";
  const int rc = acedGetKword(
      L"\nEnter clipping option [ON/OFF/Delete/generate Polyline/New boundary] <New>: ", option);
  if (rc != RTNORM && rc != RTNONE) return;
  if (rxEqualNoCase(option, L"ON") || rxEqualNoCase(option, L"OFF")) {
    const bool on = rxEqualNoCase(option, L"ON");
    // Switching off keeps the filter and its boundary, so ON can bring the same clip back; Delete
    // below erases the filter.
    changeFilters(references, [on](AcDbBlockReference*, AcDbObjectId id) {
      if (Opened<AcDbSpatialFilter> filter(id, AcDb::kForWrite); filter) filter->setEnabled(on);
    });
  } else if (rxEqualNoCase(option, L"Delete")) {
    changeFilters(references, [](AcDbBlockReference*, AcDbObjectId id) {
      if (Opened<AcDbSpatialFilter> filter(id, AcDb::kForWrite); filter) filter->erase();
    });
  } else if (rxEqualNoCase(option, L"Polyline")) {
    changeFilters(references, boundaryPolyline);
  } else {
    // Reached by New and by Enter, which leaves the preset option in place.
    newBoundary(references);
  }
}

}  // namespace hostcmd
