// Entities whose class refuses changes: property setters that keep their values, an erase that
// is refused, and copies that are not given. The commands leave such entities as they are and
// carry on.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

// A segment that keeps its properties, cannot be erased and gives no copy of itself.
class GuardedSegment : public TestSegment {
 public:
  PXA_RX_DECLARE_MEMBERS(GuardedSegment);
  // Shared by all instances and never set back on its own, so a test that counts has to zero it
  // first.
  static inline int setterCalls = 0;

  Acad::ErrorStatus setLayer(const wchar_t*, bool, bool) override { return kept(); }
  Acad::ErrorStatus setLayer(AcDbObjectId, bool, bool) override { return kept(); }
  Acad::ErrorStatus setColor(const AcCmColor&, bool) override { return kept(); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16, bool) override { return kept(); }
  Acad::ErrorStatus setLinetype(const wchar_t*, bool) override { return kept(); }
  Acad::ErrorStatus setLinetype(AcDbObjectId, bool) override { return kept(); }
  Acad::ErrorStatus setLinetypeScale(double, bool) override { return kept(); }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight, bool) override { return kept(); }
  Acad::ErrorStatus setVisibility(AcDb::Visibility, bool) override { return kept(); }
  // No copy by this way either; code that clones has to cope with a null result.
  AcRxObject* clone() const override { return nullptr; }

 protected:
  // Refuses through the hook that erase() goes through, so the caller gets eCannotBeErased and the
  // entity stays.
  Acad::ErrorStatus subErase(bool) override { return Acad::eCannotBeErased; }
  // Reports success with a null copy. A command that looks only at the status would go on to use a
  // null pointer; the pointer itself has to be tested.
  Acad::ErrorStatus subDeepClone(AcDbObject*, AcDbObject*& copy, AcDbIdMapping&,
                                 Adesk::Boolean) const override {
    copy = nullptr;
    return Acad::eOk;
  }
  Acad::ErrorStatus subWblockClone(AcRxObject*, AcDbObject*& copy, AcDbIdMapping&,
                                   Adesk::Boolean) const override {
    copy = nullptr;
    return Acad::eOk;
  }

 private:
  // Behaves like a setter that worked: the entity must be open for write and the result is eOk,
  // yet nothing is stored. The caller cannot tell from the status that the value was kept.
  Acad::ErrorStatus kept() {
    assertWriteEnabled();
    ++setterCalls;
    return Acad::eOk;
  }
};
PXA_RX_DEFINE_MEMBERS(GuardedSegment, TestSegment, 29, 63, 0, L"TESTGUARDED", L"TESTAPP")

namespace {

class RefusingEntity : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    // Classes are registered once per process, while SetUp runs for every test; the static makes
    // the lambda run the first time only. The hierarchy is built after rxInit so that it includes
    // the new class.
    static const bool registered = [] {
      GuardedSegment::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
    addSegment(0, 50, 1, 50, L"WALL");  // makes the layer
    guarded = addGuarded(db.get());
  }
  // Takes the database as an argument because the INSERT test also puts a guarded segment into a
  // second drawing.
  static AcDbObjectId addGuarded(AcDbDatabase* to) {
    auto* g = new GuardedSegment;
    g->a = {0, 0, 0};
    g->b = {4, 0, 0};
    Opened<AcDbBlockTableRecord> space(to->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, g), Acad::eOk);
    g->close();
    return id;
  }
  // Runs the command with the answers; false when it failed.
  static bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(command);
  }
  // Counts whatever is in model space, the WALL segment of SetUp included, so it is useful as a
  // before and after comparison.
  int modelSpaceCount() { return all(L"*").length(); }

  AcDbObjectId guarded;
};

