/*
 * Writes slide libraries to real files, reads them back and compares raw bytes or directory
 * entries, so both the disk layout and the refusals are pinned. SlideBytes builds the slide bytes,
 * the fixture puts them in a folder of its own, and the library functions then work on those
 * paths. The layouts expected here have a 32 byte header, 36 bytes for each directory entry, an
 * entry of zeros and then the slides end to end. The first of n slides therefore starts at 68 + 36
 * * n, which is where 140 for two slides and 176 for three come from.
 */
#include "vexo/furniture/slides/slide_library.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/gi/tests/slide_bytes.h"

namespace {

namespace fs = std::filesystem;
using slidestest::SlideBytes;

// Reads through unsigned char so that bytes of 0x80 and above are not sign-extended into the
// higher ones. There is no range check: four bytes must follow the position.
std::uint32_t offsetAt(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// Low byte first whatever the host's own order: 5000 is 0x1388 and gives 88 13 00 00.
std::string littleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The text in the system code page.
std::string gbk(const wchar_t* text) {
  std::string bytes;
  wideToCodePage(CodePage::kGbk, text, bytes);
  return bytes;
}

// A directory entry as the file holds it.
std::string entry(const std::string& name, std::uint32_t offset) {
  // The name is padded with zeros to its 32 byte field and the offset follows, 36 bytes in all. A
  // longer name would be cut silently by the resize.
  std::string bytes = name;
  bytes.resize(32, '\0');
  return bytes + littleEndian(offset);
}

// Each test starts with an existing, empty folder and loses it afterwards, so file names can be
// reused from test to test.
class SlideLibrary : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's files. The
  // path is worked out once per fixture, so a later change of TMPDIR does not move it.
  fs::path folder = fs::temp_directory_path() / ("slide_library_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  CString path(const std::string& name) {
    return CString(utf8ToWideLenient((folder / name).string()).c_str());
  }
  // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
  // before the path is handed to the code under test.
  CString write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Describes a slide that fills its own file: offset 0, length the file's size. The entry's name
  // lacks the extension, and a second call with the same name overwrites the first file.
  vexo::SlideEntry slideFile(const std::string& name, const std::string& bytes) {
    return {CString(utf8ToWideLenient(name).c_str()), write(name + ".sld", bytes), 0,
            static_cast<std::int32_t>(bytes.size())};
  }
};

TEST_F(SlideLibrary, WritesTheDirectoryAndSlidesInListOrderAndReadsThemBack) {
  const std::string a = SlideBytes(10, 10).vector(1, 1, 9, 9).end().text();
  const std::string b = SlideBytes(20, 10).end().text();
  const std::string c = SlideBytes(5, 5).colour(2).vector(0, 0, 5, 5).vector(5, 0, 0, 5).end().text();
  // The first name is not ASCII, so the directory must hold it converted to the system code page,
  // not as the UTF-8 given here.
  const vexo::SlideEntry slides[] = {slideFile("甲", a), slideFile("b", b), slideFile("c", c)};
  std::wstring why;
  ASSERT_TRUE(vexo::SaveSlideLibrary(path("three.slb"), {&slides[0], &slides[1], &slides[2]}, &why))
      << wideToUtf8(why);

  const std::string file = read("three.slb");
  // The length is given because the text holds zero bytes: 25 characters, a line break of two,
  // 0x1A and four zeros make 32.
  EXPECT_EQ(file.substr(0, 32), std::string("AutoCAD Slide Library 1.0\r\n\x1a\0\0\0\0", 32));
  // Header 32, three entries of 36 and the zero entry of 36: 176 bytes before the first slide.
  ASSERT_EQ(file.size(), 176 + a.size() + b.size() + c.size());
  EXPECT_EQ(file.substr(32, 36), entry(gbk(L"甲"), 176));
  EXPECT_EQ(file.substr(68, 36), entry("b", 176 + a.size()));
  EXPECT_EQ(file.substr(104, 36), entry("c", 176 + a.size() + b.size()));
  EXPECT_EQ(file.substr(140, 36), std::string(36, '\0'));
  EXPECT_EQ(file.substr(176), a + b + c);

  std::vector<vexo::SlideEntry> back;
  CString problem;
  EXPECT_TRUE(vexo::LoadSlideLibrary(path("three.slb"), back, problem)) << problem;
  ASSERT_EQ(back.size(), 3u);
  // The directory stores offsets but no lengths, so a loaded length is the next slide's offset
  // less its own.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back[i].name, slides[i].name);
    EXPECT_EQ(back[i].source, path("three.slb"));
    EXPECT_EQ(back[i].length, slides[i].length);  // the last from the file's size
  }
  EXPECT_EQ(back[2].offset, std::int32_t(176 + a.size() + b.size()));
}

