// The slide library window: slides listed with their own icons, renamed, deleted, exported and
// written as a library; the preview only while exactly one item is selected.
#include "vexo/furniture/slides/dialogs/slide_window.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/furniture/slides/dialogs/slide_items.h"
#include "vexo/furniture/slides/slide_library.h"
#include "host/gi/tests/slide_bytes.h"

namespace {

// Drives the window without a user: play hands over the answers to coming choosers and message
// boxes, then the test calls the handler that asks for them. Answers must therefore be played
// before the call and in the order of the questions. What was shown is checked in the transcript.
class SlideWindow : public RunnerTest {
 protected:
  // Members are built in this order and destroyed in reverse, so the window goes first, while the
  // folder, drawing and registry still exist.
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder folder{L"vexo-slide-window"};
  vexo::CSlide window;

  // The window must exist before OnInitDialog runs, as with a real dialog, where that message
  // arrives once the controls are there.
  void SetUp() override {
    window.createWindow();
    window.OnInitDialog();
  }

  // A slide file whose one vertical vector stands at x = 10 k, so that each draws differently.
  CString slideFile(const wchar_t* name, int k) {
    // The slide is 100 units wide, so k from 0 to 10 keeps the vector inside it.
    const std::string bytes =
        slidestest::SlideBytes(100, 100).vector(10 * k, 0, 10 * k, 100).end().text();
    const CString path = folder.path() + L"/" + name;
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
    return path;
  }
  // All paths go into one answer line, so a single run of the chooser returns several files, as a
  // multiple selection would.
  void insertFiles(std::initializer_list<CString> paths) {
    std::wstring line = L"file";
    for (const CString& p : paths) line += L" " + std::wstring(p.GetString());
    play({line.c_str()});
    window.OnAddSlides();
  }
  // The answers follow the dialogs: the file, then yes to the question about replacing when the
  // target exists, then ok to the closing message, which appears on success and on failure alike.
  // Set replacing exactly when the target is already there.
  void saveTo(const CString& path, bool replacing = false) {
    const std::wstring line = L"file " + std::wstring(path.GetString());
    play({line.c_str()});
    if (replacing) play({L"click yes"});
    play({L"click ok"});
    window.OnSaveLibrary();
  }
  std::vector<CString> labels() const {
    std::vector<CString> all;
    for (int row = 0; row < window.m_list.GetItemCount(); ++row)
      all.push_back(window.m_list.GetItemText(row, 0));
    return all;
  }
  // Item -1 stands for every item in the list control, so the first call clears the whole
  // selection before the given rows are set.
  void selectOnly(std::initializer_list<int> rows) {
    window.m_list.SetItemState(-1, 0, LVIS_SELECTED);
    for (int row : rows) window.m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  }
  CString caption() {
    CString text;
    window.GetDlgItemText(vexo::CSlide::kCaption, text);
    return text;
  }
  CString fileWith(const wchar_t* name, const std::string& bytes) {
    const CString path = folder.path() + L"/" + name;
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
    return path;
  }
  // A failed load is reported but does not stop the test, so callers assert the size before they
  // index the result.
  static std::vector<vexo::SlideEntry> readBack(const CString& path) {
    std::vector<vexo::SlideEntry> entries;
    CString why;
    EXPECT_TRUE(vexo::LoadSlideLibrary(path, entries, why)) << why;
    return entries;
  }
};

TEST_F(SlideWindow, OpeningALibraryListsItsSlidesByNameWithTheirDirectoryIndices) {
  const CString a = slideFile(L"a.sld", 1);
  const int length = int(std::filesystem::file_size(nativePath(a.GetString())));
  // All three entries share one slide file; the names and their order are what matters here.
  const vexo::SlideEntry c{L"c", a, 0, length}, first{L"a", a, 0, length}, b{L"b", a, 0, length};
  const CString library = folder.path() + L"/three.slb";
  ASSERT_TRUE(vexo::SaveSlideLibrary(library, {&c, &first, &b}));
  insertFiles({a});  // opening replaces what was listed
  const std::wstring chosen = L"file " + std::wstring(library.GetString());
  play({chosen.c_str()});
  window.OnOpenLibrary();
  EXPECT_EQ(labels(), (std::vector<CString>{L"a", L"b", L"c"})) << transcript();
  // The library holds c, a, b while the list is sorted by name, so row 0 shows index 1 for a and
  // row 2 shows index 0 for c.
  EXPECT_EQ(window.m_list.GetItemText(0, 1), L"1");
  EXPECT_EQ(window.m_list.GetItemText(2, 1), L"0");
  // Three and not four: the record of the file inserted before is gone along with its row.
  EXPECT_EQ(window.m_slides.size(), 3u);
}

TEST_F(SlideWindow, EveryItemKeepsItsOwnIconAfterDeletingAndInsertingAgain) {
  const CString same = slideFile(L"same.sld", 1);
  // The same file twice gives two items of equal name, told apart by the number in the second
  // column.
  insertFiles({same, same});
  EXPECT_EQ(labels(), (std::vector<CString>{L"same", L"same"}));
  EXPECT_NE(window.m_list.GetItemText(0, 1), window.m_list.GetItemText(1, 1));

  window.m_list.DeleteAllItems();
  // Each file has its vector at another place, so an icon shown for the wrong item differs in its
  // pixels.
  insertFiles({slideFile(L"s1.sld", 1), slideFile(L"s2.sld", 2), slideFile(L"s3.sld", 3),
               slideFile(L"s4.sld", 4), slideFile(L"s5.sld", 5)});
  selectOnly({0, 1});  // the icons at 0 and 1 come free; 3 stays in use
  play({L"click yes"});
  window.OnDelete();
  EXPECT_EQ(labels(), (std::vector<CString>{L"s3", L"s4", L"s5"})) << transcript();
  // If the new slide's icon took a number still in use, for instance one derived from the item
  // count of 3, it would overwrite the picture of a remaining item.
  insertFiles({slideFile(L"s6.sld", 6)});
  ASSERT_EQ(window.m_list.GetItemCount(), 4);
  for (int row = 0; row < 4; ++row) {
    // Goes from the row to its slide record through the item, because after deletions a row number
    // need not be the record's number.
    const int record = vexo::SlideItemRecord(window.m_list, row);
    const PxaIconImage* shown = window.m_images.image(window.m_list.GetItemImage(row));
    // Draws the record afresh at 32 pixels and compares it with the stored icon, which proves that
    // picture and record belong together.
    std::unique_ptr<CDC> drawn = vexo::RenderSlideEntry(window.m_slides[record], 32);
    ASSERT_TRUE(shown && drawn);
    EXPECT_EQ(shown->pixels, drawn->picture().pixels) << "row " << row;
  }
}

TEST_F(SlideWindow, ARenamedItemShowsItsWholeNameAndTheLibraryItsFirst31Characters) {
  insertFiles({slideFile(L"old.sld", 1), slideFile(L"other.sld", 2)});
  ASSERT_EQ(labels(), (std::vector<CString>{L"old", L"other"})) << transcript();
  const std::wstring forty(40, L'x');
  const std::wstring rename = L"cell 1000 0 0 " + forty;
  // The numbers before the text include the row and the column. The second and third lines give
  // the other item its own name and then an empty one; both pass without an error and its name
  // stays as it was.
  for (const std::wstring& line : {rename, std::wstring(L"cell 1000 1 0 other"),
                                    std::wstring(L"cell 1000 1 0 ")}) {
    CString error;
    EXPECT_TRUE(applyDialogAction(window, line.c_str(), error)) << wideToUtf8(error.str());
  }
  EXPECT_EQ(window.m_list.GetItemText(0, 0), CString(forty.c_str()));
  // The list shows all 40 characters while the record holds 31, the most that fits the library's
  // name field.
  EXPECT_EQ(window.m_slides[0].name, CString(forty.substr(0, 31).c_str()));
  EXPECT_EQ(window.m_slides[1].name, L"other");
  saveTo(folder.path() + L"/renamed.slb");
  const std::vector<vexo::SlideEntry> back = readBack(folder.path() + L"/renamed.slb");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, CString(forty.substr(0, 31).c_str()));
}

