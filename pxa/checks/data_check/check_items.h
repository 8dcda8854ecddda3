// The check items of the data check: for each item number the filter that selects its entities
// from the whole drawing, and the name a presence check reports it under.
#pragma once

#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

namespace pxa {

// How an item's filter is laid out.
enum class ItemLayout {
  kAnd,      // "<AND", the groups in the item's order, "AND>"
  kBare,     // the single type pair alone
  kWritten,  // the item's pairs written out (the frames)
};

// One row of the item table. Lists are comma-separated; layers are standard layer keys. The order
// names the groups as they come: L layers, T types, B block names.
struct CheckItem {
  int number;
  const wchar_t* layers;
  const wchar_t* types;
  const wchar_t* blocks;
  const wchar_t* order;
  ItemLayout layout;
  const wchar_t* reportName;  // null for the items whose checks have rules of their own
};

// One filter pair: a selection group code and its text (code 8: a standard layer key).
struct FilterPair {
  int code;
  std::wstring text;
};

// The item of the number; null for a number the table does not define.
const CheckItem* findCheckItem(int number);

// The item's pairs in order, the groups of two or more values wrapped in "<OR" ... "OR>".
std::vector<FilterPair> itemFilterPairs(const CheckItem& item);
// "<AND", the groups of the comma-separated lists in the order given (L, T, B), "AND>".
std::vector<FilterPair> andFilterPairs(const wchar_t* layers, const wchar_t* types,
                                       const wchar_t* blocks, const wchar_t* order);

// Appends the pair; a layer key (code 8) as the name of its layer, matched exactly.
void addKeyFilterPair(int code, const CString& text, AcGeIntArray& codes, CStringArray& texts);
// The selection filter of the pairs, layer keys resolved; null when there are none.
resbuf* keyFilterList(const std::vector<FilterPair>& pairs);

}  // namespace pxa
