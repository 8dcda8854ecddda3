/*
 * Holds the headings and widths of the five list layouts and picks one by mode. Rows carry no
 * column names, so the order of each array has to agree with the order in which the matching fill
 * function writes its cells. A heading moved here alone would stand over the wrong values.
 */
#include "vexo/checks/review/review_columns.h"

namespace vexo {
namespace {

// The numbers are widths in characters: 4 with a "1" of 6 pixels becomes 6 * 4 + 15 = 39 pixels.
constexpr ReviewColumn kBalance[] = {{L"序号", 4},          {L"用地性质", 22},  {L"用地代号", 8},
                                     {L"面积（公顷）", 12}, {L"比例（%）", 10}, {L"人均面积", 8},
                                     {L"备注", 40}};
constexpr ReviewColumn kRoad[] = {{L"序号", 4},          {L"道路名", 14},       {L"类别", 10},
                                  {L"走向", 10},         {L"起讫点", 20},       {L"长度(千米)", 10},
                                  {L"红线宽度(米)", 12}, {L"绿线宽度(米)", 12}, {L"标准横断面", 15},
                                  {L"备注", 15}};
constexpr ReviewColumn kIndex[] = {
    {L"地块编码", 10},       {L"用地性质", 8}, {L"性质名称", 15},    {L"总用地面积(M2)", 14},
    {L"净用地面积(M2)", 14}, {L"容积率", 6},   {L"建筑密度(%)", 11}, {L"绿地率(%)", 9},
    {L"建筑限高(M)", 11},    {L"总户数", 8},   {L"总人数", 8},       {L"配建车位", 8},
    {L"公共配套设施", 12}};
constexpr ReviewColumn kLimits[] = {
    {L"地块编码", 8}, {L"用地性质", 8},  {L"容积率", 8},   {L"建筑密度", 8},  {L"绿地率", 8},
    {L"建筑限高", 8}, {L"用地面积", 12}, {L"平均层数", 8}, {L"性质名称", 20}, {L"备注", 30}};
constexpr ReviewColumn kFacility[] = {{L"序号", 4},          {L"地块编码", 8},  {L"用地性质", 8},
                                      {L"面积（公顷）", 16}, {L"项目名称", 12}, {L"项目类型", 12},
                                      {L"项目规模", 8},      {L"备注", 4}};

}  // namespace

// The span points into the constant arrays above, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const ReviewColumn> ReviewColumnsOf(int mode) {
  switch (mode) {
    case kBalanceMode: return kBalance;
    case kRoadMode: return kRoad;
    case kIndexMode: return kIndex;
    case kLimitMode: return kLimits;
    // Takes modes 2 and 4 to 15, and also any number that is no mode.
    default: return kFacility;
  }
}

}  // namespace vexo
