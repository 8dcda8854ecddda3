// The module as the host sees it: its table, its commands coming and going with it, and what
// DataOutGis remembers while it stays loaded.
#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "gisexport/commands.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/mapped_commands.h"
#include "gisexport/mapped/mapped_memory.h"
#include "gisexport/module_load.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// One installation for the whole program, since the enabler keeps the installation folder once
// read: eight layer mappings with IDs 1 to 8 in its gisdata.mdb, and no map desk.
const CString& installationFolder() {
  static TemporaryFolder folder{L"gisexport-dist"};
  static const bool written = [] {
    TestRegistry::set(L"pxadir", folder.path());
    const CString path = joinPath(folder.path(), L"data/Code2011/gisdata.mdb");
    makeFolders(folderOf(path));
    plandb::MappingTable table;
    for (long id = 1; id <= 8; ++id) {
      plandb::LayerMappingRow row;
      row.id = id;
      row.sortnum = id;
      row.gislaytype = L"线";
      table.layers.push_back(row);
    }
    std::wstring error;
    return plandb::createMappingFile(path, error) && plandb::writeMappingRows(path, table, error);
  }();
  EXPECT_TRUE(written);
  return folder.path();
}

TEST(GisExportCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{gisexport::kCommandGroup, gisexport::commandTable()}};
  commandchecks::expectSoundTables(tables, {"gisexport"});
}

TEST(GisExportCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("gisexport", gisexport::commandTable());
}

// The four names in order with flags 3; the rows whose dialogs come later wait unregistered.
TEST(GisExportCommandTable, TheWholeTableHoldsTheFourNamesInOrderWithFlagsThree) {
  const std::span<const PxaCommandRow> all = gisexport::fullCommandTable();
  struct Case {
    const wchar_t* name;
    bool registered;
  };
  const Case expected[] = {
      {L"DwgToArcGis", true}, {L"SetGisPrm", true}, {L"DataOutGis", true}, {L"GisViewDlg", true}};
  ASSERT_EQ(all.size(), 4u);
  std::vector<std::wstring> registered;
  for (const PxaCommandRow& row : gisexport::commandTable()) registered.push_back(row.name);
  std::vector<std::wstring> expectedRegistered;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_STREQ(all[i].name, expected[i].name) << i;
    EXPECT_EQ(all[i].flags, 3) << i;
    EXPECT_EQ(all[i].handler != nullptr, expected[i].registered) << i;
    if (expected[i].registered) expectedRegistered.push_back(expected[i].name);
  }
  EXPECT_EQ(registered, expectedRegistered);
}

void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : gisexport::fullCommandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded || !row.handler) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"OUTGIS_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 3);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(gisexport::kCommandGroup), loaded);
}

TEST(GisExportModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"gisexport", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"gisexport"));
    expectGroup(false);
  }
}

TEST(GisExportModule, WithTheVersionGateFailingNoNameIsACommand) {
  gisexport::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  gisexport::RegisterGisExportCommands(hooks);
  for (const PxaCommandRow& row : gisexport::fullCommandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  gisexport::UnloadGisExportCommands();
  expectGroup(false);
}

// The map desk's start through the host: a program that cannot start fails the command.
TEST(GisExportModule, GisViewDlgWithoutTheProgramFailsWithItsPath) {
  installationFolder();
  ASSERT_TRUE(acrxLoadModule(L"gisexport", false)) << wideToUtf8(acrxLastLoadError());
  CapturedOutput out;
  EXPECT_FALSE(pxaRunCommandLine(L"GisViewDlg"));
  EXPECT_NE(out.text().find(L"无法启动"), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"mapdesk/mapdesk!"), std::wstring::npos) << wideToUtf8(out.text());
  ASSERT_TRUE(acrxUnloadModule(L"gisexport"));
}

// Notes what the export dialog shows when the first action is asked for.
class OpeningRunner : public DialogRunner {
 public:
  OpeningRunner(InspectingActions& actions, RunnerOutput& output)
      : DialogRunner(actions, output, RunnerMode::Scripted) {
    actions.beforeAnswer = [this](size_t) { look(); };
  }
  void opened(CDialog& dialog) override {
    DialogRunner::opened(dialog);
    last_ = dynamic_cast<gisexport::CDataOutGisDlg*>(&dialog);
  }
  std::vector<CString> outputTypes;
  std::vector<std::vector<int>> tickedIds;

 private:
  void look() {
    if (!last_) return;
    outputTypes.push_back(last_->m_outputTypeBox.GetWindowText());
    std::vector<int> ticked;
    for (int row = 0; row < last_->m_layerList.GetItemCount(); ++row)
      if (last_->m_layerList.GetCheck(row)) ticked.push_back(last_->RowLayerId(row));
    tickedIds.push_back(ticked);
    last_ = nullptr;
  }
  gisexport::CDataOutGisDlg* last_ = nullptr;
};

class DataOutGisMemory : public ::testing::Test {
 protected:
  DataOutGisMemory() { installationFolder(); }
  TestDrawing drawing;
  InspectingActions actions;
  SilentOutput output;
  OpeningRunner runner{actions, output};
  ScopedDialogRunner installed{runner};
};

// What an export run leaves (the output type, the ids of the rows it exported) opens the next
// run; the unload puts back "ShapeFiles" and no ticked row.
TEST_F(DataOutGisMemory, WhatARunLeavesOpensTheNextUntilTheModuleUnloads) {
  gisexport::dataOutGisMemory().outputType = L"ArcSDE";
  gisexport::dataOutGisMemory().exportedLayerIds = {3, 7};
  actions.lines = {L"close", L"close", L"close"};
  gisexport::DataOutGis();
  gisexport::DataOutGis();
  EXPECT_EQ(gisexport::dataOutGisMemory().exportedLayerIds, (std::vector<int>{3, 7}));
  gisexport::UnloadGisExportCommands();
  gisexport::DataOutGis();
  EXPECT_EQ(runner.outputTypes, (std::vector<CString>{L"ArcSDE", L"ArcSDE", L"ShapeFiles"}));
  EXPECT_EQ(runner.tickedIds,
            (std::vector<std::vector<int>>{{3, 7}, {3, 7}, {}}));
}

// The module's own copy, as the host loads it: a fresh load opens with "ShapeFiles" and no tick.
TEST_F(DataOutGisMemory, TheLoadedModuleOpensWithShapeFilesAndNoTickedRow) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"gisexport", false)) << wideToUtf8(acrxLastLoadError());
    actions.lines.push_back(L"close");
    EXPECT_TRUE(pxaRunCommandLine(L"DataOutGis"));
    ASSERT_TRUE(acrxUnloadModule(L"gisexport"));
  }
  EXPECT_EQ(runner.outputTypes, (std::vector<CString>{L"ShapeFiles", L"ShapeFiles"}));
  EXPECT_EQ(runner.tickedIds, (std::vector<std::vector<int>>{{}, {}}));
}

}  // namespace
