// Menu tables: a menu tree as rows in order, each with its depth, read from and written to a menu
// file. A row's children are the rows after it while they lie deeper.
#pragma once
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/base/wintypes.h"

struct PxaMenuRow {
  CString label;    // caption, with its accelerator marker
  CString help;     // status prompt; empty for separators
  CString command;  // command-line text; empty for popups and separators
  int level = 0;    // depth: 0 for the bar's titles
  int separator = 0;
  int disabled = 0;
  int popup = 0;
};

// The menu file: int32 row count, then per row label, help and command as archive strings and
// level, separator, disabled and popup as int32.
std::vector<BYTE> pxaMenuTableBytes(const std::vector<PxaMenuRow>& rows);
// Reads a menu file; false with the reason when it is missing or damaged (rows stay empty).
bool pxaReadMenuTable(const CString& path, std::vector<PxaMenuRow>& rows, CString& why);
bool pxaReadMenuTableBytes(std::vector<BYTE> bytes, std::vector<PxaMenuRow>& rows, CString& why);
// The rows from an archive, up to the last one: false with the reason (rows empty) for a count
// the bytes cannot hold, a row cut short or one out of the tree.
bool pxaLoadMenuRows(CArchive& ar, std::vector<PxaMenuRow>& rows, CString& why);

// The rows after row `parent` that lie deeper: one past its last descendant.
int pxaMenuRowEnd(const std::vector<PxaMenuRow>& rows, int parent);
