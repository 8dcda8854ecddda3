// write_check_sample FILE: the regulatory plan of the data-check road, on layers named by their
// standard keys. Three east-west roads 400 long at y = 0, 150 and 300, each with its centre line
// (RD-PRM), two red lines half its width away and an information line along the centre line
// carrying the road's name, cross-section, width and class; a frame, a legend, a coordinate
// mark, slopes of 2.5 % and 9 %, two parcels hatched on YD-R2 and one other hatch, a land-use
// code with its circle, two control-index blocks (B-02's height limit below what its indexes
// need), a road name, an outdoor elevation block and a width dimension.
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/rx/resbuf.h"

namespace {

// Builds a drawing database in memory and saves it to the path given on the command line. main
// makes that database the working one first, because the helpers reach it through db(). Layers and
// application names are entered next, since the entities and their extended data refer to them by
// name, and addPlan then draws everything. Nearly all entities pass through append, which hands
// them to model space and closes them, so later changes go through the returned id.
struct Road {
  double y;
  const wchar_t* name;
  const wchar_t* section;  // as the information line holds it
  const wchar_t* width;
  const wchar_t* roadClass;
};

// The parts of each section add up to its width, as in 5+7+16+7+5 = 40, 4+16+4 = 24 and 3+10+3 =
// 16. Keep the two in step when editing a row, because addRoad places the red lines from the width
// alone and stores the section as plain text.
constexpr Road kRoads[] = {
    {0, L"建设大道", L"5+7+16+7+5", L"40", L"主干道"},
    {150, L"人民路", L"4+16+4", L"24", L"次干道"},
    {300, L"滨河路", L"3+10+3", L"16", L"支路"},
};

// Every layer name handed to append or insert in addPlan and addRoad has to stand here, since
// setLayer looks the name up in the drawing and does not create it.
constexpr const wchar_t* kLayers[] = {
    L"DL-ZX", L"DL-HX", L"DL-FZX", L"TX-TUK", L"TX-TUL", L"TX-DL", L"DM-ZB", L"DM-POD", L"DM-BG",
    L"DM-DIM", L"YD-R2", L"YD-CODE", L"KZ-KZB", L"HX-DKX", L"TX-TXT"};

// Extended data can only be attached under a registered application name, so each name used in
// setTexts needs its entry here.
constexpr const wchar_t* kApplications[] = {L"RD-PRM", L"RD-NAM", L"RD-HXK", L"RD-TYP"};

AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

// Takes a new entity that is not yet in a database and returns its id. The entity is closed on
// return, so the caller's pointer must not be used again; setTexts and insert reopen it by id
// instead.
AcDbObjectId append(AcDbEntity* entity, const wchar_t* layer) {
  entity->setDatabaseDefaults();
  entity->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, entity);
  entity->close();
  return id;
}

void addLayers() {
  Opened<AcDbLayerTable> layers(db()->layerTableId(), AcDb::kForWrite);
  for (const wchar_t* name : kLayers) {
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    layers->add(layer);
    layer->close();
  }
}

void addApplications() {
  AcDbRegAppTable* table = nullptr;
  if (db()->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return;
  for (const wchar_t* name : kApplications) {
    auto* record = new AcDbRegAppTableRecord;
    record->setName(name);
    table->add(record);
    record->close();
  }
  table->close();
}

// Joins one two-node list per pair into a single chain: 1001 carries the application name and 1000
// the string that belongs to it. The four pairs of an information line thus give eight nodes, each
// 1001 opening the data of the next application.
void setTexts(AcDbObjectId id, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texts) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  ResbufChain chain;
  resbuf* last = nullptr;
  for (auto [application, text] : texts) {
    resbuf* part = acutBuildList(1001, application, 1000, text, 0);
    if (last)
      last->rbnext = part;
    else
      chain.reset(part);
    // part is the 1001 node and its rbnext the 1000 node, which is the tail the next pair must be
    // linked to. Keeping part itself would cut the string off the chain.
    last = part->rbnext;
  }
  entity->setXData(chain.get());
}

