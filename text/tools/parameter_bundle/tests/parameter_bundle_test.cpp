// The parameter bundle: its bytes, a save, restore and save round trip, refused paths, damage.
#include "text/tools/parameter_bundle/parameter_bundle.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "text/tools/parameter_bundle/bundle_format.h"

namespace {

namespace fs = std::filesystem;

// A framework string: FF FE FF, a one-byte length, UTF-16LE.
std::string frameworkString(const std::wstring& text) {
  std::string out = "\xFF\xFE\xFF";
  // One byte is enough for the short texts used here.
  out += static_cast<char>(text.size());
  for (char16_t unit : wideToUtf16(text)) out += char(unit & 0xFF), out += char(unit >> 8);
  return out;
}
std::string int32(int v) {
  std::string out;
  // Low byte first, so 5 becomes 05 00 00 00.
  for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> 8 * k & 0xFF);
  return out;
}
// The size always matches the bytes; cases with a false size put the parts together by hand.
std::string entry(const std::wstring& path, const std::string& bytes) {
  return frameworkString(path) + int32(static_cast<int>(bytes.size())) + bytes;
}

// home is the installation, other a second one to restore into, and outside the target of a link
// that leads out. The bundle lies beside home's data and lib folders, not in them, so a listing
// does not pick it up.
class Bundle : public ::testing::Test {
 protected:
  TemporaryFolder home{L"pxa-install"}, other{L"pxa-other"}, outside{L"pxa-outside"};
  CString bundle = joinPath(home.path(), L"user.prm");

  static CString at(const TemporaryFolder& folder, const wchar_t* below) {
    return joinPath(folder.path(), below);
  }
  static void put(const TemporaryFolder& folder, const wchar_t* below, const std::string& bytes) {
    const CString path = at(folder, below);
    makeFolders(folderOf(path));
    ASSERT_TRUE(writeFileAtomically(path, bytes));
  }
  static std::string read(const TemporaryFolder& folder, const wchar_t* below) {
    std::string bytes;
    readWholeFile(at(folder, below), bytes);
    return bytes;
  }
  static CString root(const TemporaryFolder& folder) { return folder.path() + L"/"; }
  void writeBundle(const std::string& bytes) { ASSERT_TRUE(writeFileAtomically(bundle, bytes)); }
  std::string bundleBytes() {
    std::string bytes;
    readWholeFile(bundle, bytes);
    return bytes;
  }
  text::BundleRestore restore(const TemporaryFolder& into, std::wstring& printed) {
    CapturedOutput out;
    const text::BundleRestore r = text::restoreParameterBundle(root(into), bundle);
    printed = out.text();
    return r;
  }
};

// Five files are listed but three saved: the empty file and the dangling link still get entries of
// size 0, so the count in the header stays 5.
TEST_F(Bundle, SavedBytesAndMessages) {
  put(home, L"data/a.dat", "AB");
  put(home, L"lib/x/y.bin", "Z");
  put(home, L"data/empty.dat", "");
  put(home, L"data/.hidden", "H");  // hidden files are packed too
  // The link's target does not exist, so the file is listed but cannot be read.
  fs::create_symlink("/nonexistent-target", nativePath(at(home, L"data/locked.dat")));
  const std::vector<CString> files = text::listParameterFiles(root(home));
  // The names within a folder are expected in sorted order, data before lib.
  ASSERT_EQ(files, (std::vector<CString>{L"data\\.hidden", L"data\\a.dat", L"data\\empty.dat",
                                         L"data\\locked.dat", L"lib\\x\\y.bin"}));
  CapturedOutput out;
  ASSERT_TRUE(text::saveParameterBundle(root(home), files, bundle));
  EXPECT_EQ(
      out.text(),
      L"\n不能打开文件：data\\empty.dat\n不能打开文件：data\\locked.dat\n共计保存了3个参数文件！");
  EXPECT_EQ(bundleBytes(), frameworkString(L"PXAPARM 5.000") + int32(5) +
                               entry(L"data\\.hidden", "H") + entry(L"data\\a.dat", "AB") +
                               entry(L"data\\empty.dat", "") + entry(L"data\\locked.dat", "") +
                               entry(L"lib\\x\\y.bin", "Z"));
}

