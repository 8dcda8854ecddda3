// The counts by kind that the DXF reports tell in their message.
#pragma once

#include <map>
#include <string>

// Adds "what 2 KIND 1 OTHER" to the message (after "; " when it holds something); nothing for
// no counts.
inline void dxfTellCounts(std::wstring& message, const wchar_t* what,
                          const std::map<std::wstring, int>& counts) {
  if (counts.empty()) return;
  if (!message.empty()) message += L"; ";
  message += what;
  for (const auto& [kind, count] : counts) message += L" " + std::to_wstring(count) + L" " + kind;
}
