#include "host/db/trace.h"

#include "host/rx/rxclass.h"

// Its parent in the class tree is the entity: a trace is no 2D solid to those that ask.
PXA_RX_DEFINE_MEMBERS(AcDbTrace, AcDbEntity, 0, 0, 0, L"TRACE", nullptr)
