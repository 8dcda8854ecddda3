/*
 * Fills a drawing database with a small planning scene, built so that each step hands object ids
 * to the next. The index blocks come first because the parcels and the street block refer to them,
 * and the parcels are appended before the street block, which takes their ids. Model space
 * entities, block contents and viewports all go through append, which closes them, so whatever is
 * set through a pointer must be set before that call. Later steps reach an object by its id and
 * open it again.
 */
#include "examples/sample_parcels/parcels_sample.h"

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/db/viewport.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/notify/notify.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

// One bulge goes with each vertex and shapes the edge that starts there: 0 is straight, 1 a half
// circle, and a positive value turns counterclockwise. The list must therefore be as long as the
// list of points.
AcGeDoubleArray bulges(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double b : list) out.append(b);
  return out;
}

// Hands a new entity to the block record and closes it. The database owns it from then on, so the
// caller keeps only the id and must not use the pointer again.
AcDbObjectId append(AcDbObjectId block, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  AcDbObjectId id;
  record->appendAcDbEntity(id, entity);
  entity->close();
  return id;
}

struct Field {
  const wchar_t* tag;
  double x, y;
  const wchar_t* text;
  // Both default to false, so a field list names them only where one is true.
  bool invisible = false, constant = false;
};

// An index block: a frame of polylines and one attribute definition per field.
AcDbObjectId addIndexBlock(AcDbDatabase& db, const wchar_t* name, double width, double height,
                           std::initializer_list<Field> fields) {
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  {
    // The inner scope closes the table as soon as the record is in it.
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    table->add(id, record);
  }
  // append opens this record for writing for each entity, which needs it closed here first.
  record->close();
  auto* frame = new AcDbPolyline;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(width, 0), AcGePoint2d(width, height),
                        AcGePoint2d(0, height)})
    frame->addVertexAt(frame->numVerts(), p);
  frame->setClosed(true);
  frame->setColorIndex(7);
  append(id, frame);
  // A line at half height parts the two rows of fields: with height 16 it lies at y 8, between the
  // fields at y 10 and those at y 2.
  auto* middle = new AcDbPolyline;
  middle->addVertexAt(0, AcGePoint2d(0, height / 2));
  middle->addVertexAt(1, AcGePoint2d(width, height / 2));
  middle->setColorIndex(7);
  append(id, middle);
  for (const Field& f : fields) {
    // The tag is passed twice, the second time as the prompt.
    auto* field = new AcDbAttributeDefinition(AcGePoint3d(f.x, f.y, 0), f.text, f.tag, f.tag);
    field->setHeight(2.5);
    field->setColorIndex(7);
    field->setInvisible(f.invisible);
    field->setConstant(f.constant);
    append(id, field);
  }
  return id;
}

// A parcel of the code, coloured as land of that use is.
AcDbObjectId addParcel(AcDbDatabase& db, AcdbPxaLand* land, const wchar_t* code,
                       Adesk::UInt16 colour, double rate, AcDbObjectId block) {
  // The caller has already set the outline and the index, since the land is closed by the time
  // this function returns.
  land->setLandCode(CString(code));
  land->setColorIndex(colour);
  land->setCaseRate(rate);
  land->setBuldRate(30);
  land->setGreenRate(35);
  land->setMaxHeight(24);
  land->setTextHeight(3);
  land->setZaxesScale(3);  // prisms tall enough to see in the 3D view
  land->setRgixBlockId(block);
  land->M_CalBasePt();
  return append(db.modelSpaceId(), land);
}

// A land-use hatch on the code's layer with its code text, and a reactor that keeps the text in
// step with the hatch.
void addLandUseHatch(AcDbDatabase& db) {
  auto* text = new AcDbText(AcGePoint3d(28, -52, 0), L"R2", AcDbObjectId::kNull, 5);
  // The text goes in before the hatch is linked to it, because its handle exists only once it is
  // in the database.
  const AcDbObjectId textId = append(db.modelSpaceId(), text);
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults(&db);
  hatch->setPattern(AcDbHatch::kPreDefined, L"NET");
  hatch->setPatternScale(40);
  // The loop repeats its first point at the end, so a rectangle takes five points and five bulges
  // here, while the parcel outlines below leave the repeat out.
  hatch->appendLoop(AcDbHatch::kExternal,
                    points({{0, -70}, {70, -70}, {70, -30}, {0, -30}, {0, -70}}),
                    bulges({0, 0, 0, 0, 0}));
  // Works out the hatch lines from the pattern, scale and loop, so it follows all three.
  hatch->evaluateHatch();
  // The layer is given by name and must exist by now; addAll makes it first.
  hatch->setLayer(L"YD-R2");
  const AcDbObjectId hatchId = append(db.modelSpaceId(), hatch);

  auto* reactor = new AcDbPxaNotify;
  AcDbObjectId reactorId;
  // The reactor is no entity and goes straight into the database, owned by the hatch. It needs an
  // id before it can be attached as a persistent reactor, which is saved with the drawing.
  db.addAcDbObject(reactorId, reactor);
  reactor->setOwnerId(hatchId);
  reactor->close();
  Opened<AcDbHatch> open(hatchId, AcDb::kForWrite);
  Opened<AcDbText> label(textId, AcDb::kForRead);
  // The hatch carries its own handle and the text's handle as strings. Handles stay the same when
  // a drawing is saved and opened again, which object ids do not.
  M_AddXdata(open.get(), CString(L"YD-OWN"), CString(open->handle().text().c_str()));
  M_AddXdata(open.get(), CString(L"YD-CODE"), CString(label->handle().text().c_str()));
  open->addPersistentReactor(reactorId);
}

