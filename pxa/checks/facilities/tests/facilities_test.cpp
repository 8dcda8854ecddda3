// Pipe facilities: the library's list, the dialog's choice, the block's scale and data, the
// labels at two text heights, the drawing's own block first; slope labels rescaled.
#include <gtest/gtest.h>

#include <vector>

#include "host/base/file.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/rxclass.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/facilities/facilities_commands.h"
#include "pxa/checks/facilities/facility_library.h"
#include "pxa/module_state.h"

namespace {

// Adds a block holding the one entity and takes over both pointers. The block joins the table
// before the entity is appended to it, and both are closed so that they can be opened again by id.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name, AcDbEntity* entity) {
  AcDbObjectId id;
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  {
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    EXPECT_EQ(table->add(id, block), Acad::eOk);
  }
  EXPECT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
  block->close();
  return id;
}

// Hands the entity to the database and closes it; the caller keeps the id, not the pointer.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// The ids of the model-space entities that open as Kind, in the order the space lists them. The
// label checks rely on that order: the name is appended before the size.
template <class Kind>
std::vector<AcDbObjectId> modelSpace(AcDbDatabase& db) {
  std::vector<AcDbObjectId> out;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (Opened<Kind>(id, AcDb::kForRead)) out.push_back(id);
  return out;
}

// x and y are the alignment point, which is where the labels are centred.
struct Label {
  std::wstring text;
  double x, y, height;
};
std::vector<Label> labels(AcDbDatabase& db) {
  std::vector<Label> out;
  for (AcDbObjectId id : modelSpace<AcDbText>(db)) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    out.push_back({text->textStringConst(), text->alignmentPoint().x, text->alignmentPoint().y,
                   text->height()});
  }
  return out;
}

// Each test starts with a library file of two blocks and with no remembered entry. The blocks
// differ in the class of their single entity, so a test can tell whose definition a reference
// shows.
class Facilities : public RunnerTest {
 protected:
  Facilities() {
    plandb::registerClassesOnce();
    plandb::resetFolders();
    // Clears the remembered facility, which would otherwise carry over from one test to the next.
    pxa::resetModuleState();
    // The library: 泵站 of one line, 变电站 of one circle.
    AcDbDatabase library;
    addBlock(library, L"泵站", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    addBlock(library, L"变电站", new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2));
    // Asked of the code under test, so the command looks for the library exactly where it is saved
    // here.
    path = pxa::facilityLibraryPath();
    makeFolders(folderOf(path));
    EXPECT_EQ(library.saveAs(path.GetString()), Acad::eOk);
  }
  ~Facilities() override {
    plandb::resetFolders();
    pxa::resetModuleState();
  }
  // The kinds of the entities of the block the reference shows.
  static std::wstring blockKind(AcDbObjectId reference) {
    // Looks at the first entity alone, which is enough as the blocks made here hold one each; an
    // empty block would break front().
    Opened<AcDbBlockReference> r(reference, AcDb::kForRead);
    Opened<AcDbBlockTableRecord> block(r->blockTableRecord(), AcDb::kForRead);
    Opened<AcDbEntity> first(block->entityIds().front(), AcDb::kForRead);
    return first->isA()->name();
  }

  TestDist dist;
  CString path;
  TestDrawing drawing;
};

TEST_F(Facilities, TheLibraryListsItsBlocksAndAMissingOneNothing) {
  EXPECT_EQ(pxa::facilityNames(path), (std::vector<CString>{L"泵站", L"变电站"}));
  EXPECT_TRUE(pxa::facilityNames(path + L".missing").empty());
}

TEST_F(Facilities, ChoosingOverwritesTheNameAndTheBlockCarriesTheDataInOrder) {
  // The old name is set before the choice, so finding 泵站 in GXName below shows that choosing
  // replaced it. The type and remark stay empty on purpose.
  play({L"set 213 旧名", L"choose 212 泵站", L"set 152 2万吨/日", L"set 167 1200",
        L"set 173 市水务局", L"click ok"});
  // One insertion point, then an empty answer that ends the command's loop.
  ScriptedAnswers answers{L"10,20", L""};
  pxa::InsertGXBlk();
  const auto references = modelSpace<AcDbBlockReference>(drawing.db);
  ASSERT_EQ(references.size(), 1u);
  Opened<AcDbBlockReference> reference(references[0], AcDb::kForRead);
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 0.875);  // no text height: 3.5
  struct Item {
    const wchar_t *application, *value;
  } items[] = {{L"YDArea", L"1200"}, {L"GXName", L"泵站"}, {L"Owner", L"市水务局"},
               {L"GXSize", L"2万吨/日"}, {L"GXType", L""}, {L"Remark", L""}};
  for (const Item& item : items) {
    // Preset to a text no item holds, so the two empty items must really be read back as empty.
    CString value = L"(none)";
    plandb::objectXdata(reference.get(), item.application, value);
    EXPECT_EQ(value, item.value) << item.application;
  }
  resbuf* chain = reference->xData();
  std::vector<std::wstring> order;
  for (resbuf* rb = chain; rb; rb = rb->rbnext)
    if (rb->restype == 1001) order.push_back(rb->resval.rstring);
  // xData hands the chain to the caller, who has to free it.
  acutRelRb(chain);
  EXPECT_EQ(order, (std::vector<std::wstring>{L"YDArea", L"GXName", L"Owner", L"GXSize",
                                               L"GXType", L"Remark"}));
  const std::vector<Label> made = labels(drawing.db);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].text, L"泵站");
  // The name rises 2 x 3.5 = 7.
  EXPECT_DOUBLE_EQ(made[0].y, 20 + 7);
  EXPECT_EQ(made[1].text, L"2万吨/日");
  // The size rises 3.5 x 3.5 = 12.25, as a name label is there too.
  EXPECT_DOUBLE_EQ(made[1].y, 20 + 12.25);
  EXPECT_DOUBLE_EQ(made[1].height, 3.5);
}

