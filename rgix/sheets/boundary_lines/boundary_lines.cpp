// The work of the sheet boundary panel's action buttons: boundary lines made from outlines,
// numbered, read back, changed and merged.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_union.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"
#include "rgix/sheets/sheet_tools/boundary_shapes.h"

namespace rgix {
namespace {

// The width of each line that CreateBoundaryLine makes or WriteBoundary changes; a merged outline
// takes the first line's width instead.
constexpr double kBoundaryWidth = 8.0;

// Colour index by type: 0 gives 1 (red), 1 gives 6 (magenta), and 2 or any other number gives 5
// (blue).
Adesk::UInt16 typeColour(int type) { return type == 0 ? 1 : type == 1 ? 6 : 5; }

// The integer a text starts with; 0 for a text that is not a number.
int integerOf(const CString& text) { return int(std::wcstol(text.GetString(), nullptr, 10)); }

CString numberText(int number) {
  CString text;
  text.Format(L"%d", number);
  return text;
}

// One bulge per vertex, because CreateBoundaryLine turns down arrays of unequal length.
AcGeDoubleArray straightBulges(int count) {
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(count);
  return bulges;
}

// Takes polylines on any layer, so a plain outline can be picked and turned into a boundary by
// WriteBoundary.
resbuf* polylineFilter() { return acutBuildList(RTDXF0, L"LWPOLYLINE", 0); }

// Boundary lines only: lightweight polylines on the boundary layer, matched literally.
resbuf* boundaryFilter() {
  // Selection filters read characters such as # and * as wildcards, so an unescaped layer name
  // holding one could match other layers.
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(L"TX-LIN", 0).GetString());
  return acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layer.c_str(), 0);
}

// The type of the n selected polylines' i-th: two make a road and a land boundary, three a
// road, a text and a land boundary; any other count takes the panel's type.
int typeInSelection(int i, int n, int chosen) {
  // The order of the selection decides: with three lines, i = 0, 1, 2 gives the types 0, 2, 1.
  if (n == 2) return i == 0 ? 0 : 1;
  if (n == 3) return i == 0 ? 0 : i == 1 ? 2 : 1;
  return chosen;
}

// The polyline belongs to no database yet, so the caller owns it until it is appended. Vertices
// beyond the end of the bulges get straight segments.
AcDbPolyline* closedPolyline(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
  auto* pline = new AcDbPolyline;
  for (int i = 0; i < vertices.length(); ++i)
    pline->addVertexAt(i, vertices[i], i < bulges.length() ? bulges[i] : 0);
  pline->setElevation(0);
  pline->setClosed(true);
  return pline;
}

// A closed line needs no closing repeat of its first vertex.
void dropClosingRepeat(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  if (points.length() < 2 || !points.first().isEqualTo(points.last())) return;
  // The repeated vertex's own bulge goes with it, as it only shaped the zero-length closing
  // segment. A square given as 5 points and 5 bulges ends as 4 and 4; given with 4 bulges, it
  // keeps them.
  points.removeLast();
  if (bulges.length() > points.length()) bulges.removeLast();
}

// The outline of a union ring.
AcGePoint2dArray ringPoints(const AcGePoint2dArray& points, int start, int end) {
  AcGePoint2dArray ring;
  // The end index is exclusive: a range of 0 to 5 takes points 0 to 4.
  for (int i = start; i < end; ++i) ring.append(points[i]);
  AcGeDoubleArray bulges = straightBulges(ring.length());
  dropClosingRepeat(ring, bulges);
  return ring;
}

// What a merged outline takes from the first selected line.
struct LineLook {
  AcDbObjectId linetype;
  double width = 0;
  AcCmColor colour;
  double linetypeScale = 1;
  ResbufChain xdata;
};

