// TrueType texts replaced by the closed polylines of their outlines, fitted onto their boxes.
#include "text/tools/ttf_outlines/ttf_outlines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/textbox.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The list starts with one point, so p0 and the eleven samples bring it to 13, and the sample at t
// stands at index 2 + 10t. The three equal points in front are the given one, the p0 pushed first
// and the sample at t = 0.
TEST(BezierSamples, ElevenSamplesAfterTheStartPoint) {
  std::vector<AcGePoint2d> points{AcGePoint2d(0, 0)};
  text::appendBezierSamples(points, AcGePoint2d(0, 0), AcGePoint2d(0, 3), AcGePoint2d(3, 3),
                            AcGePoint2d(3, 0));
  ASSERT_EQ(points.size(), 13u);
  EXPECT_EQ(points[0], AcGePoint2d(0, 0));
  EXPECT_EQ(points[1], AcGePoint2d(0, 0));
  EXPECT_EQ(points[2], AcGePoint2d(0, 0));  // the start three times
  // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so x = 0.375 * 3 + 0.125 * 3 = 1.5
  // and y = 0.375 * 3 + 0.375 * 3 = 2.25.
  EXPECT_NEAR(points[7].x, 1.5, 1e-12);     // t = 0.5
  EXPECT_NEAR(points[7].y, 2.25, 1e-12);
  EXPECT_NEAR(points[12].x, 3, 1e-9);
  EXPECT_NEAR(points[12].y, 0, 1e-9);
}

// A drawing with one TrueType style, one shape-font style and the layer WORDS. addText and the
// function under test write into it; outlines and erased read back what became of the text.
class TtfOutlines : public ::testing::Test {
 protected:
  TestDrawing drawing;
  AcDbObjectId trueType, shapes;

  void SetUp() override {
    trueType = style(L"TT", L"DejaVu Sans");
    shapes = style(L"SHX", nullptr);
    M_MakeLayer(L"WORDS", 3, false);
  }
  AcDbObjectId style(const wchar_t* name, const wchar_t* face) {
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(name);
    if (face)
      record->setFont(face, false, false, 0, 34);
    else
      record->setFileName(L"txt.shx");
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    table->add(id, record);
    record->close();
    return id;
  }
  // Position (100, 50) and height 10 are fixed here, and the tests and box repeat them to work out
  // where the outlines must lie. SetUp has to make the layer before setLayer can name it.
  AcDbObjectId addText(const wchar_t* string, AcDbObjectId style, double rotation = 0,
                       double oblique = 0, int color = 256) {
    auto* made = new AcDbText(AcGePoint3d(100, 50, 0), string, style, 10, rotation);
    made->setOblique(oblique);
    made->setLayer(L"WORDS");
    made->setColorIndex(color);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(made, id));
    made->close();
    return id;
  }
  struct Outline {
    std::vector<AcGePoint2d> points;
    bool closed;
    std::wstring layer;
    int color;
  };
  std::vector<Outline> outlines() {
    std::vector<Outline> out;
    for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db)) {
      // An entity of another class gives null here, so a text still in the drawing doesn't count
      // as an outline.
      Opened<AcDbPolyline> pline(id, AcDb::kForRead);
      if (!pline) continue;
      Outline o{{}, pline->isClosed(), M_GetEntLayer(pline.get()).GetString(), pline->colorIndex()};
      for (unsigned i = 0; i < pline->numVerts(); ++i) {
        AcGePoint2d p;
        pline->getPointAt(i, p);
        o.points.push_back(p);
      }
      out.push_back(o);
    }
    return out;
  }
  bool erased(AcDbObjectId id) {
    // The third argument opens erased objects too; without it an erased text would open as null
    // and read as not erased.
    Opened<AcDbEntity> e(id, AcDb::kForRead, true);
    return e && e->isErased();
  }
  // The text's box relative to its position.
  void box(AcDbObjectId style, double& width, double& height, double& x, double& y) {
    // Measured without rotation or oblique angle, so the box lies in the text's own frame. Height
    // and width factor must match addText, and are written as doubles because the variadic list
    // reads them as such.
    ResbufChain d(
        acutBuildList(1, L"O", 40, 10.0, 41, 1.0, 7, style == trueType ? L"TT" : L"SHX", 0));
    ads_point p1, p2;
    // ASSERT_EQ can only stand in a function returning void, hence the results through references.
    ASSERT_EQ(acedTextBox(d.get(), p1, p2), RTNORM);
    width = p2[0] - p1[0], height = p2[1] - p1[1], x = p1[0], y = p1[1];
  }
};

