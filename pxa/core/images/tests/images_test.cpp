// CvtImage: each format written as another reader sees it, the count after a file that is no
// picture, no format chosen, trailing separators, a cancelled choice, an existing file replaced
// whole.
#include <gtest/gtest.h>

#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/gi/picture_file.h"
#include "host/office/tests/independent_python.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/images/dialogs/cvt_img_dlg.h"
#include "pxa/core/images/image_conversion.h"
#include "pxa/core/images/images_commands.h"

namespace {

// Each test gets its own temporary folder with two real pictures, one file that only has a
// picture's name, and an empty output folder.
class Images : public RunnerTest {
 protected:
  Images() {
    AcGiPicture picture;
    picture.width = 30;
    picture.height = 20;
    // 600 pixels are 30 by 20. The column is i % 30, so columns 0 to 14 get one color and 15 to 29
    // the other.
    for (std::uint32_t i = 0; i < 600; ++i) picture.pixels.push_back(i % 30 < 15 ? 0xFFC02020u : 0xFF2040C0u);
    EXPECT_TRUE(acgiWritePicture(path(L"plan.png"), picture, {AcGiPictureFormat::kPng}));
    EXPECT_TRUE(acgiWritePicture(path(L"photo.bmp"), picture, {AcGiPictureFormat::kBmp}));
    EXPECT_TRUE(writeFileAtomically(path(L"note.png"), "no picture"));
    EXPECT_TRUE(makeFolders(path(L"out")));
  }
  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  // Builds the one action line that answers the file chooser: the word "file", then the full
  // paths.
  std::wstring files(std::initializer_list<const wchar_t*> names) const {
    std::wstring line = L"file";
    for (const wchar_t* name : names) line += L" " + std::wstring(path(name).GetString());
    return line;
  }
  // Runs CvtImage with the actions; the transcript.
  std::string convert(std::initializer_list<std::wstring> lines) {
    // The actions are queued before the command starts, because CvtImage returns only after the
    // modal dialog has been closed by one of them.
    for (const std::wstring& line : lines) actions.lines.push_back(line.c_str());
    pxa::CvtImage();
    return transcript();
  }

  TemporaryFolder folder;
  TestDrawing drawing;
};

TEST_F(Images, EachFormatIsWrittenAsAnotherReaderSeesIt) {
  struct Case {
    int format;
    const wchar_t* name;
    const char* pillow;
  };
  // The third value is the format and the compression as Pillow names them; "-" stands for no
  // compression entry.
  for (const Case& c : std::initializer_list<Case>{{0, L"plan.jpg", "JPEG -"},
                                                   {1, L"plan.tif", "TIFF tiff_lzw"},
                                                   {2, L"plan.gif", "GIF -"},
                                                   {3, L"plan.png", "PNG -"},
                                                   {4, L"plan.bmp", "BMP 0"}}) {
    ASSERT_TRUE(pxa::ConvertImageFile(path(L"plan.png"), path(L"out/plan"), c.format)) << c.name;
    const CString written = path((std::wstring(L"out/") + c.name).c_str());
    office_test::PythonRun run = office_test::runPython(R"(import sys
from PIL import Image
with Image.open(sys.argv[1]) as im:
    print(im.format, im.info.get('compression', '-'), '%dx%d' % im.size, im.mode, end='')
)",
                                                        {written.GetString()});
    ASSERT_TRUE(run.ok) << run.output;
    // Keeps the text before the second space: "TIFF tiff_lzw 30x20 RGB" becomes "TIFF tiff_lzw".
    EXPECT_EQ(run.output.substr(0, run.output.find(' ', run.output.find(' ') + 1)), c.pillow);
    EXPECT_NE(run.output.find("30x20"), std::string::npos) << run.output;
    // GIF holds palette images, which Pillow reports as mode P.
    if (c.format == 2) {
      EXPECT_NE(run.output.find(" P"), std::string::npos) << run.output;
    }
    AcGiPicture back;
    ASSERT_TRUE(acgiReadPicture(written, back)) << c.name;
    EXPECT_EQ(back.width, 30u);
  }
  // The indices just outside 0 to 4 on either side must fail.
  EXPECT_FALSE(pxa::ConvertImageFile(path(L"plan.png"), path(L"out/plan"), 5));
  EXPECT_FALSE(pxa::ConvertImageFile(path(L"plan.png"), path(L"out/plan"), -1));
  CLSID clsid;
  EXPECT_TRUE(pxa::FindImageEncoder(L"image/gif", clsid));
  // The MIME type is compared with regard to case.
  EXPECT_FALSE(pxa::FindImageEncoder(L"image/GIF", clsid));
}

