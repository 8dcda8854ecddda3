/*
 * Evaluates the few host functions allowed as arguments inside a LISP call. pxaHostLispValue picks
 * the function by name, and each result is a new resbuf list. A null result means nil unless the
 * error text was set, so callers must check both. Selection sets are recorded in the
 * PxaLispCallSets passed in, which has to outlive the call that uses them.
 */
#include "host/ed/lisp_host_calls.h"

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/ed/entity_lists.h"
#include "host/ed/ssget.h"
#include "host/rx/nocase.h"

PxaLispCallSets::~PxaLispCallSets() {
  // Each stored pair has the layout of an ads_name, so it can be passed on directly.
  for (const std::array<long, 2>& ss : sets_) acedSSFree(ss.data());
}

namespace {

resbuf* entityName(const ads_name name) { return acutBuildList(RTENAME, name, 0); }

resbuf* entNext(const resbuf* args, std::wstring& error) {
  if (args && args->restype != RTENAME) {
    error = L"bad argument type: entnext takes an entity name";
    return nullptr;
  }
  ads_name next;
  // A null name asks for the first entity of the drawing; running past the last one gives nil
  // without an error.
  return acdbEntNext(args ? args->resval.rlname : nullptr, next) == RTNORM ? entityName(next)
                                                                           : nullptr;
}

resbuf* entLast() {
  ads_name last;
  return acdbEntLast(last) == RTNORM ? entityName(last) : nullptr;
}

resbuf* handEnt(const resbuf* args, std::wstring& error) {
  if (!args || args->restype != RTSTR || !args->resval.rstring) {
    error = L"bad argument type: handent takes a handle string";
    return nullptr;
  }
  AcDbDatabase* db = pxaCurrentDrawing();
  AcDbHandle handle;
  AcDbObjectId id;
  ads_name name;
  // The order matters: the id is valid only after the lookup succeeds. A malformed, unknown or
  // erased handle gives nil, not an error.
  if (!db || !AcDbHandle::fromText(args->resval.rstring, handle) ||
      db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased() ||
      acdbGetAdsName(name, id) != Acad::eOk)
    return nullptr;
  return entityName(name);
}

resbuf* ssGet(const resbuf* args, std::wstring& error, PxaLispCallSets& sets) {
  const wchar_t* mode = nullptr;
  if (args) {
    if (args->restype != RTSTR || !args->resval.rstring ||
        !(rxEqualNoCase(args->resval.rstring, L"X") || rxEqualNoCase(args->resval.rstring, L"L"))) {
      error = L"bad argument: ssget takes \"X\" or \"L\" here";
      return nullptr;
    }
    // With no argument the mode stays null, and acedSSGet asks the user to select.
    mode = args->resval.rstring;
  }
  ads_name ss;
  if (acedSSGet(mode, nullptr, nullptr, nullptr, ss) != RTNORM) return nullptr;
  // Recorded before the list is built, so the set is freed even if building fails.
  sets.keep(ss);
  return acutBuildList(RTPICKS, ss, 0);
}

}  // namespace

resbuf* pxaHostLispValue(const std::wstring& name, const resbuf* args, std::wstring& error,
                         PxaLispCallSets& sets) {
  if (rxEqualNoCase(name, L"entlast")) return entLast();
  if (rxEqualNoCase(name, L"entnext")) return entNext(args, error);
  if (rxEqualNoCase(name, L"handent")) return handEnt(args, error);
  if (rxEqualNoCase(name, L"ssget")) return ssGet(args, error, sets);
  error = L"no function definition: " + rxUpper(name) + L" (only entlast, entnext, handent and ssget " +
          L"may stand inside a call)";
  return nullptr;
}