// Copies what the merge needs, so the line need not stay open during the union and may be erased
// afterwards. The xdata chain is a fresh allocation, which look then owns.
bool readLook(AcDbObjectId id, LineLook& look) {
  Opened<AcDbPolyline> first(id, AcDb::kForRead);
  if (!first) return false;
  look.linetype = first->linetypeId();
  first->getConstantWidth(look.width);
  look.colour = first->color();
  look.linetypeScale = first->linetypeScale();
  look.xdata.reset(first->xData());
  return true;
}

}  // namespace

// Each new boundary except a merged one is made here: the outline is cleaned and checked, drawn
// with the fixed width and the type's colour, and marked with the panel's sheet number and the
// type as xdata. Its id joins m_boundaryIds. Gives 0, with nothing added to the drawing, when the
// outline or the append is refused.
int CStreetLineDlg::CreateBoundaryLine(int type, const AcGePoint2dArray& vertices,
                                       const AcGeDoubleArray& bulges) {
  const CString layer = M_GetLayerText(L"TX-LIN", 1);
  AcGePoint2dArray points = vertices;
  AcGeDoubleArray arcs = bulges;
  if (points.length() != arcs.length()) return 0;
  M_DelPLineRepeatPts(points, arcs);
  M_DelSelfInterPts(points, arcs);
  dropClosingRepeat(points, arcs);
  // Checked again because the cleaning steps above may have changed both arrays, and a bulge must
  // still stand at the index of its vertex.
  if (points.length() != arcs.length() || !M_CheckBorder(points, arcs)) return 0;

  std::unique_ptr<AcDbPolyline> pline(closedPolyline(points, arcs));
  pline->setDatabaseDefaults();
  pline->setConstantWidth(kBoundaryWidth);
  pline->setLayer(layer.GetString());
  pline->setColorIndex(typeColour(type));
  AcDbObjectId id;
  if (!M_Append(pline.get(), id)) return 0;
  // Once appended, the line belongs to the database and must be closed, not deleted. It is still
  // open here, so the xdata can be added before the close.
  AcDbPolyline* line = pline.release();
  M_AddXdata(line, m_codeApp, m_sheetNumber);
  M_AddXdata(line, m_typeApp, numberText(type));
  m_boundaryIds.append(id);
  line->close();
  return 1;
}

// For type 0 the traced outline is not drawn itself: only its extents count, and a rectangle
// fitted from the sheet window and those extents becomes the boundary. Other types keep the
// outline as traced.
int CStreetLineDlg::AddTracedBoundary(int type, const AcGePoint2dArray& vertices,
                                      const AcGeDoubleArray& bulges) {
  if (type != 0) return CreateBoundaryLine(type, vertices, bulges);
  if (vertices.length() < 3 || vertices.length() != bulges.length()) return 0;
  AcDbExtents extents;
  {
    // Built only to be measured and freed at the end of the block; the extents of a polyline take
    // in arcs that bulge past the vertices.
    std::unique_ptr<AcDbPolyline> outline(closedPolyline(vertices, bulges));
    if (outline->getGeomExtents(extents) != Acad::eOk) return 0;
  }
  AcGePoint2d corner1, corner2;
  if (!GetSheetWindow(corner1, corner2)) return 0;
  return FitWindowRectangle(0, corner1, corner2, extents.minPoint(), extents.maxPoint());
}

int CStreetLineDlg::FitWindowRectangle(int type, const AcGePoint2d& corner1,
                                       const AcGePoint2d& corner2, const AcGePoint3d& extentsMin,
                                       const AcGePoint3d& extentsMax) {
  const AcGePoint2dArray corners = windowRectangle(corner1, corner2, extentsMin, extentsMax);
  // No corners means that no rectangle could be fitted, and nothing is drawn.
  if (corners.isEmpty()) return 0;
  return CreateBoundaryLine(type, corners, straightBulges(corners.length()));
}

