// The editor and the layer maker as a user drives them: rows added, changed and deleted, the
// table exchanged with workbooks, written on OK; layers made from ticked rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "layer/layers/dialogs/make_lay_dlg.h"
#include "layer/layers/dialogs/set_lay_prm.h"
#include "layer/layers/layer_excel.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

constexpr const wchar_t* kFile = L"data/Code2011/layerParm.dat";

class LayerEditor : public RunnerTest {
 protected:
  TestDist dist;

  void SetUp() override {
    dist.write(kFile, ArchiveBytes()
                          .int32(3)
                          .row(L"TX-TUK", L"图框", L"CONTINUOUS", 0xC3000007)
                          .row(L"DL-HX", L"道路红线", L"", 0xC2FF0000)
                          .row(L"dl-hx", L"重复的键", L"", 0xC3000003)
                          .bytes());
    M_SetSysVar(L"FILEDIA", 1);
  }
  void TearDown() override { M_SetSysVar(L"FILEDIA", 0); }

  // The rows of the file as "key|name|colour text|linetype".
  std::vector<CString> saved() const {
    layer::LayerTable t;
    layer::loadLayerTable(t);
    return rows(t);
  }
  static std::vector<CString> rows(const layer::LayerTable& t) {
    std::vector<CString> out;
    for (int i = 0; i < t.size(); ++i)
      out.push_back(t.keys[i] + L"|" + t.names[i] + L"|" + layer::formatColourText(t.colours[i]) +
                    L"|" + t.linetypes[i]);
    return out;
  }
  CString file(const wchar_t* name) const { return joinPath(dist.path(), name); }
};

TEST_F(LayerEditor, RowsAddedChangedAndDeletedAreWrittenOnOk) {
  play({L"rclick 1012",      L"menu 40014",  // a new row
        L"set 1002 HX-BACK", L"set 1003 后退线", L"click 1004",
        L"color 255,0,0",    L"set 1015 HIDDEN", L"click ok",
        L"rclick 1012",      L"menu 40014",  // a key differing only in case: refused
        L"set 1002 tx-tuk",  L"click ok",        L"choose 1012 #1",
        L"dblclick 1012 #1",  // TX-TUK takes the key of another row
        L"set 1002 DL-HX",   L"click ok",        L"choose 1012 #0",
        L"rclick 1012",      L"menu 40020",  // DL-HX goes
        L"click ok",         L"click ok"});
  layer::CSetLayPrm dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(saved(),
            (std::vector<CString>{L"DL-HX|图框|7|CONTINUOUS", L"HX-BACK|后退线|255,0,0|HIDDEN"}));
  EXPECT_TRUE(shown(L"message \"cadhost\" \"退出CAD，重新进入才能生效!\" ok")) << transcript();
}

TEST_F(LayerEditor, ListShowsSortedRowsWithColourCells) {
  play({L"click cancel"});
  layer::CSetLayPrm dialog;
  actions.beforeAnswer = [&](size_t) {
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(layer::CSetLayPrm::kList));
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), L"DL-HX");
    EXPECT_EQ(list->GetItemText(0, 2), L"255,0,0");
    EXPECT_EQ(list->GetItemText(1, 1), L"图框");
    COLORREF cell = 0;
    ASSERT_TRUE(list->GetCellColor(0, 2, cell));
    EXPECT_EQ(cell, RGB(255, 0, 0));
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A file cut short: the editor says so and keeps the bytes beside it; OK asks before it writes
// the rows read over the file, and No keeps the dialog open and the file as it was.
TEST_F(LayerEditor, ADamagedFileIsToldKeptAndAskedAboutBeforeOkReplacesIt) {
  const DamagedFile damaged(file(kFile));
  CapturedOutput out;
  play({L"click ok", L"click no", L"click cancel"});
  {
    layer::CSetLayPrm dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  }
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();

  play({L"click ok", L"click yes", L"click ok"});
  {
    layer::CSetLayPrm dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  }
  EXPECT_EQ(saved(), std::vector<CString>{L"TX-TUK|图框|7|CONTINUOUS"}) << "the rows read";
}

