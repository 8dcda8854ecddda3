// Every class of the class table through DXF: the sample drawing that holds objects of it is
// written to DXF and read into an empty drawing; both are saved, and each object of the class
// files the same record in both, item by item (an id by the object it names).
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "examples/sample_parcels/parcels_sample.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hostappservices.h"
#include "host/db/index_filter.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/entities/landscape/tests/sample/landscape_sample.h"
#include "plandb/entities/landscape/tests/sample/planting_sample.h"
#include "plandb/entities/landscape/tests/sample/water_sample.h"
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"
#include "plandb/entities/pipes/tests/sample/pole_lines_sample.h"
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/entities/site/courts/tests/sample/courts_sample.h"
#include "plandb/entities/site/path/tests/sample/paths_sample.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/filing/tests/dxf_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/text_styles.h"

namespace {

// The path is widened char by char, which is right for ASCII characters alone, so the source
// directory has to be an ASCII path.
std::wstring picture(const char* name) {
  const std::string path = std::string(PXA_SOURCE_DIR) + "/dist/image/" + name;
  return std::wstring(path.begin(), path.end());
}

// These wrappers give the samples that need pictures the one-argument form that ClassCase::sample
// takes. The temporary wide string lives until addAll returns, so the pointer from c_str() is
// valid for the whole call.
void landscape(AcDbDatabase& db) { landscape_sample::addAll(db, picture("grass.png").c_str()); }
void water(AcDbDatabase& db) { water_sample::addAll(db, picture("water.png").c_str()); }
void planting(AcDbDatabase& db) {
  planting_sample::addAll(db, picture("grass.png").c_str(), picture("tree.png").c_str());
}

// A block of two lines, a reference to it whose draw-order filter sends the second line back,
// and the block's draw-order index.
void blockOrder(AcDbDatabase& db) {
  // Filled by the block table's add below; the reference and the index both find the block through
  // it.
  AcDbObjectId blockId;
  {
    // The scope closes the block table before the block is opened again by its id.
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"ORDERED");
    table->add(blockId, block);
    block->close();
  }
  // Declared outside the scope because the filter names this line after the block has been closed.
  AcDbObjectId second;
  {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    AcDbObjectId first;
    auto* a = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    auto* b = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    // Appending gives each line its id and its place in the order: `first` lies below `second`
    // until the filter turns them round.
    block->appendAcDbEntity(first, a);
    block->appendAcDbEntity(second, b);
    a->close();
    b->close();
  }
  {
    // The reference has to be in model space, and still open, when the filter is attached to it.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* reference = new AcDbBlockReference(AcGePoint3d(20, 20, 0), blockId);
    space->appendAcDbEntity(reference);
    auto* filter = new AcdbPxaBlkOrdFlt;
    filter->moveToBottom(second);
    // After eOk the filter belongs to the drawing and is closed like any other object. After a
    // failure nothing owns it, so it is deleted here.
    if (AcDbIndexFilterManager::addFilter(reference, filter) == Acad::eOk)
      filter->close();
    else
      delete filter;
    reference->close();
  }
  // The block was closed at the end of the scope above, so it can be opened for write again to
  // take its index.
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  auto* index = new AcdbPxaBlkOrdInd;
  // Ownership follows the same rule as for the filter: close when added, delete when refused.
  if (AcDbIndexFilterManager::addIndex(block.get(), index) == Acad::eOk)
    index->close();
  else
    delete index;
}

// Adds a layer and returns its id, which stays usable after the layer is closed; planSheet puts
// such ids in the sheet's layer lists.
AcDbObjectId sheetLayer(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcDbObjectId id;
  table->add(id, layer);
  layer->close();
  return id;
}

