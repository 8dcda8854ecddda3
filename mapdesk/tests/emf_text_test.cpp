#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/base/codepage.h"
#include "host/gi/fonts.h"
#include "mapdesk/output/emf_export.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

namespace {

// The metafile's records as written: type, then the whole record.
struct EmfRecord {
  std::uint32_t type;
  std::string bytes;
  std::int32_t intAt(std::size_t offset) const {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
  }
  std::wstring textAt(std::size_t offset, std::size_t units) const {
    std::u16string text(units, u'\0');
    std::memcpy(text.data(), bytes.data() + offset, units * 2);
    std::wstring wide;
    utf16ToWide(std::u16string_view(text.c_str()), wide);
    return wide;
  }
};

std::vector<EmfRecord> readEmfRecords(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<EmfRecord> records;
  for (std::size_t at = 0; at + 8 <= all.size();) {
    std::uint32_t type = 0, size = 0;
    std::memcpy(&type, all.data() + at, 4);
    std::memcpy(&size, all.data() + at + 4, 4);
    if (size < 8 || at + size > all.size()) break;
    records.push_back({type, all.substr(at, size)});
    at += size;
  }
  return records;
}

constexpr std::uint32_t kEmrSetTextColor = 24;
constexpr std::uint32_t kEmrCreateFont = 82;
constexpr std::uint32_t kEmrTextOut = 84;

EmfShape emfText(const wchar_t* text, const wchar_t* face, int x, int y, int height,
                 int escapement, std::uint32_t color) {
  EmfShape shape;
  shape.kind = EmfShape::kText;
  shape.points = {{x, y}};
  shape.text = wideToUtf16(text);
  shape.face = wideToUtf16(face);
  shape.textHeight = height;
  shape.escapement = escapement;
  shape.color = color;
  return shape;
}

}  // namespace

// Each text is a font record with its face, height and angle, the text colour and the text itself
// at its baseline's start; read back from the file's records.
TEST(EmfTextTest, TextsAreFontsAndTextRecords) {
  struct Case {
    const wchar_t* text;
    const wchar_t* face;
    int x, y, height, escapement;
    std::uint32_t color;  // 0xRRGGBB
    std::int32_t colorRef;  // as the metafile keeps it: 0x00BBGGRR
  };
  const Case cases[] = {
      {L"控制性详细规划", L"宋体", 100, 200, 48, 0, 0xFF0000, 0x0000FF},
      {L"A-01 地块", L"黑体", 30, 400, 20, 900, 0x00FF80, 0x80FF00},
  };
  std::vector<EmfShape> shapes;
  for (const Case& c : cases)
    shapes.push_back(emfText(c.text, c.face, c.x, c.y, c.height, c.escapement, c.color));
  const std::filesystem::path path = freshFolder("EmfTexts") / "texts.emf";
  std::string why;
  ASSERT_TRUE(writeEmfFile(path.string(), 800, 600, 384, shapes, why)) << why;

  std::vector<const EmfRecord*> fonts, colors, texts;
  const std::vector<EmfRecord> records = readEmfRecords(path);
  for (const EmfRecord& record : records) {
    if (record.type == kEmrCreateFont) fonts.push_back(&record);
    if (record.type == kEmrSetTextColor) colors.push_back(&record);
    if (record.type == kEmrTextOut) texts.push_back(&record);
  }
  ASSERT_EQ(fonts.size(), std::size(cases));
  ASSERT_EQ(colors.size(), std::size(cases));
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(wideToUtf8(c.text));
    // The font: its LOGFONT after the record's handle, the face name at 40.
    EXPECT_EQ(fonts[i]->intAt(12), -c.height);
    EXPECT_EQ(fonts[i]->intAt(20), c.escapement);
    EXPECT_EQ(fonts[i]->textAt(40, 32), c.face);
    EXPECT_EQ(colors[i]->intAt(8), c.colorRef);
    // The text: its reference point at 36, the count of its units at 44, their place at 48.
    EXPECT_EQ(texts[i]->intAt(36), c.x);
    EXPECT_EQ(texts[i]->intAt(40), c.y);
    const std::int32_t units = texts[i]->intAt(44);
    EXPECT_EQ(texts[i]->textAt(texts[i]->intAt(48), units), c.text);
  }
}

// An empty text writes nothing at all.
TEST(EmfTextTest, EmptyTextWritesNoRecord) {
  const std::filesystem::path path = freshFolder("EmfEmptyText") / "empty.emf";
  std::string why;
  ASSERT_TRUE(writeEmfFile(path.string(), 100, 100, 384,
                           {emfText(L"", L"宋体", 10, 10, 12, 0, 0)}, why))
      << why;
  for (const EmfRecord& record : readEmfRecords(path)) {
    EXPECT_NE(record.type, kEmrCreateFont);
    EXPECT_NE(record.type, kEmrTextOut);
  }
}

// A map text on an 800 × 600 picture of one unit a pixel: placed at its baseline's start, its
// height in pixels, its baseline's angle, and its font named as the host finds it.
TEST(EmfTextTest, MapTextsNameTheHostsFonts) {
  AcGiFontFile song, hei;
  ASSERT_TRUE(acgiFindFontFile(L"宋体", song));
  ASSERT_TRUE(acgiFindFontFile(L"黑体", hei));
  struct Case {
    const char* what;
    AcGiFontFile font;
    bool styled;
    const wchar_t* styleFont;
    const wchar_t* face;
  };
  const Case cases[] = {
      {"a style in 宋体", song, true, L"simsun.ttc", L"宋体"},
      {"a style in 黑体", hei, true, L"黑体", L"黑体"},
      {"plain text in the standard font", acgiStandardFontFile(), false, L"", L"黑体"},
      {"a style in another font", AcGiFontFile{"romans.shx", 0}, true, L"romans.shx", L"romans"},
      {"a font file of a Chinese name", AcGiFontFile{"fs.ttf", 0}, true, L"fonts/仿宋_GB2312.ttf",
       L"仿宋_GB2312"},
  };
  AcPlPictureView view;
  view.center = AcGePoint2d(0, 0);
  view.height = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcGiTextPrimitive text;
    text.position = AcGePoint3d(100, 50, 0);
    text.direction = AcGeVector3d(0, 1, 0);
    text.height = 12;
    text.text = L"规划路";
    text.font = c.font;
    text.styled = c.styled;
    text.styleFont = c.styleFont;
    const EmfShape shape = EmfTextShape(text, view);
    EXPECT_EQ(shape.kind, EmfShape::kText);
    EXPECT_EQ(shape.points, (std::vector<std::pair<int, int>>{{500, 250}}));
    EXPECT_EQ(shape.textHeight, 12);
    EXPECT_EQ(shape.escapement, 900);
    EXPECT_EQ(shape.text, wideToUtf16(L"规划路"));
    EXPECT_EQ(shape.face, wideToUtf16(c.face));
  }
}
