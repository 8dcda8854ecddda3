// The workspace connection and the list's file and table commands: a new GeoPackage over an old
// file, the feature classes of the ticked rows, the registry values of a connection, the login's
// defaults and the refused coverage kind.
#include <gtest/gtest.h>

#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/gis/feature_class.h"
#include "host/rx/print.h"
#include "host/win/computer_name.h"
#include "host/win/registry.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using namespace gisexport;

std::string transcriptOf(const DialogRunner& runner) {
  std::string all;
  for (const CString& line : runner.transcript()) all += wideToUtf8(line.str()) + "\n";
  return all;
}

// Notes the login dialog's values when it opens.
class LoginRunner : public DialogRunner {
 public:
  using DialogRunner::DialogRunner;
  // Every dialog the runner opens comes through here, so the cast picks out the logins. The values
  // are noted before any scripted line changes them, and their order is the one the expected
  // defaults are listed in.
  void opened(CDialog& dialog) override {
    DialogRunner::opened(dialog);
    if (auto* login = dynamic_cast<plandb::CSdeConnect*>(&dialog))
      logins.push_back({login->m_database, login->m_password, login->m_instance, login->m_server,
                        login->m_user, login->m_version});
  }
  std::vector<std::vector<CString>> logins;
};

// The dialog member is never shown: cases call ConnectWorkspace on it directly, while
// messagesAfter runs a new dialog each time. It is declared after the installed runner, so it is
// destroyed first.
class TableCommands : public ::testing::Test {
 protected:
  TestDrawing drawing;
  MappingInstallation installation;
  TemporaryFolder output{L"gisexport-tables"};
  InspectingActions actions;
  SilentOutput sink;
  LoginRunner runner{actions, sink, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  CDataOutGisDlg dialog;

  TableCommands() {
    plandb::MappingTable table;
    table.layers = {layerRow(1, 1), layerRow(2, 2)};
    for (long layer : {1L, 2L}) {
      plandb::FieldMappingRow field;
      field.layerId = layer;
      field.gisname = L"NAME";
      field.gistype = L"文本";
      field.fieldsize = 20;
      table.fields.push_back(field);
    }
    installation.write(table);
  }
  CString gpkg() const { return joinPath(output.path(), L"plan.gpkg"); }
  static CString registryValue(const wchar_t* name) {
    RegistryKey key;
    CString value;
    if (key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6")) key.queryString(name, value);
    return value;
  }
  // Plays the lines in the open dialog and gives its message box as the last line is asked for.
  CString messagesAfter(std::vector<CString> lines) {
    lines.push_back(L"close");
    // Lines already played stay in the queue, so the index counts from its start. Four lines plus
    // "close" on an empty queue give 0 + 5 - 1 = 4; four more plus "close" give 5 + 5 - 1 = 9. The
    // message is read just before "close", when the earlier lines have had their effect.
    const size_t last = actions.lines.size() + lines.size() - 1;
    actions.lines.insert(actions.lines.end(), lines.begin(), lines.end());
    // A new dialog starts without ticks, so each call has to tick its own rows.
    CDataOutGisDlg fresh;
    CString text;
    actions.beforeAnswer = [&](size_t next) {
      if (next == last) text = fresh.m_messageBox.GetWindowText();
    };
    fresh.DoModal();
    // The callback refers to locals of this function and must not outlive it.
    actions.beforeAnswer = nullptr;
    return text;
  }
};

TEST_F(TableCommands, ANewFileReplacesAnOldOneAndTablesAreMadeForTheTickedRowsOnce) {
  {
    // The old file holds three bytes that are no database, and the scope closes it before the
    // dialog replaces it. Because it exists, the command asks first, which "click yes" answers.
    CFile old(gpkg(), CFile::modeCreate | CFile::modeWrite);
    old.Write("old", 3);
  }
  const CString file = L"file " + gpkg();
  EXPECT_STREQ(messagesAfter({L"rclick 244", L"menu 32793", file, L"click yes"}),
               L"创建MDB文件成功!")
      << transcriptOf(runner);
  CString error;
  // Opening it as a GeoPackage proves that the old bytes are gone, which the message alone would
  // not.
  ASSERT_TRUE(GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, gpkg(), error))
      << wideToUtf8(error.str());
  EXPECT_STREQ(messagesAfter({L"rowcheck 244 #0 1", L"rclick 244", L"menu 3", file}),
               L"创建表格成功!");
  EXPECT_STREQ(messagesAfter({L"rowcheck 244 #0 1", L"rclick 244", L"menu 3", file}),
               L"创建表格失败!")
      << "an existing class is not made again";
  // Row #0 already has its class and row #1 does not, yet the answer is success: one new class is
  // enough, and an existing one does not stop the rest.
  EXPECT_STREQ(messagesAfter({L"rowcheck 244 #0 1", L"rowcheck 244 #1 1", L"rclick 244",
                              L"menu 3", file}),
               L"创建表格成功!");
  EXPECT_STREQ(messagesAfter({L"rclick 244", L"menu 3", file}), L"没有选择需要输出的内容!");
  EXPECT_STREQ(messagesAfter({L"rclick 244", L"menu 3", L"click cancel"}), L"数据库连接失败!");
  auto workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, gpkg(), error);
  EXPECT_TRUE(workspace->OpenFeatureClass(L"GIS1"));
  EXPECT_TRUE(workspace->OpenFeatureClass(L"GIS2"));
  // The recorded kind is the chooser's name for it, although the file is a GeoPackage. The
  // cancelled connection just before has not disturbed either value.
  EXPECT_STREQ(registryValue(L"gistype"), L"Microsoft Access");
  EXPECT_STREQ(registryValue(L"gisfile"), gpkg());
}

