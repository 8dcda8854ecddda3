// The image library, loaded when the first picture is read or written: most runs never touch a
// raster picture, and linking it would load it, with the forty libraries it needs, at every start.
#pragma once

#include <string>

#include <magick/api.h>

// The functions the picture files call.
#define PXA_IMAGE_FUNCTIONS(X) \
  X(BlobToImage)               \
  X(CloneImageInfo)            \
  X(ConstituteImage)           \
  X(DestroyExceptionInfo)      \
  X(DestroyImage)              \
  X(DestroyImageInfo)          \
  X(DispatchImage)             \
  X(GetExceptionInfo)          \
  X(GetImageProfile)           \
  X(ImageToBlob)               \
  X(InitializeMagick)          \
  X(MagickFree)                \
  X(ProfileImage)              \
  X(SetMagickResourceLimit)    \
  X(TransformColorspace)

struct ImageLibrary {
#define PXA_IMAGE_POINTER(name) decltype(&::name) name = nullptr;
  PXA_IMAGE_FUNCTIONS(PXA_IMAGE_POINTER)
#undef PXA_IMAGE_POINTER
};

// The functions, loaded on the first call and kept for the rest of the run; null, with the
// loader's reason in *why, when the library or a function cannot be had.
const ImageLibrary* imageLibrary(std::string* why = nullptr);