void CStreetLineDlg::ReadBoundary() {
  AcDbObjectIdArray picked;
  const int status = pickEntities(L"\n选择图则界线:", true, polylineFilter(), picked);
  // A cancel leaves the panel untouched; every other outcome goes on to refresh it, even when
  // nothing was read.
  if (status == RTCAN) return;
  if (status == RTNORM && picked.length() == 1) {
    Opened<AcDbPolyline> line(picked[0], AcDb::kForRead);
    if (line) {
      M_GetXdata(line.get(), m_codeApp, m_sheetNumber);
      CString type;
      // A polyline without type data, which the filter lets through, reads as type 0.
      m_boundaryType = M_GetXdata(line.get(), m_typeApp, type) ? integerOf(type) : 0;
    }
  }
  showMembers();
}

// Gives existing polylines the marks and look that CreateBoundaryLine gives new ones. Their shape
// is neither cleaned nor checked, and m_boundaryIds stays as it is.
void CStreetLineDlg::WriteBoundary() {
  AcDbObjectIdArray picked;
  if (pickEntities(L"\n选择图则界线:", true, polylineFilter(), picked) == RTCAN) return;
  const CString layer = M_GetLayerText(L"TX-LIN", 1);
  for (AcDbObjectId id : picked) {
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    if (!line) continue;
    M_AddXdata(line.get(), m_codeApp, m_sheetNumber);
    M_AddXdata(line.get(), m_typeApp, numberText(m_boundaryType));
    line->setColorIndex(typeColour(m_boundaryType));
    line->setConstantWidth(kBoundaryWidth);
    line->setLayer(layer.GetString());
  }
  acutPrintf(L"\n修改完成!");
}

void CStreetLineDlg::BoundaryFromCurvesInOrder() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetLinkPlinePts(points, bulges)) AddTracedBoundary(m_boundaryType, points, bulges);
}

void CStreetLineDlg::BoundariesFromPolylines() {
  AcDbObjectIdArray picked;
  if (pickEntities(kPickClosedPolylines, false, polylineFilter(), picked) != RTNORM) return;
  const int n = picked.length();
  for (int i = 0; i < n; ++i) {
    ads_name name;
    acdbGetAdsName(name, picked[i]);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // A skipped line still counts in i and n, so the types of the others do not shift.
    if (!M_GetPlineByPline(name, points, bulges)) continue;
    // The source is erased only when a boundary came of it; a refused outline stays in the
    // drawing.
    if (AddTracedBoundary(typeInSelection(i, n, m_boundaryType), points, bulges)) EraseEntity(name);
  }
}

void CStreetLineDlg::BoundaryAroundPoint() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByPt(points, bulges)) AddTracedBoundary(m_boundaryType, points, bulges);
}

// Types other than 0 are traced from lines. Type 0 is a sheet frame: the window is scaled to
// drawing size, dragged into place as a temporary polyline, and then drawn as a boundary where it
// was dropped.
void CStreetLineDlg::DrawBoundary() {
  if (m_boundaryType != 0) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (M_GetPlineByLineOut(points, bulges)) AddTracedBoundary(m_boundaryType, points, bulges);
    return;
  }
  if (!M_GetInt(L"输入比例1比", m_scale, m_scale, 0) || m_scale < 1) return;
  AcGePoint2d corner1, corner2;
  if (!GetSheetWindow(corner1, corner2)) return;
  // The window is in paper millimetres, the drawing in metres.
  const double size = m_scale / 1000.0;
  const AcGePoint2d centre((corner1.x + corner2.x) / 2, (corner1.y + corner2.y) / 2);
  // At 1:500 the factor is 0.5, so a window 420 wide becomes 210 in the drawing. The absolute
  // values let the two corners come in either order.
  AcGePoint2dArray corners = centredRectangle(centre, std::fabs(corner2.x - corner1.x) * size,
                                              std::fabs(corner2.y - corner1.y) * size);
  const AcGeDoubleArray straight = straightBulges(corners.length());

  // Dragging needs an entity that is in the drawing, so this plain frame is appended for the drag
  // alone.
  std::unique_ptr<AcDbPolyline> frame(closedPolyline(corners, straight));
  frame->setColorIndex(1);
  SelectionSetGuard dragged;
  ads_name temporary;
  if (!M_Append(frame.get(), temporary)) return;
  frame.release()->close();
  acedSSAdd(temporary, nullptr, dragged.name());
  const ads_point base = {centre.x, centre.y, 0};
  ads_point placed;
  if (M_Drag(base, dragged.name(), placed, 1) == RTNORM) {
    ads_point world;
    M_Trans(placed, 1, 0, world);
    // The shift is the drop point less the centre: a centre of (100, 50) dropped at (130, 40)
    // moves each corner by (30, -10).
    const AcGeVector2d shift(world[0] - centre.x, world[1] - centre.y);
    for (AcGePoint2d& corner : corners) corner += shift;
    CreateBoundaryLine(0, corners, straight);
  }
  // Runs after a drop and after a cancel alike, since the boundary is a separate line and the
  // dragged frame must not remain.
  EraseEntity(temporary);
}

