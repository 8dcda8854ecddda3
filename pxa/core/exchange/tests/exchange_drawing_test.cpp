// The exchange file between drawings: a drawing of every kind written and read into a new drawing
// and into itself, the target's own records winning, references without blocks, paper space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/db/undo_history.h"
#include "host/ge/circarc2d.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_values_record.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"
#include "pxa/core/exchange/exchange_file.h"

namespace {

using namespace pxa;

// Appends the entity to a block of the database and closes it.
AcDbObjectId add(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull) {
  // A null block id stands for the model space, which is what most tests want.
  Opened<AcDbBlockTableRecord> owner(block.isNull() ? db.modelSpaceId() : block, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(owner->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// Adds an empty named block and returns its id, through which add can then fill it. The table owns
// the record after the add, so it is closed and not deleted.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name) {
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, block), Acad::eOk);
  block->close();
  return id;
}

// Adds a layer with an indexed colour. The tests give source and target different indices to tell
// whose layer is in force after a load.
AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name, int colour) {
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor c;
  c.setColorIndex(static_cast<std::int16_t>(colour));
  layer->setColor(c);
  Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, layer), Acad::eOk);
  layer->close();
  return id;
}

// Builds a solid hatch from two concentric squares. For size 10 the corners run from 0 to 10; for
// size 4, lo is (10 - 4) / 2 = 3 and hi is 7, so the inner square lies in the middle. Only the
// outer loop is marked external. The hatch is not yet in a database; the caller passes it to add.
AcDbHatch* twoLoopHatch() {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  for (double size : {10.0, 4.0}) {
    const double lo = (10 - size) / 2, hi = lo + size;
    AcGePoint2dArray points;
    for (const AcGePoint2d& p :
         {AcGePoint2d(lo, lo), AcGePoint2d(hi, lo), AcGePoint2d(hi, hi), AcGePoint2d(lo, hi)})
      points.append(p);
    AcGeDoubleArray bulges;
    // Each point needs its bulge; 0 makes the edge straight.
    for (int i = 0; i < points.length(); ++i) bulges.append(0);
    hatch->appendLoop(size == 10.0 ? AcDbHatch::kExternal | AcDbHatch::kPolyline
                                   : AcDbHatch::kPolyline,
                      points, bulges);
  }
  return hatch;
}

// A drawing of every kind that travels, and of two that do not.
void fillSource(AcDbDatabase& db) {
  // M_MakePxaStyle takes no database, so the one being filled is made the working one for the
  // length of this function.
  plandb::WorkingDatabase working(&db);
  addLayer(db, L"道路", 1);
  AcDbObjectId style;
  // The text below uses this style, and the first test looks it up in the target as DIMHT.
  M_MakePxaStyle(1, style);
  const AcDbObjectId window = addBlock(db, L"窗");
  add(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), window);
  const AcDbObjectId door = addBlock(db, L"门");
  // The door block holds a line, an attribute definition and a nested reference, so that each can
  // be followed separately: the line arrives as it is, the definition as a text, the reference not
  // at all.
  add(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)), door);
  add(db, new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"M1", L"门号", L"门号?"), door);
  add(db, new AcDbBlockReference(AcGePoint3d(5, 5, 0), window), door);  // nested: left out

  auto* line = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(30, 40, 0));
  line->setLayer(L"道路");
  add(db, line);
  add(db, new AcDbArc(AcGePoint3d(5, 5, 0), 3, 0.5, 2.5));
  add(db, new AcDbCircle(AcGePoint3d(8, 8, 0), AcGeVector3d::kZAxis, 2));
  add(db, new AcDbText(AcGePoint3d(3, 4, 0), L"用地", style, 2.5, 0.5));
  // The first segment tapers from 1 to 2 and bulges by 0.5, the second is 3 wide throughout. No
  // single constant width can describe this polyline, so widths must be carried vertex by vertex.
  auto* wide = new AcDbPolyline;
  wide->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1, 2);
  wide->addVertexAt(1, AcGePoint2d(10, 0), 0, 3, 3);
  wide->addVertexAt(2, AcGePoint2d(10, 10));
  add(db, wide);
  auto* fitted = new AcDb2dPolyline;
  add(db, fitted);
  {
    // add has closed the polyline, so it is opened again through its id to take its vertices.
    Opened<AcDb2dPolyline> p(fitted->objectId(), AcDb::kForWrite);
    for (double x : {0.0, 10.0, 20.0, 30.0}) {
      // The vertices zigzag, with y at 0, 5, 0 and 5, and each one is closed after it has been
      // appended.
      auto* v = new AcDb2dVertex(AcGePoint3d(x, x == 10 || x == 30 ? 5 : 0, 0));
      p->appendVertex(v);
      v->close();
    }
    // The curve type is set once the four vertices are in place.
    p->setPolyType(AcDb::k2dCubicSplinePoly);
  }
  add(db, twoLoopHatch());
  add(db, new AcDbBlockReference(AcGePoint3d(50, 50, 0), door));
  auto* mtext = new AcDbMText;
  mtext->setContents(L"多行");
  add(db, mtext);
}

