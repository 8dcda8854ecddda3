// Presence checks by layer key and type, road centre lines and the utility-line counts.
#include "vexo/checks/audit/presence_checks.h"

#include <functional>

#include "host/db/dimension.h"
#include "host/db/line.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "vexo/checks/audit/tests/audit_fixture.h"

namespace {

using audittest::Audit;
using audittest::layerOf;
using Lines = std::vector<std::wstring>;

class Presence : public Audit {
 protected:
  // kInsert and kElevation both insert a block and differ in its name, which matters to the road
  // elevation check.
  enum class Kind { kInsert, kElevation, kText, kPline, kDimension };
  // One entity of the kind on the layer.
  void make(Kind kind, const std::wstring& layer) {
    switch (kind) {
      case Kind::kInsert: insert(L"符号", layer); break;
      case Kind::kElevation: insert(L"室外标高", layer); break;
      case Kind::kText: text(L"字", layer); break;
      case Kind::kPline: pline({{0, 0}, {10, 0}}, layer); break;
      case Kind::kDimension:
        add(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                     AcGePoint3d(5, 5, 0)),
            layer);
        break;
    }
  }
};

// Every case runs in the same drawing and leaves its entities behind, so each needs a layer key of
// its own. A second case on a used key would find entities before it has made them.
TEST_F(Presence, EachCheckWithAndWithoutItsEntities) {
  struct Case {
    void (*check)(CStringArray&);
    const wchar_t* key;
    Kind kind;
    const wchar_t* found;  // with two entities
    const wchar_t* none;
  };
  for (const Case& c : std::initializer_list<Case>{
           {vexo::CheckSymbol, L"KZ-ZBF", Kind::kInsert, L"图示符号：符合要求，总计有2个图示符号。",
            L"图示符号：不符合要求，没有按标准生成图示符号。"},
           {vexo::CheckLegend, L"TX-TUL", Kind::kText, L"图例：图例符合标准。",
            L"图例：不符合要求，没有按标准生成图例。"},
           {vexo::CheckLandLine, L"HX-DKX", Kind::kPline, L"地块线：符合标准。",
            L"地块线：不符合要求，找不到地块线。"},
           {vexo::CheckPlanLine, L"HX-GHX", Kind::kPline, L"规划界线：符合标准。",
            L"规划界线：不符合要求，找不到规划界线。"},
           {vexo::CheckRoadElev, L"DM-BG", Kind::kElevation,
            L"道路标高：符合要求，总计标注了2个道路标高。",
            L"道路标高：不符合要求，没有按标准标注道路标高。"},
           {vexo::CheckCurveRadius, L"DM-ARC", Kind::kDimension,
            L"弯道半径：符合要求，总计标注了2个道路弯道半径。",
            L"弯道半径：不符合要求，没有按标准标注道路弯道半径。"},
           {vexo::CheckRoadWidth, L"DM-DIM", Kind::kDimension,
            L"道路宽度：符合要求，总计标注了2个道路宽度。",
            L"道路宽度：不符合要求，没有按标准标注道路宽度。"},
           {vexo::CheckSectSymbol, L"TX-DMF", Kind::kText, L"道路横断面符号：符合要求。",
            L"道路横断面符号：不符合要求，没有按要求生成道路横断面符号。"},
           {vexo::CheckSectDrawing, L"DL-HDM", Kind::kDimension, L"道路横断面图：符合要求。",
            L"道路横断面图：不符合要求，没有按要求生成道路横断面图。"},
           {vexo::CheckRoadInfo, L"DL-FZX", Kind::kPline,
            L"道路信息线：符合要求，总计生成了2条道路信息线。",
            L"道路信息线：不符合要求，没有按标准生成道路信息线。"},
       }) {
    const std::wstring layer = layerOf(c.key);
    // The right type on another layer, and another type on the right layer, do not count.
    make(c.kind, L"杂项");
    // The decoy is a text, except where the check itself looks for texts; there it is a polyline.
    // Together with the entity on 杂项 it shows that layer and type must both fit before anything
    // counts.
    make(c.kind == Kind::kText ? Kind::kPline : Kind::kText, layer);
    EXPECT_EQ(run(c.check), Lines{c.none}) << c.key;
    make(c.kind, layer);
    // Two entities are made so that the lines with a number must say 2, which a mere test for
    // presence could not produce.
    make(c.kind, layer);
    EXPECT_EQ(run(c.check), Lines{c.found}) << c.key;
  }
}

// The layer is right and the entity is a block insert, but its name is 标高 and not 室外标高, so it must
// not count.
TEST_F(Presence, RoadElevationsCountOnlyTheirBlock) {
  insert(L"标高", layerOf(L"DM-BG"));
  EXPECT_EQ(run(vexo::CheckRoadElev), Lines{L"道路标高：不符合要求，没有按标准标注道路标高。"});
}

