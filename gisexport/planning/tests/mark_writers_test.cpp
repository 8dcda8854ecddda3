// The coordinate and elevation mark writers into a GeoPackage, read back by ogrinfo: markers by
// their "X=" and "Y=" texts and shelf, elevation blocks by their "标高" attribute and triangle.
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/solid.h"
#include "host/db/text.h"

namespace {

using namespace gisexport::planning;

// One entity of a marker block. A line runs from (x, y) to (toX, toY); a text uses only (x, y).
struct MarkPiece {
  const wchar_t* text;  // null: a line
  double x, y, toX = 0, toY = 0;
};

// Fixture that builds marker and elevation blocks in the drawing and returns their references,
// ready to be handed to write() with a kind number.
class MarkWriters : public PlanningTarget {
 protected:
  // Numbers the elevation blocks, so that a test which makes several gets a different block name
  // each time.
  int elevationBlocks = 0;
  // A marker block of the pieces, inserted at the origin.
  AcDbObjectId marker(const wchar_t* name, std::initializer_list<MarkPiece> pieces) {
    const AcDbObjectId block = newBlock(name);
    for (const MarkPiece& p : pieces) {
      if (p.text)
        appendOnLayer(drawing.db, new AcDbText(AcGePoint3d(p.x, p.y, 0), p.text, {}, 2.5), L"0",
                      block);
      else
        appendOnLayer(drawing.db,
                      new AcDbLine(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(p.toX, p.toY, 0)), L"0",
                      block);
    }
    // Inserting at the origin without a scale keeps block and drawing coordinates equal, so the
    // expected shapes can be read straight from the pieces.
    return add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), block), L"ZB-BZ");
  }
  // An elevation block at (50, 60) with a triangle and one attribute per tag.
  AcDbObjectId elevation(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> tags) {
    CString name;
    name.Format(L"标高%d", ++elevationBlocks);
    const AcDbObjectId block = newBlock(name);
    // The triangle is given relative to the insertion point. At (50, 60) its corners land on
    // (49,61), (51,61) and (50,60).
    appendOnLayer(drawing.db,
                  new AcDbSolid(AcGePoint3d(-1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0)),
                  L"0", block);
    const AcDbObjectId id = add(new AcDbBlockReference(AcGePoint3d(50, 60, 0), block), L"DX-GC");
    Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
    // Each attribute sits one unit above the one before, from y 61 upwards, so the position of a
    // written text tells which attribute it was taken from.
    double y = 61;
    for (auto [tag, text] : tags) {
      auto* attribute = new AcDbAttribute(AcGePoint3d(51, y++, 0), text, tag, AcDbObjectId::kNull);
      attribute->setDatabaseDefaults(&drawing.db);
      attribute->setHeight(2);
      EXPECT_EQ(reference->appendAttribute(attribute), Acad::eOk);
      attribute->close();
    }
    return id;
  }
};

