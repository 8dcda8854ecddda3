// Dimensions: measurements and texts of each kind, the graphics they draw and explode into,
// their overrides, their anonymous block, and filing through drawing files and DXF.
#include "host/db/dimension.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/tests/owned_entities.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

using Make = std::function<AcDbDimension*()>;

// One expected result: make returns a new dimension on each call, owned by the caller. The
// measurement is a length, or radians for the angular kinds, while the text shows degrees.
struct Kind {
  const char* name;
  Make make;
  double measurement;
  const wchar_t* text;
};

// One dimension of each kind with its measurement and text in the default (metric) style.
std::vector<Kind> kinds() {
  return {
      {"rotated",
       [] {
         // With rotation 0 the distance is taken along x, so points 30 apart in x and 40 in y
         // measure 30.
         return new AcDbRotatedDimension(0, {0, 0, 0}, {30, 40, 0}, {0, 50, 0});
       },
       30, L"30"},
      {"aligned",
       [] {
         // The same two points measured along the line joining them: the square root of 30² + 40²
         // is 50.
         return new AcDbAlignedDimension({0, 0, 0}, {30, 40, 0}, {-8, 6, 0});
       },
       50, L"50"},
      {"radial",
       [] {
         // From the centre (5, 5) to (5, 17.5) is 12.5; the R comes from the formatting, not from
         // an override.
         return new AcDbRadialDimension({5, 5, 0}, {5, 17.5, 0}, 0);
       },
       12.5, L"R12.5"},
      {"diametric",
       [] {
         return new AcDbDiametricDimension({0, 10, 0}, {0, -10, 0}, 0);
       },
       20, L"\u00D820"},
      {"two-line angular",
       [] {
         // The arc point (8, 3) lies about 21° up, between the lines at 0° and 45°, so the 45°
         // sector is measured and not the 135° beside it.
         return new AcDb2LineAngularDimension({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 10, 0},
                                              {8, 3, 0});
       },
       M_PI / 4, L"45\u00B0"},
      {"three-point angular",
       [] {
         // The arc point (5, 5) lies between the two arms, which picks the 90° angle rather than
         // the 270° around the other side.
         return new AcDb3PointAngularDimension({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 0});
       },
       M_PI / 2, L"90\u00B0"},
      {"ordinate",
       [] {
         // True asks for the x ordinate: 12.25 is the x of the measured point, and its y of 7
         // plays no part.
         return new AcDbOrdinateDimension(true, {12.25, 7, 0}, {12.25, 20, 0});
       },
       12.25, L"12.25"},
  };
}

// Measures first and formats that value, so a test sees the same text the dimension would show. A
// failed measurement gives "?", which no case expects, so it turns up as a mismatch.
std::wstring shownText(const AcDbDimension& dimension) {
  double value = 0;
  std::wstring text;
  if (dimension.measurement(value) != Acad::eOk) return L"?";
  dimension.formatMeasurement(text, value);
  return text;
}

// Picks the pieces of one class in the order explode gave them, which the tests rely on when they
// index lines. The pointers are borrowed: they last as long as the owned collection does.
template <class T>
std::vector<T*> ofKind(const OwnedEntities& owned) {
  std::vector<T*> found;
  for (int i = 0; i < owned.items.length(); ++i)
    if (T* item = owned.at<T>(i)) found.push_back(item);
  return found;
}

TEST(Dimension, EachKindMeasuresAndWritesItsText) {
  for (const Kind& kind : kinds()) {
    // These dimensions never enter a database, so the test itself has to delete them.
    std::unique_ptr<AcDbDimension> dimension(kind.make());
    double value = 0;
    ASSERT_EQ(dimension->measurement(value), Acad::eOk) << kind.name;
    EXPECT_NEAR(value, kind.measurement, 1e-9) << kind.name;
    EXPECT_EQ(shownText(*dimension), kind.text) << kind.name;
  }
}