// Returns the live entities in the order of the block. nth and the kind lists rely on that order.
std::vector<AcDbObjectId> entitiesOf(AcDbObjectId space) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTableRecord> block(space, AcDb::kForRead);
  for (AcDbObjectId id : block->entityIds())
    if (!id.isErased()) ids.push_back(id);
  return ids;
}

// Gives the DXF names in block order, so one comparison checks the number, the kinds and the
// sequence of the entities.
std::vector<std::wstring> kindsOf(AcDbObjectId space) {
  std::vector<std::wstring> kinds;
  for (AcDbObjectId id : entitiesOf(space)) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    kinds.push_back(e->isA()->dxfName());
  }
  return kinds;
}

// Writes the selection to memory and returns the bytes. The database is made the working one
// first, since writeExchange receives only the archive and the ids.
std::vector<BYTE> saved(AcDbDatabase& db, const std::vector<AcDbObjectId>& selection,
                        KindCounts* leftOut = nullptr) {
  plandb::WorkingDatabase working(&db);
  CMemFile memory;
  {
    // The archive buffers what it is given and flushes when it is destroyed, so its scope must end
    // before the memory file's bytes are taken.
    CArchive ar(&memory, CArchive::store);
    const KindCounts counts = writeExchange(ar, selection);
    if (leftOut) *leftOut = counts;
  }
  return memory.bytes();
}

// readExchangeIntoDrawing is given no database here and appends to the working one, so the target
// has to be set before the call.
ExchangeEnd load(AcDbDatabase& db, const std::vector<BYTE>& bytes) {
  plandb::WorkingDatabase working(&db);
  return readExchangeIntoDrawing(bytes);
}

// Counts the live records of a symbol table; erased ones stay in its list and would make the count
// too high.
int recordCount(AcDbObjectId table) {
  Opened<AcDbSymbolTable> t(table, AcDb::kForRead);
  int n = 0;
  for (AcDbObjectId id : t->recordIds()) n += id.isErased() ? 0 : 1;
  return n;
}

template <class T>
Opened<T> nth(AcDbDatabase& db, std::size_t n) {  // the model space's entity n
  // at throws when the drawing has too few entities, so a lost entity fails the test and nothing
  // past the end is read.
  return Opened<T>(entitiesOf(db.modelSpaceId()).at(n), AcDb::kForRead);
}

// The order is the one in which fillSource appends to the model space, and the indices given to
// nth follow it: 3 is the text, 4 the wide polyline, 5 the fitted one, 6 the hatch, 7 the
// reference.
const std::vector<std::wstring> kTravelling = {L"LINE",     L"ARC",   L"CIRCLE", L"TEXT",
                                               L"LWPOLYLINE", L"POLYLINE", L"HATCH", L"INSERT"};

