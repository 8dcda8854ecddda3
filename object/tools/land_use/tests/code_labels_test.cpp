// Land-use code labels: their texts and sizes, hollow mode's loop and xdata, their removal, the
// facility characters, their rescaling and the label point of a boundary.
#include "object/tools/land_use/code_labels.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/db/hatch.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/land_use/land_use_commands.h"
#include "plandb/helpers/xdata.h"

namespace {

using editingtest::append;
using editingtest::handleOf;
using editingtest::xdataOf;

// The corners run from the lower left along the bottom, and the first is not repeated at the end;
// the user of the points closes the outline.
std::vector<AcGePoint2d> rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Builds hatches on chosen layers and finds the labels the commands made by looking at the layer
// YD-CODE. Texts and circles are told apart by class, so circles() returns any polyline on that
// layer, also one a test puts there itself.
class CodeLabels : public editingtest::Editing {
 protected:
  // A hatch with one external polyline loop through the corners, on the layer.
  static AcDbObjectId hatchOn(const CString& layer, const std::vector<AcGePoint2d>& corners,
                              editingtest::Xdata xdata = {}) {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : corners) points.append(p);
    // The empty bulge array makes all edges straight.
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, AcGeDoubleArray());
    return append(hatch, layer, xdata);
  }
  static std::vector<AcDbObjectId> texts() { return ofKind(L"AcDbText"); }
  static std::vector<AcDbObjectId> circles() { return ofKind(L"AcDbPolyline"); }
  static std::vector<AcDbObjectId> ofKind(const wchar_t* kind) {
    std::vector<AcDbObjectId> ids;
    // Compares the exact class name; an entity of a derived class would not be counted.
    for (AcDbObjectId id : editingtest::onLayer(L"YD-CODE"))
      if (CString(Opened<AcDbEntity>(id, AcDb::kForRead)->isA()->name()) == kind) ids.push_back(id);
    return ids;
  }
  static std::wstring textOf(AcDbObjectId id) {
    return Opened<AcDbText>(id, AcDb::kForRead)->textString();
  }
  static std::vector<long> loopTypes(AcDbObjectId hatch) {
    Opened<AcDbHatch> h(hatch, AcDb::kForRead);
    std::vector<long> types;
    // Clears the polyline bit, 2, so that the tests compare the loop's role alone: the outer loop
    // reads 1 (kExternal) and the label's loop 8 (kTextbox).
    for (int i = 0; i < h->numLoops(); ++i) types.push_back(h->loopTypeAt(i) & ~2L);
    return types;
  }
};

TEST_F(CodeLabels, TheLabelTextComesFromTheLayerKeyOrTheFacilityCharacterInUpperCase) {
  struct Case {
    const wchar_t* layer;
    editingtest::Xdata xdata;
    const wchar_t* label;
  };
  // YD-TXT wins over the layer as soon as it is present: "abc" is cut to two characters and
  // upper-cased, and an empty text gives an empty label, not the layer's code. The "0" stands only
  // for a layer without a code.
  const Case cases[] = {
      {L"YD-R21", {}, L"R21"},
      {L"YD-", {}, L"0"},
      {L"YD-r2a", {}, L"R2A"},
      {L"YD-R21", {{L"YD-TXT", L"小"}}, L"小"},
      {L"YD-R21", {{L"YD-TXT", L"abc"}}, L"AB"},
      {L"YD-R21", {{L"YD-TXT", L""}}, L""},
  };
  for (const Case& c : cases) {
    const AcDbObjectId hatch = hatchOn(c.layer, rectangle(0, 0, 100, 60), c.xdata);
    EXPECT_EQ(object::labelTextOf(Opened<AcDbEntity>(hatch, AcDb::kForRead).get()),
              CString(c.label))
        << CString(c.layer).str();
  }
}

