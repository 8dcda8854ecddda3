// The paving chooser: the pattern names, the slides it lists, and the hatches mkhtch makes.
#include "vexo/furniture/slides/paving_patterns.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/commands.h"
#include "vexo/furniture/slides/slide_library.h"
#include "vexo/furniture/slides/slides_commands.h"
#include "host/gi/tests/slide_bytes.h"
#include "vexo/module_state.h"

namespace {

// In the first case the run from the first star stops at the comma, the rest of that line is
// passed over, and the second star starts the next run.
TEST(PavingPatterns, TheNamesAreTheStarredRunsOfThePatternFile) {
  struct Case {
    std::string_view file;
    const wchar_t* names;
  } cases[] = {
      {"*NET, Square grid\r\n0, 0,0, 0,.125\r\n*PXA_STONE,Stones\n0,0,0,0,1\n", L"*NET*PXA_STONE"},
      {"*SOLID\n*LAST", L"*SOLID*LAST"},  // a name at the end of a line or of the file
      {";; no patterns\n0,0,0,0,1\n", L""},
      {"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(vexo::PatternNamesText(c.file), CString(c.names)) << c.file;
}

TEST(PavingPatterns, ASlideIsListedWhenThePatternTextHoldsItsNameAndItCarriesThePrefix) {
  const CString names = L"*PXA_STONE*BRICK*PXA_AB";
  struct Case {
    const wchar_t* slide;
    bool listed;
  } cases[] = {
      {L"PXA_STONE", true},
      {L"PXA_GRASS", false},  // no such pattern
      {L"BRICK", false},      // no prefix
      {L"pxa_stone", false},  // the pattern text is searched with its letter case
      {L"PXA_A", true},       // contained in PXA_AB
      {L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(vexo::IsPavingSlide(names, c.slide), c.listed) << c.slide;
  // With the names in lower case too, the search that minds letter case succeeds, which leaves the
  // prefix test to decide.
  const CString lowerPattern = L"*pxa_stone";
  EXPECT_TRUE(vexo::IsPavingSlide(lowerPattern, L"pxa_stone"));  // the prefix test ignores case
}

// An installation whose support folder holds a pattern slide library, and mkhtch run in it.
class PavingCommand : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder install{L"vexo-paving"};
  // Built from the path of install, so it must be declared after it.
  CString support = install.path() + L"/sys64/cad2012/";

  // The order counts: the registry must name the temporary installation before a command runs, and
  // the support folder must exist before the library is written into it. Resetting the module
  // state drops the paving choice that an earlier test left behind.
  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", install.path().GetString());
    makeFolders(support.GetString());
    vexo::resetModuleState();
    // Paired with the removal in TearDown, so that each test registers the commands afresh.
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
    // Slides of patterns of the shipped pattern file, one unknown there, one without prefix.
    writeLibrary({L"PXA_PAT148", L"PXA_NONE", L"NET", L"PXA_PAT076", L"PXA_PAT15"});
  }
  void TearDown() override { pxaRemoveCommandGroup(vexo::kCommandGroup); }

  // Writes the pattern library with one entry per name. The entries share the bytes of a single
  // slide file and differ only in name, and their order gives the record indices that the tests
  // expect.
  void writeLibrary(std::initializer_list<const wchar_t*> names) {
    // The slide has to be whole, with its end record, because one bad slide makes
    // ReadSlideDirectory refuse the entire library.
    const std::string slide = slidestest::SlideBytes(100, 100).vector(0, 0, 100, 100).end().text();
    const CString file = install.path() + L"/one.sld";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // SaveSlideLibrary reads it.
    std::ofstream(nativePath(file.GetString()), std::ios::binary) << slide;
    std::vector<vexo::SlideEntry> entries;
    for (const wchar_t* name : names) entries.push_back({name, file, 0, int(slide.size())});
    std::vector<const vexo::SlideEntry*> slides;
    // Pointers are taken only after the last push_back above, as a growing vector would move its
    // elements and leave them dangling.
    for (const vexo::SlideEntry& e : entries) slides.push_back(&e);
    ASSERT_TRUE(vexo::SaveSlideLibrary(support + vexo::kPavingSlideLibrary, slides));
  }
  // Runs mkhtch with the answers for its command-line prompts; they must stay alive until the
  // command returns. What happens in the dialog is set beforehand with play.
  bool run(std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(L"mkhtch");
  }
  // Adds a closed square with one corner at the origin to the drawing, as the boundary to be
  // hatched.
  void square(double side) {
    auto p = std::make_unique<AcDbPolyline>();
    for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(side, 0), AcGePoint2d(side, side),
                          AcGePoint2d(0, side)})
      p->addVertexAt(p->numVerts(), v);
    p->setClosed(true);
    ASSERT_TRUE(M_Append(p.get()));
    p.release()->close();
  }
  // Returns ids and not open objects, so that a test opens a hatch for itself and nothing stays
  // open between runs. An entity that does not open as a hatch, such as the square, is passed
  // over.
  std::vector<AcDbObjectId> hatches() const {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbHatch> h(id, AcDb::kForRead); h) found.push_back(id);
    return found;
  }
};

