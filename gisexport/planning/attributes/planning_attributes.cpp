/*
 * Fills the attribute columns of a feature buffer. SetCommonAttributes walks the kind's field set,
 * gets each value as text from commonValueOf and writes it as text or as a number according to the
 * row's type. SetTextAttributes and SetCurveAttributes instead write fixed columns from values
 * their caller has already worked out.
 */
#include "gisexport/planning/attributes/planning_attributes.h"

#include <cwchar>
#include <span>

#include "gisexport/common/feature_fields.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"

namespace gisexport::planning {
namespace {

// The value of a field from the entity: its class, the run's number, its layer, colour and
// linetype, else its extended data under the field's name.
CString commonValueOf(const wchar_t* field, const AcDbEntity* entity,
                      const CString& planningNumber, const CString& layer, const CString& colour,
                      const CString& linetype) {
  // The five built-in names are tested first, so extended data stored under one of them is not
  // consulted.
  const CString name = field;
  if (name.CompareNoCase(L"IDXCODE") == 0) return CString(entity->isA()->name());
  if (name.CompareNoCase(L"GHCODE") == 0) return planningNumber;
  if (name.CompareNoCase(L"LAYNAME") == 0) return layer;
  if (name.CompareNoCase(L"ENTCOLOR") == 0) return colour;
  if (name.CompareNoCase(L"LINETYPE") == 0) return linetype;
  CString value;
  M_GetXdata(entity, name, value);
  return value;
}

// The entity's colour index, or its layer's for by block (0) and by layer (256 and above).
CString colourTextOf(const AcDbEntity* entity, const CString& layer) {
  int index = entity->colorIndex();
  // An entity with index 256 on a layer of colour 3 gives "3"; if the layer cannot be found, the
  // fallback gives "256". An index from 1 to 255 is kept.
  if (index == 0 || index >= 256) index = GetLayerColorIndex(layer);
  CString text;
  text.Format(L"%d", index);
  return text;
}

}  // namespace

int GetLayerColorIndex(const CString& layer) {
  AcDbDatabase* db = plandb::workingDatabase();
  // Each failure below returns 256 too, so a caller cannot tell a missing database from a missing
  // layer.
  if (!db) return 256;
  AcDbObjectId layerId;
  {
    // The raw table pointer is handed to Opened, whose scope ends before the layer record is
    // opened; only the id is carried out.
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return 256;
    Opened<AcDbLayerTable> layers(table);
    if (layers->getAt(layer, layerId) != Acad::eOk) return 256;
  }
  Opened<AcDbLayerTableRecord> record(layerId, AcDb::kForRead);
  if (!record) return 256;
  return record->color().colorIndex();
}

int SetCommonAttributes(int kindId, const AcDbEntity* entity, const CString& planningNumber,
                        const GisFields& fields, GisFeatureBuffer& buffer) {
  std::span<const PlanningField> set;
  if (!entity || !GetKindFields(kindId, set)) return 0;
  // Layer, colour and linetype are the same for every row, so they are read once before the loop.
  const CString layer = M_GetEntLayer(entity);
  const CString colour = colourTextOf(entity, layer);
  const CString linetype = M_GetEntLineType(entity);
  int result = 0;
  for (const PlanningField& row : set) {
    CString value = commonValueOf(row.name, entity, planningNumber, layer, colour, linetype);
    // The blank also serves the real fields, because wcstod finds no number in it and returns 0.
    if (value.IsEmpty()) value = L" ";
    if (row.type == kText) result |= SetTextField(fields, buffer, row.name, value);
    // wcstod takes the leading number and ignores the rest: "12.5m" gives 12.5 and "abc" gives 0.
    // A row that is neither kText nor kReal is not written.
    if (row.type == kReal)
      result |= SetDoubleField(fields, buffer, row.name, std::wcstod(value.GetString(), nullptr));
  }
  return result;
}

int SetTextAttributes(const GisFields& fields, GisFeatureBuffer& buffer, double angle,
                      double height, double widthFactor, double oblique, const CString& text,
                      const CString& style) {
  // The results of the single writes are not passed on, so the return value does not show whether
  // a column exists.
  SetTextField(fields, buffer, L"TextStr", text);
  SetTextField(fields, buffer, L"TextSty", style);
  SetDoubleField(fields, buffer, L"TextHgt", height);
  SetDoubleField(fields, buffer, L"TextAng", angle);
  SetDoubleField(fields, buffer, L"TextSca", widthFactor);
  SetDoubleField(fields, buffer, L"TextObq", oblique);
  return 1;
}

int SetCurveAttributes(const GisFields& fields, GisFeatureBuffer& buffer,
                       const CurveElements& elements) {
  SetDoubleField(fields, buffer, L"CurRadius", elements.radius);
  // CurveLen takes the arc length, while CurveArc takes the `external` element.
  SetDoubleField(fields, buffer, L"CurveLen", elements.arcLength);
  SetDoubleField(fields, buffer, L"CurveArc", elements.external);
  SetDoubleField(fields, buffer, L"Curvetang", elements.tangent);
  SetDoubleField(fields, buffer, L"CurveAng", elements.halfAngle);
  return 1;
}

}  // namespace gisexport::planning