// A match is an "X=" text, a "Y=" text or a level line serving as shelf. The expected shape starts
// at the point whose x is the "Y=" value and whose y is the "X=" value, and then follows the
// shelf's two ends.
TEST_F(MarkWriters, CoordinateMarkersNeedExactlyThreeMatches) {
  struct Case {
    const char* what;
    std::initializer_list<MarkPiece> pieces;
    const char* shape;  // null: nothing written
    const char* pointX;
  };
  // Three matches are enough whatever their mix: two shelves and one "X=5" pass, with 0 for the
  // absent "Y=" value. A rise of 0.0005 still counts as level, while the last case's line climbs
  // from 0 to 5, which leaves two matches and no feature.
  const Case cases[] = {
      {"a whole marker",
       {{L"X=3456.78", 1, 3}, {L"Y=1234.5", 1, 0.5}, {nullptr, 0, 0, 10, 0.0005}},
       "MULTILINESTRING Z ((1234.5 3456.78 0,0 0 0,10.0 0.0005 0))",
       "3456.78"},
      {"x= in lower case",
       {{L"x=10", 1, 3}, {L"y=20", 1, 0.5}, {nullptr, 0, 0, 10, 0}},
       "MULTILINESTRING Z ((20 10 0,0 0 0,10 0 0))",
       "10"},
      {"a value that is no number reads 0",
       {{L"X=abc", 1, 3}, {L"Y=20", 1, 0.5}, {nullptr, 0, 0, 10, 0}},
       "MULTILINESTRING Z ((20 0 0,0 0 0,10 0 0))",
       "0"},
      {"two shelves and one X= text, the later shelf kept",
       {{L"X=5", 1, 3}, {nullptr, 0, 0, 10, 0}, {nullptr, 0, 2, 10, 2}},
       "MULTILINESTRING Z ((0 5 0,0 2 0,10 2 0))",
       "5"},
      {"no shelf", {{L"X=5", 1, 3}, {L"Y=6", 1, 0.5}, {nullptr, 0, 0, 10, 5}}, nullptr, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    CString name;
    name.Format(L"坐标%d", n++);
    // Starts at -1 so that a count nobody set cannot pass for the expected 0.
    int written = -1;
    const std::string out = write(7, {marker(name, c.pieces)}, &written);
    EXPECT_EQ(written, c.shape ? 1 : 0) << c.what << "\n" << out;
    if (!c.shape) continue;
    EXPECT_NE(out.find(c.shape), std::string::npos) << c.what << "\n" << out;
    EXPECT_NE(out.find(std::string("POINTX (Real) = ") + c.pointX), std::string::npos)
        << c.what << "\n"
        << out;
    // The line break after the blank proves that the field holds a single blank and nothing more.
    EXPECT_NE(out.find("DIMWIDTH (String) =  \n"), std::string::npos) << c.what << "\n" << out;
  }
}

TEST_F(MarkWriters, CoordinateMarkerTextsArePoints) {
  const std::string out =
      write(8, {marker(L"坐标", {{L"X=1", 1, 3}, {L"Y=2", 1, 0.5}, {nullptr, 0, 0, 10, 0}})});
  // One feature for each text; the shelf gives none in this kind.
  EXPECT_EQ(occurrences(out, "OGRFeature(ZBTEXT)"), 2) << out;
  EXPECT_NE(out.find("TEXTSTR (String) = X=1"), std::string::npos) << out;
}

TEST_F(MarkWriters, ElevationMarksByTheirLastElevationAttribute) {
  // The attributes stand at y 61, 62 and 63. With two of them tagged 标高, the point (51,63) and the
  // value 13.456 show that the third was used and not the first.
  const AcDbObjectId mark =
      elevation({{L"标高", L"12.5"}, {L"名称", L"广场"}, {L"标高", L"13.456"}});
  const std::string text = write(10, {mark});
  EXPECT_NE(text.find("POINT Z (51 63 0)"), std::string::npos) << "the last 标高\n" << text;
  for (const char* value : {"TEXTSTR (String) = 13.46", "TEXTHGT (Real) = 2", "TEXTANG (Real) = 0",
                            "TEXTSCA (Real) = 1"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  // The same block through the symbol kind: POINTZ keeps the full 13.456, while DIMWIDTH holds the
  // text rounded to 13.46.
  const std::string symbol = write(9, {mark});
  EXPECT_NE(symbol.find("((49 61 0,51 61 0,50 60 0,49 61 0))"), std::string::npos) << symbol;
  for (const char* value : {"POINTX (Real) = 50", "POINTY (Real) = 60", "POINTZ (Real) = 13.456",
                            "DIMWIDTH (String) = 13.46"})
    EXPECT_NE(symbol.find(value), std::string::npos) << value << "\n" << symbol;

  // This block has the triangle too, so only the absent 标高 tag can be what keeps it from being
  // written.
  const AcDbObjectId without = elevation({{L"名称", L"广场"}});
  for (int kind : {9, 10}) {
    int written = -1;
    write(kind, {without}, &written);
    EXPECT_EQ(written, 0) << kind;
  }
}

}  // namespace
