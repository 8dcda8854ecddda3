// The recordings: path samples and the progress step; flash3d's walk-through written, read back
// by ffprobe, the drawing left as it was found; the break key; makeAvi's 100 screen frames.
#include "text/tools/recording/recording.h"

#include <gtest/gtest.h>
#include <string>

#include "host/base/paths.h"
#include "host/db/active_view.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/usrbrk.h"
#include "host/ed/view.h"
#include "host/plot/tests/video_probe.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/recording/path_samples.h"
#include "text/tools/recording/recording_commands.h"

namespace {

// The four corners run anticlockwise from the origin and the polyline is then closed, so the path
// length is four times `side`; a side of 20 gives the 80 units that the recording tests count on.
AcDbObjectId addSquarePath(double side) {
  auto* path = new AcDbPolyline;
  const AcGePoint2d corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  for (unsigned i = 0; i < 4; ++i) path->addVertexAt(i, corners[i]);
  path->setClosed(true);
  AcDbObjectId id;
  M_Append(path, id);
  path->close();
  // The id stays usable after the close, so the tests can hand it to the recorder and open the
  // entity again later to check its visibility.
  return id;
}

TEST(PathSamples, EqualStepsBelowTheLengthAndTheEndNever) {
  struct Case {
    double length, step;
    std::vector<double> at;
  };
  for (const Case& c : std::initializer_list<Case>{
           {10, 3, {0, 3, 6, 9}}, {9, 3, {0, 3, 6}}, {9, 10, {0}}, {9, 0, {}}, {9, -1, {}}}) {
    // The line starts at the origin and runs along X, so the x of a sample is its distance along
    // the curve. With length 9 and step 3 a sample at 9 would fall on the end, which is why the
    // list stops at 6.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(c.length, 0, 0));
    std::vector<double> at;
    for (const AcGePoint3d& p : text::pathSamples(&line, c.step)) at.push_back(p.x);
    EXPECT_EQ(at, c.at) << c.length << " by " << c.step;
  }
  // A null curve must give an empty list, as a zero or negative step does in the table above.
  EXPECT_TRUE(text::pathSamples(nullptr, 1).empty());
  // 999 and 1000 sit on either side of the change from 2 to 3, and 0 checks that the step does not
  // fall to zero when there are no samples.
  for (auto [samples, step] : {std::pair{1200, 3}, {100, 2}, {0, 2}, {999, 2}, {1000, 3}})
    EXPECT_EQ(text::progressStep(samples), step) << samples;
}

class Recording : public RunnerTest {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"recording"};
  // Copied while the fixture is being constructed, before SetUp replaces the current view, so
  // TearDown can put the earlier view back.
  PxaView savedView = pxaCurrentView();

  void SetUp() override {
    pxaResetSysVars();
    // The last two numbers, 200 and 120, come back as the width and height that the walk-through
    // test expects of its video.
    pxaCurrentView() = PxaView(10, 10, 40, 200, 120);
    for (double x : {5.0, 15.0}) {  // a small model: two posts and a beam
      auto* post = new AcDbLine(AcGePoint3d(x, 10, 0), AcGePoint3d(x, 10, 8));
      M_Append(post);
      post->close();
    }
    auto* beam = new AcDbLine(AcGePoint3d(5, 10, 8), AcGePoint3d(15, 10, 8));
    M_Append(beam);
    beam->close();
  }
  void TearDown() override {
    pxaCurrentView() = savedView;
    pxaResetSysVars();
  }
  std::string file(const char* name) { return nativePath(folder.path().GetString()) + "/" + name; }
  bool visible(AcDbObjectId id) {
    return Opened<AcDbEntity>(id, AcDb::kForRead)->visibility() == AcDb::kVisible;
  }
};

TEST_F(Recording, TheWalkThroughWritesAFrameAStepAndLeavesTheDrawingAsItWas) {
  const AcDbObjectId path = addSquarePath(20);  // 80 long: 16 samples of 5
  pxaSetShortVar(L"OSMODE", 33);
  pxaSetShortVar(L"UCSICON", 1);
  const std::string avi = file("walk.avi");
  // Neither true nor false, so the later comparison with 1 also fails when the hook has not run at
  // all.
  int pathHiddenWhileRecording = -1;
  // The hook looks at the path from inside recordWalkThrough, at the moment the chooser is
  // answered; once the call has returned the path is visible again and there would be nothing to
  // observe.
  actions.beforeAnswer = [&](size_t) { pathHiddenWhileRecording = !visible(path); };
  play({L"click ok"});  // the compression preset, Microsoft Video 1
  // Samples fall at 0, 5, ... 75 along the 80 units. The one at 80 would be the end of the closed
  // path, so 80 / 5 gives 16 frames and not 17.
  EXPECT_EQ(text::recordWalkThrough(path, AcGePoint3d(10, 10, 4), 5, CString(avi.c_str())), 16)
      << transcript();
  EXPECT_EQ(pathHiddenWhileRecording, 1);
  EXPECT_EQ(
      probeVideo(avi, "stream=codec_name,codec_tag_string,width,height,r_frame_rate,nb_frames"),
      "codec_name=msvideo1\ncodec_tag_string=MSVC\nwidth=200\nheight=120\n"
      "r_frame_rate=15/1\nnb_frames=16\n");
  // From here on the checks cover what the recording changes and must put back: the path's
  // visibility, the plan view without perspective, and the system variables, two of which were set
  // to known values above.
  EXPECT_TRUE(visible(path));
  EXPECT_TRUE(acdbActiveView(&drawing.db).isPlan());
  EXPECT_FALSE(acdbActiveView(&drawing.db).perspective);
  EXPECT_EQ(pxaShortVar(L"OSMODE", -1), 33);
  EXPECT_EQ(pxaShortVar(L"UCSICON", -1), 1);
  EXPECT_EQ(pxaShortVar(L"REGENMODE", -1), 1);
}