// The connection asks through its own choosers, also while the dialog is not shown.
TEST_F(TableCommands, AFolderConnectionIsRecordedAndACancelledOneChangesNothing) {
  std::unique_ptr<GisWorkspace> workspace;
  // One answer for each of the two connections: the first picks the folder, the second cancels.
  actions.lines = {L"folder " + output.path(), L"click cancel"};
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kShapeFilesKind), 1) << transcriptOf(runner);
  EXPECT_TRUE(workspace);
  EXPECT_STREQ(registryValue(L"gistype"), L"ShapeFiles");
  EXPECT_STREQ(registryValue(L"gisfile"), output.path());
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kShapeFilesKind), 0);
  EXPECT_STREQ(registryValue(L"gisfile"), output.path());
  // A cancelled connection leaves the registry alone but still empties the caller's pointer, so a
  // caller cannot go on writing to the earlier workspace by mistake.
  EXPECT_FALSE(workspace) << "the workspace held before is released";
}

TEST_F(TableCommands, TheLoginOpensWithItsDefaultsEveryTimeAndCoveragesAreRefusedUnasked) {
  // Sixteen characters hold the longest computer name, 15, and its closing null. The login is
  // expected to offer this name as its server.
  wchar_t computer[16] = {};
  DWORD size = 16;
  GetComputerNameW(computer, &size);
  std::unique_ptr<GisWorkspace> workspace;
  // The first login has its database and password changed before it is cancelled; the second is
  // only cancelled. Equal values at both openings show that typed text is not carried over.
  actions.lines = {L"set 212 other", L"set 215 typed", L"click cancel", L"click cancel"};
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kSdeKind), 0);
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kSdeKind), 0);
  CapturedOutput printed;
  // The transcript's length is noted after the two logins, so any dialog opened by the coverage
  // kind would make it grow.
  const size_t shown = runner.transcript().size();
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kArcInfoKind), 0);
  EXPECT_EQ(printed.text(), L"\n不能写入覆盖数据：没有可用的写入程序!");
  EXPECT_EQ(runner.transcript().size(), shown) << "no chooser was shown";
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, 4), 0);
  const std::vector<CString> defaults{L"gisdb", L"", L"5151/esri_sde", computer, L"sde",
                                      L"SDE.DEFAULT"};
  // Exactly two entries: the later calls opened no login.
  EXPECT_EQ(runner.logins, (std::vector<std::vector<CString>>{defaults, defaults}));
  EXPECT_STREQ(registryValue(L"gistype"), L"");
}

TEST_F(TableCommands, AFileThatIsNoGeoPackageGivesNoWorkspace) {
  const CString text = joinPath(output.path(), L"notes.gpkg");
  {
    CFile file(text, CFile::modeCreate | CFile::modeWrite);
    file.Write("plain text", 10);
  }
  std::unique_ptr<GisWorkspace> workspace;
  actions.lines = {L"file " + text};
  // The file exists and was chosen, so it is opening it that fails. The empty registry value shows
  // that a connection is recorded only after it has opened.
  EXPECT_EQ(dialog.ConnectWorkspace(workspace, plandb::kAccessKind), 0) << transcriptOf(runner);
  EXPECT_STREQ(registryValue(L"gisfile"), L"");
}

}  // namespace
