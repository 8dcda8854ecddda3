/*
 * Draws zone lines, manholes and elevation labels into the current drawing. Zone lines start from
 * a table row turned into a ZoneLineStyle, which is then used for lines picked point by point and
 * for converted curves alike. Manholes are worked out layer by layer: the drains are shortened
 * first while their old ends are collected, then circles are put at those ends that have none. New
 * entities are held by a unique_ptr until the drawing accepts them, and are then released and
 * closed, since the database owns them from that moment. Xdata records a zone line's label, a
 * drain's shortening and a leader's elevation.
 */
#include "object/tools/pipelines/drainage_drawings.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "object/tools/pipelines/pipe_drawing.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

struct ZoneKind {
  const wchar_t* key;
  const wchar_t* linetype;
  const wchar_t* label;
};
constexpr ZoneKind kZoneKinds[] = {{L"GX-FQHS", L"DASHDOT", L"汇水界线"},
                                   {L"GX-LWJX", L"DIVIDE", L"纳污界线"},
                                   {L"GX-DXQY", L"DASHDOT", L"收发信区"}};

// The layers whose drains get manholes, in their order.
constexpr const wchar_t* kDrainKeys[] = {L"GX-YSX", L"GX-YSXZ", L"GX-WSX",
                                         L"GX-WSXZ", L"GX-PSX",  L"GX-PSXZ"};

constexpr int kMostZonePrompts = 10000;
// Ends closer than this, in drawing units, count as one point and share a manhole.
constexpr double kSameEnd = 0.01;
constexpr int kElevationSnaps = 41;  // endpoint, centre and intersection

double textHeightOr35() {
  double height = 3.5;
  M_GetTextHgt(height);
  // Zero would give manholes without a radius and text without a height, so it falls back to 3.5.
  return height == 0 ? 3.5 : height;
}

int drawingScale() {
  int scale = 1000;
  M_GetPageScale(scale);
  return scale;
}

void styleZoneLine(AcDbEntity* line, const ZoneLineStyle& style) {
  line->setLayer(style.layer.GetString());
  line->setLinetype(style.linetype.GetString());
  line->setLinetypeScale(style.linetypeScale);
  M_AddXdata(line, L"DIM", style.label);
}

// The zone line's first segment; its name, or false when it could not be added.
bool startZoneLine(const ads_point first, const ads_point second, const ZoneLineStyle& style,
                   ads_name& made) {
  auto line = std::make_unique<AcDbPolyline>();
  line->addVertexAt(0, AcGePoint2d(first[0], first[1]));
  line->addVertexAt(1, AcGePoint2d(second[0], second[1]));
  line->setElevation(0);
  // The defaults reset layer, linetype and linetype scale, so they must be set before
  // styleZoneLine gives the line its own.
  line->setDatabaseDefaults();
  line->setConstantWidth(style.width);
  AcDbObjectId id;
  styleZoneLine(line.get(), style);
  // On failure the unique_ptr still owns the line and deletes it.
  if (!M_Append(line.get(), id)) return false;
  line.release()->close();
  return acdbGetAdsName(made, id) == Acad::eOk;
}

AcDbObjectIdArray allOnLayer(const wchar_t* type, const CString& layer) {
  // Group 0 filters on the entity type and group 8 on the layer; mode X below searches the whole
  // drawing without asking the user.
  ResbufChain filter(acutBuildList(RTDXF0, type, 8, layer.GetString(), 0));
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return {};
  return pxaSelectionSetIds(all.name());
}

// Starting at from lets a caller compare a point with the later ones only, so that it does not
// match itself.
bool nearAny(const AcGePoint3d& point, const AcGePoint3dArray& points, int from) {
  for (int i = from; i < points.length(); ++i)
    if (point.distanceTo(points[i]) < kSameEnd) return true;
  return false;
}

// A drain not yet pulled back: its two ends recorded, its end vertices moved back by r.
void pullBackDrain(AcDbPolyline* drain, double r, AcGePoint3dArray& ends) {
  CString done;
  // WellRad marks a drain already shortened. Skipping it keeps a second run from cutting it again
  // and from collecting its shortened ends as new manhole positions.
  if ((M_GetXdata(drain, L"WellRad", done) && !done.IsEmpty()) || drain->numVerts() <= 1) return;
  AcGePoint3d start, end;
  double param = 0, length = 0;
  drain->getStartPoint(start);
  drain->getEndPoint(end);
  drain->getEndParam(param);
  drain->getDistAtParam(param, length);
  // The ends are recorded before anything can fail, so a drain too short to be cut back still gets
  // its manholes.
  ends.append({start.x, start.y, 0});
  ends.append({end.x, end.y, 0});
  AcGePoint3d newStart, newEnd;
  // Both new ends are measured before either vertex moves, because moving the first would change
  // the length. With length 50 and r 1.75 they lie at 1.75 and 48.25.
  if (drain->getPointAtDist(r, newStart) != Acad::eOk ||
      drain->getPointAtDist(length - r, newEnd) != Acad::eOk)
    return;
  if (drain->setPointAt(0, {newStart.x, newStart.y}) != Acad::eOk ||
      drain->setPointAt(drain->numVerts() - 1, {newEnd.x, newEnd.y}) != Acad::eOk)
    return;
  CString radius;
  radius.Format(L"%.2f", r);
  // The mark is written last, so a drain whose vertices could not be set stays unmarked and is
  // tried again on the next run.
  M_AddXdata(drain, L"WellRad", radius);
}

}  // namespace

