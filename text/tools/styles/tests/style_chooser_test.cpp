// The style chooser: the names it offers (families of the machine, styles of the drawing, the
// single-line styles whose big fonts are found) and the style it makes current on OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/sysvars.h"
#include "host/gi/tests/shx_test_fonts.h"
#include "host/rx/print.h"
#include "host/win/controls_list.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/styles/dialogs/get_style.h"
#include "text/tools/styles/font_names.h"
#include "text/tools/styles/style_maker.h"

namespace {

// One support folder for the whole program; each test puts the big fonts it wants into it.
const std::wstring& supportFolder() {
  // The three statics are set up in this order on the first call only: the folder is made,
  // registered as a support folder, and its path kept. The comma expression turns the registering
  // call into an initializer, so it runs once.
  static TemporaryFolder folder(L"styles");
  static const bool added = (pxaAddSupportFolder(folder.path().GetString()), true);
  (void)added;
  static const std::wstring path = folder.path().GetString();
  return path;
}

// Plays scripted lines against the chooser. The drawing is new for each test, but the support
// folder lasts for the whole program, so TearDown has to take the big fonts out again.
class StyleChooser : public RunnerTest {
 protected:
  TestDrawing drawing;
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override {
    // Removing a file that is not there is no error, so every row can be tried whichever fonts the
    // test put in.
    for (const text::SingleLineStyle& row : text::singleLineStyles())
      std::filesystem::remove(std::filesystem::path(supportFolder()) / row.bigFont);
  }

  void putBigFont(const wchar_t* name) {
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(shx_test::writeFile(wideToUtf8(supportFolder() + L"/" + name),
                                    shx_test::bigFont()));
  }
  // Adds a style with a shape font of its own.
  void addStyle(const wchar_t* name, const wchar_t* font) {
    auto style = std::make_unique<AcDbTextStyleTableRecord>();
    style->setName(name);
    style->setFileName(font);
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, style.get()), Acad::eOk);
    // The drawing owns the record once it is added, so it is released and closed, not deleted.
    style.release()->close();
  }
  // Runs the chooser; `offered` gets the list's items and `shown` the name shown, as it opens.
  INT_PTR run(std::initializer_list<const wchar_t*> lines, std::set<std::wstring>* offered,
              CString* shown = nullptr) {
    text::cGetStyle chooser;
    // Taken before play() hands over the lines, so that a second run in the same test counts from
    // its own first action and not from that of the run before.
    const size_t first = actions.lines.size();  // this dialog's first action
    actions.beforeAnswer = [&](size_t next) {
      if (next != first) return;
      // The controls are read from inside the hook because they hold their contents while the
      // dialog is up, and DoModal returns only after it has closed.
      auto* list = static_cast<CListBox*>(chooser.GetDlgItem(text::cGetStyle::kNames));
      // A null `offered` ends the loop before its first pass.
      for (int i = 0; offered && i < list->GetCount(); ++i) {
        CString item;
        list->GetText(i, item);
        offered->insert(item.GetString());
      }
      if (shown) *shown = chooser.GetDlgItem(text::cGetStyle::kChosen)->GetWindowText();
    };
    play(lines);
    return chooser.DoModal();
  }
  // Joins the font file and the big font file with "+", as in "txt.shx+hztxt.shx"; a style without
  // a big font ends in a bare "+".
  std::wstring fileNameOf(const wchar_t* style) {
    AcDbObjectId id;
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForRead);
    if (table->getAt(style, id) != Acad::eOk) return L"(none)";
    Opened<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
    return record->fileName() + L"+" + record->bigFontFileName();
  }
  CString currentStyle() { return text::currentTextStyleName(&drawing.db); }
};

TEST_F(StyleChooser, SingleLineStylesAreOfferedWhenTheirBigFontsAreFound) {
  struct Case {
    std::vector<const wchar_t*> bigFonts;
    std::set<std::wstring> offered;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {}},
           {{L"hztxt.shx"}, {L"单线宋体"}},
           {{L"hzdx.shx", L"hztxt1.shx"}, {L"单线楷体", L"单线黑体"}},
           {{L"hztxt.shx", L"hzdx.shx", L"hztxt1.shx"}, {L"单线宋体", L"单线楷体", L"单线黑体"}},
       }) {
    // Called by hand to empty the support folder between cases. Otherwise hztxt.shx from the
    // second case would still offer 单线宋体 in the third, where it must be missing.
    TearDown();
    for (const wchar_t* font : c.bigFonts) putBigFont(font);
    std::set<std::wstring> offered;
    ASSERT_EQ(run({L"click cancel"}, &offered), IDCANCEL) << transcript();
    // Only these three names are compared, since the list also holds font families and the
    // drawing's own styles. Each count is 0 or 1, so a name offered wrongly fails as well as one
    // left out.
    for (const wchar_t* name : {L"单线宋体", L"单线楷体", L"单线黑体"})
      EXPECT_EQ(offered.count(name), c.offered.count(name)) << wideToUtf8(name);
  }
}

