/*
 * Checks the typeface a text style reports: the one set on it, else the one its TrueType file
 * leads to, else an empty name.
 */
#include <gtest/gtest.h>

#include "host/db/symbolrecords.h"

namespace {

TEST(TextStyleFont, TheFaceIsTheOneSetOrThatOfTheTrueTypeFile) {
  struct Case {
    const wchar_t* face;
    const wchar_t* file;
    std::wstring typeface;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"黑体", L"", L"黑体"},
           {nullptr, L"simhei.ttf", L"WenQuanYi Micro Hei"},  // the installed family
           {nullptr, L"c:\\fonts\\Unknown.TTF", L"Unknown"},  // not installed: the file's title
           {nullptr, L"txt.shx", L""},                        // a shape font has no face
       }) {
    AcDbTextStyleTableRecord style;
    if (c.face) style.setFont(c.face, true, false, 134, 2);
    style.setFileName(c.file);
    std::wstring typeface;
    // Italic starts out true, so the check below fails if font() leaves it untouched. Bold is
    // expected only in the case that sets a face.
    bool bold = false, italic = true;
    int charset = -1, pitch = -1;
    ASSERT_EQ(style.font(typeface, bold, italic, charset, pitch), Acad::eOk);
    EXPECT_EQ(typeface, c.typeface);
    EXPECT_EQ(bold, c.face != nullptr);
    EXPECT_FALSE(italic);
  }
}

}  // namespace