TEST(ExchangeDrawing, EveryKindTravelsToANewDrawing) {
  AcDbDatabase source;
  fillSource(source);
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  AcDbDatabase target;
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  EXPECT_EQ(kindsOf(target.modelSpaceId()), kTravelling);  // the mtext stays behind

  AcDbObjectId layerId = acdbSymbolLookup(target.layerTableId(), L"道路");
  Opened<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->color().colorIndex(), 1);
  // Comparing ids shows that the line refers to the target's own layer record and does not merely
  // carry a layer of the same name.
  EXPECT_EQ(nth<AcDbLine>(target, 0)->layerId(), layerId);
  EXPECT_FALSE(acdbSymbolLookup(target.textStyleTableId(), L"DIMHT").isNull());
  {
    Opened<AcDbText> text = nth<AcDbText>(target, 3);
    EXPECT_EQ(text->textStyle(), acdbSymbolLookup(target.textStyleTableId(), L"DIMHT"));
    EXPECT_EQ(text->textStringCopy().str(), L"用地");
  }
  {
    Opened<AcDbPolyline> wide = nth<AcDbPolyline>(target, 4);
    double constant = -1, start = 0, end = 0, bulge = 0;
    EXPECT_NE(wide->getConstantWidth(constant), Acad::eOk);  // the widths differ
    // Vertex 1 starts at width 3, while vertex 0 starts at 1, so a reader that gave all vertices
    // the first width would be noticed.
    wide->getWidthsAt(1, start, end);
    wide->getBulgeAt(0, bulge);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(bulge, 0.5);
  }
  {
    Opened<AcDb2dPolyline> fitted = nth<AcDb2dPolyline>(target, 5);
    EXPECT_EQ(fitted->polyType(), AcDb::k2dCubicSplinePoly);
  }
  {
    Opened<AcDbHatch> hatch = nth<AcDbHatch>(target, 6);
    EXPECT_EQ(hatch->numLoops(), 2);
    EXPECT_STREQ(hatch->patternName(), L"SOLID");
  }
  // The block travels without its nested reference; its attribute definition as a text.
  Opened<AcDbBlockTableRecord> door(acdbSymbolLookup(target.blockTableId(), L"门"),
                                    AcDb::kForRead);
  ASSERT_TRUE(door);
  std::vector<std::wstring> inside;
  for (AcDbObjectId id : door->entityIds()) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    inside.push_back(e->isA()->dxfName());
  }
  EXPECT_EQ(inside, (std::vector<std::wstring>{L"LINE", L"TEXT"}));
  // The reference must point at the block record of the target, found by name; the id it had in
  // the source means nothing here.
  EXPECT_EQ(nth<AcDbBlockReference>(target, 7)->blockTableRecord(), door->objectId());
}

TEST(ExchangeDrawing, ReadIntoItsOwnDrawingAddsNoRecordAndDoublesTheEntities) {
  AcDbDatabase db;
  fillSource(db);
  const std::vector<AcDbObjectId> all = entitiesOf(db.modelSpaceId());
  // Both counts are taken before the load, as the drawing is source and target at once.
  const int layers = recordCount(db.layerTableId()), blocks = recordCount(db.blockTableId());
  ASSERT_EQ(load(db, saved(db, all)), ExchangeEnd::kTerminator);
  EXPECT_EQ(recordCount(db.layerTableId()), layers);
  EXPECT_EQ(recordCount(db.blockTableId()), blocks);
  // The model space starts with 9 entities, the multiline text among them. The file brings back
  // the 8 that travel, so 17 are expected, not 18.
  EXPECT_EQ(entitiesOf(db.modelSpaceId()).size(), all.size() + kTravelling.size());
}

TEST(ExchangeDrawing, TheTargetsOwnLayersAndBlocksWin) {
  AcDbDatabase source;
  fillSource(source);
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  AcDbDatabase target;
  // The source has this layer in colour 1, so a 3 after the load proves that the existing record
  // was kept.
  addLayer(target, L"道路", 3);
  const AcDbObjectId door = addBlock(target, L"门");
  // The circle marks the target's door block: the source's door holds no circle, so the two
  // contents cannot be confused.
  add(target, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), door);
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  Opened<AcDbLayerTableRecord> layer(acdbSymbolLookup(target.layerTableId(), L"道路"),
                                     AcDb::kForRead);
  EXPECT_EQ(layer->color().colorIndex(), 3);
  // The circle alone is left, so the block was neither replaced nor had the source's line and text
  // added to it.
  EXPECT_EQ(kindsOf(door), (std::vector<std::wstring>{L"CIRCLE"}));
}

