// Writes the pattern slide libraries of an installation, one slide per pattern of its own pattern
// file support/acad.pat, drawn from the pattern's hatch evaluated over a square: the system's
// "sys64/cad2012/pxa.slb" of every pattern (the paving chooser lists the paving patterns, "PXA_"
// names, the hatch-pattern picker all), and the host's "support/acad.slb" of the others:
//   vexo_paving_slides <data folder> <installation folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "vexo/furniture/slides/slide_library.h"
#include "vexo/furniture/slides/slide_writer.h"

namespace {

constexpr std::uint16_t kDots = 1000;
// A pattern is drawn over a square grown until it shows at least this many segments.
constexpr int kFewestSegments = 60;
constexpr double kLargestSide = 1e5;

// The hatch of the pattern over the square of the side at scale 1; false when it gives nothing.
bool evaluated(const std::wstring& pattern, double side, AcDbHatch& hatch) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(side, 0), AcGePoint2d(side, side),
                        AcGePoint2d(0, side), AcGePoint2d(0, 0)}) {
    vertices.append(p);
    bulges.append(0);
  }
  hatch.setPattern(AcDbHatch::kPreDefined, pattern.c_str());
  hatch.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, vertices, bulges);
  return hatch.evaluateHatch() == Acad::eOk;
}

std::uint16_t dot(double value, double side) {
  return static_cast<std::uint16_t>(std::clamp(value / side * kDots + 0.5, 0.0, double(kDots)));
}

// The pattern's slide: its segments over the smallest square that shows enough of them, and the
// square's frame. Empty when the pattern gives no segments.
std::string patternSlide(const std::wstring& pattern) {
  for (double side = 1; side <= kLargestSide; side *= 2) {
    AcDbHatch hatch;
    if (!evaluated(pattern, side, hatch)) return {};
    if (hatch.numHatchLines() < kFewestSegments && side * 2 <= kLargestSide) continue;
    AcGePoint2dArray starts, ends;
    hatch.getHatchLinesData(starts, ends);
    std::vector<vexo::SlideVector> vectors = {
        {0, 0, 0, kDots, 0}, {0, kDots, 0, kDots, kDots},
        {0, kDots, kDots, 0, kDots}, {0, 0, kDots, 0, 0}};
    for (int i = 0; i < starts.length(); ++i)
      vectors.push_back({0, dot(starts[i].x, side), dot(starts[i].y, side), dot(ends[i].x, side),
                         dot(ends[i].y, side)});
    return vexo::SlideFileBytes(kDots, kDots, vectors);
  }
  return {};
}

bool isPaving(const std::wstring& name) { return name.rfind(L"PXA_", 0) == 0; }

enum class Patterns { kAll, kNotPaving };

// Writes the slides of the patterns as the library; the slides are written one a file in the work
// folder, then packed. False, told on stderr, when a pattern does not draw or the library cannot
// be written.
bool writeLibrary(const std::filesystem::path& work, Patterns which, const CString& library) {
  std::vector<vexo::SlideEntry> entries;
  for (const std::wstring& name : acdbHatchPatternNames()) {
    if (which == Patterns::kNotPaving && isPaving(name)) continue;
    const std::string slide = patternSlide(name);
    const std::filesystem::path path = work / (wideToUtf8(name) + ".sld");
    std::ofstream(path, std::ios::binary) << slide;
    const CString file(utf8ToWideLenient(path.string()).c_str());
    if (slide.empty() || std::filesystem::file_size(path) != slide.size()) {
      std::fprintf(stderr, "cannot draw the slide of the pattern %s into %s\n",
                   wideToUtf8(name).c_str(), path.string().c_str());
      return false;
    }
    entries.push_back({CString(name.c_str()), file, 0, static_cast<std::int32_t>(slide.size())});
  }
  std::vector<const vexo::SlideEntry*> slides;
  for (const vexo::SlideEntry& entry : entries) slides.push_back(&entry);
  std::wstring why;
  if (vexo::SaveSlideLibrary(library, slides, &why)) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", wideToUtf8(library.GetString()).c_str(),
               wideToUtf8(why).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <installation folder>\n", argv[0]);
    return 2;
  }
  const CString dist(utf8ToWideLenient(argv[2]).c_str());
  const std::string patterns = wideToUtf8(joinPath(dist, L"support/acad.pat").GetString());
  acdbSetHatchPatternFileLocator([patterns] { return patterns; });
  const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                     ("vexo_paving_slides_" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  const bool written =
      writeLibrary(work, Patterns::kAll, joinPath(dist, L"sys64/cad2012/pxa.slb")) &&
      writeLibrary(work, Patterns::kNotPaving, joinPath(dist, L"support/acad.slb"));
  std::filesystem::remove_all(work);
  return written ? 0 : 1;
}

