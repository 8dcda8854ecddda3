/*
 * Runs the dimension commands by name in a test drawing and checks both the text they print and
 * the dimensions they leave behind. Each test sets up its captured output and scripted answers
 * before running the command, because the command takes its input from that script. The dimension
 * is then found again through a selection of the drawing and opened for reading.
 */
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class DimensionCommands : public SelectionDrawing {
 protected:
  AcDbObjectId lastDimension() {
    // The last id selected is taken as the newest dimension. With none in the drawing a null id
    // comes back, and the test stops at its check of the opened object.
    AcDbObjectIdArray dims = all(L"DIMENSION");
    return dims.isEmpty() ? AcDbObjectId::kNull : dims[dims.length() - 1];
  }
  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    model->appendAcDbEntity(id, entity);
    // Closing ends the write access left by the append, so that the command under test can open
    // the entity; the drawing owns it from then on.
    entity->close();
    return id;
  }
};

// The dimension line's place decides between horizontal and vertical unless an option fixes it.
TEST_F(DimensionCommands, DimlinearMeasuresAlongTheAxisItsPlaceChooses) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    double rotation;
    const wchar_t* shown;
  };
  // The ends lie 30 apart in x and 40 in y. A place above them (15,60) gives the horizontal 30 and
  // one to the right (50,20) the vertical 40, while Vertical gives 40 even at 15,60. Rotated takes
  // degrees, so 30 is stored as pi/6. In the text answer, <> is replaced by the measurement.
  const Case cases[] = {
      {{L"0,0", L"30,40", L"15,60"}, 0, L"Dimension text = 30"},
      {{L"0,0", L"30,40", L"50,20"}, M_PI / 2, L"Dimension text = 40"},
      {{L"0,0", L"30,40", L"Vertical", L"15,60"}, M_PI / 2, L"Dimension text = 40"},
      {{L"0,0", L"30,40", L"Rotated", L"30", L"-10,10"}, M_PI / 6, nullptr},
      {{L"0,0", L"30,0", L"Text", L"宽<>", L"15,10"}, 0, L"Dimension text = 宽30"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers(c.answers);
    ASSERT_TRUE(pxaRunCommandLine(L"DIMLINEAR"));
    Opened<AcDbRotatedDimension> dimension(lastDimension(), AcDb::kForRead);
    ASSERT_TRUE(dimension);
    EXPECT_NEAR(dimension->rotation(), c.rotation, 1e-9);
    if (c.shown) {
      EXPECT_NE(out.text().find(c.shown), std::wstring::npos) << wideToUtf8(out.text());
    }
  }
  // The cases share one drawing, so each adds its dimension to those before it.
  EXPECT_EQ(all(L"DIMENSION").length(), 5);
}

TEST_F(DimensionCommands, DimlinearTakesTheEndsOfALinePicked) {
  add(new AcDbLine({0, 0, 0}, {0, 25, 0}));
  CapturedOutput out;
  // The empty answer is Enter at the first question, which turns to picking an object; 0,10 then
  // lies on the line, whose length is 25.
  ScriptedAnswers answers({L"", L"0,10", L"-10,10"});
  ASSERT_TRUE(pxaRunCommandLine(L"DIMLINEAR"));
  EXPECT_NE(out.text().find(L"Dimension text = 25"), std::wstring::npos) << wideToUtf8(out.text());
}

TEST_F(DimensionCommands, DimalignedMeasuresTheDistance) {
  CapturedOutput out;
  // The distance is the root of 30² + 40², which is 50. The place lies square to the measured
  // line, 10 from its first end.
  ScriptedAnswers answers({L"0,0", L"30,40", L"-8,6"});
  ASSERT_TRUE(pxaRunCommandLine(L"DIMALIGNED"));
  EXPECT_NE(out.text().find(L"Dimension text = 50"), std::wstring::npos);
  EXPECT_EQ(all(L"DIMENSION").length(), 1);
}