// The file cannot be replaced: a message, the dialog stays open with the edits, the file as it
// was.
TEST_F(LayerEditor, AFailedSaveKeepsTheDialogOpen) {
  // A folder stands where the file goes, so it cannot be replaced.
  const CString path = file(kFile);
  std::remove(wideToUtf8(path.str()).c_str());
  makeFolders(path);
  play({L"click ok", L"click yes", L"click ok", L"click cancel"});
  layer::CSetLayPrm dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_FALSE(shown(L"message \"cadhost\" \"退出CAD，重新进入才能生效!\" ok"));
  const std::string all = transcript();
  EXPECT_NE(all.find("图层设置文件" + wideToUtf8(path.str()) + "未能写入"), std::string::npos)
      << all;
}

TEST_F(LayerEditor, ExcelOutputWithoutTheTemplateFails) {
  const CString book = file(L"layers.xlsx");
  play({L"rclick 1012", L"menu 40009", L"file " + book, L"click ok", L"click cancel"});
  {
    layer::CSetLayPrm dialog;
    dialog.DoModal();
  }
  EXPECT_TRUE(shown(L"message \"cadhost\" \"输出失败!\n" +
                    joinPath(dist.path(), L"data/Code2011/EXCEL表格.xlt") + L": 找不到模板\" ok"))
      << transcript();
  EXPECT_FALSE(fileExists(book));
}

TEST_F(LayerEditor, ExcelOutputWritesTheFourColumnsOnSheet1) {
  std::string bytes;
  ASSERT_TRUE(readWholeFile(
      joinPath(CString(PXA_SOURCE_DIR), L"dist/data/Code2011/EXCEL表格.xlt"), bytes));
  dist.write(L"data/Code2011/EXCEL表格.xlt", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  const CString book = file(L"layers.xlsx");
  play({L"rclick 1012", L"menu 40009", L"file " + book, L"click ok", L"click cancel"});
  {
    layer::CSetLayPrm dialog;
    dialog.DoModal();
  }
  EXPECT_TRUE(shown(L"message \"cadhost\" \"输出成功!\" ok")) << transcript();
  office_test::PythonRun run = office_test::openpyxlDump(book.GetString());
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output,
            "sheet Sheet1\nA1 str 'ID'\nB1 str '图层名'\nC1 str '颜色'\nD1 str '线型'\n"
            "A2 str 'DL-HX'\nB2 str '道路红线'\nC2 str '255;0;0'\nD2 str ''\n"
            "A3 str 'TX-TUK'\nB3 str '图框'\nC3 int 7\nD3 str 'CONTINUOUS'\n");
}

// A sheet that openpyxl wrote replaces the table: colours by semicolons or an index, duplicate
// keys kept, rows sorted.
TEST_F(LayerEditor, ExcelInputReplacesTheTable) {
  const CString book = file(L"theirs.xlsx");
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.title = '图层'
sheet.append(['ID', '图层名', '颜色', '线型'])
sheet.append(['TX-TUK', '图框', '255;0;0', 'CONTINUOUS'])
sheet.append(['DL-HX', '红线', 12, 'HIDDEN'])
sheet.append(['dl-hx', '又一个', '1;2', None])
book.create_sheet('Other')
book.save(sys.argv[1])
)",
                                                      {book.GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  play({L"rclick 1012", L"menu 40008", L"file " + book, L"click ok", L"click ok"});
  layer::CSetLayPrm dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(saved(),
            (std::vector<CString>{L"DL-HX|红线|12|HIDDEN", L"TX-TUK|图框|255,0,0|CONTINUOUS"}));
  layer::LayerTable all;
  CString why;
  ASSERT_EQ(layer::readLayerWorkbook(book, all, why), layer::WorkbookRead::kRead);
  EXPECT_EQ(rows(all), (std::vector<CString>{L"TX-TUK|图框|255,0,0|CONTINUOUS",
                                             L"DL-HX|红线|12|HIDDEN", L"dl-hx|又一个||"}));
}