TEST_F(CodeLabels, HollowAutomaticLabelsAreTiedToTheirHatchAndSizedByTheTextHeight) {
  const AcDbObjectId hatch = hatchOn(L"YD-R21", rectangle(0, 0, 100, 60));
  const AcDbObjectId other = hatchOn(L"绿地", rectangle(200, 0, 300, 60));
  // "1" switches to hollow mode and the option is asked again, "2" labels automatically, and the
  // empty reply to the selection takes all hatches.
  const std::wstring said = run(&object::htchins, {L"1", L"2", L""});
  EXPECT_NE(said.find(L"采用空心模式!"), std::wstring::npos) << said;
  ASSERT_EQ(texts().size(), 1u) << "a hatch off the land-use layers gets none";
  const AcDbObjectId text = texts()[0], circle = circles()[0];
  {
    // Text and circle are held open only inside this block, so that htchdel can erase them further
    // down.
    Opened<AcDbText> t(text, AcDb::kForRead);
    EXPECT_EQ(std::wstring(t->textString()), L"R21");
    EXPECT_DOUBLE_EQ(t->height(), 7) << "twice the text height 3.5";
    // The middle of the rectangle's chord from x = 0 to x = 100.
    EXPECT_NEAR(t->alignmentPoint().x, 50, 1e-9);
    Opened<AcDbPolyline> c(circle, AcDb::kForRead);
    AcGePoint2d start, end;
    c->getPointAt(0, start);
    c->getPointAt(1, end);
    // A bulge of 1 is a half circle, so the two vertices are the ends of a diameter and half their
    // distance is the radius: 1.1 × 7 = 7.7.
    EXPECT_NEAR(start.distanceTo(end) / 2, 7.7, 1e-9);
    double bulge0 = 0, bulge1 = 0, width = 0;
    c->getBulgeAt(0, bulge0);
    c->getBulgeAt(1, bulge1);
    c->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(bulge0, 1);
    EXPECT_DOUBLE_EQ(bulge1, 1);
    EXPECT_DOUBLE_EQ(width, 0.4375);
    EXPECT_TRUE(c->isClosed());
  }
  // The hatch's own outline stays first and the text-box loop is added behind it.
  EXPECT_EQ(loopTypes(hatch), (std::vector<long>{1, 8}));
  EXPECT_EQ(xdataOf(hatch, L"YD-CODE"), handleOf(text));
  EXPECT_EQ(xdataOf(hatch, L"YD-CIR"), handleOf(circle));
  // The hatch names itself as owner; the test with a copied hatch depends on this tie.
  EXPECT_EQ(xdataOf(hatch, L"YD-OWN"), handleOf(hatch));
  EXPECT_FALSE(Opened<AcDbHatch>(hatch, AcDb::kForRead)->associative());
  EXPECT_EQ(loopTypes(other), (std::vector<long>{1}));
  // htchdel takes the loop and both entities.
  run(&object::htchdel, {handleOf(hatch), L""});
  EXPECT_EQ(loopTypes(hatch), (std::vector<long>{1}));
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(circles().empty());
}

TEST_F(CodeLabels, TheTextBoxLoopAndTheTiesAreKeptOverSaveAndOpen) {
  const AcDbObjectId hatch = hatchOn(L"YD-R21", rectangle(0, 0, 100, 60));
  run(&object::htchins, {L"1", L"2", L""});
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / "hollow-label.dwg";
  ASSERT_EQ(drawing.db.saveAs(file.wstring().c_str()), Acad::eOk);
  // Made without default contents, as a database must be that is then filled by readDwgFile.
  AcDbDatabase reopened(false);
  ASSERT_EQ(reopened.readDwgFile(file.wstring().c_str()), Acad::eOk);
  AcDbObjectId again;
  // The handle survives saving while the object id belongs to the old database, so the hatch is
  // looked up by handle; false keeps the call from creating an entry for an unknown one.
  ASSERT_EQ(reopened.getAcDbObjectId(again, false, hatch.handle()), Acad::eOk);
  Opened<AcDbHatch> h(again, AcDb::kForRead);
  ASSERT_TRUE(h);
  ASSERT_EQ(h->numLoops(), 2);
  // Here the polyline bit is masked by name, which leaves the text-box flag to compare.
  EXPECT_EQ(h->loopTypeAt(1) & ~AcDbHatch::kPolyline, AcDbHatch::kTextbox);
  CString owner;
  EXPECT_TRUE(M_GetXdata(h.get(), L"YD-OWN", owner));
  EXPECT_EQ(owner.str(), handleOf(hatch));
}

TEST_F(CodeLabels, OptionsZeroAndOneOnlySwitchTheModeAndAskAgainWithThree) {
  // The replies 0 and 1 each announce their mode and do not end the command; 4 is none of the
  // options the prompt lists.
  const std::wstring said = run(&object::htchins, {L"0", L"1", L"4"});
  EXPECT_NE(said.find(L"采用实心模式!"), std::wstring::npos);
  EXPECT_NE(said.find(L"采用空心模式!"), std::wstring::npos);
  EXPECT_NE(said.find(L"<3>"), std::wstring::npos) << said;
  // Enter takes 3, by hand: an empty pick ends it.
  const AcDbObjectId hatch = hatchOn(L"YD-R2", rectangle(0, 0, 100, 60));
  run(&object::htchins, {L"", L""});
  EXPECT_TRUE(texts().empty());
  EXPECT_NE(hatch, AcDbObjectId());
}

