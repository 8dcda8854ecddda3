// The dictionaries the named-object dictionary holds by name (materials, images, ...).
#pragma once

#include "host/base/status.h"
#include "host/db/objectid.h"

class AcDbDatabase;

// The id of the named-object dictionary's entry `name`; with `create` a new empty dictionary is
// filed under it when there is none. eKeyNotFound when it is missing and not made.
Acad::ErrorStatus acdbNamedDictionary(AcDbDatabase* db, const wchar_t* name, bool create,
                                      AcDbObjectId& id);