TEST_F(RefusingEntity, PropertyCommandsGoThroughTheClassSetters) {
  GuardedSegment::setterCalls = 0;
  CapturedOutput out;
  ASSERT_TRUE(run(L"CHPROP", {L"w -1,-1 5,1", L"", L"LA", L"WALL", L"C", L"3", L"LW", L"0.5", L"LT",
                              L"CONTINUOUS", L""}));
  ASSERT_TRUE(run(L"CHANGE", {L"P", L"", L"P", L"C", L"1", L""}));
  // CHPROP sets layer, colour, lineweight and linetype, and CHANGE sets the colour once more: 4 +
  // 1 = 5. A command that went round the virtual setters would lower the count.
  EXPECT_EQ(GuardedSegment::setterCalls, 5);
  Opened<AcDbEntity> e(guarded, AcDb::kForRead);
  EXPECT_NE(e->layerName(), L"WALL");
  EXPECT_EQ(e->colorIndex(), 256);
  // The setters returned eOk, so the commands have no failure to report even though the values
  // were kept.
  EXPECT_EQ(out.text().find(L"could not be changed."), std::wstring::npos);
}

TEST_F(RefusingEntity, EraseIsRefusedAndReported) {
  const AcDbObjectId plain = addSegment(0, 1, 4, 1);
  CapturedOutput out;
  // The window holds both segments. The refusal of one neither stops the erase of the other nor
  // fails the command.
  ASSERT_TRUE(run(L"ERASE", {L"w -1,-1 5,2", L""}));
  EXPECT_FALSE(guarded.isErased());
  EXPECT_TRUE(plain.isErased());
  EXPECT_NE(out.text().find(L"\n1 object(s) could not be erased."), std::wstring::npos);
  Opened<AcDbEntity> e(guarded, AcDb::kForWrite);
  EXPECT_EQ(e->erase(), Acad::eCannotBeErased);
  EXPECT_STREQ(Acad::errorStatusName(Acad::eCannotBeErased), "eCannotBeErased");
  EXPECT_EQ(static_cast<int>(Acad::eCannotBeErased), 346);
}

TEST_F(RefusingEntity, CopiesAreNotMadeAndTheCommandsCarryOn) {
  const int before = modelSpaceCount();
  ASSERT_TRUE(run(L"COPY", {L"w -1,-1 5,1", L"", L"0,0", L"0,10", L""}));
  // N keeps the source, so MIRROR has to make a copy, gets none and still succeeds.
  ASSERT_TRUE(run(L"MIRROR", {L"w -1,-1 5,1", L"", L"0,5", L"10,5", L"N"}));
  EXPECT_EQ(modelSpaceCount(), before);
  // The block is defined even though its only object gave no copy; its record is simply empty.
  ASSERT_TRUE(run(L"BLOCK", {L"GUARD", L"0,0", L"w -1,-1 5,1", L""}));
  EXPECT_FALSE(guarded.isErased());  // kept where it is: the block got no copy of it
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  AcDbObjectId block;
  ASSERT_EQ(blocks->getAt(L"GUARD", block), Acad::eOk);
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  EXPECT_TRUE(record->entityIds().empty());
}

TEST_F(RefusingEntity, InsertOfADrawingLeavesTheEntityOut) {
  // The process id in the name keeps test runs going on at the same time from writing to the same
  // file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("pxa_guarded_" + std::to_string(::getpid()) + ".dwg");
  {
    AcDbDatabase other;
    addGuarded(&other);
    auto* line = new TestSegment;
    line->b = {1, 1, 0};
    Opened<AcDbBlockTableRecord> space(other.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(line);
    line->close();
    // Closed by hand because the scope ends only after saveAs, and the drawing is to be saved with
    // nothing left open for write.
    space.close();
    ASSERT_EQ(other.saveAs(file.wstring().c_str()), Acad::eOk);
  }
  ASSERT_TRUE(run(L"INSERT", {file.wstring().c_str(), L"20,20", L"1", L"1", L"0"}));
  // INSERT has read the drawing into a block by now, so the checks below no longer need the file.
  std::filesystem::remove(file);
  const AcDbObjectIdArray refs = all(L"INSERT");
  ASSERT_EQ(refs.length(), 1);
  Opened<AcDbBlockReference> ref(refs[0], AcDb::kForRead);
  Opened<AcDbBlockTableRecord> record(ref->blockTableRecord(), AcDb::kForRead);
  const auto inside = record->entityIds();
  ASSERT_EQ(inside.size(), 1u);  // the plain segment only
  Opened<AcDbEntity> kept(inside[0], AcDb::kForRead);
  // isA compares the exact class. GuardedSegment derives from TestSegment, so a test by kind would
  // accept the guarded one as well.
  EXPECT_EQ(kept->isA(), TestSegment::desc());
}

}  // namespace