// Of the five entries, 1 (PXA_NONE) fails the pattern search and 2 (NET) lacks the prefix. The
// list is sorted by label, so its rows carry 3, 0 and 4: a row's position cannot stand in for its
// record index.
TEST_F(PavingCommand, OnlyPavingPatternsAreListedWithRecordIndicesCountingEveryEntry) {
  play({L"show", L"click 3"});
  run({L""});
  const std::string t = transcript();
  EXPECT_NE(t.find("PXA_PAT148"), std::string::npos) << t;
  EXPECT_NE(t.find("PXA_PAT15"), std::string::npos) << t;  // contained in PXA_PAT158
  EXPECT_EQ(t.find("PXA_NONE"), std::string::npos) << t;
  EXPECT_EQ(t.find("\"NET\""), std::string::npos) << t;
  // In label order, each with its record's index in the library.
  EXPECT_TRUE(shown(L"      >#0 PXA_PAT076 | 3")) << t;
  EXPECT_TRUE(shown(L"       #1 PXA_PAT148 | 0")) << t;
  EXPECT_TRUE(shown(L"       #2 PXA_PAT15 | 4")) << t;
}

TEST_F(PavingCommand, EscapeSelectsPolylinesAndTheChoiceIsRememberedForTheNextRun) {
  square(100);
  // The pattern, scale 2 and angle 45 entered here are what the second run must show again.
  play({L"choose 1000 PXA_PAT148", L"set 1013 2", L"set 1070 45", L"close"});
  run({L"all", L"", L"*cancel*"});
  // Asserted, not just expected, because the lines below index the first hatch.
  ASSERT_EQ(hatches().size(), 1u) << transcript();
  {
    // The inner scope closes the hatch before the command runs again.
    Opened<AcDbHatch> hatch(hatches()[0], AcDb::kForRead);
    EXPECT_EQ(CString(hatch->patternName()), L"PXA_PAT148");
    EXPECT_DOUBLE_EQ(hatch->patternScale(), 2);
    // The dialog takes degrees and the hatch holds radians: 45 * pi / 180 is pi / 4.
    EXPECT_DOUBLE_EQ(hatch->patternAngle(), 3.141592653589793 / 4);
  }
  play({L"show", L"click 3"});
  run({L""});
  EXPECT_TRUE(shown(L" 1014 edit \"PXA_PAT148\"")) << transcript();
  EXPECT_TRUE(shown(L" 1013 edit \"2\"")) << transcript();
  EXPECT_TRUE(shown(L" 1070 edit \"45\"")) << transcript();
}

TEST_F(PavingCommand, AHatchTooDenseAtFirstIsAddedAtADoubledScaleAndTheChoiceKept) {
  square(100);
  play({L"choose 1000 PXA_PAT148", L"set 1013 0.0001", L"click cancel"});
  run({L"all", L"", L"*cancel*"});
  ASSERT_EQ(hatches().size(), 1u) << transcript();
  Opened<AcDbHatch> hatch(hatches()[0], AcDb::kForRead);
  // After k doublings the scale is 0.0001 * 2^k, so the logarithm gives k: a final scale of 0.0128
  // would give 7. The checks below ask for at least one doubling and a whole number of them.
  const double doublings = std::log2(hatch->patternScale() / 0.0001);
  EXPECT_GE(doublings, 1);
  EXPECT_NEAR(doublings, std::round(doublings), 1e-9);
  // What is remembered is the scale that was entered, not the doubled one the hatch ended up with.
  EXPECT_DOUBLE_EQ(vexo::pavingMemory().scale, 0.0001);
}

// The square is selected as in the tests above, so the missing hatch is due to the scale alone;
// MakePavingHatch turns down 0 before it creates anything.
TEST_F(PavingCommand, AScaleOfZeroMakesNoHatch) {
  square(100);
  play({L"choose 1000 PXA_PAT148", L"set 1013 0", L"click cancel"});
  run({L"all", L"", L"*cancel*"});
  EXPECT_TRUE(hatches().empty()) << transcript();
}

TEST_F(PavingCommand, PointModeAsksAgainAfterEachHatchUntilNoPointIsGiven) {
  square(100);
  play({L"choose 1000 PXA_PAT076", L"click 1072"});
  // Both points lie in the middle of the square, so each yields a hatch of the same boundary, and
  // the empty answer ends the loop.
  run({L"50,50", L"50,50", L""});
  EXPECT_EQ(hatches().size(), 2u) << transcript();
  EXPECT_EQ(vexo::pavingMemory().pattern, L"PXA_PAT076");
}

}  // namespace
