// The mapped-layer export's run: ExportEntities over 20,000 entities of a drawing (18,000 lines
// into a line class, 2,000 block references with two attributes each into a point class) in a
// new GeoPackage, aim below 5 s; and SetFieldValues of eight fields on 100,000 texts, aim below
// 1 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "gisexport/mapped/run/entity_export.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/gis/workspace.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace gisexport;

// Times two parts of the mapped export: ExportEntities on lines and attributed block references,
// and SetFieldValues on single texts. appendTo is the way entities enter the drawing here: it sets
// the database defaults, appends to the given block record, closes the entity and returns its id,
// and the export is later given only such ids. The drawing is built once before the loop, while
// each export round gets a new GeoPackage with two empty classes, made with the timer paused. The
// rows that tie a drawing property to a class field match that field by name, so they must agree
// with the field lists.
AcDbObjectId appendTo(AcDbObjectId space, AcDbEntity* entity, AcDbDatabase& db) {
  entity->setDatabaseDefaults(&db);
  Opened<AcDbBlockTableRecord> owner(space, AcDb::kForWrite);
  AcDbObjectId id;
  owner->appendAcDbEntity(id, entity);
  entity->close();
  return id;
}

// A block of an outline and two visible attribute definitions, NAME and FLOORS.
AcDbObjectId buildingBlock(AcDbDatabase& db) {
  AcDbObjectId block;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"BUILDING");
    blocks->add(block, record);
    // The new record is closed here, and the table at the end of this scope, because appendTo
    // opens the same record for write again and an object takes one writer at a time.
    record->close();
  }
  appendTo(block, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0)), db);
  appendTo(block, new AcDbAttributeDefinition(AcGePoint3d(1, 1, 0), L"", L"NAME", L"名称",
                                              AcDbObjectId::kNull), db);
  appendTo(block, new AcDbAttributeDefinition(AcGePoint3d(1, 3, 0), L"", L"FLOORS", L"层数",
                                              AcDbObjectId::kNull), db);
  return block;
}

// The reference is put into model space and closed first, then opened again by its id to receive
// its attributes. The tags repeat those of the block's definitions, NAME and FLOORS.
AcDbObjectId attributedReference(AcDbDatabase& db, AcDbObjectId block, double x, double y) {
  const AcDbObjectId id =
      appendTo(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(x, y, 0), block), db);
  Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
  // The first element spells out std::pair so that the list's type can be deduced; the second is
  // converted to it.
  for (auto [tag, text] : {std::pair{L"NAME", L"住宅"}, {L"FLOORS", L"6"}}) {
    auto* attribute = new AcDbAttribute(AcGePoint3d(x + 1, y + 1, 0), text, tag,
                                        AcDbObjectId::kNull);
    attribute->setDatabaseDefaults(&db);
    reference->appendAttribute(attribute);
    attribute->close();
  }
  return id;
}

// Both classes share these fields and differ only in the geometry type. TEXT and COLOR are the
// names that the field rows of the export refer to.
GisFields benchClassFields(GisGeometryType type) {
  GisField id, shape, layer, colour;
  id.name = L"OBJECTID";
  id.type = esriFieldTypeOID;
  shape.name = L"Shape";
  shape.type = esriFieldTypeGeometry;
  GisGeometryDef def;
  def.geometryType = type;
  // The shape is declared with heights, for the points and the lines alike.
  def.hasZ = true;
  shape.geometryDef = def;
  layer.name = L"TEXT";
  layer.length = 50;
  colour.name = L"COLOR";
  colour.type = esriFieldTypeInteger;
  return {id, shape, layer, colour};
}

