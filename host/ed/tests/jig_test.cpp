/*
 * Drives a small jig and acedDragGen with scripted answers, checking statuses, geometry, prompts
 * and appended entities. For each sample, drag() calls the jig's sampler(), which acquires a
 * point, distance or angle; a changed value then goes through update() into the line. Lines
 * starting with ">" are cursor motions that keep a drag going, while other accepted answers end
 * it. The fixture resets the system variables before each test, since several tests depend on them
 * or change them.
 */
#include "host/ed/jig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// A polyline-like jig: each drag moves the free end of a line, as the system's jigs do.
class LineJig : public AcEdJig {
 public:
  enum class Acquire { kPoint, kDist, kAngle };
  LineJig() : line_(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0))) {
    // The names before the underscore are the local keywords and those after it the global ones.
    // Their order sets the status: "u" gives kKW1 and "c" gives kKW2.
    setKeywordList(L"Undo Close _ Undo Close");
    setUserInputControls(static_cast<UserInputControls>(
        kNullResponseAccepted | kDontUpdateLastPoint | kAccept3dCoordinates));
  }
  ~LineJig() override {
    // A line without an object id was never appended, so the jig still owns it. After append() it
    // belongs to the database and must not be deleted here.
    if (line_ && line_->objectId().isNull()) delete line_;
  }
  DragStatus sampler() override {
    ++samples;
    AcGePoint3d p;
    double value = 0;
    DragStatus status = kNormal;
    switch (acquire) {
      case Acquire::kPoint: status = acquirePoint(p, line_->startPoint()); break;
      case Acquire::kDist:
        status = acquireDist(value);
        // The distance, like the angle below, is stored as an x coordinate, so update() needs no
        // cases and tests read the value from endPoint().x.
        p.set(value, 0, 0);
        break;
      case Acquire::kAngle:
        status = acquireAngle(value, AcGePoint3d(0, 0, 0));
        p.set(value, 0, 0);
        break;
    }
    // Leaves before last_ is touched, so a keyword, Enter or cancel keeps the end point of the
    // latest sample.
    if (status != kNormal) return status;
    // kNoChange spares the update() call. last_ starts at the origin, so a first sample there
    // counts as unchanged too.
    if (p == last_) return kNoChange;
    last_ = p;
    return kNormal;
  }
  bool update() override {
    ++updates;
    line_->setEndPoint(last_);
    return true;
  }
  AcDbEntity* entity() const override { return line_; }
  AcDbLine* line() const { return line_; }

  Acquire acquire = Acquire::kPoint;
  int samples = 0, updates = 0;

 private:
  AcDbLine* line_;
  AcGePoint3d last_;
};

class Jigs : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    pxaResetSysVars();
  }
  CapturedOutput out;
};

TEST_F(Jigs, EachDragTakesTheNextAnswerAsWhereTheUserLetGo) {
  ScriptedAnswers answers{L"3,4", L"3,4", L"c", L"*cancel*"};
  LineJig jig;
  jig.setDispPrompt(L"\n%s点:", L"下一");
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.line()->endPoint(), AcGePoint3d(3, 4, 0));
  AcGePoint3d lo, hi;
  ASSERT_TRUE(acgiDisplayListExtents(pxaDragPreview(), lo, hi));  // the line as dragged
  EXPECT_EQ(hi, AcGePoint3d(3, 4, 0));
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);  // the same point: no change, still a point
  EXPECT_EQ(jig.updates, 1);
  EXPECT_EQ(jig.drag(), AcEdJig::kKW2);
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
  EXPECT_EQ(out.text(), L"\n下一点:3,4\n下一点:3,4\n下一点:c\n下一点:*cancel**Cancel*");
}

