// Shape fonts read byte by byte: strokes interpreted, characters looked up in the two layouts,
// texts drawn as polylines, shapes listed as source. The fonts are written here byte by byte.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/tools/shape_fonts/shx_file.h"
#include "text/tools/shape_fonts/shx_text.h"
#include "text/tools/shape_fonts/stroke_interpreter.h"

namespace {

using Bytes = std::vector<int>;
using Stroke = std::vector<std::pair<double, double>>;

// Masking lets the tables hold plain ints such as 0xFF or 0xB0 without narrowing errors in the
// initializer lists.
std::string bytesOf(const Bytes& values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v & 0xFF);
  return out;
}
// Low byte first, as in the index fields of both font layouts: 0x142 is written as 0x42, 0x01.
void put16(std::string& s, int v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); }
void put32(std::string& s, long v) { put16(s, v & 0xFFFF), put16(s, v >> 16 & 0xFFFF); }

// Flattens the points to pairs so that whole results compare with ==. The string is kept in a
// local because the interpreter takes a view of it.
std::vector<Stroke> strokesOf(const Bytes& bytes, int above = 10, double widthFactor = 1) {
  std::vector<Stroke> out;
  const std::string data = bytesOf(bytes);
  for (const auto& stroke : text::interpretShapeBytes(data, {10, 20, 10, widthFactor, above})) {
    out.emplace_back();
    for (const AcGePoint3d& p : stroke) out.back().push_back({p.x, p.y});
  }
  return out;
}

