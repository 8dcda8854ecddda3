// Appending entities to the current space, and deleting and looking up entities.
//
// The current space is model space when TILEMODE is on or CVPORT is not 1, else paper space.
// An appended entity stays open for writing: the caller closes it.
#pragma once

#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"
#include "host/win/cstring.h"

// 1 when the entity was appended to the current space (its id to the output); on 0 the caller
// still owns it.
int M_Append(AcDbEntity* entity, AcDbObjectId& id);
int M_Append(AcDbEntity* entity);
// The same with the entity name as output. An appended entity always answers 1, since the
// database owns it then; its name is null when the host gives none.
int M_Append(AcDbEntity* entity, ads_name name);
// Into paper space, whatever TILEMODE and CVPORT say.
int M_AppendToPaper(AcDbEntity* entity, AcDbObjectId& id);

// Erases the entity when the class name is empty or is its class's name (case ignored).
int M_DelEnt(AcDbObjectId id, CString className);
int M_DelEnt(const ads_name name, CString className);