TEST_F(SlideWindow, ASaveWritesTheListedSlidesInListOrderAndAnEmptyListItsHeaderAlone) {
  insertFiles({slideFile(L"b.sld", 1), slideFile(L"a.sld", 2), slideFile(L"c.sld", 3)});
  // The list stands sorted as a, b, c although b came first, so row 1 is b and a and c remain to
  // be saved.
  selectOnly({1});
  play({L"click yes"});
  window.OnDelete();
  saveTo(folder.path() + L"/two.slb");
  EXPECT_NE(transcript().find("\n存盘完成。\" ok"), std::string::npos) << transcript();
  const std::vector<vexo::SlideEntry> back = readBack(folder.path() + L"/two.slb");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, L"a");
  EXPECT_EQ(back[1].name, L"c");

  // Emptying the list control is enough for an empty library, so a save goes by the rows listed
  // and not by the slide records. The 68 bytes are the header and the zero entry.
  window.m_list.DeleteAllItems();
  saveTo(folder.path() + L"/empty.slb");
  EXPECT_EQ(std::filesystem::file_size(nativePath((folder.path() + L"/empty.slb").GetString())),
            68u);
}

TEST_F(SlideWindow, ALibraryThatCannotBeWrittenIsToldAndTheTargetLeftAsItWas) {
  insertFiles({slideFile(L"a.sld", 1)});
  const CString target = folder.path() + L"/taken.slb";
  makeFolders(target + L"/inside");  // a folder of that name: no file can replace it
  // The target's name exists, so the question about replacing comes first and is answered yes; the
  // failure must come from the write itself.
  saveTo(target, true);
  const std::string t = transcript();
  EXPECT_NE(t.find("幻灯库文件存盘失败!"), std::string::npos) << t;
  EXPECT_NE(t.find("taken.slb"), std::string::npos) << t;
  // The failure message must stand alone, with no word of success beside it.
  EXPECT_EQ(t.find("存盘完成"), std::string::npos) << t;
  EXPECT_TRUE(folderExists(target + L"/inside"));
}

