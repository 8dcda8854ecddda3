// Report-list columns whose widths are counted in the width of a sample text of the list's font.
#pragma once

#include <span>

#include "host/win/controls_report.h"

namespace layer {

struct ListColumn {
  const wchar_t* caption;
  int widthInUnits;  // the column is widthInUnits × the unit text's width + 15 pixels
};

inline void insertListColumns(CListCtrl& list, std::span<const ListColumn> columns,
                              const wchar_t* unit) {
  const int width = list.GetStringWidth(unit);
  for (int i = 0; i < int(columns.size()); ++i)
    list.InsertColumn(i, columns[i].caption, LVCFMT_LEFT, columns[i].widthInUnits * width + 15);
}

}  // namespace layer
