/*
 * Builds and splits link texts, with the brackets around the table as the marks where a text is
 * cut.
 */
#include "text/landscape/database_link/link_text.h"

namespace text {

CString TableLinkText(const CString& owner, const CString& name) {
  return owner.IsEmpty() ? L"[" + name + L"]" : L"[" + owner + L"].[" + name + L"]";
}

CString MakeLinkText(const CString& database, const CString& table, const CString& key) {
  CString link;
  link.Format(L"%s;%s;%s", database.GetString(), table.GetString(), key.GetString());
  return link;
}

bool SplitLinkText(const CString& link, CString& database, CString& table, CString& key) {
  const int start = link.Find(L";[");
  if (start < 0) return false;
  // Skips the semicolon but keeps the bracket. For "a;[t];k" the rest is "[t];k" and end is 2, so
  // the table is the first 3 characters and the key starts at 4.
  const CString rest = link.Mid(start + 1);
  const int end = rest.Find(L"];");
  if (end < 0) return false;
  database = link.Left(start);
  table = rest.Left(end + 1);
  key = rest.Mid(end + 2);
  return true;
}

}  // namespace text
