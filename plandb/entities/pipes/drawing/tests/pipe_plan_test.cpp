// The plan of a run: what each regeneration does, the order and markers of the pieces, the
// well symbols and facilities, the pipe lines' direction and trimming, and explode.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/mapper.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"

namespace {

using namespace pipedraw;
using Plan = PipeDrawingTest;

// Three wells eastward, 30 apart, falling; numbers and texts on.
template <class Run = AcdbPxaxgDrain>
std::unique_ptr<Run> threeWells() {
  auto run = runOf<Run>({{{0, 0, 10}, 0, 9.2}, {{30, 0, 9.9}, 9.0, 8.9}, {{60, 0, 9.8}, 8.6, 0}});
  run->setViewcodeflg(1);
  run->setViewtextflg(1);
  return run;
}

// The pipe lines: the plines with a segment's marker and two points.
std::vector<std::vector<AcGePoint3d>> pipeLines(const AcGiDisplayList& list) {
  std::vector<std::vector<AcGePoint3d>> out;
  for (const AcGiPrimitive* p : all<AcGiPlinePrimitive>(list)) {
    const auto& pline = shape<AcGiPlinePrimitive>(p);
    if (p->traits->marker >= 100 && p->traits->marker < 1000 && pline.points.size() == 2)
      out.push_back(pline.points);
  }
  return out;
}

TEST_F(Plan, EachRegenerationTypeDrawsOrDeclines) {
  struct Case {
    AcGiRegenType type;
    bool result, drawsPlan;
  };
  const Case cases[] = {
      {kAcGiStandardDisplay, true, true},       {kAcGiForExplode, true, true},
      {kAcGiSaveWorldDrawForProxy, true, true}, {kAcGiHideOrShadeCommand, false, false},
      {kAcGiShadedDisplay, false, false},       {eAcGiRegenTypeInvalid, true, false},
  };
  auto run = threeWells();
  for (const Case& c : cases) {
    AcGiDisplayList list;
    AcGiCapture capture(list, c.type);
    capture.setDatabase(&drawing.db);
    EXPECT_EQ(run->worldDraw(&capture.worldDraw()), c.result) << c.type;
    EXPECT_EQ(!list.primitives.empty(), c.drawsPlan) << c.type;
    const AcGiMapper* mapper = capture.worldDraw().subEntityTraits().mapper();
    EXPECT_EQ(mapper != nullptr, c.type == kAcGiShadedDisplay);
    if (!mapper) continue;
    EXPECT_EQ(mapper->projection(), AcGiMapper::kBox);
    EXPECT_EQ(mapper->uTiling(), AcGiMapper::kMirror);
    EXPECT_EQ(mapper->vTiling(), AcGiMapper::kMirror);
  }
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setAbortCheck([] { return true; });
  EXPECT_TRUE(run->worldDraw(&capture.worldDraw()));
  EXPECT_TRUE(list.primitives.empty());
}

// Saving for an older release draws the plan (or the profile) as the proxy's graphics, never
// filled for save type 1 and always for 2; the other types leave the fill as it was.
TEST_F(Plan, SavingForAnOlderReleaseDrawsTheRunWithTheFillOfTheSaveType) {
  struct Case {
    int saveType;
    AcGiFillType before, after;
  };
  const Case cases[] = {{1, kAcGiFillAlways, kAcGiFillNever},
                        {2, kAcGiFillNever, kAcGiFillAlways},
                        {3, kAcGiFillNever, kAcGiFillNever},
                        {0, kAcGiFillAlways, kAcGiFillAlways}};
  for (const Case& c : cases) {
    for (int profile : {0, 1}) {
      auto run = threeWells();
      run->setViewsectflg(profile);
      AcGiDisplayList list;
      AcGiCapture capture(list, kAcGiSaveWorldDrawForProxy);
      capture.setDatabase(&drawing.db);
      capture.worldDraw().subEntityTraits().setFillType(c.before);
      run->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(c.saveType));
      ASSERT_FALSE(list.primitives.empty()) << c.saveType;
      for (const AcGiPrimitive& p : list.primitives)
        EXPECT_EQ(p.traits->fillType, c.after) << c.saveType << " profile " << profile;
      EXPECT_EQ(pieces(list), pieces(drawn(*run))) << c.saveType << " profile " << profile;
    }
  }
}

// Well 0's symbol and code text, then per well its symbol, its code text, the arriving pipe
// line, its dimension text and arrow.
TEST_F(Plan, PiecesComeWellByWellWithTheirMarkers) {
  auto run = threeWells();
  const std::vector<std::string> expected = {
      "circle 1000", "pline 1000", "text 1000", "text 1000",               // well 0
      "circle 1001", "pline 1001", "text 1001", "text 1001", "text 1001",  // well 1
      "pline 101",   "text 101",   "pline 101",                            // segment 1
      "circle 1002", "pline 1002", "text 1002", "text 1002",               // well 2
      "pline 102",   "text 102",   "pline 102",                            // segment 2
  };
  EXPECT_EQ(pieces(drawn(*run)), expected);
  for (const AcGiPrimitive& p : drawn(*run).primitives) {
    EXPECT_EQ(colourText(p.traits->color), "aci 5");
    EXPECT_TRUE(p.traits->layerId.isNull());
  }
}

