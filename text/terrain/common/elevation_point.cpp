/*
 * Draws elevation points as a disc marker plus a height label, and keeps their proportions in the
 * registry. A command calls lsdPlacement once to gather text height, ratios, style and layer, then
 * passes that placement to makeLsdPoint for each point. The marker and the label are separate
 * entities, each handed to appendOrDelete.
 */
#include "text/terrain/common/elevation_point.h"

#include <cwchar>

#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/append_entity.h"

namespace text {
namespace {

// Colour index 256 is ByLayer, so marker and label follow the colour of their layer.
constexpr Adesk::UInt16 kMarkerByLayer = 256;

struct RatioValue {
  const wchar_t* name;
  double LsdRatios::*field;
};
// Reading and storing both walk this table, which keeps each registry name tied to one member.
constexpr RatioValue kRatioValues[] = {
    {L"lsd_disx", &LsdRatios::disx},
    {L"lsd_disy", &LsdRatios::disy},
    {L"lsd_disr", &LsdRatios::disr},
};

}  // namespace

double leadingNumber(const wchar_t* text) { return text ? std::wcstod(text, nullptr) : 0.0; }

LsdRatios readLsdRatios() {
  LsdRatios ratios;
  for (const RatioValue& value : kRatioValues) {
    CString stored;
    // The member is assigned only when the registry has the value; otherwise the default from
    // LsdRatios stands.
    if (M_GetPxaReg(value.name, stored)) ratios.*value.field = leadingNumber(stored.GetString());
  }
  return ratios;
}

void storeLsdRatios(const LsdRatios& ratios) {
  for (const RatioValue& value : kRatioValues) {
    CString text;
    text.Format(L"%.2f", ratios.*value.field);
    M_SetPxaReg(value.name, text);
  }
}

LsdPlacement lsdPlacement() {
  LsdPlacement placement;
  M_GetTextHgt(placement.height);
  placement.ratios = readLsdRatios();
  M_MakePxaStyle(0, placement.style);
  placement.layer = M_GetLayerText(L"DX-LSD", 1);
  return placement;
}

void MakeLsdMarker(const CString& layer, double radius, const AcGePoint3d& point) {
  auto* marker = new AcDbPolyline;
  marker->setDatabaseDefaults();
  // Two vertices radius / 2 either side of the centre, joined by bulges of 1, make two half
  // circles. With a constant width equal to the radius, the stroke reaches from the centre to the
  // full radius. For radius 0.35 the centreline lies at 0.175 and the stroke covers 0 to 0.35, a
  // filled disc.
  marker->addVertexAt(0, AcGePoint2d(point.x + radius / 2, point.y), 1.0, -1, -1);
  marker->addVertexAt(1, AcGePoint2d(point.x - radius / 2, point.y), 1.0, -1, -1);
  marker->setClosed(true);
  marker->setConstantWidth(radius);
  marker->setElevation(point.z);
  marker->setColorIndex(kMarkerByLayer);
  marker->setLayer(layer.GetString());
  appendOrDelete(marker);
}

void MakeLsdPoint(const AcGePoint3d& point, double radius, double height, const CString& layer,
                  AcDbObjectId style, double dx, double dy) {
  MakeLsdMarker(layer, radius, point);
  auto* label = new AcDbText;
  label->setDatabaseDefaults();
  CString value;
  value.Format(L"%.2f", point.z);
  label->setTextString(value.GetString());
  // dy is subtracted because it is an offset downwards. With height 3.5 and the default ratios, dx
  // is 2.1 and dy 1.75, so a point at (10, 20, 5) gets "5.00" at (12.1, 18.25, 5).
  label->setPosition(AcGePoint3d(point.x + dx, point.y - dy, point.z));
  label->setTextStyle(style);
  label->setHeight(height);
  label->setRotation(0);
  label->setLayer(layer.GetString());
  label->setColorIndex(kMarkerByLayer);
  appendOrDelete(label);
}

void makeLsdPoint(const LsdPlacement& placement, const AcGePoint3d& point) {
  MakeLsdPoint(point, placement.radius(), placement.height, placement.layer, placement.style,
               placement.dx(), placement.dy());
}

}  // namespace text
