// The pieces of a definition list that entmod and entmake work from.
#pragma once

#include <string>

#include "host/rx/resbuf.h"

class AcDbDatabase;
class AcDbObject;

// A list split into its kind (group 0), its fields (the groups between, without -1 and 0) and its
// extended data (the groups after -3). `ok` is false when memory ran out.
struct PxaListParts {
  explicit PxaListParts(const resbuf* list);
  std::wstring kind;
  ResbufChain fields;
  ResbufChain xdata;
  bool ok = true;
};

// The kind an object's list gives in group 0: its class's DXF name (a kept entity's own name).
std::wstring pxaListKindOf(const AcDbObject* object);
// True when every application (1001 group) of the extended data is registered in the drawing.
bool pxaAppsRegistered(AcDbDatabase* db, const resbuf* xdata);
