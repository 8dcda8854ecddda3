// The selections by kind and the profile switches, played at the command line.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/module_state.h"
#include "pipeline/selection/pipe_selection.h"
#include "pipeline/selection/selection_commands.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

template <class T>
AcDbObjectId addPipe(double y) {
  auto* pipe = new T;
  AcGePoint3dArray wells;
  wells.append(AcGePoint3d(0, y, 0));
  wells.append(AcGePoint3d(40, y, 0));
  pipe->setTexthgt(3.5);
  static_cast<plandb::PipeRun*>(pipe)->setWellPoints(wells);
  pipe->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pipe, id), 1);
  pipe->close();
  return id;
}

template <class T>
AcDbObjectId addLine(double y) {
  auto* line = new T;
  AcGePoint3dArray poles;
  poles.append(AcGePoint3d(0, y, 0));
  poles.append(AcGePoint3d(40, y, 0));
  line->setPolePoints(poles);
  line->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(line, id), 1);
  line->close();
  return id;
}

class PipeSelection : public ::testing::Test {
 protected:
  PipeSelection() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  TestDrawing drawing;
};

// The pipe runs answer no extents yet, so the selections here take every object and filter it.
TEST_F(PipeSelection, EachRoutineTakesOnlyItsKindsAndSingleEndsAfterOneSelection) {
  const AcDbObjectId rain = addPipe<AcdbPxaxgRain>(0);
  const AcDbObjectId sewage = addPipe<AcdbPxaxgSewage>(30);
  const AcDbObjectId drain = addPipe<AcdbPxaxgDrain>(60);
  const AcDbObjectId supply = addPipe<AcdbPxaxgSupwt>(90);
  const AcDbObjectId power = addLine<AcdbPxaxgPower>(120);
  const AcDbObjectId telec = addLine<AcdbPxaxgTelec>(150);
  struct Case {
    const char* what;
    int (*select)(int, AcDbObjectIdArray&);
    std::vector<AcDbObjectId> want;
  };
  const Case cases[] = {
      {"rain", &pipeline::M_SelectRains, {rain}},
      {"sewage", &pipeline::M_SelectSewages, {sewage}},
      {"combined sewer", &pipeline::M_SelectDrains, {drain}},
      {"supply", &pipeline::M_SelectSupwts, {supply}},
      {"any", &pipeline::M_SelectPipes, {rain, sewage, drain, supply, power, telec}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedAnswers answers{L"ALL", L"left over"};
    AcDbObjectIdArray ids;
    EXPECT_EQ(c.select(1, ids), 1);
    EXPECT_EQ(answers.remaining(), 1u) << "one selection ends a single selection";
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), c.want);
  }
  AcDbObjectIdArray ids;
  {
    ScriptedAnswers several{L"ALL", L"ALL", L""};
    EXPECT_EQ(pipeline::M_SelectRains(0, ids), 1);
    EXPECT_EQ(several.remaining(), 0u) << "several selections end with Enter";
  }
  ScriptedAnswers none{L""};
  ids.setLogicalLength(0);
  EXPECT_EQ(pipeline::M_SelectRains(0, ids), 0);
  ScriptedAnswers cancelled{L"*cancel*"};
  EXPECT_EQ(pipeline::M_SelectRains(0, ids), 0);
}

