// The road extended data: keys written one application each, road id texts, side tags and road
// parameter texts.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "object/road/cross_sections/road_center_lines.h"
#include "object/road/offsetting/road_offsets.h"
#include "object/road/road_data/road_ids.h"
#include "object/road/road_data/road_parm_text.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tests/support/road_fixture.h"
#include "object/tools/shared_helpers/road_parm_parser.h"

namespace {

using namespace roadtest;

// Fixture that draws centre lines, runs the offsetting on them and finds the results. Its members
// are public because the case lambdas below reach them through a RoadXdata reference.
class RoadXdata : public RoadTest {
 public:
  using RoadTest::layers;
  // Centre lines along +x at heights 0, 10, 20, ... with both widths and the keys given.
  AcDbObjectIdArray centreLines(int count, Xdata more = {}) {
    AcDbObjectIdArray ids;
    for (int i = 0; i < count; ++i) {
      const AcDbObjectId id = addLine(layers().centre, {0, 10.0 * i, 0}, {100, 10.0 * i, 0}, more);
      Opened<AcDbEntity> line(id, AcDb::kForWrite);
      M_AddXdata(line.get(), L"RD-HXK", L"30.00");
      M_AddXdata(line.get(), L"RD-CDK", L"16.00");
      ids.append(id);
    }
    return ids;
  }
  // What the run made of each curve, in order: the polylines of the centre-line layer.
  std::vector<AcDbObjectId> recoded() { return onLayer(layers().centre); }
  // The prefix is taken from the local clock, so the fixed codes expected below hold when that
  // clock packs to 0xab1a33a6, the time in the first row of the prefix test.
  void run(const AcDbObjectIdArray& ids) {
    CString prefix;
    object::M_GetRoadIdPrefix(prefix);
    object::offsetRoadCentreLines(ids, prefix);
  }
};

// Runs a table of named checks, each starting from a new drawing and reset module state, so no
// check sees the curves or layer names left by the one before it.
TEST_F(RoadXdata, KeysCodesAndSideTagsAsEveryReaderTakesThem) {
  struct Case {
    const char* name;
    std::function<void(RoadXdata&)> check;
  };
  const Case cases[] = {
      {"RD-COD written over a centre line leaves its other keys",
       [](RoadXdata& t) {
         t.run(t.centreLines(1, {{L"RD-PRM", L"0;3.0+5.0+14.0+5.0+3.0"}}));
         const AcDbObjectId line = t.recoded().at(0);
         // The prefix ab1a33a6 is followed by 0, the discriminator of the first curve in a run.
         EXPECT_EQ(xdataOf(line, L"RD-COD"), L"ab1a33a60");
         EXPECT_EQ(xdataOf(line, L"RD-HXK"), L"30.00");
         EXPECT_EQ(xdataOf(line, L"RD-CDK"), L"16.00");
         EXPECT_EQ(xdataOf(line, L"RD-PRM"), L"0;3.0+5.0+14.0+5.0+3.0");
       }},
      {"each key is an application of its own with one text, in the order written",
       [](RoadXdata& t) {
         object::CentreLineParms parms;
         // The halves add up to the expected widths: 12 + 12 is the 24.00 of RD-HXK and 7 + 7 the
         // 14.00 of RD-CDK. They differ from the 30.00 and 16.00 that centreLines writes, so a
         // width left unchanged would show.
         parms.half = {12, 12, 7, 7};
         parms.roadParm = L"0;3.0+5.0+14.0+5.0+3.0";
         object::makeRoadCentreLines(t.centreLines(1, {{L"dblnk", L"7"}}), kPrefix, parms);
         Opened<AcDbEntity> line(t.recoded().at(0), AcDb::kForRead);
         // xData hands over a list that the caller must free; the chain owns it while the loop
         // walks the nodes.
         ResbufChain chain(line->xData());
         std::vector<std::pair<int, std::wstring>> groups;
         // Reading rstring from every node relies on the list holding just groups 1001
         // (application name) and 1000 (text), both of which are strings.
         for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
           groups.emplace_back(rb->restype, rb->resval.rstring);
         // The foreign key dblnk was on the line before the road keys and is expected to survive
         // in first place.
         const std::vector<std::pair<int, std::wstring>> want = {
             {1001, L"dblnk"},  {1000, L"7"},
             {1001, L"RD-HXK"}, {1000, L"24.00"},
             {1001, L"RD-CDK"}, {1000, L"14.00"},
             {1001, L"RD-COD"}, {1000, L"ab1a33a60"},
             {1001, L"RD-PRM"}, {1000, L"0;3.0+5.0+14.0+5.0+3.0"},
             {1001, L"RD-TYP"}, {1000, L"4"}};
         EXPECT_EQ(groups, want);
         // Extended data may use an application name only when the drawing has it registered, so
         // the five road keys are looked up in that table too.
         for (const wchar_t* key : {L"RD-HXK", L"RD-CDK", L"RD-COD", L"RD-PRM", L"RD-TYP"})
           EXPECT_FALSE(acdbSymbolLookup(line->database()->regAppTableId(), key).isNull());
       }},
      {"two runs in the same second give the same position the same road id text",
       [](RoadXdata& t) {
         t.run(t.centreLines(1));
         const std::wstring first = xdataOf(t.recoded().at(0), L"RD-COD");
         // The second run takes the curve made by the first. Its discriminators start again at 0,
         // so with the same prefix the code must come out the same.
         AcDbObjectIdArray again;
         again.append(t.recoded().at(0));
         t.run(again);
         EXPECT_EQ(xdataOf(t.recoded().at(0), L"RD-COD"), first);
       }},
      {"the eleventh curve of a run is told by the discriminator a",
       [](RoadXdata& t) {
         t.run(t.centreLines(11));
         // Discriminators count from 0 and print in hexadecimal: index 9 ends in 9 and index 10 in
         // a, still one digit.
         EXPECT_EQ(xdataOf(t.recoded().at(9), L"RD-COD"), L"ab1a33a69");
         EXPECT_EQ(xdataOf(t.recoded().at(10), L"RD-COD"), L"ab1a33a6a");
       }},
      {"a side tag less its last two characters is the road id text",
       [](RoadXdata& t) {
         t.run(t.centreLines(1));
         const std::wstring code = xdataOf(t.recoded().at(0), L"RD-COD");
         // Both sides are covered on both layers, so tags ending in -1 and in -2 must lead back to
         // the same code.
         for (const CString& layer : {t.layers().edge, t.layers().red})
           for (const auto& [tag, id] : sideLines(layer))
             EXPECT_EQ(object::roadIdOfSideTag(tag.c_str()), code.c_str()) << wideToUtf8(tag);
       }},
      {"a text of one field and no separator is no road parameter text",
       [](RoadXdata&) {
         double widths[object::kRoadParmWidths];
         int kind = -1;
         // The separator alone makes the difference: "25.0" is refused with 0, while "25.0;" is
         // accepted with 1.
         EXPECT_EQ(object::M_ParseRoadParm(L"25.0", widths, kind), 0);
         EXPECT_EQ(object::M_ParseRoadParm(L"25.0;", widths, kind), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The drawing and the reset come before M_InitRoadLayers, which then resolves the emptied
    // layer names anew and leaves them ready for the check.
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    c.check(*this);
  }
}

// Checks the packing with ordinary, smallest and largest fields and a wrapped year, then the two
// functions that build on the prefix.
TEST(RoadIdPrefix, PacksTheLocalTimeIntoFourBytesPrintedWithoutLeadingZeros) {
  struct Case {
    PxaLocalTime time;
    const wchar_t* prefix;
  };
  // In the first row 2026 mod 64 is 42; 42 << 26 is 0xa8000000 and month 12 << 22 is 0x03000000,
  // which together make the leading byte ab.
  for (const Case& c : std::initializer_list<Case>{
           {{2026, 12, 13, 3, 14, 38}, L"ab1a33a6"},
           {{2000, 1, 1, 0, 0, 0}, L"404200"},         // 0x40420000: the low bytes print as "0"
           {{2111, 12, 31, 23, 59, 59}, L"ff3f7efb"},  // every field at its most
           {{2112, 1, 2, 0, 1, 5}, L"044045"},         // the year wraps at 64
       })
    EXPECT_EQ(object::roadIdPrefix(c.time), c.prefix);
  EXPECT_EQ(object::roadIdText(L"ab1a33a6", 255), L"ab1a33a6ff");
  EXPECT_EQ(object::roadIdOfSideTag(L"ab1a33a6a-2"), L"ab1a33a6a");
  // One character is less than the suffix to be cut, so the result is empty.
  EXPECT_EQ(object::roadIdOfSideTag(L"-"), L"");
}

// Checks the kind, the separators and the rounding of the widths, including a zero width and one
// of three digits.
TEST(RoadParmText, KindThenWidthsWithOneTrailingNoughtDropped) {
  struct Case {
    int kind;
    std::vector<double> widths;
    const wchar_t* text;
  };
  // In the last row 1.005 is stored slightly below its decimal value and rounds down to 1.00,
  // while 0.999 rounds up to 1.00; both then lose one zero.
  for (const Case& c : std::initializer_list<Case>{
           {0, {3, 5, 14, 5, 3}, L"0;3.0+5.0+14.0+5.0+3.0"},
           {1, {2, 3.5, 7.5, 0, 12.25, 0.1, 100}, L"1;2.0+3.5+7.5+0.0+12.25+0.1+100.0"},
           {2, {1.005, 0.999}, L"2;1.0+1.0"},
       })
    EXPECT_EQ(object::roadParmText(c.kind, c.widths), c.text);
}

}  // namespace