TEST_F(SlideLibrary, ReadsALibraryOfAnotherHeaderTextByItsDirectory) {
  const std::string a = SlideBytes(10, 10).vector(1, 1, 9, 9).end().text();
  const std::string b = SlideBytes(5, 5).end().text();
  // 28 characters and four zeros fill the same 32 bytes as the usual header, so the directory
  // still starts where the reader looks for it.
  std::string bytes = std::string("Some Other Slide Library 2.0").append(4, '\0');
  bytes += entry("in", 140) + entry("tail", std::uint32_t(140 + a.size())) + std::string(36, '\0');
  bytes += a + b;
  std::vector<vexo::SlideEntry> entries(1);  // what the list held before is kept
  CString why;
  EXPECT_TRUE(vexo::LoadSlideLibrary(write("other.slb", bytes), entries, why)) << why;
  // Loading appends, so the library's own entries start at index 1.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].name, L"in");
  EXPECT_EQ(entries[1].length, std::int32_t(a.size()));
  EXPECT_EQ(entries[2].name, L"tail");
  EXPECT_EQ(entries[2].offset, std::int32_t(140 + a.size()));
  EXPECT_EQ(entries[2].length, std::int32_t(b.size()));  // to the end of the file
}

// A library cut short or damaged is refused whole, by name and reason: nothing of it is listed.
TEST_F(SlideLibrary, WhatIsNotAWholeLibraryIsRefusedWithItsNameAndAddsNothing) {
  const std::string a = SlideBytes(10, 10).vector(1, 1, 9, 9).end().text();
  const std::string b = SlideBytes(5, 5).vector(0, 0, 5, 5).end().text();
  // Two entries and the zero entry put slide a at 140 and slide b right behind it. The cases below
  // each damage one thing in these bytes.
  std::string whole = std::string(32, '\0') + entry("a", 140) +
                      entry("b", std::uint32_t(140 + a.size())) + std::string(36, '\0') + a + b;
  std::string outside = whole;
  // The second entry starts at 68 and its offset field 32 bytes later, at 100. Moving b to 5000
  // also stretches a, whose length is taken from b's offset.
  outside.replace(68 + 32, 4, littleEndian(5000));
  std::string notASlide = whole;
  // Thirteen bytes replace thirteen, so the file's size and its offsets still hold and the slide's
  // header is the one thing wrong.
  notASlide.replace(140, 13, "hello world!!");
  struct Case {
    const char* what;
    std::string bytes;
    const wchar_t* reason;
  };
  // Byte 90 lies inside the second entry, which spans 68 to 104. At 104 both entries are complete
  // but the zero entry that ends the directory is missing.
  const Case cases[] = {
      {"cut in its last slide", whole.substr(0, whole.size() - 3),
       L"幻灯片 \"b\": the slide ends before its end record"},
      {"cut in its directory", whole.substr(0, 90), L"目录不完整"},
      {"cut before its zero entry", whole.substr(0, 104), L"目录不完整"},
      // The first slide runs up to the second's offset, past the end.
      {"an entry past the end", outside, L"幻灯片 \"a\" 超出了文件"},
      {"a slide that is none", notASlide, L"幻灯片 \"a\": no slide header"},
      {"empty", "", L"The file is empty"},
  };
  for (const Case& c : cases) {
    // The list starts with one entry, so a failed load that added entries, or cleared the list,
    // would show in the size.
    std::vector<vexo::SlideEntry> entries(1);
    CString why;
    const CString file = write("damaged.slb", c.bytes);
    EXPECT_FALSE(vexo::LoadSlideLibrary(file, entries, why)) << c.what;
    EXPECT_EQ(why, file + L": " + c.reason) << c.what;
    EXPECT_EQ(entries.size(), 1u) << c.what;
  }
  std::vector<vexo::SlideEntry> entries;
  CString why;
  EXPECT_FALSE(vexo::LoadSlideLibrary(path("none.slb"), entries, why));
  // For a file that does not exist the test asks for its name in the message and leaves the
  // wording of the reason open.
  EXPECT_NE(why.Find(L"none.slb: "), -1) << why;
}