// Lines end on the rims of the well circles, of radius half the text height; without symbols
// they join the centres and the numbers stay.
TEST_F(Plan, LinesAreTrimmedAtWellSymbolsOnly) {
  struct Case {
    int viewcirflg;
    Adesk::UInt16 leftblock, righblock;
    std::vector<std::string> wellPieces;  // the first piece of each well
    std::vector<std::vector<AcGePoint3d>> lines;
  };
  const Case cases[] = {
      {1,
       0,
       0,
       {"circle 1000", "circle 1001", "circle 1002"},
       {{{1, 0, 0}, {29, 0, 0}}, {{31, 0, 0}, {59, 0, 0}}}},
      {0,
       0,
       0,
       {"pline 1000", "pline 1001", "pline 1002"},
       {{{0, 0, 0}, {30, 0, 0}}, {{30, 0, 0}, {60, 0, 0}}}},
      // the outlet at well 0: the line touches its centre
      {1,
       2,
       0,
       {"pline 1000", "circle 1001", "circle 1002"},
       {{{0, 0, 0}, {29, 0, 0}}, {{31, 0, 0}, {59, 0, 0}}}},
      // none, and a code without a symbol: alike
      {1,
       1,
       1,
       {"pline 1000", "circle 1001", "pline 1002"},
       {{{0, 0, 0}, {29, 0, 0}}, {{31, 0, 0}, {60, 0, 0}}}},
      {1,
       7,
       3,
       {"pline 1000", "circle 1001", "pline 1002"},
       {{{0, 0, 0}, {29, 0, 0}}, {{31, 0, 0}, {60, 0, 0}}}},
  };
  for (const Case& c : cases) {
    auto run = threeWells();
    run->setViewcirflg(c.viewcirflg);
    run->setLeftblock(c.leftblock);
    run->setRighblock(c.righblock);
    const AcGiDisplayList list = drawn(*run);
    std::vector<std::string> firsts;
    int last = -1;
    for (const std::string& piece : pieces(list)) {
      const int marker = std::stoi(piece.substr(piece.find(' ') + 1));
      if (marker >= 1000 && marker != last) firsts.push_back(piece);
      if (marker >= 1000) last = marker;
    }
    EXPECT_EQ(firsts, c.wellPieces) << c.viewcirflg << " " << c.leftblock << " " << c.righblock;
    EXPECT_EQ(pipeLines(list), c.lines) << c.leftblock;
    EXPECT_EQ(texts(list).size(), 9u);  // the well numbers stay
  }
}

// From the higher invert to the lower (the well order when level); with text in the linetype
// towards increasing x, the supply run taking the second well first at one x.
TEST_F(Plan, LinesRunByInvertsOrTowardsIncreasingX) {
  struct Case {
    bool supply;
    AcGePoint3d b;
    double outA, inB;
    int textLinetype;
    bool fromA;
  };
  const Case cases[] = {
      {false, {30, 0, 9}, 8, 8, 0, true},   {false, {30, 0, 9}, 8, 8.1, 0, false},
      {true, {30, 0, 9}, 8, 8.1, 0, false}, {false, {-30, 5, 9}, 8, 7, 1, false},
      {true, {-30, 5, 9}, 8, 7, 1, false},  {false, {0, 30, 9}, 8, 8.1, 1, true},
      {true, {0, 30, 9}, 8, 7, 1, false},
  };
  for (const Case& c : cases) {
    const std::initializer_list<WellAt> wells = {{{0, 0, 10}, 0, c.outA}, {c.b, c.inB, 0}};
    std::unique_ptr<plandb::PipeRun> run;
    if (c.supply)
      run = runOf<AcdbPxaxgSupwt>(wells);
    else
      run = runOf<AcdbPxaxgDrain>(wells);
    run->setTxtlntypeflg(c.textLinetype);
    if (auto* gravity = dynamic_cast<plandb::GravityRun*>(run.get())) gravity->setViewcirflg(0);
    const auto lines = pipeLines(drawn(*run));
    ASSERT_EQ(lines.size(), 1u);
    const AcGePoint3d first = c.fromA ? AcGePoint3d(0, 0, 0) : AcGePoint3d(c.b.x, c.b.y, 0);
    EXPECT_EQ(lines[0][0], first) << c.supply << " " << text(c.b) << " " << c.inB;
  }
}