// A file of another writer may hold a reference to a block it does not define.
TEST(ExchangeDrawing, AReferenceWhoseBlockTheTargetLacksIsNotAppendedButCounted) {
  // The file is put together from the records themselves, because saving a drawing would leave out
  // a reference to a block with this name.
  CPxaBock reference;
  reference.m_blockName = L"*U";
  reference.m_scale = {1, 1, 1};
  CPxaLine line;
  line.m_end = {2, 2, 0};
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    // The leading 2 is the number of entities that follow. Four zeros come before the first class
    // name, and each entity is then its class name followed by its serialized fields.
    ar << 2 << 0 << 0 << 0 << 0 << CString(L"CPxaBock");
    reference.Serialize(ar);
    ar << CString(L"CPxaLine");
    line.Serialize(ar);
    ar << CString(kExchangeEnd);
  }
  AcDbDatabase target;
  plandb::WorkingDatabase working(&target);
  ExchangeCounts counts;
  // Called directly and not through load, because the counts are wanted too; the working database
  // is therefore set above.
  ASSERT_EQ(readExchangeIntoDrawing(memory.bytes(), {}, &counts), ExchangeEnd::kTerminator);
  // A reference that cannot be placed does not stop the read: the line after it is still appended,
  // and the reference is counted under the name of its block.
  EXPECT_EQ(kindsOf(target.modelSpaceId()), (std::vector<std::wstring>{L"LINE"}));
  EXPECT_EQ(counts.withoutBlock, (KindCounts{{L"*U", 1}}));
}

TEST(ExchangeDrawing, WithALayoutCurrentTheEntitiesGoToPaperSpace) {
  AcDbDatabase source;
  add(source, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  AcDbDatabase target;
  // TILEMODE off makes a layout current, and viewport 1 is the paper itself, not a model viewport
  // on it.
  target.setTilemode(false);
  target.setCvport(1);
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  EXPECT_TRUE(entitiesOf(target.modelSpaceId()).empty());
  EXPECT_EQ(kindsOf(target.paperSpaceId()), (std::vector<std::wstring>{L"LINE"}));
}

TEST(ExchangeDrawing, AHatchOfTwoLoopsIsStoredWithItsFirstPoints) {
  AcDbDatabase db;
  plandb::WorkingDatabase working(&db);
  const AcDbObjectId id = add(db, twoLoopHatch());
  // The count is taken after the hatch is added and before the record is filled, so any outline
  // left behind by FromEntity would raise it.
  const std::size_t before = entitiesOf(db.modelSpaceId()).size();
  CPxaHatch record;
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    record.FromEntity(hatch.get());
  }
  // Four corners and the first again, for each loop; the temporary outlines are gone.
  EXPECT_EQ(record.m_loopTypes.size(), 2u);
  // The numbers are start indices into the shared coordinate arrays: the first loop takes points 0
  // to 4, the second starts at 5, and two loops of five make the 10 stored values of x.
  EXPECT_EQ(record.m_firstPoints, (std::vector<int>{0, 5}));
  EXPECT_EQ(record.m_x.size(), 10u);
  EXPECT_EQ(record.m_x[4], record.m_x[0]);
  EXPECT_EQ(entitiesOf(db.modelSpaceId()).size(), before);
}

