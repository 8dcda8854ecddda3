/*
 * Records AVI videos frame by frame, from a camera moved along a path curve or from repeated
 * captures of the screen. The walk-through samples and hides the path, sets the display variables,
 * records, then shows the path again and returns to the plan view. In both recordings a failed
 * capture or write ends the loop, and the result is the number of frames written until then.
 */
#include "text/tools/recording/recording.h"

#include <vector>

#include "host/db/curve.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/statusbar.h"
#include "host/ed/sysvars.h"
#include "host/ed/usrbrk.h"
#include "host/plot/frame_capture.h"
#include "host/win/control_bars.h"
#include "plandb/helpers/command_input.h"
#include "text/tools/recording/path_samples.h"
#include "text/tools/recording/video_recorder.h"

namespace text {
namespace {

constexpr int kScreenFrames = 100;
constexpr LONG kScreenFrameSpacing = 10;

// The path's samples, the path made invisible (or visible again).
std::vector<AcGePoint3d> samplesOf(AcDbObjectId path, double step, AcDb::Visibility visibility) {
  // Opened for write because the visibility changes. The curve is closed again on return, before
  // the camera commands run.
  Opened<AcDbCurve> curve(path, AcDb::kForWrite);
  if (!curve) return {};
  curve->setVisibility(visibility);
  return pathSamples(curve.get(), step);
}

// The progress meter of the status bar for a scope.
class ProgressMeter {
 public:
  explicit ProgressMeter(int samples) : step_(progressStep(samples)) {
    acedSetStatusBarProgressMeter(L"正在生成AVI", 0, samples);
  }
  // Being a destructor, this gives the status bar back on an early break as well.
  ~ProgressMeter() { acedRestoreStatusBar(); }
  void moveTo(int sample) {
    // With 1200 samples the step is 3, so the bar is redrawn 400 times instead of 1200.
    if (sample % step_ == 0) acedSetStatusBarProgressMeterPos(sample);
  }

 private:
  int step_;
};

AVICOMPRESSOPTIONS walkThroughPreset() {
  AVICOMPRESSOPTIONS options;
  options.fccType = streamtypeVIDEO;
  options.fccHandler = mmioFOURCC('M', 'S', 'V', 'C');
  options.dwKeyFrameEvery = 100;
  options.dwQuality = 7500;
  // The key frame flag is what makes dwKeyFrameEvery count.
  options.dwFlags = AVICOMPRESSF_KEYFRAMES | AVICOMPRESSF_VALID;
  return options;
}

int recordFrames(const std::vector<AcGePoint3d>& samples, const AcGePoint3d& target,
                 const CString& file) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const CRect rect = database ? pxaDrawingViewRect() : CRect{0, 0, 10, 10};
  VideoRecorder video(file, rect, walkThroughPreset());
  // Tested before the meter exists, so a video that cannot be started leaves the status bar alone.
  if (!video.ready()) return 0;
  ProgressMeter meter(int(samples.size()));
  int written = 0;
  for (const AcGePoint3d& sample : samples) {
    if (acedUsrBrk()) break;
    const ads_point from{sample.x, sample.y, sample.z}, to{target.x, target.y, target.z};
    // The view must be moved before the capture below, which takes whatever the drawing view then
    // shows.
    acedCommand(RTSTR, L"_.camera", RT3DPOINT, from, RT3DPOINT, to, RTSTR, L"V", RTSTR, L"Y",
                RTNONE);
    PxaFrameImage frame;
    // written is the position of this frame and is raised only after success: three samples go to
    // positions 0, 1 and 2, and the meter is told 1, 2 and 3.
    if (!pxaCaptureDrawingView(database, 32, frame) || !video.write(frame, written)) break;
    meter.moveTo(++written);
  }
  return written;
}

}  // namespace

int recordWalkThrough(AcDbObjectId path, const AcGePoint3d& target, double step,
                      const CString& file) {
  const std::vector<AcGePoint3d> samples = samplesOf(path, step, AcDb::kInvisible);
  int written = 0;
  {
    plandb::SavedModes modes;
    pxaSetShortVar(L"REGENMODE", 1);
    // Read before it is overwritten, so that the former value can be put back after the plan view.
    const int ucsIcon = pxaShortVar(L"UCSICON", 0);
    pxaSetShortVar(L"UCSICON", 2);
    written = recordFrames(samples, target, file);
    // Called only to make the path visible; the samples are dropped. It runs after an early stop
    // too, since recordFrames simply returns.
    samplesOf(path, step, AcDb::kVisible);
    acedCommand(RTSTR, L"_.plan", RTSTR, L"w", RTNONE);
    pxaSetShortVar(L"UCSICON", ucsIcon);
  }
  return written;
}

int recordScreen(const CString& file) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const CRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  VideoRecorder video(file, screen, AVICOMPRESSOPTIONS{});
  int written = 0;
  for (int i = 0; video.ready() && i < kScreenFrames; ++i) {
    PxaFrameImage frame;
    // Positions run 0, 10, 20 up to 990. If frame 3 fails, the loop ends and 3 is returned.
    if (!pxaCaptureScreen(database, 8, frame) || !video.write(frame, kScreenFrameSpacing * i))
      break;
    ++written;
  }
  return written;
}

}  // namespace text
