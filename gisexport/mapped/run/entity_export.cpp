/*
 * Takes the entities of a layer one by one, breaks compound ones into pieces and passes the simple
 * pieces to a MappedFeatureWriter. ExportEntities owns the cursor and opens each entity,
 * ExportEntity chooses between writing a parcel whole, exploding and converting, and ConvertEntity
 * picks the write method by class. ExportEntity calls itself for the pieces, so nested blocks are
 * followed down. The top entity travels along unchanged, because attribute values are looked up on
 * it.
 */
#include "gisexport/mapped/run/entity_export.h"

#include <memory>

#include "gisexport/common/parcel_records.h"
#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/objectiterator.h"
#include "host/db/trace.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/text_styles.h"

namespace gisexport {
namespace {

// The compound kinds by class name, tested with their derived kinds.
constexpr const wchar_t* kExplodedClassNames[] = {
    L"AcDbBlockReference", L"AcDbDimension",   L"AcDbMText",       L"AcDbPxaBuild",
    L"AcdbPxaxgBuild",     L"AcdbPxaLine",     L"AcdbPxaZb",       L"AcdbPxaxgSupwt",
    L"AcdbPxaxgRain",      L"AcdbPxaxgSewage", L"AcdbPxaxgDrain",  L"AcdbPxaxgPower",
    L"AcdbPxaxgTelec",     L"AcdbPxaLand",
};

// Deletes the pieces of an explode, which belong to no database.
class ExplodedPieces {
 public:
  ~ExplodedPieces() {
    // The array holds untyped pointers and does not delete what they point to. Each level of
    // nesting has its own holder, so its pieces live until all that came from them is written.
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  }
  AcDbVoidPtrArray pieces;
};

// A block reference's pieces are its block's entities placed by the reference, attribute
// definitions kept as definitions and its own attributes left out; other kinds explode as the
// host explodes them.
Acad::ErrorStatus explodePieces(const AcDbEntity* entity, AcDbVoidPtrArray& pieces) {
  const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
  if (!reference) return entity->explode(pieces);
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  if (!block) return block.status();
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (Acad::ErrorStatus es = block->newIterator(raw); es != Acad::eOk) return es;
  std::unique_ptr<AcDbBlockTableRecordIterator> entities(raw);
  const AcGeMatrix3d xform = reference->blockTransform();
  for (; !entities->done(); entities->step()) {
    AcDbEntity* open = nullptr;
    // An entity that cannot be opened is left out, while a copy that fails below ends the whole
    // explode.
    if (entities->getEntity(open, AcDb::kForRead) != Acad::eOk) continue;
    Opened<AcDbEntity> inBlock(open);
    AcDbEntity* copy = nullptr;
    // Copies already made stay in pieces, where the caller's ExplodedPieces deletes them.
    if (Acad::ErrorStatus es = inBlock->getTransformedCopy(xform, copy); es != Acad::eOk)
      return es;
    pieces.append(copy);
  }
  return Acad::eOk;
}

// A visible attribute definition exported as a point carrying the top reference's attribute
// text of the same tag.
bool exportAttributeValue(const AcDbEntity* top, const AcDbAttributeDefinition* definition,
                          MappedFeatureWriter& writer) {
  const AcDbBlockReference* reference = AcDbBlockReference::cast(top);
  // The value comes from the outermost reference, so a definition in a nested block also looks
  // there. A definition drawn on its own has no reference and gives no feature.
  if (definition->isInvisible() || !reference) return false;
  CString value;
  if (!GetBlockAttValue(reference, M_GetEntAttdefStr(definition), value)) return false;
  // The value is set on a copy, so the definition passed in keeps its own text while the writer
  // gets the position and the attribute's text in one object.
  std::unique_ptr<AcDbAttributeDefinition> copy(
      AcDbAttributeDefinition::cast(definition->clone()));
  if (!copy) return false;
  copy->setTextString(value);
  return writer.WriteTextFeature(copy.get());
}

}  // namespace

bool IsExplodedKind(const AcDbEntity* entity) {
  if (!entity) return false;
  for (const wchar_t* name : kExplodedClassNames) {
    // acrxFindClass gives null for a class that is not registered, for example when the module
    // defining it is not loaded; that name is then passed over.
    const AcRxClass* kind = acrxFindClass(name);
    if (kind && entity->isA()->isDerivedFrom(kind)) return true;
  }
  return false;
}

bool GetBlockAttValue(const AcDbBlockReference* reference, const CString& tag, CString& value) {
  std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
  for (; attributes && !attributes->done(); attributes->step()) {
    Opened<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    // The first attribute with the tag wins, and case does not matter: height matches HEIGHT.
    if (!attribute || M_GetEntAttStr(attribute.get()).CompareNoCase(tag) != 0) continue;
    value = M_GetEntTextStr(attribute.get());
    return true;
  }
  return false;
}

bool ExportEntity(const AcDbEntity* top, const AcDbEntity* piece, MappedFeatureWriter& writer) {
  // An area class takes a parcel or street block whole, not the pieces of its drawing.
  if (IsParcelEntity(piece) && writer.TakesAreas()) return writer.WriteParcelFeature(piece);
  // A parcel bound for a class of another shape type gets this far and is exploded like the other
  // listed kinds.
  if (!IsExplodedKind(piece)) return ConvertEntity(top, piece, writer);
  ExplodedPieces exploded;
  if (explodePieces(piece, exploded.pieces) != Acad::eOk) return false;
  bool written = false;
  for (void* each : exploded.pieces)
    if (ExportEntity(top, static_cast<AcDbEntity*>(each), writer)) written = true;
  return written;
}

bool ConvertEntity(const AcDbEntity* top, const AcDbEntity* piece, MappedFeatureWriter& writer) {
  if (const auto* curve = AcDbCurve::cast(piece)) return writer.WriteCurveFeature(curve);
  // An attribute definition is also a kind of AcDbText, so it must be tested before the text case,
  // or its own text would be written instead of the attribute's value.
  if (const auto* definition = AcDbAttributeDefinition::cast(piece))
    return exportAttributeValue(top, definition, writer);
  if (const auto* text = AcDbText::cast(piece)) return writer.WriteTextFeature(text);
  if (const auto* hatch = AcDbHatch::cast(piece)) return writer.WriteHatchFeature(hatch);
  if (const auto* solid = AcDbSolid::cast(piece)) return writer.WriteSolidFeature(solid);
  if (const auto* polygon = AcDbMPolygon::cast(piece)) return writer.WriteMPolygonFeature(polygon);
  return false;
}

bool ExportEntities(const AcDbObjectIdArray& ids, GisFeatureClass& featureClass,
                    const FieldValueRows& fields) {
  std::unique_ptr<GisInsertCursor> cursor = featureClass.Insert(true);
  if (!cursor) return false;
  MappedFeatureWriter writer(featureClass, *cursor, fields);
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  bool written = false;
  int sinceFlush = 0;
  // A user break ends the loop only; features inserted before it still go to the Release below.
  for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // The counter goes up once for each entity that gave a feature, however many features it gave.
    // The flush comes before the next entity is handled, and the rest is left to Release.
    if (sinceFlush == kEntitiesPerFlush) {
      cursor->Flush();
      sinceFlush = 0;
    }
    Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
    // At the start the entity is its own top; only the pieces of an explode differ from it.
    if (!entity || !ExportEntity(entity.get(), entity.get(), writer)) continue;
    ++sinceFlush;
    written = true;
  }
  acedRestoreStatusBar();
  // A final commit that fails loses what the cursor held: the row is not exported.
  return cursor->Release() && written;
}

}  // namespace gisexport
