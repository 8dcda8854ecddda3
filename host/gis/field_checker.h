// The field checker: the names of a field collection against the rules of a target workspace
// (reserved words, characters, longest name), with the problems in field order and a corrected
// collection.
#pragma once

#include <vector>

#include "host/gis/gis_types.h"
#include "host/gis/workspace.h"

enum GisFieldNameErrorType {
  esriNoFieldError = 0,
  esriSQLReservedWord = 1,
  esriDuplicatedFieldName = 2,
  esriInvalidCharacter = 3,
  esriInvalidFieldNameLength = 4,
};

struct GisFieldError {
  int FieldIndex = 0;
  GisFieldNameErrorType FieldError = esriNoFieldError;
};

class GisFieldChecker {
 public:
  void putValidateWorkspace(const GisWorkspace& workspace) { rules_ = workspace.NameRules(); }
  void putRules(const GisNameRules& rules) { rules_ = rules; }
  // One problem per field that has one, in field order; `fixed` is the collection with each
  // name corrected. No problem: an empty list and the names unchanged.
  std::vector<GisFieldError> Validate(const GisFields& fields, GisFields& fixed) const;

 private:
  GisNameRules rules_;
};