// A true colour travels as itself, a hatch bounded by a whole circle keeps its loop (two half
// circles), and writing them leaves the drawing as it was.
TEST(ExchangeDrawing, TrueColoursAndCircleLoopsComeBackWholeAndSavingChangesNothing) {
  AcDbDatabase source;
  AcCmColor green;
  green.setRGB(10, 200, 30);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  line->setColor(green);
  add(source, line);
  auto* disc = new AcDbHatch;
  disc->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  // The whole circle is a single edge with no corner points, so it must be split before it can be
  // stored as points and bulges.
  AcGeCircArc2d circle(AcGePoint2d(5, 5), 3);
  AcGeVoidPointerArray edges;
  edges.append(&circle);
  AcGeIntArray edgeTypes;
  // The edge types run parallel to the edges, one entry for each.
  edgeTypes.append(AcDbHatch::kCirArc);
  ASSERT_EQ(disc->appendLoop(AcDbHatch::kExternal, edges, edgeTypes), Acad::eOk);
  add(source, disc);
  add(source, twoLoopHatch());
  // Building the drawing has marked it as modified. The mark is cleared here, so a value other
  // than 0 after the save can come only from the save.
  acdbSetDbmod(&source, 0);
  const std::size_t objects = entitiesOf(source.modelSpaceId()).size();
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  EXPECT_EQ(acdbDbmod(&source), 0) << "writing the file changed the drawing";
  EXPECT_EQ(entitiesOf(source.modelSpaceId()).size(), objects);

  AcDbDatabase target;
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  EXPECT_EQ(nth<AcDbLine>(target, 0)->color().color(), green.color());
  Opened<AcDbHatch> back = nth<AcDbHatch>(target, 1);
  ASSERT_EQ(back->numLoops(), 1);
  Adesk::Int32 type = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(back->getLoopAt(0, type, points, bulges), Acad::eOk);
  // The flag is tested by itself, since the loop type may carry other bits after the round trip.
  EXPECT_TRUE(type & AcDbHatch::kExternal);
  ASSERT_EQ(points.length(), 3);
  // With centre (5, 5) and radius 3 the circle is split at its leftmost point, 5 - 3 = 2, and its
  // rightmost, 5 + 3 = 8. A bulge is the tangent of a quarter of the arc's angle, so a half circle
  // gives tan 45° = 1, positive for counter-clockwise.
  EXPECT_EQ(points[0], AcGePoint2d(2, 5));
  EXPECT_EQ(points[1], AcGePoint2d(8, 5));
  EXPECT_EQ(bulges[0], 1);
  EXPECT_EQ(bulges[1], 1);
  EXPECT_EQ(nth<AcDbHatch>(target, 2)->numLoops(), 2);
}

// What no record carries is counted by kind: a reference to an anonymous block (whose block the
// file does not carry, so that it would show another block of the name where it is read), and a
// multiline text.
TEST(ExchangeDrawing, TheKindsLeftOutAreCountedAndReferencesToAnonymousBlocksAreNotWritten) {
  AcDbDatabase source;
  const AcDbObjectId anonymous = addBlock(source, L"*U");
  add(source, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), anonymous);
  add(source, new AcDbBlockReference(AcGePoint3d(0, 0, 0), anonymous));
  auto* mtext = new AcDbMText;
  mtext->setContents(L"多行");
  add(source, mtext);
  add(source, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)));
  KindCounts leftOut;
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()), &leftOut);
  // The line inside the anonymous block is not counted; only the entities of the selection are.
  EXPECT_EQ(leftOut, (KindCounts{{L"INSERT", 1}, {L"MTEXT", 1}}));

  // A drawing with a block of the anonymous name shows none of it.
  AcDbDatabase target;
  // The target has its own block of this name with a circle in it. Had the reference been written,
  // it would show that circle here.
  const AcDbObjectId other = addBlock(target, L"*U");
  add(target, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), other);
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  EXPECT_EQ(kindsOf(target.modelSpaceId()), (std::vector<std::wstring>{L"LINE"}));
}

// What LIST prints of an entity, without its handle (a new drawing gives new ones).
std::wstring listed(AcDbObjectId id) {
  CapturedOutput out;
  {
    // The entity's scope ends before the captured text is read, so the listing is complete by
    // then.
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    entity->list();
  }
  std::wstring kept, line;
  // The added line break closes the last line, which would otherwise be dropped if the listing
  // does not end with one.
  for (wchar_t c : out.text() + L"\n") {
    if (c != L'\n') {
      line += c;
      continue;
    }
    if (line.find(L"Handle") == std::wstring::npos) kept += line + L"\n";
    line.clear();
  }
  return kept;
}

