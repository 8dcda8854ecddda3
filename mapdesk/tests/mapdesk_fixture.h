// What the map desk's tests share: Qt's offscreen application, a fresh folder per test, GIS data
// written through GDAL, and dialogs answered from a list.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/dialog_runner.h"

class MapControl;

namespace mapdesk_test {

// A folder of the running test case's own, emptied at the start.
std::filesystem::path freshFolder(const std::string& name);

// Shapefiles of lines, polygons or points, one feature each n in 0 .. count-1, around
// (500000 + 10 n, 3000000).
enum class Shape { kLine, kPolygon, kPoint };
void writeShapefile(const std::filesystem::path& folder, const std::string& name, Shape shape,
                    int count = 3);
// A GeoPackage holding one table of each shape, named Lines, Polygons and Points.
void writeGeoPackage(const std::filesystem::path& path);
// A small georeferenced PNG, and a DXF holding one line.
void writeImage(const std::filesystem::path& path);
void writeDxf(const std::filesystem::path& path);

CString ctext(const std::filesystem::path& path);

// The names of the map's layers, top first.
std::vector<CString> layerNames(const MapControl& map);

// Answers the dialogs, choosers and message boxes of a scope from the list; transcript() holds
// what they showed.
class AnsweredDialogs {
 public:
  AnsweredDialogs(std::initializer_list<const wchar_t*> answers);
  const std::vector<CString>& transcript() const { return runner_.transcript(); }
  bool failed() const { return runner_.failed(); }
  CString firstError() const { return runner_.firstError(); }
  size_t left() const { return answers_.left(); }

 private:
  QueuedActions answers_;
  SilentOutput output_;
  DialogRunner runner_;
  ScopedDialogRunner scoped_;
};

// True when a line of the transcript holds the text.
bool transcriptHolds(const std::vector<CString>& transcript, const wchar_t* text);

}  // namespace mapdesk_test
