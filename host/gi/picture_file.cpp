/*
 * Moves pictures between file bytes and 32-bit pixels in memory through the image library. Reading
 * goes from the file's bytes to a format check, the library's decoder, conversion to sRGB and a
 * copy of the pixels; writing builds a library image, encodes it in memory and then replaces the
 * file. startLibrary must have succeeded before anything calls gm() or creates one of the owning
 * wrappers, because their constructors or deleters call into the library. Failures return false
 * and pass a reason through fail, which accepts a null pointer.
 */
#include "host/gi/picture_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include <lcms2.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/gi/image_library.h"

namespace {
// Pictures beyond these are refused before any pixel is allocated.
constexpr unsigned long kMaxSide = 65500;
// A picture of 20000 by 20000 is exactly at this limit and still passes; one of 65500 by 65500
// passes the side limit but not this one.
constexpr unsigned long kMaxPixels = 400UL * 1000 * 1000;

// The library's functions; valid once startLibrary has answered true.
const ImageLibrary& gm() { return *imageLibrary(); }

// Loads and sets up the library once; false, with the reason, when it cannot be loaded.
bool startLibrary(std::wstring* why) {
  std::string reason;
  if (!imageLibrary(&reason)) {
    if (why) *why = L"the image library cannot be loaded: " + utf8ToWideLenient(reason);
    return false;
  }
  // Reached when the functions are loaded, so the set-up can use gm(); call_once makes other
  // threads wait until the limits are in place.
  static std::once_flag once;
  std::call_once(once, [] {
    gm().InitializeMagick(nullptr);
    gm().SetMagickResourceLimit(WidthResource, kMaxSide);
    gm().SetMagickResourceLimit(HeightResource, kMaxSide);
    gm().SetMagickResourceLimit(PixelsResource, kMaxPixels);
  });
  return true;
}

// Ties the library's error record to a scope. Both ends call gm(), so declare one after
// startLibrary has succeeded.
struct Exception {
  ExceptionInfo info;
  Exception() { gm().GetExceptionInfo(&info); }
  ~Exception() { gm().DestroyExceptionInfo(&info); }
  std::wstring reason() const {
    std::string text = info.reason ? info.reason : "the image library failed";
    if (info.description) text += std::string(" (") + info.description + ")";
    return utf8ToWideLenient(text);
  }
};
struct ImageRelease {
  void operator()(Image* image) const { gm().DestroyImage(image); }
};
struct InfoRelease {
  void operator()(ImageInfo* info) const { gm().DestroyImageInfo(info); }
};
using OwnedImage = std::unique_ptr<Image, ImageRelease>;
using OwnedInfo = std::unique_ptr<ImageInfo, InfoRelease>;

bool fail(std::wstring* why, std::wstring reason) {
  if (why) *why = std::move(reason);
  return false;
}

// The names by which the library knows its coders; they are written into the magick fields to
// choose the format.
const char* magickName(AcGiPictureFormat format) {
  switch (format) {
    case AcGiPictureFormat::kJpeg: return "JPEG";
    case AcGiPictureFormat::kTiff: return "TIFF";
    case AcGiPictureFormat::kGif: return "GIF";
    case AcGiPictureFormat::kPng: return "PNG";
    case AcGiPictureFormat::kBmp: return "BMP";
  }
  return "PNG";
}

// The sRGB profile made by the colour engine, once.
const std::string& srgbProfile() {
  // Saving with a null buffer tells the size, and the second call fills the bytes. An empty string
  // stands for failure and is kept for the rest of the run.
  static const std::string bytes = [] {
    std::string out;
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile) return out;
    cmsUInt32Number size = 0;
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
      out.resize(size);
      if (!cmsSaveProfileToMem(profile, out.data(), &size)) out.clear();
    }
    cmsCloseProfile(profile);
    return out;
  }();
  return bytes;
}

