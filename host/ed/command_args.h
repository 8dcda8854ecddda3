// The arguments of acedCommand and acedCmd as answers typed on the command line.
#pragma once

#include <cstdarg>
#include <deque>
#include <string>

#include "host/rx/resbuf.h"

// One answer: a line of text, or a pause for the user's own answer.
struct PxaCommandAnswer {
  std::wstring text;
  bool pause = false;
  bool entityName = false;  // an entity name alone (RTENAME): the object without a pick point
};

// Appends the answers of a result-buffer list; false (nothing appended) for an item of a type
// that cannot answer a prompt, or a name that names no entity or set. An entity with its pick
// point, the list (name point), answers as the entity's handle followed by the point.
bool pxaCommandAnswersOf(const resbuf* list, std::deque<PxaCommandAnswer>& answers);

// Reads the variable arguments of acedCommand (type, value, ..., ended by RTNONE or 0) into a
// list (null when there are none); false for a type whose value the command line cannot use.
bool pxaCommandArgumentList(int rtype, va_list args, ResbufChain& list);