TEST(Dimension, TextFollowsDecimalsZerosPostfixAndTheDimensionText) {
  struct Case {
    std::function<void(AcDbDimension&)> set;
    const wchar_t* text;
  };
  // By default trailing zeros are dropped (30); DIMZIN 0 keeps them (30.00). The factor 0.001
  // makes 30 into 0.03, which at one decimal rounds to 0.0. In DIMPOST and in the dimension text,
  // <> stands for the measurement; a DIMPOST without it is appended, whereas a dimension text
  // without it replaces the measurement altogether. A single space leaves the text empty.
  const Case cases[] = {
      {[](AcDbDimension&) {}, L"30"},
      {[](AcDbDimension& d) { d.setDimzin(0); }, L"30.00"},
      {[](AcDbDimension& d) { d.setDimzin(0), d.setDimdec(3), d.setDimdsep(L','); }, L"30,000"},
      {[](AcDbDimension& d) { d.setDimlfac(0.001), d.setDimdec(1), d.setDimzin(0); }, L"0.0"},
      {[](AcDbDimension& d) { d.setDimpost(L"L=<>m"); }, L"L=30m"},
      {[](AcDbDimension& d) { d.setDimpost(L"m"); }, L"30m"},
      {[](AcDbDimension& d) { d.setDimensionText(L"宽 <>"); }, L"宽 30"},
      {[](AcDbDimension& d) { d.setDimensionText(L"5000"); }, L"5000"},
      {[](AcDbDimension& d) { d.setDimensionText(L" "); }, L""},
  };
  for (const Case& c : cases) {
    // A fresh dimension for each case keeps one case's overrides from leaking into the next.
    AcDbRotatedDimension dimension(0, {0, 0, 0}, {30, 0, 0}, {0, 10, 0});
    c.set(dimension);
    EXPECT_EQ(shownText(dimension), c.text);
  }
}

// A horizontal dimension 30 long with its line 10 above: extension lines from the offset to past
// the line, the line, two arrowheads pointing out, the text above the line's middle.
TEST(Dimension, LinearGraphicsFollowTheStyle) {
  AcDbRotatedDimension dimension(0, {0, 0, 0}, {30, 0, 0}, {15, 10, 0});
  OwnedEntities pieces;
  ASSERT_EQ(dimension.explode(pieces.items), Acad::eOk);
  std::vector<AcDbLine*> lines = ofKind<AcDbLine>(pieces);
  // Two extension lines come first, then the dimension line in two halves; the indexes below
  // depend on that order.
  ASSERT_EQ(lines.size(), 4u);
  // The extension line starts 0.625 off the measured point and runs 1.25 past the dimension line:
  // 10 + 1.25 = 11.25.
  expectNear(lines[0]->startPoint(), {0, 0.625, 0});
  expectNear(lines[0]->endPoint(), {0, 11.25, 0});
  expectNear(lines[1]->startPoint(), {30, 0.625, 0});
  expectNear(lines[2]->startPoint(), {0, 10, 0});
  expectNear(lines[3]->endPoint(), {30, 10, 0});
  std::vector<AcDbSolid*> arrows = ofKind<AcDbSolid>(pieces);
  ASSERT_EQ(arrows.size(), 2u);
  // Point 0 of the solid is the arrow's tip and point 1 a corner of its back, so a back at x = 2.5
  // means an arrow 2.5 long lying inside the measured span.
  AcGePoint3d tip, back;
  arrows[0]->getPointAt(0, tip);
  arrows[0]->getPointAt(1, back);
  expectNear(tip, {0, 10, 0});
  EXPECT_NEAR(back.x, 2.5, 1e-9) << "the first arrowhead points left";
  std::vector<AcDbMText*> texts = ofKind<AcDbMText>(pieces);
  ASSERT_EQ(texts.size(), 1u);
  // The location is the middle of the text: line at 10, gap 0.625 and half the height of 2.5 give
  // 10 + 0.625 + 1.25 = 11.875.
  expectNear(texts[0]->location(), {15, 11.875, 0});
  EXPECT_STREQ(texts[0]->contentsConst(), L"30");
  EXPECT_NEAR(texts[0]->textHeight(), 2.5, 1e-12);

  // The same figures are drawn.
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(&dimension);
  // Four lines, two arrowheads and a text make seven; the check is a lower bound, so a figure may
  // be drawn as more than one primitive.
  EXPECT_GE(list.primitives.size(), 7u);
}

