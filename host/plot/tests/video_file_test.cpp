// AVI video files written through the video-file operations and read back by ffprobe and ffmpeg
// (an independent reader): the stream header, the frame formats, the positions of the samples
// and the pixels; the compression chooser; frames made from pixels.
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/plot/avi_file.h"
#include "host/plot/frame_capture.h"
#include "host/plot/tests/video_probe.h"
#include "host/win/tests/runner_fixture.h"

namespace {

// Each value is 0xAARRGGBB, the order in which pxaFrameOfPixels() is given its pixels.
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000, kOpaqueGreen = 0xFF00FF00,
                        kOpaqueBlue = 0xFF0000FF, kOpaqueWhite = 0xFFFFFFFF;

// A picture of four quarters: red top left, green top right, blue bottom left, white bottom right.
std::vector<std::uint32_t> quarters(int width, int height) {
  // Rows are stored from the top. Halves are whole numbers: 8 x 4 has red in columns 0 to 3 of
  // rows 0 and 1. With an odd size the right and bottom quarters are the larger.
  std::vector<std::uint32_t> pixels(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[std::size_t(y) * width + x] = y < height / 2
                                               ? (x < width / 2 ? kOpaqueRed : kOpaqueGreen)
                                               : (x < width / 2 ? kOpaqueBlue : kOpaqueWhite);
  return pixels;
}

// Gives each test a folder of its own and a recorder that takes the AVI calls in their order:
// file, stream, compressed stream, format, samples. The tests then read the closed file back with
// other programs.
class VideoFile : public RunnerTest {
 protected:
  TemporaryFolder folder{L"video"};

  // The probes put this path between single quotes in a shell command, so a name must not contain
  // one.
  std::string path(const char* name) { return nativePath(folder.path().GetString()) + "/" + name; }

  // Writes the frames (each at its position) with the codec; the result of the first failure.
  HRESULT record(const std::string& file, DWORD codec, const std::vector<PxaFrameImage>& frames,
                 const std::vector<LONG>& positions) {
    PAVIFILE avi = nullptr;
    HRESULT result = AVIFileOpen(&avi, CString(file.c_str()).GetString(), OF_WRITE | OF_CREATE);
    // Nothing has been opened yet, so there is nothing to release.
    if (result != AVIERR_OK) return result;
    AVISTREAMINFO header;
    header.fccType = streamtypeVIDEO;
    header.dwScale = 1;
    // Rate over scale is 15 frames a second, so a sample at position 10 is shown at 10/15 =
    // 0.666667 seconds.
    header.dwRate = 15;
    // The first frame sets the size and, below, the format for all. There must be at least one
    // frame, and a position for each.
    header.rcFrame = {0, 0, frames[0].header.biWidth, frames[0].header.biHeight};
    PAVISTREAM stream = nullptr, compressed = nullptr;
    AVICOMPRESSOPTIONS options;
    options.fccHandler = codec;
    options.dwKeyFrameEvery = 100;
    options.dwQuality = 7500;
    result = AVIFileCreateStream(avi, &stream, &header);
    if (result == AVIERR_OK) result = AVIMakeCompressedStream(&compressed, stream, &options);
    if (result == AVIERR_OK) {
      // The header followed by the colour table, if there is one; it has to be set before the
      // first sample is written.
      const std::vector<BYTE> format = frames[0].format();
      result = AVIStreamSetFormat(compressed, 0, format.data(), LONG(format.size()));
    }
    // The result is part of the condition, so the first failure ends the loop and is what the
    // caller gets.
    for (size_t i = 0; result == AVIERR_OK && i < frames.size(); ++i)
      result = AVIStreamWrite(compressed, positions[i], 1, frames[i].bits.data(),
                              LONG(frames[i].bits.size()), AVIIF_KEYFRAME, nullptr, nullptr);
    // Released after failures too, in the reverse order of making. The tests probe the file only
    // after this.
    AVIStreamRelease(compressed);
    AVIStreamRelease(stream);
    AVIFileRelease(avi);
    return result;
  }
  static std::array<int, 3> rgbAt(const std::string& rgb, int width, int x, int y) {
    const size_t at = (size_t(y) * width + x) * 3;
    // A place outside the data, as when nothing was decoded, gives -1, which no byte can equal, so
    // the comparison with a colour fails.
    if (at + 2 >= rgb.size()) return {-1, -1, -1};
    // A plain char may be signed; without the cast 255 could come out as -1.
    return {BYTE(rgb[at]), BYTE(rgb[at + 1]), BYTE(rgb[at + 2])};
  }
};

TEST(FrameImage, RowsArePaddedBottomUpAndEightBitsCarryAColourTable) {
  // Two rows of three, from the top: red, green, blue, then white, black, grey.
  const std::vector<std::uint32_t> pixels{kOpaqueRed,   kOpaqueGreen, kOpaqueBlue,
                                          kOpaqueWhite, 0xFF000000,   0xFF808080};
  const PxaFrameImage wide = pxaFrameOfPixels(pixels, 3, 2, 32);
  EXPECT_EQ(wide.header.biSize, 40u);
  EXPECT_EQ(wide.header.biHeight, 2);
  // Three pixels of four bytes make a row of 12, already a multiple of four, and two rows make 24.
  EXPECT_EQ(wide.header.biSizeImage, 24u);
  EXPECT_TRUE(wide.colors.empty());
  EXPECT_EQ(wide.format().size(), 40u);
  // The bottom row first, blue green red in each pixel.
  EXPECT_EQ(std::vector<BYTE>(wide.bits.begin(), wide.bits.begin() + 4),
            (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0}));
  // Byte 12 begins the second stored row, which is the top one, so its first pixel is red.
  EXPECT_EQ(std::vector<BYTE>(wide.bits.begin() + 12, wide.bits.begin() + 16),
            (std::vector<BYTE>{0, 0, 0xFF, 0}));

  const PxaFrameImage narrow = pxaFrameOfPixels(pixels, 3, 2, 8);
  // Three bytes of pixels are padded to four, so the two rows take 8 bytes.
  EXPECT_EQ(pxaFrameRowBytes(8, 3), 4);
  EXPECT_EQ(narrow.bits.size(), 8u);
  EXPECT_EQ(narrow.colors.size(), 256u);
  // The table adds 256 entries of four bytes, 1024 in all.
  EXPECT_EQ(narrow.format().size(), 40u + 1024u);
  // Byte 4 is the top left pixel, red, and byte 1 the second of the bottom row, black. Looking
  // them up in the table leaves the order of its entries open.
  const RGBQUAD red = narrow.colors[narrow.bits[4]], black = narrow.colors[narrow.bits[1]];
  EXPECT_EQ(red.rgbRed, 255);
  EXPECT_EQ(red.rgbGreen + red.rgbBlue, 0);
  EXPECT_EQ(black.rgbRed + black.rgbGreen + black.rgbBlue, 0);
}

TEST_F(VideoFile, UncompressedFramesKeepTheirHeaderPixelsAndPositions) {
  struct Case {
    int bits;
    std::vector<LONG> positions;
    const char* times;  // of the packets holding frames
  };
  // The second case leaves gaps: positions 10 and 20 give 10/15 and 20/15 seconds. The empty
  // packets between have size 0 and are dropped by probeFrameTimes().
  for (const Case& c : {Case{32, {0, 1, 2}, "0.000000|0.066667|0.133333|"},
                        Case{8, {0, 10, 20}, "0.000000|0.666667|1.333333|"}}) {
    const std::string file = path(c.bits == 8 ? "eight.avi" : "wide.avi");
    const PxaFrameImage frame = pxaFrameOfPixels(quarters(8, 4), 8, 4, c.bits);
    ASSERT_EQ(record(file, mmioFOURCC('D', 'I', 'B', ' '), {frame, frame, frame}, c.positions),
              AVIERR_OK);
    EXPECT_EQ(probeVideo(file, "stream=codec_type,width,height,r_frame_rate"),
              "codec_type=video\nwidth=8\nheight=4\nr_frame_rate=15/1\n");
    // Joined into one string, so that a missing or extra frame fails as well as a wrong time.
    std::string times;
    for (const std::string& time : probeFrameTimes(file)) times += time + "|";
    EXPECT_EQ(times, c.times);
    const std::string rgb = firstFrameRgb(file);
    // Nothing is lost without compression, so the corners must match exactly. Three of them show
    // rows upside down, sides swapped, or red and blue exchanged.
    EXPECT_EQ(rgbAt(rgb, 8, 0, 0), (std::array<int, 3>{255, 0, 0})) << c.bits;
    EXPECT_EQ(rgbAt(rgb, 8, 7, 0), (std::array<int, 3>{0, 255, 0})) << c.bits;
    EXPECT_EQ(rgbAt(rgb, 8, 0, 3), (std::array<int, 3>{0, 0, 255})) << c.bits;
  }
}

TEST_F(VideoFile, CompressedFramesCarryTheirCodecAndDecodeToTheirPicture) {
  struct Case {
    DWORD codec;
    const char* name;
    int bits;
  };
  for (const Case& c : {Case{mmioFOURCC('M', 'S', 'V', 'C'), "msvideo1", 32},
                        Case{mmioFOURCC('M', 'S', 'V', 'C'), "msvideo1", 8},
                        Case{mmioFOURCC('M', 'J', 'P', 'G'), "mjpeg", 32}}) {
    // Every case writes to the same name, so each recording must replace the one before.
    const std::string file = path("compressed.avi");
    const PxaFrameImage frame = pxaFrameOfPixels(quarters(16, 8), 16, 8, c.bits);
    ASSERT_EQ(record(file, c.codec, {frame, frame}, {0, 1}), AVIERR_OK) << c.name;
    EXPECT_EQ(probeVideo(file, "stream=codec_name,width,height,r_frame_rate,nb_frames"),
              std::string("codec_name=") + c.name +
                  "\nwidth=16\nheight=8\nr_frame_rate=15/1\nnb_frames=2\n");
    // The pixel lies inside the red quarter of 8 x 4, away from its inner edges, where a lossy
    // codec may mix colours. For the same reason the checks are limits, not exact values.
    const std::array<int, 3> red = rgbAt(firstFrameRgb(file), 16, 1, 1);
    // This also catches a frame that did not decode, since -1 is below the limit; the next check
    // alone would let it through.
    EXPECT_GT(red[0], 200) << c.name;
    EXPECT_LT(red[1] + red[2], 60) << c.name;
  }
}

TEST_F(VideoFile, ARefusedFormatEndsTheRecordingAndACancelledOneLeavesAnEmptyFile) {
  const std::string refused = path("refused.avi");
  const PxaFrameImage odd = pxaFrameOfPixels(quarters(10, 6), 10, 6, 32);  // not by fours
  EXPECT_EQ(record(refused, mmioFOURCC('M', 'S', 'V', 'C'), {odd}, {0}), AVIERR_BADFORMAT);
  PAVIFILE avi = nullptr;
  ASSERT_EQ(
      AVIFileOpen(&avi, CString(path("cancelled.avi").c_str()).GetString(), OF_WRITE | OF_CREATE),
      AVIERR_OK);
  // The release returns the references left, so 0 means that the file is closed. No stream was
  // ever made in it.
  EXPECT_EQ(AVIFileRelease(avi), 0u);
  // For a file that does not exist nothing would be printed, so the "0" shows both that it is
  // there and that it is empty.
  EXPECT_EQ(outputOf("wc -c < '" + path("cancelled.avi") + "'"), "0\n");
  EXPECT_EQ(AVIFileOpen(&avi, L"/no/such/folder/x.avi", OF_WRITE | OF_CREATE), AVIERR_FILEOPEN);
}

TEST_F(VideoFile, TheChooserOffersTheCodecsWithThePresetChosenAndCancelFails) {
  AVICOMPRESSOPTIONS options;
  options.fccHandler = mmioFOURCC('M', 'S', 'V', 'C');
  // The chooser takes an array of pointers, one for each stream, and writes its choice back
  // through them.
  AVICOMPRESSOPTIONS* all[] = {&options};
  // Four actions answer three choosers: the first is accepted as it opens, the second gets another
  // entry and is accepted, the third is cancelled.
  play({L"click ok", L"choose 1001 #1", L"click ok", L"click cancel"});
  ASSERT_TRUE(AVISaveOptions(nullptr, 0, 1, nullptr, all)) << transcript();
  EXPECT_EQ(options.fccHandler, mmioFOURCC('M', 'S', 'V', 'C'));
  // The test never set the type, so it is the chooser that filled it in.
  EXPECT_EQ(options.fccType, streamtypeVIDEO);
  ASSERT_TRUE(AVISaveOptions(nullptr, 0, 1, nullptr, all));
  EXPECT_EQ(options.fccHandler, mmioFOURCC('M', 'J', 'P', 'G'));
  EXPECT_FALSE(AVISaveOptions(nullptr, 0, 1, nullptr, all));
  EXPECT_TRUE(shown(L"open 30801 \"视频压缩\""));
}

}  // namespace
