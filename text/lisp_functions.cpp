/*
 * Publishes three LISP functions that return an entity's definition list. A row's index in
 * kLispRows serves as its code when the name is defined and again when a call arrives, so one
 * table drives both. The listing functions differ in how the user chooses the entity and share
 * returnDefinitionList for the result.
 */
#include "text/lisp_functions.h"

#include <array>

#include "host/ed/entity_lists.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"

namespace text {
namespace {

// Moving a row changes its code; with this order code 1 calls ListSelectedEntity.
constexpr std::array<LispRow, 3> kLispRows{{
    {L"c:lll", &ListPickedEntity},
    {L"c:kkk", &ListSelectedEntity},
    {L"c:wwww", &ListPickedEntity},
}};

constexpr const wchar_t* kListPrompt = L"\n选择需列表的实体:";

// Returns the entity's definition list, every application's extended data included, to LISP.
int returnDefinitionList(const ads_name entity) {
  ResbufChain applications(acutBuildList(RTSTR, L"*", 0));
  if (!applications) return RTERROR;
  ResbufChain definition(acdbEntGetX(entity, applications.get()));
  acedRetList(definition.get());
  return RTNORM;
}

}  // namespace

LispHooks::LispHooks() : defun(&acedDefun), undef(&acedUndef), funCode(&acedGetFunCode) {}

std::span<const LispRow> lispTable() { return kLispRows; }

int DefineLispFunctions(int undefine, const LispHooks& hooks) {
  const std::span<const LispRow> rows = lispTable();
  for (int code = 0; code < int(rows.size()); ++code) {
    if (undefine) {
      // The result is ignored, so a name the host will not remove does not keep the later rows
      // defined.
      hooks.undef(rows[code].name, code);
      continue;
    }
    if (hooks.defun(rows[code].name, code) != RTNORM) return RTERROR;
  }
  return RTNORM;
}

int InvokeLispFunction(const LispHooks& hooks) {
  const std::span<const LispRow> rows = lispTable();
  const int code = hooks.funCode();
  // The code comes from the host, so it is checked before it indexes the table.
  if (code < 0 || code >= int(rows.size())) return RTERROR;
  return rows[code].function() == RTNORM ? RSRSLT : RSERR;
}

int ListPickedEntity() {
  ads_name entity;
  ads_point pick;
  if (acedEntSel(kListPrompt, entity, pick) != RTNORM) return RTERROR;
  acutPrintf(L"\n");
  return returnDefinitionList(entity);
}

int ListSelectedEntity() {
  const wchar_t* prompts[2] = {kListPrompt, L""};
  SelectionSetGuard selection;
  // ":$" makes acedSSGet take its prompts from the array: the first for adding objects, the second
  // for removing them.
  if (acedSSGet(L":$", prompts, nullptr, nullptr, selection.name()) != RTNORM) return RTERROR;
  ads_name first;
  if (acedSSName(selection.name(), 0, first) != RTNORM) return RTERROR;
  return returnDefinitionList(first);
}

}  // namespace text
