// A small regulatory plan for the plan-sheet tests, built in the working drawing: two street
// blocks with a road between them over 400 x 130, parcels with their index points, a page
// template (frame, main and position boxes marked "TUZE", a sheet-number text marked "TuzeCode",
// three index blocks "图则指标" keyed 3, 1, 2 and a scale bar "图则比例尺") and sheet boundaries.
#pragma once

#include <initializer_list>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/db/xrecord.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/sheet_blocks.h"

namespace plantest {

// Where the page template lies in model space, and its boxes.
inline constexpr double kPageX = 1000, kPageY = 1000, kPageW = 420, kPageH = 297;
inline constexpr double kMainX0 = 1010, kMainY0 = 1010, kMainX1 = 1290, kMainY1 = 1287;
inline constexpr double kPlaceX0 = 1300, kPlaceY0 = 1200, kPlaceX1 = 1410, kPlaceY1 = 1287;
// The planning area the position viewport shows.
inline constexpr double kModelX1 = 400, kModelY1 = 130;

inline AcDbObjectId append(AcDbEntity* entity, const wchar_t* layer = nullptr) {
  if (layer) {
    M_MakeLayer(layer, 7, false);
    entity->setLayer(layer);
  }
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

inline AcDbPolyline* rectangle(double x0, double y0, double x1, double y1) {
  auto* outline = new AcDbPolyline;
  const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (unsigned i = 0; i < 4; ++i)
    outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  outline->setClosed(true);
  return outline;
}

// Sets one xdata text on the entity.
inline void mark(AcDbObjectId id, const wchar_t* application, const wchar_t* value) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  M_AddXdata(entity.get(), application, value);
}

inline AcDbObjectId addRectangle(double x0, double y0, double x1, double y1,
                                 const wchar_t* layer = nullptr) {
  return append(rectangle(x0, y0, x1, y1), layer);
}

// The colour a parcel of the land-use code is filled with, as the demo shows it.
inline Adesk::UInt16 landUseColour(const wchar_t* code) {
  const struct {
    const wchar_t* code;
    Adesk::UInt16 colour;
  } colours[] = {{L"R2", 50}, {L"B1", 1}, {L"G1", 3}, {L"A33", 6}};
  for (const auto& c : colours)
    if (CString(code) == c.code) return c.colour;
  return 8;
}

// A parcel over the rectangle with its number, code and floor-area ratio; its index point is the
// rectangle's centre.
inline AcDbObjectId addParcel(const wchar_t* number, const wchar_t* code, double rate, double x0,
                              double y0, double x1, double y1) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  land->setOutpts(landtest::rectangle(x0, y0, x1, y1), landtest::zeros(4));
  land->setLandIndex(number);
  land->setLandCode(code);
  land->setCaseRate(rate);
  land->setRgixpt(AcGePoint3d((x0 + x1) / 2, (y0 + y1) / 2, 0));
  land->setColorIndex(landUseColour(code));
  return append(land, L"DY-LAND");
}

// A block definition of polylines and attribute definitions (tags at increasing heights).
inline AcDbObjectId defineBlock(const wchar_t* name, std::initializer_list<const wchar_t*> tags,
                                double width, double height) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  {
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    table->add(id, record);
  }
  AcDbPolyline* frame = rectangle(0, 0, width, height);
  record->appendAcDbEntity(frame);
  frame->close();
  double y = 1;
  for (const wchar_t* tag : tags) {
    auto* field = new AcDbAttributeDefinition(AcGePoint3d(1, y, 0), L"", tag, tag);
    field->setHeight(2);
    record->appendAcDbEntity(field);
    field->close();
    y += 3;
  }
  record->close();
  return id;
}

// A reference of the block at the point with its attributes' texts, by tag in that order.
inline AcDbObjectId insertBlock(
    AcDbObjectId block, double x, double y,
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
  auto* reference = new AcDbBlockReference(AcGePoint3d(x, y, 0), block);
  AcDbObjectId id;
  M_Append(reference, id);
  double dy = 1;
  for (const auto& [tag, text] : values) {
    auto* attribute = new AcDbAttribute(AcGePoint3d(x + 1, y + dy, 0), text, tag);
    attribute->setHeight(2);
    reference->appendAttribute(attribute);
    attribute->close();
    dy += 3;
  }
  reference->close();
  return id;
}

// The attribute texts of a reference by tag.
inline CString attributeText(AcDbObjectId reference, const wchar_t* tag) {
  Opened<AcDbBlockReference> block(reference, AcDb::kForRead);
  if (!block) return L"?";
  for (AcDbObjectId id : rgix::attributesOf(*block.get())) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    if (attribute && CString(attribute->tagConst()).CompareNoCase(tag) == 0)
      return attribute->textStringConst();
  }
  return L"?";
}

struct Plan {
  std::vector<AcDbObjectId> streetBlocks, roads, parcels;
  AcDbObjectIdArray page;  // the page template's entities, as SetTuzeParm picks them
  AcDbObjectId frame, mainBox, placeBox, codeText, scaleBar;
  std::vector<AcDbObjectId> indexBlocks;  // keyed 3, 1, 2
};