// Placement (10, 20), height 10, above 10: one shape unit is one drawing unit.
TEST(StrokeInterpreter, ByteCodes) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<Stroke> strokes;
  };
  // In "code 8 unscaled" the scale is 2, yet the operands 3 and 0xFF (-1) move the pen from (10,
  // 20) to (13, 19). In "codes 7 and 10 only read" the 0x10 after 7 is an operand, so just the
  // last 0x10 draws. In "cut in an operand" code 8 finds one of its two operands and does not
  // move.
  for (const Case& c : std::initializer_list<Case>{
           {"pen down, up", {1, 0x14, 2, 0}, {{{10, 20}, {10, 21}}}},
           {"end with the pen down", {1, 0x11, 0}, {{{10, 20}, {11, 20.5}}}},
           {"start point only", {1, 2, 0}, {}},
           {"pen up moves", {0x20, 1, 0x10, 0}, {{{12, 20}, {13, 20}}}},
           {"second pen down drops", {1, 0x10, 1, 0x10, 0}, {{{11, 20}, {12, 20}}}},
           {"scale up", {3, 2, 1, 0x10, 0}, {{{10, 20}, {12, 20}}}},
           {"scale down to 0", {4, 2, 1, 0x10, 0}, {{{10, 20}, {10, 20}}}},
           {"scale reset", {3, 4, 4, 0, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"scale divides toward 0", {3, 3, 4, 2, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"code 8 unscaled", {3, 2, 1, 8, 3, 0xFF, 0}, {{{10, 20}, {13, 19}}}},
           {"code 9 to (0,0)",
            {1, 9, 1, 1, 2, 0, 0, 0, 0x10, 0},
            {{{10, 20}, {11, 21}, {13, 21}, {14, 21}}}},
           {"codes 7 and 10 only read", {1, 7, 0x10, 10, 1, 2, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"code 11 as a vector of 0", {1, 11, 0}, {{{10, 20}, {10, 20}}}},
           {"14 skips 3", {14, 3, 5, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"14 skips 8", {14, 8, 5, 5, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"14 skips 9", {14, 9, 1, 1, 0, 0, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"14 skips a vector", {14, 0x10, 1, 0x10, 0}, {{{10, 20}, {11, 20}}}},
           {"push, pop moves", {5, 0x10, 1, 6, 0}, {{{11, 20}, {10, 20}}}},
           {"cut short", {1, 0x10}, {{{10, 20}, {11, 20}}}},
           {"cut in an operand", {1, 0x10, 8, 1}, {{{10, 20}, {11, 20}}}},
       }) {
    // Exact comparison of doubles holds here because the coordinates are multiples of one half.
    EXPECT_EQ(strokesOf(c.bytes), c.strokes) << c.what;
  }
}

TEST(StrokeInterpreter, VectorBytesInAllSixteenDirectionsScaledByHeightAndWidth) {
  // The expected directions are written per unit of length, where the interpreter's own table
  // counts half units.
  const double half[16][2] = {{1, 0},  {1, .5},  {1, 1},  {.5, 1},   {0, 1},   {-.5, 1},
                              {-1, 1}, {-1, .5}, {-1, 0}, {-1, -.5}, {-1, -1}, {-.5, -1},
                              {0, -1}, {.5, -1}, {1, -1}, {1, -.5}};
  for (int d = 0; d < 16; ++d) {
    // length 2, height 10 over above 5 (2 units a shape unit), width factor 0.5
    const auto strokes = strokesOf({1, 0x20 | d, 0}, 5, 0.5);
    ASSERT_EQ(strokes.size(), 1u) << d;
    // For direction 1 the second vertex is (10 + 2 * 1 * 2 * 0.5, 20 + 2 * 0.5 * 2) = (12, 22);
    // the width factor narrows x alone.
    EXPECT_EQ(strokes[0][1], std::make_pair(10 + 2 * half[d][0] * 2 * 0.5, 20 + 2 * half[d][1] * 2))
        << d;
  }
  // With a unit of 0 the stroke keeps its two vertices, both on the insertion point.
  EXPECT_EQ(strokesOf({1, 0x20, 0}, 0), (std::vector<Stroke>{{{10, 20}, {10, 20}}}));  // above 0
}

// A shapes file: the font-information shape (empty name, above) and shapes of empty names.
std::string shapesFile(int above, const std::vector<std::pair<int, Bytes>>& shapes,
                       const char* signature = "AutoCAD-86 shapes 1.0\r\n\x1a") {
  std::string s = signature;
  // The header is padded to 28 bytes whatever the signature's length, so the count stands at 28
  // and the index, four bytes per shape, starts at 30.
  s.resize(28, '\0');
  // The count includes the font-information shape, which is not in the list passed in.
  put16(s, static_cast<int>(shapes.size()) + 1);
  put16(s, 0), put16(s, 3);
  // The extra byte in the length is the zero that ends the empty name, written before the shape
  // bytes below.
  for (const auto& [number, bytes] : shapes) put16(s, number), put16(s, bytes.size() + 1);
  s += bytesOf({0, above, 0});
  for (const auto& shape : shapes) s += '\0' + bytesOf(shape.second);
  return s;
}

// A big font: escape ranges, the font-information shape first, definitions read from their
// third byte.
std::string bigFont(int ranges, int above, const std::vector<std::pair<int, Bytes>>& shapes) {
  std::string s = "AutoCAD-86 bigfont 1.0\r\n\x1a";
  // The range count stands at byte 29. Four bytes per range follow, then the index.
  s.resize(29, '\0');
  put16(s, ranges);
  for (int r = 0; r < ranges; ++r) put16(s, 0x81), put16(s, 0xFE);
  const std::size_t index = s.size();
  // Offsets count from the start of the file, so the place of the first definition must be known
  // before the entries are written. With one range and one shape the index starts at 35, the
  // definitions at 35 + 2 * 8 = 51, and the shape's own at 54, after the three information bytes.
  const std::size_t first = index + 8 * (shapes.size() + 1);
  std::string definitions = bytesOf({0, above, 0});
  std::string entries;
  put16(entries, 0), put16(entries, 3), put32(entries, first);
  for (const auto& [code, bytes] : shapes) {
    // The two added bytes are the zeros put before the shape bytes below; length and definition
    // have to change together.
    put16(entries, code), put16(entries, bytes.size() + 2);
    put32(entries, first + definitions.size());
    definitions += std::string(2, '\0') + bytesOf(bytes);
  }
  return s + entries + definitions;
}

TEST(ShxFile, CharactersLookedUpInBothLayouts) {
  // The second shape's number does not fit in one byte: looking up 0x42 has to find 0x142 by its
  // low byte.
  const std::string shapes = shapesFile(10, {{65, {1, 0x10, 0}}, {0x142, {1, 0x14, 0}}});
  // The code joins lead and trail, 0xB0 and 0xA1, with the lead in the high byte.
  const std::string big = bigFont(1, 20, {{0xB0A1, {1, 0x12, 0}}});
  struct Case {
    const char* what;
    const std::string* file;
    int lead, trail;
    bool usable, found;
    int above;
    int firstByte;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"shape A", &shapes, 0, 65, true, true, 10, 1},
           {"low byte of the number", &shapes, 0, 0x42, true, true, 10, 1},
           {"missing shape", &shapes, 0, 67, true, false, 0, 0},
           {"big font", &big, 0xB0, 0xA1, true, true, 20, 1},
           {"big font, other trail", &big, 0xB0, 0xA2, true, false, 0, 0},
       }) {
    const text::ShxLookup found = text::lookUpShxCharacter(*c.file, c.lead, c.trail);
    EXPECT_EQ(found.usable, c.usable) << c.what;
    // Stops the test on a mismatch, as the lines below dereference the glyph.
    ASSERT_EQ(found.glyph.has_value(), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(found.glyph->above, c.above) << c.what;
    // The first byte, 1, is the pen-down code; getting it shows that the name or leading zeros
    // before the shape bytes were passed over.
    EXPECT_EQ(found.glyph->shapeBytes[0], c.firstByte) << c.what;
  }
}

TEST(ShxFile, BadFontsStopAtTheirEnd) {
  std::string longCount = shapesFile(10, {{65, {1, 0x10, 0}}});
  // Byte 28 is the low byte of the shape count: 2 becomes 255, whose index would need 1020 bytes
  // from byte 30 on.
  longCount[28] = char(0xFF);  // index runs past the end
  std::string farOffset = bigFont(1, 10, {{0xB0A1, {1, 0x10, 0}}});
  // The last definition is exactly five bytes, two zeros and three shape bytes, so its offset now
  // equals the file's size.
  farOffset.resize(farOffset.size() - 5);  // the definition is cut off
  struct Case {
    const char* what;
    std::string file;
    bool usable;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"wrong signature", shapesFile(10, {{65, {0}}}, "AutoCAD-86 shape 1.0\r"), false},
           {"signature in other case", shapesFile(10, {{65, {0}}}, "autocad-86 SHAPES 1.0\r"),
            true},
           {"escape ranges 0", bigFont(0, 10, {}), false},
           {"escape ranges 4", bigFont(4, 10, {}), false},
           {"escape ranges 3", bigFont(3, 10, {}), true},
           {"count past the end", longCount, true},
           {"offset past the end", farOffset, true},
           {"header only", std::string("AutoCAD-86 shapes 1.0\r"), true},
       }) {
    // No font here holds character 67, so this lookup tests usability alone; a damaged index or
    // offset leaves the font usable, without the character.
    const text::ShxLookup found = text::lookUpShxCharacter(c.file, 0, 67);
    EXPECT_EQ(found.usable, c.usable) << c.what;
    EXPECT_FALSE(text::lookUpShxCharacter(c.file, 0xB0, 0xA1).glyph) << c.what;
  }
}

// Puts three font files into a temporary folder on the support path, so that styles can name them
// without a folder. Each test then builds its styles in the fixture's drawing and draws texts
// through them.
class ShxTexts : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TemporaryFolder fonts{L"shx"};

  void SetUp() override {
    // The glyphs differ in direction so that a stroke tells which one was drawn: A goes up, B to
    // the right, and the big font's character down.
    writeFileAtomically(joinPath(fonts.path(), L"t57.shx"),
                        shapesFile(10, {{'A', {1, 0x14, 0}}, {'B', {1, 0x10, 0}}}));
    writeFileAtomically(joinPath(fonts.path(), L"t57big.shx"),
                        bigFont(1, 10, {{0xB0A1, {1, 0x1C, 0}}}));
    // The content has no font signature, so the file is found and read but its lookup is unusable.
    writeFileAtomically(joinPath(fonts.path(), L"t57.ttf"), "not a shape font");
    pxaAddSupportFolder(std::wstring(fonts.path().GetString()));
  }
  AcDbObjectId style(const wchar_t* name, const wchar_t* file, const wchar_t* big) {
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(name);
    record->setFileName(file);
    record->setBigFontFileName(big);
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    table->add(id, record);
    // The table owns the record once it is added, so it is closed here and not deleted.
    record->close();
    return id;
  }
  // Draws the text's strokes; gives the polylines' vertices.
  std::vector<Stroke> draw(const wchar_t* string, AcDbObjectId style, int& result) {
    // Height 10 and width factor 0.5 make cells 5 units wide; the last argument, a rotation of 0.5
    // radians, must leave the strokes unturned.
    AcDbText text(AcGePoint3d(100, 50, 0), string, style, 10, 0.5);
    text.setWidthFactor(0.5);
    result = text::ShxTextToPlines(L"0", &text);
    std::vector<Stroke> out;
    for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db)) {
      Opened<AcDbPolyline> pline(id, AcDb::kForWrite);
      if (!pline) continue;
      out.emplace_back();
      for (unsigned i = 0; i < pline->numVerts(); ++i) {
        AcGePoint2d p;
        pline->getPointAt(i, p);
        out.back().push_back({p.x, p.y});
      }
      // Erasing empties model space for the next case, which is why the polylines are opened for
      // writing.
      pline->erase();
    }
    return out;
  }
};

