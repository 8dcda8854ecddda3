// Selection filters: wildcard patterns and the group lists that acedSSGet filters entities with.
#pragma once

#include <string>

#include "host/rx/resbuf.h"

class AcDbEntity;

// True when the text matches the pattern: comma-separated alternatives of `*` (any run), `?`
// (any one), `#` (a digit), `@` (a letter), `.` (neither), `[...]` / `[~...]` (one of / none of,
// with ranges a-z), a leading `~` (not) and backquote escaping the next character.
bool pxaWildcardMatch(const wchar_t* text, const wchar_t* pattern, bool ignoreCase);

// The pattern that matches exactly the text: every character with a meaning in patterns
// (`#@.*?~[]-,` and the backquote) gets a backquote before it.
std::wstring pxaEscapeWildcards(const wchar_t* text);

// RTNORM when the string matches the pattern (with regard to case), RTERROR otherwise.
int acutWcMatch(const wchar_t* string, const wchar_t* pattern);

// True when the entity passes the filter: groups 0 (type), 2 (block name), 8 (layer), 70
// (flags), 410 (layout), -3 (xdata application, by the 1001 groups after it), joined by -4
// "<AND", "<OR", "<XOR", "<NOT" and their closers; wildcards without regard to case. A null
// filter passes everything. Filter errors (a closer that does not match) pass nothing.
bool pxaEntityPassesFilter(const AcDbEntity* entity, const resbuf* filter);
