/*
 * Ties the module's LISP names to their handlers and runs the right handler when the host calls
 * one. An entry's index in the array is the code passed to acedDefun and later read back with
 * acedGetFunCode, so defining, undefining and dispatching must share the same order. Handlers take
 * no parameters and return nothing.
 */
#include "pxa/core/lisp/lisp_table.h"

#include "host/rx/lisp.h"
#include "pxa/core/lisp/lisp_functions.h"

namespace pxa {
namespace {

// The function code of an entry is its place, from 0.
constexpr LispFunction kFunctions[] = {
    {L"GetPxaDir", &lispInstallationFolder},
    {L"&&LI", &lispLine},
    {L"&&DT", &lispText},
    {L"&&ST", &lispStyleWidth},
    {L"&&CH", &lispChangeLayer},
    {L"&&DT1", &lispCentredText},
    {L"&&ST1", &lispStyleFont},
    {L"&&LA", &lispLayer},
    {L"&&B", &lispBreak},
    {L"&&XX", &lispEntityValue},
    {L"&&F", &lispFillet},
    {L"&&ZZ", &lispAsk},
    {L"&&HA", &lispHatch},
    {L"###@#", &lispModeLetters},
    {L"mkline", &lispMarkedLine},
    {L"extmk", &lispMarkEntity},
    {L"lst4pt", &lispSquareCorners},
    {L"&&sort", &lispSortPoints},
    {L"drag", &lispDrag},
    {L"mk_block", &lispBlockFrom},
    {L"toblock", &lispBlockOf},
    {L"m_pt", &lispMidpoint},
    {L"ver_pt", &lispFoot},
    {L"ver_dist", &lispFootDistance},
    {L"&&lip", &lispWidePolyline},
    {L"m_text", &lispMiddleText},
    {L"extmk1", &lispMarkEntityAs},
    {L"printt", &lispJoin},
    {L"&&all", &lispModes},
    {L"insblk", &lispLibraryBlock},
    {L"sleep", &lispSleep},
    {L"&&md5", &lispDigest},
    {L"&&rand", &lispRandom},
};
// Inserting an entry in the middle shifts the code of each later one; the count here has to be
// changed along with the table.
static_assert(std::size(kFunctions) == 33);

}  // namespace

std::span<const LispFunction> lispFunctions() { return kFunctions; }

void DefineLispFunctions() {
  for (int code = 0; code < int(std::size(kFunctions)); ++code)
    acedDefun(kFunctions[code].name, code);
}

void UndefineLispFunctions() {
  for (int code = 0; code < int(std::size(kFunctions)); ++code)
    acedUndef(kFunctions[code].name, code);
}

void InvokeLispFunction() {
  const int code = acedGetFunCode();
  // Codes 0 to 32 pass. A name defined by hand with code 33 stops here instead of indexing past
  // the array.
  if (code < 0 || code >= int(std::size(kFunctions))) {
    acedRetNil();
    return;
  }
  kFunctions[code].handler();
}

}  // namespace pxa