void DrawZoneBoundary(int kind) {
  if (kind < 0 || kind >= int(std::size(kZoneKinds))) return;
  const ZoneKind& zone = kZoneKinds[kind];
  // Sizes are given for 1:1000 and scaled from there: at 1:500, f is 0.5, the width 0.4 and the
  // linetype scale 0.25.
  const double f = drawingScale() / 1000.0;
  ZoneLineStyle style;
  style.layer = M_GetLayerText(zone.key, 1);
  style.linetype = zone.linetype;
  style.width = 0.8 * f;
  style.linetypeScale = 0.5 * f;
  style.label = zone.label;
  LoadLinetype(style.linetype);
  // Each line finished with Enter or C leads to the next one. Enter before a line exists, a cancel
  // or the curve conversion returns 0 and ends the command.
  while (DrawBoundaryByPoints(style) == 1) {
  }
}

int DrawBoundaryByPoints(const ZoneLineStyle& style) {
  // started means a first point is held, drawn that the polyline exists. The first point alone
  // adds nothing to the drawing; the second creates the line, and later ones extend it.
  bool started = false, drawn = false;
  ads_point first = {0, 0, 0}, last = {0, 0, 0};
  ads_name line;
  for (int prompts = 0; prompts < kMostZonePrompts; ++prompts) {
    // The keywords hold for one input call only, so they are set again before each prompt. The
    // flag 0 lets Enter through as RTNONE.
    acedInitGet(0, L"U u C c O o");
    ads_point picked;
    const int rc = started ? acedGetPoint(last, kZoneNextPoint, picked)
                           : acedGetPoint(nullptr, kZoneFirstPoint, picked);
    if (rc == RTNONE) return drawn ? 1 : 0;
    if (rc == RTNORM) {
      if (!started) {
        std::copy(picked, picked + 3, first);
      } else if (!drawn) {
        if (!startZoneLine(first, picked, style, line)) return 0;
        drawn = true;
      } else {
        M_SetVetx(line, AcGePoint2d(picked[0], picked[1]), 0, 0);
      }
      std::copy(picked, picked + 3, last);
      started = true;
      continue;
    }
    // A cancel ends the command, but the segments drawn so far stay in the drawing.
    if (rc != RTKWORD) return 0;
    wchar_t keyword[16] = {};
    acedGetInput(keyword, 16);
    const wchar_t key = wchar_t(std::towupper(keyword[0]));
    if (key == L'U') {
      if (!drawn) continue;
      // The call returns the point the line now ends at, which becomes the base of the next rubber
      // band.
      const AcGePoint2d back = M_SetVetx(line, AcGePoint2d(), 0, 2);
      last[0] = back.x;
      last[1] = back.y;
    } else if (key == L'C') {
      if (!drawn) return 0;
      M_SetVetx(line, AcGePoint2d(), 0, 1);
      return 1;
    } else if (key == L'O') {
      return ConvertCurvesToBoundary(style);
    }
  }
  return 0;
}

int ConvertCurvesToBoundary(const ZoneLineStyle& style) {
  ResbufChain filter(plandb::pathCurveFilter());
  const wchar_t* prompts[2] = {kSelectCurvesToZone, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name()) != RTNORM) return 0;
  for (AcDbObjectId id : pxaSelectionSetIds(picked.name())) {
    ads_name curve, polyline;
    if (acdbGetAdsName(curve, id) != Acad::eOk || !M_CvtCurvToPln(curve, style.width, polyline))
      continue;
    AcDbObjectId made;
    acdbGetObjectId(made, polyline);
    // The converted polyline is reopened by id for its style; a curve that could not be converted
    // is passed over and the others go on.
    Opened<AcDbPolyline> line(made, AcDb::kForWrite);
    if (!line) continue;
    line->setConstantWidth(style.width);
    styleZoneLine(line.get(), style);
  }
  return 0;
}

void PlaceWells() {
  const double height = textHeightOr35();
  for (const wchar_t* key : kDrainKeys) PlaceWellsOnLayer(key, height);
}

