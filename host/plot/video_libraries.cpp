/*
 * Fills a table of function pointers from the video libraries: load opens every library first,
 * then looks up each listed function, and videoLibraries passes load to loadedOnce.
 */
#include "host/plot/video_libraries.h"

#include "host/rx/system_libraries.h"

namespace {

// Indexes both kFiles and the handles in load, so the order here must match kFiles; kLibraries
// stays last to serve as the count.
enum Library { avutil, avcodec, avformat, swscale, kLibraries };

// The libraries by the major versions of the headers the host was built with.
const char* const kFiles[kLibraries] = {
    "libavutil.so." PXA_VERSION_TEXT(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." PXA_VERSION_TEXT(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." PXA_VERSION_TEXT(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." PXA_VERSION_TEXT(LIBSWSCALE_VERSION_MAJOR),
};

bool load(VideoLibraries& table, std::string& failure) {
  void* handles[kLibraries] = {};
  for (int i = 0; i < kLibraries; ++i)
    if (!(handles[i] = openSystemLibrary(kFiles[i], failure))) return false;
// The first function not found ends load with false, leaving the table partly filled.
#define PXA_VIDEO_FIND(library, name)                                         \
  table.name = reinterpret_cast<decltype(table.name)>(                        \
      findSystemFunction(handles[library], kFiles[library], #name, failure)); \
  if (!table.name) return false;
  PXA_VIDEO_FUNCTIONS(PXA_VIDEO_FIND)
#undef PXA_VIDEO_FIND
  return true;
}

}  // namespace

const VideoLibraries* videoLibraries(std::string* why) { return loadedOnce(&load, why); }
