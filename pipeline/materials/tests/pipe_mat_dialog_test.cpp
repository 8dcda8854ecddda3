// The catalogue editor played as the planner plays it: materials and diameter rows added,
// changed and deleted, what the lists show, what "确定" writes and what "取消" leaves.
#include <gtest/gtest.h>

#include "host/win/controls_report.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/materials/dialogs/pipe_mat_dlg.h"
#include "pipeline/materials/tests/pipe_mat_fixture.h"

namespace {

using pipeline::CPipeMatDlg;
using pipemattest::CatalogueBytes;

// A test puts a catalogue in the folder, queues the planner's actions, runs the dialog to its end
// and then reads the lists or the file back.
class PipeMatEditor : public RunnerTest, protected pipemattest::CatalogueFolder {
 protected:
  // The rows of a list as "cell|cell|..." lines.
  static std::vector<std::wstring> rowsOf(const CPipeMatDlg& dialog, int id) {
    const auto* list = static_cast<const CListCtrl*>(dialog.GetDlgItem(id));
    std::vector<std::wstring> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) {
      // Cells are joined with bars between them, so a material whose label is empty ends in a bar.
      std::wstring row;
      for (int c = 0; c < list->GetColumnCount(); ++c)
        row += (c ? L"|" : L"") + list->GetItemText(r, c).str();
      rows.push_back(row);
    }
    return rows;
  }
  // The names and row counts of the saved file.
  std::vector<std::wstring> saved() const {
    // The file is loaded afresh instead of asking the dialog for its table, so only what reached
    // the disk counts. A material with two rows becomes "name:2".
    pipeline::PipeMatTable table;
    pipeline::LoadPipeMatTable(table);
    std::vector<std::wstring> names;
    for (const pipeline::PipeMatEntry& m : table.materials)
      names.push_back(m.name.str() + L":" + std::to_wstring(m.rows.size()));
    return names;
  }
};

TEST_F(PipeMatEditor, DeletingAMaterialThenAddingOneWithARowTouchesNoOtherMaterial) {
  write(pipemattest::threeMaterials());
  CPipeMatDlg dialog;
  std::vector<std::wstring> materials, diameters;
  // Once row #1 is deleted, 球墨铸铁管 moves up to #1 and the new material lands at #2, which is why
  // "choose 194 #2" comes before the row is added.
  play({L"choose 194 #1", L"click 196", L"click yes", L"click 195", L"set 197 新管", L"set 199 140",
        L"set 205 0.011", L"set 210 X", L"click ok", L"choose 194 #2", L"click 198",
        L"set 154 1000.6", L"set 202 1100", L"set 207 50", L"click ok"});
  // The fifteen queued actions have the indexes 0 to 14, so index 15 is the first request after
  // them. The lists are read there, while the editor is still open, and only then is the closing
  // OK queued.
  actions.beforeAnswer = [&](size_t index) {
    if (index != 15) return;
    materials = rowsOf(dialog, CPipeMatDlg::kMaterials);
    diameters = rowsOf(dialog, CPipeMatDlg::kDiameters);
    actions.lines.push_back(L"click ok");
  };
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  // The script sets no colebrook value for 新管, so that cell shows 0.000.
  EXPECT_EQ(materials, (std::vector<std::wstring>{L"空管材|100.000|0.100|0.012|",
                                                  L"球墨铸铁管|130.000|0.300|0.013|DN",
                                                  L"新管|140.000|0.000|0.011|X"}));
  // The list rounds the nominal diameter to a whole number, 1000.6 to 1001; the check on the saved
  // table below shows that the file keeps the fraction.
  EXPECT_EQ(diameters, (std::vector<std::wstring>{L"1001|1100.000|50.000"}));
  EXPECT_EQ(saved(), (std::vector<std::wstring>{L"空管材:0", L"球墨铸铁管:1", L"新管:1"}));
  pipeline::PipeMatTable table;
  pipeline::LoadPipeMatTable(table);
  EXPECT_EQ(table.materials[2].rows[0].nominal, 1000.6);
  // The neighbour's row must still be 100: a stale material index after the delete would have put
  // the new row there.
  EXPECT_EQ(table.materials[1].rows[0].nominal, 100);
}

