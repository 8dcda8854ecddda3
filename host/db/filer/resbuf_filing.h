// Filing of result-buffer chains (xdata, xrecords): a count, then each item's code and value.
#pragma once

#include "host/base/status.h"
#include "host/rx/resbuf.h"

class AcDbDwgFiler;

Acad::ErrorStatus acdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* chain);
// Reads a chain into `chain` (null for none); on failure nothing is kept.
Acad::ErrorStatus acdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& chain);
// A deep copy of one item (strings and chunks copied); null when memory runs out.
resbuf* acdbCopyResbuf(const resbuf* item);
// A deep copy of the items from `first` up to (not including) `end`.
resbuf* acdbCopyResbufChain(const resbuf* first, const resbuf* end = nullptr);