void PlaceWellsOnLayer(const CString& key, double textHeight) {
  const CString layer = M_GetLayerText(key, 1);
  // The radius equals the distance the drains are pulled back, so a straight end segment longer
  // than r stops at the circle's rim. Text height 3.5 gives r 1.75.
  const double r = textHeight / 2;
  const AcDbObjectIdArray drains = allOnLayer(L"LWPOLYLINE", layer);
  if (drains.isEmpty()) return;
  AcGePoint3dArray ends;
  for (AcDbObjectId id : drains) {
    Opened<AcDbPolyline> drain(id, AcDb::kForWrite);
    if (drain) pullBackDrain(drain.get(), r, ends);
  }
  AcGePoint3dArray centres;
  // Collected before new circles are added, so this list holds only earlier ones; the comparison
  // among the ends themselves covers those made in this run.
  CollectWellCentres(layer, centres);
  for (int i = 0; i < ends.length(); ++i) {
    // An end is skipped when a later one lies on it, so the last of a group gets the circle. For
    // ends A, B, A the first A is skipped, then B and the second A are drawn.
    if (nearAny(ends[i], ends, i + 1) || nearAny(ends[i], centres, 0)) continue;
    auto well = std::make_unique<AcDbCircle>(ends[i], AcGeVector3d::kZAxis, r);
    well->setDatabaseDefaults();
    well->setLayer(layer.GetString());
    AcDbObjectId made;
    if (!M_Append(well.get(), made)) continue;
    M_AddXdata(well.get(), L"DimHgt", L"0.0");
    well.release()->close();
  }
}

void CollectWellCentres(const CString& layer, AcGePoint3dArray& centres) {
  // Every circle on the layer counts as a manhole here, whoever drew it.
  for (AcDbObjectId id : allOnLayer(L"circle", layer)) {
    Opened<AcDbCircle> circle(id, AcDb::kForRead);
    if (circle) centres.append(circle->center());
  }
}

void DrawElevationLabels() {
  AcDbObjectId style;
  // The pipeline commands make DIMST; a drawing without them gets it here.
  if (!M_GetPxaStyle(0, style)) M_MakePxaStyle(0, style);
  const CString layer = M_GetLayerText(L"GX-PSDM", 1);
  const double height = textHeightOr35();
  double elevation = 0;
  plandb::SavedModes modes;
  // Object snaps serve the measured point only. They are switched off for the label position,
  // which is free, and on again before the next round.
  M_SetOsMode(kElevationSnaps);
  for (;;) {
    ads_point point, at;
    if (acedGetPoint(nullptr, kElevationPoint, point) != RTNORM) break;
    M_SetOsMode(0);
    double typed = 0;
    // Declining the position or the value drops this label only; the loop ends at the first
    // prompt. An accepted value becomes the default for the next label.
    if (acedGetPoint(point, kElevationLabelPoint, at) == RTNORM &&
        M_GetReal(kElevationValue, elevation, typed, 0)) {
      elevation = typed;
      CString text;
      text.Format(L"%.2f", elevation);
      MakeElevationLabel(layer, {point[0], point[1], point[2]}, {at[0], at[1], at[2]}, height,
                         text, style);
    }
    M_SetOsMode(kElevationSnaps);
  }
}

bool MakeElevationLabel(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& at,
                        double height, const CString& text, AcDbObjectId style) {
  // An estimate of the text's length from its character count and the 0.8 width factor: "12.50" at
  // height 3.5 gives 5 * 3.5 * 0.8 = 14.
  const double w = text.GetLength() * height * 0.8;
  // The shelf runs away from the measured point. With at (100, 50) to its right and w 14, it ends
  // at (114, 50) and the text sits at (107, 51.75); to its left, it ends at (86, 50).
  const double side = point.x < at.x ? 1 : -1;
  const AcGePoint2d end(at.x + side * w, at.y);
  const AcGePoint3d textAt(at.x + side * w / 2, at.y + height / 2, 0);
  auto leader = std::make_unique<AcDbPolyline>();
  leader->addVertexAt(0, AcGePoint2d(point.x, point.y));
  leader->addVertexAt(1, AcGePoint2d(at.x, at.y));
  leader->addVertexAt(2, end);
  leader->setElevation(0);
  leader->setDatabaseDefaults();
  leader->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(leader.get(), id)) return false;
  M_AddXdata(leader.get(), L"DimHgt", text);
  leader.release()->close();
  auto label = std::make_unique<AcDbText>();
  label->setTextString(text.GetString());
  label->setDatabaseDefaults();
  if (!style.isNull()) label->setTextStyle(style);
  label->setHeight(height);
  label->setWidthFactor(0.8);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextBottom);
  label->setPosition(textAt);
  // Text that is not left-justified is placed by its alignment point, so setting the position
  // alone would not be enough.
  label->setAlignmentPoint(textAt);
  label->setLayer(layer.GetString());
  // A failure here returns false but leaves the leader, which is already in the drawing.
  if (!M_Append(label.get(), id)) return false;
  label.release()->close();
  return true;
}

}  // namespace object