TEST_F(SlideLibrary, ASlideWhoseSourceVanishedLeavesZerosOfItsLength) {
  const std::string a = SlideBytes(10, 10).end().text();
  vexo::SlideEntry gone = slideFile("gone", a);
  const vexo::SlideEntry kept = slideFile("kept", a);
  // Removed after its entry was made, so the entry still carries the length that the save has to
  // fill.
  fs::remove(folder / "gone.sld");
  ASSERT_TRUE(vexo::SaveSlideLibrary(path("vanished.slb"), {&gone, &kept}));
  const std::string file = read("vanished.slb");
  ASSERT_EQ(file.size(), 140 + 2 * a.size());
  // The first entry starts at 32 and its offset field at 64. The lost slide keeps its place, so
  // the offset of the one behind it stays right.
  EXPECT_EQ(offsetAt(file, 32 + 32), 140u);
  EXPECT_EQ(file.substr(140, a.size()), std::string(a.size(), '\0'));
  EXPECT_EQ(file.substr(140 + a.size()), a);
}

TEST_F(SlideLibrary, AnEmptyListWritesTheHeaderAndTheZeroEntry) {
  ASSERT_TRUE(vexo::SaveSlideLibrary(path("empty.slb"), {}));
  // 32 bytes of header and 36 of the zero entry.
  EXPECT_EQ(read("empty.slb").size(), 68u);
}

TEST_F(SlideLibrary, NamesAreCutToTheirFieldAtACharacterBoundary) {
  struct Case {
    std::wstring name;
    std::string field;
  };
  // The field's last byte is kept free, so 31 bytes are usable. A cut at 31 would split the
  // sixteenth character, hence fifteen remain, 30 bytes. The plain name of 40 letters uses all 31.
  const std::wstring sixteen(16, L'甲');  // 32 bytes in the system code page
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += gbk(L"甲");
  for (const Case& c : {Case{std::wstring(40, L'n'), std::string(31, 'n')},
                        Case{sixteen, fifteen}, Case{L"a甲b", gbk(L"a甲b")}})
    EXPECT_EQ(vexo::SlideNameBytes(CString(c.name.c_str())), c.field);
}

// The library was assembled in one temporary file of a fixed name in the shared temporary
// folder, where another user could plant a link and two runs met; now nothing is written there.
TEST_F(SlideLibrary, SavingLeavesTheSharedTemporaryFolderAlone) {
  // Stands in for the system's temporary folder, so the test can plant a file there and watch it
  // without touching the real one.
  const fs::path shared = folder / "shared";
  fs::create_directories(shared);
  std::ofstream(shared / "temp$.dat", std::ios::binary) << "someone else's";
  fs::create_directories(folder / "out");
  const char* before = std::getenv("TMPDIR");
  // Copied because a later setenv may overwrite the text getenv returned; afterwards the pointer
  // serves just to tell set from unset.
  const std::string saved = before ? before : "";
  ::setenv("TMPDIR", shared.c_str(), 1);
  const vexo::SlideEntry slide = slideFile("s", SlideBytes(1, 1).end().text());
  const bool written = vexo::SaveSlideLibrary(path("out/lib.slb"), {&slide});
  // Restored before the assertion, since a failing ASSERT leaves the test at once and later tests
  // would inherit the changed variable.
  if (before) ::setenv("TMPDIR", saved.c_str(), 1); else ::unsetenv("TMPDIR");
  ASSERT_TRUE(written);
  EXPECT_EQ(read("shared/temp$.dat"), "someone else's");
  // Exactly one file: the save must not leave a working file beside its target either.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), {}), 1);
}

