// The public-facility tables: thirteen kinds of facility, each a table of the parcels of a few
// land-use codes with their facility attributes, written to Word from the kind's template or to
// Excel as a sheet named by the table.
#pragma once

#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"

namespace rgix {

inline constexpr int kFacilityKinds = 13;

// What a column of a facility table holds.
enum class FacilityValue { Serial, Parcel, Area, Name, Type, Scale, Remark, Nothing };

struct FacilityColumn {
  const wchar_t* name;
  FacilityValue value;
  bool inWord = true;  // false: only the Excel table fills it
};

struct FacilityTableDef {
  const wchar_t* templateName;  // in the data folder, without ".dot"; the default file name
  const wchar_t* tableName;     // the title and the Excel sheet's name
  std::span<const wchar_t* const> codes;
  std::span<const FacilityColumn> columns;
};

// One parcel of a facility table: its area in square metres as decimal text.
struct FacilityRow {
  CString parcel, area, name, type, scale, remark;
};

// The kind's table (0 to 12).
const FacilityTableDef& M_FacilityTable(int kind);
// The column's type in the Excel table: INT, DOUBLE or TEXT.
const wchar_t* M_FacilityColumnType(const FacilityColumn& column);

// The rows of blocks read as rows of 7 cells (parcel number, land-use code, area, unit name,
// unit type, unit scale, remark) whose code is one of the kind's, compared whole ignoring case.
std::vector<FacilityRow> M_FilterFacilityRows(int kind, const CStringArray& cells);
// The Word cells of the rows from table row 2: (row, column, text) for every column the Word
// table fills; empty texts stay, for the writer to skip.
void M_MapFacilityCells(int kind, const std::vector<FacilityRow>& rows, std::vector<int>& rowsOut,
                        std::vector<int>& columnsOut, CStringArray& texts);
// The Excel table of the rows: typed values, an empty text as " ", hectares rounded to 2
// decimals, and the total row 总计.
Table M_MakeFacilityTable(int kind, const std::vector<FacilityRow>& rows);

// The outcomes of writing a Word facility table.
enum class WordOutcome { NothingWritten, Saved, SaveFailed };

// Both say in `why` why nothing was saved.
WordOutcome WriteFacilityWord(const CString& templatePath, const CString& outPath,
                              const std::vector<FacilityRow>& rows, int kind, CString& why);
int WriteFacilityExcel(const FacilityTableDef& table, const CString& outPath,
                       const std::vector<FacilityRow>& rows, int kind, CString& why);
// The command of a kind: the template tested, the file asked, the blocks selected and the table
// written (output kWordReport, or any other for Excel); 1 when a file was written.
int OutFacilityTable(int kind, int output);

}  // namespace rgix
