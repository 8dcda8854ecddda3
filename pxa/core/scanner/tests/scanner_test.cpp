// The scan for rogue start-up files on a drive list of temporary folders: what is taken into the
// quarantine and what stays, the drives scanned, links, stopping, and the scanner's window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/drives.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "pxa/core/scanner/dialogs/killacad_dlg.h"
#include "pxa/core/scanner/quarantine.h"
#include "pxa/core/scanner/scanner.h"
#include "pxa/core/scanner/scanner_commands.h"

namespace {

namespace fs = std::filesystem;

// Carries all three parts of the signature: "::startup" is found inside "s::startup".
constexpr const char* kRogue = "(defun s::startup () (setq a (getvar \"dwgname\")) (load \"acadapp\"))";

// Gives each test a temporary tree whose folders play the drives, and a scan over them that
// returns the found and deleted counts. Files are written relative to root, and the quarantine
// lies beside the drive folders, not in them.
class Drives : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side out of each other's trees.
    root = fs::temp_directory_path() /
           ("pxa-scan-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "quarantine");
    // Only the parent is made. The scan has to create "q" itself, and a test can put a plain file
    // at that path to make this fail.
    quarantine = root / "quarantine" / "q";
  }
  void TearDown() override {
    // Drops the drive list that a test may have set, so that it does not reach the next one.
    pxaSetDrives(std::nullopt);
    std::error_code ec;
    // Errors go to `ec` here and below, so a failed clean-up does not throw out of TearDown.
    fs::permissions(root, fs::perms::all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  fs::path write(const fs::path& relative, const std::string& text) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Scans the folders as drives of their kinds; the scanner's counts, and why the first file
  // found was not taken.
  std::pair<int, int> scan(std::vector<std::pair<const char*, PxaDriveKind>> drives,
                           CString* refusal = nullptr) {
    std::vector<PxaDrive> list;
    for (const auto& [folder, kind] : drives) {
      fs::create_directories(root / folder);
      list.push_back({utf8ToWideLenient((root / folder).string() + "/"), kind});
    }
    // A default stop_token has no stop source behind it, so this scan runs to its end.
    pxa::StartupFileScanner scanner(std::stop_token{}, [](const CString&) {}, quarantine);
    scanner.ScanAllDrives(list);
    if (refusal) *refusal = scanner.refusal();
    return {scanner.found(), scanner.deleted()};
  }
  CString named(const fs::path& path) const { return utf8ToWideLenient(path.string()).c_str(); }
  fs::path root, quarantine;
};

// Three files are taken: both "acadapp.lsp" files, whatever their case or content, and the signed
// "acad.lsp" in c/a. The other "acad.lsp" files each miss a part of the signature, and ScanFolder
// does not enter ".hidden".
TEST_F(Drives, EveryAcadappAndEverySignedAcadAreTakenIntoTheQuarantine) {
  write("c/acadapp.lsp", "anything");
  write("c/deep/er/ACADAPP.LSP", "");
  write("c/a/acad.lsp", kRogue);
  write("c/b/acad.lsp", "(setq dwgname 1) (load \"acadapp\")");             // no ::startup
  write("c/c/acad.lsp", "(defun s::startup () (getvar \"DWGNAME\") \"acadapp\")");  // capitals
  write("c/d/acad.lsp", "");                                                   // empty
  write("c/.hidden/acadapp.lsp", "hidden folders are passed over");
  EXPECT_EQ(scan({{"c", PxaDriveKind::Fixed}}), std::make_pair(3, 3));
  EXPECT_FALSE(fs::exists(root / "c/acadapp.lsp"));
  EXPECT_FALSE(fs::exists(root / "c/deep/er/ACADAPP.LSP"));
  EXPECT_FALSE(fs::exists(root / "c/a/acad.lsp"));
  for (const char* stays : {"c/b/acad.lsp", "c/c/acad.lsp", "c/d/acad.lsp", "c/.hidden/acadapp.lsp"})
    EXPECT_TRUE(fs::exists(root / stays)) << stays;
  // The names are kept, numbered on a clash; the folder is its owner's alone.
  EXPECT_TRUE(fs::exists(quarantine / "acad.lsp"));
  // The two names differ only in case, so whether they stand side by side or clash is up to the
  // file system; either one is enough here.
  EXPECT_TRUE(fs::exists(quarantine / "acadapp.lsp") || fs::exists(quarantine / "ACADAPP.LSP"));
  std::ifstream kept(quarantine / "acad.lsp");
  // The file was moved with its content unchanged.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), kRogue);
  EXPECT_EQ(fs::status(quarantine).permissions(), fs::perms::owner_all);
}

// ScanAllDrives passes over two kinds and scans all others, Unknown included, so three of the five
// files are taken. They share one name, so the quarantine numbers the second and third.
TEST_F(Drives, ARemovableOrOpticalDriveIsNotScannedANetworkOrRamDriveIs) {
  for (const char* drive : {"usb", "cd", "net", "ram", "odd"}) write(std::string(drive) + "/acadapp.lsp", "x");
  EXPECT_EQ(scan({{"usb", PxaDriveKind::Removable},
                  {"cd", PxaDriveKind::CdRom},
                  {"net", PxaDriveKind::Remote},
                  {"ram", PxaDriveKind::RamDisk},
                  {"odd", PxaDriveKind::Unknown}}),
            std::make_pair(3, 3));
  EXPECT_TRUE(fs::exists(root / "usb/acadapp.lsp"));
  EXPECT_TRUE(fs::exists(root / "cd/acadapp.lsp"));
  EXPECT_FALSE(fs::exists(root / "net/acadapp.lsp"));
  EXPECT_TRUE(fs::exists(quarantine / "acadapp(2).lsp"));
  EXPECT_TRUE(fs::exists(quarantine / "acadapp(3).lsp"));
}

// A file found and not taken is told with the file, or the folder, at fault and why.
TEST_F(Drives, AFileThatCannotBeMovedIsFoundButNotDeletedAndSaysWhy) {
  const fs::path readOnly = write("c/acad.lsp", kRogue);
  // Without the owner's write bit isReadOnly refuses the file. It looks at the bit and does not
  // try to write, so the result is the same for a user whom permissions do not hold back.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
  CString refusal;
  EXPECT_EQ(scan({{"c", PxaDriveKind::Fixed}}, &refusal), std::make_pair(1, 0));
  EXPECT_TRUE(fs::exists(readOnly));
  EXPECT_EQ(refusal, named(readOnly) + L": 文件是只读的");
  // A quarantine that cannot be made leaves every file where it was.
  write("d/acadapp.lsp", "x");
  // A plain file now stands where the folder should be, so making the folder fails and take blames
  // the quarantine path instead of the file found.
  std::ofstream(quarantine) << "a file where the folder would be";
  EXPECT_EQ(scan({{"d", PxaDriveKind::Fixed}}, &refusal), std::make_pair(1, 0));
  EXPECT_TRUE(fs::exists(root / "d/acadapp.lsp"));
  EXPECT_EQ(refusal, named(quarantine) + L": 无法创建隔离文件夹 (Not a directory)");
  // A scan that took every file it found has nothing to tell.
  fs::remove(quarantine);
  // The file left in "d" by the scan before is found again and now moved, since the folder can be
  // made. The read-only file in "c" is not on this drive list.
  EXPECT_EQ(scan({{"d", PxaDriveKind::Fixed}}, &refusal), std::make_pair(1, 1));
  EXPECT_EQ(refusal, L"");
}

TEST_F(Drives, LinksAreNotFollowedSoALoopIsWalkedOnce) {
  write("c/sub/acadapp.lsp", "x");
  fs::create_directory_symlink(root / "c", root / "c/sub/back");
  const fs::path elsewhere = write("outside/acadapp.lsp", "x");
  fs::create_symlink(elsewhere, root / "c/acadapp.lsp");
  EXPECT_EQ(scan({{"c", PxaDriveKind::Fixed}}), std::make_pair(1, 1));
  EXPECT_TRUE(fs::exists(elsewhere));
}

// An "acadapp.lsp" is taken without a status message, so the messages count folders only. The
// third one asks for the stop while ScanFolder is at the start of the second sub-folder: the file
// of the first is taken already, that of the second is not.
TEST_F(Drives, AStopTakesEffectBeforeTheNextEntry) {
  for (int i = 0; i < 20; ++i) write("c/f" + std::to_string(i) + "/acadapp.lsp", "x");
  std::stop_source stop;
  int told = 0;
  pxa::StartupFileScanner scanner(
      stop.get_token(),
      [&](const CString&) {
        if (++told == 3) stop.request_stop();  // the drive and two folders were shown
      },
      quarantine);
  scanner.ScanAllDrives({{utf8ToWideLenient((root / "c").string()), PxaDriveKind::Fixed}});
  EXPECT_EQ(told, 3);
  EXPECT_LE(scanner.found(), 1);
  int left = 0;
  for (int i = 0; i < 20; ++i) left += fs::exists(root / ("c/f" + std::to_string(i) + "/acadapp.lsp"));
  // Every file is either still in its place or counted as deleted, so no move went uncounted.
  EXPECT_EQ(left, 20 - scanner.deleted());
}

TEST(Signature, NeedsAllThreePartsAsWritten) {
  EXPECT_TRUE(pxa::hasRogueSignature(kRogue));
  EXPECT_FALSE(pxa::hasRogueSignature("dwgname acadapp"));
  EXPECT_FALSE(pxa::hasRogueSignature("DWGNAME acadapp ::startup"));
  // The order of the parts and the text between them do not matter.
  EXPECT_TRUE(pxa::hasRogueSignature("::startup....acadapp..dwgname"));
}

// Adds a scripted dialog runner to the drives. The members are built from the top down and
// destroyed in reverse, so `actions` and `output` outlive the runner that refers to them, and the
// runner outlives `installed`.
class ScannerWindow : public Drives {
 protected:
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
};

TEST_F(ScannerWindow, AScanReportsItsCountsAndASecondStartCountsAfresh) {
  write("c/acadapp.lsp", "x");
  write("c/x/acad.lsp", kRogue);
  const fs::path readOnly = write("c/y/acad.lsp", kRogue);
  fs::permissions(readOnly, fs::perms::owner_read);
  pxaSetDrives(std::vector<PxaDrive>{{utf8ToWideLenient((root / "c").string()), PxaDriveKind::Fixed}});
  // Set before the dialog is made and unset after the run, so that the window's scan uses this
  // test's folder and later tests do not inherit it.
  setenv("PXA_QUARANTINE", quarantine.c_str(), 1);
  pxa::CKillacadDlg dialog;
  std::vector<CString> status;
  actions.beforeAnswer = [&](size_t line) {
    CString text;
    if (line == 2 || line == 4) {
      dialog.GetDlgItemText(148, text);
      status.push_back(text);
      EXPECT_TRUE(dialog.GetDlgItem(1)->IsWindowEnabled());
      EXPECT_FALSE(dialog.GetDlgItem(141)->IsWindowEnabled());
    }
  };
  actions.lines = {L"click ok", L"wait 10000", L"click ok", L"wait 10000", L"click cancel"};
  dialog.DoModal();
  unsetenv("PXA_QUARANTINE");
  EXPECT_FALSE(runner.failed()) << runner.firstError().GetString();
  ASSERT_EQ(status.size(), 2u);
  const CString why = named(readOnly) + L": 文件是只读的";
  // The first scan finds c/acadapp.lsp, c/x/acad.lsp and the read-only c/y/acad.lsp and moves the
  // first two. The second finds only the one left, so 3 and 2 become 1 and 0.
  EXPECT_EQ(status[0], L"查找完成!共发现3个病毒文件，已删除2个。 " + why);
  EXPECT_EQ(status[1], L"查找完成!共发现1个病毒文件，已删除0个。 " + why);  // the read-only one
  EXPECT_EQ(dialog.refusal(), why);
}

// Killacad closed after a scan that left a file where it was says why on the command line.
TEST_F(ScannerWindow, KillacadTellsWhyAFileWasNotTaken) {
  write("c/acadapp.lsp", "x");
  std::ofstream(quarantine) << "a file where the folder would be";
  pxaSetDrives(std::vector<PxaDrive>{{utf8ToWideLenient((root / "c").string()), PxaDriveKind::Fixed}});
  setenv("PXA_QUARANTINE", quarantine.c_str(), 1);
  actions.lines = {L"click ok", L"wait 10000", L"click cancel"};
  // Put in place before the command runs, so that it catches what Killacad prints once the window
  // is closed.
  CapturedOutput out;
  pxa::Killacad();
  unsetenv("PXA_QUARANTINE");
  EXPECT_EQ(out.text(), L"\n" + std::wstring(named(quarantine).GetString()) +
                            L": 无法创建隔离文件夹 (Not a directory)");
}

// The 300 files lie three folders deep, which gives the scan enough work to be still running when
// it is stopped.
TEST_F(ScannerWindow, StoppingOrClosingDuringAScanStopsIt) {
  for (int i = 0; i < 300; ++i) write("c/" + std::to_string(i) + "/a/b/acadapp.lsp", "x");
  pxaSetDrives(std::vector<PxaDrive>{{utf8ToWideLenient((root / "c").string()), PxaDriveKind::Fixed}});
  setenv("PXA_QUARANTINE", quarantine.c_str(), 1);
  {
    pxa::CKillacadDlg dialog;
    // There is no wait between the two clicks, so the cancel arrives without the scan having been
    // given time to finish.
    actions.lines = {L"click ok", L"click cancel"};
    dialog.DoModal();
    // How far the scan got varies from run to run, so the check is on the sum: files taken and
    // files left must make 300.
    const int taken = dialog.deleted();
    std::size_t left = 0;
    for (int i = 0; i < 300; ++i) left += fs::exists(root / ("c/" + std::to_string(i) + "/a/b/acadapp.lsp"));
    EXPECT_EQ(left, 300u - std::size_t(taken));  // nothing was taken after the window closed
  }
  pxa::CKillacadDlg dialog;
  // Created without a modal loop, so the test calls the handlers itself and nothing runs between
  // them unasked.
  dialog.Create();
  dialog.OnStartScan();
  dialog.OnStartScan();  // a second press while it runs is ignored
  dialog.OnStopScan();
  CString text;
  dialog.GetDlgItemText(148, text);
  CString expected;
  // Built from the dialog's own counts, since the moment of the stop, and with it the numbers,
  // cannot be foreseen.
  expected.Format(L"查找中断!共发现%d个病毒文件，已删除%d个。", dialog.found(), dialog.deleted());
  EXPECT_EQ(text, expected);
  EXPECT_TRUE(dialog.GetDlgItem(1)->IsWindowEnabled());
  EXPECT_FALSE(dialog.GetDlgItem(141)->IsWindowEnabled());
  // Runs what the worker had queued for the window's thread; a late status message would replace
  // the final text here.
  dialog.workerCalls().runPosted();  // nothing the worker handed on shows after the stop
  dialog.GetDlgItemText(148, text);
  EXPECT_EQ(text, expected);
  dialog.DestroyWindow();
  unsetenv("PXA_QUARANTINE");
}

}  // namespace