void CStreetLineDlg::NextSheetNumber() {
  // Only the leading integer survives: "12A" becomes "13", and a text without a number counts as 0
  // and becomes "1".
  m_sheetNumber = numberText(integerOf(m_sheetNumber) + 1);
  showMembers();
  ShowSheetBoundaries(m_sheetNumber, 1);
}

void CStreetLineDlg::PreviousSheetNumber() {
  // Stops at 1, so going back from "1" or from a text without a number gives "1".
  m_sheetNumber = numberText(std::max(integerOf(m_sheetNumber) - 1, 1));
  showMembers();
  ShowSheetBoundaries(m_sheetNumber, 1);
}

// Replaces the selected boundaries by the outlines of their union, one polyline per ring, all with
// the look and xdata of the first selected line. The originals go last, so each early return
// leaves them in place.
void CStreetLineDlg::MergeBoundaries() {
  AcDbObjectIdArray picked;
  if (pickEntities(L"\n选择图则界线:", false, boundaryFilter(), picked) != RTNORM ||
      picked.length() < 2)
    return;
  LineLook look;
  if (!readLook(picked[0], look)) return;
  AcGePoint2dArray points;
  AcGeIntArray ranges;
  if (!M_PolygonUnion(picked, points, ranges)) return;
  const CString layer = M_GetLayerText(L"TX-LIN", 0);
  int appended = 0;
  // ranges holds start and end in pairs: 0, 5, 5, 9 gives one ring of points 0 to 4 and another of
  // points 5 to 8.
  for (int r = 0; r + 1 < ranges.length(); r += 2) {
    const AcGePoint2dArray ring = ringPoints(points, ranges[r], ranges[r + 1]);
    std::unique_ptr<AcDbPolyline> merged(closedPolyline(ring, straightBulges(ring.length())));
    merged->setDatabaseDefaults();
    merged->setConstantWidth(look.width);
    merged->setColor(look.colour);
    // Carries over whatever sheet number and type the first line was marked with, so ReadBoundary
    // finds them on the merged outline.
    merged->setXData(look.xdata.get());
    merged->setLayer(layer.GetString());
    merged->setLinetype(look.linetype);
    merged->setLinetypeScale(look.linetypeScale);
    AcDbObjectId id;
    // A ring that cannot be appended is freed by its unique_ptr, and the next one is tried.
    if (!M_Append(merged.get(), id)) continue;
    merged.release()->close();
    m_boundaryIds.append(id);
    ++appended;
  }
  // With no ring in the drawing, the originals are all there is and must stay.
  if (appended == 0) return;
  for (AcDbObjectId id : picked) {
    ads_name name;
    acdbGetAdsName(name, id);
    EraseEntity(name);
  }
}

// Does nothing when the name no longer resolves or the entity does not open for write, so callers
// get no word of a failure.
void CStreetLineDlg::EraseEntity(const ads_name entity) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return;
  Opened<AcDbEntity> opened(id, AcDb::kForWrite);
  if (opened) opened->erase();
}

}  // namespace rgix
