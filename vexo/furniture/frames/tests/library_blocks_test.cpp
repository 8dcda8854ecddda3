// The library blocks: read from the data folders once and then found in the drawing, the
// attributes a reference takes from its definition, values read and written by tag.
#include <cmath>
#include <numbers>
#include <set>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/furniture/frames/library_blocks.h"
#include "vexo/furniture/frames/tests/frames_fixture.h"

namespace {

using framestest::Attribute;
using framestest::Frames;

// The tags of a block's attribute definitions; the constant ones apart.
struct Definitions {
  // As sets, these hold a repeated tag once, so the sizes count distinct tags rather than
  // definitions.
  std::set<std::wstring> tags, constant;
  AcGePoint3d origin;
};
// Needs the id of an existing block, because the record is used without a check.
Definitions definitionsOf(AcDbObjectId block) {
  Definitions found;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  found.origin = record->origin();
  AcDbBlockTableRecordIterator* raw = nullptr;
  record->newIterator(raw);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    // Other entities of the block, such as its lines, do not open as attribute definitions and are
    // passed over.
    if (!definition) continue;
    (definition->isConstant() ? found.constant : found.tags).insert(definition->tagConst());
  }
  return found;
}

// The fifteen tags whose values can differ per reference; the title block's constant definition is
// counted apart in kLibrary.
const std::set<std::wstring> kTitleTags = {
    L"建设单位", L"工程名称", L"项目名称", L"图纸比例", L"设计号", L"图别图号", L"总张数", L"顺序号",
    L"完成日期", L"项目负责", L"审核人", L"校核人", L"设计人", L"CAD制图", L"说明"};

struct LibraryDrawing {
  const wchar_t* name;
  std::set<std::wstring> tags;
  // How many distinct constant tags the block is expected to have.
  std::size_t constant;
};
const LibraryDrawing kLibrary[] = {
    {L"图签", kTitleTags, 1},
    {L"会签", {L"建筑签字", L"结构签字", L"给排水签字", L"电气签字"}, 0},
    {L"风玫瑰", {L"比例"}, 0},
    {L"比例尺", {L"刻度1", L"刻度2", L"刻度3"}, 0},
};

// Three folders with four drawings each make twelve files, each read into a database of its own so
// the test drawing stays as it is.
TEST_F(Frames, EveryDataFolderHoldsTheFourLibraryDrawings) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"})
    for (const LibraryDrawing& library : kLibrary) {
      const CString path = CString(PXA_SOURCE_DIR) + L"/dist/data/" + folder + L"/" +
                           library.name + L".dwg";
      AcDbDatabase side(false, true);
      ASSERT_EQ(side.readDwgFile(path.GetString()), Acad::eOk) << wideToUtf8(path.GetString());
    }
}

TEST_F(Frames, ALibraryBlockIsLoadedOnceThenFoundInTheDrawing) {
  for (const LibraryDrawing& library : kLibrary) {
    SCOPED_TRACE(wideToUtf8(library.name));
    AcDbObjectId first, again;
    ASSERT_EQ(vexo::FindOrLoadLibraryBlock(library.name, first), 1);
    const Definitions definitions = definitionsOf(first);
    // Comparing whole sets catches a tag that is missing as well as one too many.
    EXPECT_EQ(definitions.tags, library.tags);
    EXPECT_EQ(definitions.constant.size(), library.constant);
    // The expected attribute positions in the tests below are scaled from zero, which fits a block
    // only when its origin is there.
    EXPECT_EQ(definitions.origin, AcGePoint3d::kOrigin);
    // The data folder is gone: the drawing's own definition still serves.
    registry.set(L"pxadir", L"/nonexistent/");
    // Follows each change of the folder, so that the next lookup does not rest on state kept from
    // the previous one.
    plandb::resetProcessState();
    ASSERT_EQ(vexo::FindOrLoadLibraryBlock(library.name, again), 1);
    EXPECT_EQ(again, first);
    // The next turn of the loop loads another block and needs the real folder again.
    registry.set(L"pxadir", (CString(PXA_SOURCE_DIR) + L"/dist/").GetString());
    plandb::resetProcessState();
  }
  AcDbObjectId none;
  // With neither a definition nor a file of that name the call fails and leaves the id null.
  EXPECT_EQ(vexo::FindOrLoadLibraryBlock(L"没有这个图", none), 0);
  EXPECT_TRUE(none.isNull());
}

