// Multileaders and their styles as files hold them: read, drawn, listed, moved, exploded, and
// written back whole through DXF and drawing files.
#include "host/db/mleader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/mleaderstyle.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// A multileader with one leader of two vertices and a text, and its style in the style
// dictionary, in a file of UTF-8 text.
const char kMLeaderFile[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n5\n3\n70\n1\n"
    "0\nSTYLE\n5\n11\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n2\nNotes\n70\n0\n"
    "40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nMULTILEADER\n5\n2B\n100\nAcDbEntity\n8\n0\n62\n1\n100\nAcDbMLeader\n270\n2\n"
    "300\nCONTEXT_DATA{\n40\n1.0\n10\n20.0\n20\n10.0\n30\n0.0\n41\n2.5\n140\n1.0\n145\n0.5\n"
    "174\n1\n175\n1\n176\n0\n177\n0\n290\n1\n304\n用地\\P界线\n11\n0.0\n21\n0.0\n31\n1.0\n"
    "340\n11\n12\n21.0\n22\n11.0\n32\n0.0\n13\n1.0\n23\n0.0\n33\n0.0\n42\n0.0\n43\n0.0\n44\n0.0\n"
    "45\n1.0\n170\n1\n171\n1\n172\n5\n296\n0\n110\n0.0\n120\n0.0\n130\n0.0\n"
    "302\nLEADER{\n290\n1\n291\n1\n10\n20.0\n20\n10.0\n30\n0.0\n11\n-1.0\n21\n0.0\n31\n0.0\n"
    "90\n0\n40\n4.0\n"
    "304\nLEADER_LINE{\n10\n0.0\n20\n0.0\n30\n0.0\n10\n10.0\n20\n10.0\n30\n0.0\n91\n0\n305\n}\n"
    "271\n0\n303\n}\n272\n9\n273\n9\n301\n}\n"
    "340\n0\n90\n279552\n170\n1\n91\n-1056964608\n171\n-2\n290\n1\n291\n1\n41\n4.0\n42\n1.0\n"
    "172\n2\n"
    "0\nENDSEC\n"
    "0\nSECTION\n2\nOBJECTS\n"
    "0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n3\nACAD_MLEADERSTYLE\n350\nD7\n"
    "0\nDICTIONARY\n5\nD7\n330\nC\n100\nAcDbDictionary\n3\nStandard\n350\nE5\n"
    "0\nMLEADERSTYLE\n5\nE5\n330\nD7\n100\nAcDbMLeaderStyle\n179\n2\n170\n2\n3\n\n42\n0.09\n"
    "43\n0.36\n44\n0.18\n45\n0.18\n142\n1.0\n"
    "0\nENDSEC\n0\nEOF\n";

// Reads the text above into the database and returns the first entity of model space, or a null id
// when there is none. The checks here do not stop the test, so callers assert on the opened
// multileader or the id.
AcDbObjectId readFixture(AcDbDatabase& db) {
  DxfReadReport report;
  EXPECT_EQ(acdbReadDxf(&db, kMLeaderFile, report), Acad::eOk) << report.message;
  EXPECT_EQ(report.read[L"MULTILEADER"], 1);
  EXPECT_TRUE(report.kept.empty()) << "a multileader is modelled, not only kept";
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  return model->entityIds().empty() ? AcDbObjectId() : model->entityIds().front();
}

TEST(MLeader, ReadsItsLeaderLandingAndTextFromTheGroups) {
  AcDbDatabase db;
  Opened<AcDbMLeader> mleader(readFixture(db), AcDb::kForRead);
  ASSERT_TRUE(mleader);
  AcDbMLeader::Shape shape = mleader->shape();
  // These two counts are asserted because the lines below index the first leader and its first
  // line.
  ASSERT_EQ(shape.leaders.size(), 1u);
  ASSERT_EQ(shape.leaders[0].lines.size(), 1u);
  // The line holds just its two own vertices, (0, 0) and (10, 10); the landing at (20, 10) is kept
  // apart, on the leader.
  EXPECT_EQ(shape.leaders[0].lines[0].vertices.size(), 2u);
  EXPECT_TRUE(shape.leaders[0].landing.isEqualTo({20, 10, 0}));
  EXPECT_DOUBLE_EQ(shape.leaders[0].doglegLength, 4);
  EXPECT_EQ(mleader->contents(), L"用地\\P界线");
  EXPECT_TRUE(shape.textLocation.isEqualTo({21, 11, 0}));
  // Text height 2.5 and arrow size 1 come from the multileader's own context data; the style it
  // goes with has 0.18 for both, as checked further down.
  EXPECT_DOUBLE_EQ(shape.textHeight, 2.5);
  EXPECT_DOUBLE_EQ(shape.arrowSize, 1);
  EXPECT_EQ(mleader->colorIndex(), 1);
  // The context names its text style by handle 11, which is the STYLE record called Notes in the
  // TABLES section.
  EXPECT_EQ(acdbSymbolName(shape.textStyle), L"Notes") << "the text style it names";

  // The lambda keeps the root dictionary open only while it looks up the id, before the style
  // dictionary is opened. Its lookup status is not looked at; a missing entry shows at the
  // assertion that follows.
  Opened<AcDbDictionary> styles(
      [&] {
        Opened<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForRead);
        AcDbObjectId id;
        named->getAt(L"ACAD_MLEADERSTYLE", id);
        return id;
      }(),
      AcDb::kForRead);
  ASSERT_TRUE(styles);
  AcDbObjectId styleId;
  ASSERT_EQ(styles->getAt(L"Standard", styleId), Acad::eOk);
  Opened<AcDbMLeaderStyle> style(styleId, AcDb::kForRead);
  ASSERT_TRUE(style);
  // The style keeps its own sizes, 0.18, 0.18 and 0.36, although the multileader that goes with it
  // has 2.5, 1 and 4.
  EXPECT_DOUBLE_EQ(style->textHeight(), 0.18);
  EXPECT_DOUBLE_EQ(style->arrowSize(), 0.18);
  EXPECT_DOUBLE_EQ(style->doglegLength(), 0.36);
}

