// Pipeline lengths by layer and the drainage table.
#include <gtest/gtest.h>

#include "object/tests/support/editing_fixture.h"
#include "object/tools/pipelines/dialogs/water_dlg.h"
#include "object/tools/pipelines/pipelines_commands.h"

namespace {

using editingtest::handleOf;

class PipeStatistics : public editingtest::Editing {};

// The two rain pipes share one row although their layer names differ in case: 10 + 15.3 = 25.3.
// With the 3 of the water pipe the sum is 28.3; the 50 units on the unlisted layer count nowhere.
// The water line comes first because the table, not the picking order, decides.
TEST_F(PipeStatistics, TotalsArePrintedInTheTableOrderWithTheirSum) {
  const AcDbObjectId rain1 = polylineOn(L"GX-YSX", {{0, 0}, {10, 0}});
  const AcDbObjectId rain2 = polylineOn(L"GX-ysx", {{0, 10}, {15.3, 10}});
  const AcDbObjectId water = polylineOn(L"GX-GSXZ", {{0, 20}, {3, 20}});
  const AcDbObjectId other = polylineOn(L"其它", {{0, 30}, {50, 30}});
  const std::wstring said = run(&object::TongjiGSLen, {handleOf(rain1), handleOf(rain2),
                                                       handleOf(water), handleOf(other), L""});
  EXPECT_NE(said.find(L"\n统计结果如下：\n现状给水管线总长度为：3.0。\n雨水管线总长度为：25.3。"
                      L"\n总长度为：28.3。"),
            std::wstring::npos)
      << said;
  // pipeLengthReport would return the heading and a sum of 0.0 even for empty rows, so it is the
  // command that holds the report back.
  const std::wstring nothing = run(&object::TongjiGSLen, {handleOf(other), L""});
  EXPECT_EQ(nothing.find(L"统计结果如下"), std::wstring::npos) << nothing;
}

TEST_F(PipeStatistics, TheDrainageTableOpensWithNineEmptyColumns) {
  object::water dialog;
  std::vector<std::wstring> heads;
  int rows = -1;
  play({L"click ok"});
  // The hook reads the list while the dialog is still open, before the click on OK is played.
  // Starting rows at -1 makes the test fail if the hook never runs.
  actions.beforeAnswer = [&](size_t) {
    const auto* list = static_cast<const ReportState*>(dialog.control(object::water::kList));
    rows = int(list->rows.size());
    for (const ReportColumn& column : list->columns) heads.push_back(column.heading.str());
  };
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(heads, (std::vector<std::wstring>{L"井号", L"管径(φmm)", L"距离(m)", L"坡度(‰)",
                                              L"管底标高(m)", L"跌水高度(m)", L"井盖标高(m)",
                                              L"设计地面标高(m)", L"复土厚度(m)"}));
}

}  // namespace