// A paper layout named after a theme, with a viewport on the parcels.
void addThemeLayout(AcDbDatabase& db, const wchar_t* name) {
  AcDbObjectId layout, block;
  // If the layout cannot be made there is no block to put a viewport in, so the theme is left out.
  if (acdbLayoutManager()->createLayout(name, layout, block, &db) != Acad::eOk) return;
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint(AcGePoint3d(148, 105, 0));
  viewport->setWidth(280);
  viewport->setHeight(190);
  viewport->setViewCenter(AcGePoint2d(140, 0));
  // At 0.9 the 280 by 190 viewport shows about 311 by 211 drawing units around (140, 0), that is x
  // from -15.6 to 295.6 and y from -105.6 to 105.6, which takes in the whole street block outline.
  viewport->setCustomScale(0.9);
  viewport->setNumber(acdbNextViewportNumber(block));
  append(block, viewport);
}

}  // namespace

namespace parcels_sample {

void addAll(AcDbDatabase& db) {
  // The land-use layers in the colours of their codes.
  M_MakeLayer(CString(L"YD-R2"), 0xC2FFFF00, false);
  M_MakeLayer(CString(L"YD-B1"), 0xC2FF0000, false);
  M_MakeLayer(CString(L"YD-G1"), 0xC200FF00, false);
  const AcDbObjectId parcelBlock = addIndexBlock(db, L"ZBK", 36, 16,
                                                 {{L"地块编号", 2, 10, L"0.0"},
                                                  {L"用地主代码", 20, 10, L"0.0"},
                                                  {L"容积率", 2, 2, L"0.000"},
                                                  {L"绿地率", 20, 2, L"0.0"},
                                                  {L"备注", 2, -4, L"0.0", true},
                                                  {L"图例", 30, 13, L"指标", false, true}});
  const AcDbObjectId blockBlock = addIndexBlock(db, L"JQZB", 60, 16,
                                                {{L"地块编号", 2, 10, L""},
                                                 {L"主导性质", 22, 10, L""},
                                                 {L"建筑限高", 40, 10, L""},
                                                 {L"容积率", 2, 2, L""},
                                                 {L"建筑密度", 22, 2, L""},
                                                 {L"绿地率", 40, 2, L""}});

  // A rectangle with a hole and setbacks.
  auto* square = new AcdbPxaLand;
  square->setOutpts(points({{0, 0}, {100, 0}, {100, 60}, {0, 60}}), bulges({0, 0, 0, 0}));
  square->setInpts(points({{60, 35}, {85, 35}, {85, 50}, {60, 50}}), bulges({0, 0, 0, 0}));
  square->setInnums(AcGeIntArray{4, 0, 1, 2, 3});
  square->setBackDistE(5);
  square->setBackDistN(10);
  square->setBackDistS(5);
  square->setBackDistW(10);
  square->setLandIndex(CString(L"A-01"));
  // Collects the parcel ids in the order they are added, for the street block below.
  AcDbObjectIdArray members;
  members.append(addParcel(db, square, L"R2", 2, 1.8, parcelBlock));
  // An L with an arc edge.
  auto* bent = new AcdbPxaLand;
  // The bulge 0.4 belongs to the edge from (200, 0) to (200, 25). Its arc rises 0.4 times half the
  // chord, 5 units, and bows outwards to x 205.
  bent->setOutpts(points({{110, 0}, {200, 0}, {200, 25}, {140, 25}, {140, 60}, {110, 60}}),
                  bulges({0, 0.4, 0, 0, 0, 0}));
  bent->setLandIndex(CString(L"A-02"));
  members.append(addParcel(db, bent, L"B1", 1, 2.5, parcelBlock));
  // A circle of two points.
  auto* round = new AcdbPxaLand;
  // Two half circles join into a full one with centre (245, 30) and radius 20.
  round->setOutpts(points({{225, 30}, {265, 30}}), bulges({1, 1}));
  round->setLandIndex(CString(L"A-03"));
  members.append(addParcel(db, round, L"G1", 3, 0.1, parcelBlock));

  auto* block = new AcdbPxaMLand;
  // Reaches down to y -80 so that the hatch, which ends at y -70, lies inside along with the
  // parcels.
  block->setOutpts(points({{-10, -80}, {280, -80}, {280, 70}, {-10, 70}}), bulges({0, 0, 0, 0}));
  block->setLandIds(members);
  block->setLandIndex(CString(L"JQ-01"));
  block->setLandCode(CString(L"R"));
  block->setLandColor(0xC2F5F0DC);
  block->setHtchPatnm(CString(L"LINE"));
  block->setPatScale(3);
  block->setRgixBlockId(blockBlock);
  // The index point and the two flags are set after this call, so nothing it does can replace
  // them.
  block->resetAllData();
  block->setRgixpt(AcGePoint3d(150, -70, 0));
  block->setViewrgixflg(1);
  block->setViewoutlineflg(1);
  append(db.modelSpaceId(), block);

  addLandUseHatch(db);
  // The model's own theme 模型 is shown in the model's tab, which the window names so.
  for (const wchar_t* theme : {L"用地", L"指标", L"给水", L"设施"}) addThemeLayout(db, theme);
  // Comes after the theme layouts, so the drawing has other paper layouts when this one goes.
  acdbLayoutManager()->deleteLayout(L"Layout1", &db);
}

}  // namespace parcels_sample
