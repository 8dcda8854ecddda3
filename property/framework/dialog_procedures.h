// The dialog procedures of the sets' dialog properties: a colour or a hatch pattern chosen once
// and given to every entity of the set's class in the pickfirst selection.
#pragma once

#include <cstdint>
#include <optional>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/ed/document_lock.h"
#include "host/win/dynamic_property.h"

namespace property {

// The ids of the pickfirst selection in selection order; empty when there is none.
AcDbObjectIdArray pickfirstIds();

// How the host's colour dialog is offered: its true-colour tab on the colour's red, green and
// blue bytes, or all its tabs on the host's packed colour value.
enum class ColourChoice { kTrueColour, kFullChoice };

// The colour dialog on the initial colour; the chosen colour, or nothing on cancel.
std::optional<std::uint32_t> chooseColour(std::uint32_t initial, ColourChoice choice);

// The hatch-pattern picker on the initial name: the chosen name, or nothing when not confirmed.
using PatternPicker = std::optional<CString> (*)(const CString& initial);
std::optional<CString> pickPattern(const CString& initial);
// Puts `picker` in the place of the picker dialog until it is called again with null.
void setPatternPicker(PatternPicker picker);

// Gives `apply` each entity of the ids that opens for write as Entity, under a lock of the current
// document; TRUE when one was changed.
template <class Entity, class Apply>
BOOL applyToEach(const AcDbObjectIdArray& ids, Apply apply) {
  AcAxDocLock lock;
  bool changed = false;
  for (int i = 0; i < ids.length(); ++i) {
    Opened<Entity> entity(ids[i], AcDb::kForWrite);
    if (!entity) continue;
    apply(*entity.get());
    changed = true;
  }
  return changed ? TRUE : FALSE;
}

// The initial value: the getter's of the first id when it opens as Entity, else `fallback`.
template <class Entity, class Value, class Get>
Value firstValue(const AcDbObjectIdArray& ids, Get get, Value fallback) {
  Opened<Entity> first(ids[0], AcDb::kForRead);
  if (first) (first.get()->*get)(fallback);
  return fallback;
}

// The colour procedure of a packed colour kept by `get` and `set`.
template <class Entity, auto get, auto set, ColourChoice choice = ColourChoice::kTrueColour>
BOOL colourDialogProc() {
  const AcDbObjectIdArray ids = pickfirstIds();
  if (ids.isEmpty()) return FALSE;
  const auto chosen = chooseColour(firstValue<Entity>(ids, get, Adesk::UInt32(0)), choice);
  if (!chosen) return FALSE;
  return applyToEach<Entity>(ids, [&](Entity& entity) {
    (entity.*set)(*chosen);
    entity.recordGraphicsModified(true);
  });
}

// The hatch-pattern procedure of a pattern name kept by `get` and `set`.
template <class Entity, auto get, auto set>
BOOL patternDialogProc() {
  const AcDbObjectIdArray ids = pickfirstIds();
  if (ids.isEmpty()) return FALSE;
  const auto chosen = pickPattern(firstValue<Entity>(ids, get, CString()));
  if (!chosen) return FALSE;
  return applyToEach<Entity>(ids, [&](Entity& entity) { (entity.*set)(*chosen); });
}

}  // namespace property
