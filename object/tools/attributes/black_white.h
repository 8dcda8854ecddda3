// A drawing made black and white (every layer and entity colour 7) with its former colours kept in
// "pxa_dict" as "name;index" and "handle;index" records, and those colours given back.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class AcDbDatabase;

namespace object {

// "%s;%d": the layer name or entity handle, a semicolon, the colour index.
CString colourRecord(const CString& name, int index);
// Split at the first semicolon, the index read as a decimal number: false without a semicolon.
bool parseColourRecord(const CString& record, CString& name, int& index);

// The group-1 strings of the xrecord under the key of "pxa_dict"; none when it is missing.
std::vector<CString> readRecords(AcDbDatabase* db, const wchar_t* key);
// Replaces the xrecord under the key with one string per record; nothing when there are none.
void writeRecords(AcDbDatabase* db, const wchar_t* key, const std::vector<CString>& records);

// Whether "blackflg" reads "1".
bool isBlack();
// Layers, then the entities of every block, to colour 7, their former colours recorded;
// "blackflg" set to "1".
void convertToBlack(AcDbDatabase* db);
// The recorded colours back on the layers and entities that still exist; "blackflg" set to "0".
void restoreColours(AcDbDatabase* db);

}  // namespace object