TEST_F(SlideWindow, ExportWritesTheSelectedSlidesIntoAFolderWithoutTrailingSeparator) {
  insertFiles({slideFile(L"a.sld", 1), slideFile(L"b.sld", 2), slideFile(L"c.sld", 3),
               slideFile(L"d.sld", 4)});
  // Given without a separator at its end, so the export has to add one. Otherwise a would be
  // written beside the folder as outa.sld.
  const CString into = folder.path() + L"/out";
  makeFolders(into);
  // Row 1 is left out, so an export that ran over a range of rows would also write b and count
  // four.
  selectOnly({0, 2, 3});
  const std::wstring chosen = L"folder " + std::wstring(into.GetString());
  play({chosen.c_str(), L"click ok"});
  window.OnExport();
  EXPECT_NE(transcript().find("\"已成功生成3个文件。\" ok"), std::string::npos) << transcript();
  for (const wchar_t* name : {L"/a.sld", L"/c.sld", L"/d.sld"})
    EXPECT_TRUE(fileExists(into + name)) << wideToUtf8(name);
  EXPECT_FALSE(fileExists(into + L"/b.sld"));
}

TEST_F(SlideWindow, ThePreviewChangesOnlyWhileExactlyOneItemIsSelected) {
  insertFiles({slideFile(L"a.sld", 1), slideFile(L"b.sld", 2)});
  play({L"menu 40013"});  // the right click's popup selects every item
  window.OnRightClick();
  EXPECT_EQ(window.m_list.GetSelectedCount(), 2u) << transcript();
  // One item is selected before the preview is asked for, because the call goes by the selection
  // as well as by the record it is given.
  selectOnly({0});
  window.ShowSlidePreview(0);
  EXPECT_EQ(caption(), L"a:\n(0/2)");
  // With two items selected, asking for record 1 must leave the caption of record 0 standing.
  selectOnly({0, 1});
  window.ShowSlidePreview(1);
  EXPECT_EQ(caption(), L"a:\n(0/2)");
  window.ShowSlidePreview(7);  // no such record
  EXPECT_EQ(caption(), L"a:\n(0/2)");
}

