// Wipeout masks: the text mask's outline, TxtMask and TukMask with their groups, and the
// wipeout module loaded on demand.
#include "building/masks/masks.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>

#include "building/common/tests/buildings_fixture.h"
#include "building/masks/masks_commands.h"
#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"
#include "host/db/wipeout.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/text_box.h"

namespace {

using namespace buildingtest;

// Sets an environment variable for one scope and restores the earlier state at its end, telling a
// variable that was unset from one that was empty. Only the name's pointer is kept, so the name
// must outlive the object, as a literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (old) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Whether the point lies inside the closed polygon (even-odd rule).
bool inside(const AcGePoint3dArray& polygon, double x, double y) {
  bool in = false;
  for (int i = 0, j = polygon.length() - 1; i < polygon.length(); j = i++) {
    const AcGePoint3d& a = polygon[i];
    const AcGePoint3d& b = polygon[j];
    // The first test passes only when the edge's ends lie on different sides of y, so the division
    // cannot be by zero, and the repeated closing vertex, an edge of no length, is skipped. For
    // (1.5, 1.5) in the left half, only the edge at x = 50 from y 0 to 10 and the one at x = 0
    // straddle y; 1.5 < 50 toggles, 1.5 < 0 does not, so the point is inside.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Fixture with the wipeout module loaded: helpers put texts, rectangles and references into the
// drawing, run() plays a command with scripted answers, and the others read back the wipeouts,
// groups and outlines it left.
class Masks : public BuildingModuleTest {
 protected:
  // MaskText, called directly by a test, does not load the module itself, so the class has to be
  // registered beforehand.
  Masks() { acrxLoadModule(building::kWipeoutModule, false); }

  AcDbObjectId addText(const AcGePoint3d& at, const wchar_t* string, double height, double rotation,
                       const wchar_t* layer = L"0") {
    auto* text = new AcDbText(at, string, drawing.db.textstyle(), height, rotation);
    text->setLayer(layer);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(text, id));
    text->close();
    return id;
  }
  AcDbObjectId addRectangle(double x0, double y0, double x1, double y1, const CString& layer) {
    const AcDbObjectId id = addPolyline(rectangle(x0, y0, x1, y1), zeros(5));
    Opened<AcDbPolyline> p(id, AcDb::kForWrite);
    // The fifth point repeats the first. It has to go, because the frame search accepts only
    // polylines of exactly four vertices.
    p->removeVertexAt(4);
    p->setLayer(layer.GetString());
    return id;
  }
  // A reference on the layer of a block holding a line and, when asked, an attribute definition.
  AcDbObjectId addReference(const wchar_t* name, bool attributed, const CString& layer) {
    const AcDbObjectId block = addBlock(drawing.db, name);
    appendToBlock(block, new AcDbLine({0, 0, 0}, {5, 0, 0}));
    if (attributed)
      appendToBlock(block, new AcDbAttributeDefinition({0, 2, 0}, L"v", L"TAG", L"?"));
    // Inserted at (70, 2), so its line lies in the lower band of the test frame, where a mask
    // would cover it.
    auto* reference = new AcDbBlockReference({70, 2, 0}, block);
    reference->setLayer(layer.GetString());
    return appendToBlock(drawing.db.modelSpaceId(), reference);
  }
  // The ids come in the order of the space's entity list, which the tests use to tell first from
  // second. Derived classes count too, and ids that cannot be opened are left out.
  std::vector<AcDbObjectId> modelOf(AcRxClass* cls) const {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbEntity> e(id, AcDb::kForRead); e && e->isKindOf(cls)) ids.push_back(id);
    return ids;
  }
  std::vector<AcDbObjectId> groups() {
    std::vector<AcDbObjectId> ids;
    AcDbDictionary* dict = nullptr;
    if (acdbGetGroupDictionary(&drawing.db, dict, AcDb::kForRead) != Acad::eOk) return ids;
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; !it->done(); it->next()) ids.push_back(it->objectId());
    dict->close();
    return ids;
  }
  // Also checks the description and the flags, so a test that reads a group's members verifies how
  // the group was made as well.
  std::vector<AcDbObjectId> membersOf(AcDbObjectId group) const {
    Opened<AcDbGroup> g(group, AcDb::kForRead);
    AcDbObjectIdArray ids;
    g->allEntityIds(ids);
    EXPECT_EQ(std::wstring(g->description()), L"PXA_GROUP");
    EXPECT_TRUE(g->isAnonymous());
    EXPECT_TRUE(g->isSelectable());
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  }
  static AcGePoint3dArray outlineOf(AcDbObjectId wipeout) {
    Opened<AcDbWipeout> w(wipeout, AcDb::kForRead);
    AcGePoint3dArray vertices;
    EXPECT_EQ(w->getVertices(vertices), Acad::eOk);
    return vertices;
  }
  // Returns what the command printed. Answers left over fail the test, which catches a command
  // that stopped asking too early.
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    command();
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
};