TEST_F(Jigs, CursorMotionIsSampledUntilTheUserLetsGo) {
  ScriptedAnswers answers{L">1,0", L">1,0", L">2,0,0", L"3,0", L">9,9", L"u", L">0,4", L"*cancel*"};
  LineJig jig;
  jig.setDispPrompt(L"\n下一点:");
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  // One sample for each line up to "3,0": the motions to 1,0, 1,0 and 2,0 and then the point
  // itself.
  EXPECT_EQ(jig.samples, 4);
  EXPECT_EQ(jig.updates, 3);  // the repeated motion changed nothing
  EXPECT_EQ(jig.line()->endPoint(), AcGePoint3d(3, 0, 0));
  EXPECT_EQ(jig.drag(), AcEdJig::kKW1);  // the motion before a keyword is still shown
  EXPECT_EQ(jig.line()->endPoint(), AcGePoint3d(9, 9, 0));
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
  EXPECT_EQ(out.text(), L"\n下一点:3,0\n下一点:u\n下一点:*cancel**Cancel*");

  ScriptedAnswers more{L">0,5", L"", L">7,0", L"2"};
  jig.acquire = LineJig::Acquire::kAngle;  // seen from the origin
  EXPECT_EQ(jig.drag(), AcEdJig::kNull);
  EXPECT_NEAR(jig.line()->endPoint().x, std::numbers::pi / 2, 1e-12);
  jig.acquire = LineJig::Acquire::kDist;  // no base point: the motion gives no distance
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  // 4 samples from the first drag and 2 from each of the next three make 10. The last drag adds
  // just one, because the motion to 7,0 is passed over within a single acquireDist call.
  EXPECT_EQ(jig.samples, 11);
  EXPECT_EQ(jig.line()->endPoint(), AcGePoint3d(2, 0, 0));
}

TEST_F(Jigs, InputControlsDecideEnterAndTheLastPoint) {
  ads_point before{7, 7, 0};
  resbuf rb{};
  rb.restype = RT3DPOINT;
  for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = before[i];
  ASSERT_EQ(pxaSetSysVarInternal(L"LASTPOINT", &rb), RTNORM);
  {
    ScriptedAnswers answers{L"", L"1,1"};
    LineJig jig;
    EXPECT_EQ(jig.drag(), AcEdJig::kNull);
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  }
  ASSERT_EQ(acedGetVar(L"LASTPOINT", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rpoint[0], 7);  // kDontUpdateLastPoint

  ScriptedAnswers answers{L"", L"2,2"};
  LineJig jig;
  // Drops the flags set in the constructor. The empty line is now refused, "2,2" ends the drag,
  // and LASTPOINT moves from 7 to 2 in x.
  jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(0));
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);  // Enter refused, asked again
  EXPECT_NE(out.text().find(L"A value is required."), std::wstring::npos);
  ASSERT_EQ(acedGetVar(L"LASTPOINT", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rpoint[0], 2);
}

TEST_F(Jigs, DistancesAndAnglesAreAcquiredWithKeywords) {
  // Six answers serve five drags: 12.5 is typed, 0,0 and 0,3 together measure 3, "u" is a keyword,
  // 90 is read as degrees and gives pi/2, and -1,0 seen from the origin gives pi.
  ScriptedAnswers answers{L"12.5", L"0,0", L"0,3", L"u", L"90", L"-1,0"};
  LineJig jig;
  jig.acquire = LineJig::Acquire::kDist;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.line()->endPoint().x, 12.5);
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);  // two points
  EXPECT_DOUBLE_EQ(jig.line()->endPoint().x, 3);
  EXPECT_EQ(jig.drag(), AcEdJig::kKW1);
  jig.acquire = LineJig::Acquire::kAngle;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.line()->endPoint().x, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);  // a point seen from the base
  EXPECT_NEAR(jig.line()->endPoint().x, std::numbers::pi, 1e-12);
}

TEST_F(Jigs, AppendPutsTheEntityInTheCurrentSpaceOpen) {
  ScriptedAnswers answers{L"5,0"};
  LineJig jig;
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  AcDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  // append() hands the line back open, so it is closed before being opened again through its id.
  EXPECT_EQ(jig.line()->close(), Acad::eOk);
  Opened<AcDbLine> line(id, AcDb::kForRead);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 0, 0));
  EXPECT_EQ(line->ownerId(), db->modelSpaceId());
}

