// The four drawing commands end to end: the dialog, the route prompt, the curves or the traced
// path, and the pipes they leave in the drawing.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/networks/networks_commands.h"
#include "pipeline/networks/pipe_builders.h"
#include "pipeline/networks/pipe_draw_parms.h"
#include "pipeline/networks/tests/network_fixture.h"
#include "pipeline/rain/rain_parm_set.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"

namespace {

struct Vertex {
  double x, y, bulge = 0;
};

AcDbObjectId addPolyline(const std::vector<Vertex>& vertices, bool closed = false,
                         const wchar_t* layer = L"0", double elevation = 0) {
  auto* pline = new AcDbPolyline;
  for (std::size_t i = 0; i < vertices.size(); ++i)
    pline->addVertexAt(unsigned(i), AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
  pline->setClosed(closed);
  pline->setElevation(elevation);
  pline->setDatabaseDefaults();
  M_MakeLayer(layer, 7, false);
  pline->setLayer(layer);
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pline, id), 1);
  pline->close();
  return id;
}

// An elevation point as the terrain reader takes it: two vertices about it at its height.
void addElevationPoint(double x, double y, double z) {
  addPolyline({{x - 1, y}, {x + 1, y}}, false, L"DX-LSD", z);
}

template <class T>
std::vector<double> wellData(AcDbObjectId id, int code) {
  Opened<T> pipe(id, AcDb::kForRead);
  int count = 0;
  AcGePoint3dArray wells;
  pipe->getWellPoints(wells);
  count = wells.length();
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    double v = -99;
    pipe->getWellData(code, i, v);
    values.push_back(v);
  }
  return values;
}

template <class T>
int listLength(AcDbObjectId id) {
  Opened<T> pipe(id, AcDb::kForRead);
  AcGePoint3dArray list;
  pipe->dialist(list);
  return list.length();
}

std::vector<double> zs(const AcGePoint3dArray& points) {
  std::vector<double> out;
  for (int i = 0; i < points.length(); ++i) out.push_back(points[i].z);
  return out;
}

CString linetypeName(AcDbObjectId id) {
  Opened<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
  return record ? M_GetTableName(record.get()) : CString(L"(none)");
}

class MakeLines : public networktest::NetworkTest {};

// Each selected line or polyline is a pipe numbered from 1; a closed polyline repeats its first
// vertex as its last well, an arc runs on its chord, a circle is not taken.
TEST_F(MakeLines, EachSelectedCurveIsAPipeOfItsOwnNumberedFromOne) {
  addPolyline({{0, 0}, {50, 0}, {50, 40}});
  addPolyline({{0, 100}, {40, 100, 1.0}, {80, 100}});
  addPolyline({{200, 0}, {260, 0}, {230, 40}}, true);
  auto* circle = new AcDbCircle(AcGePoint3d(500, 0, 0), AcGeVector3d::kZAxis, 10);
  circle->setDatabaseDefaults();
  M_Append(circle);
  circle->close();
  play({L"click ok"});
  ScriptedAnswers answers{L"0", L"ALL", L""};
  pipeline::MakeSewgLine();
  const std::vector<AcDbObjectId> made = pipes<AcdbPxaxgSewage>();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(wellData<AcdbPxaxgSewage>(made[0], 0), (std::vector<double>{1, 2, 3}));
  const AcGePoint3dArray arc = wellsOf<AcdbPxaxgSewage>(made[1]);
  ASSERT_EQ(arc.length(), 3);
  EXPECT_EQ(arc[1], AcGePoint3d(40, 100, 0));
  EXPECT_EQ(wellData<AcdbPxaxgSewage>(made[2], 0), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(wellsOf<AcdbPxaxgSewage>(made[2]).last(), AcGePoint3d(200, 0, 0));
  Opened<AcdbPxaxgSewage> pipe(made[0], AcDb::kForRead);
  CString name, layer;
  pipe->name(name);
  EXPECT_EQ(name, L"污水管");
  EXPECT_EQ(M_GetEntLayer(pipe.get()), L"GX-WSX");
  EXPECT_EQ(linetypeName(pipe->lntype()), L"W");
  int sect = 1;
  pipe->viewsectflg(sect);
  EXPECT_EQ(sect, 0);
}

// A traced path ends without its closing span; long segments get wells, and the rain wells the
// module's runoff coefficient and the default diameter without a catalogue.
TEST_F(MakeLines, ATracedPathGivesItsWellsWithoutTheClosingSpan) {
  pipeline::rainParmSet().w = 0.6;
  play({L"set 187 30", L"click ok"});
  ScriptedAnswers answers{L"", L"0,0", L"100,0", L"100,50", L""};
  pipeline::MakeRainLine();
  const std::vector<AcDbObjectId> made = pipes<AcdbPxaxgRain>();
  ASSERT_EQ(made.size(), 1u);
  const AcGePoint3dArray wells = wellsOf<AcdbPxaxgRain>(made[0]);
  ASSERT_EQ(wells.length(), 7);
  EXPECT_EQ(wells[1], AcGePoint3d(25, 0, 0));
  EXPECT_EQ(wells[5], AcGePoint3d(100, 25, 0));
  EXPECT_EQ(wells.last(), AcGePoint3d(100, 50, 0));
  EXPECT_EQ(wellData<AcdbPxaxgRain>(made[0], 8), std::vector<double>(7, 0.6));
  EXPECT_EQ(wellData<AcdbPxaxgRain>(made[0], 3), std::vector<double>(7, 300));
  Opened<AcdbPxaxgRain> pipe(made[0], AcDb::kForRead);
  AcGePoint3dArray list;
  pipe->dialist(list);
  EXPECT_EQ(list.length(), 0);
}

TEST_F(MakeLines, GroundHeightsComeFromTheElevationPointsAndAWellOutsideGetsMinusOne) {
  for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
           {0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 60}})
    addElevationPoint(x, y, x / 10);
  play({L"click ok"});
  ScriptedAnswers answers{L"", L"10,10", L"90,20", L"300,20", L""};
  pipeline::MakeDrainLine();
  const std::vector<AcDbObjectId> made = pipes<AcdbPxaxgDrain>();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<double> heights = zs(wellsOf<AcdbPxaxgDrain>(made[0]));
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_NEAR(heights[0], 1, 1e-9);
  EXPECT_NEAR(heights[1], 9, 1e-9);
  EXPECT_EQ(heights[2], -1);
}