// A radial dimension's text set off its line gets a leader to the line only under DIMTMOVE 1;
// a text set on the line needs none.
TEST(Dimension, ARadialTextMovedOffItsLineGetsALeaderWithTextMovementOne) {
  struct Case {
    int movement;
    AcGePoint3d text;
    size_t lines;
  };
  // The dimension line runs along the x axis, so text at (30, 10) is off it and text at (30, 0) is
  // on it. A count of 1 is the dimension line alone; 2 adds the leader.
  const Case cases[] = {
      {1, {30, 10, 0}, 2}, {2, {30, 10, 0}, 1}, {0, {30, 10, 0}, 1}, {1, {30, 0, 0}, 1}};
  for (const Case& c : cases) {
    AcDbRadialDimension dimension({0, 0, 0}, {50, 0, 0}, 0);
    // Centre marks are drawn as lines too and would upset the counts, so they are turned off.
    dimension.setDimcen(0);
    dimension.setDimtmove(c.movement);
    dimension.setTextPosition(c.text);
    OwnedEntities pieces;
    ASSERT_EQ(dimension.explode(pieces.items), Acad::eOk);
    const std::vector<AcDbLine*> lines = ofKind<AcDbLine>(pieces);
    ASSERT_EQ(lines.size(), c.lines) << c.movement;
    if (c.lines == 2) {
      // The leader starts at the foot of the perpendicular from the text to the dimension line,
      // (30, 0). At its other end just y is compared, since x may depend on the text's width.
      expectNear(lines[1]->startPoint(), {30, 0, 0});
      EXPECT_NEAR(lines[1]->endPoint().y, 10, 1e-9) << "to the text's end nearer the line";
    }
  }
}

TEST(Dimension, OverridesChangeWhatIsDrawn) {
  AcDbAlignedDimension dimension({0, 0, 0}, {100, 0, 0}, {50, -20, 0});
  // The first extension line is suppressed, leaving one. A nonzero tick size replaces the
  // arrowheads with strokes, and the scale of 2 multiplies the text height and the gap.
  dimension.setDimse1(true);
  dimension.setDimtsz(1.5);
  dimension.setDimscale(2);
  dimension.setDimtxt(3.5);
  dimension.setDimclrt(AcCmColor());
  AcCmColor red;
  red.setColorIndex(1);
  dimension.setDimclrd(red);
  OwnedEntities pieces;
  ASSERT_EQ(dimension.explode(pieces.items), Acad::eOk);
  EXPECT_TRUE(ofKind<AcDbSolid>(pieces).empty()) << "ticks, not arrowheads";
  int redLines = 0;
  // The comparison adds 1 for a red line and 0 for another. DIMCLRD colours the dimension line and
  // its ticks but not the extension line, hence 4 red out of 5.
  for (AcDbLine* line : ofKind<AcDbLine>(pieces)) redLines += line->colorIndex() == 1;
  EXPECT_EQ(redLines, 4) << "two halves of the line and two ticks; one extension line, not red";
  EXPECT_EQ(ofKind<AcDbLine>(pieces).size(), 5u);
  std::vector<AcDbMText*> texts = ofKind<AcDbMText>(pieces);
  ASSERT_EQ(texts.size(), 1u);
  // The text height is 3.5 times the scale of 2.
  EXPECT_NEAR(texts[0]->textHeight(), 7, 1e-12);
  // The text sits above its line even though the line is below the measured points: -20 + 1.25 of
  // scaled gap + 3.5 for half the height = -15.25.
  expectNear(texts[0]->location(), {50, -20 + 2 * 0.625 + 3.5, 0});
}