// Each case plays on the three-material catalogue and ends with "确定"; the saved names and row
// counts, and the rows of the second material, tell what the events did.
TEST_F(PipeMatEditor, EachEventChangesOnlyWhatItNames) {
  struct Case {
    const char* what;
    std::vector<const wchar_t*> actions;
    std::vector<std::wstring> saved;
    std::vector<double> secondNominals;
  };
  const std::vector<std::wstring> untouched = {L"空管材:0", L"II级钢筋混凝土管:2", L"球墨铸铁管:1"};
  // In the last case 154 is set to 500 without another "click 198". That works only if the row
  // dialog is still open after 1000001 was refused, and the saved rows then end in 500.
  const Case cases[] = {
      {"a material added with no rows",
       {L"click 195", L"set 197 铸铁管", L"click ok"},
       {L"空管材:0", L"II级钢筋混凝土管:2", L"球墨铸铁管:1", L"铸铁管:0"},
       {300, 400}},
      {"a material changed by a double click",
       {L"choose 194 #1", L"dblclick 194 #1", L"set 197 钢管", L"click ok"},
       {L"空管材:0", L"钢管:2", L"球墨铸铁管:1"},
       {300, 400}},
      {"a delete answered No",
       {L"choose 194 #1", L"click 196", L"click no"},
       untouched,
       {300, 400}},
      {"a material changed with none current", {L"click 204"}, untouched, {300, 400}},
      {"a row added with no current material",
       {L"click 198", L"set 154 600", L"click ok"},
       untouched,
       {300, 400}},
      {"a row added to the second material",
       {L"choose 194 #1", L"click 198", L"set 154 600", L"click ok"},
       {L"空管材:0", L"II级钢筋混凝土管:3", L"球墨铸铁管:1"},
       {300, 400, 600}},
      {"a row changed by a double click",
       {L"choose 194 #1", L"choose 193 #1", L"dblclick 193 #1", L"set 154 450", L"click ok"},
       untouched,
       {300, 450}},
      {"a row deleted",
       {L"choose 194 #1", L"choose 193 #0", L"click 200", L"click yes"},
       {L"空管材:0", L"II级钢筋混凝土管:1", L"球墨铸铁管:1"},
       {400}},
      {"a row delete answered No",
       {L"choose 194 #1", L"choose 193 #0", L"click 200", L"click no"},
       untouched,
       {300, 400}},
      {"a diameter out of range keeps the row dialog open",
       {L"choose 194 #1", L"click 198", L"set 154 1000001", L"click ok", L"click ok",
        L"set 154 500", L"click ok"},
       {L"空管材:0", L"II级钢筋混凝土管:3", L"球墨铸铁管:1"},
       {300, 400, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The OK of the case before has written its own result over the file, so each case needs the
    // catalogue put back.
    write(pipemattest::threeMaterials());
    actions.lines.clear();
    for (const wchar_t* a : c.actions) actions.lines.push_back(a);
    // The listed actions leave the editor open; this last OK saves and closes it.
    actions.lines.push_back(L"click ok");
    CPipeMatDlg dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(saved(), c.saved);
    pipeline::PipeMatTable table;
    pipeline::LoadPipeMatTable(table);
    std::vector<double> nominals;
    // Index 1 is the second material, whichever name the case has given it.
    for (const pipeline::PipeDiaRow& r : table.materials[1].rows) nominals.push_back(r.nominal);
    EXPECT_EQ(nominals, c.secondNominals);
    // The transcript and the actions are cleared so that a failure shows only its own case and no
    // queued action runs over into the next.
    runner.clearTranscript();
    actions = InspectingActions();
  }
}

TEST_F(PipeMatEditor, CancelLeavesTheFileAsItWas) {
  write(pipemattest::threeMaterials());
  // Taken before the dialog runs. The delete is confirmed inside the editor, so equal bytes
  // afterwards show that it changed only the table in memory.
  const std::string before = bytes();
  play({L"choose 194 #0", L"click 196", L"click yes", L"click cancel"});
  CPipeMatDlg dialog;
  ASSERT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_EQ(bytes(), before);
}

// A damaged file is told in a box naming it and the editor opens empty; its bytes are kept
// beside it, and OK asks before it writes over it.
TEST_F(PipeMatEditor, ADamagedFileOpensEmptyIsToldAndKeptBeforeItIsReplaced) {
  CatalogueBytes cut = pipemattest::threeMaterials();
  // The count at the start of the file stays as it was, so the file now promises more than it
  // holds.
  cut.bytes.resize(cut.bytes.size() - 8);
  write(cut);
  CPipeMatDlg dialog;
  // The first OK answers the message about the damage, the next closes the material's dialog, the
  // third is the editor's own, and "click yes" agrees to replace the file.
  play({L"click ok", L"click 195", L"set 197 新管", L"click ok", L"click ok", L"click yes"});
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  const std::string told = transcript();
  EXPECT_NE(told.find("message"), std::string::npos) << told;
  EXPECT_NE(told.find(wideToUtf8(path().str())), std::string::npos) << told;
  EXPECT_EQ(saved(), (std::vector<std::wstring>{L"新管:0"}));
  std::string kept;
  ASSERT_TRUE(readWholeFile(path() + L".damaged", kept));
  // The copy is compared after the save, so it must hold the damaged bytes and not the new table.
  EXPECT_EQ(kept, std::string(cut.bytes.begin(), cut.bytes.end()));
}

// A catalogue that cannot be written is told, and the editor stays open with the table as
// edited.
TEST_F(PipeMatEditor, ACatalogueThatCannotBeWrittenIsToldAndTheEditorStaysOpen) {
  CPipeMatDlg dialog;
  // Making a folder below the catalogue's path turns that path itself into a folder, which cannot
  // be opened as a file for writing.
  makeFolders(path() + L"/in-the-way");
  size_t materials = 0;
  play({L"click ok", L"click 195", L"set 197 新管", L"click ok", L"click ok", L"click yes",
        L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    // The seven queued actions have the indexes 0 to 6, the last one answering the failure
    // message. Index 7 is thus asked by the editor that stayed open, where the edited table is
    // counted before Cancel ends it.
    if (index == 7) {
      materials = dialog.table().materials.size();
      actions.lines.push_back(L"click cancel");
    }
  };
  // IDCANCEL shows that the earlier OK did not close the editor.
  ASSERT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_TRUE(shown(L"message \"错误\" \"保存管材文件失败!\" ok") ||
              transcript().find("保存管材文件失败!") != std::string::npos)
      << transcript();
  // The box names the file and the system's reason below the message.
  const std::string told = transcript();
  const std::size_t message = told.find("保存管材文件失败!");
  // The search starts at the failure message, because the path may already stand in the transcript
  // from the message shown on opening.
  EXPECT_NE(told.find(wideToUtf8(path().str()), message), std::string::npos) << told;
  EXPECT_NE(told.find("directory", message), std::string::npos) << told;
  EXPECT_EQ(materials, 1u);
}

}  // namespace
