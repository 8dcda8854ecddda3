// The drawing file search and the list's texts: the order of a folder tree, folders named like
// drawings, links never followed, a stop mid-search, sizes, attribute letters and the sort.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "object/tools/file_browser/file_rows.h"
#include "object/tools/file_browser/file_search.h"

using namespace object::file_browser;
namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder of its own: file() fills it, found() searches it and returns
// what was reported, in the order reported.
class FolderTree : public ::testing::Test {
 protected:
  // Missing parent folders are made first, so "sub/deeper/d.dwg" needs no set-up. The content is
  // one letter repeated, which makes the size on disk equal to bytes.
  void file(const std::string& relative, std::size_t bytes = 1) {
    const fs::path path = root() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << std::string(bytes, 'x');
  }
  fs::path root() const { return fs::path(nativePath(folder.path())); }
  // The paths found below the root, the root's own part left out.
  std::vector<std::string> found(SearchEnd* end = nullptr, std::stop_source* stopper = nullptr,
                                 int stopAfter = -1) {
    std::vector<std::string> paths;
    // The separator belongs to the part cut off: without it a result would read "/sub/c.dwg"
    // instead of "sub/c.dwg".
    const CString top = withTrailingSeparator(folder.path());
    std::stop_source own;
    // The token handed to the search and the stop requested in the callback must come from the
    // same source, whether the caller gave one or not.
    std::stop_source& source = stopper ? *stopper : own;
    const SearchEvents events{{}, [&](const DrawingFile& f) {
                                paths.push_back(wideToUtf8(f.path.Mid(top.GetLength()).GetString()));
                                // The stop is requested from inside the report of a file. The
                                // default of -1 never equals a size, so such a search runs to its
                                // end.
                                if (int(paths.size()) == stopAfter) source.request_stop();
                              }};
    const SearchEnd ended = searchDrawingFiles(folder.path(), source.get_token(), events);
    if (end) *end = ended;
    return paths;
  }
  TemporaryFolder folder;
};

}  // namespace

// notes.txt, .hidden.dwg and the content of .git must not appear, while plans.dwg is a folder and
// is entered rather than reported.
TEST_F(FolderTree, DrawingsOfAFolderComeBeforeThoseOfItsSubfoldersAndLinksAreNotFollowed) {
  for (const char* name : {"b.dwg", "A.DWG", "notes.txt", ".hidden.dwg", "sub/c.dwg",
                           "sub/deeper/d.dwg", "z/e.dwg", "plans.dwg/f.dwg", ".git/g.dwg"})
    file(name);
  // This link leads back to the root, so following it would go round in a circle; link.dwg below
  // has a drawing's name but leads to a folder whose drawing is already found through z.
  fs::create_directory_symlink(root(), root() / "sub" / "loop");
  fs::create_directory_symlink(root() / "z", root() / "link.dwg");
  const fs::path before = fs::current_path();
  SearchEnd end{};
  EXPECT_EQ(found(&end), (std::vector<std::string>{"A.DWG", "b.dwg", "plans.dwg/f.dwg",
                                                   "sub/c.dwg", "sub/deeper/d.dwg", "z/e.dwg"}));
  EXPECT_EQ(end, SearchEnd::finished);
  EXPECT_EQ(fs::current_path(), before) << "the search moved the process's current folder";
}

TEST_F(FolderTree, AStopEndsTheSearchAtItsNextEntryAndAMissingFolderReportsNothing) {
  for (const char* name : {"a.dwg", "b.dwg", "sub/c.dwg"}) file(name);
  std::stop_source stopper;
  SearchEnd end{};
  // The stop comes with the first file, so b.dwg in the same folder is already left out.
  EXPECT_EQ(found(&end, &stopper, 1), std::vector<std::string>{"a.dwg"});
  EXPECT_EQ(end, SearchEnd::stopped);

  int reported = 0;
  // Both callbacks raise the same counter, so a missing folder may not be announced as a folder
  // either.
  const SearchEvents count{[&](const CString&) { ++reported; }, [&](const DrawingFile&) { ++reported; }};
  EXPECT_EQ(searchDrawingFiles(joinPath(folder.path(), L"missing"), {}, count),
            SearchEnd::notEntered);
  EXPECT_EQ(reported, 0);
}

TEST_F(FolderTree, TheListsTextsForSizesAttributesAndTheReadOnlyArchivedFile) {
  struct SizeCase {
    std::uintmax_t size;
    const wchar_t* text;
  };
  // 999 and 1000 lie on either side of the first comma; 5,000,000,000 does not fit in 32 bits.
  for (const SizeCase& c : {SizeCase{0, L"0"}, {999, L"999"}, {1000, L"1,000"},
                            {1234567, L"1,234,567"}, {5000000000ULL, L"5,000,000,000"}})
    EXPECT_EQ(sizeText(c.size), CString(c.text)) << c.size;

  EXPECT_EQ(attributeLetters(0), CString(L"........"));
  EXPECT_EQ(attributeLetters(0xFF), CString(L"COTNSRHA"));
  file("ro.dwg", 1234567);
  const CString path = joinPath(folder.path(), L"ro.dwg");
  // Write permission goes for owner, group and others alike, so the file is read-only for whoever
  // asks.
  fs::permissions(nativePath(path), fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(attributeLetters(fileAttributesOf(path)), CString(L".....R.A"));
  // No .x.dwg was created, so these letters come without a file of that name on the disk.
  EXPECT_EQ(attributeLetters(fileAttributesOf(joinPath(folder.path(), L".x.dwg"))),
            CString(L"......HA"));

  std::vector<DrawingFile> files;
  searchDrawingFiles(folder.path(), {}, {{}, [&](const DrawingFile& f) { files.push_back(f); }});
  // Only ro.dwg was made in this folder; the assertion also guards the index below.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(sizeText(files[0].size), CString(L"1,234,567"));
}

TEST(ColumnSort, SizesCompareByValueAndTextsWithoutRegardToCase) {
  // As texts "999" would come after "1,234,567"; by value it comes first. The last argument set to
  // false turns the sign round.
  EXPECT_LT(compareColumnTexts(kSizeColumn, L"999", L"1,234,567", true), 0);
  EXPECT_GT(compareColumnTexts(kSizeColumn, L"999", L"1,234,567", false), 0);
  EXPECT_GT(compareColumnTexts(kNameColumn, L"999", L"1,234,567", true), 0) << "names as texts";
  EXPECT_EQ(compareColumnTexts(kNameColumn, L"/a/B.dwg", L"/a/b.DWG", true), 0);
}
