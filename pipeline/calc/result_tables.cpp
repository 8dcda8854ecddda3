/*
 * Supplies the column heads and the window title of a result table. Both public functions go
 * through textOf, which pairs the two, so the heads and the title can't come from different
 * tables. The texts are constants that live as long as the program, so the spans and pointers
 * handed out stay valid.
 */
#include "pipeline/calc/result_tables.h"

#include <span>

namespace pipeline {

namespace {

// Shared by the drain and sewage tables. The cells carry no column names, so the order and number
// of heads have to match the values the entity writes for a row.
constexpr const wchar_t* kSewerHeads[] = {L"管段编号",
                                          L"接入管段",
                                          L"管长(米)",
                                          L"本段平均流量(升/秒)",
                                          L"本段集中流量(升/秒)",
                                          L"转输平均流量(升/秒)",
                                          L"总变化系数Kz",
                                          L"设计流量(升/秒)",
                                          L"管径(毫米)",
                                          L"宽度(毫米)",
                                          L"坡度",
                                          L"流速(米/秒)",
                                          L"充满度(h/D)",
                                          L"起点地面高(米)",
                                          L"终点地面高(米)",
                                          L"起点管底高(米)",
                                          L"终点管底高(米)",
                                          L"起点管底埋深(米)",
                                          L"终点管底埋深(米)",
                                          L"管材"};

// As many columns as the sewer table, but not the same ones: the design flow is in cubic metres
// per second instead of litres, and the coordinates of both wells are listed.
constexpr const wchar_t* kRainHeads[] = {L"管段编号",
                                         L"接入管段",
                                         L"管段长度(米)",
                                         L"集流时间(分钟)",
                                         L"暴雨强度(升/秒.公顷)",
                                         L"转输面积(平方米)",
                                         L"汇流面积(平方米)",
                                         L"设计流量(立方米/秒)",
                                         L"管径(毫米)",
                                         L"宽度(毫米)",
                                         L"坡度",
                                         L"流速(米/秒)",
                                         L"起点井坐标",
                                         L"终点井坐标",
                                         L"终点地面标高(米)",
                                         L"起点管底标高(米)",
                                         L"终点管底标高(米)",
                                         L"起点管底埋深(米)",
                                         L"终点管底埋深(米)",
                                         L"管材"};

// Eleven columns; the hydraulic slope is in millimetres per metre.
constexpr const wchar_t* kSupplyHeads[] = {
    L"管段编号",         L"管径(毫米)",      L"管长(米)",      L"沿线流量(升/秒)",
    L"集中流量(升/秒)",  L"转输流量(升/秒)", L"总流量(升/秒)", L"水力坡度(毫米/米)",
    L"管段水头损失(米)", L"流速(米/秒)",     L"管材"};

struct TableText {
  // A span, because the head arrays differ in length: 20 for the sewer and rain tables, 11 for
  // supply.
  std::span<const wchar_t* const> heads;
  const wchar_t* title;
};

TableText textOf(ResultTable table) {
  switch (table) {
    case ResultTable::kDrain: return {kSewerHeads, L"雨污合流管水力计算结果查询"};
    case ResultTable::kSewage: return {kSewerHeads, L"污水管水力计算结果查询"};
    case ResultTable::kRain: return {kRainHeads, L"雨水管水力计算结果查询"};
    // Supply leaves the switch for the last return, so the function gives a result for a value
    // outside the enumeration too.
    case ResultTable::kSupply: break;
  }
  return {kSupplyHeads, L"给水管水力计算结果查询"};
}

}  // namespace

// Adds behind whatever the list already holds, so the caller starts with an empty one.
void appendResultHeads(ResultTable table, CStringArray& heads) {
  for (const wchar_t* head : textOf(table).heads) heads.Add(head);
}

const wchar_t* resultTitle(ResultTable table) { return textOf(table).title; }

}  // namespace pipeline
