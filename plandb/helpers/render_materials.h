// Render materials of the drawing, made once under a name and referred to by id.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "plandb/helpers/export.h"

// Colours are 0x00BBGGRR. Image files are taken below the system's image folder. Each answers 1
// with the id of the material of that name, made when new (an existing one is kept as it is),
// or 0 without an image folder or a writable material dictionary.
PLANDB_API int M_AddNonMat(CString name, unsigned long colour, AcDbHardPointerId& id);
PLANDB_API int M_AddDifMat(CString name, CString image, double scale, unsigned long colour,
                           double selfIllumination, int mirror, AcDbHardPointerId& id);
PLANDB_API int M_AddOpaMat(CString name, CString diffuseImage, CString opacityImage, double factor,
                           unsigned long colour, double selfIllumination, AcDbHardPointerId& id);