// Its lines run from the arrowhead's tip to the landing, then the dogleg; the text stands at its
// location; explode gives the same pieces.
TEST(MLeader, DrawsAndExplodesIntoLinesArrowheadAndText) {
  AcDbDatabase db;
  Opened<AcDbMLeader> mleader(readFixture(db), AcDb::kForRead);
  ASSERT_TRUE(mleader);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(mleader->explode(pieces), Acad::eOk);
  int lines = 0, texts = 0, others = 0;
  AcGePoint3d doglegEnd;
  // explode hands over new entities through untyped pointers, so the loop sorts each by class and
  // then deletes it.
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    // Each piece takes the multileader's colour, given as group 62 in the file.
    EXPECT_EQ(piece->colorIndex(), 1);
    if (auto* line = AcDbLine::cast(piece)) {
      ++lines;
      // The segments run towards the landing and the dogleg runs away from it, so the line that
      // starts at (20, 10) is the dogleg. Without such a line the point stays at the origin and
      // the check below fails.
      if (line->startPoint().isEqualTo({20, 10, 0})) doglegEnd = line->endPoint();
    } else if (auto* text = AcDbMText::cast(piece)) {
      ++texts;
      EXPECT_TRUE(text->location().isEqualTo({21, 11, 0}));
      EXPECT_DOUBLE_EQ(text->textHeight(), 2.5);
    } else {
      ++others;  // the arrowhead
    }
    delete piece;
  }
  EXPECT_EQ(lines, 3) << "two segments and the dogleg";
  EXPECT_EQ(texts, 1);
  EXPECT_GT(others, 0);
  // The dogleg goes 4 along (-1, 0) from the landing: 20 - 4 = 16.
  EXPECT_TRUE(doglegEnd.isEqualTo({16, 10, 0}));

  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(mleader.get());
  // A lower bound: three lines, the arrowhead and at least one text make five.
  EXPECT_GE(list.primitives.size(), 5u);
  AcDbExtents box;
  ASSERT_EQ(mleader->getGeomExtents(box), Acad::eOk);
  // The box has to take in both the arrowhead's tip at x = 0 and the text's location at x = 21.
  EXPECT_LE(box.minPoint().x, 0);
  EXPECT_GE(box.maxPoint().x, 21);
}

