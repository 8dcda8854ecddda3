// System libraries opened on first use rather than linked: a library that few runs need, and that
// brings many libraries of its own, then costs nothing at start. Each user keeps a table of the
// functions it calls; the libraries stay open for the rest of the run.
#pragma once

#include <string>

// The value of a version macro as text, for library file names: "libz.so." PXA_VERSION_TEXT(N).
#define PXA_VERSION_TEXT(x) PXA_VERSION_TEXT_OF(x)
#define PXA_VERSION_TEXT_OF(x) #x

// Opens the library file (a name the loader searches, such as "libz.so.1"); null, with the
// loader's reason in failure, when it cannot be opened.
void* openSystemLibrary(const char* file, std::string& failure);
// The function `name` of an opened library; null, with the reason in failure, when it has none.
void* findSystemFunction(void* library, const char* file, const char* name, std::string& failure);

// The table of functions that `load` fills, loaded on the first call and kept for the run (one
// table of each type); null, with the reason in *why, when loading failed.
template <class Table>
const Table* loadedOnce(bool (*load)(Table&, std::string&), std::string* why) {
  static Table table;
  static std::string failure;
  static const bool loaded = load(table, failure);
  if (!loaded && why) *why = failure;
  return loaded ? &table : nullptr;
}
