/*
 * Turns a host release into a support folder name by looking up its year in a fixed table and
 * appending it to a prefix for the bitness.
 */
#include "launcher/hosts/launcher_dlg.h"

namespace {

struct ReleaseYear {
  const wchar_t* release;
  const wchar_t* year;
};

constexpr ReleaseYear kReleaseYears[] = {
    {L"15.0", L"2002"}, {L"16.0", L"2004"}, {L"16.1", L"2005"}, {L"16.2", L"2006"},
    {L"17.0", L"2007"}, {L"17.1", L"2008"}, {L"17.2", L"2009"}, {L"18.0", L"2010"},
    {L"18.1", L"2011"}, {L"18.2", L"2012"},
};

}  // namespace

CString HostYearOfRelease(const CString& release) {
  for (const ReleaseYear& row : kReleaseYears)
    if (release.CompareNoCase(row.release) == 0) return row.year;
  return CString();
}

CString SupportFolderName(const CString& release, int is64Bit) {
  const CString year = HostYearOfRelease(release);
  // Without this return an unlisted release would yield a bare "sys64/cad".
  if (year.IsEmpty()) return year;
  return CString(is64Bit ? L"sys64/cad" : L"sys32/cad") + year;
}