// Street blocks, a road, parcels, A-10 (left block) and B-01 (right block).
inline void addModel(Plan& plan) {
  plan.streetBlocks.push_back(addRectangle(0, 0, 190, 130, L"DL-HX"));
  plan.streetBlocks.push_back(addRectangle(210, 0, 400, 130, L"DL-HX"));
  plan.roads.push_back(
      append(new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(200, 130, 0)), L"DL-ZX"));
  plan.parcels.push_back(addParcel(L"A-10", L"B1", 2.5, 10, 10, 60, 60));
  plan.parcels.push_back(addParcel(L"A-01", L"R2", 1.8, 70, 10, 120, 60));
  plan.parcels.push_back(addParcel(L"A-02", L"G1", 0.125, 130, 10, 180, 60));
  plan.parcels.push_back(addParcel(L"B-01", L"A33", 1.2, 220, 10, 390, 120));
}

// The page template at kPageX, kPageY.
inline void addPage(Plan& plan) {
  plan.frame = addRectangle(kPageX, kPageY, kPageX + kPageW, kPageY + kPageH, L"TX-TUZ");
  plan.mainBox = addRectangle(kMainX0, kMainY0, kMainX1, kMainY1, L"TX-TUZ");
  mark(plan.mainBox, L"TUZE", L"1");
  plan.placeBox = addRectangle(kPlaceX0, kPlaceY0, kPlaceX1, kPlaceY1, L"TX-TUZ");
  mark(plan.placeBox, L"TUZE", L"2");
  plan.codeText = append(
      new AcDbText(AcGePoint3d(1300, 1010, 0), L"图则[1] 第[2]页 编号[3]", AcDbObjectId::kNull, 3),
      L"TX-TUZ");
  mark(plan.codeText, L"TuzeCode", L"1");
  const AcDbObjectId index =
      defineBlock(L"图则指标", {L"地块编号", L"用地代码", L"容积率"}, 50, 10);
  for (const wchar_t* key : {L"3", L"1", L"2"})
    plan.indexBlocks.push_back(
        insertBlock(index, 1300, 1100 + 20 * plan.indexBlocks.size(),
                    {{L"地块编号", key}, {L"用地代码", L"-"}, {L"容积率", L"-"}}));
  const AcDbObjectId bar = defineBlock(L"图则比例尺", {L"刻度1", L"刻度2", L"刻度3"}, 40, 4);
  plan.scaleBar =
      insertBlock(bar, 1300, 1050, {{L"刻度1", L"0"}, {L"刻度2", L"0"}, {L"刻度3", L"0m"}});
  for (AcDbObjectId id : {plan.frame, plan.mainBox, plan.placeBox, plan.codeText, plan.scaleBar})
    plan.page.append(id);
  for (AcDbObjectId id : plan.indexBlocks) plan.page.append(id);
}

inline Plan makePlan() {
  Plan plan;
  addModel(plan);
  addPage(plan);
  return plan;
}

// The answers SetTuzeParm takes for the fixture's page: the page (by the marked boxes), and the
// planning area for the position viewport.
inline std::vector<std::wstring> setTuzeParmAnswers() {
  return {L"W", L"999,999", L"1421,1298", L"", L"0,0", L"400,130"};
}

// Files an xrecord of the chain under the key of "pxa_dict"; false when it could not.
inline bool storeXrecord(const wchar_t* key, const resbuf* chain) {
  auto* record = new AcDbXrecord;
  if (!M_AddEntToDict(L"pxa_dict", key, record)) {
    delete record;
    return false;
  }
  record->setFromRbChain(chain);
  record->close();
  return true;
}

// A viewport kind's layer list ("道路视口" and so on): the names as group-1 texts.
inline bool storeLayerList(const wchar_t* key, std::initializer_list<const wchar_t*> names) {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const wchar_t* name : names) {
    resbuf* rb = acutBuildList(1, name, 0);
    (tail ? tail->rbnext : head) = rb;
    tail = rb;
  }
  ResbufChain chain(head);
  return storeXrecord(key, chain.get());
}

// A sheet boundary: a closed polyline on TX-LIN with its sheet number and kind ("0" road,
// "1" land, "2" text).
inline AcDbObjectId addSheetBoundary(const wchar_t* code, const wchar_t* type, double x0, double y0,
                                     double x1, double y1) {
  const AcDbObjectId id = addRectangle(x0, y0, x1, y1, L"TX-LIN");
  mark(id, L"StreetCode", code);
  mark(id, L"StreetType", type);
  return id;
}

// The three boundaries of a sheet over the rectangle: road the rectangle, land and text 5 inside.
inline void addSheet(const wchar_t* code, double x0, double y0, double x1, double y1) {
  addSheetBoundary(code, L"0", x0, y0, x1, y1);
  addSheetBoundary(code, L"1", x0 + 5, y0 + 5, x1 - 5, y1 - 5);
  addSheetBoundary(code, L"2", x0 + 5, y0 + 5, x1 - 5, y1 - 5);
}

// The sheet layers, the layer lists of the four viewport kinds and the page stored by SetTuzeParm
// from its marked boxes, as the sheet makers find them.
inline void storeSheetSetup() {
  for (const wchar_t* name : {L"TX-LIN", L"TX-TZV", L"TX-TUZ", L"DY-LAND", L"DL-HX"})
    M_MakeLayer(name, 7, false);
  storeLayerList(L"道路视口", {L"DY-LAND", L"TX-LIN"});
  storeLayerList(L"用地视口", {L"DL-HX", L"TX-LIN"});
  storeLayerList(L"文字视口", {L"DY-LAND", L"DL-HX"});
  storeLayerList(L"位置视口", {L"TX-LIN"});
  CapturedOutput quiet;
  ScriptedAnswers script({L"W", L"999,999", L"1421,1298", L"", L"0,0", L"400,130"});
  rgix::SetTuzeParm();
}

}  // namespace plantest
