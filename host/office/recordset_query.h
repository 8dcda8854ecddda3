// The forms of statement, filter and sort a recordset accepts, read into their parts. Nothing of
// the text reaches a statement but the names it is checked against and values bound.
#pragma once

#include <optional>
#include <string>
#include <vector>

// "SELECT * FROM name", "[name]" or "name": the table's name; none for any other form.
std::optional<std::wstring> recordsetTableOf(const std::wstring& sql);

struct RecordsetFilter {
  std::wstring column;  // empty: every row
  long long value = 0;
};
// "" or "column=integer"; none for any other form.
std::optional<RecordsetFilter> recordsetFilterOf(const std::wstring& filter);

struct RecordsetSortKey {
  std::wstring column;
  bool descending = false;
};
// "" or "column [asc|desc], ..."; none for any other form.
std::optional<std::vector<RecordsetSortKey>> recordsetSortOf(const std::wstring& sort);
