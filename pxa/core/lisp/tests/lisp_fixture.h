// The module's LISP functions defined in a drawing of their own and called as the interpreter
// calls them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/core/lisp/lisp_table.h"
#include "pxa/module_state.h"

class LispFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaResetSysVars();
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    pxa::DefineLispFunctions();
    // The host calls the module's entry point; here the dispatch is called directly.
    for (int code = 0; code < 34; ++code) acedRegFunc(&invoke, code);
  }
  void TearDown() override {
    pxa::UndefineLispFunctions();
    for (int code = 0; code < 34; ++code) acedRegFunc(nullptr, code);
    pxaResetSysVars();
  }
  static int invoke() {
    pxa::InvokeLispFunction();
    return RSRSLT;
  }

  // The printed value of a call, as the command line echoes it; "error" when the call failed.
  std::wstring call(const wchar_t* name, resbuf* args = nullptr,
                    std::initializer_list<std::wstring> answers = {}) {
    ResbufChain owned(args);
    ScriptedAnswers queue(answers);
    resbuf* result = nullptr;
    if (acedCallLispFunction(name, args, &result) != RTNORM) return L"error";
    ResbufChain value(result);
    return acedFormatLispValue(result);
  }

  // The entities of model space, live ones.
  std::vector<AcDbObjectId> entities() {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased()) ids.push_back(id);
    return ids;
  }
  // An entity appended to model space and closed; its name.
  void append(AcDbEntity* entity, long* name) {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    ads_name made;
    acdbGetAdsName(made, id);
    name[0] = made[0];
    name[1] = made[1];
  }

  TestRegistry registry;
  TestDrawing drawing;
};

// Argument lists.
inline resbuf* pt(double x, double y) {
  const ads_point p = {x, y, 0};
  return acutBuildList(RTPOINT, p, 0);
}
inline resbuf* pt3(double x, double y, double z) {
  const ads_point p = {x, y, z};
  return acutBuildList(RT3DPOINT, p, 0);
}
inline resbuf* real(double v) { return acutBuildList(RTREAL, v, 0); }
inline resbuf* integer(int v) { return acutBuildList(RTSHORT, v, 0); }
inline resbuf* str(const wchar_t* s) { return acutBuildList(RTSTR, s, 0); }
inline resbuf* ename(const long* name) { return acutBuildList(RTENAME, name, 0); }
inline resbuf* pickset(const long* name) { return acutBuildList(RTPICKS, name, 0); }
// Joins argument items into one chain.
inline resbuf* args(std::initializer_list<resbuf*> items) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (resbuf* item : items) {
    *tail = item;
    while (*tail) tail = &(*tail)->rbnext;
  }
  return head;
}
