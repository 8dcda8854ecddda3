// The choice lists of table records and materials that the sets share. A list holds names; reads
// give the position of the entity's record in it, writes look the record named at a position up
// in the drawing that holds the entity.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbDatabase;

namespace property {

using NameList = std::vector<CString>;

// The tables a record list can be drawn from.
enum TableKind { kTextStyles = 0, kBlocks = 1, kLayers = 2, kLinetypes = 3 };

// The names of the table's records in table order, erased records left out; `withStarNames`
// keeps the names that begin with "*". Empty when the table cannot be opened.
NameList recordNames(AcDbDatabase* database, int kind, bool withStarNames);

// Position of the first name equal to the record's, ignoring case; `missing` when the record
// does not open as a record of the table kind or its name is not listed.
int recordPosition(AcDbObjectId record, int kind, const NameList& names, int missing);

// The id of the table's record named at `position`: null outside the list, for a kind other than
// 0 to 3, without a drawing, or when the drawing has no such record.
AcDbObjectId recordIdAt(AcDbDatabase* database, int kind, const NameList& names, int position);

// --- the cached record list of the parcel sets: built once, "*" names left out, 0 for missing ---
// Fills the list from the working drawing when it is empty.
void fillCachedRecordNames(int kind, NameList& names);
int cachedRecordPosition(AcDbObjectId record, int kind, const NameList& names);

// --- the record choice list: rebuilt at every count, every name kept, -1 for missing ---
// Refills the list from the working drawing; without one the list stays as it is.
int FillRecordNames(int kind, NameList& names);
int FindRecordIndex(AcDbObjectId record, int kind, const NameList& names);

// --- the material choice list: the material dictionary's names in its order ---
// Refills the list from the working drawing's material dictionary: its length.
int FillMaterialNames(NameList& names);
// Position of the first name equal to the material's, ignoring case; -1 when there is none.
int FindMaterialIndex(AcDbObjectId material, const NameList& names);
// The id of the material named at `position` in the drawing's material dictionary, else null.
AcDbObjectId GetMaterialIdAt(AcDbDatabase* database, const NameList& names, int position);

}  // namespace property
