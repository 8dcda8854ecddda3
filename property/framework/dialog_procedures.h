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
#include "property/framework/colour_forms.h"

namespace property {

// The ids of the pickfirst selection in selection order; empty when there is none.
AcDbObjectIdArray pickfirstIds();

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

// The dialog's start: the colour of the entity when it opens as Entity, else black.
template <class Entity, class Form>
std::uint32_t firstColour(AcDbObjectId id) {
  Opened<Entity> first(id, AcDb::kForRead);
  return first ? Form::dialogStart(*first.get()) : 0;
}

// The colour procedure of a colour kept in `Form` (colour_forms.h): the dialog starts from the
// first selected entity's colour when it is an Entity, else from black.
template <class Entity, class Form>
BOOL colourFormDialogProc() {
  const AcDbObjectIdArray ids = pickfirstIds();
  if (ids.isEmpty()) return FALSE;
  const auto chosen = chooseColour(firstColour<Entity, Form>(ids[0]), Form::kChoice);
  if (!chosen) return FALSE;
  return applyToEach<Entity>(ids, [&](Entity& entity) {
    Form::store(entity, *chosen);
    entity.recordGraphicsModified(true);
  });
}

// The colour procedure of a packed colour kept by `get` and `set`.
template <class Entity, auto get, auto set, ColourChoice choice = ColourChoice::kTrueColour>
BOOL colourDialogProc() {
  return colourFormDialogProc<Entity, PackedColour<get, set, choice>>();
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