void BM_ExportEntities(benchmark::State& state) {
  WorkingDrawing drawing;
  M_MakeLayer(L"DL-ZX", 1, false);
  const AcDbObjectId block = buildingBlock(drawing.db);
  AcDbObjectIdArray lines, buildings;
  for (int i = 0; i < 18000; ++i) {
    // The lines fill a grid of 200 to a row, 10 apart; the whole-number division gives the row, so
    // the last one, 17,999, starts at (1990, 890).
    const double x = (i % 200) * 10.0, y = (i / 200) * 10.0;
    lines.append(appendTo(drawing.db.modelSpaceId(),
                          new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 8, y + 2, 0)),
                          drawing.db));
  }
  // References stand 50 to a row, 20 apart, so the last one, 1,999, is at (980, 780).
  for (int i = 0; i < 2000; ++i)
    buildings.append(attributedReference(drawing.db, block, (i % 50) * 20.0, (i / 50) * 20.0));
  // The same two fields are filled from different properties: TEXT takes the layer for the lines
  // and the text content for the references, while COLOR takes the colour for both.
  const FieldValueRows lineRows{{ResolveCadProperty(L"基本.图层"), L"TEXT", L"文本"},
                                {ResolveCadProperty(L"基本.颜色"), L"COLOR", L"长整型"}};
  const FieldValueRows textRows{{ResolveCadProperty(L"文字.内容"), L"TEXT", L"文本"},
                                {ResolveCadProperty(L"基本.颜色"), L"COLOR", L"长整型"}};
  for (auto _ : state) {
    // Making the file and its classes is kept out of the measured time, which covers the two
    // export calls.
    state.PauseTiming();
    TemporaryFolder folder(L"pxa-export-bench");
    CString error;
    GisWorkspace::CreateGeoPackage(folder.path(), L"plan.gpkg", error);
    auto workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                                joinPath(folder.path(), L"plan.gpkg"), error);
    auto lineClass = workspace->CreateFeatureClass(L"ROADS", benchClassFields(esriGeometryPolyline),
                                                   L"Shape", error);
    auto pointClass = workspace->CreateFeatureClass(L"NAMES", benchClassFields(esriGeometryPoint),
                                                    L"Shape", error);
    state.ResumeTiming();
    // The references are exported only when the lines were written, so one flag answers for both
    // calls.
    const bool written = ExportEntities(lines, *lineClass, lineRows) &&
                         ExportEntities(buildings, *pointClass, textRows);
    state.PauseTiming();
    state.counters["features"] = double(lineClass->FeatureCount() + pointClass->FeatureCount());
    if (!written) state.SkipWithError("nothing was written");
    // The classes are released before the workspace that made them, and the workspace before the
    // folder that holds its file.
    lineClass.reset();
    pointClass.reset();
    workspace.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExportEntities)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SetFieldValues(benchmark::State& state) {
  WorkingDrawing drawing;
  M_MakeLayer(L"TX-DM", 3, false);
  // The texts are never appended to the drawing, so this vector owns them. It is declared after
  // the drawing and therefore destroyed before it.
  std::vector<std::unique_ptr<AcDbText>> texts;
  for (int i = 0; i < 100000; ++i) {
    // The last two arguments are the height, 2.5, and the rotation, 0.3 radians.
    auto text = std::make_unique<AcDbText>(AcGePoint3d(i, 0, 0), L"人民路",
                                           AcDbObjectId::kNull, 2.5, 0.3);
    text->setDatabaseDefaults(&drawing.db);
    text->setLayer(L"TX-DM");
    texts.push_back(std::move(text));
  }
  // Entry i here, type word i and field F<i> belong together, so the two lists must keep the same
  // length and order.
  const wchar_t* properties[8] = {L"文字.内容", L"文字.高度", L"文字.旋转", L"文字.样式",
                                  L"基本.颜色", L"基本.图层", L"基本.线型", L"基本.线宽"};
  const wchar_t* types[8] = {L"文本",   L"双精度型", L"双精度型", L"文本",
                             L"长整型", L"文本",     L"文本",     L"双精度型"};
  FieldValueRows rows;
  GisFields fields;
  for (int i = 0; i < 8; ++i) {
    CString name;
    name.Format(L"F%d", i);
    // The property names are resolved during the set-up, so the timed loop does not pay for
    // looking them up.
    rows.push_back({ResolveCadProperty(properties[i]), name, types[i]});
    GisField field;
    field.name = name;
    field.length = 50;
    fields.push_back(field);
  }
  for (auto _ : state) {
    int put = 0;
    for (const auto& text : texts) {
      // Each text gets a new buffer with one value slot per field, as a new feature would, so its
      // allocation is part of the measured time.
      GisFeatureBuffer buffer;
      buffer.values.resize(fields.size());
      put += SetFieldValues(rows, text.get(), fields, buffer);
    }
    benchmark::DoNotOptimize(put);
  }
}
BENCHMARK(BM_SetFieldValues)->Unit(benchmark::kMillisecond);

}  // namespace