// A parcel with its values and index block, and a land-use table: the parcel's index block is
// drawn from its attribute definitions, which the block section would carry only as texts.
struct ParcelPlan {
  // Ids in the source database; after a load the copies have to be found by their place in the
  // target.
  AcDbObjectId parcel, table, index;
  // Kept as written to the parcel, so a test can compare them with what is read back from the
  // copy.
  plandb::LandValues values;
};

ParcelPlan fillParcelPlan(AcDbDatabase& db) {
  // The parcel is a custom class, so the classes are registered before one is created or read.
  plandb::registerClassesOnce();
  plandb::WorkingDatabase working(&db);
  ParcelPlan plan;
  plan.index = addBlock(db, L"控制指标");
  add(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), plan.index);
  // This definition is what the last check of the round trip looks for: it must arrive as ATTDEF
  // and not as TEXT.
  add(db, new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"R2", L"地块编码", L"地块编码?"),
      plan.index);
  auto* land = new AcdbPxaLand;
  AcGePoint2dArray corners;
  AcGeDoubleArray bulges;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(60, 0), AcGePoint2d(60, 40),
                               AcGePoint2d(0, 40)}) {
    corners.append(p);
    bulges.append(0);
  }
  // The outline is a rectangle of 60 by 40 with straight edges. It, the values and the index block
  // are all set before add, which closes the parcel.
  land->setOutpts(corners, bulges);
  plan.values.landIndex = L"A-01";
  plan.values.landCode = L"R2";
  plan.values.caseRate = 1.8;
  plan.values.greenRate = 35;
  plan.values.maxHeight = 24;
  plandb::writeLandValues(*land, plan.values);
  land->setRgixBlockId(plan.index);
  plan.parcel = add(db, land);
  auto* table = new AcDbTable;
  table->setSize(2, 2);
  table->setTextString(0, 0, L"用地平衡表");
  // Rows and columns count from 0, so the two texts fill opposite corners of the table.
  table->setTextString(1, 1, L"2.40");
  plan.table = add(db, table);
  return plan;
}

TEST(ExchangeDrawing, ParcelsWithTheirIndexBlocksAndTablesComeBackAsTheyLeft) {
  AcDbDatabase source;
  const ParcelPlan plan = fillParcelPlan(source);
  add(source, new AcDbLine(AcGePoint3d(0, -5, 0), AcGePoint3d(60, -5, 0)));
  KindCounts leftOut;
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()), &leftOut);
  // Parcels and tables are carried by the file, so unlike a multiline text they must not be
  // reported as left out.
  EXPECT_TRUE(leftOut.empty());

  AcDbDatabase target;
  ASSERT_EQ(load(target, bytes), ExchangeEnd::kTerminator);
  // The objects join first, under the entities of the other records.
  ASSERT_EQ(kindsOf(target.modelSpaceId()),
            (std::vector<std::wstring>{L"PXA_LAND", L"ACAD_TABLE", L"LINE"}));
  const AcDbObjectId parcel = entitiesOf(target.modelSpaceId())[0];
  const AcDbObjectId table = entitiesOf(target.modelSpaceId())[1];
  {
    plandb::WorkingDatabase working(&source);
    // The listings of the originals are taken while the source is the working database. The second
    // guard then switches to the target for the copies, and the two are undone in reverse order at
    // the end of the scope.
    const std::wstring before[] = {listed(plan.parcel), listed(plan.table)};
    plandb::WorkingDatabase there(&target);
    EXPECT_EQ(listed(parcel), before[0]);
    EXPECT_EQ(listed(table), before[1]);
  }
  {
    Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
    EXPECT_EQ(plandb::readLandValues(*land.get()), plan.values);
    // The parcel must refer to the index block in the target, so its id is compared with the one
    // found there by name.
    EXPECT_EQ(land->rgixBlockId(), acdbSymbolLookup(target.blockTableId(), L"控制指标"));
  }
  Opened<AcDbTable> copy(table, AcDb::kForRead);
  EXPECT_EQ(copy->textString(0, 0), L"用地平衡表");
  EXPECT_EQ(copy->textString(1, 1), L"2.40");
  // The definition is still an ATTDEF, while the one in the door block of the first test arrives
  // as a TEXT: this block came along with the parcel's own drawing.
  EXPECT_EQ(kindsOf(acdbSymbolLookup(target.blockTableId(), L"控制指标")),
            (std::vector<std::wstring>{L"LINE", L"ATTDEF"}));
}

