// The database record an entity's link names, read through the table interface: the driver
// looked up by kind, the file found beside the drawing, the table found in the catalog by its
// bracketed name (no statement text is ever built), the first row whose first column equals the
// key ignoring case.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"

class TableFile;

namespace text {

// The first driver of the table interface whose name holds "Microsoft <kind>"; without one it
// prints "\n没有安装Microsoft <kind>驱动程序!" and answers "".
CString FindOdbcDriver(const CString& kind);

// The stored file joined to the drawing's folder when the host's file search finds that, else
// the stored text itself.
CString ResolveDatabaseFile(const CString& stored);

// Opens the database file through the table interface: false, with "<file>: <reason>" in `why`,
// when it is no database file, is damaged or is of a kind not read.
bool OpenDatabaseFile(const CString& path, TableFile& file, CString& why);

struct LinkedRecord {
  CStringArray names;      // one per column
  std::vector<int> types;  // the ODBC SQL type code of each column
  CStringArray values;     // the matching row's texts (NULL as ""); empty when none matches
  bool found() const { return values.GetSize() > 0 && values.GetSize() == names.GetSize(); }
};

// Appends the table's column names and types and, when the key is not empty, the values of the
// first row whose first column equals it ignoring case. Reads nothing without the driver, a
// database file that opens, or a catalog table of that bracketed name; `why`, when given, tells
// why the file did not open.
void ReadLinkedRecord(const CString& database, const CString& table, const CString& password,
                      const CString& key, LinkedRecord& record, CString* why = nullptr);

}  // namespace text