TEST_F(MakeLines, WithoutElevationPointsATracedPathLiesAtZero) {
  play({L"click ok"});
  ScriptedAnswers answers{L"", L"10,10", L"90,20", L""};
  pipeline::MakeDrainLine();
  ASSERT_EQ(pipes<AcdbPxaxgDrain>().size(), 1u);
  EXPECT_EQ(zs(wellsOf<AcdbPxaxgDrain>(pipes<AcdbPxaxgDrain>()[0])), (std::vector<double>{0, 0}));
}

// The diameter: the chosen row's, or 300 (supply 100) for an index past the material's list.
TEST_F(MakeLines, TheDiameterIsTheChosenRowsOrTheKindsDefault) {
  write(pipemattest::threeMaterials());
  struct Case {
    const char* what;
    void (*command)();
    int diaIndex;
    double diameter;
    int rows;
  };
  const Case cases[] = {
      {"the second row", &pipeline::MakeDrainLine, 1, 400, 2},
      {"an index past the list", &pipeline::MakeDrainLine, 5, 300, 2},
      {"supply, an index past the list", &pipeline::MakeSupwtLine, 3, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing fresh;
    pipeline::networksMemory().parms[0].diaIndex = c.diaIndex;
    pipeline::networksMemory().parms[3].diaIndex = c.diaIndex;
    play({L"click ok"});
    ScriptedAnswers answers{L"", L"0,0", L"50,0", L""};
    c.command();
    const bool supply = c.command == &pipeline::MakeSupwtLine;
    const std::vector<AcDbObjectId> made =
        supply ? pipes<AcdbPxaxgSupwt>() : pipes<AcdbPxaxgDrain>();
    ASSERT_EQ(made.size(), 1u);
    const std::vector<double> dias =
        supply ? wellData<AcdbPxaxgSupwt>(made[0], 4) : wellData<AcdbPxaxgDrain>(made[0], 3);
    ASSERT_EQ(dias.size(), 2u);
    EXPECT_EQ(dias[1], c.diameter);
    EXPECT_EQ(supply ? listLength<AcdbPxaxgSupwt>(made[0]) : listLength<AcdbPxaxgDrain>(made[0]),
              c.rows);
  }
}

// A typed code makes a text linetype of its name; an empty one takes the kind's linetype of the
// system folder. Without that file, or with a code no linetype can be named by, nothing is drawn;
// the code is remembered all the same.
TEST_F(MakeLines, TheTextLinetypeCodeOrTheKindsSystemLinetype) {
  struct Case {
    const char* what;
    const wchar_t* code;
    bool withSystemFile;
    const wchar_t* linetype;  // null: nothing drawn
    int textFlag;
    const wchar_t* kept;  // the code remembered
  };
  const Case cases[] = {
      {"a code typed by hand", L"set 190 ZQ", true, L"ZQ", 1, L"ZQ"},
      {"an offered code", L"choose 190 YY", true, L"YY", 1, L"YY"},
      {"no code", L"set 190 \"\"", true, L"GX_YS", 0, L""},
      {"no code and no system file", L"set 190 \"\"", false, nullptr, 0, L""},
      {"a code that can name no linetype", L"set 190 A<B", true, nullptr, 0, L"A<B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing fresh;
    if (!c.withSystemFile) removeFile(joinPath(dist.path(), L"sys64/cad2012/acadiso.lin"));
    play({c.code, L"click ok"});
    ScriptedAnswers answers{L"", L"0,0", L"50,0", L""};
    pipeline::MakeRainLine();
    const std::vector<AcDbObjectId> made = pipes<AcdbPxaxgRain>();
    ASSERT_EQ(made.size(), c.linetype ? 1u : 0u);
    EXPECT_EQ(pipeline::networksMemory().parms[1].txtLinetype, c.kept);
    if (!c.linetype) continue;
    Opened<AcdbPxaxgRain> pipe(made[0], AcDb::kForRead);
    EXPECT_EQ(linetypeName(pipe->lntype()), c.linetype);
    int flag = -1;
    pipe->txtlntypeflg(flag);
    EXPECT_EQ(flag, c.textFlag);
  }
}

// Sizes follow the drawing scale at every run and are not remembered.
TEST_F(MakeLines, SizesComeFromTheDrawingScaleAndAreNotRemembered) {
  struct Case {
    const wchar_t* scale;  // null: none set
    double texthgt, linewith, lnscale;
  };
  for (const Case& c : {Case{nullptr, 3.5, 0.8, 6}, Case{L"1:500", 1.75, 0.4, 3}}) {
    TestDrawing fresh;
    if (c.scale) M_SetXrecord(L"图纸比例", c.scale);
    play({L"click ok"});
    ScriptedAnswers answers{L"", L"0,0", L"50,0", L""};
    pipeline::MakeSupwtLine();
    ASSERT_EQ(pipes<AcdbPxaxgSupwt>().size(), 1u);
    Opened<AcdbPxaxgSupwt> pipe(pipes<AcdbPxaxgSupwt>()[0], AcDb::kForRead);
    double h = 0, w = 0, s = 0;
    pipe->texthgt(h);
    pipe->linewith(w);
    pipe->lnscale(s);
    EXPECT_NEAR(h, c.texthgt, 1e-12);
    EXPECT_NEAR(w, c.linewith, 1e-12);
    EXPECT_NEAR(s, c.lnscale, 1e-12);
    const pipeline::PipeDrawParms& kept = pipeline::networksMemory().parms[3];
    EXPECT_EQ(kept.texthgt + kept.linewith + kept.lnscale, 0);
    EXPECT_TRUE(kept.dialist.empty());
  }
}

// A mode other than 0 and 1 draws nothing and is the next run's default; the dialog's values are
// kept even so, and shown in the next drawing's dialog.
TEST_F(MakeLines, AnswersAreRememberedAcrossDrawingsEvenWhenNothingIsDrawn) {
  play({L"set 179 支管", L"click ok"});
  {
    ScriptedAnswers answers{L"2"};
    pipeline::MakeRainLine();
  }
  EXPECT_TRUE(pipes<AcdbPxaxgRain>().empty());
  TestDrawing second;
  actions = InspectingActions();
  actions.lines = {L"show", L"click ok"};
  runner.clearTranscript();
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"*cancel*"};
    pipeline::MakeRainLine();
  }
  EXPECT_NE(out.text().find(L"选择[选实体(0)/描边界(1)]<2>"), std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(transcript().find("179 edit \"支管\""), std::string::npos) << transcript();
  EXPECT_EQ(pipeline::networksMemory().routeMode[1], 2);
}

// Without a drawing to append to, the builder deletes its pipe and answers 0.
TEST_F(MakeLines, APipeThatCannotBeAppendedIsNotKept) {
  AcGePoint3dArray route;
  route.append(AcGePoint3d(0, 0, 0));
  route.append(AcGePoint3d(10, 0, 0));
  const pipeline::PipeDrawParms parms = pipeline::defaultDrawParms(pipeline::kNetworkKinds[0]);
  {
    plandb::WorkingDatabase none(nullptr);
    EXPECT_EQ(pipeline::M_MakeDrainPipe(L"0", parms, {}, {}, 0, route, {}), 0);
  }
  EXPECT_TRUE(pipes<AcdbPxaxgDrain>().empty());
  EXPECT_EQ(pipeline::M_MakeDrainPipe(L"0", parms, {}, {}, 0, route, {}), 1);
  EXPECT_EQ(pipes<AcdbPxaxgDrain>().size(), 1u);
}

TEST_F(MakeLines, CancelInTheDialogRemembersNothing) {
  play({L"set 179 支管", L"click cancel"});
  pipeline::MakeRainLine();
  EXPECT_EQ(pipeline::networksMemory().parms[1].name, L"雨水管");
  EXPECT_TRUE(pipes<AcdbPxaxgRain>().empty());
}

}  // namespace