// The expected outline is worked out here from the measured text box, apart from the mask code,
// for an unturned text, one turned by 30 degrees and one upside down.
TEST_F(Masks, ATextMaskLiesAMarginOutsideTheTextBoxTurnedWithTheText) {
  struct Case {
    AcGePoint3d position;
    double height, rotation;
  };
  const Case cases[] = {{{0, 0, 0}, 10, 0}, {{100, 50, 0}, 10, M_PI / 6}, {{-20, 5, 0}, 2.5, M_PI}};
  for (const Case& c : cases) {
    const AcDbObjectId id = addText(c.position, L"规划ABC", c.height, c.rotation);
    AcGePoint2d lower, upper;
    ASSERT_TRUE(plandb::measureTextBox(L"规划ABC", c.height, 1.0, 0.0, L"Standard", lower, upper));
    // The margin follows the text height: 3.5 for height 10 and 0.875 for height 2.5.
    const double m = 0.35 * c.height;
    const AcGePoint2d corners[] = {{lower.x - m, lower.y - m},
                                   {upper.x + m, lower.y - m},
                                   {upper.x + m, upper.y + m},
                                   {lower.x - m, upper.y + m},
                                   {lower.x - m, lower.y - m}};
    AcDbObjectId wipeout, copy;
    ASSERT_EQ(building::MaskText(id, wipeout, copy), 1);
    const AcGePoint3dArray outline = outlineOf(wipeout);
    ASSERT_EQ(outline.length(), 5);
    const double cs = std::cos(c.rotation), sn = std::sin(c.rotation);
    for (int i = 0; i < 5; ++i) {
      const AcGePoint2d& p = corners[i];
      // The corners are relative to the text's position, so they are turned first and shifted
      // afterwards. In the last case, turned by pi about (-20, 5), a corner p lands at (-20 - p.x,
      // 5 - p.y).
      EXPECT_NEAR(outline[i].x, c.position.x + p.x * cs - p.y * sn, 1e-9) << i;
      EXPECT_NEAR(outline[i].y, c.position.y + p.x * sn + p.y * cs, 1e-9) << i;
    }
  }
}