// What is not a whole slide is refused by name, as slidin refuses it, and nothing of it is
// listed or saved.
TEST_F(SlideWindow, InsertingWhatIsNotAWholeSlideRefusesItByName) {
  const std::string whole = slidestest::SlideBytes(100, 100).vector(0, 0, 100, 100).end().text();
  struct Case {
    const wchar_t* file;
    std::string bytes;
    const char* told;
  };
  // Ten bytes end inside the header, and short.sld lacks just the last byte of its end record. A
  // whole slide of level 1 is told apart from these by a message about its version.
  const Case cases[] = {
      {L"cut.sld", whole.substr(0, 10), "无效的幻灯片文件!"},
      {L"zeros.sld", std::string(64, '\0'), "无效的幻灯片文件!"},
      {L"hello.sld", "hello world", "无效的幻灯片文件!"},
      {L"short.sld", whole.substr(0, whole.size() - 1), "无效的幻灯片文件!"},
      {L"old.sld", slidestest::SlideBytes(100, 100, 1).end().text(), "幻灯片文件版本号不对!"},
  };
  for (const Case& c : cases) {
    const CString path = fileWith(c.file, c.bytes);
    const std::wstring chosen = L"file " + std::wstring(path.GetString());
    play({chosen.c_str(), L"click ok"});
    window.OnAddSlides();
    const std::string t = transcript();
    EXPECT_NE(t.find(c.told), std::string::npos) << t;
    // The message also carries the full path followed by a colon, so the user learns which file
    // was refused.
    EXPECT_NE(t.find(wideToUtf8(path.str()) + ": "), std::string::npos) << t;
  }
  // A good slide afterwards shows that the refusals left neither a row nor a record: the list and
  // the saved library hold this one alone.
  insertFiles({slideFile(L"good.sld", 1)});
  EXPECT_EQ(labels(), (std::vector<CString>{L"good"})) << transcript();
  saveTo(folder.path() + L"/only.slb");
  const std::vector<vexo::SlideEntry> back = readBack(folder.path() + L"/only.slb");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, L"good");
}

TEST_F(SlideWindow, ALibraryCutShortIsRefusedByNameAndTheListStaysAsItWas) {
  const CString a = slideFile(L"a.sld", 1);
  const int length = int(std::filesystem::file_size(nativePath(a.GetString())));
  // Both entries read the same file, so the slides are equal and the damage below can touch only
  // the second.
  const vexo::SlideEntry one{L"one", a, 0, length}, two{L"two", a, 0, length};
  const CString library = folder.path() + L"/two.slb";
  ASSERT_TRUE(vexo::SaveSlideLibrary(library, {&one, &two}));
  std::string bytes;
  {
    // The inner block closes the stream before the bytes are used.
    std::ifstream in(nativePath(library.GetString()), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The last five bytes are the end record of two bytes and three of the vector before it. Slide
  // two is therefore cut while slide one stays whole, yet the library is refused altogether.
  const CString cut = fileWith(L"cut.slb", bytes.substr(0, bytes.size() - 5));
  insertFiles({a});
  // Opening replaces the list and adding extends it, but neither may touch it for a refused
  // library. Opening must therefore not clear the list before the load has succeeded.
  for (bool opening : {true, false}) {
    const std::wstring chosen = L"file " + std::wstring(cut.GetString());
    play({chosen.c_str(), L"click ok"});
    if (opening)
      window.OnOpenLibrary();
    else
      window.OnAddLibrary();
    const std::string t = transcript();
    EXPECT_NE(t.find("无效的幻灯库文件!"), std::string::npos) << t;
    // The transcript doubles the quotes.
    EXPECT_NE(t.find(wideToUtf8(cut.str()) +
                     ": 幻灯片 \"\"two\"\": the slide ends before its end record"),
              std::string::npos)
        << t;
    EXPECT_EQ(labels(), (std::vector<CString>{L"a"})) << opening;
    // The records are checked beside the rows, since slides added without a row would not show in
    // the labels.
    EXPECT_EQ(window.m_slides.size(), 1u) << opening;
  }
}

TEST_F(SlideWindow, ExportAsksBeforeReplacingAFileOfTheSameName) {
  insertFiles({slideFile(L"a.sld", 1), slideFile(L"b.sld", 2)});
  const CString into = folder.path() + L"/out";
  makeFolders(into);
  for (const wchar_t* name : {L"/a.sld", L"/b.sld"})
    std::ofstream(nativePath((into + name).GetString())) << "kept";
  selectOnly({0, 1});
  const std::wstring chosen = L"folder " + std::wstring(into.GetString());
  // The answers go to a, then to b, then to the closing message: a is kept, b is replaced.
  play({chosen.c_str(), L"click no", L"click yes", L"click ok"});
  window.OnExport();
  const std::string t = transcript();
  EXPECT_NE(t.find(wideToUtf8((into + L"/a.sld").str()) + " 已存在。"), std::string::npos) << t;
  // The count covers files written, so the one declined is left out.
  EXPECT_NE(t.find("\"已成功生成1个文件。\" ok"), std::string::npos) << t;
  std::ifstream kept(nativePath((into + L"/a.sld").GetString()));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  // The old text had four bytes, so a larger file means that the slide took its place.
  EXPECT_GT(std::filesystem::file_size(nativePath((into + L"/b.sld").GetString())), 4u);
}

}  // namespace