// The rises at height 2.5 are 2 x 2.5 = 5 and 3.5 x 2.5 = 8.75, the scale 0.25 x 2.5 = 0.625. In
// the second case the name is emptied, so the size label is the one left and drops to 5.
TEST_F(Facilities, AtTextHeightTwoAndAHalfTheBlockAndLabelsFollow) {
  struct Case {
    const wchar_t* name;
    std::vector<double> rises;
  } cases[] = {{L"泵站", {5, 8.75}}, {L"", {5}}};
  for (const Case& c : cases) {
    // A new drawing for each case, so the counts below start from nothing.
    TestDrawing fresh;
    M_SetXrecord(L"字体高度", L"2.5");
    // The name is set after the choice here, because choosing would overwrite it.
    play({L"choose 212 变电站", (L"set 213 \"" + std::wstring(c.name) + L"\"").c_str(),
          L"set 152 10kV", L"click ok"});
    ScriptedAnswers answers{L"0,0", L""};
    pxa::InsertGXBlk();
    const auto references = modelSpace<AcDbBlockReference>(fresh.db);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_DOUBLE_EQ(Opened<AcDbBlockReference>(references[0], AcDb::kForRead)->scaleFactors().sx,
                     0.625);
    const std::vector<Label> made = labels(fresh.db);
    ASSERT_EQ(made.size(), c.rises.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_DOUBLE_EQ(made[i].y, c.rises[i]);
      EXPECT_DOUBLE_EQ(made[i].height, 2.5);
    }
  }
}

TEST_F(Facilities, TheDrawingsOwnBlockWinsAndAFacilityNowhereGivesOnlyItsLabels) {
  // The drawing's 泵站 holds a circle and the library's a line, so the entity class shows which
  // definition was used.
  addBlock(drawing.db, L"泵站", new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  play({L"choose 212 泵站", L"click ok"});
  {
    ScriptedAnswers answers{L"0,0", L""};
    pxa::InsertGXBlk();
  }
  ASSERT_EQ(modelSpace<AcDbBlockReference>(drawing.db).size(), 1u);
  EXPECT_EQ(blockKind(modelSpace<AcDbBlockReference>(drawing.db)[0]), L"AcDbCircle");

  // The entry is remembered: the dialog opens on it.
  play({L"set 212 水塔", L"set 213 水塔", L"click ok"});
  {
    ScriptedAnswers answers{L"50,0", L""};
    pxa::InsertGXBlk();
  }
  // 水塔 is in neither drawing: the count stays at the one reference of the first run, yet its label
  // is drawn.
  EXPECT_EQ(modelSpace<AcDbBlockReference>(drawing.db).size(), 1u);
  EXPECT_EQ(labels(drawing.db).back().text, L"水塔");
}

TEST_F(Facilities, TheHelpButtonTellsWhereTheLibraryIs) {
  // The first "ok" answers the help message box; the cancel then closes the dialog, so no point is
  // asked for.
  play({L"click 214", L"click ok", L"click cancel"});
  pxa::InsertGXBlk();
  EXPECT_NE(transcript().find("管线设施.dwg"), std::string::npos) << transcript();
  EXPECT_TRUE(modelSpace<AcDbBlockReference>(drawing.db).empty());
}

// One text of height 3 and one arrow reference, both on DM-POD, the layer the command's filter
// picks from.
class PoduScale : public ::testing::Test {
 protected:
  PoduScale() {
    plandb::registerClassesOnce();
    // The layer has to exist before the entities below can be put on it by name.
    colouredLayer(drawing.db, L"DM-POD");
    auto* t = new AcDbText(AcGePoint3d(5, 5, 0), L"i=2%", AcDbObjectId::kNull, 3);
    t->setLayer(L"DM-POD");
    text = append(drawing.db, t);
    const AcDbObjectId arrow =
        addBlock(drawing.db, L"箭头", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    auto* r = new AcDbBlockReference(AcGePoint3d(7, 7, 0), arrow);
    r->setLayer(L"DM-POD");
    reference = append(drawing.db, r);
  }
  // Opens and closes the text within the call, leaving it free for the command to open for
  // writing.
  double height() { return Opened<AcDbText>(text, AcDb::kForRead)->height(); }
  AcGeScale3d scale() {
    return Opened<AcDbBlockReference>(reference, AcDb::kForRead)->scaleFactors();
  }
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId text, reference;
};

// The refused factors run first, while the height is still the original 3. Each script selects
// all, ends the selection with an empty answer and then gives the factor.
TEST_F(PoduScale, TextsAndArrowsGrowByTheFactorAndNothingAtZeroOrBelow) {
  for (const wchar_t* refused : {L"0", L"-2"}) {
    ScriptedAnswers answers{L"all", L"", refused};
    pxa::PoduScale();
    EXPECT_DOUBLE_EQ(height(), 3) << refused;
  }
  ScriptedAnswers answers{L"all", L"", L"2"};
  pxa::PoduScale();
  EXPECT_DOUBLE_EQ(height(), 6);
  EXPECT_DOUBLE_EQ(scale().sx, 2);
  EXPECT_DOUBLE_EQ(scale().sy, 2);
  EXPECT_DOUBLE_EQ(scale().sz, 2);
  Opened<AcDbBlockReference> r(reference, AcDb::kForRead);
  // The arrow grows about its insertion point, which must not move.
  EXPECT_DOUBLE_EQ(r->position().x, 7);
}

}  // namespace
