/*
 * Copies a drawing's layers and linetypes into maps keyed by object id, then answers lookups from
 * those copies. The constructor does all the reading of the database: it opens each record once,
 * converts it and moves on. The lookups touch only the maps, so a later edit of the drawing does
 * not show until a new resolver is made.
 */
#include "host/plot/drawingresolver.h"

#include <numbers>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

namespace {

// The record ids of one of the drawing's tables.
template <class Table>
std::vector<AcDbObjectId> recordIds(AcDbDatabase* database) {
  Table* table = nullptr;
  if (database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk || !table) return {};
  // The ids are taken as a list before the table is closed, so the caller can open the records
  // with the table no longer open.
  std::vector<AcDbObjectId> ids = table->recordIds();
  table->close();
  return ids;
}

// A linetype record's dashes as a pattern: each dash, then the text or shape it carries.
AcGiLinetype patternOf(const AcDbLinetypeTableRecord& record) {
  AcGiLinetype linetype;
  record.getName(linetype.name);
  linetype.description = record.comments();
  for (int i = 0; i < record.numDashes(); ++i) {
    AcDbLinetypeDash dash;
    if (record.dashAt(i, dash) != Acad::eOk) continue;
    AcGiLinetypeElement element;
    element.length = dash.length;
    linetype.pattern.push_back(element);
    // A dash with neither text nor shape number adds one element; one that carries a mark adds
    // two, the length first.
    if (dash.text.empty() && dash.shapeNumber == 0) continue;
    AcGiLinetypeElement mark;
    // Text wins when a dash has both text and a shape number.
    mark.kind = dash.text.empty() ? AcGiLinetypeElement::kShape : AcGiLinetypeElement::kText;
    mark.text = dash.text;
    mark.scale = dash.shapeScale;
    // The record holds radians and the pattern degrees: pi / 2 becomes 90.
    mark.rotation = dash.shapeRotation * 180 / std::numbers::pi;
    mark.rotationKind =
        dash.shapeIsUcsOriented ? AcGiLinetypeElement::kAbsolute : AcGiLinetypeElement::kRelative;
    mark.xOffset = dash.shapeOffset.x;
    mark.yOffset = dash.shapeOffset.y;
    linetype.pattern.push_back(mark);
  }
  return linetype;
}

}  // namespace

AcPlDrawingResolver::AcPlDrawingResolver(AcDbDatabase* database) {
  // Without a database both maps stay empty and the scale stays 1.
  if (!database) return;
  byLayer_ = database->byLayerLinetype();
  globalScale_ = database->ltscale();
  for (AcDbObjectId id : recordIds<AcDbLayerTable>(database)) {
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForRead);
    if (!record) continue;
    layers_[AcGiObjectId(id).value()] = {record->color(), record->linetypeObjectId(),
                                         static_cast<AcGiLineWeight>(record->lineWeight()),
                                         !record->isOff() && !record->isFrozen()};
  }
  for (AcDbObjectId id : recordIds<AcDbLinetypeTable>(database)) {
    Opened<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
    if (record) linetypes_[AcGiObjectId(id).value()] = patternOf(*record.get());
  }
}

bool AcPlDrawingResolver::layerTraits(AcGiObjectId layerId, AcCmEntityColor& color,
                                      AcGiObjectId& linetypeId, AcGiLineWeight& lineWeight) const {
  auto it = layers_.find(layerId.value());
  // An unknown layer counts as shown, and the caller's colour, linetype and weight keep the values
  // they came with.
  if (it == layers_.end()) return true;
  color = it->second.color;
  linetypeId = it->second.linetypeId;
  lineWeight = it->second.lineWeight;
  return it->second.shown;
}

bool AcPlDrawingResolver::isByLayerLinetype(AcGiObjectId linetypeId) const {
  return linetypeId == byLayer_;
}

const AcGiLinetype* AcPlDrawingResolver::linetype(AcGiObjectId linetypeId) const {
  auto it = linetypes_.find(linetypeId.value());
  // Unknown and continuous linetypes both give null, so the caller needs one test for a plain
  // line. A pointer returned belongs to the map and lasts as long as the resolver.
  return it == linetypes_.end() || it->second.isContinuous() ? nullptr : &it->second;
}
