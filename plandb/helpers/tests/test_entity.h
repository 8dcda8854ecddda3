// A plain entity of the tests' own class, and one of a second class.
#pragma once

#include "host/db/curve.h"
#include "host/db/entity.h"

class PlandbTestMark : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestMark);
};

class PlandbTestOther : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestOther);
};

// A curve kind the helpers do not take, standing for rays and construction lines.
class PlandbTestRay : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestRay);
};

// Registers the classes (once per process).
void registerTestEntities();