TEST_F(StyleChooser, OffersChineseTrueTypeFamiliesAndTheDrawingsStylesOnce) {
  addStyle(L"DejaVu Sans", L"txt.shx");
  addStyle(L"单线楷体", L"txt.shx");  // a style of the drawing is offered without its big font
  std::set<std::wstring> offered;
  CString shown;
  ASSERT_EQ(run({L"click cancel"}, &offered, &shown), IDCANCEL) << transcript();
  // These three come from the font enumeration, so the test needs a host that reports them.
  EXPECT_TRUE(offered.count(L"宋体"));
  EXPECT_TRUE(offered.count(L"黑体"));
  EXPECT_TRUE(offered.count(L"文泉驿微米黑"));
  EXPECT_TRUE(offered.count(L"Standard"));
  EXPECT_TRUE(offered.count(L"DejaVu Sans"));  // as a style only
  EXPECT_TRUE(offered.count(L"单线楷体"));
  for (const std::wstring& name : offered) {
    EXPECT_NE(name[0], L'@') << wideToUtf8(name);
    EXPECT_NE(name, L"WenQuanYi Micro Hei");  // a Latin name from the enumeration
  }
  // A new drawing's current style is the name shown before anything is chosen.
  EXPECT_EQ(shown, L"Standard");
  for (const CString& family : text::chineseTrueTypeFamilies())
    EXPECT_GE(unsigned(family[0]), 0x80u) << wideToUtf8(family.GetString());
}

TEST_F(StyleChooser, OkMakesTheChosenStyleCurrentAndSetsTheTextSize) {
  putBigFont(L"hztxt.shx");
  // The height is stored as text; the check on textsize below expects it back as the number 5.0.
  M_SetXrecord(L"字体高度", L"5.00");
  CapturedOutput out;
  ASSERT_EQ(run({L"choose 1000 单线宋体", L"click ok"}, nullptr), IDOK) << transcript();
  EXPECT_EQ(currentStyle(), L"单线宋体");
  EXPECT_EQ(fileNameOf(L"单线宋体"), L"txt.shx+hztxt.shx");
  EXPECT_NE(out.text().find(L"\n当前字型是:单线宋体"), std::wstring::npos);
  EXPECT_DOUBLE_EQ(drawing.db.textsize(), 5.0);

  // This name has no single-line row, so the style is made from a TrueType face, and the checks
  // below read font() instead of the file names.
  ASSERT_EQ(run({L"choose 1000 宋体", L"click ok"}, nullptr), IDOK) << transcript();
  EXPECT_EQ(currentStyle(), L"宋体");
  AcDbObjectId id;
  {
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForRead);
    ASSERT_EQ(table->getAt(L"宋体", id), Acad::eOk);
  }
  Opened<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
  std::wstring face;
  // The starting values are the opposite of what is expected, so a font() that left them unwritten
  // would fail the checks.
  bool bold = true, italic = true;
  int charset = 0, pitch = 0;
  ASSERT_EQ(record->font(face, bold, italic, charset, pitch), Acad::eOk);
  EXPECT_EQ(face, L"宋体");
  EXPECT_FALSE(bold || italic);
  EXPECT_EQ(charset, 134);
  // The value of kChooserPitchAndFamily, not the writer's 49.
  EXPECT_EQ(pitch, 34);
}

TEST_F(StyleChooser, AnExistingStyleKeepsItsFontAndCancelChangesNothing) {
  addStyle(L"宋体", L"mine.shx");  // both a family and a style
  // No big font is put in the support folder, so this name can be chosen only because the drawing
  // already has the style.
  addStyle(L"单线宋体", L"other.shx");
  for (const wchar_t* name : {L"宋体", L"单线宋体"}) {
    // The joined string is a temporary that lives until run() has returned, so the pointer to it
    // stays good while the dialog plays.
    ASSERT_EQ(run({(std::wstring(L"choose 1000 ") + name).c_str(), L"click ok"}, nullptr), IDOK)
        << transcript();
    EXPECT_EQ(currentStyle(), name);
  }
  // Nothing after the "+" and the font file unchanged: choosing the name did not write the family
  // or the row's fonts over the style.
  EXPECT_EQ(fileNameOf(L"宋体"), L"mine.shx+");
  EXPECT_EQ(fileNameOf(L"单线宋体"), L"other.shx+");
  std::wstring error;
  // Set by hand after the OK runs, so that a cancelled chooser that still wrote a text size would
  // show up as something other than 9.
  pxaSetSysVarFromText(L"TEXTSIZE", L"9", error);
  ASSERT_EQ(run({L"choose 1000 Standard", L"click cancel"}, nullptr), IDCANCEL);
  EXPECT_EQ(currentStyle(), L"单线宋体");
  EXPECT_DOUBLE_EQ(drawing.db.textsize(), 9.0);
}

TEST_F(StyleChooser, ARefusedNameMakesNoStyleAndLeavesTheCurrentOne) {
  // A symbol name may not contain "<", so no record enters the table and the id is null.
  // makeTextStyleCurrent then finds no such style and returns false before it touches the current
  // one.
  EXPECT_TRUE(text::ensureTextStyle(&drawing.db, L"a<b", nullptr, 34).isNull());
  EXPECT_FALSE(text::makeTextStyleCurrent(&drawing.db, L"a<b"));
  EXPECT_EQ(currentStyle(), L"Standard");
}

}  // namespace

namespace {

// Uses no fixture, because the fixture would bring a drawing along; the runner is therefore put
// together and installed by hand before DoModal. The failure shows only in the printed message:
// the dialog still returns IDOK.
TEST(StyleChooserWithoutADrawing, OkSaysTheStyleCouldNotBeSet) {
  InspectingActions actions;
  actions.lines = {L"click ok"};
  SilentOutput output;
  DialogRunner runner(actions, output);
  ScopedDialogRunner installed(runner);
  CapturedOutput out;
  text::cGetStyle chooser;
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_NE(out.text().find(L"\n字型设置失败."), std::wstring::npos);
}

}  // namespace
