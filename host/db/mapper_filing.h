// Filing of a material mapper in the drawing file: projection, tilings, automatic transform and
// the transform.
#pragma once

#include "host/db/filer/dwgfiler.h"
#include "host/gi/mapper.h"

void dwgOutMapper(AcDbDwgFiler* filer, const AcGiMapper& mapper);
// Reads a mapper; false, with the mapper unchanged, for a value out of its enumeration.
bool dwgInMapper(AcDbDwgFiler* filer, AcGiMapper& mapper);
