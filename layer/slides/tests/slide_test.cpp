// Slides written byte by byte, read into a drawing: lines, solids, colours, and the refusals.
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "layer/slides/slide_import.h"
#include "layer/slides/slide_reader.h"
#include "layer/slides/slides_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// A slide's bytes: the header, then records added one by one.
class SlideBytes {
 public:
  explicit SlideBytes(std::string_view id = layer::kSlideIdentification, std::uint8_t level = 2) {
    bytes_.assign(id.begin(), id.end());
    // Zeros pad the identification to 17 bytes, which puts the type at offset 17 and the level at
    // 18.
    bytes_.resize(17, 0);
    bytes_.push_back(0x56);  // type
    bytes_.push_back(level);
    word(640).word(480);
    // The two size words end at offset 23; zeros fill the rest of the 31-byte header, and the
    // first record follows directly.
    bytes_.resize(31, 0);
  }
  // The low byte goes first, and a negative number is written in two's complement: -1 becomes FF
  // FF.
  SlideBytes& word(int w) {
    bytes_.push_back(std::uint8_t(w & 0xFF));
    bytes_.push_back(std::uint8_t((w >> 8) & 0xFF));
    return *this;
  }
  SlideBytes& byte(int b) {
    bytes_.push_back(std::uint8_t(b));
    return *this;
  }
  // A full vector has no code byte. The high byte of x0 stands where the other records carry 0xFB
  // to 0xFF, so x0 must stay below 0xFB00.
  SlideBytes& vector(int x0, int y0, int x1, int y1) { return word(x0).word(y0).word(x1).word(y1); }
  // The code byte sits second, between dx0 and dy0. Each offset is one signed byte, so -5 is
  // stored as 0xFB.
  SlideBytes& offsetVector(int dx0, int dy0, int dx1, int dy1) {
    return byte(dx0).byte(0xFB).byte(dy0).byte(dx1).byte(dy1);
  }
  SlideBytes& endpointVector(int dx, int dy) { return byte(dx).byte(0xFE).byte(dy); }
  SlideBytes& fill(int x, int y) { return byte(0).byte(0xFD).word(x).word(y); }
  SlideBytes& colour(int c) { return byte(c).byte(0xFF); }
  SlideBytes& end() { return byte(0).byte(0xFC); }
  // n must not exceed the current size, or the unsigned subtraction wraps round.
  SlideBytes& cut(std::size_t n) {
    bytes_.resize(bytes_.size() - n);
    return *this;
  }
  // The view borrows the bytes: it ends with this object and with the next record added.
  std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Each test has its own drawing and folder. CECOLOR is reset on both sides because an import
// leaves the slide's last colour current.
class SlideImport : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"pxa-slides"};

  void SetUp() override { M_SetSysVar(L"CECOLOR", CString(L"BYLAYER")); }
  void TearDown() override { M_SetSysVar(L"CECOLOR", CString(L"BYLAYER")); }

  // Every call overwrites the same test.sld, so the expected refusals can name one path. The
  // result is all the text printed during the import.
  std::wstring import(const SlideBytes& slide) {
    const CString path = joinPath(folder.path(), L"test.sld");
    EXPECT_TRUE(writeFileAtomically(path, slide.view()));
    CapturedOutput out;
    layer::ImportSlide(path, L"0");
    return out.text();
  }
  // "LINE x0,y0 x1,y1 colour layer" or "SOLID colour layer" per entity.
  std::vector<std::string> made() {
    std::vector<std::string> out;
    // The whole model space is listed, so the results of several imports in one test add up.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      char text[200];
      const std::string layer = wideToUtf8(M_GetEntLayer(e.get()).GetString());
      if (auto* line = AcDbLine::cast(e.get()))
        std::snprintf(text, sizeof text, "LINE %g,%g %g,%g %d %s", line->startPoint().x,
                      line->startPoint().y, line->endPoint().x, line->endPoint().y,
                      int(line->colorIndex()), layer.c_str());
      else
        std::snprintf(text, sizeof text, "%s %d %s", wideToUtf8(e->isA()->name()).c_str(),
                      int(e->colorIndex()), layer.c_str());
      out.push_back(text);
    }
    return out;
  }
};

// Each vector kind; the last colour stays current.
TEST_F(SlideImport, RecordsBecomeLinesAndColoursAndTheLastColourStays) {
  // With a current layer other than "0", the list below shows that lines take the layer given to
  // ImportSlide.
  M_MakeLayer(L"CUR", 7, false);
  M_SetSysVar(L"CLAYER", CString(L"CUR"));
  const std::wstring said = import(SlideBytes()
                                       .colour(1)
                                       .vector(10, 20, 30, 40)     // last point (10,20)
                                       .offsetVector(5, -5, 0, 0)  // (15,15)-(10,20); last (15,15)
                                       .endpointVector(0xFF, 0)    // one unit left: (15,15)-(14,15)
                                       .colour(0)                  // ignored
                                       .colour(3)
                                       .endpointVector(0, 2)  // (14,15)-(14,17)
                                       .end());
  // Each refusal text contains an exclamation mark, so its absence means the slide was accepted.
  EXPECT_EQ(said.find(L"!"), std::wstring::npos);  // no refusal
  EXPECT_EQ(made(), (std::vector<std::string>{"LINE 10,20 30,40 1 0", "LINE 15,15 10,20 1 0",
                                              "LINE 15,15 14,15 1 0", "LINE 14,15 14,17 3 0"}));
  CString colour;
  M_GetSysVar(L"CECOLOR", colour);
  EXPECT_EQ(colour, L"3");
  // The fixture resets only CECOLOR, so the test puts CLAYER back itself.
  M_SetSysVar(L"CLAYER", CString(L"0"));
}