// A sheet without the four columns leaves the table as it was, with a message.
TEST_F(LayerEditor, AWrongSheetLeavesTheTable) {
  const CString book = file(L"three.xlsx");
  CStringArray columns;
  for (const wchar_t* c : {L"ID", L"图层名", L"颜色"}) columns.Add(c);
  ASSERT_TRUE(M_WriteToExcel(
      book, L"Sheet1", columns,
      {{CellValue::ofText(L"A"), CellValue::ofText(L"甲"), CellValue::ofText(L"1")}}));
  play({L"rclick 1012", L"menu 40008", L"file " + book, L"click ok", L"click ok", L"click ok"});
  layer::CSetLayPrm dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(saved(),
            (std::vector<CString>{L"DL-HX|道路红线|255,0,0|", L"TX-TUK|图框|7|CONTINUOUS"}));
}

class LayerMaker : public LayerEditor {
 protected:
  TestDrawing drawing;

  void SetUp() override {
    LayerEditor::SetUp();
    std::string lin;
    ASSERT_TRUE(readWholeFile(CString(PXA_SOURCE_DIR "/dist/sys64/cad2012/acadiso.lin"), lin));
    dist.write(L"sys64/cad2012/acadiso.lin", {lin.begin(), lin.end()});
  }

  // "colour|linetype" of a layer of the drawing, "" when it has none.
  CString layer(const wchar_t* name) {
    AcDbObjectId id;
    {
      Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
      if (!table || table->getAt(name, id) != Acad::eOk) return L"";
    }
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForRead);
    Opened<AcDbLinetypeTableRecord> linetype(record->linetypeObjectId(), AcDb::kForRead);
    std::wstring linetypeName;
    if (linetype) linetype->getName(linetypeName);
    CString text;
    text.Format(L"%08x|%s", unsigned(record->color().color()), linetypeName.c_str());
    return text;
  }
};

// Ticked rows become layers with their colour and linetype; an existing layer stays as it is,
// and of two rows of one name the first made wins.
TEST_F(LayerMaker, TickedRowsBecomeLayersAndExistingOnesStay) {
  dist.write(kFile, ArchiveBytes()
                        .int32(4)
                        .row(L"K1", L"乙层", L"HIDDEN", 0xC2102030)
                        .row(L"K2", L"甲层", L"", 0xC3000005)
                        .row(L"K3", L"甲层", L"DASHDOT", 0xC3000001)
                        .row(L"K4", L"0", L"HIDDEN", 0xC3000002)
                        .bytes());
  const CString zero = layer(L"0");
  play({L"rclick 1012", L"menu 40013", L"click ok"});
  layer::CMakeLayDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(layer(L"乙层"), L"c2102030|HIDDEN");
  const CString first = layer(L"甲层");
  EXPECT_TRUE(first == L"c3000005|Continuous" || first == L"c3000001|DASHDOT") << first.GetString();
  EXPECT_EQ(layer(L"0"), zero);
}

// Without rows to offer the command opens no dialog: it fails, naming the file and why.
TEST_F(LayerMaker, WithoutATableTheCommandFailsSayingWhy) {
  struct Case {
    std::vector<std::uint8_t> bytes;  // none: no file
    const wchar_t* why;
  };
  const CString path = joinPath(dist.path(), kFile);
  for (const Case& c : {Case{{}, L"No such file or directory"},
                        Case{ArchiveBytes().int32(0).bytes(), L"标准图层表中没有任何行"}}) {
    SCOPED_TRACE(wideToUtf8(c.why));
    removeFile(path);
    if (!c.bytes.empty()) dist.write(kFile, c.bytes);
    CapturedOutput out;
    EXPECT_FALSE(runAsCommand(&layer::MakeLayDlgCmd));
    EXPECT_NE(out.text().find(path.GetString()), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_NE(out.text().find(c.why), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_EQ(transcript(), "");  // no dialog
  }
}

TEST_F(LayerMaker, NothingTickedMakesNothingAndSelectedRowsTick) {
  play({L"click ok"});
  {
    layer::CMakeLayDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  EXPECT_EQ(layer(L"图框"), L"");
  play({L"choose 1012 #0", L"rclick 1012", L"menu 40015", L"click ok"});
  {
    layer::CMakeLayDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  }
  EXPECT_NE(layer(L"图框"), L"");
  EXPECT_EQ(layer(L"道路红线"), L"");
}

}  // namespace
