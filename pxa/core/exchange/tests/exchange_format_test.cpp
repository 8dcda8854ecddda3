// The exchange file's bytes: archive strings, every record class's Serialize against its table,
// and the reading rules of a whole file, on fixtures written byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pxa/core/exchange/exchange_reading.h"
#include "pxa/core/exchange/exchange_records.h"
#include "pxa/core/exchange/tests/exchange_bytes.h"

namespace {

using namespace pxa;

// The marker, the length and the text are compared as raw bytes elsewhere, so this returns exactly
// what the archive wrote, with nothing added.
std::vector<BYTE> storedString(const CString& text) {
  CMemFile memory;
  {
    // The archive sits in an inner scope so that its destructor has run before the bytes are
    // taken. An archive may hold back buffered data until it is closed.
    CArchive ar(&memory, CArchive::store);
    ar << text;
  }
  return memory.bytes();
}

// After the marker FF FE FF, a length below 255 takes one byte. From 255 on, that byte is FF and
// two bytes follow, low byte first: 300 is 0x012C, stored as FF 2C 01. From 65534 on, those two
// are FF FF and four more follow, which makes seven. 65534 is 0xFFFE, the value that marks a
// Unicode string in the two-byte place, so it has to take the longest form.
TEST(ExchangeStrings, TheLengthTakesOneThreeOrSevenBytesAndReadsBack) {
  struct Case {
    int units;
    std::vector<BYTE> prefix;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, {0xFF, 0xFE, 0xFF, 0x00}},
           {254, {0xFF, 0xFE, 0xFF, 0xFE}},
           {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
           {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
           {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
           {65535, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
       }) {
    // One UTF-16 unit per repetition, so the length counts units, not bytes: 300 units give 6
    // prefix bytes and 600 text bytes, 606 in all.
    const CString text(std::wstring(std::size_t(c.units), L'地').c_str());
    const std::vector<BYTE> bytes = storedString(text);
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * std::size_t(c.units)) << c.units;
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.units;
    // An empty string ends with its prefix, so there is no text byte to look at. Otherwise the
    // first unit must follow directly, low byte first.
    if (c.units) {
      EXPECT_EQ(bytes[c.prefix.size()], 0x30) << c.units;  // 地 is U+5730
      EXPECT_EQ(bytes[c.prefix.size() + 1], 0x57) << c.units;
    }
    CMemFile memory(bytes);
    CArchive ar(&memory, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_TRUE(ar.ok()) << c.units;
    EXPECT_EQ(back, text) << c.units;
  }
  // Three units: the marker, the length 03, then six text bytes, ten in all, with no terminating
  // zero stored.
  EXPECT_EQ(storedString(L"End"),
            (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0x03, 0x45, 0x00, 0x6E, 0x00, 0x64, 0x00}));
}

TEST(ExchangeStrings, TheUnmarkedFormIsReadInCodePage936) {
  // The literal is split before the A because a hex escape takes every hex digit that follows it,
  // so \xAEA would be one number. The text is five bytes in the file and three units once read.
  CMemFile memory(ExchangeBytes().ansi("\xB9\xE6\xBB\xAE" "A").get());  // 规划A in GBK
  CArchive ar(&memory, CArchive::load);
  CString text;
  ar >> text;
  EXPECT_TRUE(ar.ok());
  EXPECT_EQ(text, L"规划A");
}

// The base fields every entity record starts with.
ExchangeBytes baseFields() {
  // Layer, linetype, color and linetype scale, in that order. The values match those of setBase,
  // so a change to one of the two needs the same change to the other.
  return ExchangeBytes().str(u"道路").str(u"DASHED").u32(0xC3000005u).f64(2.5);
}
void setBase(CPxaEnt& record) {
  record.m_layer = L"道路";
  record.m_linetype = L"DASHED";
  record.m_color = 0xC3000005u;
  record.m_ltScale = 2.5;
}

// A record with distinct values and the bytes its table gives for them.
struct RecordCase {
  const char* name;
  // A plain function pointer, so the record is built and stored only when the test calls it. The
  // lambdas in the table convert to it because they capture nothing.
  std::vector<BYTE> (*stored)();
  // Spelled out field by field with ExchangeBytes rather than taken from a record, so that it can
  // disagree with what Serialize writes.
  std::vector<BYTE> expected;
};

// The record starts with its constructor's values and fill overwrites them. A field that a fill
// function forgets is stored with its default, and the comparison then depends on that default.
template <class Record>
std::vector<BYTE> storedOf(void (*fill)(Record&)) {
  Record record;
  fill(record);
  return storedBytes(record);
}

void fillLine(CPxaLine& r) {
  setBase(r);
  r.m_start = {1, 2, 3};
  r.m_end = {4, 5, 6};
}
void fillArc(CPxaArc& r) {
  setBase(r);
  r.m_center = {1, 2, 0};
  r.m_radius = 7;
  r.m_startAngle = 0.5;
  r.m_endAngle = 2;
}
void fillCircle(CPxaCircle& r) {
  setBase(r);
  r.m_center = {1, 2, 0};
  r.m_radius = 9;
}
// Neighbouring fields of the same kind get different values where they can be confused: the five
// integers are stored as 1, 0, 1, 4, 2, so swapping two neighbours changes the bytes.
void fillText(CPxaText& r) {
  setBase(r);
  r.m_position = {1, 2, 0};
  r.m_alignment = {3, 4, 0};
  r.m_height = 3.5;
  r.m_rotation = 0.25;
  r.m_widthFactor = 0.8;
  r.m_oblique = 0.1;
  r.m_mirroredX = 1;
  r.m_mirroredY = 0;
  r.m_defaultAlignment = 1;
  r.m_horizontalMode = 4;
  r.m_verticalMode = 2;
  r.m_text = L"用地A";
  r.m_style = L"DIMHT";
}
void fillBock(CPxaBock& r) {
  setBase(r);
  r.m_blockName = L"门";
  r.m_position = {10, 20, 0};
  r.m_rotation = 1.5;
  r.m_scale = {2, 3, 4};
}
// The five arrays run in parallel: entry i of each belongs to vertex i, so they need equal
// lengths. In the file they are interleaved: vertex 0 is stored as 0, 1, 0.5, 1, 3 and vertex 1 as
// 10, 11, 0, 2, 4. The count 2 comes from the arrays and stands before the constant width; the
// closed flag comes last.
void fillPolyline(CPxaPolyline& r) {
  setBase(r);
  r.m_constantWidth = 0;
  r.m_x = {0, 10};
  r.m_y = {1, 11};
  r.m_bulge = {0.5, 0};
  r.m_startWidth = {1, 2};
  r.m_endWidth = {3, 4};
  r.m_closed = 1;
}
// Here the closed flag is stored before the vertex count, not after the vertices as in the other
// polyline, and a vertex is just x and y.
void fillPolyline2d(CPxa2dPolyline& r) {
  setBase(r);
  r.m_polyType = 3;
  r.m_defaultStartWidth = 0.5;
  r.m_defaultEndWidth = 0.75;
  r.m_elevation = 2;
  r.m_thickness = 1;
  r.m_closed = 0;
  r.m_x = {0, 5};
  r.m_y = {1, 6};
}
// Two loops share one list of four points. Both counts, 2 and 4, are stored first, then a type and
// a first point index for each loop (17 and 0, 2 and 2), then x, y and bulge for each point.
void fillHatch(CPxaHatch& r) {
  setBase(r);
  r.m_patternName = L"ANSI31";
  r.m_patternType = 1;
  r.m_patternDefinitions = 1;
  r.m_patternAngle = 0.5;
  r.m_patternSpace = 1;
  r.m_patternScale = 2;
  r.m_elevation = 0;
  r.m_patternDouble = 0;
  r.m_loopTypes = {17, 2};
  r.m_firstPoints = {0, 2};
  r.m_x = {0, 1, 2, 3};
  r.m_y = {4, 5, 6, 7};
  r.m_bulge = {0, 0.5, 0, 0};
}
// The dash count is a field of its own and must agree with the lengths of the arrays. Each dash is
// stored whole before the next: its length, rotation, scale, two offsets, shape number,
// orientation flag and text. The two dashes, 0.5 and -0.25, span the pattern length of 0.75.
void fillLinetype(CPxaLinetype& r) {
  r.m_name = L"DASHED";
  r.m_description = L"__ __";
  r.m_description2 = L"__ __";
  r.m_scaledToFit = 0;
  r.m_dashCount = 2;
  r.m_patternLength = 0.75;
  r.m_dashLength = {0.5, -0.25};
  r.m_shapeRotation = {0, 0.1};
  r.m_shapeScale = {1, 2};
  r.m_shapeOffsetX = {0, 0.3};
  r.m_shapeOffsetY = {0, 0.4};
  r.m_shapeNumber = {0, 7};
  r.m_ucsOriented = {0, 1};
  r.m_text = {L"", L"GAS"};
}
// Table records such as this one don't start with the base fields of an entity; the layer's own
// name comes first.
void fillLayer(CPxaLayer& r) {
  r.m_name = L"道路";
  r.m_linetype = L"DASHED";
  r.m_color = 0xC2112233u;
  r.m_frozen = 1;
  r.m_locked = 0;
  r.m_off = 1;
}
// The big font's name is stored ahead of the font file's name, which is easy to turn round because
// both are strings.
void fillTextStyle(CPxaTextStyle& r) {
  r.m_name = L"DIMHT";
  r.m_bigFont = L"hztxt.shx";
  r.m_fontFile = L"txt.shx";
  r.m_flagBits = 2;
  r.m_textSize = 0;
  r.m_widthFactor = 0.8;
  r.m_oblique = 0.2;
  r.m_vertical = 0;
  r.m_bold = 1;
  r.m_italic = 0;
  r.m_priorSize = 3.5;
  r.m_charset = 134;
  r.m_pitchAndFamily = 49;
  r.m_typeface = L"黑体";
  r.m_shapeFile = 0;
}
void fillBlock(CPxaBlockRec& r) {
  r.m_name = L"门";
  r.m_base = {1, 2, 0};
  // The block owns its entities, so the line is moved into the list. In the file each entity is
  // preceded by its class name, which tells the reader what to create.
  auto line = std::make_unique<CPxaLine>();
  fillLine(*line);
  r.m_entities.push_back(std::move(line));
}

// Used twice below: after the base fields for a line on its own, and again for the line inside the
// block.
const ExchangeBytes kLineFields = ExchangeBytes().point(1, 2, 3).point(4, 5, 6);

// The order matters: EachClassReadsItsBytesBack picks these cases by index, from 0 for the line to
// 11 for the block. A case inserted in the middle shifts the ones behind it and pairs them with
// the wrong class.
std::vector<RecordCase> recordCases() {
  return {
      {"line", [] { return storedOf<CPxaLine>(fillLine); },
       baseFields().append(kLineFields).get()},
      {"arc", [] { return storedOf<CPxaArc>(fillArc); },
       baseFields().point(1, 2, 0).f64(7).f64(0.5).f64(2).get()},
      {"circle", [] { return storedOf<CPxaCircle>(fillCircle); },
       baseFields().point(1, 2, 0).f64(9).get()},
      {"text", [] { return storedOf<CPxaText>(fillText); },
       baseFields()
           .point(1, 2, 0)
           .point(3, 4, 0)
           .f64(3.5)
           .f64(0.25)
           .f64(0.8)
           .f64(0.1)
           .i32(1)
           .i32(0)
           .i32(1)
           .i32(4)
           .i32(2)
           .str(u"用地A")
           .str(u"DIMHT")
           .get()},
      {"block reference", [] { return storedOf<CPxaBock>(fillBock); },
       baseFields().str(u"门").point(10, 20, 0).f64(1.5).point(2, 3, 4).get()},
      {"polyline", [] { return storedOf<CPxaPolyline>(fillPolyline); },
       baseFields()
           .i32(2)
           .f64(0)
           .f64(0).f64(1).f64(0.5).f64(1).f64(3)
           .f64(10).f64(11).f64(0).f64(2).f64(4)
           .i32(1)
           .get()},
      {"2D polyline", [] { return storedOf<CPxa2dPolyline>(fillPolyline2d); },
       baseFields()
           .i32(3)
           .f64(0.5)
           .f64(0.75)
           .f64(2)
           .f64(1)
           .i32(0)
           .i32(2)
           .f64(0).f64(1)
           .f64(5).f64(6)
           .get()},
      {"hatch", [] { return storedOf<CPxaHatch>(fillHatch); },
       baseFields()
           .str(u"ANSI31")
           .i32(1)
           .i32(1)
           .f64(0.5)
           .f64(1)
           .f64(2)
           .f64(0)
           .i32(0)
           .i32(2)
           .i32(4)
           .i32(17).i32(0)
           .i32(2).i32(2)
           .f64(0).f64(4).f64(0)
           .f64(1).f64(5).f64(0.5)
           .f64(2).f64(6).f64(0)
           .f64(3).f64(7).f64(0)
           .get()},
      {"linetype", [] { return storedOf<CPxaLinetype>(fillLinetype); },
       ExchangeBytes()
           .str(u"DASHED")
           .str(u"__ __")
           .str(u"__ __")
           .i32(0)
           .i32(2)
           .f64(0.75)
           .f64(0.5).f64(0).f64(1).f64(0).f64(0).i32(0).i32(0).str(u"")
           .f64(-0.25).f64(0.1).f64(2).f64(0.3).f64(0.4).i32(7).i32(1).str(u"GAS")
           .get()},
      {"layer", [] { return storedOf<CPxaLayer>(fillLayer); },
       ExchangeBytes().str(u"道路").str(u"DASHED").u32(0xC2112233u).i32(1).i32(0).i32(1).get()},
      {"text style", [] { return storedOf<CPxaTextStyle>(fillTextStyle); },
       ExchangeBytes()
           .str(u"DIMHT")
           .str(u"hztxt.shx")
           .str(u"txt.shx")
           .i32(2)
           .f64(0)
           .f64(0.8)
           .f64(0.2)
           .i32(0)
           .i32(1)
           .i32(0)
           .f64(3.5)
           .i32(134)
           .i32(49)
           .str(u"黑体")
           .i32(0)
           .get()},
      {"block", [] { return storedOf<CPxaBlockRec>(fillBlock); },
       ExchangeBytes()
           .str(u"门")
           .point(1, 2, 0)
           .i32(1)
           .str(u"CPxaLine")
           .append(baseFields())
           .append(kLineFields)
           .get()},
  };
}

TEST(ExchangeRecords, EachClassFilesItsFieldsInTheOrderOfItsTable) {
  for (const RecordCase& c : recordCases()) EXPECT_EQ(c.stored(), c.expected) << c.name;
}

// Loading the bytes and storing the record again gives the same bytes, read to their end.
template <class Record>
void expectReadBack(const std::vector<BYTE>& bytes, const char* name) {
  // Starts from an empty record, so what is stored again can only come from the bytes or the
  // defaults. A field that loading skips or swaps shows up as a difference, provided storing is
  // right, which the test before this one checks.
  Record record;
  EXPECT_TRUE(loadInto(bytes, record)) << name;
  EXPECT_EQ(storedBytes(record), bytes) << name;
}

TEST(ExchangeRecords, EachClassReadsItsBytesBack) {
  // The template argument must name the class of the case at that index; the compiler cannot check
  // the pairing.
  const std::vector<RecordCase> cases = recordCases();
  expectReadBack<CPxaLine>(cases[0].expected, cases[0].name);
  expectReadBack<CPxaArc>(cases[1].expected, cases[1].name);
  expectReadBack<CPxaCircle>(cases[2].expected, cases[2].name);
  expectReadBack<CPxaText>(cases[3].expected, cases[3].name);
  expectReadBack<CPxaBock>(cases[4].expected, cases[4].name);
  expectReadBack<CPxaPolyline>(cases[5].expected, cases[5].name);
  expectReadBack<CPxa2dPolyline>(cases[6].expected, cases[6].name);
  expectReadBack<CPxaHatch>(cases[7].expected, cases[7].name);
  expectReadBack<CPxaLinetype>(cases[8].expected, cases[8].name);
  expectReadBack<CPxaLayer>(cases[9].expected, cases[9].name);
  expectReadBack<CPxaTextStyle>(cases[10].expected, cases[10].name);
  expectReadBack<CPxaBlockRec>(cases[11].expected, cases[11].name);
  // The base class has no case in the table, so its own class name is checked here.
  EXPECT_STREQ(CPxaEnt().GetClassName(), L"CPxaEnt");
}

TEST(ExchangeRecords, AFlagOtherThanZeroReadsAsSetAndANewRecordIsEmpty) {
  CPxaLayer layer;
  // The three flags are stored as -5, 0 and 2 and are read as 1, 0 and 1, so code that compares a
  // flag with 1 works for these values too.
  loadInto(ExchangeBytes().str(u"L").str(u"").u32(7).i32(-5).i32(0).i32(2).get(), layer);
  EXPECT_EQ(layer.m_frozen, 1);
  EXPECT_EQ(layer.m_locked, 0);
  EXPECT_EQ(layer.m_off, 1);
  // A new line has a linetype scale of 1, not 0, while its color is 0 and its layer name is empty.
  const CPxaLine fresh;
  EXPECT_EQ(fresh.m_ltScale, 1.0);
  EXPECT_EQ(fresh.m_color, 0u);
  EXPECT_TRUE(fresh.m_layer.IsEmpty());
}

TEST(ExchangeRecords, ACountTheBytesLeftCannotHoldFailsBeforeAnythingIsMade) {
  // A polyline claiming two billion vertices, a hatch claiming as many points, a linetype as
  // many dashes: the reading stops at the count.
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    // Returns true for the unwanted result: the load succeeded, or it failed after points or
    // dashes had already been made. One EXPECT_FALSE thus covers both.
    bool (*read)(const std::vector<BYTE>&);
  };
  // The polyline claims 2147483647 vertices of five doubles, 40 bytes each, while only the 8 bytes
  // of the constant width follow the count.
  const Case cases[] = {
      {"polyline", baseFields().i32(0x7FFFFFFF).f64(0).get(),
       [](const std::vector<BYTE>& b) {
         CPxaPolyline r;
         return loadInto(b, r) || !r.m_x.empty();
       }},
      {"hatch", baseFields().str(u"S").i32(1).i32(0).f64(0).f64(0).f64(0).f64(0).i32(0)
                    .i32(1).i32(0x40000000).i32(1).i32(0).get(),
       [](const std::vector<BYTE>& b) {
         // 0x40000000 points of 24 bytes each need far more than the 8 bytes left for the one
         // loop. In 32 bits that product wraps to exactly 0, so a size check has to use wider
         // arithmetic or divide.
         CPxaHatch r;
         return loadInto(b, r) || !r.m_x.empty();
       }},
      {"linetype", ExchangeBytes().str(u"L").str(u"").str(u"").i32(0).i32(100000).f64(1).get(),
       [](const std::vector<BYTE>& b) {
         // 100000 dashes are claimed, but only the 8 bytes of the pattern length come after the
         // count.
         CPxaLinetype r;
         return loadInto(b, r) || !r.m_dashLength.empty();
       }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.read(c.bytes)) << c.name;
  // A count of 0 or below means no items.
  CPxa2dPolyline none;
  // The last number, -3, is the vertex count. The load still succeeds, and the closed flag read
  // just before it is kept.
  EXPECT_TRUE(loadInto(baseFields().i32(0).f64(0).f64(0).f64(0).f64(0).i32(1).i32(-3).get(), none));
  EXPECT_TRUE(none.m_x.empty());
  EXPECT_EQ(none.m_closed, 1);
}

// A loop runs from its first point up to the first point of the next loop, and the last loop up to
// the number of points; the end is not included. Both limits are held within 0 to 5, and an end
// before the start gives an empty range.
TEST(ExchangeRecords, AHatchLoopKeepsInsideTheStoredPoints) {
  CPxaHatch hatch;
  hatch.m_x = {0, 1, 2, 3, 4};
  hatch.m_y = hatch.m_x;
  hatch.m_bulge.assign(5, 0);
  hatch.m_loopTypes = {1, 1, 1, 1};
  hatch.m_firstPoints = {3, 1, 9, -2};  // out of order, beyond the count, negative
  using Range = std::pair<std::size_t, std::size_t>;
  // Loop 0 starts at 3 but the next starts at 1, so it is empty at 3. Loop 1 runs from 1 to 9,
  // held to 5. Loop 2 starts at 9, held to 5, and is empty. Loop 3 starts at -2, raised to 0, and
  // runs to the end.
  EXPECT_EQ(hatch.loopRange(0), (Range{3, 3}));
  EXPECT_EQ(hatch.loopRange(1), (Range{1, 5}));
  EXPECT_EQ(hatch.loopRange(2), (Range{5, 5}));
  EXPECT_EQ(hatch.loopRange(3), (Range{0, 5}));
  // The ordinary case: starts 0 and 2 split the five points into 0 to 2 and 2 to 5.
  hatch.m_firstPoints = {0, 2};
  hatch.m_loopTypes = {1, 1};
  EXPECT_EQ(hatch.loopRange(0), (Range{0, 2}));
  EXPECT_EQ(hatch.loopRange(1), (Range{2, 5}));
}

// What a reader was handed, in order.
class RecordingSink : public ExchangeSink {
 public:
  // Calls of different kinds go into one list of strings, so a single comparison checks the values
  // and the order between the kinds.
  void selectionCount(int n) override { seen.push_back(L"count " + std::to_wstring(n)); }
  void beginTable(TableSection s, int n) override {
    seen.push_back(L"table " + std::to_wstring(int(s)) + L" " + std::to_wstring(n));
  }
  void linetype(const CPxaLinetype& r) override { seen.push_back(L"linetype " + r.GetName().str()); }
  void layer(const CPxaLayer& r) override { seen.push_back(L"layer " + r.GetName().str()); }
  void textStyle(const CPxaTextStyle& r) override {
    seen.push_back(L"style " + r.GetName().str());
  }
  void block(const CPxaBlockRec& r) override {
    // Only the number of entities is noted. They reach the sink inside the block record and not
    // through entity(), so no entity lines are expected for them.
    seen.push_back(L"block " + r.GetName().str() + L" " + std::to_wstring(r.m_entities.size()));
  }
  // The class name is asked of the record, not copied from the file, so a record filed as
  // "cpxaline" is still noted as CPxaLine.
  void entity(EntityKind, const CPxaEnt& r) override {
    seen.push_back(std::wstring(L"entity ") + r.GetClassName() + L" " + r.m_layer.str());
  }
  std::vector<std::wstring> seen;
};

ExchangeBytes layerRecord(const std::u16string& name) {
  return ExchangeBytes().str(name).str(u"CONTINUOUS").u32(0xC3000001u).i32(0).i32(0).i32(0);
}

// The fields are those of a line whatever class name is given. With another name this makes a
// record whose class the reader should refuse.
ExchangeBytes lineRecord(const std::u16string& className, const std::u16string& layer) {
  return ExchangeBytes()
      .str(className)
      .str(layer)
      .str(u"ByLayer")
      .u32(0xC0000000u)
      .f64(1)
      .point(0, 0, 0)
      .point(1, 1, 0);
}

// The start of a file: a selection count, no linetypes, one layer, no styles, the blocks given.
ExchangeBytes fileStart(int selected, const ExchangeBytes& blocks = ExchangeBytes().i32(0)) {
  // The style count is -1 on purpose: the sink must be told 0 for that table, as the expected
  // "table 2 0" shows. By default the block section is just a count of 0.
  return ExchangeBytes()
      .i32(selected)
      .i32(0)
      .i32(1)
      .append(layerRecord(u"A"))
      .i32(-1)
      .append(blocks);
}

struct ReadCase {
  const char* name;
  std::vector<BYTE> bytes;
  ExchangeEnd end;
  std::vector<std::wstring> seen;
};

TEST(ExchangeReading, AFileIsReadUpToItsTerminatorOrTheFirstThingItCannotRead) {
  // What fileStart(9) must produce before the block section. Sections are noted by their enum
  // number: 0 linetypes, 1 layers, 2 text styles, 3 blocks.
  const std::vector<std::wstring> tables = {L"count 9", L"table 0 0", L"table 1 1", L"layer A",
                                            L"table 2 0"};
  auto with = [&](std::initializer_list<std::wstring> more) {
    std::vector<std::wstring> all = tables;
    all.insert(all.end(), more);
    return all;
  };
  const ExchangeBytes oneBlock = ExchangeBytes()
                                     .i32(1)
                                     .str(u"门")
                                     .point(0, 0, 0)
                                     .i32(2)
                                     .append(lineRecord(u"CPxaLine", u"B"))
                                     .append(lineRecord(u"CPxaLine", u"C"));
  // The second entity carries the name CPxaBock over the fields of a line. The block is then
  // dropped whole, although its first entity could be read.
  const ExchangeBytes badBlock = ExchangeBytes()
                                     .i32(1)
                                     .str(u"门")
                                     .point(0, 0, 0)
                                     .i32(2)
                                     .append(lineRecord(u"CPxaLine", u"B"))
                                     .append(lineRecord(u"CPxaBock", u"C"));
  // A record holds no length, so the reader cannot step over a class it doesn't know: in that case
  // z is lost along with y. Records behind the terminator are not read, hence no "after" in the
  // list. In the last case 0x10000000 linetypes are claimed with no bytes left, and the sink isn't
  // even told that the table begins.
  const std::vector<ReadCase> cases = {
      {"no entity records", fileStart(9).str(u"End").get(), ExchangeEnd::kTerminator,
       with({L"table 3 0"})},
      {"class names and terminator in any case",
       fileStart(9)
           .append(lineRecord(u"cpxaline", u"x"))
           .append(lineRecord(u"CPXALINE", u"y"))
           .str(u"eNd")
           .append(lineRecord(u"CPxaLine", u"after"))
           .get(),
       ExchangeEnd::kTerminator,
       with({L"table 3 0", L"entity CPxaLine x", L"entity CPxaLine y"})},
      {"an unknown class ends the reading, what came before stays",
       fileStart(9)
           .append(lineRecord(u"CPxaLine", u"x"))
           .append(lineRecord(u"CPxaSpline", u"y"))
           .append(lineRecord(u"CPxaLine", u"z"))
           .str(u"End")
           .get(),
       ExchangeEnd::kUnknownClass, with({L"table 3 0", L"entity CPxaLine x"})},
      {"a block record of entities", fileStart(9, oneBlock).str(u"End").get(),
       ExchangeEnd::kTerminator, with({L"table 3 1", L"block 门 2"})},
      {"an unknown class inside a block drops the block and ends the reading",
       fileStart(9, badBlock).append(lineRecord(u"CPxaLine", u"x")).str(u"End").get(),
       ExchangeEnd::kUnreadableBlock, with({L"table 3 1"})},
      {"a file cut short inside a record keeps the whole records before it",
       fileStart(9)
           .append(lineRecord(u"CPxaLine", u"x"))
           .append(lineRecord(u"CPxaLine", u"y"))
           .cut(5)
           .get(),
       ExchangeEnd::kCutShort, with({L"table 3 0", L"entity CPxaLine x"})},
      {"a file cut short before the terminator",
       fileStart(9).append(lineRecord(u"CPxaLine", u"x")).get(), ExchangeEnd::kCutShort,
       with({L"table 3 0", L"entity CPxaLine x"})},
      {"a section count beyond the file", ExchangeBytes().i32(1).i32(0x10000000).get(),
       ExchangeEnd::kCutShort, {L"count 1"}},
  };
  for (const ReadCase& c : cases) {
    CMemFile memory(c.bytes);
    CArchive ar(&memory, CArchive::load);
    // A new sink for each case, so that nothing noted by an earlier one is compared.
    RecordingSink sink;
    // The reason for stopping and the calls made before it are checked separately, because records
    // handed over before a failure have to stay.
    EXPECT_EQ(readExchange(ar, sink), c.end) << c.name;
    EXPECT_EQ(sink.seen, c.seen) << c.name;
  }
}

}  // namespace
