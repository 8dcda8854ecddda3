// The kinds' feature classes: created with their field set and read back by ogrinfo, the
// planning-number question with its remembered answer, the two clause forms, the writer table and
// the flushes of a long kind.
#include "gisexport/module_state.h"
#include "gisexport/planning/classes/kind_writers.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/classes/planning_memory.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/polyline.h"
#include "host/ed/usrbrk.h"

namespace {

using namespace gisexport::planning;
using gisexport::resetModuleState;
using gisexport::kArea;
using gisexport::kLine;
using gisexport::kPoint;
using gisexport::PlanningKind;
using gisexport::PlanningKinds;

// Fixture for whole exports. The answer to the "data exists" question is kept in module state that
// outlives a single export, so state is reset on both sides of each test; otherwise one test's Yes
// or No would silently answer for the next.
class PlanningClasses : public PlanningTarget {
 protected:
  CString reason;  // why an export failed
  void SetUp() override { resetModuleState(); }
  void TearDown() override { resetModuleState(); }

  // Parallel lines at x 0, 1, 2 and so on, each 10 long with a single segment, so the number of
  // features equals the number of ids.
  AcDbObjectIdArray parcelLines(int count) {
    AcDbObjectIdArray ids;
    for (int i = 0; i < count; ++i) {
      auto* p = new AcDbPolyline;
      p->addVertexAt(0, AcGePoint2d(i, 0));
      p->addVertexAt(1, AcGePoint2d(i, 10));
      ids.append(add(p, L"HX-DKX"));
    }
    return ids;
  }
  // Exports the lines as kind 24 and 45 with the number; the results of the two kinds.
  std::pair<int, int> exportTwoKinds(const AcDbObjectIdArray& ids, const wchar_t* number) {
    // The order matters: a Yes or No given for DKLINE is the one that FZLINE then uses without
    // asking.
    const int a = ExportKindFeatures(*workspace, ids, L"DKLINE", kLine, 24, 0, number, nullptr, reason);
    const int b = ExportKindFeatures(*workspace, ids, L"FZLINE", kLine, 45, 0, number, nullptr, reason);
    return {a, b};
  }
  long long count(const wchar_t* name) { return workspace->OpenFeatureClass(name)->FeatureCount(); }
};

TEST_F(PlanningClasses, ANewClassHoldsTheIdTheShapeAndTheSet) {
  openGeoPackage();
  ASSERT_TRUE(CreateKindFeatureClass(*workspace, L"ROADZX", 4, kLine));
  // Creation returns null both for a kind without a field set and for a geometry type it does not
  // take, so callers must test the result.
  EXPECT_FALSE(CreateKindFeatureClass(*workspace, L"TIFFDX", 61, kArea)) << "no field set";
  EXPECT_FALSE(CreateKindFeatureClass(*workspace, L"BADGEO", 4, 2)) << "a multipoint kind";
  const std::string roads = listing("ROADZX", "-ro -so");
  for (const char* line : {"Geometry: 3D Multi Line String", "FID Column = OBJECTID",
                           "Geometry Column = SHAPE", "IDXCODE: String (30.0)",
                           "GHCODE: String (20.0)", "RD-NAM: String (40.0)", "CURRADIUS: Real"})
    EXPECT_NE(roads.find(line), std::string::npos) << line << "\n" << roads;
  EXPECT_LT(roads.find("IDXCODE"), roads.find("CONTRLWID")) << "in the set's order";
  // A shapefile keeps the reals' width and precision.
  openShapefiles();
  // The same creation on shapefiles, where the id is listed as an ordinary integer field and a
  // real shows its width of 15 with 3 decimals.
  ASSERT_TRUE(CreateKindFeatureClass(*workspace, L"XZPLAC", 3, kPoint));
  const std::string places = listing("XZPLAC", "-ro -so");
  for (const char* line : {"Geometry: 3D", "OBJECTID: Integer", "TEXTSTR: String (80.0)",
                           "TEXTHGT: Real (15.3)"})
    EXPECT_NE(places.find(line), std::string::npos) << line << "\n" << places;
}

TEST_F(PlanningClasses, TheClauseFormsQuoteTheNumber) {
  struct Case {
    const wchar_t* number;
    int type;
    const wchar_t* clause;
  };
  // Type 0 puts the field name in square brackets, the other types shown in double quotes. An
  // apostrophe inside the number is doubled, as SQL asks: O'KG becomes 'O''KG'.
  for (const Case& c : {Case{L"KG001", 0, L"[GHCODE]='KG001'"},
                        Case{L"KG001", 1, L"\"GHCODE\"='KG001'"},
                        Case{L"KG001", 3, L"\"GHCODE\"='KG001'"},
                        Case{L"O'KG", 1, L"\"GHCODE\"='O''KG'"}})
    EXPECT_STREQ(PlanningNumberClause(c.number, c.type), c.clause) << wideToUtf8(c.clause);
}

TEST_F(PlanningClasses, YesReplacesNoAddsAndCancelAsksAgainAcrossKindsAndRuns) {
  openGeoPackage();
  const AcDbObjectIdArray ids = parcelLines(2);
  EXPECT_EQ(exportTwoKinds(ids, L"KG001"), (std::pair{1, 1})) << "new classes: no question";
  EXPECT_FALSE(shown(L"message \"警告\" \"数据已存在，需要更新吗？\" yes/no/cancel"));
  // Two answers are queued because Cancel is not remembered: each of the two kinds asks, fails
  // with 0 and leaves its class as it was.
  play({L"click cancel", L"click cancel"});
  EXPECT_EQ(exportTwoKinds(ids, L"KG001"), (std::pair{0, 0})) << "cancelled twice";
  // The counter runs over the whole test: 2 here, 3 after the No and 4 after the Yes.
  EXPECT_EQ(actions.answered(), 2u) << "Cancel asks again for the next kind";
  EXPECT_EQ(count(L"DKLINE"), 2);
  // One No serves four exports: both kinds in this run and both in the next. DKLINE grows by two
  // features each time, from 2 to 4 to 6.
  play({L"click no"});
  EXPECT_EQ(exportTwoKinds(ids, L"KG001"), (std::pair{1, 1}));
  EXPECT_EQ(count(L"DKLINE"), 4) << "added beside";
  EXPECT_EQ(count(L"FZLINE"), 4) << "the answer held for the next kind";
  EXPECT_EQ(exportTwoKinds(ids, L"KG001"), (std::pair{1, 1})) << "and for the next run";
  EXPECT_EQ(count(L"DKLINE"), 6);
  EXPECT_EQ(actions.answered(), 3u);
  // Without the reset the remembered No would still hold, and the queued Yes would never be asked
  // for.
  resetModuleState();
  play({L"click yes"});
  EXPECT_EQ(exportTwoKinds(ids, L"KG001"), (std::pair{1, 1}));
  // The six features of KG001 are removed and the two lines written once.
  EXPECT_EQ(count(L"DKLINE"), 2) << "replaced";
  EXPECT_EQ(count(L"FZLINE"), 2);
  // The remembered Yes touches only features with the exported number. KG002 has none yet, so its
  // two are added to the two of KG001.
  EXPECT_EQ(exportTwoKinds(ids, L"KG002"), (std::pair{1, 1})) << "another number: no question";
  EXPECT_EQ(count(L"DKLINE"), 4);
  EXPECT_EQ(actions.answered(), 4u);
}

TEST_F(PlanningClasses, ANumberWithAnApostropheReplacesExactlyItsOwnFeatures) {
  openShapefiles();
  const AcDbObjectIdArray ids = parcelLines(1);
  // One feature for each number, so that a replacement which reaches too far can be told from one
  // which finds nothing.
  for (const wchar_t* number : {L"O'KG", L"KG001"})
    ASSERT_EQ(ExportKindFeatures(*workspace, ids, L"DKLINE", kLine, 24, 1, number, nullptr, reason), 1);
  play({L"click yes"});
  ASSERT_EQ(ExportKindFeatures(*workspace, ids, L"DKLINE", kLine, 24, 1, L"O'KG", nullptr, reason), 1);
  EXPECT_EQ(actions.answered(), 1u) << "the number's own features were found";
  const std::string out = listing("DKLINE");
  // Two features of O'KG would mean the old one was not found for deletion; none of KG001 would
  // mean that the clause matched more than its own number.
  EXPECT_EQ(occurrences(out, "GHCODE (String) = O'KG"), 1) << out;
  EXPECT_EQ(occurrences(out, "GHCODE (String) = KG001"), 1) << out;
}

TEST_F(PlanningClasses, LongKindsFlushEveryTwoHundredEntities) {
  openGeoPackage();
  auto featureClass = CreateKindFeatureClass(*workspace, L"DKLINE", 24, kLine);
  ASSERT_TRUE(featureClass);
  KindWriteCounts counts;
  // 450 entities pass the 200 mark twice, at 200 and at 400. The remaining 50 are written at the
  // end without counting as a flush.
  EXPECT_EQ(OutKindEntities(24, parcelLines(450), *featureClass, L"KG001", &counts), 1);
  EXPECT_EQ(counts.written, 450);
  EXPECT_EQ(counts.flushes, 2);
  EXPECT_EQ(featureClass->FeatureCount(), 450);
}

TEST_F(PlanningClasses, KindsWithoutAWriterWriteNothingAndFail) {
  openGeoPackage();
  // Kind 49 has a field set, so its class can be created, but no writer. The export of its
  // entities then returns 0 and leaves the class empty.
  auto featureClass = CreateKindFeatureClass(*workspace, L"FZDIMS", 49, kLine);
  ASSERT_TRUE(featureClass);
  EXPECT_EQ(OutKindEntities(49, parcelLines(2), *featureClass, L"KG001"), 0);
  EXPECT_EQ(featureClass->FeatureCount(), 0);
  EXPECT_EQ(WriterOfKind(49), nullptr);
  int withWriter = 0;
  // The comparison adds 1 for each kind that has a writer. Adding a kind or a writer changes the
  // total expected below.
  for (const PlanningKind& kind : PlanningKinds()) withWriter += WriterOfKind(kind.id) != nullptr;
  EXPECT_EQ(withWriter, 59) << "every kind but 49 and the image kind";
  EXPECT_EQ(WriterOfKind(61), nullptr);
}

TEST_F(PlanningClasses, AnEscapeEndsTheLoopAndKeepsWhatWasWritten) {
  openGeoPackage();
  auto featureClass = CreateKindFeatureClass(*workspace, L"DKLINE", 24, kLine);
  const AcDbObjectIdArray ids = parcelLines(3);
  ASSERT_EQ(OutKindEntities(24, ids, *featureClass, L"KG001"), 1);
  // The break is requested after the first run, so that run completes with three features. The
  // second stops before adding any and returns 0, and the earlier three stay in place.
  pxaRequestUserBreak();
  EXPECT_EQ(OutKindEntities(24, ids, *featureClass, L"KG001"), 0);
  EXPECT_EQ(featureClass->FeatureCount(), 3);
}

}  // namespace