TEST_F(Jigs, AppendGivesTheCurrentSettingsWhereTheJigSetNone) {
  // The marker segment is there to get the id of a layer that exists in the drawing.
  AcDbObjectId roads = [&] {
    Opened<AcDbEntity> marker(addSegment(50, 50, 51, 51, L"道路"), AcDb::kForRead);
    return marker->layerId();
  }();
  AcDbObjectId dims = [&] {
    Opened<AcDbEntity> marker(addSegment(60, 60, 61, 61, L"DM-DIM"), AcDb::kForRead);
    return marker->layerId();
  }();
  ASSERT_EQ(db->setClayer(roads), Acad::eOk);
  AcCmColor red;
  red.setColorIndex(1);
  ASSERT_EQ(db->setCecolor(red), Acad::eOk);
  ASSERT_EQ(db->setCeltscale(2), Acad::eOk);
  ASSERT_EQ(db->setCelweight(AcDb::kLnWt030), Acad::eOk);

  struct Case {
    AcDbObjectId chosenLayer;
    int chosenColor;
    AcDbObjectId layer;
    int color;
  };
  for (const Case& c : std::initializer_list<Case>{
           {AcDbObjectId::kNull, -1, roads, 1},  // nothing chosen: all current
           {dims, 3, dims, 3},                   // the jig's own layer and colour stay
       }) {
    ScriptedAnswers answers{L"5,0"};
    LineJig jig;
    if (!c.chosenLayer.isNull()) jig.line()->setLayer(c.chosenLayer);
    if (c.chosenColor >= 0) jig.line()->setColorIndex(static_cast<Adesk::UInt16>(c.chosenColor));
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    AcDbObjectId id = jig.append();
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(jig.line()->close(), Acad::eOk);
    Opened<AcDbLine> line(id, AcDb::kForRead);
    EXPECT_EQ(line->layerId(), c.layer);
    EXPECT_EQ(line->colorIndex(), c.color);
    // Neither case sets linetype scale, lineweight or linetype on the jig's line, so the current
    // values are expected in both.
    EXPECT_EQ(line->linetypeScale(), 2);
    EXPECT_EQ(line->lineWeight(), AcDb::kLnWt030);
    EXPECT_EQ(line->linetypeId(), db->celtype());
  }
}

// The drag callback of a selection: a translation from a base point.
ads_point gBase = {1, 1, 0};
int gCalls = 0;
// Fills just the translation column and relies on the caller for the axes. With identity axes, the
// point (4,5) less the base (1,1) gives a shift of (3,4). A shift in x above 100 is reported as
// RTERROR, which lets a test make the drag fail.
int translateFromBase(ads_point pt, ads_matrix m) {
  ++gCalls;
  for (int r = 0; r < 3; ++r) m[r][3] = m[r][0] * (pt[0] - gBase[0]) + m[r][1] * (pt[1] - gBase[1]);
  return m[0][3] > 100 ? RTERROR : RTNORM;
}

TEST_F(Jigs, DragGenAsksForThePointAndCallsTheTransform) {
  addSegment(0, 0, 1, 1);
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss.name()), RTNORM);
  // The first drag uses three lines, the next two use one each, and the motion to 500,0 makes the
  // fourth fail, since 500 - 1 = 499 is over the callback's limit.
  ScriptedAnswers answers{L">2,2", L">3,3", L"4,5", L"k", L"*cancel*", L">500,0", L"4,4"};
  ads_point p = {0, 0, 0};
  gCalls = 0;
  EXPECT_EQ(acedDragGen(ss.name(), L"\n指定位置点:", 0, translateFromBase, p), RTNORM);
  EXPECT_EQ(p[0], 4);
  EXPECT_EQ(p[1], 5);
  EXPECT_EQ(gCalls, 3);  // two cursor samples and the point
  // Keywords set by acedInitGet hold for the next input call only, here the drag answered with
  // "k".
  acedInitGet(0, L"K");
  EXPECT_EQ(acedDragGen(ss.name(), L"\n指定位置点:", 0, translateFromBase, p), RTKWORD);
  EXPECT_EQ(acedDragGen(ss.name(), L"\n指定位置点:", 0, translateFromBase, p), RTCAN);
  EXPECT_EQ(acedDragGen(ss.name(), L"\n指定位置点:", 0, translateFromBase, p), RTERROR);
  EXPECT_EQ(p[0], 4);  // untouched by a drag that failed
  ads_name none = {-2, 999999};
  EXPECT_EQ(acedDragGen(none, L"x", 0, translateFromBase, p), RTERROR);
}

}  // namespace
