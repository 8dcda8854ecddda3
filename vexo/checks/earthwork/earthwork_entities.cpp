/*
 * Creates, reads, changes and erases drawing entities for the earthwork commands. TfMakeText and
 * TfMakeCircle build an entity and leave the layer, the append and the cleanup to appendWithLayer.
 * TfSelectOnLayer turns a filter into a list of ids, which TfEraseLayer passes to TfEraseAll.
 * Functions taking an ads_name first translate it to an object id or a list of ids.
 */
#include "vexo/checks/earthwork/earthwork_entities.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace vexo {
namespace {

constexpr double kWidthFactor = 0.7;

// Gives a new entity the drawing's defaults, then the layer, and appends it: 1, or 0 after
// deleting it.
int appendWithLayer(AcDbEntity* made, const CString& layer) {
  // Ownership passes in here, so a failed append deletes the entity; callers must not touch the
  // pointer afterwards.
  std::unique_ptr<AcDbEntity> entity(made);
  // The defaults include the current layer, so setting them after setLayer would undo the
  // requested one.
  entity->setDatabaseDefaults();
  entity->setLayer(layer);
  if (!M_Append(entity.get())) return 0;
  entity.release()->close();
  return 1;
}

}  // namespace

int TfMakeText(const CString& layer, const CString& style, const CString& text,
               const CString& area, double x, double y, double height, int attach) {
  AcDbObjectId styleId;
  M_GetTextstyleId(style, styleId);
  const AcGePoint3d at(x, y, 0);
  auto made = std::make_unique<AcDbText>(at, text.GetString(), styleId, height, 0.0);
  made->setHorizontalMode(AcDb::kTextCenter);
  made->setWidthFactor(kWidthFactor);
  // A text that is not left-aligned is placed by its alignment point, so setting the position
  // alone would not hold it at (x, y).
  made->setAlignmentPoint(at);
  if (attach == 1) M_AddXdata(made.get(), kAreaApplication, area);
  return appendWithLayer(made.release(), layer);
}

int TfMakeCircle(const CString& layer, const ads_point centre, double radius) {
  AcGePoint3d world;
  M_ads_pt(centre, world);
  // The normal is the world Z axis, so the circle lies parallel to the world XY plane even in a
  // tilted UCS.
  return appendWithLayer(new AcDbCircle(world, AcGeVector3d::kZAxis, radius), layer);
}

int TfReadText(const ads_name name, CString& text, CString& area) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  Opened<AcDbText> entity(id, AcDb::kForRead);
  if (!entity) return 0;
  text = M_GetEntTextStr(entity.get());
  M_GetXdata(entity.get(), kAreaApplication, area);
  return 1;
}

void TfSetTextString(const ads_name name, const CString& text) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return;
  Opened<AcDbText> entity(id, AcDb::kForWrite);
  if (entity) entity->setTextString(text.GetString());
}

void TfEraseAll(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

void TfEraseSet(const ads_name selection) { TfEraseAll(pxaSelectionSetIds(selection)); }

AcDbObjectIdArray TfSelectOnLayer(const wchar_t* types, const CString& layer) {
  // Selection filters read layer names as wildcard patterns: unescaped, A#1 would also match a
  // layer A21, and TfEraseLayer would erase its entities too.
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  // An empty layer name leaves out group 8 and so the layer test; types must then be non-null,
  // since they are the whole filter.
  ResbufChain filter(layer.IsEmpty() ? acutBuildList(RTDXF0, types, 0)
                     : types ? acutBuildList(RTDXF0, types, 8, escaped.c_str(), 0)
                             : acutBuildList(8, escaped.c_str(), 0));
  SelectionSetGuard selection;
  // A search that finds nothing does not return RTNORM either, so no match and a failed search
  // both give an empty list.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

void TfEraseLayer(const CString& layer) { TfEraseAll(TfSelectOnLayer(nullptr, layer)); }

}  // namespace vexo