// Each pipe is asked in selection order with the opposite of its flag as default; Enter toggles,
// a typed 5 shows the profile, a cancelled answer leaves that pipe and the rest are still asked.
TEST_F(PipeSelection, TheProfileSwitchOffersTheOppositeOfEachPipesFlag) {
  const AcDbObjectId first = addPipe<AcdbPxaxgSewage>(0);
  const AcDbObjectId second = addPipe<AcdbPxaxgSewage>(30);
  const AcDbObjectId third = addPipe<AcdbPxaxgSewage>(60);
  {
    Opened<AcdbPxaxgSewage> shown(second, AcDb::kForWrite);
    shown->setViewsectflg(1);
  }
  auto flags = [&] {
    std::vector<int> out;
    for (AcDbObjectId id : {first, second, third}) {
      Opened<AcdbPxaxgSewage> pipe(id, AcDb::kForRead);
      int f = -1;
      pipe->viewsectflg(f);
      out.push_back(f);
    }
    return out;
  };
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"ALL", L"", L"", L"", L""};
    pipeline::ViewSewgSect();
  }
  const std::wstring asked = out.text();
  const std::wstring prompt = L"选择是否显示纵断面图[否(0)/是(1)]";
  const size_t a = asked.find(prompt + L"<1>");
  const size_t b = asked.find(prompt + L"<0>");
  const size_t c = asked.find(prompt + L"<1>", a + 1);
  EXPECT_TRUE(a < b && b < c && c != std::wstring::npos) << wideToUtf8(asked);
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1}));
  {
    ScriptedAnswers answers{L"ALL", L"", L"*cancel*", L"5", L"0"};
    pipeline::ViewSewgSect();
  }
  EXPECT_EQ(flags(), (std::vector<int>{1, 5, 0}));
  CapturedOutput again;
  {
    ScriptedAnswers answers{L"ALL", L"", L"", L"", L""};
    pipeline::ViewSewgSect();
  }
  EXPECT_NE(again.text().find(prompt + L"<0>"), std::wstring::npos);
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1}));
}

// A profile switched on where it would lie over another run goes below the whole drawing, from
// the left of its plan, and the planner is told where; the next one goes below that. A profile
// over nothing stays at its origin.
TEST_F(PipeSelection, AProfileSwitchedOnLiesOverNothingElse) {
  const AcDbObjectId lower = addPipe<AcdbPxaxgRain>(0);
  const AcDbObjectId upper = addPipe<AcdbPxaxgRain>(30);
  auto box = [](AcDbObjectId id, bool profile) {
    Opened<AcdbPxaxgRain> pipe(id, AcDb::kForRead);
    AcDbExtents extents;
    if (profile)
      extents = pipe->profileExtents();
    else
      pipe->getGeomExtents(extents);
    return extents;
  };
  auto apart = [](const AcDbExtents& a, const AcDbExtents& b) {
    return a.maxPoint().y < b.minPoint().y || b.maxPoint().y < a.minPoint().y ||
           a.maxPoint().x < b.minPoint().x || b.maxPoint().x < a.minPoint().x;
  };
  const AcDbExtents upperPlan = box(upper, false);
  ASSERT_FALSE(apart(box(lower, true), upperPlan)) << "the origin's profile lies over the other";
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"L", L"", L""};  // the last made: the upper run
    pipeline::ViewRainSect();
  }
  const AcDbExtents first = box(upper, true);
  EXPECT_TRUE(apart(first, box(lower, false)));
  EXPECT_LT(first.maxPoint().y, box(lower, false).minPoint().y);
  EXPECT_NEAR(first.minPoint().x, upperPlan.minPoint().x, 1e-9) << "from the left of its plan";
  EXPECT_NE(out.text().find(L"纵断面图放在图形下方，左下角在("), std::wstring::npos)
      << wideToUtf8(out.text());
  {
    ScriptedAnswers answers{lower.handle().text(), L"", L""};
    pipeline::ViewRainSect();
  }
  EXPECT_TRUE(apart(box(lower, true), first)) << "below the first profile";
  EXPECT_TRUE(apart(box(lower, true), upperPlan));

  // Alone in a drawing of its own, a profile whose origin lies over its own plan (which stays
  // drawn) goes below that plan.
  TestDrawing alone;
  const AcDbObjectId single = addPipe<AcdbPxaxgRain>(0);
  const AcDbExtents plan = box(single, false);
  ASSERT_FALSE(apart(box(single, true), plan));
  CapturedOutput told;
  {
    ScriptedAnswers answers{L"ALL", L"", L""};
    pipeline::ViewRainSect();
  }
  EXPECT_LT(box(single, true).maxPoint().y, plan.minPoint().y);
  EXPECT_NE(told.text().find(L"纵断面图放在"), std::wstring::npos);
}

TEST_F(PipeSelection, OtherKindsAreNeverAsked) {
  addPipe<AcdbPxaxgRain>(0);
  CapturedOutput out;
  ScriptedAnswers answers{L"ALL", L""};
  pipeline::ViewSewgSect();
  EXPECT_EQ(out.text().find(L"纵断面图"), std::wstring::npos);
}

}  // namespace