TEST_F(TtfOutlines, AnOBecomesTwoClosedPolylinesOnItsLayerAndColourFillingItsBox) {
  for (int color : {256, 5}) {
    const AcDbObjectId id = addText(L"O", trueType, 0, 0, color);
    text::TtfTextToPlines(id);
    EXPECT_TRUE(erased(id));
    const std::vector<Outline> made = outlines();
    ASSERT_EQ(made.size(), 2u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Outline& o : made) {
      EXPECT_TRUE(o.closed);
      EXPECT_EQ(o.layer, L"WORDS");
      EXPECT_EQ(o.color, color);
      for (const AcGePoint2d& p : o.points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
    double w, h, x, y;
    box(trueType, w, h, x, y);
    EXPECT_NEAR(minX, 100 + x, 1e-6);
    EXPECT_NEAR(maxX, 100 + x + w, 1e-6);
    EXPECT_NEAR(minY, 50 + y, 1e-6);
    EXPECT_NEAR(maxY, 50 + y + h, 1e-6);
    // The polylines go before the next colour, or the count of 2 would fail on the second pass.
    for (AcDbObjectId p : texttest::modelSpaceEntities(drawing.db))
      Opened<AcDbEntity>(p, AcDb::kForWrite)->erase();
  }
}

TEST_F(TtfOutlines, RotatedAndObliquedTextsAreFittedOntoTheirBoxes) {
  struct Case {
    double rotation, oblique;
  };
  for (const Case& c : std::initializer_list<Case>{{30 * kPi / 180, 0}, {0, 15 * kPi / 180}}) {
    const AcDbObjectId id = addText(L"O", trueType, c.rotation, c.oblique);
    text::TtfTextToPlines(id);
    double w, h, x, y;
    box(trueType, w, h, x, y);
    // Each vertex taken back into the box frame (along, up) lies inside the unit square, and the
    // outline reaches all four sides.
    const AcGeVector2d along = AcGeVector2d(w, 0).rotateBy(c.rotation);
    // A leaning text keeps its height: (0, h) turned by -15° is (h sin 15°, h cos 15°), and
    // dividing by cos 15° gives (0.268h, h).
    const AcGeVector2d up =
        AcGeVector2d(0, h).rotateBy(c.rotation - c.oblique) / std::cos(c.oblique);
    const AcGePoint2d corner = AcGePoint2d(100, 50) + AcGeVector2d(x, y).rotateBy(c.rotation);
    // Low starts at 1 and high at 0, so a run that made no outline fails the checks below.
    double lowU = 1, highU = 0, lowV = 1, highV = 0;
    for (const Outline& o : outlines())
      for (const AcGePoint2d& p : o.points) {
        const AcGeVector2d d = p - corner;
        // Cramer's rule for d = u * along + v * up: the corner gives u = v = 0, and corner + along
        // + up gives u = v = 1.
        const double det = along.x * up.y - along.y * up.x;
        const double u = (d.x * up.y - d.y * up.x) / det, v = (along.x * d.y - along.y * d.x) / det;
        lowU = std::min(lowU, u), highU = std::max(highU, u);
        lowV = std::min(lowV, v), highV = std::max(highV, v);
      }
    EXPECT_NEAR(lowU, 0, 1e-9) << c.rotation;
    EXPECT_NEAR(highU, 1, 1e-9) << c.rotation;
    EXPECT_NEAR(lowV, 0, 1e-9) << c.rotation;
    EXPECT_NEAR(highV, 1, 1e-9) << c.rotation;
    for (AcDbObjectId p : texttest::modelSpaceEntities(drawing.db))
      Opened<AcDbEntity>(p, AcDb::kForWrite)->erase();
  }
}

// Both calls must leave their text standing and the drawing without polylines, since a text may go
// only when outlines replace it.
TEST_F(TtfOutlines, ShapeFontStylesAndEmptyStringsAreLeftAlone) {
  const AcDbObjectId shx = addText(L"O", shapes);
  const AcDbObjectId empty = addText(L"", trueType);
  text::TtfTextToPlines(shx);
  text::TtfTextToPlines(empty);
  EXPECT_FALSE(erased(shx));
  EXPECT_FALSE(erased(empty));
  EXPECT_TRUE(outlines().empty());
  EXPECT_EQ(text::TtfOutlineToPlines(L"0", 7, L"", L"O", AcGePoint2d(), AcGeVector2d(1, 0),
                                     AcGeVector2d(0, 1)),
            0);
}

}  // namespace