// The result belongs to no database until it is passed to append, so the caller can still shape it
// freely, as addPlan does with the bulges of its circle.
AcDbPolyline* polyline(std::initializer_list<AcGePoint2d> points, bool closed = false) {
  auto* line = new AcDbPolyline;
  unsigned i = 0;
  for (const AcGePoint2d& p : points) line->addVertexAt(i++, p);
  line->setClosed(closed);
  return line;
}

void addRoad(const Road& road) {
  // The width is text because it is also stored as text on the information line. For the road at y
  // = 150, "24" gives half = 12 and red lines at 138 and 162.
  const double half = std::wcstod(road.width, nullptr) / 2;
  const AcDbObjectId centre = append(polyline({{0, road.y}, {200, road.y}, {400, road.y}}), L"DL-ZX");
  setTexts(centre, {{L"RD-PRM", L"1;3+7+3"}});
  for (double side : {-half, half})
    append(polyline({{0, road.y + side}, {400, road.y + side}}), L"DL-HX");
  // Lies exactly on the centre line but on its own layer. Both lines carry RD-PRM with different
  // contents: the centre line has the same fixed string for every road, this one the road's own
  // section.
  const AcDbObjectId information = append(polyline({{0, road.y}, {400, road.y}}), L"DL-FZX");
  setTexts(information, {{L"RD-NAM", road.name},
                         {L"RD-PRM", road.section},
                         {L"RD-HXK", road.width},
                         {L"RD-TYP", road.roadClass}});
  append(new AcDbText({20, road.y + 2, 0}, road.name, AcDbObjectId::kNull, 3.5), L"TX-DL");
}

void addHatch(std::initializer_list<AcGePoint2d> corners, const wchar_t* layer) {
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults();
  AcGePoint2dArray loop;
  for (const AcGePoint2d& p : corners) loop.append(p);
  // The corners are given once, without repeating the first, and the empty bulge array makes all
  // edges straight.
  hatch->appendLoop(AcDbHatch::kExternal, loop, AcGeDoubleArray());
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  // The fill is computed from the loop and the pattern, so both must be set before this call.
  hatch->evaluateHatch();
  append(hatch, layer);
}

