// String arrays made from and turned into plain lists, for comparing what a helper filled.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/win/arrays.h"

inline CStringArray listOf(std::initializer_list<const wchar_t*> entries) {
  CStringArray list;
  for (const wchar_t* e : entries) list.Add(e);
  return list;
}

inline std::vector<std::wstring> entries(const CStringArray& list) {
  std::vector<std::wstring> all;
  for (int i = 0; i < list.GetSize(); ++i) all.push_back(list[i].GetString());
  return all;
}
