// The hatch-pattern picker: the patterns both the pattern file and the slide library know, under
// the slide's name and sorted; the preview by entry number; the chosen name after OK; missing
// files, slides that do not draw and directory entries outside the file.
#include "property/framework/hatch_picker/get_pat_name_dlg.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/gi/tests/slide_bytes.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/pattern_names.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

using property::CGetPatNameDlg;
using slidestest::SlideBytes;

// A slide of one line in the colour index.
std::string lineSlide(int colour) {
  return SlideBytes(100, 100).colour(colour).vector(10, 10, 90, 90).end().text();
}

// A library of the slides in order, each entry's offset as given or else where its bytes lie.
struct LibrarySlide {
  std::string name;
  std::string bytes;
  std::uint32_t offset = 0;
};
std::string slideLibraryBytes(const std::vector<LibrarySlide>& slides) {
  std::string library("AutoCAD Slide Library 1.0\r\n\x1a", 28);
  library.resize(32, '\0');
  std::uint32_t at = std::uint32_t(32 + 36 * (slides.size() + 1));
  std::string data;
  for (const LibrarySlide& slide : slides) {
    std::string entry = slide.name;
    entry.resize(32, '\0');
    const std::uint32_t offset = slide.offset ? slide.offset : at + std::uint32_t(data.size());
    for (int i = 0; i < 4; ++i) entry += static_cast<char>(offset >> (8 * i));
    library += entry;
    data += slide.bytes;
  }
  library.append(36, '\0');
  return library + data;
}