TEST_F(ShxTexts, CharactersStandInCellsOfHeightTimesWidthWhateverTheRotation) {
  const AcDbObjectId both = style(L"BOTH", L"t57.shx", L"t57big.shx");
  const AcDbObjectId noBig = style(L"NOBIG", L"t57.shx", L"");
  const AcDbObjectId trueType = style(L"TTF", L"t57.ttf", L"");
  struct Case {
    const wchar_t* string;
    AcDbObjectId style;
    int result;
    std::vector<Stroke> strokes;
  };
  // B is byte 1 and stands at 100 + 1 * 5 = 105; its stroke of one unit is halved to 105.5. 啊
  // takes two bytes and stands at its trail byte: 105 alone, 110 after A. Without a big font it is
  // left out, but A alone makes the result 1.
  for (const Case& c : std::initializer_list<Case>{
           {L"AB", both, 1, {{{100, 50}, {100, 51}}, {{105, 50}, {105.5, 50}}}},
           {L"啊", both, 1, {{{105, 50}, {105, 49}}}},
           {L"A啊", both, 1, {{{100, 50}, {100, 51}}, {{110, 50}, {110, 49}}}},
           {L"A啊", noBig, 1, {{{100, 50}, {100, 51}}}},
           {L"%%d", both, 1, {}},  // drawn as it stands: the font has no '%' or 'd'
           {L"AB", trueType, 0, {}},
       }) {
    // Starts at a value the function does not return, so a result left unset would show.
    int result = -1;
    EXPECT_EQ(draw(c.string, c.style, result), c.strokes) << wideToUtf8(c.string);
    EXPECT_EQ(result, c.result) << wideToUtf8(c.string);
  }
}