// Converts the pixels from the embedded colour profile to sRGB.
bool applyEmbeddedProfile(Image* image) {
  size_t length = 0;
  // A picture without a profile counts as done, with its colours left as they are.
  if (!gm().GetImageProfile(image, "ICM", &length) || length == 0) return true;
  // A copy, because the library takes a pointer to bytes that are not const.
  std::string target = srgbProfile();
  if (target.empty()) return false;
  // Copied by the library (the last argument), which then owns its copy.
  return gm().ProfileImage(image, "ICM", reinterpret_cast<unsigned char*>(target.data()),
                           target.size(), MagickTrue) == MagickPass;
}
}  // namespace

// Positions matter: the codec calls derive each class id from the index here, so put a new format
// at the end to keep the existing ids.
const std::vector<AcGiPictureEncoder>& acgiPictureEncoders() {
  static const std::vector<AcGiPictureEncoder> encoders = {
      {L"image/bmp", L"BMP", L"*.BMP;*.DIB;*.RLE", AcGiPictureFormat::kBmp},
      {L"image/jpeg", L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF", AcGiPictureFormat::kJpeg},
      {L"image/gif", L"GIF", L"*.GIF", AcGiPictureFormat::kGif},
      {L"image/tiff", L"TIFF", L"*.TIF;*.TIFF", AcGiPictureFormat::kTiff},
      {L"image/png", L"PNG", L"*.PNG", AcGiPictureFormat::kPng},
  };
  return encoders;
}

bool acgiSniffPictureFormat(const std::string& bytes, AcGiPictureFormat& format) {
  // The size is given explicitly because the TIFF marks contain a zero byte, where a string
  // comparison would stop.
  auto starts = [&bytes](const char* magic, std::size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
  };
  if (starts("\xFF\xD8\xFF", 3))
    format = AcGiPictureFormat::kJpeg;
  else if (starts("\x89PNG\r\n\x1A\n", 8))
    format = AcGiPictureFormat::kPng;
  else if (starts("GIF87a", 6) || starts("GIF89a", 6))
    format = AcGiPictureFormat::kGif;
  else if (starts("II*\0", 4) || starts("MM\0*", 4))
    format = AcGiPictureFormat::kTiff;
  else if (starts("BM", 2) && bytes.size() >= 26)
    format = AcGiPictureFormat::kBmp;
  else
    return false;
  return true;
}

bool acgiDecodePicture(const std::string& bytes, AcGiPicture& picture, std::wstring* why) {
  AcGiPictureFormat format;
  // Only the five raster formats are read, so no outside converter is ever started.
  if (!acgiSniffPictureFormat(bytes, format)) return fail(why, L"not a picture file");
  if (!startLibrary(why)) return false;
  OwnedInfo info(gm().CloneImageInfo(nullptr));
  // Names the decoder that matches the sniffed bytes, so the file's name plays no part.
  std::strncpy(info->magick, magickName(format), MaxTextExtent - 1);
  // Asks for one image from the first on, so a GIF with several frames or a TIFF with several
  // pages gives its first.
  info->subimage = 0;
  info->subrange = 1;
  Exception exception;
  OwnedImage image(gm().BlobToImage(info.get(), bytes.data(), bytes.size(), &exception.info));
  if (!image) return fail(why, exception.reason());
  // This must come before the conversion to RGB: the profile describes the colours as the file
  // stored them, for example CMYK.
  if (!applyEmbeddedProfile(image.get())) return fail(why, L"its colour profile cannot be applied");
  if (image->colorspace != RGBColorspace && !gm().TransformColorspace(image.get(), RGBColorspace))
    return fail(why, L"its colours cannot be converted to RGB");
  const unsigned long w = image->columns, h = image->rows;
  // The sides are tested before the product, which is then at most 65500 * 65500 = 4,290,250,000
  // and fits even in 32 bits.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
    return fail(why, L"the picture is empty or too large");
  std::vector<std::uint32_t> pixels(std::size_t{w} * h);
  // Bytes B, G, R, A make 0xAARRGGBB on this little-endian host.
  if (gm().DispatchImage(image.get(), 0, 0, w, h, "BGRA", CharPixel, pixels.data(),
                         &exception.info) != MagickPass)
    return fail(why, exception.reason());
  // Without a matte channel the library's opacity is not kept: the picture is opaque.
  if (!image->matte)
    for (std::uint32_t& p : pixels) p |= 0xFF000000u;
  // The caller's picture is first touched here, so a failed read leaves it as it was.
  picture.width = static_cast<std::uint32_t>(w);
  picture.height = static_cast<std::uint32_t>(h);
  picture.pixels = std::move(pixels);
  return true;
}

bool acgiReadPicture(const wchar_t* path, AcGiPicture& picture, std::wstring* why) {
  std::string bytes;
  std::wstring reason;
  if (!readWholeFile(path, bytes, &reason)) return fail(why, reason);
  return acgiDecodePicture(bytes, picture, why);
}

bool acgiEncodePicture(const AcGiPicture& picture, const AcGiPictureEncoding& encoding,
                       std::string& bytes, std::wstring* why) {
  // Widening one side first keeps the product from wrapping in 32 bits, where 65536 * 65536 would
  // give 0. The check also keeps the library from reading past the end of the pixels.
  if (picture.width == 0 || picture.height == 0 ||
      picture.pixels.size() != std::size_t{picture.width} * picture.height)
    return fail(why, L"the picture has no pixels");
  if (!startLibrary(why)) return false;
  Exception exception;
  OwnedImage image(gm().ConstituteImage(picture.width, picture.height, "BGRA", CharPixel,
                                        picture.pixels.data(), &exception.info));
  if (!image) return fail(why, exception.reason());
  // One pixel with an alpha below 0xFF, such as 0x80FF0000, is enough to keep the alpha channel;
  // otherwise the picture is written as opaque.
  bool opaque = true;
  for (std::uint32_t p : picture.pixels) opaque = opaque && (p >> 24) == 0xFF;
  image->matte = opaque ? MagickFalse : MagickTrue;

  OwnedInfo info(gm().CloneImageInfo(nullptr));
  const char* name = magickName(encoding.format);
  std::strncpy(info->magick, name, MaxTextExtent - 1);
  // The name goes on the image as well as on the settings, so that the two agree on the format.
  std::strncpy(image->magick, name, MaxTextExtent - 1);
  if (encoding.format == AcGiPictureFormat::kJpeg)
    info->quality = static_cast<unsigned long>(std::clamp(encoding.jpegQuality, 1, 100));
  if (encoding.format == AcGiPictureFormat::kTiff) {
    info->compression = encoding.tiffLzw ? LZWCompression : NoCompression;
    image->compression = info->compression;
  }
  // At 0 or below, the image keeps the resolution the library gave it.
  if (encoding.dotsPerInch > 0) {
    image->x_resolution = image->y_resolution = encoding.dotsPerInch;
    image->units = PixelsPerInchResolution;
  }
  size_t length = 0;
  void* blob = gm().ImageToBlob(info.get(), image.get(), &length, &exception.info);
  // A blob of no length counts as a failure but still has to be freed.
  if (!blob || length == 0) {
    if (blob) gm().MagickFree(blob);
    return fail(why, exception.reason());
  }
  // Copied out before the library frees its own buffer; until here the caller's bytes are
  // unchanged.
  bytes.assign(static_cast<const char*>(blob), length);
  gm().MagickFree(blob);
  return true;
}

bool acgiWritePicture(const wchar_t* path, const AcGiPicture& picture,
                      const AcGiPictureEncoding& encoding, std::wstring* why) {
  std::string bytes;
  // Encoding finishes in memory before the target is touched, so a picture that cannot be encoded
  // never reaches the disk.
  if (!acgiEncodePicture(picture, encoding, bytes, why)) return false;
  return writeFileAtomically(path, bytes, why);
}
