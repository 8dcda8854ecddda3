// IMAGE, IMAGECLIP and IMAGEFRAME run by name on pictures written for the test.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/dictionary.h"
#include "host/db/rasterimage.h"
#include "host/db/rastervariables.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/gi/picture_file.h"
#include "host/rx/print.h"

namespace {

class ImageCommands : public SelectionDrawing {
 protected:
  // A member, so the written pictures last as long as the test that attaches them.
  TemporaryFolder folder{L"image-commands"};

  // A JPEG picture of width by height pixels.
  std::wstring picture(const wchar_t* name, int width, int height) {
    // The pixel count is multiplied as size_t, so it is not limited to the range of int. All
    // pixels have the same colour, as the tests look only at size and placement.
    AcGiPicture p{std::uint32_t(width), std::uint32_t(height),
                  std::vector<std::uint32_t>(std::size_t(width) * height, 0xFF3060A0)};
    const CString path = folder.path() + L"/" + name;
    AcGiPictureEncoding jpeg;
    jpeg.format = AcGiPictureFormat::kJpeg;
    // An ASSERT cannot be used in a function that returns a value, so a failed write is recorded
    // and the path is returned all the same.
    EXPECT_TRUE(acgiWritePicture(path, p, jpeg));
    return path.GetString();
  }
  // Returns the command's own result and does not check for unused answers; a test that expects
  // failure can look at the result itself.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(command);
  }
  // Lists the names in the drawing's image dictionary, in the iterator's order. A drawing without
  // that dictionary gives an empty list.
  std::vector<std::wstring> definitions() {
    std::vector<std::wstring> names;
    Opened<AcDbDictionary> dictionary(AcDbRasterImageDef::imageDictionary(db.get()), AcDb::kForRead);
    if (!dictionary) return names;
    // The caller owns the iterator. Declared after the dictionary, it is destroyed before the
    // dictionary closes.
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
    for (; !it->done(); it->next()) names.push_back(it->name());
    return names;
  }
  // The first orientation vector spans the full width of the picture in drawing units, so it shows
  // size and rotation together.
  static AcGeVector3d width(AcDbObjectId id) {
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    AcGePoint3d origin;
    AcGeVector3d u, v;
    image->getOrientation(origin, u, v);
    return u;
  }
};

TEST_F(ImageCommands, AttachPlacesThePictureByItsWidthAndFilesItsDefinitionOnce) {
  const std::wstring wide = picture(L"wide.jpg", 40, 20);
  CapturedOutput out;
  // Width 3 turned by 90 degrees gives the vector 0,3,0. In the next call Enter stands for
  // attaching, and then for the offered point, width 1 and no rotation. The 40 by 20 picture is
  // then 0.5 high.
  ASSERT_TRUE(run(L"IMAGE", {L"A", wide, L"10,5", L"3", L"90"})) << wideToUtf8(out.text());
  ASSERT_TRUE(run(L"IMAGE", {L"", wide, L"", L"", L""})) << wideToUtf8(out.text());
  const AcDbObjectIdArray images = all(L"IMAGE");
  ASSERT_EQ(images.length(), 2);
  EXPECT_TRUE(width(images[0]).isEqualTo(AcGeVector3d(0, 3, 0)));
  EXPECT_TRUE(width(images[1]).isEqualTo(AcGeVector3d(1, 0, 0)));
  {
    Opened<AcDbRasterImage> image(images[1], AcDb::kForRead);
    AcGePoint3d origin;
    AcGeVector3d u, v;
    image->getOrientation(origin, u, v);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 0.5, 0)));  // the picture's proportions kept
  }
  // Both images share one definition, named after the file without its extension.
  EXPECT_EQ(definitions(), (std::vector<std::wstring>{L"wide"}));
  // A missing file fails and attaches nothing.
  EXPECT_FALSE(run(L"IMAGE", {L"A", folder.path().GetString() + std::wstring(L"/none.jpg")}));
  EXPECT_SAYS(out.text(), L"the file is not found.");
  EXPECT_EQ(all(L"IMAGE").length(), 2);
}

TEST_F(ImageCommands, DetachRemovesTheDefinitionWithEveryImageOnceAndThenSaysItIsGone) {
  const std::wstring tile = picture(L"a000000.jpg", 8, 8);
  const std::wstring other = picture(L"a000001.jpg", 8, 8);
  // The first picture is attached twice, which makes three images on two definitions. Detaching by
  // name must remove two images at once.
  for (const std::wstring& file : {tile, tile, other}) run(L"IMAGE", {L"A", file, L"", L"", L""});
  CapturedOutput out;
  EXPECT_TRUE(run(L"IMAGE", {L"D", L"a000000"}));
  EXPECT_SAYS(out.text(), L"Image a000000 detached.");
  EXPECT_EQ(all(L"IMAGE").length(), 1);
  EXPECT_EQ(definitions(), (std::vector<std::wstring>{L"a000001"}));
  // Detaching a name that is gone only prints a message; the command still returns true.
  EXPECT_TRUE(run(L"IMAGE", {L"D", L"a000000"}));
  EXPECT_SAYS(out.text(), L"Image a000000 not found.");
}

TEST_F(ImageCommands, ClipSetsAPolygonInPixelsAndDeleteTakesItAway) {
  // The square picture is 10 units wide, so it covers 0,0 to 10,10 and the clip keeps its lower
  // left quarter.
  run(L"IMAGE", {L"A", picture(L"clip.jpg", 100, 100), L"0,0", L"10", L""});
  const AcDbObjectId id = all(L"IMAGE")[0];
  CapturedOutput out;
  ASSERT_TRUE(run(L"IMAGECLIP", {L"5,5", L"N", L"P", L"0,0", L"5,0", L"5,5", L"0,5", L"C"}))
      << wideToUtf8(out.text());
  {
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    EXPECT_TRUE(image->isClipped());
    AcGePoint3dArray corners;
    ASSERT_EQ(image->getVertices(corners), Acad::eOk);
    // At least four, as the outline may repeat its first corner at the end.
    ASSERT_GE(corners.length(), 4);
    for (const AcGePoint3d& c : corners) {
      EXPECT_LE(c.x, 5 + 1e-6);
      EXPECT_LE(c.y, 5 + 1e-6);
    }
  }
  // The point 1,1 lies inside the part that is still shown. The image opened above is closed by
  // now, so the command can change it.
  ASSERT_TRUE(run(L"IMAGECLIP", {L"1,1", L"D"}));
  Opened<AcDbRasterImage> image(id, AcDb::kForRead);
  EXPECT_FALSE(image->isClipped());
}

TEST_F(ImageCommands, FramesAreSwitchedOffAndOnForTheDrawing) {
  // The order matters: Enter keeps the current setting, so the second step shows off only because
  // the first has set it.
  for (const auto& [answer, setting] :
       {std::pair{L"off", AcDbRasterVariables::kImageFrameOff},
        std::pair{L"", AcDbRasterVariables::kImageFrameOff},
        std::pair{L"ON", AcDbRasterVariables::kImageFrameAbove}}) {
    ASSERT_TRUE(run(L"IMAGEFRAME", {answer}));
    AcDbRasterVariables* vars = nullptr;
    ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForRead, db.get()), Acad::eOk);
    EXPECT_EQ(vars->imageFrame(), setting) << answer;
    // A plain pointer has to be closed by hand before the next command opens the same object. The
    // check above is an EXPECT, so this line is reached even when it fails.
    vars->close();
  }
}

}  // namespace