TEST_F(ShxTexts, MultilineTextsDrawNothing) {
  AcDbMText mtext;
  mtext.setContents(L"AB");
  // AcDbMText is not derived from AcDbText, so the cast gives null and the function returns before
  // drawing.
  EXPECT_EQ(text::ShxTextToPlines(L"0", &mtext), 0);
  EXPECT_TRUE(texttest::modelSpaceEntities(drawing.db).empty());
}

TEST(ShapeSource, ShapesListedWithTheirOperands) {
  // Definitions with real names, as the listing reads them.
  std::string s = "AutoCAD-86 shapes 1.0\r\n\x1a";
  s.resize(28, '\0');
  const std::vector<std::pair<int, std::string>> shapes = {
      {65, std::string("uca\0", 4) + bytesOf({2, 0x14, 0})},
      {66, std::string("b\0", 2) + bytesOf({3, 2, 7, 200, 8, 0xFE, 3, 0})},
      {67, std::string("\0", 1) + bytesOf({9, 1, 2, 0, 0, 10, 1, 0x12, 14, 8, 0})},
  };
  put16(s, 3);
  // The index length includes the name and its zero, the listed one does not: shape 65 has 4 + 3 =
  // 7 bytes here and is listed with 3.
  for (const auto& [number, definition] : shapes) put16(s, number), put16(s, definition.size());
  for (const auto& shape : shapes) s += shape.second;
  const text::ShapeSource source = text::shapeSourceOf(s);
  // Codes and vectors are expected in hexadecimal with a leading 0, displacements as unsigned
  // decimals: 0xFE is listed as 254. The second operand of code 10 is in hexadecimal too, so 0x12
  // becomes 012.
  EXPECT_EQ(source.listing,
            L"\n*65,3,uca\n02,014,00"
            L"\n*66,8,b\n03,02,07,200,08,254,3,00"
            L"\n*67,11,\n09,1,2,0,0,0A,1,012,0E,8,00");
  EXPECT_EQ(source.damage, L"");
}

