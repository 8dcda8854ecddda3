// What text tells about its fonts: extents that take in the descenders, and a font that stands in
// for a missing one named once per drawing.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/fonts.h"
#include "host/rx/print.h"

namespace {

int countOf(const std::wstring& text, const std::wstring& part) {
  int n = 0;
  // The search resumes one character past the start of the last match, so overlapping matches
  // count too: "aaa" holds "aa" twice.
  for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// A drawing with a style of the given fonts and a text in it.
struct TextDrawing {
  TextDrawing(const wchar_t* file, const wchar_t* bigFont, const wchar_t* typeface = L"") {
    AcDbObjectId style;
    {
      // The style table is open for write only inside this block, so it is closed again before the
      // text that uses the style is made.
      Opened<AcDbTextStyleTable> styles(db.textStyleTableId(), AcDb::kForWrite);
      auto* record = new AcDbTextStyleTableRecord;
      record->setName(L"PLAN");
      record->setFileName(file);
      record->setBigFontFileName(bigFont);
      // With an empty typeface the style goes by its two font files alone.
      if (*typeface) record->setFont(typeface, false, false, 134, 2);
      styles->add(style, record);
      record->close();
    }
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* entity = new AcDbText({0, 0, 0}, L"gjpq 规划", style, 10, 0);
    // Fills the member with the new entity's id, by which extents() and the tests open the text
    // again.
    space->appendAcDbEntity(text, entity);
    entity->close();
  }
  AcDbExtents extents() const {
    Opened<AcDbText> entity(text, AcDb::kForRead);
    AcDbExtents ext;
    entity->getGeomExtents(ext);
    return ext;
  }

  AcDbDatabase db;
  AcDbObjectId text;
};

}  // namespace

TEST(TextExtents, TakeInTheDescendersAsDrawn) {
  TextDrawing drawing(L"", L"", L"黑体");
  const AcDbExtents ext = drawing.extents();
  // Taken for height 10, the height the constructor gives the text. The text stands at y = 0, so
  // its lowest point should be at minus this value.
  const double descent = acgiDescent(acgiStandardFontFile(), 10);
  EXPECT_GT(descent, 1.0);  // "gjpq" reach well below the baseline
  EXPECT_NEAR(ext.minPoint().y, -descent, 1e-9);
  EXPECT_NEAR(ext.maxPoint().y, 10, 1e-9);

  // Draws the same text into a display list and measures that, so the reported extents are held
  // against what is really drawn.
  Opened<AcDbText> text(drawing.text, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(text.get());
  AcGePoint3d lo, hi;
  ASSERT_TRUE(acgiDisplayListExtents(list, lo, hi));
  EXPECT_NEAR(lo.y, ext.minPoint().y, 1e-9);
  EXPECT_NEAR(hi.y, ext.maxPoint().y, 1e-9);
}

TEST(TextFonts, AMissingFontIsNamedOncePerDrawingWithTheFontThatStandsIn) {
  // The name is asked for at run time, so the expected message follows whichever standard font the
  // machine has.
  const std::wstring standIn = acgiFontFamily(acgiStandardFontFile());
  CapturedOutput out;
  // Two drawings each ask for their extents twice. Four requests must give two messages per font:
  // one would mean the notice is remembered across drawings, four that it is not remembered at
  // all.
  for (int drawings = 0; drawings < 2; ++drawings) {
    TextDrawing drawing(L"romans.shx", L"gbcbig.shx");
    drawing.extents();
    drawing.extents();
  }
  EXPECT_EQ(countOf(out.text(), L"The font romans.shx is not on this machine: " + standIn +
                                    L" stands in for it."),
            2)
      << out.text();
  EXPECT_EQ(countOf(out.text(), L"The font gbcbig.shx is not on this machine"), 2);

  // Drops the messages of the loop above, which would otherwise be found by the search below.
  out.clear();
  TextDrawing present(L"", L"", L"黑体");
  present.extents();
  EXPECT_EQ(out.text().find(L"is not on this machine"), std::wstring::npos) << out.text();
}
