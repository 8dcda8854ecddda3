// The command-alias editor: the file read into rows and written back in its two layouts, the
// backup, the failures that leave the old file in place, and the editor's list and form.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include <sys/stat.h>

#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/ed/findfile.h"
#include "host/rx/cmdstack.h"
#include "host/win/tests/runner_fixture.h"
#include "text/tools/aliases/alias_file.h"
#include "text/tools/aliases/dialogs/cmd_add.h"
#include "text/tools/aliases/dialogs/cmd_edit.h"

namespace {

using text::AliasRow;

// Read and written in binary mode, so that line ends and bytes above ASCII are compared exactly as
// they stand in the file.
std::string bytesOf(const CString& path) {
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const CString& path, const std::string& bytes) {
  std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
}

TEST(AliasFile, LinesWithACommaBecomeRowsOfFourFieldsWithoutLeadingSpaces) {
  // CR LF, a lone LF and a lone CR each end a line here. "extra" is a fifth field and is dropped,
  // the space at the end of "File to edit: " stays, and "last,*LINE" gives no row because nothing
  // ends it.
  const std::string file =
      "; comment without a comma\r\n"
      "\r\n"
      "A,         *ARC\r\n"
      "NOTEPAD,   notepad,        8,  File to edit: ,extra\n"
      "; a comment, with a comma\n"
      "LONGALIASNAME12,*LINE\r"
      "SH,\r\n"
      "last,*LINE";
  EXPECT_EQ(text::readAliasBytes(file),
            (std::vector<AliasRow>{{L"A", L"*ARC", L"", L""},
                                   {L"NOTEPAD", L"notepad", L"8", L"File to edit: "},
                                   {L"; a comment", L"with a comma", L"", L""},
                                   {L"LONGALIASNAME12", L"*LINE", L"", L""},
                                   {L"SH", L"", L"", L""}}));
}

TEST(AliasFile, RowsAreWrittenInTheirTwoLayouts) {
  struct Case {
    AliasRow row;
    const char* line;
  };
  // The alias and its comma fill 13 characters and an external command with its comma 17, so "A,"
  // is followed by 11 spaces, while a 12-character alias or a 16-character command gets none. A
  // command without a star takes the external layout, even when it is empty or came from a comment
  // line.
  for (const Case& c : std::initializer_list<Case>{
           {{L"A", L"*ARC", L"", L""}, "A,           *ARC\r\n"},
           {{L"ABCDEFGHIJKL", L"*LINE", L"", L""}, "ABCDEFGHIJKL,*LINE\r\n"},
           {{L"NOTEPAD", L"notepad", L"8", L"File to edit: "},
            "NOTEPAD,     notepad,         8,File to edit: ,\r\n"},
           {{L"SH", L"", L"", L""}, "SH,          ,                ,,\r\n"},
           {{L"X", L"a-command-of-16c", L"1", L""}, "X,           a-command-of-16c,1,,\r\n"},
           {{L"; a comment", L"with a comma", L"", L""}, "; a comment, with a comma,    ,,\r\n"},
       })
    EXPECT_EQ(text::aliasLine(c.row), c.line);
}

TEST(AliasFile, BytesAboveAsciiComeBackByteForByte) {
  const std::string file =
      "DY,        \xB4\xF2\xD3\xA1,  1,\xC7\xEB\xD1\xA1\xD4\xF1,\r\n"
      "\xFF\x80,*LINE\r\n";
  const std::vector<AliasRow> rows = text::readAliasBytes(file);
  ASSERT_EQ(rows.size(), 2u);
  // Rows are compared instead of bytes, because the writer sets its own padding and the input's
  // spacing does not survive.
  EXPECT_EQ(text::readAliasBytes(text::aliasFileBytes(rows)), rows);
  // Each byte counts as one character in the padding: two bytes and the comma leave ten of the
  // thirteen places for spaces.
  EXPECT_EQ(text::aliasLine(rows[1]), "\xFF\x80,          *LINE\r\n");
  // A prompt typed in the form is written in the system code page.
  EXPECT_EQ(text::aliasLine({L"Q", L"q", L"", L"打印"}),
            "Q,           q,               ,\xB4\xF2\xD3\xA1,\r\n");
}

// Gives each test a folder with its own acad.pgp and puts that folder on the host's support path,
// because the editor looks the file up by name and takes no path.
class AliasFolder : public RunnerTest {
 protected:
  TemporaryFolder folder{L"aliases"};
  // Built from folder, which therefore has to be declared before it.
  CString file = folder.path() + L"/acad.pgp";
  const std::string original = "; aliases\r\nA,         *ARC\r\nNP,  notepad, 8, File: ,\r\n";