// The overrides the drafting entities set all file through the drawing file and DXF, and an
// arrowhead block set as the dimension's block stays.
TEST(Dimension, OverridesAndABlockSetFileThroughDrawingFilesAndDxf) {
  AcDbDatabase db;
  AcDbObjectId arrow = acdbArrowheadBlock(&db, L"_DOTSMALL");
  ASSERT_FALSE(arrow.isNull());
  auto* dimension = new AcDbAlignedDimension({0, 0, 0}, {40, 0, 0}, {20, 5, 0}, L"40.00");
  // The sizes below derive from this height: the gap is 0.5 × 3.5 = 1.75 and the arrow size 0.01 ×
  // 3.5 = 0.035, the numbers checked after loading.
  double h = 3.5;
  dimension->setDimtxt(h), dimension->setDimgap(0.5 * h), dimension->setDimdle(0.25 * h);
  dimension->setDimasz(0.01 * h), dimension->setDimsah(false), dimension->setDimsd1(false);
  dimension->setDimsd2(false), dimension->setDimtol(false), dimension->setDimtoh(false);
  dimension->setDimupt(false), dimension->setDimjust(0), dimension->setDimtad(1);
  dimension->setDimse1(false), dimension->setDimcen(0), dimension->setDimse2(false);
  dimension->setDimtsz(0), dimension->setDimtofl(true), dimension->setDimtih(false);
  dimension->setDimtix(true), dimension->setDimexo(3), dimension->setDimexe(0);
  dimension->setDimlfac(1), dimension->setDimscale(1), dimension->setDimdec(2);
  dimension->setDimatfit(3), dimension->setDimtmove(2);
  dimension->setDimblk(arrow), dimension->setDimblk1(arrow), dimension->setDimblk2(arrow);
  dimension->setDimtxsty(db.textstyle());
  // Set before the dimension joins the drawing, so that appending it finds a block already there
  // and must not put an anonymous one in its place.
  dimension->setDimBlockId(arrow);
  AcDbObjectId id = appendToModelSpace(db, dimension);
  ASSERT_FALSE(id.isNull());

  // Runs on both loaded databases, so drawing file and DXF are held to the same values. The names
  // of blocks and styles are compared rather than ids, because ids belong to one database.
  auto check = [&](AcDbDatabase& in, const char* how) {
    Opened<AcDbBlockTableRecord> model(in.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u) << how;
    Opened<AcDbAlignedDimension> back(model->entityIds().front(), AcDb::kForRead);
    ASSERT_TRUE(back) << how;
    EXPECT_EQ(back->dimtxt(), 3.5) << how;
    EXPECT_EQ(back->dimgap(), 1.75) << how;
    EXPECT_EQ(back->dimasz(), 0.035) << how;
    EXPECT_EQ(back->dimexo(), 3) << how;
    EXPECT_EQ(back->dimtmove(), 2) << how;
    EXPECT_TRUE(back->dimtix()) << how;
    EXPECT_EQ(acdbSymbolName(back->dimblk2()), L"_DOTSMALL") << how;
    EXPECT_EQ(acdbSymbolName(back->dimtxsty()), L"Standard") << how;
    EXPECT_EQ(back->dimensionText(), L"40.00") << how;
    // An override is recorded for a variable that was set, and must not appear for one that was
    // left alone: DIMATFIT was set above, DIMPOST was not.
    EXPECT_TRUE(back->hasOverride(AcDbDimVar::dimatfit)) << how;
    EXPECT_FALSE(back->hasOverride(AcDbDimVar::dimpost)) << how;
  };
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  check(loaded, "drawing file");
  {
    // The explicitly set block is checked for the drawing file here; the shared check leaves it
    // out.
    Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
    Opened<AcDbDimension> back(model->entityIds().front(), AcDb::kForRead);
    EXPECT_EQ(acdbSymbolName(back->dimBlockId()), L"_DOTSMALL") << "the block set is kept";
  }
  std::string dxf;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, dxf, written), Acad::eOk);
  AcDbDatabase read;
  DxfReadReport report;
  // On failure the wide message is narrowed character by character so that the test output can
  // print it.
  ASSERT_EQ(acdbReadDxf(&read, dxf, report), Acad::eOk)
      << std::string(report.message.begin(), report.message.end());
  check(read, "DXF");
}

TEST(Dimension, EachKindComesBackFromADrawingFileAndDxfAndSavesTheSameBytesAgain) {
  AcDbDatabase db;
  for (const Kind& kind : kinds())
    ASSERT_FALSE(appendToModelSpace(db, kind.make()).isNull()) << kind.name;

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbDatabase again(false);
  ASSERT_EQ(drawingRoundTrip(loaded, again), Acad::eOk);
  // Compares a first reload with a second one rather than with the database built in memory, so
  // what is required is that saving settles after one pass.
  EXPECT_EQ(drawingBytes(loaded), drawingBytes(again));

  std::string first, second, third;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, first, written), Acad::eOk);
  // One for each entry in kinds(); a kind added there must raise this count and the one after
  // reading.
  EXPECT_EQ(written.written[L"DIMENSION"], 7);
  AcDbDatabase read, reread;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, first, report), Acad::eOk);
  EXPECT_EQ(report.read[L"DIMENSION"], 7);
  // The anonymous blocks travel in the DXF text, so the reader should find them all and rebuild
  // none.
  EXPECT_EQ(report.dimensionBlocksMade, 0);
  ASSERT_EQ(acdbWriteDxf(&read, second, written), Acad::eOk);
  ASSERT_EQ(acdbReadDxf(&reread, second, report), Acad::eOk);
  ASSERT_EQ(acdbWriteDxf(&reread, third, written), Acad::eOk);
  // As with the drawing file, stability is asked for from the second text on; the first is not
  // compared.
  EXPECT_EQ(second, third);

  std::vector<Kind> expected = kinds();
  Opened<AcDbBlockTableRecord> model(read.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(model->entityIds().size(), expected.size());
  // Model space keeps the order of appending, so position alone pairs an entity with its expected
  // kind.
  for (std::size_t at = 0; at < expected.size(); ++at) {
    Opened<AcDbDimension> back(model->entityIds()[at], AcDb::kForRead);
    ASSERT_TRUE(back);
    // Made anew to have an object of the right class to compare with; isA shows that the kind
    // itself survived, not merely a dimension.
    std::unique_ptr<AcDbDimension> original(expected[at].make());
    EXPECT_EQ(back->isA(), original->isA()) << expected[at].name;
    EXPECT_EQ(shownText(*back.get()), expected[at].text) << expected[at].name;
  }
}

