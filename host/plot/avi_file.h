// AVI video files through the video-file operations a program expects: a file opened, a video
// stream made with its header, the compression chosen in the host's chooser, a compressed stream,
// its frame format set once, frames written as samples at their positions, and the release of
// streams and file (which finishes the file). libavformat and libavcodec write the file.
#pragma once

#include "host/plot/frame_capture.h"

class CWnd;

constexpr DWORD mmioFOURCC(char a, char b, char c, char d) {
  return DWORD(BYTE(a)) | DWORD(BYTE(b)) << 8 | DWORD(BYTE(c)) << 16 | DWORD(BYTE(d)) << 24;
}
constexpr DWORD streamtypeVIDEO = mmioFOURCC('v', 'i', 'd', 's');

using HRESULT = long;
enum : HRESULT {
  AVIERR_OK = 0,
  AVIERR_UNSUPPORTED = -2147205018,
  AVIERR_BADFORMAT = -2147205017,
  AVIERR_MEMORY = -2147205016,
  AVIERR_FILEWRITE = -2147205012,
  AVIERR_FILEOPEN = -2147205009,
  AVIERR_BADPARAM = -2147205006,
  AVIERR_USERABORT = -2147204990,
};
enum : UINT { OF_WRITE = 0x0001, OF_CREATE = 0x1000 };
enum : DWORD { AVIIF_KEYFRAME = 0x10 };
enum : DWORD { AVICOMPRESSF_KEYFRAMES = 0x4, AVICOMPRESSF_VALID = 0x8 };
enum : UINT { ICMF_CHOOSE_KEYFRAME = 0x1, ICMF_CHOOSE_DATARATE = 0x2, ICMF_CHOOSE_PREVIEW = 0x4 };

struct AVISTREAMINFO {
  DWORD fccType = 0;
  DWORD fccHandler = 0;
  DWORD dwFlags = 0;
  DWORD dwCaps = 0;
  WORD wPriority = 0;
  WORD wLanguage = 0;
  DWORD dwScale = 0;
  DWORD dwRate = 0;  // dwRate / dwScale frames a second
  DWORD dwStart = 0;
  DWORD dwLength = 0;
  DWORD dwInitialFrames = 0;
  DWORD dwSuggestedBufferSize = 0;
  DWORD dwQuality = 0;
  DWORD dwSampleSize = 0;
  CRect rcFrame;
  DWORD dwEditCount = 0;
  DWORD dwFormatChangeCount = 0;
  wchar_t szName[64] = {};
};

struct AVICOMPRESSOPTIONS {
  DWORD fccType = 0;
  DWORD fccHandler = 0;  // the codec's FourCC; "DIB " for uncompressed frames
  DWORD dwKeyFrameEvery = 0;
  DWORD dwQuality = 0;  // 0 to 10000
  DWORD dwBytesPerSecond = 0;
  DWORD dwFlags = 0;
  void* lpFormat = nullptr;
  DWORD cbFormat = 0;
  void* lpParms = nullptr;
  DWORD cbParms = 0;
  DWORD dwInterleaveEvery = 0;
};

class PxaAviFile;
class PxaAviStream;
using PAVIFILE = PxaAviFile*;
using PAVISTREAM = PxaAviStream*;

void AVIFileInit();
void AVIFileExit();
// Creates (or empties) the file at once; AVIERR_FILEOPEN when it cannot be created.
HRESULT AVIFileOpen(PAVIFILE* file, const wchar_t* path, UINT mode, void* handler = nullptr);
// A video stream with the header's type, rate and frame rectangle.
HRESULT AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* header);
// The host's compression chooser (dialog 30801 "视频压缩"): the codecs offered, the one of the
// options' FourCC chosen first. TRUE with the choice in *options[0]; FALSE when cancelled.
BOOL AVISaveOptions(CWnd* owner, UINT flags, int count, PAVISTREAM* streams,
                    AVICOMPRESSOPTIONS** options);
HRESULT AVISaveOptionsFree(int count, AVICOMPRESSOPTIONS** options);
// A stream that encodes what is written to it with the chosen codec; AVIERR_UNSUPPORTED for a
// codec the host cannot write.
HRESULT AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source,
                                const AVICOMPRESSOPTIONS* options, void* handler = nullptr);
// The frame format (a BITMAPINFOHEADER and its colour table), once; AVIERR_BADFORMAT when the
// codec refuses it.
HRESULT AVIStreamSetFormat(PAVISTREAM stream, LONG position, const void* format, LONG size);
// One frame's pixel bytes as sample `start`; samples are written in rising order.
HRESULT AVIStreamWrite(PAVISTREAM stream, LONG start, LONG samples, const void* buffer, LONG size,
                       DWORD flags, LONG* samplesWritten, LONG* bytesWritten);
ULONG AVIStreamRelease(PAVISTREAM stream);
// The last release of a file finishes it: what was written stays a valid video.
ULONG AVIFileRelease(PAVIFILE file);

// The codecs the chooser offers, in its order.
struct PxaVideoCodec {
  DWORD fourcc;
  const wchar_t* name;
};
extern const PxaVideoCodec kPxaVideoCodecs[3];