// A plan-sheet block showing a window of model space beside it: a line and a layer hidden, a
// layer in a colour of its own, the place outline given.
void planSheet(AcDbDatabase& db) {
  // Both layers are made first, while no other table or block is held open here.
  const AcDbObjectId road = sheetLayer(db, L"ROAD"), water = sheetLayer(db, L"WATER");
  // `line` becomes the object the sheet hides and `frame` the block it is drawn with.
  AcDbObjectId line, frame;
  {
    // Model space and the block table stay open for write until the closing brace. Without that
    // scope, opening model space again at the end would meet an object already open for write.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* hidden = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0));
    space->appendAcDbEntity(line, hidden);
    hidden->close();
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    // `*U` is the prefix AutoCAD uses for anonymous blocks, so the block is reached by the id in
    // `frame` and not by name.
    block->setName(L"*U");
    table->add(frame, block);
    auto* outline = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    block->appendAcDbEntity(outline);
    outline->close();
    block->close();
  }
  auto* sheet = new AcdbPxaVport;
  sheet->setBlockTableRecord(frame);
  // The window covers 0 to 100 in x and the block's outline is 100 long, so at x = 300 the sheet
  // spans 300 to 400 and stays clear of what it shows.
  sheet->setPosition(AcGePoint3d(300, 0, 0));
  sheet->setMinPt(AcGePoint3d(0, 0, 0));
  sheet->setMaxPt(AcGePoint3d(100, 100, 0));
  sheet->setHideObjIds(AcDbObjectIdArray{line});
  sheet->setHideLayIds(AcDbObjectIdArray{water});
  // The two lists have one entry each, so ROAD goes with colour 3.
  sheet->setLayerColors(AcDbObjectIdArray{road}, AcArray<int>{3});
  // The three corners lie inside the window of 0 to 100, and the outline differs from the window's
  // own rectangle.
  AcGePoint2dArray place;
  for (const AcGePoint2d& p : {AcGePoint2d(10, 10), AcGePoint2d(60, 10), AcGePoint2d(60, 50)})
    place.append(p);
  sheet->setBorderPts(place);
  // The sheet is appended once all its properties are set, then closed; from there the drawing
  // owns it.
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(sheet);
  sheet->close();
}

// One run of the test: a class name and the sample that must put at least one object of that class
// in a drawing. A sample that yields none fails the test instead of passing with nothing compared.
struct ClassCase {
  const wchar_t* className;
  void (*sample)(AcDbDatabase&);
};

// Names must match the registered class names exactly, capitals included (`AcDbPxaBuild` but
// `AcdbPxaLine`), because objects are selected with wcscmp. They also become the test names, so
// each may appear once. Classes that share a sample still build their own drawing in each run.
const ClassCase kCases[] = {
    {L"AcdbPxaxgTree", planting},
    {L"AcdbPxaxgGreen", landscape},
    {L"AcdbPxaxgWater", water},
    {L"AcdbPxaxgBuild", building_sample::addAll},
    {L"AcdbPxaxgMesh", planting},
    {L"AcdbPxaxgGround", landscape},
    {L"AcdbPxaxgFace", terrain_sample::addAll},
    {L"AcdbPxaxgRoad", road_sample::addAll},
    {L"AcdbPxaxgStep", courts_sample::addAll},
    {L"AcdbPxaxgDixin", terrain_sample::addAll},
    {L"AcdbPxaxgFtBall", courts_sample::addAll},
    {L"AcdbPxaxgBkBall", courts_sample::addAll},
    {L"AcdbPxaxgVlBall", courts_sample::addAll},
    {L"AcdbPxaxgTnBall", courts_sample::addAll},
    {L"AcdbPxaxgBdBall", courts_sample::addAll},
    {L"AcdbPxaxgForm", terrain_sample::addAll},
    {L"AcdbPxaxgFrame", landscape},
    {L"AcdbPxaxgPark", courts_sample::addAll},
    {L"AcdbPxaxgShrub", planting},
    {L"AcdbPxaxgPower", pole_lines_sample::addAll},
    {L"AcdbPxaxgTelec", pole_lines_sample::addAll},
    {L"AcdbPxaxgSupwt", pipe_sample::addAll},
    {L"AcdbPxaxgRain", pipe_sample::addAll},
    {L"AcdbPxaxgSewage", pipe_sample::addAll},
    {L"AcdbPxaxgDrain", pipe_sample::addAll},
    {L"AcdbPxaZb", drafting_sample::addAll},
    {L"AcdbPxaLine", drafting_sample::addAll},
    {L"AcdbPxaDubLine", drafting_sample::addAll},
    {L"AcdbPxaText", drafting_sample::addAll},
    {L"AcdbPxaTukuan", drafting_sample::addAll},
    {L"AcDbPxaBuild", building_sample::addAll},
    {L"AcDbPxaNotify", parcels_sample::addAll},
    {L"AcDbPxaShadow", drafting_sample::addAll},
    {L"AcdbPxaSpline", drafting_sample::addAll},
    {L"AcdbPxaStepRd", drafting_sample::addAll},
    {L"AcdbPxaDim", drafting_sample::addAll},
    {L"AcdbPxaSheet", drafting_sample::addAll},
    {L"AcdbPxaTF", terrain_sample::addAll},
    {L"AcdbPxaxgWay", paths_sample::addAll},
    {L"AcdbPxaxgWall", paths_sample::addAll},
    {L"AcdbPxaxgWindow", paths_sample::addAll},
    {L"AcdbPxaBlkOrdFlt", blockOrder},
    {L"AcdbPxaBlkOrdInd", blockOrder},
    {L"AcdbPxaGreenReg", drafting_sample::addAll},
    {L"AcdbPxaLand", parcels_sample::addAll},
    {L"AcdbPxaMLand", parcels_sample::addAll},
    {L"AcdbPxaLeader", drafting_sample::addAll},
    {L"AcdbPxaVport", planSheet},
};