TEST_F(Presence, LayerNamesAreMatchedAsWritten) {
  // A layer table whose symbol layer name holds wildcard characters.
  ArchiveBytes bytes;
  // In a selection filter # stands for any digit, so an unescaped 符号#1 would also match 符号11. The
  // first insert must therefore be missed and the second found.
  bytes.int32(1).row(L"KZ-ZBF", L"符号#1", L"CONTINUOUS", 1);
  dist.write(L"data/Code2011/layerParm.dat", bytes.bytes());
  // Needed after the write so that the check looks up the layer name just stored.
  plandb::resetLayerTable();
  insert(L"符号", L"符号11");
  EXPECT_EQ(run(vexo::CheckSymbol), Lines{L"图示符号：不符合要求，没有按标准生成图示符号。"});
  insert(L"符号", L"符号#1");
  EXPECT_EQ(run(vexo::CheckSymbol), Lines{L"图示符号：符合要求，总计有1个图示符号。"});
}

TEST_F(Presence, RoadCentreLinesConformByTheSecondCharacterOfTheirParameters) {
  const std::wstring centre = layerOf(L"DL-ZX");
  // Adds one centre line of length 10. A null argument leaves it without the parameter data, which
  // is a case of its own and differs from data in the wrong form.
  auto line = [&](const wchar_t* parameters) {
    auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    if (parameters) M_AddXdata(l, L"RD-PRM", parameters);
    add(l, centre);
  };
  EXPECT_EQ(run(vexo::CheckRoadLine), Lines{L"道路线：不符合要求，没有按标准生成道路。"});
  line(nullptr);
  // The second character is a comma here, though a semicolon follows later, so a search through
  // the whole string would wrongly accept it.
  line(L"1,2;3");  // ";" not second
  // Lines that all fail give the same text as no lines at all; the counts appear once at least one
  // conforms.
  EXPECT_EQ(run(vexo::CheckRoadLine), Lines{L"道路线：不符合要求，没有按标准生成道路。"});
  // The second character is a semicolon, so this is the one conforming line. The two added before
  // it make up the 2 that fail.
  line(L"2;7;14;7");
  EXPECT_EQ(run(vexo::CheckRoadLine),
            Lines{L"道路线：总计3条道路线，符合要求的共1条，不符合要求的共2条。"});
}

TEST_F(Presence, UtilityLinesOnAnyLayerWithTheirLengths) {
  // Gives the pipe two wells 50 m apart, from a 30-40-50 triangle. The offset moves both ends
  // alike, so runs can lie apart without a change in length.
  auto run3 = [&](AcGeVector3d offset, plandb::PipeRun* pipe, const wchar_t* layer) {
    AcGePoint3dArray wells;
    wells.append(AcGePoint3d(0, 0, 0) + offset);
    wells.append(AcGePoint3d(30, 40, 0) + offset);
    pipe->setWellPoints(wells);
    add(pipe, layer);
  };
  const Lines none{L"给水管线：不符合要求，没有按标准生成给水管线。",
                   L"排水管线：不符合要求，没有按标准生成排水管线。",
                   L"电力线：不符合要求，没有按标准生成电力线。",
                   L"电讯线：不符合要求，没有按标准生成电讯线。"};
  // Runs the four checks into one array, so the order of the calls here must match the order of
  // both expected lists.
  auto all = [&] {
    CStringArray results;
    vexo::CheckSupwt(results);
    vexo::CheckDrain(results);
    vexo::CheckPower(results);
    vexo::CheckTelec(results);
    return lines(results);
  };
  EXPECT_EQ(all(), none);
  // Rain, sewage and combined pipes all count as drainage: 3 + 2 + 1 = 6 runs of 50 m make the
  // expected 300.0. The layers differ on purpose, since these checks go by entity type.
  for (int i = 0; i < 3; ++i) run3(AcGeVector3d(i, 0, 0), new AcdbPxaxgRain, L"雨水");
  for (int i = 0; i < 2; ++i) run3(AcGeVector3d(0, i, 0), new AcdbPxaxgSewage, L"0");
  run3(AcGeVector3d(), new AcdbPxaxgDrain, L"合流");
  run3(AcGeVector3d(), new AcdbPxaxgSupwt, L"给水");
  // Power and telecom lines share the base type that holds the poles, so one loop can build both.
  // The spans are 10 and 0.25, and the sum of 10.25 is expected to read 10.2.
  for (auto* line : {static_cast<plandb::PoleLine*>(new AcdbPxaxgPower),
                     static_cast<plandb::PoleLine*>(new AcdbPxaxgTelec)}) {
    AcGePoint3dArray poles;
    poles.append(AcGePoint3d(0, 0, 0));
    poles.append(AcGePoint3d(6, 8, 0));
    poles.append(AcGePoint3d(6, 8.25, 0));
    line->setPolePoints(poles);
    add(line, L"线");
  }
  EXPECT_EQ(all(), (Lines{L"给水管线：符合要求，总计有1条给水管线，总长度:50.0米。",
                          L"排水管线：符合要求，总计有6条排水管线，总长度:300.0米。",
                          L"电力线：符合要求，总计有1条电力线，总长度:10.2米。",
                          L"电讯线：符合要求，总计有1条电讯线，总长度:10.2米。"}));
}

}  // namespace