// other already holds its own a.dat and empty.dat, so the restore shows both outcomes: a.dat is
// replaced with a backup, and empty.dat, whose entry has size 0, keeps its contents. The count is
// therefore 3(4).
TEST_F(Bundle, SaveRestoreAndSaveAgainInAnotherFolder) {
  put(home, L"data/a.dat", "AB");
  put(home, L"data/sub/deeper/c.dat", std::string(3000, 'c'));
  put(home, L"lib/x/y.bin", "Z");
  put(home, L"data/empty.dat", "");
  put(other, L"data/a.dat", "old");
  put(other, L"data/empty.dat", "kept");
  {
    CapturedOutput out;
    ASSERT_TRUE(
        text::saveParameterBundle(root(home), text::listParameterFiles(root(home)), bundle));
  }
  const std::string first = bundleBytes();
  std::wstring printed;
  text::BundleRestore r = restore(other, printed);
  EXPECT_EQ(printed, L"\n已更新了3(4)个文件！");
  EXPECT_EQ(read(other, L"data/a.dat"), "AB");
  EXPECT_EQ(read(other, L"data/a.dat.bak"), "old");
  EXPECT_EQ(read(other, L"data/sub/deeper/c.dat"), std::string(3000, 'c'));
  EXPECT_EQ(read(other, L"lib/x/y.bin"), "Z");
  EXPECT_EQ(read(other, L"data/empty.dat"), "kept");  // size 0: not restored, no backup
  EXPECT_FALSE(fileExists(at(other, L"data/empty.dat.bak")));

  restore(other, printed);  // a second restore replaces the backup
  EXPECT_EQ(read(other, L"data/a.dat.bak"), "AB");

  // Packed again from the other folder, backups aside, the bundle is the same.
  removeFile(at(other, L"data/a.dat.bak"));
  // This file and y.bin had no old copy at the first restore; their backups come from the second.
  removeFile(at(other, L"data/sub/deeper/c.dat.bak"));
  removeFile(at(other, L"lib/x/y.bin.bak"));
  // Emptied to match the copy in home, since other kept its own contents.
  writeFileAtomically(at(other, L"data/empty.dat"), "");
  CapturedOutput out;
  ASSERT_TRUE(
      text::saveParameterBundle(root(other), text::listParameterFiles(root(other)), bundle));
  EXPECT_EQ(bundleBytes(), first);
}

// Nine entries with forbidden paths come before one good entry. Each holds EVIL, which the restore
// must read past to reach GOOD, so 1(10) at the end also shows that skipping keeps the reader in
// step.
TEST_F(Bundle, PathsLeadingOutOfTheInstallationAreRefusedNamedAndNotCounted) {
  using namespace std::string_literals;
  fs::create_directories(nativePath(at(home, L"data")));
  // A link inside data that leads out: a path through it passes the check of its text, so only the
  // check on the disk can refuse it.
  fs::create_directory_symlink(nativePath(outside.path()), nativePath(at(home, L"data/link")));
  const std::wstring outsideTop = L"路径指向data\\和lib\\之外, 未恢复";
  const std::wstring throughLink = L"链接指向data\\和lib\\之外, 未恢复";
  struct Refused {
    std::wstring path, shown, why;
  };
  const std::vector<Refused> refused = {
      {L"..\\evil.dat", L"..\\evil.dat", outsideTop},
      {L"data\\..\\..\\evil.dat", L"data\\..\\..\\evil.dat", outsideTop},
      {L"c:\\evil.dat", L"c:\\evil.dat", outsideTop},
      {L"\\evil.dat", L"\\evil.dat", outsideTop},
      {L"other\\evil.dat", L"other\\evil.dat", outsideTop},
      {L"data\\link\\evil.dat", L"data\\link\\evil.dat", throughLink},
      {L"data\\link\\new\\evil.dat", L"data\\link\\new\\evil.dat", throughLink},
      {L"data\\..", L"data\\..", outsideTop},
      {L"data\\x\0y.txt"s, L"data\\x\\0y.txt", L"名称中含有NUL字符, 未恢复"},
  };
  std::string bytes = frameworkString(L"pxaparm 5.000") + int32(refused.size() + 1);  // any case
  std::wstring expected;
  for (const Refused& r : refused) {
    bytes += entry(r.path, "EVIL");
    expected += L"\n" + r.shown + L": " + r.why;
  }
  bytes += entry(L"data\\good.dat", "GOOD");
  writeBundle(bytes);
  std::wstring printed;
  restore(home, printed);
  EXPECT_EQ(printed, expected + L"\n已更新了1(10)个文件！");
  EXPECT_EQ(read(home, L"data/good.dat"), "GOOD");
  // Nothing was written through the link, not even the folder new.
  EXPECT_TRUE(fs::is_empty(nativePath(outside.path())));
  // Both paths that climb out with ".." to evil.dat would have landed beside home.
  EXPECT_FALSE(fs::exists(fs::path(nativePath(home.path())).parent_path() / "evil.dat"));
  // The name that would remain if the path were cut at its NUL.
  EXPECT_FALSE(fs::exists(nativePath(at(home, L"data/x"))));
  for (const Refused& r : refused)  // the link is found only on the disk
    EXPECT_EQ(text::isSafeBundlePath(CString(r.path)), r.path.find(L"link") != std::wstring::npos)
        << wideToUtf8(r.shown);
}