// A dimension in a drawing keeps an anonymous block of its graphics: made when it is added,
// refreshed when it changes, its own for a copy, erased with it.
TEST(Dimension, ItsBlockHoldsItsGraphicsAndFollowsIt) {
  AcDbDatabase db;
  AcDbObjectId id =
      appendToModelSpace(db, new AcDbRotatedDimension(0, {0, 0, 0}, {30, 0, 0}, {15, 10, 0}));
  // The dimension is closed again on return, which lets the test open it for writing afterwards.
  auto blockOf = [](AcDbObjectId dimension) {
    Opened<AcDbDimension> d(dimension, AcDb::kForRead);
    return d->dimBlockId();
  };
  // Returns the first text that is not erased, or an empty string if there is none. Passing over
  // erased entities keeps graphics from before a refresh from being taken for the current ones.
  auto textIn = [](AcDbObjectId block) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    for (AcDbObjectId id : record->entityIds())
      if (Opened<AcDbMText> text(id, AcDb::kForRead); text && !id.isErased())
        return std::wstring(text->contentsConst());
    return std::wstring();
  };
  AcDbObjectId block = blockOf(id);
  ASSERT_FALSE(block.isNull());
  // Searching backwards from position 0 can match just at the start, so this tests for the prefix
  // *D.
  EXPECT_EQ(acdbSymbolName(block).rfind(L"*D", 0), 0u);
  EXPECT_EQ(textIn(block), L"30");
  {
    // The inner scope closes the dimension before its block is read again; the change must have
    // reached the block by then.
    Opened<AcDbRotatedDimension> d(id, AcDb::kForWrite);
    d->setXLine2Point({45, 0, 0});
  }
  // The id stays the same: the block is refilled, not replaced, so references to it still hold.
  EXPECT_EQ(blockOf(id), block);
  EXPECT_EQ(textIn(block), L"45");

  AcDbEntity* copy = nullptr;
  {
    Opened<AcDbEntity> d(id, AcDb::kForRead);
    // The copy is moved up by 50, which leaves its measurement at 45. It belongs to no database
    // until it is appended, and that is when it gets its own block.
    ASSERT_EQ(d->getTransformedCopy(AcGeMatrix3d::translation({0, 50, 0}), copy), Acad::eOk);
  }
  AcDbObjectId copied = appendToModelSpace(db, copy);
  EXPECT_NE(blockOf(copied), block);
  EXPECT_EQ(textIn(blockOf(copied)), L"45");
  {
    Opened<AcDbEntity> d(id, AcDb::kForWrite);
    d->erase();
  }
  EXPECT_TRUE(block.isErased());
  // Erasing the original must not take the copy's block with it, which would happen if the two
  // shared one.
  EXPECT_FALSE(blockOf(copied).isErased());
}

// Builds a DXF text with nothing but an ENTITIES section, so no block definition can come with it.
// The caller's block lines go in right after the AcDbDimension marker. The DSTYLE list pairs a
// variable's code with its value: 140 gives text height 5.0, 271 three decimals and 78 zero
// suppression 0.
std::string dimensionRecord(const std::string& block) {
  return "0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbDimension"
         "\n" +
         block +
         "10\n15.0\n20\n10.0\n30\n0.0\n11\n15.0\n21\n11.0\n31\n0.0\n70\n32\n3\nStandard\n"
         "100\nAcDbAlignedDimension\n13\n0.0\n23\n0.0\n33\n0.0\n14\n30.0\n24\n0.0\n34\n0.0\n"
         "100\nAcDbRotatedDimension\n1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n140\n1040\n5."
         "0\n1070\n271\n1070\n3\n"
         "1070\n78\n1070\n0\n1002\n}\n0\nENDSEC\n0\nEOF\n";
}

