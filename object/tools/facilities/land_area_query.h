// The land-area query over the rows of school.dat: the kinds and their scales as the dialog lists
// them, the row a kind and scale find, and the text that describes it.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/school_list.h"

namespace object {

using plandb::SchoolRow;

// Each kind once, in file order; kinds that differ only in letter case are one.
std::vector<CString> facilityKinds(const std::vector<SchoolRow>& rows);
// The scales of every row of the kind (letter case aside), in file order.
std::vector<CString> facilityScales(const std::vector<SchoolRow>& rows, const CString& kind);
// The last row of the kind and scale (letter case aside); null when none is.
const SchoolRow* facilityRow(const std::vector<SchoolRow>& rows, const CString& kind,
                             const CString& scale);
// The minimum land area of a row: its area text's leading number, 0 when it has none.
double facilityArea(const SchoolRow& row);
// What the description box shows for a kind, scale, area and note.
CString facilityDescription(const CString& kind, const CString& scale, double area,
                            const CString& note);

// The rows of the data folder's school.dat: none when it is missing; the rows before the
// damage, told once on the command line, when it breaks off.
std::vector<SchoolRow> readFacilityRows();

}  // namespace object
