// Annotated roads for the tests: centre lines made by setwid, and the dimensions and texts the
// annotating commands leave.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/db/dimension.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "object/road/cross_sections/tests/cross_sections_fixture.h"

namespace widthtest {

using namespace roadtest;

// One dimension as the tests compare it.
struct Dim {
  AcGePoint3d p1, p2;
  std::wstring text;
};

class Annotated : public sectiontest::CrossSections {
 protected:
  // A road of kind 0 along the segment: green belts 3, sidewalks 5, carriageway 14, so
  // RD-PRM 0;3.0+5.0+14.0+5.0+3.0 and a red-line width of 24. Its centre line.
  AcDbObjectId road(const AcGePoint3d& from, const AcGePoint3d& to) {
    PxaLocalTime moment = kMoment;  // a road id text of its own for each road
    moment.second += roads_++;
    clock.set(moment);
    const AcDbObjectId line = addLine(L"0", from, to);
    setwid({L"page 0", L"set 160 3", L"set 183 5", L"set 179 14", L"set 186 5", L"set 175 3",
            L"click ok"},
           {handleOf(line), L""});
    actions = {};
    return onLayer(M_GetLayerText(L"DL-ZX", 0)).back();
  }
  // A centre line with the keys given, made directly.
  AcDbObjectId centreLine(const AcGePoint3d& from, const AcGePoint3d& to, Xdata keys) {
    return addLine(M_GetLayerText(L"DL-ZX", 1), from, to, keys);
  }
  // Runs a command on the answers; the command line's output.
  std::wstring run(void (*command)(), const std::vector<std::wstring>& answers) {
    CapturedOutput out;
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    command();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // The rotated dimensions of the layer of the key, in drawing order.
  static std::vector<Dim> dims(const wchar_t* key = L"DM-DIM") {
    std::vector<Dim> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0))) {
      Opened<AcDbRotatedDimension> dim(id, AcDb::kForRead);
      if (dim) found.push_back({dim->xLine1Point(), dim->xLine2Point(), dim->dimensionText()});
    }
    return found;
  }
  static std::vector<std::wstring> texts(const std::vector<Dim>& all) {
    std::vector<std::wstring> t;
    for (const Dim& d : all) t.push_back(d.text);
    return t;
  }
  // The library drawing of the build in the installation's data folder.
  void installLibrary() const {
    namespace fs = std::filesystem;
    const fs::path to = fs::path(wideToUtf8(dist.path().GetString())) / "data/Code2011";
    fs::create_directories(to);
    fs::copy_file(fs::path(PXA_SOURCE_DIR) / "dist/data/Code2011/system.dwg", to / "system.dwg",
                  fs::copy_options::overwrite_existing);
  }
  int roads_ = 0;
};

}  // namespace widthtest
