#include "host/db/hatch_patterns.h"

#include <cstring>
#include <deque>
#include <mutex>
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

namespace {
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameLines(const std::vector<HatchPatternLine>& a, const std::vector<HatchPatternLine>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const HatchPatternLine &x = a[i], &y = b[i];
    if (!sameBits(x.angle, y.angle) || !sameBits(x.origin.x, y.origin.x) ||
        !sameBits(x.origin.y, y.origin.y) || !sameBits(x.offset.x, y.offset.x) ||
        !sameBits(x.offset.y, y.offset.y) || x.dashes.size() != y.dashes.size())
      return false;
    for (std::size_t k = 0; k < x.dashes.size(); ++k)
      if (!sameBits(x.dashes[k], y.dashes[k])) return false;
  }
  return true;
}
}  // namespace

// The lines met last are kept (a bounded number, the oldest let go first); hatches read on
// several threads at once share them under a lock.
std::shared_ptr<const std::vector<HatchPatternLine>> acdbSharedPatternLines(
    std::vector<HatchPatternLine> lines) {
  if (lines.empty()) return nullptr;
  constexpr std::size_t kMostKept = 256;
  static std::mutex lock;
  static std::deque<std::shared_ptr<const std::vector<HatchPatternLine>>> kept;
  const std::lock_guard<std::mutex> held(lock);
  for (const auto& shared : kept)
    if (sameLines(*shared, lines)) return shared;
  if (kept.size() == kMostKept) kept.pop_front();
  kept.push_back(std::make_shared<const std::vector<HatchPatternLine>>(std::move(lines)));
  return kept.back();
}

// SOLID is answered before the pattern file is looked for: a fill drawn again and again (the
// plan's road fills) does not search the support path each time.
const HatchPattern* acdbHatchPattern(std::wstring_view name) {
  if (findHatchPattern({solidPattern()}, name)) return &solidPattern();
  return findHatchPattern(currentLibrary().patterns, name);
}
