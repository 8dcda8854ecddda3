/*
 * Converts a picture by loading it with GDI+, looking up the encoder for the wanted MIME type and
 * saving under the base name plus the format's extension. The position in the format table is the
 * format index used throughout. GDI+ must already be started by the caller.
 */
#include "pxa/core/images/image_conversion.h"

#include <vector>

namespace pxa {

const ImageOutputFormat kImageOutputFormats[5] = {
    {L"JPEG文件", L"image/jpeg", L".jpg"}, {L"TIFF文件", L"image/tiff", L".tif"},
    {L"GIF文件", L"image/gif", L".gif"},   {L"PNG文件", L"image/png", L".png"},
    {L"BMP文件", L"image/bmp", L".bmp"},
};

bool FindImageEncoder(const wchar_t* mimeType, CLSID& clsid) {
  UINT count = 0, size = 0;
  if (GdipGetImageEncodersSize(&count, &size) != Ok || size == 0) return false;
  // The size is in bytes and exceeds count times the entry size, because the strings that the
  // entries point to lie in the same buffer.
  std::vector<unsigned char> buffer(size);
  auto* encoders = reinterpret_cast<ImageCodecInfo*>(buffer.data());
  if (GdipGetImageEncoders(count, size, encoders) != Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring_view(encoders[i].MimeType) == mimeType) {
      clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

namespace {

// Releases a loaded image on every way out.
struct LoadedImage {
  GpImage* image = nullptr;
  ~LoadedImage() {
    if (image) GdipDisposeImage(image);
  }
};

}  // namespace

bool ConvertImageFile(const CString& source, const CString& base, int format) {
  if (format < 0 || format > 4) return false;
  LoadedImage loaded;
  if (GdipLoadImageFromFileICM(source.GetString(), &loaded.image) != Ok) return false;
  const ImageOutputFormat& output = kImageOutputFormats[format];
  CLSID encoder;
  if (!FindImageEncoder(output.mimeType, encoder)) return false;
  // The parameters hold only a pointer to this value, so it has to live until the save returns.
  // JPEG gets quality 100, TIFF gets LZW compression, and the others are saved without parameters.
  ULONG value = format == 0 ? 100 : EncoderValueCompressionLZW;
  EncoderParameters parameters{
      1, {{format == 0 ? EncoderQuality : EncoderCompression, 1, EncoderParameterValueTypeLong,
           &value}}};
  const bool withParameters = format == 0 || format == 1;
  const CString target = base + output.extension;
  return GdipSaveImageToFile(loaded.image, target.GetString(), &encoder,
                             withParameters ? &parameters : nullptr) == Ok;
}

CString OutputFolderOf(const CString& typed) {
  // "out\\//" becomes "out/"; an empty text becomes "/".
  std::wstring folder = typed.GetString();
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  return CString((folder + L"/").c_str());
}

}  // namespace pxa
