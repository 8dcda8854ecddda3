/*
 * Answers the dialog's questions about the school.dat rows by scanning them in file order, with no
 * index or state of its own. Kinds and scales are matched without regard to letter case
 * throughout, so a text taken from a list finds its row again. Reading the file is separate from
 * the queries, which work on whatever rows they are given.
 */
#include "object/tools/facilities/land_area_query.h"

#include <cwchar>

#include "plandb/helpers/parameter_file.h"

namespace object {
namespace {

bool sameText(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

// The order of the columns in a SchoolRow; the values serve as indexes.
enum Field { kKind, kScale, kArea, kNote };

}  // namespace

std::vector<CString> facilityKinds(const std::vector<SchoolRow>& rows) {
  std::vector<CString> kinds;
  for (const SchoolRow& row : rows) {
    bool seen = false;
    // Compares with the kinds already kept, so the first spelling wins: "A", "a", "B" gives "A",
    // "B".
    for (const CString& kind : kinds) seen = seen || sameText(kind, row[kKind]);
    if (!seen) kinds.push_back(row[kKind]);
  }
  return kinds;
}

std::vector<CString> facilityScales(const std::vector<SchoolRow>& rows, const CString& kind) {
  std::vector<CString> scales;
  for (const SchoolRow& row : rows)
    if (sameText(row[kKind], kind)) scales.push_back(row[kScale]);
  return scales;
}

// The scan does not stop at a match, so a later row replaces an earlier one. The result points
// into rows and holds only while that vector is unchanged.
const SchoolRow* facilityRow(const std::vector<SchoolRow>& rows, const CString& kind,
                             const CString& scale) {
  const SchoolRow* found = nullptr;
  for (const SchoolRow& row : rows)
    if (sameText(row[kKind], kind) && sameText(row[kScale], scale)) found = &row;
  return found;
}

// wcstod stops at the first character that is not part of the number, so "1200.5 m2" gives 1200.5.
double facilityArea(const SchoolRow& row) { return std::wcstod(row[kArea].GetString(), nullptr); }

CString facilityDescription(const CString& kind, const CString& scale, double area,
                            const CString& note) {
  CString text;
  text.Format(L"名称:  %s%s规模:  %s%s面积:  %.2f(平方米)%s说明:  %s", kind, L"\r\n", scale,
              L"\r\n", area, L"\r\n", note);
  return text;
}

std::vector<SchoolRow> readFacilityRows() {
  std::vector<SchoolRow> rows;
  // The loader fills rows by reference, so the rows read before any damage are still returned.
  const plandb::ParameterFileRead read = plandb::readDataFolderFile(
      plandb::kSchoolList, [&](CArchive& ar) { return plandb::loadSchoolRows(ar, rows); });
  plandb::tellDamage(read);
  return rows;
}

}  // namespace object