TEST_F(Masks, TxtMaskRecreatesEachTextAboveItsMaskAndGroupsThemForOnePick) {
  M_GetLayerText(L"DX-DIX", 1);
  const CString layer = M_GetLayerText(L"DX-DIX", 0);
  const AcDbObjectId first = addText({0, 0, 0}, L"一号楼", 5, 0, layer.GetString());
  const AcDbObjectId second = addText({0, 40, 0}, L"二号楼", 5, 0);
  // Multiline text has another DXF name than the filter's "text", so it must survive although it
  // is among the picked entities.
  auto* paragraph = new AcDbMText;
  paragraph->setContents(L"多行");
  paragraph->setLocation({0, 80, 0});
  AcDbObjectId mtext;
  ASSERT_TRUE(M_Append(paragraph, mtext));
  paragraph->close();
  // Starts from 0 so that the bit found set afterwards can only come from the command.
  pxaSetShortVar(L"PICKSTYLE", 0);

  const std::wstring printed =
      run(&building::TxtMask, {handleOf(first), handleOf(second), handleOf(mtext), L""});
  EXPECT_NE(printed.find(L"选择需屏蔽的文字:"), std::wstring::npos) << wideToUtf8(printed);

  EXPECT_TRUE(first.isErased());
  EXPECT_TRUE(second.isErased());
  EXPECT_FALSE(mtext.isErased());
  EXPECT_EQ(pxaShortVar(L"PICKSTYLE", 0) & 1, 1);
  const std::vector<AcDbObjectId> masks = modelOf(AcDbWipeout::desc());
  const std::vector<AcDbObjectId> texts = modelOf(AcDbText::desc());
  ASSERT_EQ(masks.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  const std::vector<AcDbObjectId> made = groups();
  ASSERT_EQ(made.size(), 2u);
  const CString layers[] = {layer, L"0"};
  const wchar_t* strings[] = {L"一号楼", L"二号楼"};
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  // The position in the space's entity list; a later entity is drawn above an earlier one.
  const auto place = [&](AcDbObjectId id) {
    const auto& all = space->entityIds();
    return std::find(all.begin(), all.end(), id) - all.begin();
  };
  for (int i = 0; i < 2; ++i) {
    // Pairing by index relies on the groups being listed in the order they were filed, which is
    // the order the texts were picked. The mask comes first in its group because TxtMask appends
    // it first.
    EXPECT_EQ(membersOf(made[size_t(i)]),
              (std::vector<AcDbObjectId>{masks[size_t(i)], texts[size_t(i)]}));
    EXPECT_LT(place(masks[size_t(i)]), place(texts[size_t(i)]));  // the text is drawn above
    Opened<AcDbText> text(texts[size_t(i)], AcDb::kForRead);
    EXPECT_EQ(std::wstring(text->textStringConst()), strings[i]);
    EXPECT_EQ(M_GetEntLayer(text.get()), layers[i]);
    Opened<AcDbWipeout> mask(masks[size_t(i)], AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(mask.get()), layers[i]);
  }
  space.close();

  // A pick on the second text takes its mask too.
  CapturedOutput out;
  // The second text stands at (0, 40) with height 5, so this point hits it and stays clear of the
  // first text at y = 0. The empty answer ends the selection.
  ScriptedAnswers answers{L"3,41.5", L""};
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
  AcDbObjectIdArray picked;
  M_GetObjectIdsBySname(ss.name(), picked);
  EXPECT_EQ(std::set<AcDbObjectId>(picked.begin(), picked.end()),
            (std::set<AcDbObjectId>{texts[1], masks[1]}))
      << wideToUtf8(out.text());
}

// A frame of 100 by 60 whose inner rectangle leaves a band 10 wide on all sides, plus one
// reference with an attribute definition and one without, all on the layer that TukMask selects
// from.
class FrameMasks : public Masks {
 protected:
  FrameMasks() {
    layer = M_GetLayerText(L"TX-TUK", 1);
    // Added before the inner one, because the mask code takes the first four-vertex polyline as
    // the outer rectangle.
    outer = addRectangle(0, 0, 100, 60, layer);
    inner = addRectangle(10, 10, 90, 50, layer);
    signs = addReference(L"会签", true, layer);
    logo = addReference(L"标志", false, layer);
  }
  CString layer;
  AcDbObjectId outer, inner, signs, logo;
};

TEST_F(FrameMasks, TheBandIsCoveredByTwoHalvesAndTheFrameComesBackAboveThem) {
  const std::wstring printed = run(&building::TukMask, {L"all", L""});
  EXPECT_NE(printed.find(L"选择图框的外框、内框和会签:"), std::wstring::npos)
      << wideToUtf8(printed);
  EXPECT_FALSE(acdbWipeoutFramesShown(&drawing.db));

  const std::vector<AcDbObjectId> masks = modelOf(AcDbWipeout::desc());
  ASSERT_EQ(masks.size(), 2u);
  const AcGePoint3dArray left = outlineOf(masks[0]), right = outlineOf(masks[1]);
  // The cut is at x = (10 + 90) / 2 = 50. The outline starts on the outer edge at (50, 0), goes up
  // the cut to (50, 10), round the inner rectangle's left side to (50, 50), up to (50, 60), and
  // back round the outer left side.
  const std::vector<AcGePoint3d> leftCorners = {{50, 0, 0},  {50, 10, 0}, {10, 10, 0},
                                                {10, 50, 0}, {50, 50, 0}, {50, 60, 0},
                                                {0, 60, 0},  {0, 0, 0},   {50, 0, 0}};
  ASSERT_EQ(left.length(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(left[i].isEqualTo(leftCorners[size_t(i)])) << i;
  // Every point of the band lies under exactly one half; none inside or outside the frame does.
  for (double x = -4.5; x < 105; x += 3)
    for (double y = -4.5; y < 65; y += 3) {
      // Samples start at -4.5 and go in steps of 3, so their coordinates end in .5 and miss the
      // edges at 0, 10, 50, 60, 90 and 100, where the inside test would be ambiguous.
      const bool band =
          x > 0 && x < 100 && y > 0 && y < 60 && !(x > 10 && x < 90 && y > 10 && y < 50);
      // Adding the two results tells the errors apart: a gap gives 0 in the band, an overlap gives
      // 2.
      EXPECT_EQ(int(inside(left, x, y)) + int(inside(right, x, y)), band ? 1 : 0) << x << "," << y;
    }
  for (AcDbObjectId mask : masks) {
    Opened<AcDbWipeout> w(mask, AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(w.get()), layer);
  }

  // The rectangles and the plain reference are re-created above the masks; the attributed one
  // keeps its place and stays out of the group.
  EXPECT_TRUE(outer.isErased());
  EXPECT_TRUE(inner.isErased());
  EXPECT_TRUE(logo.isErased());
  EXPECT_FALSE(signs.isErased());
  const std::vector<AcDbObjectId> made = groups();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<AcDbObjectId> members = membersOf(made[0]);
  // Two wipeouts and the copies of the outer rectangle, the inner one and the plain reference.
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0], masks[0]);
  EXPECT_EQ(members[1], masks[1]);
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  const std::vector<AcDbObjectId> order = space->entityIds();
  // The group lists its members in the order they were appended to the space, so the last five
  // entities must be these, in this sequence. It would fail if a copy were made before a mask.
  EXPECT_EQ(std::vector<AcDbObjectId>(order.end() - 5, order.end()), members);
  EXPECT_EQ(std::count(members.begin(), members.end(), signs), 0);
}

// The selection holds a single four-vertex polyline, so TukMask returns before it re-creates or
// groups anything, and both entities must still be there.
TEST_F(FrameMasks, WithoutTwoFourVertexLinesNothingIsMadeOrPrinted) {
  const std::wstring printed = run(&building::TukMask, {handleOf(outer), handleOf(logo), L""});
  EXPECT_EQ(printed.find(L"找不到"), std::wstring::npos);
  EXPECT_TRUE(modelOf(AcDbWipeout::desc()).empty());
  EXPECT_TRUE(groups().empty());
  EXPECT_FALSE(outer.isErased());
  EXPECT_FALSE(logo.isErased());
  // The masks' frames are switched off before anything is selected, and stay off.
  EXPECT_FALSE(acdbWipeoutFramesShown(&drawing.db));
  // Switched on again so that the next check shows the cancelled run itself turned them off.
  acdbSetWipeoutFramesShown(&drawing.db, true);
  run(&building::TukMask, {L"*cancel*"});
  EXPECT_FALSE(acdbWipeoutFramesShown(&drawing.db));
}

TEST_F(Masks, TheWipeoutModuleIsLoadedFromTheSearchPathOrItsAbsenceTold) {
  // The fixture's constructor has loaded it, and a loaded module would be accepted without a
  // search.
  acrxUnloadModule(building::kWipeoutModule);
  TemporaryFolder empty(L"masks-dist");
  const std::string emptyPath = wideToUtf8(empty.path().GetString());
  {
    // Pointing the variable at an empty folder makes the search fail. The old value returns at the
    // end of the block, which the successful load at the end of the test depends on.
    ScopedEnv dist("PXA_DIST", emptyPath.c_str());
    CapturedOutput out;
    EXPECT_EQ(building::LoadWipeoutModule(), 0);
    EXPECT_EQ(out.text(), L"\n找不到CAD扩展工具的\"acwipeout.arx\"文件!");
    CapturedOutput commandOut;
    building::TxtMask();  // ends before asking anything
    EXPECT_EQ(commandOut.text(), L"\n找不到CAD扩展工具的\"acwipeout.arx\"文件!");
  }
  {
    const CString broken = joinPath(empty.path(), L"broken.arx");
    // The file exists but holds plain text, so the search succeeds and the load fails, giving the
    // other message. It is closed before the attempt so that its content is on disk.
    CFile file(broken, CFile::modeCreate | CFile::modeWrite);
    file.Write("no module", 9);
    file.Close();
    ScopedEnv support("PXA_SUPPORT_PATH", emptyPath.c_str());
    CapturedOutput out;
    EXPECT_EQ(building::LoadModuleFile(L"broken.arx"), 0);
    EXPECT_EQ(out.text(), L"\n加载\"broken.arx\"文件出错!");
  }
  CapturedOutput out;
  // With the environment restored, the same call finds the module, loads it and prints nothing.
  EXPECT_EQ(building::LoadWipeoutModule(), 1);
  EXPECT_EQ(M_IsModuleLoaded(building::kWipeoutModule), 1);
  EXPECT_EQ(out.text(), L"");
}

}  // namespace
