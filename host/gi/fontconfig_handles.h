// Owners of fontconfig's patterns, object sets and font sets.
#pragma once

#include <memory>

#include <fontconfig/fontconfig.h>

// unique_ptr calls a deleter only for a non-null pointer, so a failed fontconfig call leaves
// nothing to release.
struct AcGiFcPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct AcGiFcObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
// Destroying the set also destroys its patterns and the strings they own.
struct AcGiFcFontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using AcGiFcPattern = std::unique_ptr<FcPattern, AcGiFcPatternDeleter>;
using AcGiFcObjectSet = std::unique_ptr<FcObjectSet, AcGiFcObjectSetDeleter>;
using AcGiFcFontSet = std::unique_ptr<FcFontSet, AcGiFcFontSetDeleter>;
