/*
 * Opens the GraphicsMagick shared library by its versioned file name and fills a table of function
 * pointers, so callers reach it through imageLibrary and not through link-time symbols.
 */
#include "host/gi/image_library.h"

#include "host/rx/system_libraries.h"

namespace {

// The library of the quantum depth and interface the host was built with.
constexpr const char* kFile = "libGraphicsMagick-Q" PXA_VERSION_TEXT(
    QuantumDepth) ".so." PXA_VERSION_TEXT(MagickLibInterfaceOldest);

bool load(ImageLibrary& table, std::string& failure) {
  void* library = openSystemLibrary(kFile, failure);
  if (!library) return false;
#define PXA_IMAGE_FIND(name)                                                                      \
  table.name =                                                                                    \
      reinterpret_cast<decltype(table.name)>(findSystemFunction(library, kFile, #name, failure)); \
  if (!table.name) return false;
  // Returns at the first function not found, so a true result means that every pointer in the
  // table is set.
  PXA_IMAGE_FUNCTIONS(PXA_IMAGE_FIND)
#undef PXA_IMAGE_FIND
  return true;
}

}  // namespace

const ImageLibrary* imageLibrary(std::string* why) { return loadedOnce(&load, why); }