// Fills: four vertices give a solid on the current layer, in file order between the lines; the
// end record stops the reading.
TEST_F(SlideImport, FillsBecomeSolidsOnTheCurrentLayer) {
  M_MakeLayer(L"CUR", 7, false);
  M_SetSysVar(L"CLAYER", CString(L"CUR"));
  import(SlideBytes()
             .colour(5)
             .vector(3, 3, 4, 4)
             .fill(4, -1)
             .fill(0, 0)
             .fill(10, 0)
             .fill(0, 10)
             .fill(10, 10)
             .fill(4, -1)
             .fill(1, 32767)  // a marker with nothing before it
             .vector(5, 5, 6, 6)
             .end()
             .vector(1, 1, 2, 2));
  // The second marker finds four vertices and runs one SOLID command, which draws on CUR while the
  // lines stay on "0". The markers before and after it find no vertices and add nothing. The
  // vector behind the end record is not read.
  EXPECT_EQ(made(),
            (std::vector<std::string>{"LINE 3,3 4,4 5 0", "AcDbSolid 5 CUR", "LINE 5,5 6,6 5 0"}));
  M_SetSysVar(L"CLAYER", CString(L"0"));
}

// A slide cut short, inside a record or between two, is refused whole: nothing is drawn.
TEST_F(SlideImport, ASlideThatEndsEarlyIsRefusedWhole) {
  const std::wstring file(joinPath(folder.path(), L"test.sld").GetString());
  // The chained calls return a reference to the temporary, so its bytes are moved out before it
  // dies.
  const SlideBytes whole = std::move(SlideBytes().colour(1).vector(10, 20, 30, 40).fill(0, 0).end());
  // The end record takes 2 bytes and the fill 6. Cutting 1 splits the end record, 2 removes it, 3
  // and 5 stop inside the fill, and 8 stops right after the vector.
  for (std::size_t cut : {1, 2, 3, 5, 8}) {
    // cut shortens in place, so each round needs its own copy.
    SlideBytes slide = whole;
    EXPECT_EQ(import(slide.cut(cut)),
              L"\n无效的幻灯片文件!\n" + file + L": the slide ends before its end record")
        << cut;
  }
  // The colour and the vector are whole in every round, yet neither takes effect: checkSlide runs
  // through to the end record before readSlide draws.
  EXPECT_TRUE(made().empty());
  CString colour;
  M_GetSysVar(L"CECOLOR", colour);
  EXPECT_EQ(colour, L"BYLAYER") << "no colour set";
}

TEST_F(SlideImport, HeadersAreCheckedBeforeAnythingIsMade) {
  // otherText is copied before the loop flips the letters, so it differs from the right
  // identification in one character only.
  std::string otherCase(layer::kSlideIdentification), otherText(otherCase);
  for (char& c : otherCase) c = std::isupper(c) ? char(std::tolower(c)) : char(std::toupper(c));
  otherText[3] = '_';
  // The system's message, then the file and why.
  const std::wstring file(joinPath(folder.path(), L"test.sld").GetString());
  const std::wstring notASlide = L"\n无效的幻灯片文件!\n" + file + L": no slide header";
  struct Case {
    SlideBytes slide;
    // Empty when the slide must be accepted.
    std::wstring said;
  };
  // The refused slides also lack an end record, yet the reasons name the header, which is
  // therefore judged first. The last one keeps 11 of its 31 header bytes. Letter case in the
  // identification does not matter.
  const Case cases[] = {
      {SlideBytes(otherCase).vector(0, 0, 1, 1).end(), L""},
      {SlideBytes(layer::kSlideIdentification, 1).vector(0, 0, 1, 1),
       L"\n幻灯片文件版本号不对!\n" + file + L": a slide of a level this reader does not know"},
      {SlideBytes(otherText).vector(0, 0, 1, 1), notASlide},
      {SlideBytes().cut(20), notASlide},
  };
  for (const Case& c : cases) {
    const std::wstring said = import(c.slide);
    if (!c.said.empty())
      EXPECT_EQ(said, c.said);
    else
      EXPECT_EQ(said.find(L"!"), std::wstring::npos);
  }
  EXPECT_EQ(made().size(), 1u);  // the one in other letter case
  CapturedOutput out;
  const CString none = joinPath(folder.path(), L"none.sld");
  // A file that cannot be opened is reported with the system's reason, before any slide check.
  layer::ImportSlide(none, L"0");
  EXPECT_EQ(out.text(),
            L"\n文件打开出错!\n" + std::wstring(none.GetString()) + L": No such file or directory");
}

// The command asks for the file and goes on only on Y.
TEST_F(SlideImport, SlidinGoesOnOnlyOnYes) {
  const CString path = joinPath(folder.path(), L"plan.sld");
  ASSERT_TRUE(writeFileAtomically(path, SlideBytes().vector(0, 0, 1, 1).end().view()));
  // With FILEDIA at 0 the file is asked for at the prompt, where the scripted path can answer.
  PxaShortVarScope noDialogs(L"FILEDIA", 0);
  // Enter counts as No, so of the three rounds only Y adds the line and one entity is left at the
  // end.
  for (const wchar_t* answer : {L"", L"N", L"Y"}) {
    ScriptedAnswers answers{path.str(), answer};
    layer::SlidInCmd();
  }
  EXPECT_EQ(made().size(), 1u);
}

}  // namespace
