// The table records (linetypes, layers, text styles) and block definitions filled from the
// drawing and building new ones.
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "plandb/helpers/layers.h"
#include "pxa/core/exchange/exchange_records.h"

namespace pxa {

// Moves layers, text styles, linetypes and block definitions between the drawing's tables and
// their exchange records. FromRecord replaces ids with names and flags with 0 or 1, and ToRecord
// sets the same values on a table record supplied by the caller. A layer finds its linetype by
// name in the working drawing, so linetypes have to be restored before layers. Block definitions
// also carry their contents: a table of functions turns each supported entity into a record, and
// on the way back the record's class name selects the entity type to build.
int CPxaLayer::FromRecord(const AcDbLayerTableRecord* record) {
  if (!record) return 0;
  m_name = M_GetTableName(record);
  m_color = record->color().color();
  m_frozen = record->isFrozen() ? 1 : 0;
  m_locked = record->isLocked() ? 1 : 0;
  m_off = record->isOff() ? 1 : 0;
  Opened<AcDbLinetypeTableRecord> linetype(record->linetypeObjectId(), AcDb::kForRead);
  // An unopenable linetype is filed as an empty name, which ToRecord takes as a reason to leave
  // the layer's linetype alone.
  m_linetype = linetype ? M_GetTableName(linetype.get()) : CString();
  return 1;
}

int CPxaLayer::ToRecord(AcDbLayerTableRecord* record) const {
  if (!record) return 0;
  record->setName(m_name.GetString());
  AcCmColor color;
  color.setColor(m_color);
  record->setColor(color);
  record->setIsFrozen(m_frozen != 0);
  record->setIsLocked(m_locked != 0);
  record->setIsOff(m_off != 0);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // The lookup is made only with a working drawing and a non-empty name. If it finds nothing, the
  // layer keeps the linetype it already had and the method still returns 1.
  if (AcDbObjectId linetype = db && !m_linetype.IsEmpty()
                                  ? acdbSymbolLookup(db->linetypeTableId(), m_linetype.GetString())
                                  : AcDbObjectId::kNull;
      !linetype.isNull())
    record->setLinetypeObjectId(linetype);
  return 1;
}

int CPxaTextStyle::FromRecord(const AcDbTextStyleTableRecord* record) {
  if (!record) return 0;
  m_name = M_GetTableName(record);
  m_bigFont = record->bigFontFileName().c_str();
  m_fontFile = record->fileName().c_str();
  m_flagBits = record->flagBits();
  m_textSize = record->textSize();
  m_widthFactor = record->xScale();
  m_oblique = record->obliquingAngle();
  m_vertical = record->isVertical() ? 1 : 0;
  m_priorSize = record->priorSize();
  m_shapeFile = record->isShapeFile() ? 1 : 0;
  std::wstring typeface;
  bool bold = false, italic = false;
  // Typeface, bold and italic go through locals because the record stores them as CString and int.
  // If the call fails, those three fields keep their earlier values, which in a new record are
  // empty and 0.
  if (record->font(typeface, bold, italic, m_charset, m_pitchAndFamily) == Acad::eOk) {
    m_typeface = typeface.c_str();
    m_bold = bold ? 1 : 0;
    m_italic = italic ? 1 : 0;
  }
  return 1;
}

int CPxaTextStyle::ToRecord(AcDbTextStyleTableRecord* record) const {
  if (!record) return 0;
  record->setName(m_name.GetString());
  record->setBigFontFileName(m_bigFont.GetString());
  record->setFileName(m_fontFile.GetString());
  // The host takes one byte, so only the low eight bits are passed on: a filed 260 (0x104) becomes
  // 4.
  record->setFlagBits(static_cast<Adesk::UInt8>(m_flagBits & 0xFF));
  record->setIsVertical(m_vertical != 0);
  record->setObliquingAngle(m_oblique);
  record->setTextSize(m_textSize);
  record->setXScale(m_widthFactor);
  record->setPriorSize(m_priorSize);
  record->setIsShapeFile(m_shapeFile != 0);
  record->setFont(m_typeface.GetString(), m_bold != 0, m_italic != 0, m_charset,
                  m_pitchAndFamily);
  return 1;
}

int CPxaLinetype::FromRecord(const AcDbLinetypeTableRecord* record) {
  if (!record) return 0;
  m_name = M_GetTableName(record);
  m_description = record->comments().c_str();
  // The file has two description fields but the host has one comment, so both get the same text.
  m_description2 = m_description;
  m_scaledToFit = record->isScaledToFit() ? 1 : 0;
  m_dashCount = record->numDashes();
  m_patternLength = record->patternLength();
  // Every dash list is cleared before the loop appends to it, so that a record filled twice still
  // has exactly m_dashCount entries in each.
  m_dashLength.clear();
  m_shapeRotation.clear();
  m_shapeScale.clear();
  m_shapeOffsetX.clear();
  m_shapeOffsetY.clear();
  m_shapeNumber.clear();
  m_ucsOriented.clear();
  m_text.clear();
  for (int i = 0; i < m_dashCount; ++i) {
    AcDbLinetypeDash dash;
    record->dashAt(i, dash);
    m_dashLength.push_back(dash.length);
    m_shapeNumber.push_back(dash.shapeNumber);
    m_shapeRotation.push_back(dash.shapeRotation);
    m_shapeScale.push_back(dash.shapeScale);
    m_text.push_back(dash.text.c_str());
    m_ucsOriented.push_back(dash.shapeIsUcsOriented ? 1 : 0);
    m_shapeOffsetX.push_back(dash.shapeOffset.x);
    m_shapeOffsetY.push_back(dash.shapeOffset.y);
  }
  return 1;
}

// The second description is set last, so it is the one that stays.
int CPxaLinetype::ToRecord(AcDbLinetypeTableRecord* record) const {
  if (!record) return 0;
  record->setName(m_name.GetString());
  record->setComments(m_description.GetString());
  record->setComments(m_description2.GetString());
  record->setIsScaledToFit(m_scaledToFit != 0);
  // The dash count is set before the loop because setDashAt addresses dashes by index, and those
  // dashes must exist first.
  record->setNumDashes(m_dashCount);
  record->setPatternLength(m_patternLength);
  // Stops at the shorter of the count and the length list: a count of 4 with 3 lengths sets dashes
  // 0 to 2. The other lists are indexed by the same i, so they must be at least as long as
  // m_dashLength.
  for (int i = 0; i < m_dashCount && std::size_t(i) < m_dashLength.size(); ++i) {
    AcDbLinetypeDash dash;
    dash.length = m_dashLength[i];
    dash.shapeRotation = m_shapeRotation[i];
    dash.shapeScale = m_shapeScale[i];
    dash.shapeOffset = AcGeVector2d(m_shapeOffsetX[i], m_shapeOffsetY[i]);
    dash.shapeNumber = static_cast<Adesk::Int16>(m_shapeNumber[i]);
    dash.shapeIsUcsOriented = m_ucsOriented[i] != 0;
    dash.text = m_text[i].GetString();
    record->setDashAt(i, dash);
  }
  return 1;
}

namespace {

// Fills a record of the kind from an entity of its class; null for an entity of another class.
template <class Record, class Entity>
std::unique_ptr<CPxaEnt> recordFrom(const AcDbEntity* entity) {
  // The cast is the whole test of kind; a null result tells AddEntity to try the next function in
  // the table.
  const Entity* typed = Entity::cast(entity);
  if (!typed) return nullptr;
  auto record = std::make_unique<Record>();
  // The result can be ignored, since FromEntity returns 0 only for a null entity and typed is not
  // null here.
  record->FromEntity(typed);
  return record;
}

// The seven kinds that stand in a block definition, in the order an entity is tested.
using RecordOf = std::unique_ptr<CPxaEnt> (*)(const AcDbEntity*);
// A new kind inside blocks needs an entry here, a case in CreateEntity and a class name that
// entityKindOf accepts inside a block. Block references have no entry, so nested ones are not
// carried.
constexpr RecordOf kBlockKinds[] = {
    &recordFrom<CPxaLine, AcDbLine>,         &recordFrom<CPxaArc, AcDbArc>,
    &recordFrom<CPxaCircle, AcDbCircle>,     &recordFrom<CPxaText, AcDbText>,
    &recordFrom<CPxaPolyline, AcDbPolyline>, &recordFrom<CPxa2dPolyline, AcDb2dPolyline>,
    &recordFrom<CPxaHatch, AcDbHatch>,
};

template <class Entity, class Record>
AcDbEntity* entityFrom(const CPxaEnt& record) {
  auto entity = std::make_unique<Entity>();
  // The cast is unchecked, so the record must really be of class Record; CreateEntity ensures this
  // by choosing the template from the record's own class name. The caller takes ownership of the
  // returned entity.
  static_cast<const Record&>(record).ToEntity(entity.get());
  return entity.release();
}

}  // namespace

int CPxaBlockRec::AddEntity(const AcDbEntity* entity) {
  // The first function that returns a record wins, and the record moves into m_entities, which
  // keeps the block's entity order.
  for (RecordOf kind : kBlockKinds)
    if (std::unique_ptr<CPxaEnt> record = kind(entity)) {
      m_entities.push_back(std::move(record));
      return 1;
    }
  return 0;
}

int CPxaBlockRec::CreateEntity(const CPxaEnt& record, AcDbBlockTableRecord* block) const {
  EntityKind kind;
  // Passing true limits the names to the kinds allowed inside a block, so a block reference record
  // is turned away here; the kBlock case only completes the switch.
  if (!block || !entityKindOf(record.GetClassName(), kind, true)) return 0;
  AcDbEntity* made = nullptr;
  switch (kind) {
    case EntityKind::kLine: made = entityFrom<AcDbLine, CPxaLine>(record); break;
    case EntityKind::kArc: made = entityFrom<AcDbArc, CPxaArc>(record); break;
    case EntityKind::kCircle: made = entityFrom<AcDbCircle, CPxaCircle>(record); break;
    case EntityKind::kText: made = entityFrom<AcDbText, CPxaText>(record); break;
    case EntityKind::kPolyline: made = entityFrom<AcDbPolyline, CPxaPolyline>(record); break;
    case EntityKind::kPolyline2d: made = entityFrom<AcDb2dPolyline, CPxa2dPolyline>(record); break;
    case EntityKind::kHatch: made = entityFrom<AcDbHatch, CPxaHatch>(record); break;
    case EntityKind::kBlock: return 0;
  }
  // A refused entity is missing from the block.
  if (block->appendAcDbEntity(made) == Acad::eOk)
    made->close();
  else
    delete made;
  return 1;
}

int CPxaBlockRec::FromRecord(const AcDbBlockTableRecord* block) {
  m_entities.clear();
  if (!block) return 0;
  m_name = M_GetTableName(block);
  const AcGePoint3d origin = block->origin();
  m_base = {origin.x, origin.y, origin.z};
  int added = 0;
  for (AcDbObjectId id : block->entityIds()) {
    // Erased entities are passed over, so they do not reappear in the exchanged block.
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) added += AddEntity(entity.get());
  }
  // A block holding a line, an arc and a nested reference adds 2 and returns 1. One with only
  // nested references returns 0, although its name and base point have been filled in.
  return added > 0 ? 1 : 0;
}

int CPxaBlockRec::ToRecord(AcDbBlockTableRecord* block) const {
  if (!block) return 0;
  block->setName(m_name.GetString());
  block->setOrigin(AcGePoint3d(m_base[0], m_base[1], m_base[2]));
  block->setComments(L"");
  int created = 0;
  // Entities are created in file order, which is the order FromRecord met them in the source
  // block.
  for (const std::unique_ptr<CPxaEnt>& record : m_entities) created += CreateEntity(*record, block);
  return created > 0 ? 1 : 0;
}

}  // namespace pxa