// A move, turn and scale reach every point, direction and size; what the groups do not place
// stays as it was.
TEST(MLeader, TransformsItsPointsDirectionsAndSizes) {
  AcDbDatabase db;
  AcDbObjectId id = readFixture(db);
  {
    // Opened for write in its own scope, so that it is closed before the same object is opened
    // again for reading.
    Opened<AcDbMLeader> mleader(id, AcDb::kForWrite);
    ASSERT_TRUE(mleader);
    AcGeMatrix3d turn = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis);
    // The product applies from right to left: turn, then double, then move. Vertex (10, 10) goes
    // to (-10, 10), (-20, 20) and at last (-15, 20).
    ASSERT_EQ(mleader->transformBy(AcGeMatrix3d::translation({5, 0, 0}) * AcGeMatrix3d::scaling(2) *
                                   turn),
              Acad::eOk);
  }
  Opened<AcDbMLeader> mleader(id, AcDb::kForRead);
  AcDbMLeader::Shape shape = mleader->shape();
  ASSERT_EQ(shape.leaders.size(), 1u);
  EXPECT_TRUE(shape.leaders[0].lines[0].vertices[1].isEqualTo({-15, 20, 0}));
  // From (20, 10) by way of (-10, 20) and (-20, 40).
  EXPECT_TRUE(shape.leaders[0].landing.isEqualTo({-15, 40, 0}));
  // A direction is turned but neither moved nor stretched, so (-1, 0) becomes (0, -1); the
  // doubling shows in the length, 4 to 8.
  EXPECT_TRUE(shape.leaders[0].doglegDirection.isEqualTo({0, -1, 0}));
  EXPECT_DOUBLE_EQ(shape.leaders[0].doglegLength, 8);
  EXPECT_TRUE(shape.textLocation.isEqualTo({-17, 42, 0}));
  EXPECT_TRUE(shape.textDirection.isEqualTo({0, 1, 0}));
  // The normal is the axis of the turn, so it stays as it was.
  EXPECT_TRUE(shape.textNormal.isEqualTo({0, 0, 1}));
  EXPECT_DOUBLE_EQ(shape.textHeight, 5);
  EXPECT_DOUBLE_EQ(shape.arrowSize, 2);
  EXPECT_EQ(mleader->contents(), L"用地\\P界线");
}

// Read, saved as DXF and into a drawing file, read again: the same groups and the same bytes on
// a second save; the style goes along.
TEST(MLeader, ComesBackFromDxfAndADrawingFileWithTheSameBytes) {
  AcDbDatabase db;
  ASSERT_FALSE(readFixture(db).isNull());
  AcDbDatabase loaded(false), again(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  ASSERT_EQ(drawingRoundTrip(loaded, again), Acad::eOk);
  // Compares two databases that both came from drawing files, not the one read from DXF: once a
  // drawing has been saved and loaded, saving it again must change nothing.
  EXPECT_TRUE(drawingBytes(loaded) == drawingBytes(again)) << "the second save differs";

  std::string first, second;
  DxfWriteReport written;
  // The DXF is written from the loaded copy, so what it holds has already passed through a drawing
  // file.
  ASSERT_EQ(acdbWriteDxf(&loaded, first, written), Acad::eOk);
  EXPECT_EQ(written.written[L"MULTILEADER"], 1);
  EXPECT_NE(first.find("MLEADERSTYLE"), std::string::npos) << "the style is written";
  EXPECT_NE(first.find("LEADER_LINE{"), std::string::npos) << "the groups are written back";
  DxfReadReport report;
  AcDbDatabase reread;
  // Read into a fresh database, so the second text depends only on what the first one carried.
  ASSERT_EQ(acdbReadDxf(&reread, first, report), Acad::eOk) << report.message;
  EXPECT_EQ(report.read[L"MULTILEADER"], 1);
  ASSERT_EQ(acdbWriteDxf(&reread, second, written), Acad::eOk);
  EXPECT_TRUE(first == second) << "the second save differs";
  Opened<AcDbBlockTableRecord> model(reread.modelSpaceId(), AcDb::kForRead);
  Opened<AcDbMLeader> mleader(model->entityIds().front(), AcDb::kForRead);
  ASSERT_TRUE(mleader);
  EXPECT_EQ(acdbSymbolName(mleader->shape().textStyle), L"Notes")
      << "its reference goes through both files";
}

}  // namespace