AcDbObjectId defineBlock(const wchar_t* name, std::initializer_list<const wchar_t*> tags) {
  Opened<AcDbBlockTable> blocks(db()->blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  // The record enters the table before it receives entities: this gives it the id that insert
  // needs and makes it part of the database its entities join.
  blocks->add(id, record);
  auto* mark = new AcDbLine({-1, 0, 0}, {1, 0, 0});
  record->appendAcDbEntity(mark);
  mark->close();
  double y = 0;
  for (const wchar_t* tag : tags) {
    // Moves down 3 before each definition, so four tags stand at y = -3, -6, -9 and -12, below the
    // short line at the origin. The tag also serves as the prompt.
    auto* definition = new AcDbAttributeDefinition({0, y -= 3, 0}, L"", tag, tag);
    definition->setHeight(2.5);
    record->appendAcDbEntity(definition);
    definition->close();
  }
  record->close();
  return id;
}

// Creates the attributes from the given pairs and does not read the block's definitions, so the
// tags must be repeated exactly as in defineBlock. The rows use the same step of 3: a block at y =
// 60 has its texts at 57, 54, 51 and 48.
void insert(AcDbObjectId block, const wchar_t* layer, const AcGePoint3d& at,
            std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attributes) {
  auto* reference = new AcDbBlockReference(at, block);
  const AcDbObjectId id = append(reference, layer);
  // append has closed the reference, so it is opened again by id; attributes are added once it is
  // already in the database.
  Opened<AcDbBlockReference> opened(id, AcDb::kForWrite);
  double y = at.y;
  for (auto [tag, text] : attributes) {
    auto* attribute = new AcDbAttribute({at.x, y -= 3, 0}, text, tag, AcDbObjectId::kNull);
    attribute->setHeight(2.5);
    opened->appendAttribute(attribute);
    attribute->close();
  }
}

void addPlan() {
  for (const Road& road : kRoads) addRoad(road);
  append(polyline({{-50, -100}, {450, -100}, {450, 400}, {-50, 400}}, true), L"TX-TUK");
  append(new AcDbText({360, -90, 0}, L"图例", AcDbObjectId::kNull, 5), L"TX-TUL");
  append(polyline({{-40, -90}, {-30, -90}}), L"DM-ZB");
  append(new AcDbText({-40, -88, 0}, L"X=3520100.000", AcDbObjectId::kNull, 2.5), L"DM-ZB");
  append(new AcDbText({100, 2, 0}, L"i=2.5%", AcDbObjectId::kNull, 2.5), L"DM-POD");
  append(new AcDbText({100, 152, 0}, L"i=9%", AcDbObjectId::kNull, 2.5), L"DM-POD");
  addHatch({{20, 40}, {120, 40}, {120, 120}, {20, 120}}, L"YD-R2");
  addHatch({{220, 40}, {320, 40}, {320, 120}, {220, 120}}, L"YD-R2");
  addHatch({{20, 190}, {60, 190}, {60, 230}, {20, 230}}, L"TX-TXT");
  append(polyline({{20, 40}, {120, 40}, {120, 120}, {20, 120}}, true), L"HX-DKX");
  append(new AcDbText({70, 80, 0}, L"R2", AcDbObjectId::kNull, 5), L"YD-CODE");
  // Two vertices 8 apart with a bulge of 1 each make two half circles, as a bulge is the tangent
  // of a quarter of the arc's angle and tan(180°/4) = 1. The centre is (70, 80), where the R2 text
  // is placed, and the radius is 4. Closing the line supplies the second arc.
  auto* circle = polyline({{66, 80}, {74, 80}});
  circle->setBulgeAt(0, 1);
  circle->setBulgeAt(1, 1);
  circle->setClosed(true);
  append(circle, L"YD-CODE");
  const AcDbObjectId index = defineBlock(L"控制指标", {L"地块编码", L"容积率", L"建筑密度", L"建筑限高"});
  insert(index, L"KZ-KZB", {70, 60, 0},
         {{L"地块编码", L"B-01"}, {L"容积率", L"2.0"}, {L"建筑密度", L"25"}, {L"建筑限高", L"30"}});
  // A ratio of 3.0 at 25 % density needs 3.0 / 0.25 = 12 storeys, which leaves 20 / 12, about 1.7,
  // of height for each. B-01 needs 2.0 / 0.25 = 8 storeys and has 30 / 8 = 3.75 for each, so only
  // this block is the contradictory one.
  insert(index, L"KZ-KZB", {270, 60, 0},
         {{L"地块编码", L"B-02"}, {L"容积率", L"3.0"}, {L"建筑密度", L"25"}, {L"建筑限高", L"20"}});
  const AcDbObjectId elevation = defineBlock(L"室外标高", {L"BG"});
  insert(elevation, L"DM-BG", {380, 160, 0}, {{L"BG", L"12.50"}});
  // Measures from 138 to 162, the two red lines of the middle road, so the dimension reads 24 like
  // that road's width. Changing the road's width or y means moving these points too.
  append(new AcDbAlignedDimension({380, 138, 0}, {380, 162, 0}, {390, 150, 0}), L"DM-DIM");
}

}  // namespace

// Returns 0 when the drawing was saved, 1 when saving failed and 2 for a wrong number of
// arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  AcDbDatabase drawing;
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  addLayers();
  addApplications();
  addPlan();
  const bool saved = drawing.saveAs(utf8ToWideLenient(argv[1]).c_str()) == Acad::eOk;
  // drawing is a local object destroyed when main returns, so the host must let go of its pointer
  // before that.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (!saved) std::fprintf(stderr, "%s: the drawing could not be saved\n", argv[1]);
  return saved ? 0 : 1;
}
