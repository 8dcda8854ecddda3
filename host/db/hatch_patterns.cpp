#include "host/db/hatch_patterns.h"

#include <cstdlib>
#include <vector>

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
  if (const char* dist = std::getenv("PXA_DIST"); dist && *dist) return std::string(dist) + "/support/acad.pat";
  return "dist/support/acad.pat";
}

void acdbSetHatchPatternFileLocator(std::function<std::string()> locate) {
  library().locate = locate ? std::move(locate) : &acdbDefaultHatchPatternFile;
}

const HatchPattern* acdbHatchPattern(std::wstring_view name) {
  PatternLibrary& lib = library();
  const std::string path = lib.locate();
  if (path != lib.path) {
    lib.patterns.clear();
    if (readHatchPatternFile(path, lib.patterns) != Acad::eOk) lib.patterns.clear();
    lib.path = path;
  }
  if (const HatchPattern* found = findHatchPattern(lib.patterns, name)) return found;
  if (findHatchPattern({solidPattern()}, name)) return &solidPattern();
  return nullptr;
}
