// The header variables of a DXF file beside the version, extents and handle seed: those the
// database keeps, written and read back, and the dimension variables other programs expect.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/db/filer/dxf_tokens.h"

class AcDbDatabase;
class AcDbDxfFiler;
class DxfTextCodec;

// Writes "9 $NAME" and the value of each variable; the dimension variables, which the database
// does not keep, go out with the usual metric values.
void acdbDxfOutHeaderVariables(const AcDbDatabase* db, AcDbDxfFiler* filer);

// Takes the variables the database keeps from a file's header.
class DxfHeaderReader {
 public:
  // Sets the variable from its value groups; a value the database refuses leaves its own. A
  // variable naming a table record waits for resolveNames (the tables come after the header).
  void take(AcDbDatabase* db, const std::string& name, const std::vector<DxfGroup>& values,
            const DxfTextCodec& codec);
  // Sets the variables that name table records, once the tables are read.
  void resolveNames(AcDbDatabase* db);

 private:
  std::vector<std::pair<std::size_t, std::wstring>> names_;  // row of the variable, record name
};