TEST_F(Recording, TheBreakKeyStopsAfterSomeFramesAndTheFileStaysValid) {
  const AcDbObjectId path = addSquarePath(20);
  const std::string avi = file("stopped.avi");
  // The progress meter's first tenth is where the planner presses the break key.
  PxaOutputSink previous = pxaSetOutputSink([](const std::wstring& text) {
    // Any output with a percent sign requests the break. Of 16 samples one is 6.25 % and two are
    // 12.5 %, so the first tenth is passed with the second frame.
    if (text.find(L'%') != std::wstring::npos) pxaRequestUserBreak();
  });
  play({L"click ok"});
  const int written =
      text::recordWalkThrough(path, AcGePoint3d(10, 10, 4), 5, CString(avi.c_str()));
  // The previous sink goes back before the checks, so that later output no longer requests a
  // break.
  pxaSetOutputSink(previous);
  // The returned count and the number of frames in the file must agree, which shows that a stopped
  // recording is still closed properly.
  EXPECT_EQ(written, 2);
  EXPECT_EQ(probeVideo(avi, "stream=nb_frames"), "nb_frames=2\n");
  EXPECT_TRUE(visible(path));
}

TEST_F(Recording, ACancelledChooserLeavesAnEmptyFileAndTheDrawingAsItWas) {
  const AcDbObjectId path = addSquarePath(20);
  const std::string avi = file("cancelled.avi");
  play({L"click cancel"});
  EXPECT_EQ(text::recordWalkThrough(path, AcGePoint3d(10, 10, 4), 5, CString(avi.c_str())), 0);
  // The shell redirection prints a size only when the file exists, so "0" proves both that the
  // file was created and that nothing was written to it.
  EXPECT_EQ(outputOf("wc -c < '" + avi + "'"), "0\n");
  EXPECT_TRUE(visible(path));
  EXPECT_TRUE(acdbActiveView(&drawing.db).isPlan());
}

TEST_F(Recording, TheScreenIsWrittenAHundredTimesInEightBitsTenFramesApart) {
  // The small screen sets the frame size that the probe expects below and keeps a hundred
  // uncompressed frames short.
  pxaSetScreenSize(64, 48);
  const std::string avi = file("screen.avi");
  play({L"click ok"});  // no preset: full frames
  EXPECT_EQ(text::recordScreen(CString(avi.c_str())), 100) << transcript();
  pxaSetScreenSize(1920, 1080);
  EXPECT_EQ(probeVideo(avi, "stream=codec_name,pix_fmt,width,height,r_frame_rate"),
            "codec_name=rawvideo\nwidth=64\nheight=48\npix_fmt=pal8\nr_frame_rate=15/1\n");
  const std::vector<std::string> times = probeFrameTimes(avi);
  ASSERT_EQ(times.size(), 100u);
  // Frames lie ten positions apart at 15 a second: the second is at 10 / 15 = 0.666667 s and the
  // hundredth at 990 / 15 = 66 s.
  EXPECT_EQ(times[1], "0.666667");
  EXPECT_EQ(times[99], "66.000000");
}

TEST_F(Recording, Flash3dEndsBeforeTheFileWhenAnAnswerIsMissingOrTheStepIsNotPositive) {
  addSquarePath(20);
  struct Case {
    std::initializer_list<std::wstring> answers;
    const wchar_t* printed;  // the command's last words
  };
  // The first two cases cancel at the target point and at the path; the other two answer both and
  // then give a step of 0 or -2. The point 0,10 lies on the left side of the square, so it picks
  // the path.
  for (const Case& c :
       {Case{{L"*cancel*"}, L"目标点:"}, Case{{L"10,10", L"*cancel*"}, L"选择路径曲线:"},
        Case{{L"10,10", L"0,10", L"0"}, L"数值须大于零!"},
        Case{{L"10,10", L"0,10", L"-2"}, L"数值须大于零!"}}) {
    // Declared outside the inner block so that the printed text can still be read after the
    // scripted answers are gone.
    CapturedOutput out;
    {
      ScriptedAnswers answers(c.answers);
      text::flash3d();
    }
    const std::wstring printed = out.text();
    EXPECT_NE(printed.find(c.printed), std::wstring::npos) << wideToUtf8(printed);
    EXPECT_EQ(printed.find(L"视频文件"), std::wstring::npos) << "no file asked";
  }
  // An empty transcript shows that no case got as far as a dialog.
  EXPECT_TRUE(runner.transcript().empty()) << transcript();
}

}  // namespace
