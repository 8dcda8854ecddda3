#include "host/db/hatch_patterns.h"

#include <vector>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"

namespace {

struct PatternLibrary {
  std::function<std::string()> locate = &acdbDefaultHatchPatternFile;
  std::string path;  // of the patterns read
  std::vector<HatchPattern> patterns;
};

PatternLibrary& library() {
  static PatternLibrary instance;
  return instance;
}

const HatchPattern& solidPattern() {
  static const HatchPattern solid{L"SOLID", L"Solid fill", {}};
  return solid;
}

}  // namespace

std::string acdbDefaultHatchPatternFile() {
  std::wstring found;
  return pxaFindFileKept(L"acad.pat", found) ? wideToUtf8(found) : std::string();
}

void acdbSetHatchPatternFileLocator(std::function<std::string()> locate) {
  library().locate = locate ? std::move(locate) : &acdbDefaultHatchPatternFile;
}

namespace {
// The library read from the file the locator gives now.
PatternLibrary& currentLibrary() {
  PatternLibrary& lib = library();
  const std::string path = lib.locate();
  if (path != lib.path) {
    lib.patterns.clear();
    if (path.empty() || readHatchPatternFile(path, lib.patterns) != Acad::eOk) lib.patterns.clear();
    lib.path = path;
  }
  return lib;
}
}  // namespace

std::vector<std::wstring> acdbHatchPatternNames() {
  std::vector<std::wstring> names;
  for (const HatchPattern& pattern : currentLibrary().patterns) names.push_back(pattern.name);
  return names;
}

// SOLID is answered before the pattern file is looked for: a fill drawn again and again (the
// plan's road fills) does not search the support path each time.
const HatchPattern* acdbHatchPattern(std::wstring_view name) {
  if (findHatchPattern({solidPattern()}, name)) return &solidPattern();
  return findHatchPattern(currentLibrary().patterns, name);
}
