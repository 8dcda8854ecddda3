// Reads a DXF file (ASCII or binary) into a database: header variables, tables, blocks,
// entities, and the dictionaries and xrecords of the objects section.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/status.h"

class AcDbDatabase;
class CFile;

struct DxfReadReport {
  std::wstring message;                        // why the file was refused, or what was skipped
  std::vector<std::wstring> warnings;          // what was read although the file's form is damaged
  std::map<std::wstring, int> read;            // entities read, by DXF name
  std::map<std::wstring, int> skipped;         // entities of kinds we do not have, by DXF name
  std::map<std::wstring, int> kept;            // of those, kept with their groups as read
  std::map<std::wstring, int> skippedObjects;  // table records and objects of kinds we do not have
  std::map<std::wstring, int> refused;  // of kinds we have, but whose groups could not be taken
  // The entities among them, by kind and handle, with the group they stopped at when known
  // ("CIRCLE 2E (group 40 -1.0)").
  std::vector<std::wstring> refusedNamed;
  // Objects kept without data their groups carried, by class and why ("AcdbPxaLand (group 40
  // (item 3) names ...)").
  std::map<std::wstring, int> dataRefused;
  int dimensionBlocksMade = 0;           // dimensions whose block the file lacked
  std::vector<std::wstring> layersMade;  // layers that entities name and the LAYER table lacks
  std::map<std::wstring, int> repaired;  // what was mended to keep the drawing whole
};

// The layers made, counted and named: "2 (道路, 水系)".
std::wstring dxfLayersMadeText(const DxfReadReport& report);

// Reads the bytes into `db`; on a damaged file answers an error and says why in the report.
Acad::ErrorStatus acdbReadDxf(AcDbDatabase* db, std::string_view bytes, DxfReadReport& report);
// Reads the file at `path` (UTF-8) a piece at a time; eFileNotFound when it cannot be read.
Acad::ErrorStatus acdbReadDxfFile(AcDbDatabase* db, const std::wstring& path,
                                  DxfReadReport& report);
// Reads an open file a piece at a time, as acdbReadDxf reads bytes; eFileNotFound when a piece
// cannot be read. External references are not loaded.
Acad::ErrorStatus acdbReadDxfStream(AcDbDatabase* db, CFile& file, DxfReadReport& report);