TEST_F(SlideLibrary, AFailedSaveSaysWhyAndLeavesTheTargetAsItWas) {
  const vexo::SlideEntry slide = slideFile("s", SlideBytes(1, 1).end().text());
  std::wstring why;
  // The parent folder does not exist, so there is nowhere to write.
  EXPECT_FALSE(vexo::SaveSlideLibrary(path("missing/lib.slb"), {&slide}, &why));
  EXPECT_FALSE(why.empty());
  write("kept.slb", "old");
  // The target's own permission has to stop the save. A plain rename over it would need write
  // access to the folder alone and would succeed.
  fs::permissions(folder / "kept.slb", fs::perms::owner_read);
  EXPECT_FALSE(vexo::SaveSlideLibrary(path("kept.slb"), {&slide}, &why));
  EXPECT_EQ(read("kept.slb"), "old");
}

TEST_F(SlideLibrary, ExportsSlidesInsideTheFolderAndCountsOnlyThoseWritten) {
  const std::string a = SlideBytes(10, 10).end().text();
  // A hundred bytes of filler stand before the slide, so an export that ignored the offset would
  // copy the wrong bytes.
  const CString library = write("lib.slb", std::string(100, 'x') + a);
  fs::create_directories(folder / "out");
  const CString out = path("out") + L"/";
  struct Case {
    const wchar_t* name;
    std::int32_t offset, length;
    int written;
    const char* file;
  };
  // Separators and leading dots turn into underscores one for one, "../up" to "___up", which keeps
  // the file inside the folder. The last case asks for one byte more than the source holds and
  // must leave no file, not a shortened one.
  for (const Case& c : {Case{L"plain", 100, std::int32_t(a.size()), 1, "plain.sld"},
                        Case{L"../up", 100, std::int32_t(a.size()), 1, "___up.sld"},
                        Case{L"a\\b", 100, std::int32_t(a.size()), 1, "a_b.sld"},
                        Case{L"short", 100, std::int32_t(a.size()) + 1, 0, "short.sld"}}) {
    EXPECT_EQ(vexo::ExportSlide(out, c.name, library, c.offset, c.length), c.written) << c.file;
    EXPECT_EQ(fs::exists(folder / "out" / c.file), c.written == 1) << c.file;
    if (c.written) {
      EXPECT_EQ(read(std::string("out/") + c.file), a);
    }
  }
  // Three of the four cases write, and nothing else may lie in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), {}), 3);
  EXPECT_EQ(vexo::ExportSlide(out, L"none", path("none.slb"), 0, 1), 0);
}

// The buffer has the requested length beforehand. Of ten bytes, 6 + 4 ends exactly at the end and
// is read; 7 + 4 passes it and -1 lies before the start, and both leave the buffer as it was.
TEST_F(SlideLibrary, ReadsSlideBytesOnlyWhenTheSourceHoldsThemAll) {
  const CString source = write("bytes", "0123456789");
  std::string into(4, '-');
  EXPECT_EQ(vexo::ReadSlideBytes(into, source, 6, 4), 1);
  EXPECT_EQ(into, "6789");
  EXPECT_EQ(vexo::ReadSlideBytes(into, source, 7, 4), 0);
  EXPECT_EQ(vexo::ReadSlideBytes(into, source, -1, 4), 0);
  EXPECT_EQ(into, "6789");
}

}  // namespace