  void SetUp() override {
    writeBytes(file, original);
    pxaAddSupportFolder(folder.path().GetString());
    wchar_t found[1024] = {};
    // A fatal failure in SetUp keeps the test body from running, so no other acad.pgp on the
    // search path gets rewritten by the tests below.
    ASSERT_EQ(acedFindFile(L"acad.pgp", found), RTNORM);
    ASSERT_EQ(CString(found), file) << "the editor must work on the test's own file";
  }
  CString backup() const { return file + L".bak"; }
  // Reads the cells from the live list control, so it is to be called while the dialog is running.
  std::vector<CString> column(text::CCmdEdit& editor, int column) const {
    auto* list = static_cast<CListCtrl*>(editor.GetDlgItem(text::CCmdEdit::kAliases));
    std::vector<CString> cells;
    for (int i = 0; i < list->GetItemCount(); ++i) cells.push_back(list->GetItemText(i, column));
    return cells;
  }
};

TEST_F(AliasFolder, TheNewFileIsWrittenAndTheOldOneKeptAsBackup) {
  CString why;
  // With a backup already there, the write has to replace it: the backup must end up holding the
  // file as it was just before this write.
  writeBytes(backup(), "an older backup");
  ASSERT_TRUE(text::writeAliasFile(file, {{L"C", L"*CIRCLE", L"", L""}}, why)) << why.GetString();
  EXPECT_EQ(bytesOf(file), "C,           *CIRCLE\r\n");
  EXPECT_EQ(bytesOf(backup()), original);
}

TEST_F(AliasFolder, AFileThatCannotBeReplacedStaysAndNothingIsWritten) {
  // Renaming needs write permission on the folder and not on the file, so the refusal expected
  // here has to come from looking at the file itself.
  ASSERT_EQ(::chmod(nativePath(file.GetString()).c_str(), 0444), 0);
  CString why;
  EXPECT_FALSE(text::writeAliasFile(file, {{L"C", L"*CIRCLE", L"", L""}}, why));
  // The reason must name the file, since the editor shows this text to the user as it is.
  EXPECT_NE(why.Find(file), -1) << why.GetString();
  EXPECT_EQ(bytesOf(file), original);
  EXPECT_FALSE(fileExists(backup().GetString()));
  ::chmod(nativePath(file.GetString()).c_str(), 0644);

  // A file that vanished: nothing moved, nothing written.
  removeFile(file.GetString());
  EXPECT_FALSE(text::writeAliasFile(file, {{L"C", L"*CIRCLE", L"", L""}}, why));
  EXPECT_FALSE(fileExists(file.GetString()));
  EXPECT_TRUE(text::readAliasFile(file).empty());
}

TEST_F(AliasFolder, RowsAreAddedChangedAndDeletedThenWrittenBack) {
  text::CCmdEdit editor;
  // The first line of the file has no comma and gives no row, so #0 is A and #1 is NP; the two
  // added rows follow them.
  play({
      L"click 3",  // add an alias
      L"set 1047 cc",      L"set 1048 CIRCLE",  L"click ok",
      L"click 3",  // add an external command
      L"check 1053",       L"set 1047 ed",      L"set 1048 EDIT", L"set 1051 4",
      L"set 1052 file",    L"click ok",
      L"dblclick 1000 #0",  // the alias A becomes an external command
      L"check 1053 1",     L"set 1051 2",       L"click ok",
      L"dblclick 1000 #1",  // the external NP becomes an alias
      L"check 1053 0",     L"set 1048 NEWPLAN", L"click ok",      L"choose 1000 #0",
      L"click 3",          L"click cancel",  // a cancelled form changes nothing
      L"click ok",
  });
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  // The form's edit styles turn typed letters into capitals, so "cc", "ed" and "file" arrive as
  // CC, ED and FILE. NP has lost its flag 8 and its prompt by becoming a command alias, and A has
  // lost its star by becoming external.
  EXPECT_EQ(bytesOf(file),
            "A,           ARC,             2,,\r\n"
            "NP,          *NEWPLAN\r\n"
            "CC,          *CIRCLE\r\n"
            "ED,          EDIT,            4,FILE,\r\n");
  EXPECT_EQ(bytesOf(backup()), original);
}

TEST_F(AliasFolder, DeleteRemovesEverySelectedRowAndCancelWritesNothing) {
  writeBytes(file, "A,*ARC\r\nB,*BLOCK\r\nC,*CIRCLE\r\nD,*DIST\r\n");
  text::CCmdEdit editor;
  std::vector<CString> untouched, left;
  // Called with the number of the answer about to be given: at 1 the first delete has run with
  // nothing selected, at 2 the second has run with B and D selected. The cells are taken here
  // because the list is gone once DoModal returns.
  actions.beforeAnswer = [&](size_t next) {
    auto* list = static_cast<CListCtrl*>(editor.GetDlgItem(text::CCmdEdit::kAliases));
    if (next == 1) {
      untouched = column(editor, 0);
      for (int row : {1, 3}) list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    if (next == 2) left = column(editor, 0);
  };
  play({L"click 5", L"click 5", L"click cancel"});  // first with no row selected
  EXPECT_EQ(editor.DoModal(), IDCANCEL) << transcript();
  EXPECT_EQ(untouched, (std::vector<CString>{L"A", L"B", L"C", L"D"}));
  EXPECT_EQ(left, (std::vector<CString>{L"A", L"C"}));
  EXPECT_EQ(bytesOf(file), "A,*ARC\r\nB,*BLOCK\r\nC,*CIRCLE\r\nD,*DIST\r\n");
  EXPECT_FALSE(fileExists(backup().GetString()));
}

// Gives the registered command a function to point at; the test only picks its name from the box.
void standIn() {}

TEST_F(AliasFolder, TheCommandBoxOffersTheAliasesCommandsAndTheStacksCommands) {
  // The global and the local name differ, which shows that the box lists the local one.
  ASSERT_EQ(acedRegCmds->addCommand(L"ALIAS_TEST", L"PLANCHECK", L"规划检查", 0, &standIn),
            Acad::eOk);
  text::CCmdEdit editor;
  play({L"click 3", L"set 1047 p", L"choose 1048 规划检查", L"click ok", L"click 3", L"set 1047 a2",
        L"choose 1048 ARC", L"click ok", L"click ok"});
  const INT_PTR result = editor.DoModal();
  // Taken off the stack before the first assertion that can end the test, so that a failure does
  // not leave the command to later tests.
  acedRegCmds->removeGroup(L"ALIAS_TEST");
  ASSERT_EQ(result, IDOK) << transcript();
  const std::vector<AliasRow> rows = text::readAliasFile(file);
  ASSERT_EQ(rows.size(), 4u);
  // The file is read one character a byte, so the four characters chosen come back as eight.
  EXPECT_EQ(rows[2][text::kColumnCommand], L"*\xB9\xE6\xBB\xAE\xBC\xEC\xB2\xE9")  // GBK bytes
      << "the stack's command";
  EXPECT_EQ(rows[3], (AliasRow{L"A2", L"*ARC", L"", L""})) << "the command of an alias row";
}

TEST_F(AliasFolder, AReadOnlyFileLeavesTheEditorOpen) {
  ASSERT_EQ(::chmod(nativePath(file.GetString()).c_str(), 0444), 0);
  text::CCmdEdit editor;
  // The second answer is needed because the refused write leaves the dialog open; had the first
  // click closed it, the result would be IDOK.
  play({L"click ok", L"click cancel"});
  EXPECT_EQ(editor.DoModal(), IDCANCEL) << transcript();
  ::chmod(nativePath(file.GetString()).c_str(), 0644);
  EXPECT_EQ(bytesOf(file), original);
  EXPECT_FALSE(fileExists(backup().GetString()));
}

}  // namespace
