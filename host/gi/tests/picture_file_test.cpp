/*
 * Checks how pictures are written, read and encoded, using files in a temporary folder, together
 * with the GDI+ style codec calls. Pictures go out through the code under test, and Pillow in a
 * separate Python process says what the file is, so a mistake shared by writer and reader still
 * shows. The file is then read back and its pixels, packed as 0xAARRGGBB, are compared with the
 * source. Input that is no picture must fail with a reason and leave the picture empty.
 */
#include "host/gi/picture_file.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/gi/image_codecs.h"
#include "host/office/tests/independent_python.h"

namespace {

// Four colour bands over a 40 x 30 picture, opaque.
AcGiPicture bands() {
  AcGiPicture picture;
  picture.width = 40;
  picture.height = 30;
  // Dividing x by 10 picks the colour: x = 9 still gives index 0, red, and x = 39 gives index 3,
  // white. The width must stay at most 40, or the index runs past the table.
  const std::uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  for (std::uint32_t y = 0; y < picture.height; ++y)
    for (std::uint32_t x = 0; x < picture.width; ++x) picture.pixels.push_back(colours[x / 10]);
  return picture;
}

// What Pillow sees in a file: "FORMAT MODE WxH COMPRESSION".
std::string pillowSays(const CString& path) {
  office_test::PythonRun run = office_test::runPython(R"(import sys
from PIL import Image
with Image.open(sys.argv[1]) as im:
    print(im.format, im.mode, '%dx%d' % im.size, im.info.get('compression', '-'), end='')
)",
                                                      {path.GetString()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

TEST(PictureFiles, EachFormatIsWrittenAsAnotherReaderSeesItAndReadsBack) {
  struct Case {
    AcGiPictureFormat format;
    const wchar_t* name;
    bool lzw;
    const char* pillow;
    bool lossless;
  };
  TemporaryFolder folder;
  for (const Case& c : std::initializer_list<Case>{
           {AcGiPictureFormat::kJpeg, L"a.jpg", false, "JPEG RGB 40x30 -", false},
           {AcGiPictureFormat::kTiff, L"a.tif", true, "TIFF RGB 40x30 tiff_lzw", true},
           {AcGiPictureFormat::kTiff, L"b.tif", false, "TIFF RGB 40x30 raw", true},
           {AcGiPictureFormat::kGif, L"a.gif", false, "GIF P 40x30 -", true},
           {AcGiPictureFormat::kPng, L"a.png", false, "PNG RGB 40x30 -", true},
           {AcGiPictureFormat::kBmp, L"a.bmp", false, "BMP RGB 40x30 0", true},
       }) {
    const CString path = joinPath(folder.path(), c.name);
    AcGiPictureEncoding encoding{c.format, 95, c.lzw};
    std::wstring why;
    ASSERT_TRUE(acgiWritePicture(path, bands(), encoding, &why)) << c.name << ' ' << why;
    EXPECT_EQ(pillowSays(path), c.pillow) << c.name;

    AcGiPicture back;
    ASSERT_TRUE(acgiReadPicture(path, back, &why)) << c.name << ' ' << why;
    ASSERT_EQ(back.width, 40u);
    ASSERT_EQ(back.height, 30u);
    if (c.lossless) {
      EXPECT_EQ(back.pixels, bands().pixels) << c.name;
    }
    // Pixel 5 is in the first row, halfway into the red band. High red with low blue also catches
    // swapped channels in JPEG, which the exact comparison leaves out: swapped, 0xFFFF0000 would
    // read as 0xFF0000FF.
    const std::uint32_t red = back.pixels[5];
    EXPECT_GT(red >> 16 & 0xFF, 0xE0u) << c.name;
    EXPECT_LT(red & 0xFF, 0x20u) << c.name;
  }
}

TEST(PictureFiles, TransparencyIsKeptWhereTheFormatHasIt) {
  TemporaryFolder folder;
  AcGiPicture picture = bands();
  picture.pixels[0] = 0x80123456u;
  const CString path = joinPath(folder.path(), L"alpha.png");
  ASSERT_TRUE(acgiWritePicture(path, picture, {AcGiPictureFormat::kPng}));
  EXPECT_EQ(pillowSays(path), "PNG RGBA 40x30 -");
  AcGiPicture back;
  ASSERT_TRUE(acgiReadPicture(path, back));
  EXPECT_EQ(back.pixels[0], 0x80123456u);
}

TEST(PictureFiles, JpegQualityChangesTheFile) {
  AcGiPicture noisy = bands();
  // Multiplying the index scatters the colours, since flat bands would pack small at either
  // quality. For i = 1 the product is 0x9E3779B1, shifted right by 8 it is 0x9E3779, so the pixel
  // is 0xFF9E3779.
  for (std::size_t i = 0; i < noisy.pixels.size(); ++i)
    noisy.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xFFFFFF);
  std::string best, rough;
  ASSERT_TRUE(acgiEncodePicture(noisy, {AcGiPictureFormat::kJpeg, 100}, best));
  ASSERT_TRUE(acgiEncodePicture(noisy, {AcGiPictureFormat::kJpeg, 10}, rough));
  EXPECT_GT(best.size(), rough.size() * 2);
}

TEST(PictureFiles, WhatIsNoPictureIsRefusedWithItsReason) {
  TemporaryFolder folder;
  std::string png;
  ASSERT_TRUE(acgiEncodePicture(bands(), {AcGiPictureFormat::kPng}, png));
  struct Case {
    const wchar_t* name;
    std::string bytes;
  };
  // The names claim formats that the bytes do not hold, and the cut PNG keeps its signature but
  // loses its tail, so neither the extension nor the first bytes may decide success.
  for (const Case& c : std::initializer_list<Case>{
           {L"text.png", "not a picture"},
           {L"cut.png", png.substr(0, png.size() / 3)},
           {L"eps.jpg", "%!PS-Adobe-3.0 EPSF-3.0\n"},
           {L"empty.bmp", ""},
       }) {
    const CString path = joinPath(folder.path(), c.name);
    ASSERT_TRUE(writeFileAtomically(path, c.bytes));
    AcGiPicture picture;
    std::wstring why;
    EXPECT_FALSE(acgiReadPicture(path, picture, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_TRUE(picture.pixels.empty()) << c.name;
  }
  AcGiPicture picture;
  std::wstring why;
  EXPECT_FALSE(acgiReadPicture(joinPath(folder.path(), L"gone.png"), picture, &why));
  EXPECT_FALSE(why.empty());
  // Refusing a picture without pixels must also leave no file under the target name.
  EXPECT_FALSE(acgiWritePicture(joinPath(folder.path(), L"empty.png"), AcGiPicture{},
                                {AcGiPictureFormat::kPng}, &why));
  EXPECT_FALSE(fileExists(joinPath(folder.path(), L"empty.png")));
}

// The bytes of an RGB profile with sRGB's primaries and a linear response.
std::string linearRgbProfile() {
  cmsCIExyY white;
  cmsWhitePointFromTemp(&white, 6504);
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
  cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
  cmsToneCurve* curves[3] = {linear, linear, linear};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  // One curve serves all three channels and is freed once. The profile took its own copy when it
  // was created, so it can still be saved afterwards.
  cmsFreeToneCurve(linear);
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::string bytes(size, '\0');
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

TEST(PictureFiles, AnEmbeddedColourProfileIsApplied) {
  TemporaryFolder folder;
  const CString profile = joinPath(folder.path(), L"linear.icc");
  ASSERT_TRUE(writeFileAtomically(profile, linearRgbProfile()));
  for (const wchar_t* name : {L"grey.png", L"grey.jpg"}) {
    const CString path = joinPath(folder.path(), name);
    office_test::PythonRun made = office_test::runPython(R"(import sys
from PIL import Image
icc = open(sys.argv[2], 'rb').read()
Image.new('RGB', (8, 8), (64, 64, 64)).save(sys.argv[1], icc_profile=icc, quality=100)
)",
                                                         {path.GetString(), profile.GetString()});
    ASSERT_TRUE(made.ok) << made.output;
    AcGiPicture picture;
    ASSERT_TRUE(acgiReadPicture(path, picture)) << name;
    // Linear 64 is sRGB 137.
    const std::uint32_t grey = picture.pixels[0] & 0xFF;
    // 64 / 255 = 0.251, and the sRGB curve gives 1.055 * 0.251^(1 / 2.4) - 0.055 = 0.538, which
    // times 255 is 137. Ignoring the profile would leave 64. The margin of 3 covers rounding and
    // JPEG loss.
    EXPECT_NEAR(static_cast<int>(grey), 137, 3) << name;
  }
}

TEST(ImageCodecs, EncodersAreFoundByMimeTypeAndSaveWithTheirParameters) {
  UINT count = 0, size = 0;
  ASSERT_EQ(GdipGetImageEncodersSize(&count, &size), Ok);
  ASSERT_EQ(count, 5u);
  // The list is sized in bytes, not entries, so it goes into a raw buffer. The class ids that find
  // returns point into this buffer, which must outlive their use.
  std::vector<unsigned char> buffer(size);
  auto* encoders = reinterpret_cast<ImageCodecInfo*>(buffer.data());
  ASSERT_EQ(GdipGetImageEncoders(count, size, encoders), Ok);
  EXPECT_EQ(GdipGetImageEncoders(count, size - 1, encoders), InvalidParameter);
  auto find = [&](const std::wstring& mime) -> const CLSID* {
    for (UINT i = 0; i < count; ++i)
      if (mime == encoders[i].MimeType) return &encoders[i].Clsid;
    return nullptr;
  };
  ASSERT_TRUE(find(L"image/tiff"));
  EXPECT_FALSE(find(L"IMAGE/TIFF"));

  TemporaryFolder folder;
  const CString source = joinPath(folder.path(), L"source.png");
  ASSERT_TRUE(acgiWritePicture(source, bands(), {AcGiPictureFormat::kPng}));
  GpImage* image = nullptr;
  ASSERT_EQ(GdipLoadImageFromFileICM(source, &image), Ok);
  ULONG lzw = EncoderValueCompressionLZW;
  // The parameter holds the address of lzw, not its value, so lzw has to live until the save is
  // done.
  EncoderParameters parameters{1, {{EncoderCompression, 1, EncoderParameterValueTypeLong, &lzw}}};
  const CString tiff = joinPath(folder.path(), L"out.tif");
  EXPECT_EQ(GdipSaveImageToFile(image, tiff, find(L"image/tiff"), &parameters), Ok);
  EXPECT_EQ(pillowSays(tiff), "TIFF RGB 40x30 tiff_lzw");
  EXPECT_EQ(GdipSaveImageToFile(image, joinPath(folder.path(), L"none/out.gif"),
                                find(L"image/gif"), nullptr),
            Win32Error);
  EXPECT_EQ(GdipDisposeImage(image), Ok);

  const CString text = joinPath(folder.path(), L"note.bmp");
  ASSERT_TRUE(writeFileAtomically(text, "a note"));
  // image still holds the disposed pointer here, so the null check below shows that a failed load
  // overwrites its output.
  EXPECT_EQ(GdipLoadImageFromFileICM(text, &image), UnknownImageFormat);
  EXPECT_EQ(image, nullptr);
}

}  // namespace