// The objects record stands last before the end mark, so that a reader that knows only the eight
// entity classes, and stops at a class it does not know, has read everything else by then.
TEST(ExchangeDrawing, TheObjectsRecordStandsLastBeforeTheEndMark) {
  AcDbDatabase source;
  fillParcelPlan(source);
  add(source, new AcDbLine(AcGePoint3d(0, -5, 0), AcGePoint3d(60, -5, 0)));
  const std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  // Gives a text the byte form the archive writes, length marks included, so the search matches
  // the whole stored string.
  auto archived = [](const wchar_t* text) {
    CMemFile memory;
    {
      CArchive ar(&memory, CArchive::store);
      ar << CString(text);
    }
    return memory.bytes();
  };
  const std::vector<BYTE> name = archived(CPxaObjects::kClassName), end = archived(kExchangeEnd);
  const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  // The offset just past the class name, where the 4-byte length of the embedded drawing stands.
  const auto size = static_cast<std::size_t>(at - bytes.begin()) + name.size();
  std::int32_t drawing = 0;
  // Copied byte by byte because the length may lie at an address not aligned for an integer.
  std::memcpy(&drawing, bytes.data() + size, 4);
  // Everything up to the class name, 4 bytes of length, the drawing and the end mark add up to the
  // whole file, so no other record can stand between the objects and the mark.
  EXPECT_EQ(size + 4 + static_cast<std::size_t>(drawing) + end.size(), bytes.size());
  EXPECT_TRUE(std::equal(end.begin(), end.end(), bytes.end() - end.size()));
  // Without parcels or tables the file holds no such record.
  AcDbDatabase plain;
  add(plain, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const std::vector<BYTE> lines = saved(plain, entitiesOf(plain.modelSpaceId()));
  // std::search returns the end of the range when the name does not occur.
  EXPECT_EQ(std::search(lines.begin(), lines.end(), name.begin(), name.end()), lines.end());
}

// A byte changed inside the drawing of the parcels and tables: the file is damaged there, and the
// drawing reader's words say why.
TEST(ExchangeDrawing, AFileWhoseObjectsDoNotReadIsToldDamaged) {
  AcDbDatabase source;
  fillParcelPlan(source);
  std::vector<BYTE> bytes = saved(source, entitiesOf(source.modelSpaceId()));
  // The untouched bytes must read completely first, so the failure below can be put down to the
  // changed byte.
  ASSERT_TRUE(readExchangeBytes(bytes).complete());
  // The objects record stands last before the end mark, so a byte this near the end falls in its
  // drawing. The exclusive or with a value other than 0 is certain to change it.
  bytes[bytes.size() - 40] ^= 0x5A;
  const plandb::ParameterFileRead read = readExchangeBytes(bytes);
  EXPECT_FALSE(read.complete());
  // Find gives -1 when the words are absent. Only the fixed introduction is compared; the drawing
  // reader's own reason after it may vary.
  EXPECT_NE(read.why.Find(L", 其中的地块和表格无法读取: "), -1) << read.why.str();
}

TEST(ExchangeDrawing, ATextWhoseStyleIsMissingComesBackInTheDefaultStyle) {
  AcDbDatabase db;
  plandb::WorkingDatabase working(&db);
  CPxaText record;
  record.m_style = L"NOSUCHSTYLE";
  record.m_text = L"x";
  record.m_height = 1;
  record.m_widthFactor = 1;
  AcDbText text;
  // The defaults give the text the style of the database, the one it should still have after the
  // record is applied.
  text.setDatabaseDefaults(&db);
  const AcDbObjectId before = text.textStyle();
  // The result is 1 although the style is not found: a missing style does not make the record
  // fail.
  EXPECT_EQ(record.ToEntity(&text), 1);
  EXPECT_EQ(text.textStyle(), before);
}

}  // namespace