TEST_F(CodeLabels, ByHandTheLabelIsDraggedToItsPlaceUntilNothingIsPicked) {
  const AcDbObjectId hatch = hatchOn(L"YD-G1", rectangle(0, 0, 100, 60));
  // The replies are hollow mode, by hand, the hatch with a confirmed place, the same hatch with
  // the drag left unconfirmed, and an empty pick to end. The second label must be erased again, so
  // one text remains.
  const std::wstring said =
      run(&object::htchins, {L"1", L"3", handleOf(hatch), L"20,30", handleOf(hatch), L"", L""});
  ASSERT_EQ(texts().size(), 1u) << said;
  Opened<AcDbText> text(texts()[0], AcDb::kForRead);
  EXPECT_EQ(std::wstring(text->textString()), L"G1");
  // The label sits where it was dragged, not at the middle x = 50 that automatic labelling would
  // choose.
  EXPECT_NEAR(text->alignmentPoint().x, 20, 1e-9);
  EXPECT_NEAR(text->alignmentPoint().y, 30, 1e-9);
  EXPECT_EQ(loopTypes(hatch), (std::vector<long>{1, 8})) << "a drag not placed adds nothing";
}

TEST_F(CodeLabels, SolidLabelsAreTiedToNothingAndHtchdelLeavesThem) {
  const AcDbObjectId hatch = hatchOn(L"YD-C2", rectangle(0, 0, 100, 60));
  // "0" sets solid mode explicitly, so the test does not depend on the mode the command starts
  // with.
  run(&object::htchins, {L"0", L"2", L""});
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(loopTypes(hatch), (std::vector<long>{1}));
  EXPECT_EQ(xdataOf(hatch, L"YD-OWN"), L"(none)");
  // htchdel finds a label through the hatch's xdata. Solid mode wrote none, so the label stays
  // although its hatch was selected.
  run(&object::htchdel, {handleOf(hatch), L""});
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(CodeLabels, ACopyLosesItsTextBoxLoopButKeepsTheLabelOfItsOriginal) {
  const AcDbObjectId hatch = hatchOn(L"YD-R2", rectangle(0, 0, 100, 60));
  run(&object::htchins, {L"1", L"2", handleOf(hatch), L""});
  AcDbEntity* copied = nullptr;
  // The copy is moved up by 100, clear of the original, and brings the text-box loop along, as the
  // first check on it shows.
  ASSERT_EQ(Opened<AcDbHatch>(hatch, AcDb::kForRead)
                ->getTransformedCopy(AcGeMatrix3d::translation({0, 100, 0}), copied),
            Acad::eOk);
  const AcDbObjectId copy = append(copied, L"YD-R2");
  EXPECT_EQ(loopTypes(copy), (std::vector<long>{1, 8}));
  // Xdata copied with a hatch still names the original in YD-OWN. Deleting on the copy may
  // therefore take its loop, but not the text and circle, which belong to the original.
  run(&object::htchdel, {handleOf(copy), L""});
  EXPECT_EQ(loopTypes(copy), (std::vector<long>{1}));
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_EQ(circles().size(), 1u);
  EXPECT_EQ(loopTypes(hatch), (std::vector<long>{1, 8}));
}

TEST_F(CodeLabels, AddhtchtxtMapsTheDigitsAndKeepsTheRawAnswerAsDefault) {
  const AcDbObjectId a = hatchOn(L"YD-A", rectangle(0, 0, 10, 10));
  const AcDbObjectId b = hatchOn(L"YD-A", rectangle(20, 0, 30, 10));
  const AcDbObjectId c = hatchOn(L"YD-A", rectangle(40, 0, 50, 10));
  const AcDbObjectId line = editingtest::addLine(L"0", {0, 20, 0}, {10, 20, 0});
  // The digit is mapped after the default is applied: "3" gives 幼 for the first hatch, and Enter
  // on the second reuses the typed "3", not the mapped character. The line is no hatch and must
  // get no YD-TXT; 加 is stored as typed.
  const std::wstring said = run(&object::addhtchtxt, {handleOf(a), L"3", handleOf(b), L"",
                                                      handleOf(line), L"0", handleOf(c), L"加",
                                                      L""});
  EXPECT_EQ(xdataOf(a, L"YD-TXT"), L"幼");
  EXPECT_EQ(xdataOf(b, L"YD-TXT"), L"幼") << "Enter took the raw answer 3";
  EXPECT_EQ(xdataOf(line, L"YD-TXT"), L"(none)");
  EXPECT_EQ(xdataOf(c, L"YD-TXT"), L"加");
  EXPECT_NE(said.find(L"<3>"), std::wstring::npos) << said;
  run(&object::addhtchtxt, {handleOf(a), L"0", L""});
  // "0" leaves an empty YD-TXT in place instead of "(none)"; labelTextOf then gives an empty label
  // for this hatch.
  EXPECT_EQ(xdataOf(a, L"YD-TXT"), L"");
}

TEST_F(CodeLabels, CodeScaleResizesTextsAndCirclesOnTheCodeLayerOnly) {
  const AcDbObjectId hatch = hatchOn(L"YD-R2", rectangle(0, 0, 100, 60));
  run(&object::htchins, {L"2", L""});
  // Two polylines that must not change, each for one reason: this one is on the code layer but
  // starts with a straight segment, the next starts with an arc but lies on layer 0.
  const AcDbObjectId straight = polylineOn(L"YD-CODE", {{0, 0}, {10, 0}, {10, 10}});
  const AcDbObjectId off = polylineOn(L"0", {{0, 0}, {10, 0}}, {1});
  run(&object::CodeScale, {L"10", L""});
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_DOUBLE_EQ(Opened<AcDbText>(texts()[0], AcDb::kForRead)->height(), 10);
  // Holds the label's circle and the straight polyline, both being on YD-CODE. The new height 10
  // gives the circle the radius 1.1 × 10 = 11.
  for (AcDbObjectId id : circles()) {
    Opened<AcDbPolyline> p(id, AcDb::kForRead);
    AcGePoint2d start, end;
    p->getPointAt(0, start);
    p->getPointAt(1, end);
    if (id == straight)
      EXPECT_EQ(end, AcGePoint2d(10, 0)) << "first segment straight: unchanged";
    else
      EXPECT_NEAR(start.distanceTo(end) / 2, 11, 1e-9);
  }
  AcGePoint2d end;
  Opened<AcDbPolyline>(off, AcDb::kForRead)->getPointAt(1, end);
  EXPECT_EQ(end, AcGePoint2d(10, 0)) << "not on the code layer";
  EXPECT_NE(hatch, AcDbObjectId());
}

TEST_F(CodeLabels, TheLabelPointIsTheMiddleOfTheChordThroughTheMeanOfTheSamples) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> points;
    bool closed;
    double x;
  };
  // The rectangle's samples average y = 30. Both U shapes average about 28, above the notch floor
  // at 20, so the chord line crosses four sides. Followed along the curve, the first U gives the
  // pairs 100 to 80 and 40 to 0; the second is wider, its middle 20. The other U gives 100 to 60
  // and 20 to 0, so the first pair stays, its middle 80. The short open curve is sampled at its
  // ends, both at y = 1, which gives x = 1.
  const Case cases[] = {
      {"a rectangle", rectangle(0, 0, 100, 60), true, 50},
      {"four crossings, the second pair wider",
       {{0, 0}, {100, 0}, {100, 60}, {80, 60}, {80, 20}, {40, 20}, {40, 60}, {0, 60}},
       true,
       20},
      {"four crossings, the first pair wider",
       {{0, 0}, {100, 0}, {100, 60}, {60, 60}, {60, 20}, {20, 20}, {20, 60}, {0, 60}},
       true,
       80},
      {"shorter than 5: its two ends", {{0, 1}, {1, 0}, {2, 1}}, false, 1},
  };
  for (const Case& c : cases) {
    // The layer plays no part here, as FindLabelPoint works from the curve alone.
    const AcDbObjectId id = polylineOn(L"0", c.points, {}, c.closed);
    AcGePoint3d point;
    ASSERT_TRUE(object::FindLabelPoint(Opened<AcDbCurve>(id, AcDb::kForRead).get(), point))
        << c.what;
    EXPECT_NEAR(point.x, c.x, 1e-9) << c.what;
  }
  // A straight line gives one crossing at most: no point.
  const AcDbObjectId line = editingtest::addLine(L"0", {0, 0, 0}, {0, 10, 0});
  AcGePoint3d point;
  EXPECT_FALSE(object::FindLabelPoint(Opened<AcDbCurve>(line, AcDb::kForRead).get(), point));
}

}  // namespace