TEST_F(Frames, AttributesScaleWithTheReferenceAndTurnWithIt) {
  AcDbObjectId title, countersign;
  ASSERT_EQ(vexo::FindOrLoadLibraryBlock(L"图签", title), 1);
  ASSERT_EQ(vexo::FindOrLoadLibraryBlock(L"会签", countersign), 1);
  // The definitions' own positions and heights.
  std::map<std::wstring, std::pair<AcGePoint3d, double>> defined;
  // One map serves both blocks because they have no tag in common; a shared tag would overwrite
  // the first block's entry.
  for (AcDbObjectId block : {title, countersign}) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    record->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      if (Opened<AcDbAttributeDefinition> d(id, AcDb::kForRead); d)
        defined[d->tagConst()] = {d->position(), d->height()};
    }
  }
  ads_name name;
  const AcGePoint3d at(1000, 2000, 0);
  // With scale 500 at (1000, 2000), a definition at (2, 1) is expected at (2000, 2500).
  ASSERT_EQ(vexo::InsertLibraryReference(title, at, 500, 0, L"0", name), 1);
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  const std::vector<Attribute> unturned = attributes(id);
  ASSERT_EQ(unturned.size(), 15u);  // the constant definition gives none
  for (const Attribute& a : unturned) {
    const auto& [position, height] = defined.at(a.tag);
    EXPECT_NEAR(a.height, 500 * height, 1e-9) << wideToUtf8(a.tag);
    EXPECT_TRUE(a.position.isEqualTo(at + 500 * position.asVector())) << wideToUtf8(a.tag);
    EXPECT_EQ(a.rotation, 0);
  }
  // Turned by 90 degrees, the countersign block keeps its texts inside itself.
  ASSERT_EQ(vexo::InsertLibraryReference(countersign, at, 500, std::numbers::pi / 2, L"0", name), 1);
  acdbGetObjectId(id, name);
  const std::vector<Attribute> turned = attributes(id);
  ASSERT_EQ(turned.size(), 4u);
  for (const Attribute& a : turned) {
    const AcGePoint3d& p = defined.at(a.tag).first;
    // A quarter turn takes (x, y) to (-y, x), so a definition at (2, 1) is expected at (1000 -
    // 500, 2000 + 1000) = (500, 3000).
    EXPECT_TRUE(a.position.isEqualTo({at.x - 500 * p.y, at.y + 500 * p.x, 0})) << wideToUtf8(a.tag);
    EXPECT_NEAR(a.rotation, std::numbers::pi / 2, 1e-12);
  }
}

// A block "B" of two attribute definitions tagged "A" and one tagged "b", inserted once.
TEST_F(Frames, AttributesByTagWrittenEverywhereAndReadFromTheLast) {
  AcDbObjectId block;
  {
    // The inner scope closes the block table before the block is inserted.
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"B");
    // The record joins the table before it receives its entities, and from then on the drawing
    // owns it; it only has to be closed.
    blocks->add(block, record);
    for (auto [tag, text, y] : std::initializer_list<std::tuple<const wchar_t*, const wchar_t*, double>>{
             {L"A", L"one", 0}, {L"A", L"two", 5}, {L"b", L"three", 10}}) {
      auto* definition = new AcDbAttributeDefinition({0, y, 0}, text, tag, L"", AcDbObjectId());
      record->appendAcDbEntity(definition);
      definition->close();
    }
    record->close();
  }
  ads_name name;
  ASSERT_EQ(vexo::InsertLibraryReference(block, {0, 0, 0}, 1, 0, L"0", name), 1);
  CString value = L"untouched";
  // The lower-case tag matches both "A" attributes, and the later one supplies the value, "two"
  // rather than "one".
  EXPECT_EQ(vexo::AccessBlockAttribute(name, L"a", value, 0), 1);
  EXPECT_EQ(value, L"two");
  value = L"new";
  EXPECT_EQ(vexo::AccessBlockAttribute(name, L"A", value, 1), 1);
  // Matching "b" by "B" also shows that the write above left other tags alone.
  EXPECT_EQ(vexo::AccessBlockAttribute(name, L"B", value, 0), 1);
  EXPECT_EQ(value, L"three");
  value = L"kept";
  // An absent tag gives 0 and must leave the caller's value as it was.
  EXPECT_EQ(vexo::AccessBlockAttribute(name, L"C", value, 0), 0);
  EXPECT_EQ(value, L"kept");
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  const std::vector<Attribute> all = attributes(id);
  ASSERT_EQ(all.size(), 3u);
  // The attributes stand in the order of their definitions, so the first two are the "A" pair, and
  // both took the new text.
  EXPECT_EQ(all[0].text, L"new");
  EXPECT_EQ(all[1].text, L"new");
  EXPECT_EQ(all[2].text, L"three");
}

}  // namespace
