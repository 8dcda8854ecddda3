// Selections of texts as the module's commands ask for them: with their own prompt, an empty
// removal prompt and a filter on the entity type, in selection order.
#pragma once

#include "host/db/objectid.h"

class AcDbObject;

namespace text {

enum class TextKinds {
  kTextsAndMTexts,    // single-line and multiline texts
  kTexts,             // single-line texts only
  kTextsAndAttdefs,   // single-line texts and attribute definitions
};

// Asks for a selection (":$" with the prompt) of the kinds; RTNORM with the ids in selection
// order, else the host's answer (RTERROR for nothing selected, RTCAN for Escape).
int selectTexts(const wchar_t* prompt, TextKinds kinds, AcDbObjectIdArray& ids);
// Every text and multiline text of the drawing (mode "X"); RTNORM unless there is none.
int selectAllTexts(AcDbObjectIdArray& ids);

// True when the object's class is named so, without regard to case ("AcDbText" is no attribute
// definition, whose class derives from it).
bool isClassNamed(const AcDbObject* object, const wchar_t* className);

}  // namespace text
