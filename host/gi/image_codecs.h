// The image codec calls the system makes by name, over the host's picture files. Start-up and
// shut-down have nothing to do here.
#pragma once

#include <cstdint>

#include "host/base/wintypes.h"
#include "host/gi/picture_file.h"

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2, Data3;
  std::uint8_t Data4[8];
};
using CLSID = GUID;
bool operator==(const GUID& a, const GUID& b);

using ULONG_PTR = std::uintptr_t;

enum GpStatus {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  Win32Error = 7,
  FileNotFound = 10,
  UnknownImageFormat = 13,
};

struct GdiplusStartupInput {
  std::uint32_t GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};
GpStatus GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

// One installed encoder; the strings are the host's and live as long as the process.
struct ImageCodecInfo {
  CLSID Clsid;
  const wchar_t* CodecName;
  const wchar_t* FormatDescription;
  const wchar_t* FilenameExtension;
  const wchar_t* MimeType;
};

// The count of encoders and the bytes an array of them takes.
GpStatus GdipGetImageEncodersSize(UINT* count, UINT* size);
// Fills `encoders` (`size` bytes, as GdipGetImageEncodersSize told) with the encoders.
GpStatus GdipGetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

extern const GUID EncoderQuality;
extern const GUID EncoderCompression;
enum EncoderValue { EncoderValueCompressionLZW = 2, EncoderValueCompressionNone = 6 };
enum EncoderParameterValueType { EncoderParameterValueTypeLong = 4 };

struct EncoderParameter {
  GUID Guid;
  ULONG NumberOfValues;
  ULONG Type;
  void* Value;
};
struct EncoderParameters {
  UINT Count;
  EncoderParameter Parameter[1];
};

struct GpImage {
  AcGiPicture picture;
};

// Loads a picture file with its embedded colour profile applied.
GpStatus GdipLoadImageFromFileICM(const wchar_t* path, GpImage** image);
// Saves through the encoder with its parameters (JPEG quality, TIFF compression); an existing
// file is replaced only once the new one is complete.
GpStatus GdipSaveImageToFile(GpImage* image, const wchar_t* path, const CLSID* encoder,
                             const EncoderParameters* parameters);
GpStatus GdipDisposeImage(GpImage* image);
