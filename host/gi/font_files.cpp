/*
 * Lists the file of each font that fontconfig knows, asking with an empty pattern for the file
 * property alone; a collection repeats its path for each face, so a set lets each path through
 * once.
 */
#include "host/gi/font_files.h"

#include <memory>
#include <set>

#include "host/gi/fontconfig_handles.h"

std::vector<std::string> acgiInstalledFontFiles() {
  std::vector<std::string> files;
  AcGiFcPattern all(FcPatternCreate());
  AcGiFcObjectSet wanted(FcObjectSetBuild(FC_FILE, nullptr));
  AcGiFcFontSet fonts(FcFontList(nullptr, all.get(), wanted.get()));
  if (!fonts) return files;
  std::set<std::string> seen;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
        seen.insert(reinterpret_cast<const char*>(file)).second)
      files.emplace_back(reinterpret_cast<const char*>(file));
  }
  return files;
}
