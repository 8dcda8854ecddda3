/*
 * Describes the distance table as three titled groups of rows with two entries each, and maps
 * table order to control order. The table stores a column at a time while the controls are
 * numbered along the rows, so code that fills or reads the controls must go through
 * setbackControlPlace. The same builder serves edits and buttons, which differ in kind and base
 * id.
 */
#include "rgix/lines/setback/dialogs/setback_layout.h"

namespace rgix {
namespace {

// One row: its label and the places of its two entries.
struct Row {
  const wchar_t* label;
  int first, second;
};

struct Group {
  const wchar_t* title;
  const wchar_t* heads[3];
  std::vector<Row> rows;
};

// First place of each group: roads take 0 to 9, residential 10 to 15 and other buildings 16 to 21,
// 22 places in all.
constexpr int kRoadPlace = 0, kResidentialPlace = 10, kOtherPlace = 16;

std::vector<Row> heightRows(int place) {
  return {{L"H≥24", place, place + 1},
          {L"10≤H＜24", place + 2, place + 3},
          {L"H＜10", place + 4, place + 5}};
}

}  // namespace

int setbackControlPlace(int index) {
  // Entries 12 to 16 are the first road column and get even places, 17 to 21 the second and get
  // odd ones. Entries 13 and 18 thus get places 2 and 3, side by side in one row.
  if (index >= 12) return index < 17 ? 2 * (index - 12) : 2 * (index - 17) + 1;
  const int base = index < 6 ? kResidentialPlace : kOtherPlace;
  const int within = index % 6;  // main 0-2, secondary 3-5, by height band
  // Entry 4 has base 10 and within 4, so its place is 10 + 2 * 1 + 1 = 13: second height row,
  // second column.
  return base + (within < 3 ? 2 * within : 2 * (within - 3) + 1);
}

std::vector<ControlTemplate> setbackTableControls(ControlKind kind, int base,
                                                  const wchar_t* residentialTitle,
                                                  const wchar_t* otherTitle) {
  const Group groups[] = {
      {L"退让道路红线最小距离(m)",
       {L"道路等级", L"低层建筑", L"高层建筑"},
       {{L"快速路", 0, 1},
        {L"主干道", 2, 3},
        {L"次干道", 4, 5},
        {L"支路", 6, 7},
        {L"其它道路", 8, 9}}},
      {residentialTitle, {L"建筑高度(m)", L"主要朝向", L"次要朝向"}, heightRows(kResidentialPlace)},
      {otherTitle, {L"建筑高度(m)", L"主要朝向", L"次要朝向"}, heightRows(kOtherPlace)},
  };
  std::vector<ControlTemplate> controls;
  auto cell = [&](int id, ControlKind k, const wchar_t* text, LayoutHint::Place place) {
    controls.push_back({id, k, text, 0, {}, {place, 8}});
  };
  // The order of the pushes is the layout: a cell with kNewRow starts a line and the kSameRow
  // cells after it continue that line.
  for (const Group& g : groups) {
    controls.push_back({IDC_STATIC, ControlKind::GroupBox, g.title, 0, {}, {LayoutHint::kNewRow}});
    cell(IDC_STATIC, ControlKind::Static, g.heads[0], LayoutHint::kNewRow);
    cell(IDC_STATIC, ControlKind::Static, g.heads[1], LayoutHint::kSameRow);
    cell(IDC_STATIC, ControlKind::Static, g.heads[2], LayoutHint::kSameRow);
    for (const Row& r : g.rows) {
      cell(IDC_STATIC, ControlKind::Static, r.label, LayoutHint::kNewRow);
      cell(base + r.first, kind, L"", LayoutHint::kSameRow);
      cell(base + r.second, kind, L"", LayoutHint::kSameRow);
    }
  }
  return controls;
}

}  // namespace rgix