// A file that ends early is listed up to its end and told as cut short, with where it ends.
TEST(ShapeSource, AFileCutShortIsListedToItsEndAndToldAsCut) {
  const std::string whole = shapesFile(10, {{65, {1, 0x14, 0}}});
  // The escape-range count of a big font stands where the shape count would: 256 shapes, whose
  // index runs past the end.
  const std::string big = bigFont(1, 10, {{0xB0A1, {1, 0x1C, 0}}});
  // The whole file has 45 bytes: 28 of header, 2 of count, 8 of index, 3 for shape 0 and 4 for
  // shape 65. The name thus starts at 41.
  const std::size_t nameStart = whole.size() - 4;  // the name "" of shape 65, then 1, 0x14, 0
  struct Case {
    std::string file;
    std::wstring listing, damage;
  };
  // Each cut falls in a different part: 43 bytes end after shape 65's first code, 41 before its
  // name, 33 inside the index and 29 halfway through the count. In the big font, bytes 28 and 29
  // are 0 and 1, which read as a count of 256.
  for (const Case& c : std::initializer_list<Case>{
           {whole, L"\n*0,2,\n0A,0,\n*65,3,\n01,014,00", L""},
           {whole.substr(0, whole.size() - 2), L"\n*0,2,\n0A,0,\n*65,3,\n01,",
            L"在形 65 内"},
           {whole.substr(0, nameStart), L"\n*0,2,\n0A,0,", L"在形 65 的名称内"},
           {whole.substr(0, 33), L"", L"在 2 个形的索引内"},
           {whole.substr(0, 29), L"", L"在形的个数之前"},
           {big, L"", L"在 256 个形的索引内"},
       }) {
    const text::ShapeSource source = text::shapeSourceOf(c.file);
    EXPECT_EQ(source.listing, c.listing) << wideToUtf8(c.damage);
    // The table holds just the place of the cut; the byte position in the message is the length of
    // the file given.
    EXPECT_EQ(source.damage,
              c.damage.empty()
                  ? L""
                  : L"文件在第 " + std::to_wstring(c.file.size()) + L" 字节处截断, " +
                        c.damage);
  }
}

}  // namespace