using dxf_test::Drawing;

// Records an object's drawing-file record item by item, each id as the class (and the name, for
// a table record) of the object it names.
class ComparedRecord : public AcDbDwgFiler {
 public:
  // The database is borrowed and has to outlive the filer.
  explicit ComparedRecord(AcDbDatabase* db) : db_(db) {}
  // Reporting a file filer makes objects write what they would save to a drawing file, not a copy
  // or undo form of it.
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return db_; }
  const std::vector<std::string>& items() const { return items_; }

 protected:
  // Plain and sized items are recorded alike, as type name and bytes; a change of length shows as
  // a longer or shorter hex text.
  Acad::ErrorStatus putItem(AcDbDwgItemType type, const void* data, std::size_t size) override {
    return put(type, data, size);
  }
  Acad::ErrorStatus putSizedItem(AcDbDwgItemType type, const void* data,
                                 std::size_t size) override {
    return put(type, data, size);
  }
  // Ids cannot be compared as values, since the two drawings are separate databases. An id of the
  // layer ROAD is recorded as its item type followed by ` -> AcDbLayerTableRecord ROAD`, which
  // reads the same in both.
  Acad::ErrorStatus putId(AcDbDwgItemType type, AcDbObjectId id) override {
    std::string named = "null";
    if (!id.isNull()) {
      // An id that is set but cannot be opened is recorded as `unopened`, so a dangling reference
      // differs from a null one.
      Opened<AcDbObject> object(id, AcDb::kForRead);
      named = object ? narrow(object->isA()->name()) : "unopened";
      // The class alone would not tell one layer or style from another, so table records add their
      // name.
      if (auto* record = object ? AcDbSymbolTableRecord::cast(object.get()) : nullptr)
        named += " " + narrow(record->nameRef().c_str());
    }
    items_.push_back(std::string(acdbDwgItemTypeName(type)) + " -> " + named);
    return Acad::eOk;
  }
  // This filer only takes data in; each read request fails with eIsWriting.
  Acad::ErrorStatus getItem(AcDbDwgItemType, void*, std::size_t) override {
    return fail(Acad::eIsWriting);
  }
  Acad::ErrorStatus getSizedItem(AcDbDwgItemType, std::vector<unsigned char>&) override {
    return fail(Acad::eIsWriting);
  }
  Acad::ErrorStatus getId(AcDbDwgItemType, AcDbObjectId*) override {
    return fail(Acad::eIsWriting);
  }

 private:
  // Every non-ASCII character becomes `?`, so such names are compared by their length and their
  // ASCII characters.
  static std::string narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
  }
  // Writes each byte as two hex digits, high half first: 0x3f gives 3 and 15, so `3f`. Numbers are
  // thus compared bit by bit with no tolerance, and the type name in front keeps equal bytes of
  // different types apart.
  Acad::ErrorStatus put(AcDbDwgItemType type, const void* data, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string item = std::string(acdbDwgItemTypeName(type)) + " ";
    for (std::size_t i = 0; i < size; ++i) {
      const auto byte = static_cast<const unsigned char*>(data)[i];
      item += kHex[byte >> 4];
      item += kHex[byte & 15];
    }
    items_.push_back(std::move(item));
    return Acad::eOk;
  }

  AcDbDatabase* db_;
  std::vector<std::string> items_;
};

