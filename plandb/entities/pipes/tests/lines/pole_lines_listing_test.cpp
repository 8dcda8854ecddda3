// The listings of the two lines, row by row.
#include <algorithm>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/pipes/tests/lines/pole_lines_fixture.h"

namespace {

using namespace pole_lines_test;
using PipeListing = PoleLinesTest;

// A row as the listing prints it: the left column padded and cut to 40 characters, a blank and
// the right column.
std::wstring row(const std::wstring& left, const std::wstring& leftValue,
                 const std::wstring& right = L"", const std::wstring& rightValue = L"") {
  // Labels are aligned right in ten characters, so one of four characters gets six blanks and is
  // 13 wide with the colon and its two blanks. A label must not exceed ten characters: the
  // subtraction is unsigned and would wrap to a huge count.
  auto label = [](const std::wstring& l) { return std::wstring(10 - l.size(), L' ') + l + L":  "; };
  std::wstring column = label(left) + leftValue;
  // At most 19 blanks are added, so a short column ends before 40. A 13-character label with an
  // empty quoted value is 15 wide, lacks 25, gets 19 and ends at 34. The cast to int keeps the
  // difference signed, so a column longer than 40 gives a negative number that is clamped to 0.
  column += std::wstring(std::clamp<int>(40 - static_cast<int>(column.size()), 0, 19), L' ');
  return L"\n" + column + L" " + (right.empty() ? L"" : label(right) + rightValue);
}

// Without poles the pole count prints as nothing at all, while the length still prints as 0.00.
// The 10kV comes from the voltage index 3 that a new power line starts with.
TEST_F(PipeListing, NewPowerLine) {
  AcdbPxaxgPower line;
  drafting_test::expectListingEndsWith(
      line, row(L"线路名称", L"\"\"", L"线路编号", L"\"\"") +
                row(L"线路类型", L"\"\"", L"电压等级", L"10kV") +
                row(L"走廊宽度", L"0.00", L"线路回数", L"0") +
                row(L"电杆数量", L"", L"线路长度", L"0.00") +
                row(L"线条宽度", L"0.00", L"线型比例", L"0.00") +
                row(L"文字高度", L"0.00", L"标注字串", L"\"\"") +
                row(L"造价参数", L"0.00", L"字体样式", L"\"\"") +
                row(L"架空线型", L"\"\"", L"贴图材质", L"\"\"") +
                row(L"是否为电缆", L"否", L"是否为现状", L"否") +
                row(L"是否显示编号", L"否", L"是否显示标注", L"否") + row(L"是否显示走廊", L"否") +
                row(L"备注", L"\"\"") + L"\n");
}

TEST_F(PipeListing, FilledPowerLineWithAnErasedLinetype) {
  auto* linetype = new AcDbLinetypeTableRecord;
  linetype->setName(L"POLES");
  AcDbObjectId id;
  {
    Opened<AcDbLinetypeTable> table(drawing.db.linetypeTableId(), AcDb::kForWrite);
    ASSERT_EQ(table->add(id, linetype), Acad::eOk);
    // The table owns the record after add. It has to be closed here, or opening it for write
    // further down to erase it would fail.
    linetype->close();
  }
  auto line = lineThrough({{0, 0, 0}, {30, 40, 0}});
  // Index 15 is one past the end of the voltage table, so the voltage prints blank, without
  // quotes. The two poles 30 and 40 apart give the listed length of 50.00.
  line->setName(L"城东线"), line->setCode(L"D1"), line->setVolrat(15), line->setLoopnum(2);
  line->setUnderflg(1), line->setViewWayflg(1), line->setTxtstyId(drawing.db.textstyle());
  // The id must be set while the linetype still exists, because setLntype stores null for an
  // erased object. Erasing it afterwards leaves the line with an id whose name can no longer be
  // listed, and the row shows empty quotes.
  line->setLntype(id);
  {
    Opened<AcDbLinetypeTableRecord> erase(id, AcDb::kForWrite);
    erase->erase();
  }
  CString style;
  {
    Opened<AcDbTextStyleTableRecord> record(drawing.db.textstyle(), AcDb::kForRead);
    const wchar_t* name = nullptr;
    record->getName(name);
    // The name is copied while the record is open, since the pointer from getName is not to be
    // relied on after the record closes.
    style = name;
  }
  const std::wstring quotedStyle = L"\"" + std::wstring(style.GetString()) + L"\"";
  drafting_test::expectListingEndsWith(
      *line, row(L"线路名称", L"\"城东线\"", L"线路编号", L"\"D1\"") +
                 row(L"线路类型", L"\"\"", L"电压等级", L"") +
                 row(L"走廊宽度", L"0.00", L"线路回数", L"2") +
                 row(L"电杆数量", L"2", L"线路长度", L"50.00") +
                 row(L"线条宽度", L"0.00", L"线型比例", L"0.00") +
                 row(L"文字高度", L"0.00", L"标注字串", L"\"\"") +
                 row(L"造价参数", L"0.00", L"字体样式", quotedStyle) +
                 row(L"架空线型", L"\"\"", L"贴图材质", L"\"\"") +
                 row(L"是否为电缆", L"是", L"是否为现状", L"否") +
                 row(L"是否显示编号", L"否", L"是否显示标注", L"否") + row(L"是否显示走廊", L"是") +
                 row(L"备注", L"\"\"") + L"\n");
}

// Voltage index 0 prints as 0V here, whereas on a power line the same index means 220/380V. The
// hole count takes the place that the loop count has in the power listing.
TEST_F(PipeListing, NewTelecomLine) {
  AcdbPxaxgTelec line;
  line.setName(L"电讯一");
  line.setHolenum(6);
  drafting_test::expectListingEndsWith(line,
                                       row(L"电讯线名", L"\"电讯一\"", L"线路编号", L"\"\"") +
                                           row(L"线路类型", L"\"\"", L"电压等级", L"0V") +
                                           row(L"微波通道宽度", L"0.00", L"管孔数", L"6") +
                                           row(L"电杆数量", L"", L"线路长度", L"0.00") +
                                           row(L"线条宽度", L"0.00", L"线型比例", L"0.00") +
                                           row(L"文字高度", L"0.00", L"标注字串", L"\"\"") +
                                           row(L"造价参数", L"0.00", L"电讯线型", L"\"\"") +
                                           row(L"贴图材质", L"\"\"", L"显示微波通道", L"否") +
                                           row(L"是否为电缆", L"否", L"是否为现状", L"否") +
                                           row(L"是否显示编号", L"否", L"是否显示标注", L"否") +
                                           row(L"字体样式", L"\"\"", L"备注", L"\"\"") + L"\n");
}

}  // namespace
