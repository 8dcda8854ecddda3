/*
 * Defines the runtime class data of the test entities and registers them; each rxInit has to run
 * before the class hierarchy is built.
 */
#include "plandb/helpers/tests/test_entity.h"

#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(PlandbTestMark, AcDbEntity, 0, 0, 0, L"PLANDB_TEST_MARK", L"PLANDB_TESTS")
PXA_RX_DEFINE_MEMBERS(PlandbTestOther, AcDbEntity, 0, 0, 0, L"PLANDB_TEST_OTHER", L"PLANDB_TESTS")
PXA_RX_DEFINE_MEMBERS(PlandbTestRay, AcDbCurve, 0, 0, 0, L"PLANDB_TEST_RAY", L"PLANDB_TESTS")

void registerTestEntities() {
  PlandbTestMark::rxInit();
  PlandbTestOther::rxInit();
  PlandbTestRay::rxInit();
  acrxBuildClassHierarchy();
}