// The records of the drawing's objects of the class, in the order of their handles.
std::vector<std::vector<std::string>> recordsOf(AcDbDatabase& db, const wchar_t* className) {
  std::vector<std::vector<std::string>> records;
  // Handle 0 is the null handle, and the seed is the next handle to be given out, so the loop
  // covers the handles in use without reaching the seed.
  for (std::uint64_t h = 1; h < db.handseed().value(); ++h) {
    AcDbObjectId id;
    // The `false` asks for existing objects without creating an id for an unused handle; gaps and
    // erased objects are passed over.
    if (db.getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk || id.isErased()) continue;
    Opened<AcDbObject> object(id, AcDb::kForRead);
    // Compares the object's own class, so objects of a derived class are not counted under their
    // base.
    if (!object || std::wcscmp(object->isA()->name(), className) != 0) continue;
    // A new filer for each object keeps its items apart from those of the object before.
    ComparedRecord record(&db);
    EXPECT_EQ(object->dwgOutFields(&record), Acad::eOk);
    records.push_back(record.items());
  }
  return records;
}

// The drawing saved to a drawing file and read back into `loaded`.
void save(AcDbDatabase& db, AcDbDatabase& loaded) {
  std::vector<unsigned char> bytes;
  std::wstring error;
  // A failed ASSERT returns from this function alone and requires it to return void, so the result
  // goes out through `loaded`.
  ASSERT_EQ(AcDbDrawingFileWriter(&db).encode(bytes, error), Acad::eOk) << error;
  ASSERT_EQ(AcDbDrawingFileReader(&loaded).decode(bytes.data(), bytes.size(), error), Acad::eOk)
      << error;
}

class DxfRoundTrip : public testing::TestWithParam<ClassCase> {};

TEST_P(DxfRoundTrip, EveryObjectOfTheClassFilesTheSameRecordAfterDxf) {
  const ClassCase& c = GetParam();
  std::string dxf;
  // Each Drawing makes itself the working database and puts the former one back when destroyed.
  // The locals of this test are destroyed in reverse order, so the chain unwinds correctly.
  Drawing original;
  // These calls name no database; `original` is the working one at this point, and `back` does not
  // exist yet.
  M_MakePxaStyle(1);
  M_MakePxaStyle(0);
  c.sample(original.db);
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&original.db, dxf, written), Acad::eOk);
  // Only the class under test is checked here; other classes of the same sample have their own
  // cases.
  EXPECT_EQ(written.withoutData.count(c.className), 0u) << written.message;
  EXPECT_EQ(written.leftOut.count(c.className), 0u) << written.message;

  Drawing back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back.db, dxf, read), Acad::eOk) << read.message;
  // Stricter than the check on writing: refused data of any class in the sample fails the case.
  EXPECT_TRUE(read.dataRefused.empty()) << std::string(read.message.begin(), read.message.end());

  // Both drawings take the same trip through a drawing file, so a difference between them comes
  // from DXF and not from saving. The targets start without default tables because the file
  // supplies them.
  Drawing savedOriginal(false), savedBack(false);
  save(original.db, savedOriginal.db);
  save(back.db, savedBack.db);
  const auto before = recordsOf(savedOriginal.db, c.className);
  const auto after = recordsOf(savedBack.db, c.className);
  // Without this check a sample that lacks the class would pass with two empty lists.
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(after.size(), before.size());
  // Objects are paired by handle order, so DXF has to keep the relative order of the objects of a
  // class.
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Equal lengths are asserted first, since the inner loop indexes both records by the same `k`.
    ASSERT_EQ(after[i].size(), before[i].size()) << "object " << i;
    for (std::size_t k = 0; k < before[i].size(); ++k)
      ASSERT_EQ(after[i][k], before[i][k]) << "object " << i << ", item " << k;
  }
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names; the class names in
// kCases are plain ASCII, so the narrowing cast loses nothing.
std::string caseName(const testing::TestParamInfo<ClassCase>& info) {
  std::string name;
  for (const wchar_t* c = info.param.className; *c; ++c) name += static_cast<char>(*c);
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, DxfRoundTrip, testing::ValuesIn(kCases), caseName);

// A class added to the table with a record marker gets its case above.
TEST(DxfRoundTripCases, CoverEveryClassTheEnablerBuildsWithARecordMarker) {
  for (const plandb::ClassRow& row : plandb::classTable()) {
    // Rows that are not present or have no record marker need no case.
    if (!row.present() || !row.recordMarker) continue;
    const bool covered = std::any_of(std::begin(kCases), std::end(kCases), [&](const ClassCase& c) {
      return std::wcscmp(c.className, row.name) == 0;
    });
    // EXPECT lets the loop go on, so one run lists all the classes that lack a case.
    EXPECT_TRUE(covered) << std::string(row.name, row.name + std::wcslen(row.name));
  }
}

}  // namespace