// Three cases break the second entry after a whole a.dat and two fail in the header, which
// aWritten tells apart. b.dat must be untouched in all five.
TEST_F(Bundle, DamageStopsTheRestoreWithTheOldFilesInPlace) {
  put(home, L"data/b.dat", "old b");
  // Declares two entries but holds one; the cases append what follows.
  const std::string good =
      frameworkString(L"PXAPARM 5.000") + int32(2) + entry(L"data\\a.dat", "AAAA");
  struct Case {
    const char* what;
    std::string bytes;
    const wchar_t* message;
    bool aWritten;
  };
  // The first case announces 10 bytes and holds 3. The second gives a path of 10 units and then
  // one byte; its literal is split so that d is not read as part of the hex escape. The fourth has
  // one of the four bytes of the count.
  for (const Case& c : std::initializer_list<Case>{
           {"contents cut short", good + frameworkString(L"data\\b.dat") + int32(10) + "new",
            L"已更新了1(2)个文件！", true},
           {"path cut short",
            good + "\xFF\xFE\xFF\x0A"
                   "d",
            L"已更新了1(2)个文件！", true},
           {"negative size", good + frameworkString(L"data\\b.dat") + int32(-5),
            L"已更新了1(2)个文件！", true},
           {"header cut short", frameworkString(L"PXAPARM 5.000") + "\x02", L"已更新了0(0)个文件！",
            false},
           {"wrong tag", frameworkString(L"PXAPARM 4.000") + int32(0),
            L"\n版本号不对！\n已更新了0(0)个文件！", false},
       }) {
    // Removed in each round, so a.dat is there afterwards only if this case wrote it, and no
    // a.dat.bak is made.
    removeFile(at(home, L"data/a.dat"));
    writeBundle(c.bytes);
    std::wstring printed;
    restore(home, printed);
    EXPECT_NE(printed.find(c.message), std::wstring::npos) << c.what << wideToUtf8(printed);
    EXPECT_EQ(fileExists(at(home, L"data/a.dat")), c.aWritten) << c.what;
    EXPECT_EQ(read(home, L"data/b.dat"), "old b") << c.what;
    EXPECT_FALSE(fileExists(at(home, L"data/b.dat.bak"))) << c.what;
    // no temporary file is left behind
    EXPECT_EQ(text::listParameterFiles(root(home)).size(), c.aWritten ? 2u : 1u) << c.what;
  }
  std::wstring printed;
  // Without a bundle the open fails and only the closing line is printed.
  removeFile(bundle);
  restore(home, printed);
  EXPECT_EQ(printed, L"\n已更新了0(0)个文件！");
}

// The folder named a.dat makes the first entry fail. The restore then stops before b.dat, whose
// old contents stay.
TEST_F(Bundle, AFileThatCannotBeWrittenStopsTheRestore) {
  fs::create_directories(nativePath(at(home, L"data/a.dat")));  // a folder holds the name
  put(home, L"data/b.dat", "old b");
  writeBundle(frameworkString(L"PXAPARM 5.000") + int32(2) + entry(L"data\\a.dat", "AAAA") +
              entry(L"data\\b.dat", "new b"));
  std::wstring printed;
  restore(home, printed);
  EXPECT_NE(printed.find(L"\n已更新了0(2)个文件！"), std::wstring::npos) << wideToUtf8(printed);
  EXPECT_EQ(read(home, L"data/b.dat"), "old b");
}

}  // namespace
