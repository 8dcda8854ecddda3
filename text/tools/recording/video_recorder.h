// A video file being recorded: the file and its stream made with their header, the compression
// asked for in the host's chooser, the format set from the first frame, frames written at their
// positions; everything released when it goes.
#pragma once

#include "host/base/cstring.h"
#include "host/plot/avi_file.h"

namespace text {

class VideoRecorder {
 public:
  // Creates the file (it stays, empty, when the chooser is cancelled), its stream of the frame
  // rectangle at 15 frames a second, and asks the compression with `preset` chosen first.
  VideoRecorder(const CString& path, const CRect& frame, const AVICOMPRESSOPTIONS& preset);
  ~VideoRecorder();
  VideoRecorder(const VideoRecorder&) = delete;
  VideoRecorder& operator=(const VideoRecorder&) = delete;

  // Ready for frames: the file, the stream and the compression are there.
  bool ready() const { return compressed_ != nullptr; }
  // Writes the frame as sample `position`, setting the format with the first; false when the
  // format is refused or the frame cannot be written.
  bool write(const PxaFrameImage& frame, LONG position);

 private:
  PAVIFILE file_ = nullptr;
  PAVISTREAM stream_ = nullptr;
  PAVISTREAM compressed_ = nullptr;
  bool formatSet_ = false;
};

}  // namespace text
