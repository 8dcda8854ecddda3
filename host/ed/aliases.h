// Command aliases from the support folder's acad.pgp: lines "L,   *LINE" give an alias and its
// command; other lines (comments, external commands) are passed over.
#pragma once

#include <string>
#include <vector>

struct PxaAlias {
  std::wstring alias;    // upper case
  std::wstring command;  // upper case, without the '*'
};

// The aliases of acad.pgp as the host's file search finds it, read on first use and again
// when the file found or its time changes. Empty when there is no file.
const std::vector<PxaAlias>& pxaAliases();
// The command an alias stands for (without regard to case), or empty.
std::wstring pxaCommandOfAlias(const std::wstring& alias);
// Reads alias lines from the text of a .pgp file.
std::vector<PxaAlias> pxaParseAliases(const std::string& text);