// A dimension whose block the file names but lacks, or names none, gets one made from its
// measurement, and says so; its DSTYLE xdata become its overrides.
TEST(Dimension, ADxfDimensionWithoutItsBlockGetsOneMade) {
  for (const std::string& block : {std::string("2\n*D7\n"), std::string()}) {
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&db, dimensionRecord(block), report), Acad::eOk);
    EXPECT_EQ(report.dimensionBlocksMade, 1);
    // The message must carry the count as well, not only the report's field.
    EXPECT_NE(report.message.find(L"got one made from their measurement: 1"), std::wstring::npos);
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u);
    Opened<AcDbRotatedDimension> dimension(model->entityIds().front(), AcDb::kForRead);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->dimtxt(), 5.0);
    // 30 with three decimals and no zeros dropped, which shows that the DSTYLE values reached the
    // formatting and not just the getters.
    EXPECT_EQ(shownText(*dimension.get()), L"30.000");
    // Once read as overrides the xdata is removed; kept, it would state the same values a second
    // time.
    EXPECT_EQ(dimension->xData(L"ACAD"), nullptr) << "the overrides are the dimension's now";
    Opened<AcDbBlockTableRecord> made(dimension->dimBlockId(), AcDb::kForRead);
    ASSERT_TRUE(made);
    EXPECT_GE(made->entityIds().size(), 6u);
  }
}

TEST(Dimension, TransformsMoveItsPointsAndTurnItsRotation) {
  AcDbRotatedDimension dimension(0, {0, 0, 0}, {30, 0, 0}, {15, 10, 0});
  ASSERT_EQ(dimension.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)),
            Acad::eOk);
  // The rotation has to turn along with the points. Left at 0 it would measure along x, where both
  // points are now at 0, and show 0 instead of 30.
  EXPECT_NEAR(dimension.rotation(), M_PI / 2, 1e-12);
  expectNear(dimension.xLine2Point(), {0, 30, 0});
  EXPECT_EQ(shownText(dimension), L"30");
  ASSERT_EQ(dimension.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  EXPECT_EQ(shownText(dimension), L"60");
  // Grip 1 is the second measured point. After scaling it stands at (0, 60), and moving it up 10
  // makes the length 70; moving the first point instead would give 50.
  ASSERT_EQ(dimension.moveGripPointsAt(AcDbIntArray{1}, {0, 10, 0}), Acad::eOk);
  EXPECT_EQ(shownText(dimension), L"70");
  EXPECT_EQ(dimension.moveGripPointsAt(AcDbIntArray{9}, {0, 10, 0}), Acad::eInvalidIndex);
}

TEST(DimensionStyle, TheDefaultIsMetricAndItsValuesFile) {
  AcDbDatabase db;
  {
    // The inner scope closes the style before the database is written.
    Opened<AcDbDimStyleTableRecord> style(db.dimstyle(), AcDb::kForWrite);
    // The graphics tests above count on these defaults: text and arrows of 2.5, an offset of
    // 0.625, text above the line and two decimals with trailing zeros dropped.
    EXPECT_EQ(style->dimtxt(), 2.5);
    EXPECT_EQ(style->dimasz(), 2.5);
    EXPECT_EQ(style->dimexo(), 0.625);
    EXPECT_EQ(style->dimtad(), 1);
    EXPECT_EQ(style->dimzin(), 8);
    EXPECT_EQ(style->dimdec(), 2);
    style->setDimtxt(3.5);
    EXPECT_EQ(style->setDimblk(L"_OBLIQUE"), Acad::eOk);
    // An unknown block name is refused and leaves the earlier value alone: the check after loading
    // still finds _OBLIQUE.
    EXPECT_EQ(style->setDimblk(L"NO_SUCH_BLOCK"), Acad::eKeyNotFound);
  }
  auto check = [](AcDbDatabase& in, const char* how) {
    Opened<AcDbDimStyleTableRecord> style(in.dimstyle(), AcDb::kForRead);
    EXPECT_EQ(style->dimtxt(), 3.5) << how;
    EXPECT_EQ(acdbSymbolName(style->dimblk()), L"_OBLIQUE") << how;
  };
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  check(loaded, "drawing file");
  std::string dxf;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, dxf, written), Acad::eOk);
  // The header must show the changed 3.5 and not the default 2.5. The group code is padded to
  // three characters, so the space before 40 matters to the match.
  EXPECT_NE(dxf.find("$DIMTXT\n 40\n3.5\n"), std::string::npos)
      << "the header tells the current style's values";
  AcDbDatabase read;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, dxf, report), Acad::eOk);
  check(read, "DXF");
}

}  // namespace
