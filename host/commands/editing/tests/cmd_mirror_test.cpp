/*
 * Runs MIRROR, EXPLODE and LIST with scripted answers on a small drawing and checks the entities
 * and the printed text that come out. The tests append entities through add or addText, which hand
 * back ids, and pass a command with its answers to run. Geometry is then read by opening the ids
 * again, while LIST is judged by its captured output. Results are also picked by position in what
 * all returns, so the order in which entities are appended matters.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/entity_lists.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"

namespace {

class ReshapeCommands : public SelectionDrawing {
 protected:
  void TearDown() override {
    // MIRRTEXT is set to 1 by the mirror test; without the reset the value would carry over into
    // the tests that follow.
    pxaResetSysVars();
    SelectionDrawing::TearDown();
  }
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    // The answers are queued before the command starts and must be used up by it. One left over
    // means the command asked fewer questions than the test expects, which is recorded as a
    // failure even if the command succeeds.
    ScriptedAnswers queue(answers);
    bool ok = pxaRunCommandLine(command);
    EXPECT_EQ(queue.remaining(), 0u) << command;
    return ok;
  }
  // Appends to model space unless another block record is given. The entity is closed here, so
  // callers go on with the id and not with the pointer they passed in.
  AcDbObjectId add(AcDbEntity* entity, AcDbObjectId to = AcDbObjectId::kNull) {
    Opened<AcDbBlockTableRecord> space(to.isNull() ? db->modelSpaceId() : to, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }
  AcDbObjectId addText(double x, double y, const wchar_t* text) {
    return add(new AcDbText(AcGePoint3d(x, y, 0), text, db->textstyle(), 1, 0));
  }
};

TEST_F(ReshapeCommands, MirrorCopiesOrReflectsAndKeepsTextsReadable) {
  AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectId text = addText(2, 1, L"北");
  // A vertical mirror line, the source kept: the copy reads as before, right-justified on the
  // reflected start point.
  ASSERT_TRUE(run(L"MIRROR", {L"w -1,-1 11,3", L"", L"20,0", L"20,10", L""}));
  EXPECT_FALSE(line.isErased());
  AcDbObjectIdArray lines = all(L"LINE"), texts = all(L"TEXT");
  ASSERT_EQ(lines.length(), 2);
  ASSERT_EQ(texts.length(), 2);
  {
    // The copy comes second because it was appended after its source. Reflection in x = 20 takes x
    // to 40 - x, so the ends 0 and 10 become 40 and 30, and the text's 2 becomes 38.
    Opened<AcDbLine> copy(lines[1], AcDb::kForRead);
    expectNear(copy->startPoint(), 40, 0);
    expectNear(copy->endPoint(), 30, 0);
    Opened<AcDbText> mirrored(texts[1], AcDb::kForRead);
    EXPECT_EQ(mirrored->horizontalMode(), AcDb::kTextRight);
    expectNear(mirrored->alignmentPoint(), 38, 1);
    EXPECT_NEAR(std::cos(mirrored->rotation()), 1, 1e-9);
  }
  // A horizontal mirror line, the source erased: the text hangs from the reflected baseline.
  ASSERT_TRUE(run(L"MIRROR", {L"w -1,-1 11,3", L"", L"0,0", L"10,0", L"Y"}));
  {
    // The source's own id is opened: with Y the reflected text is still found under it. Reflection
    // in y = 0 takes (2, 1) to (2, -1).
    Opened<AcDbText> reflected(text, AcDb::kForRead);
    EXPECT_EQ(reflected->horizontalMode(), AcDb::kTextLeft);
    EXPECT_EQ(reflected->verticalMode(), AcDb::kTextTop);
    expectNear(reflected->alignmentPoint(), 2, -1);
    EXPECT_NEAR(std::cos(reflected->rotation()), 1, 1e-9);
  }
  // Still the source and the first copy; this second MIRROR added no text.
  EXPECT_EQ(all(L"TEXT").length(), 2);
  // With MIRRTEXT at 1 the text is reflected as it is: it reads backwards.
  ASSERT_TRUE(run(L"MIRRTEXT", {L"1"}));
  // The crossing box takes the first copies, the line from 30 to 40 and the text at 38, and leaves
  // the sources near the origin alone.
  ASSERT_TRUE(run(L"MIRROR", {L"c 29,-1 41,3", L"", L"50,0", L"50,10", L"Y"}));
  Opened<AcDbText> backwards(all(L"TEXT")[1], AcDb::kForRead);
  // The right justification was already there from the first MIRROR; what changes now is the
  // rotation, which becomes a half turn.
  EXPECT_EQ(backwards->horizontalMode(), AcDb::kTextRight);
  EXPECT_NEAR(std::cos(backwards->rotation()), -1, 1e-9);
}

TEST_F(ReshapeCommands, ExplodeBreaksReferencesAndPolylinesAndLeavesTexts) {
  AcDbObjectId block;
  {
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"PAIR");
    blocks->add(block, record);
    // The record has to be closed before add opens it for write to append the two lines.
    record->close();
  }
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), block);
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)), block);
  auto* ref = new AcDbBlockReference(AcGePoint3d(100, 0, 0), block);
  ref->setScaleFactors(AcGeScale3d(2, 2, 2));
  AcDbObjectId refId = add(ref);
  auto* pline = new AcDbPolyline;
  // The bulge of 1 makes the first segment a half circle, so the polyline breaks into one arc and
  // one line.
  pline->addVertexAt(0, AcGePoint2d(0, 0), 1);
  pline->addVertexAt(1, AcGePoint2d(10, 0));
  pline->addVertexAt(2, AcGePoint2d(10, 10));
  AcDbObjectId plineId = add(pline);
  AcDbObjectId text = addText(0, 20, L"文字");
  CapturedOutput out;
  ASSERT_TRUE(run(L"EXPLODE", {L"all", L""}));
  EXPECT_TRUE(refId.isErased());
  EXPECT_TRUE(plineId.isErased());
  EXPECT_FALSE(text.isErased());
  EXPECT_EQ(all(L"ARC").length(), 1);
  AcDbObjectIdArray lines = all(L"LINE");
  // Two lines come from the reference and one from the polyline. The two in the block definition
  // are not counted.
  ASSERT_EQ(lines.length(), 3);
  Opened<AcDbLine> fromBlock(lines[0], AcDb::kForRead);
  // The block's first line ends at x = 1; scaled by 2 and placed at 100 it ends at 102.
  expectNear(fromBlock->endPoint(), 102, 0);
  EXPECT_NE(out.text().find(L"1 was not able to be exploded."), std::wstring::npos);
}

TEST_F(ReshapeCommands, ListPrintsKindLayerHandleAndGeometry) {
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)));
  addText(0, 20, L"规划用地");
  CapturedOutput out;
  ASSERT_TRUE(run(L"LIST", {L"all", L""}));
  for (const wchar_t* expected :
       {L"LINE    Layer: \"0\"", L"Space: Model space", L"Handle = ",
        L"from point, X=    0.0000  Y=    0.0000", L"Length = 5.0000", L"TEXT    Layer: \"0\"",
        L"text 规划用地", L"Style = \"Standard\""})
    EXPECT_NE(out.text().find(expected), std::wstring::npos) << expected << "\n" << out.text();
}

// A text's extended data follows its own rows, application by application; a text without any
// lists none.
TEST_F(ReshapeCommands, ListPrintsTheExtendedDataOfEveryApplication) {
  // Extended data can only be attached under application names registered in the drawing, so both
  // are registered before setXData.
  ASSERT_EQ(acdbRegApp(L"TuFang"), RTNORM);
  ASSERT_EQ(acdbRegApp(L"dblnk"), RTNORM);
  const AcDbObjectId volume = addText(0, 20, L"+210.00");
  {
    Opened<AcDbText> text(volume, AcDb::kForWrite);
    // The list is pairs of group code and value closed by 0. Each 1001 opens the data of another
    // application.
    const ResbufChain xdata(acutBuildList(1001, L"TuFang", 1000, L"350.000", 1001, L"dblnk", 1000,
                                          L"a.db;[t];k", 1040, 2.5, 1070, 7, 0));
    ASSERT_EQ(text->setXData(xdata.get()), Acad::eOk);
  }
  addText(0, 40, L"无数据");
  CapturedOutput out;
  ASSERT_TRUE(run(L"LIST", {L"all", L""}));
  const std::wstring listed = out.text();
  std::size_t at = listed.find(L"text +210.00");
  for (const wchar_t* expected :
       {L"Xdata application \"TuFang\"", L"1000: 350.000", L"Xdata application \"dblnk\"",
        L"1000: a.db;[t];k", L"1040: 2.5000", L"1070: 7", L"text 无数据"}) {
    ASSERT_NE(at, std::wstring::npos) << listed;
    // Every search starts where the previous match was found, so the loop checks the order of the
    // rows as well as their presence.
    at = listed.find(expected, at);
    EXPECT_NE(at, std::wstring::npos) << expected << "\n" << listed;
  }
  EXPECT_EQ(listed.find(L"Xdata", listed.find(L"text 无数据")), std::wstring::npos) << listed;
}

}  // namespace
