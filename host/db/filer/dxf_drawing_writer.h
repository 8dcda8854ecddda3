// Writes a database as an ASCII DXF file (AC1015): header, classes, tables, blocks, entities,
// objects. Text goes out in code page ANSI_936 (GBK), with \U+XXXX only for characters GBK lacks.
#pragma once

#include <map>
#include <string>

#include "host/base/status.h"

class AcDbDatabase;

struct DxfWriteReport {
  std::wstring message;                 // why the file was not written, or what was left out
  std::map<std::wstring, int> written;  // entities written, by DXF name
  std::map<std::wstring, int> leftOut;  // objects that could not be written, by class name
  // Objects of the system's classes (those of an application) that did not write their whole
  // drawing-file record into DXF, and keep data in the drawing file only, by class name.
  std::map<std::wstring, int> withoutData;
};

// The DXF text of the whole database.
Acad::ErrorStatus acdbWriteDxf(AcDbDatabase* db, std::string& bytes, DxfWriteReport& report);
// Writes the file through a temporary file renamed over the target, so a failure never
// destroys what was there; eFileAccessErr when it cannot be written, with why in the message.
Acad::ErrorStatus acdbWriteDxfFile(AcDbDatabase* db, const std::wstring& path,
                                   DxfWriteReport& report);