TEST_F(Images, TheDialogCountsWhatItConvertedIntoTheTypedFolder) {
  struct Case {
    const char* what;
    std::vector<std::wstring> format;  // the choice of a format, if any
    const wchar_t* folder;
    const char* message;
    std::vector<const wchar_t*> written;
  };
  const std::wstring out = path(L"out").GetString();
  // An empty format list leaves the combo box untouched. The folder text is appended to the output
  // path, so the last case types two backslashes and two slashes behind it.
  for (const Case& c : std::initializer_list<Case>{
           {"JPEG with a file that is no picture", {L"choose 40045 #0"}, L"", "转换完成(2/3)!",
            {L"out/plan.jpg", L"out/photo.jpg"}},
           {"no format chosen", {}, L"", "转换完成(0/3)!", {}},
           {"trailing separators", {L"choose 40045 #3"}, L"\\\\//", "转换完成(2/3)!",
            {L"out/plan.png", L"out/photo.png"}},
       }) {
    // The cases share one output folder, so it is emptied first; otherwise files of the case
    // before would be counted.
    for (const FolderEntry& entry : listFolder(path(L"out")))
      removeFile(joinPath(path(L"out"), entry.name));
    runner.clearTranscript();
    std::vector<std::wstring> lines = {L"click 1042", files({L"plan.png", L"note.png", L"photo.bmp"}),
                                       L"set 1043 " + out + c.folder};
    lines.insert(lines.end(), c.format.begin(), c.format.end());
    // "click ok" answers the message box with the count, and "click cancel" then closes the
    // dialog.
    for (const wchar_t* line : {L"click 1046", L"click ok", L"click cancel"}) lines.push_back(line);
    for (const std::wstring& line : lines) actions.lines.push_back(line.c_str());
    pxa::CvtImage();
    const std::string shown = transcript();
    EXPECT_NE(shown.find(std::string("\"信息\" \"") + c.message + "\""), std::string::npos)
        << c.what << "\n" << shown;
    // The number of files is checked as well as their names, so an extra file, such as one left by
    // the failed note.png, is noticed.
    EXPECT_EQ(listFolder(path(L"out")).size(), c.written.size()) << c.what;
    for (const wchar_t* name : c.written) EXPECT_TRUE(fileExists(path(name))) << c.what;
  }
}

// The first choice succeeds and the second is cancelled, which empties the source text. Folder and
// format are set, so only the empty source can be the reason that no message appears and nothing
// is written.
TEST_F(Images, ACancelledChoiceEmptiesTheSourcesAndConvertDoesNothing) {
  const std::string shown = convert({L"click 1042", files({L"plan.png"}), L"click 1042",
                                     L"click cancel", L"set 1043 " + std::wstring(path(L"out")),
                                     L"choose 40045 #0", L"click 1046", L"click cancel"});
  EXPECT_EQ(shown.find("转换完成"), std::string::npos) << shown;
  EXPECT_TRUE(listFolder(path(L"out")).empty());
}

TEST_F(Images, AnExistingFileIsReplacedWholeOrKept) {
  ASSERT_TRUE(writeFileAtomically(path(L"out/note.jpg"), "kept"));
  // note.png holds plain text, so loading fails and the file already at the target must keep its
  // content.
  EXPECT_FALSE(pxa::ConvertImageFile(path(L"note.png"), path(L"out/note"), 0));
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path(L"out/note.jpg"), bytes));
  EXPECT_EQ(bytes, "kept");
  ASSERT_TRUE(writeFileAtomically(path(L"out/plan.jpg"), "old"));
  ASSERT_TRUE(pxa::ConvertImageFile(path(L"plan.png"), path(L"out/plan"), 0));
  ASSERT_TRUE(readWholeFile(path(L"out/plan.jpg"), bytes));
  // A JPEG file starts with FF D8 FF, so the old text has been replaced.
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
  // Just note.jpg and plan.jpg: neither the failed nor the successful conversion leaves a
  // temporary file behind.
  EXPECT_EQ(listFolder(path(L"out")).size(), 2u);
}

}  // namespace
