/*
 * Opens an AVI file through Video for Windows, asks for its compression and stores frames in the
 * compressed stream. The constructor returns at the first step that fails, which leaves
 * `compressed_` null, so that write() then refuses frames.
 */
#include "text/tools/recording/video_recorder.h"

namespace text {

VideoRecorder::VideoRecorder(const CString& path, const CRect& frame,
                             const AVICOMPRESSOPTIONS& preset) {
  AVIFileInit();
  if (AVIFileOpen(&file_, path.GetString(), OF_WRITE | OF_CREATE) != AVIERR_OK) return;
  AVISTREAMINFO header;
  header.fccType = streamtypeVIDEO;
  // Rate over scale is the frame rate: 15 / 1, so position 30 is shown at two seconds.
  header.dwScale = 1;
  header.dwRate = 15;
  header.rcFrame = frame;
  if (AVIFileCreateStream(file_, &stream_, &header) != AVIERR_OK) return;
  AVICOMPRESSOPTIONS options = preset;
  AVICOMPRESSOPTIONS* all[] = {&options};
  if (!AVISaveOptions(nullptr, 0, 1, &stream_, all)) return;
  AVIMakeCompressedStream(&compressed_, stream_, &options);
  AVISaveOptionsFree(1, all);
}

VideoRecorder::~VideoRecorder() {
  AVIStreamRelease(compressed_);
  AVIStreamRelease(stream_);
  AVIFileRelease(file_);
  AVIFileExit();
}

bool VideoRecorder::write(const PxaFrameImage& frame, LONG position) {
  if (!compressed_) return false;
  if (!formatSet_) {
    const std::vector<BYTE> format = frame.format();
    if (AVIStreamSetFormat(compressed_, 0, format.data(), LONG(format.size())) != AVIERR_OK)
      return false;
    // Set only after success, so a refused format is tried again with the next frame.
    formatSet_ = true;
  }
  return AVIStreamWrite(compressed_, position, 1, frame.bits.data(), LONG(frame.bits.size()),
                        AVIIF_KEYFRAME, nullptr, nullptr) == AVIERR_OK;
}

}  // namespace text