// The installation folder the picker reads: the registry's and the file search's.
class InstallationScope {
 public:
  explicit InstallationScope(const CString& folder) {
    if (const char* dist = std::getenv("PXA_DIST")) saved_ = dist;
    setenv("PXA_DIST", nativePath(folder.GetString()).c_str(), 1);
    TestRegistry::set(L"pxadir", folder.GetString());
  }
  ~InstallationScope() {
    if (saved_.empty())
      unsetenv("PXA_DIST");
    else
      setenv("PXA_DIST", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

class HatchPicker : public RunnerTest {
 protected:
  TestRegistry registry;
  TemporaryFolder install{L"hatch-picker"};
  InstallationScope scope{install.path()};
  CGetPatNameDlg dlg;

  void write(const wchar_t* file, const std::string& bytes) {
    const CString path = install.path() + L"/" + file;
    makeFolders(folderOf(path).GetString());
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
  }
  void writePatterns(const std::string& text) { write(L"support/acad.pat", text); }
  void writeLibrary(const std::vector<LibrarySlide>& slides) {
    write(L"sys64/cad2012/pxa.slb", slideLibraryBytes(slides));
  }

  // The list's rows as "label | entry", and the rows with a picture.
  std::vector<CString> rows() const {
    std::vector<CString> all;
    for (int row = 0; row < dlg.m_list.GetItemCount(); ++row)
      all.push_back(dlg.m_list.GetItemText(row, 0) + L" | " + dlg.m_list.GetItemText(row, 1));
    return all;
  }
  std::vector<CString> pictured() const {
    std::vector<CString> all;
    for (int row = 0; row < dlg.m_list.GetItemCount(); ++row)
      if (const int image = dlg.m_list.GetItemImage(row); dlg.m_images.image(image))
        all.push_back(dlg.m_list.GetItemText(row, 0));
    return all;
  }
  // What the dialog showed at each answer: the title, the preview's strokes and the list.
  struct Seen {
    CString title;
    CString preview;
    std::vector<CString> rows, pictured;
    UINT selected;
  };
  std::vector<Seen> seen;
  void watch() {
    actions.beforeAnswer = [this](size_t) {
      seen.push_back({dlg.GetWindowText(), dlg.m_preview.GetPictureName(), rows(), pictured(),
                      dlg.m_list.GetSelectedCount()});
    };
  }
};

// Patterns in capitals, slides in small letters and the other way round; a slide of no pattern,
// a pattern of no slide, and a level-1 slide.
class HatchPickerOnALibrary : public HatchPicker {
 protected:
  void SetUp() override {
    writePatterns("*NET, Square grid\n0,0,0,0,1\n*BRICK,b\n*ZIG, z\n*stars\n*ALONE, no slide\n");
    writeLibrary({{"zig", lineSlide(1)},
                  {"NOPAT", lineSlide(2)},
                  {"net", lineSlide(3)},
                  {"BRICK", SlideBytes(100, 100, 1).end().text()},
                  {"STARS", lineSlide(5)}});
  }
};

TEST_F(HatchPickerOnALibrary, ListsThePatternsSortedUnderTheSlidesNamesWithTheirEntryNumbers) {
  play({L"click cancel"});
  watch();
  dlg.m_patName = L"ANGLE";
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rows,
            (std::vector<CString>{L"BRICK | 3", L"net | 2", L"STARS | 4", L"zig | 0"}));
  EXPECT_EQ(seen[0].pictured, (std::vector<CString>{L"net", L"STARS", L"zig"}))
      << "the level-1 slide has no picture";
  EXPECT_EQ(dlg.m_slides.size(), 5u);
  EXPECT_EQ(seen[0].title, L"选择填充图案-\"ANGLE\"") << "no item of that name: nothing shown";
  EXPECT_EQ(seen[0].preview, L"");
}

TEST_F(HatchPickerOnALibrary, PreviewsTheChosenItemsEntryAndOkGivesItsName) {
  play({L"choose 1000 zig", L"choose 1000 BRICK", L"click ok"});
  watch();
  dlg.m_patName = L"NET";
  ASSERT_EQ(dlg.DoModal(), IDOK) << transcript();
  EXPECT_EQ(dlg.m_patName, L"BRICK");
  ASSERT_EQ(seen.size(), 3u);
  // The given name selects "net", entry 2, drawn in green.
  EXPECT_EQ(seen[0].title, L"选择填充图案-\"net\"");
  EXPECT_NE(seen[0].preview.Find(L"#00FF00"), -1) << seen[0].preview;
  EXPECT_EQ(seen[1].title, L"选择填充图案-\"zig\"");
  EXPECT_NE(seen[1].preview.Find(L"#FF0000"), -1) << seen[1].preview;
  // A slide that does not draw leaves the preview as it was.
  EXPECT_EQ(seen[2].title, L"选择填充图案-\"BRICK\"");
  EXPECT_EQ(seen[2].preview, seen[1].preview);
}

TEST_F(HatchPickerOnALibrary, AClickOnEmptySpaceDeselectsAndOkKeepsTheChosenName) {
  play({L"choose 1000 STARS", L"click 1000", L"click ok"});
  watch();
  ASSERT_EQ(dlg.DoModal(), IDOK) << transcript();
  EXPECT_EQ(dlg.m_patName, L"STARS");
  EXPECT_EQ(seen.back().selected, 0u);
  EXPECT_EQ(seen.back().title, L"选择填充图案-\"STARS\"");
  EXPECT_NE(seen.back().preview.Find(L"#0000FF"), -1) << seen.back().preview;
}

TEST_F(HatchPicker, MissingFilesGiveAnEmptyListAndOkKeepsTheName) {
  struct Case {
    const char* what;
    bool patterns, library;
  };
  for (const Case& c : {Case{"no acad.pat", false, true}, Case{"no pxa.slb", true, false}}) {
    TemporaryFolder other{L"hatch-picker-missing"};
    InstallationScope elsewhere(other.path());
    const CString file = other.path() + (c.patterns ? L"/support/acad.pat" : L"/sys64/cad2012/pxa.slb");
    makeFolders(folderOf(file).GetString());
    std::ofstream(nativePath(file.GetString()), std::ios::binary)
        << (c.patterns ? std::string("*NET\n") : slideLibraryBytes({{"NET", lineSlide(1)}}));
    CGetPatNameDlg picker;
    picker.m_patName = L"NET";
    play({L"click ok"});
    ASSERT_EQ(picker.DoModal(), IDOK) << c.what;
    EXPECT_EQ(picker.m_list.GetItemCount(), 0) << c.what;
    EXPECT_EQ(picker.m_patName, L"NET") << c.what;
  }
}

// An entry whose slide would run past the file is listed without a picture and shows none; so
// is the entry before it, whose slide runs to that offset.
TEST_F(HatchPicker, AnEntryOutsideTheFileIsListedWithoutAPicture) {
  writePatterns("*NET\n*DOTS\n*ZIG\n");
  writeLibrary({{"ZIG", lineSlide(1)}, {"NET", lineSlide(3)}, {"DOTS", lineSlide(5), 0x7FFFFFF0}});
  play({L"choose 1000 NET", L"choose 1000 DOTS", L"click ok"});
  watch();
  ASSERT_EQ(dlg.DoModal(), IDOK) << transcript();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].rows, (std::vector<CString>{L"DOTS | 2", L"NET | 1", L"ZIG | 0"}));
  EXPECT_EQ(seen[0].pictured, (std::vector<CString>{L"ZIG"}));
  for (const Seen& s : seen) EXPECT_EQ(s.preview, L"") << s.title;
  EXPECT_EQ(dlg.m_patName, L"DOTS");
}

// The library the build ships: a slide for every pattern of the shipped pattern file, each drawn.
TEST(HatchPickerLibrary, TheShippedLibraryHoldsADrawnSlideOfEveryPattern) {
  const CString dist = CString(PXA_SOURCE_DIR) + L"/dist/";
  std::ifstream in(nativePath((dist + L"support/acad.pat").GetString()), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::vector<CString> patterns = plandb::patternNamesIn(text);
  ASSERT_FALSE(patterns.empty());
  const std::vector<property::PatSlideEntry> entries =
      property::LoadPatSlideEntries(dist + L"sys64/cad2012/" + property::kPatSlideLibrary);
  ASSERT_EQ(entries.size(), patterns.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, patterns[i]);
    const std::unique_ptr<CDC> icon = property::RenderPatSlide(entries[i], 32);
    ASSERT_TRUE(icon) << entries[i].name.str();
    // More than the frame: some pixel inside it is not white (a solid fill's slide is the
    // outline of its square).
    if (entries[i].name == L"SOLID") continue;
    const AcGiPicture& picture = icon->picture();
    bool drawn = false;
    for (std::uint32_t y = 1; y + 1 < picture.height && !drawn; ++y)
      for (std::uint32_t x = 1; x + 1 < picture.width && !drawn; ++x)
        drawn = picture.pixels[y * picture.width + x] != 0xFFFFFFFF;
    EXPECT_TRUE(drawn) << entries[i].name.str();
  }
}

}  // namespace
