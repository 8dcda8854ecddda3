// Frames from two polylines, bordered texts from texts with the remembered border choice, and
// the styled-line dialog opened once.
#include <gtest/gtest.h>

#include "building/drafting/tests/drafting_fixture.h"
#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/drafting/drafting_commands.h"
#include "building/drafting/drafting_memory.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace buildingtest;

class Drafting : public DraftingTest {
 protected:
  // Appends a text of height 2.5 at x on the X axis and closes it, since a command can't open it
  // for write while it is still open here.
  AcDbObjectId addText(const wchar_t* text, double x, const wchar_t* layer) {
    auto* t = new AcDbText(AcGePoint3d(x, 0, 0), text, AcDbObjectId::kNull, 2.5, 0);
    t->setDatabaseDefaults();
    t->setLayer(layer);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(t, id));
    t->close();
    return id;
  }
  // The flag starts at -1, so a read that leaves it untouched can't pass for hidden or shown.
  int borderOf(AcDbObjectId id) {
    int flag = -1;
    Opened<AcdbPxaText>(id, AcDb::kForRead)->borderflg(flag);
    return flag;
  }
};

// Answer 1: texts become bordered texts on their layers and bordered texts get their border;
// the next run offers 1. Answer 2 shows no border and is offered next.
TEST_F(Drafting, TextsBecomeBorderedTextsWithTheRememberedChoice) {
  // The layer has to exist before addText can put a text on it.
  M_MakeLayer(L"文字", 3, 0);
  addText(L"一号楼", 0, L"文字");
  {
    ScriptedAnswers answers{L"all", L"", L"0"};
    building::mkpxatext();
  }
  ASSERT_EQ(all<AcdbPxaText>().size(), 1u);
  // The second run meets both kinds at once: this plain text, and the bordered text left by the
  // first run, which was given no border.
  addText(L"二号楼", 20, L"0");
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"all", L"", L"1"};
    building::mkpxatext();
  }
  // The <0> is the choice remembered from the first run.
  EXPECT_NE(out.text().find(L"\n是否显示边框[隐藏(0)/显示(1)]<0>:"), std::wstring::npos);
  const std::vector<AcDbObjectId> boxed = all<AcdbPxaText>();
  ASSERT_EQ(boxed.size(), 2u);
  EXPECT_TRUE(all<AcDbText>().empty());
  for (AcDbObjectId id : boxed) EXPECT_EQ(borderOf(id), 1);
  EXPECT_EQ(Opened<AcDbEntity>(boxed[0], AcDb::kForRead)->layerName(), L"文字");
  {
    CapturedOutput again;
    ScriptedAnswers answers{L"all", L"", L"2"};
    building::mkpxatext();
    EXPECT_NE(again.text().find(L"<1>:"), std::wstring::npos);
  }
  // Choice 2 gives the same flag as 0, yet the memory keeps 2 and not 0.
  for (AcDbObjectId id : boxed) EXPECT_EQ(borderOf(id), 0);
  EXPECT_EQ(building::draftingMemory().borderChoice, 2);
}

TEST_F(Drafting, AMultilineTextIsNotSelectable) {
  auto* note = new AcDbMText;
  note->setDatabaseDefaults();
  note->setContents(L"说明");
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(note, id));
  note->close();
  // Only the selection is answered; a border question would find no answer waiting.
  ScriptedAnswers answers{L"all", L""};
  building::mkpxatext();
  EXPECT_EQ(answers.remaining(), 0u) << "nothing selected ends the command before the question";
  EXPECT_TRUE(all<AcdbPxaText>().empty());
  EXPECT_EQ(all<AcDbMText>(), std::vector<AcDbObjectId>{id});
}

TEST_F(Drafting, AFrameComesFromTwoPolylinesAndNothingElse) {
  M_MakeLayer(L"图框", 1, 0);
  const AcDbObjectId outer = addPolyline(rectangle(0, 0, 420, 297), zeros(5));
  Opened<AcDbEntity>(outer, AcDb::kForWrite)->setLayer(L"图框");
  const AcDbObjectId inner = addPolyline(rectangle(25, 5, 415, 292), zeros(5));
  auto* line = new AcDbLine(AcGePoint3d(500, 0, 0), AcGePoint3d(600, 0, 0));
  AcDbObjectId lineId;
  M_Append(line, lineId);
  line->close();
  struct Case {
    AcDbObjectId outer, inner;
    std::size_t frames;
  };
  // The order matters: the two refused pairs (one polyline given twice, and a line as the outer)
  // must leave their entities intact for the last pair to succeed.
  for (const Case& c : {Case{outer, outer, 0}, Case{lineId, inner, 0}, Case{outer, inner, 1}}) {
    ScriptedAnswers picks{handleOf(c.outer), handleOf(c.inner)};
    building::exptukuan();
    EXPECT_EQ(all<AcdbPxaTukuan>().size(), c.frames);
  }
  const AcDbObjectId frame = all<AcdbPxaTukuan>()[0];
  EXPECT_EQ(Opened<AcDbEntity>(frame, AcDb::kForRead)->layerName(), L"图框");
  // The frame replaces both polylines: an erased entity no longer opens, while the unrelated line
  // still does.
  EXPECT_FALSE(Opened<AcDbEntity>(outer, AcDb::kForRead));
  EXPECT_FALSE(Opened<AcDbEntity>(inner, AcDb::kForRead));
  EXPECT_TRUE(Opened<AcDbEntity>(lineId, AcDb::kForRead));
}

TEST_F(Drafting, TheStyledLineDialogOpensOnceAndKeepsTheFocus) {
  building::mkpxaline();
  building::mkpxaline();
  ASSERT_NE(building::styledLineDialog(), nullptr);
  // The transcript records each opening, so a single entry after two calls means the second one
  // reused the dialog.
  EXPECT_EQ(std::count(runner.transcript().begin(), runner.transcript().end(),
                       CString(L"open 109 \"绘景观分析线\"")),
            1);
  EXPECT_TRUE(pxaDialogKeepsFocus(*building::styledLineDialog()));
  EXPECT_EQ(building::M_DestroyMkPxalineDlg(), 1);
  EXPECT_EQ(building::styledLineDialog(), nullptr);
  // With no dialog left, the call still returns 1.
  EXPECT_EQ(building::M_DestroyMkPxalineDlg(), 1);
}

}  // namespace
