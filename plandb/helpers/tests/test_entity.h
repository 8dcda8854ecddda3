// A plain entity of the tests' own class, and one of a second class.
#pragma once

#include "host/db/entity.h"

class PlandbTestMark : public AcDbEntity {
public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestMark);
};

class PlandbTestOther : public AcDbEntity {
public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestOther);
};

// Registers both classes (once per process).
void registerTestEntities();