// The radius and diameter point towards the place given; a place outside carries the text.
TEST_F(DimensionCommands, DimradiusAndDimdiameterDimensionACirclePicked) {
  add(new AcDbCircle({10, 10, 0}, AcGeVector3d::kZAxis, 5));
  {
    CapturedOutput out;
    // 15,10 picks the circle on its edge. 10,30 is straight above the centre, so the chord point
    // is 10,15, and being outside the radius of 5 it moves the text from its default position.
    ScriptedAnswers answers({L"15,10", L"10,30"});
    ASSERT_TRUE(pxaRunCommandLine(L"DIMRADIUS"));
    EXPECT_NE(out.text().find(L"Dimension text = R5"), std::wstring::npos)
        << wideToUtf8(out.text());
    Opened<AcDbRadialDimension> radial(lastDimension(), AcDb::kForRead);
    ASSERT_TRUE(radial);
    EXPECT_TRUE(radial->chordPoint().isEqualTo({10, 15, 0}));
    EXPECT_FALSE(radial->isUsingDefaultTextPosition());
  }
  CapturedOutput out;
  // 12,10 lies inside the circle, so the text keeps its default position; the far chord point is
  // on the side away from the place, at 5,10.
  ScriptedAnswers answers({L"15,10", L"12,10"});
  ASSERT_TRUE(pxaRunCommandLine(L"DIMDIAMETER"));
  EXPECT_NE(out.text().find(L"Dimension text = \u00D810"), std::wstring::npos)
      << wideToUtf8(out.text());
  Opened<AcDbDiametricDimension> diametric(lastDimension(), AcDb::kForRead);
  ASSERT_TRUE(diametric);
  EXPECT_TRUE(diametric->farChordPoint().isEqualTo({5, 10, 0}));
  EXPECT_TRUE(diametric->isUsingDefaultTextPosition());
}

TEST_F(DimensionCommands, DimangularOfTwoLinesAnArcAndAVertex) {
  add(new AcDbLine({0, 0, 0}, {20, 0, 0}));
  add(new AcDbLine({0, 0, 0}, {20, 20, 0}));
  add(new AcDbArc({100, 0, 0}, 10, 0, M_PI / 3));
  struct Case {
    std::initializer_list<std::wstring> answers;
    const wchar_t* shown;
  };
  // The picks 15,0 and 10,10 each lie on one line only, and the arc spans pi/3, or 60 degrees. In
  // the last case Enter leads to a vertex at 0,0 with rays up and to the left, and the place
  // between them selects the 90 degree angle.
  const Case cases[] = {
      {{L"15,0", L"10,10", L"12,4"}, L"Dimension text = 45\u00B0"},
      {{L"110,0", L"115,5"}, L"Dimension text = 60\u00B0"},
      {{L"", L"0,0", L"0,10", L"-10,0", L"-5,5"}, L"Dimension text = 90\u00B0"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers(c.answers);
    ASSERT_TRUE(pxaRunCommandLine(L"DIMANGULAR"));
    EXPECT_NE(out.text().find(c.shown), std::wstring::npos) << wideToUtf8(out.text());
  }
  EXPECT_EQ(all(L"DIMENSION").length(), 3);
}

TEST_F(DimensionCommands, DimstyleSavesRestoresListsAndApplies) {
  {
    // Leaves one dimension in the drawing for Apply to work on at the end.
    ScriptedAnswers answers({L"0,0", L"30,0", L"15,10"});
    ASSERT_TRUE(pxaRunCommandLine(L"DIMLINEAR"));
  }
  AcDbObjectId standard = db->dimstyle();
  CapturedOutput out;
  // Five runs use these nine answers: Save and a name, STatus, Restore and a name, the listing,
  // then Apply with a selection closed by Enter. STatus comes before Restore, so it reports the
  // saved style as current.
  ScriptedAnswers answers(
      {L"Save", L"规划", L"STatus", L"Restore", L"Standard", L"?", L"Apply", L"all", L""});
  for (int run = 0; run < 5; ++run) ASSERT_TRUE(pxaRunCommandLine(L"DIMSTYLE"));
  EXPECT_NE(out.text().find(L"Current dimension style: 规划"), std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"DIMTXT     2.5000"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n  规划"), std::wstring::npos);
  EXPECT_EQ(db->dimstyle(), standard);
  Opened<AcDbDimension> dimension(all(L"DIMENSION")[0], AcDb::kForRead);
  EXPECT_EQ(dimension->dimensionStyle(), standard);
}

}  // namespace