// The arrow beside a segment whose second invert is higher points back to the first well.
TEST_F(Plan, ArrowFollowsTheFlow) {
  for (double inB : {8.0, 8.5}) {
    auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8.2}, {{30, 0, 9}, inB, 0}});
    run->setViewtextflg(1);
    run->setWellData(5, 1, 15);  // dimDist
    const AcGiDisplayList list = drawn(*run);
    const auto plines = all<AcGiPlinePrimitive>(list);
    const auto& arrow = shape<AcGiPlinePrimitive>(plines.back());
    ASSERT_EQ(arrow.points.size(), 3u);
    const double towards = arrow.points[2].x - arrow.points[0].x;
    EXPECT_EQ(towards > 0, inB < 8.2) << inB;
  }
}

TEST_F(Plan, WellsAtOnePlaceGiveALineOfNoLength) {
  auto run = runOf<AcdbPxaxgDrain>({{{5, 5, 10}, 0, 8}, {{5, 5, 10}, 7.5, 0}});
  run->setViewtextflg(1);
  const AcGiDisplayList list = drawn(*run);
  const auto lines = pipeLines(list);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][0], lines[0][1]);
  const auto& arrow = shape<AcGiPlinePrimitive>(all<AcGiPlinePrimitive>(list).back());
  EXPECT_EQ(arrow.points[0], arrow.points[2]);
}

// A gravity run needs two wells; the supply run draws a single well's cross.
TEST_F(Plan, TooFewWells) {
  auto drain = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 8, 8}});
  drain->setViewcodeflg(1);
  AcDbVoidPtrArray made;
  EXPECT_EQ(drain->M_MakeLine(nullptr, made), 0);
  EXPECT_EQ(made.length(), 0);
  EXPECT_TRUE(drawn(*drain).primitives.empty());

  auto supply = runOf<AcdbPxaxgSupwt>({{{0, 0, 10}, 8, 8}});
  supply->setViewcodeflg(1);
  EXPECT_EQ(supply->M_MakeLine(nullptr, made), 1);
  EXPECT_EQ(plandb::ownedEntities(made).size(), 2u);
  EXPECT_EQ(pieces(drawn(*supply)), (std::vector<std::string>{"polyline 1000", "polyline 1000"}));
}

// The pipe line carries the run's values, its inverts in well order even when it runs back.
TEST_F(Plan, ExplodedPipeLinesCarryTheRunsValues) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8.25}, {{30, 0, 9}, 8.5, 0}});
  M_MakeLayer(L"雨污", 1, false);
  run->setLayer(L"雨污");
  run->setName(L"W1"), run->setCode(L"WS-1"), run->setPipemat(L"钢筋混凝土管");
  run->setDimtxt(L"d[N]"), run->setRemark(L"样例"), run->setType(1);
  run->setRoughness(0.014), run->setCost(12.345), run->setLinewith(0.8), run->setStakenum(3);
  run->setIsoldflg(1);
  run->setWellData(3, 1, 400);  // diameter
  run->setViewcodeflg(1), run->setViewtextflg(1);
  const auto made = exploded(*run);
  std::vector<const AcDbPolyline*> pipes;
  for (const auto& e : made) {
    EXPECT_EQ(e->colorIndex(), 5);
    EXPECT_EQ(e->layerId(), run->layerId());
    if (!xdataOf(*e).empty()) pipes.push_back(AcDbPolyline::cast(e.get()));
  }
  ASSERT_EQ(pipes.size(), 1u);
  const std::vector<std::string> expected = {
      "name=W1",     "code=WS-1",   "dia=400.000",          "elev1=8.250",
      "elev2=8.500", "type=1",      "pipemat=钢筋混凝土管", "roughness=0.014",
      "dimtxt=d[N]", "cost=12.35",  "linewith=0.80",        "stakenum=3.00",
      "oldpipe=1",   "remark=样例",
  };
  EXPECT_EQ(xdataOf(*pipes[0]), expected);
  AcGePoint2d first;
  pipes[0]->getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint2d(29, 0));  // from well 1, at its rim
  double width = 0;
  pipes[0]->getConstantWidth(width);
  EXPECT_EQ(width, 0.8);
}

// Exploding gives the drawn pieces as entities: circles, elevation lines, texts, pipe lines and
// arrows.
TEST_F(Plan, ExplodeMakesWhatTheDrawingShows) {
  auto run = threeWells();
  const AcGiDisplayList list = drawn(*run);
  const auto made = exploded(*run);
  ASSERT_EQ(made.size(), list.primitives.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    const AcGiShape& s = list.primitives[i].shape;
    const bool same = acgiHolds<AcGiCirclePrimitive>(s) ? AcDbCircle::cast(made[i].get()) != nullptr
                      : acgiHolds<AcGiPlinePrimitive>(s)
                          ? AcDbPolyline::cast(made[i].get()) != nullptr
                          : AcDbText::cast(made[i].get()) != nullptr;
    EXPECT_TRUE(same) << pieces(list)[i];
  }
}

}  // namespace
