// Clipped windows of the master drawing (clipxref), map-window rectangles (insclip), clipped
// blocks of copies (ClipBlk) and clip boundaries as polylines (blkbound).
#include <cwctype>
#include <gtest/gtest.h>

#include "host/db/spatialfilter.h"
#include "host/ed/ssgeometry.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"
#include "rgix/sheets/master_reference/tests/xref_fixture.h"

namespace {

using sheettest::entitiesOf;

// Scripted answers stand in for the user, and the helpers then read the result by reopening
// entities by id, so a command must have closed what it made.
class Clipping : public xreftest::XrefTest {
 protected:
  static AcDbExtents extentsOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents box;
    entity->getGeomExtents(box);
    return box;
  }
  static bool clipped(AcDbObjectId reference) {
    Opened<AcDbBlockReference> opened(reference, AcDb::kForRead);
    // A reference counts as clipped when it carries a spatial filter; the filter comes back open
    // and has to be closed here.
    AcDbSpatialFilter* filter = acdbOpenSpatialFilter(opened.get());
    if (filter) filter->close();
    return filter != nullptr;
  }
  static CString blockNameOf(AcDbObjectId reference) {
    Opened<AcDbBlockReference> opened(reference, AcDb::kForRead);
    Opened<AcDbBlockTableRecord> block(opened->blockTableRecord(), AcDb::kForRead);
    return block->nameRef().c_str();
  }
  void placeFrame(const wchar_t* at) {
    // Enter keeps the offered scale, and the second answer drops the frame.
    ScriptedAnswers answers{L"", at};
    rgix::insTuze();
  }
};

TEST_F(Clipping, insclipDrawsTheMapWindowAtTheSheetScale) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    double width, height;
  };
  // The cases share one drawing and depend on their order: the second stores 500, so Enter in the
  // third gives 265 * 0.5 = 132.5. Cancelling the scale prompt keeps that scale as well and still
  // draws.
  const Case cases[] = {
      {{L"", L"0,0"}, 265, 252},
      {{L"500", L"0,0"}, 132.5, 126},
      {{L"", L"0,0"}, 132.5, 126},  // the stored scale
      {{L"*cancel*", L"0,0"}, 132.5, 126},
  };
  for (const Case& c : cases) {
    {
      ScriptedAnswers answers(c.answers);
      rgix::insclip();
    }
    // The newest polyline comes last in the list.
    const AcDbExtents box = extentsOf(entitiesOf<AcDbPolyline>().back());
    EXPECT_DOUBLE_EQ(box.maxPoint().x - box.minPoint().x, c.width);
    EXPECT_DOUBLE_EQ(box.maxPoint().y - box.minPoint().y, c.height);
  }
}

TEST_F(Clipping, ClipBlkReusesTheFrameWindowAndMakesBlocksOfCopies) {
  placeFrame(L"0,0");  // map window 10,10 - 30,20
  const AcDbObjectId inside = sheettest::addRectangle(12, 12, 18, 18);
  // Two identical runs usually fall within the same second, so the second block needs a suffix to
  // get a name of its own.
  for (int run = 0; run < 2; ++run) {
    // Enter reuses the frame's window, 10,10 leaves it in place, the next Enter adds no images and
    // 200,0 places the block.
    ScriptedAnswers answers{L"", L"10,10", L"", L"200,0"};
    rgix::ClipBlk();
  }
  const std::vector<AcDbObjectId> references = entitiesOf<AcDbBlockReference>();
  ASSERT_EQ(references.size(), 2u);
  const CString first = blockNameOf(references[0]), second = blockNameOf(references[1]);
  EXPECT_NE(first, second);
  for (wchar_t ch : std::wstring(first.GetString())) EXPECT_TRUE(std::iswxdigit(ch)) << first;
  for (AcDbObjectId reference : references) {
    EXPECT_TRUE(clipped(reference));
    Opened<AcDbEntity> opened(reference, AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(opened.get()), M_GetLayerText(L"TX-TUZ", 0));
    opened.close();
    // This is the window's left edge, moved from 10 to 200; the rectangle's own edge would be at
    // 202.
    EXPECT_NEAR(extentsOf(reference).minPoint().x, 200, 1e-9);
  }
  // The block holds copies, so the original is neither erased nor moved.
  EXPECT_FALSE(inside.isErased());
  EXPECT_DOUBLE_EQ(extentsOf(inside).minPoint().x, 12);
}

TEST_F(Clipping, ClipBlkWithoutAWindowOrWithAnotherEntity) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    const wchar_t* message;
  };
  auto* line = new AcDbLine({0, 0, 0}, {5, 0, 0});
  AcDbObjectId lineId;
  ASSERT_TRUE(M_Append(line, lineId));
  line->close();
  // In turn: no stored window, a pick that is not a polyline, and a cancelled pick, for which no
  // message is checked.
  const Case cases[] = {
      {{L""}, L"\n无缺省值!"},
      {{L"P", lineId.handle().text()}, L"\n不是闭合多段线!"},
      {{L"P", L"*cancel*"}, L""},
  };
  for (const Case& c : cases) {
    ScriptedAnswers answers(c.answers);
    CapturedOutput out;
    rgix::ClipBlk();
    if (*c.message) {
      EXPECT_NE(out.text().find(c.message), std::wstring::npos) << out.text();
    }
  }
  EXPECT_TRUE(entitiesOf<AcDbBlockReference>().empty());
}

TEST_F(Clipping, blkboundMovesOnlyABoundaryTheCommandMade) {
  placeFrame(L"0,0");
  sheettest::addRectangle(12, 12, 18, 18);
  {
    // Moves the window's corner from 10,10 to 100,100, which leaves the reference at 90,90.
    ScriptedAnswers answers{L"", L"10,10", L"", L"100,100"};
    rgix::ClipBlk();
  }
  const AcDbObjectId clippedReference = entitiesOf<AcDbBlockReference>()[0];
  AcDbObjectId plain;
  {
    Opened<AcDbBlockReference> opened(clippedReference, AcDb::kForRead);
    // Shares the block but has no clip, so XCLIP has no boundary to draw for it.
    auto* copy = new AcDbBlockReference(AcGePoint3d(50, 50, 0), opened->blockTableRecord());
    ASSERT_TRUE(M_Append(copy, plain));
    copy->close();
  }
  // Closed and last in the drawing, this is just what blkbound would move if it took the last
  // entity without comparing.
  const AcDbObjectId last = sheettest::addRectangle(500, 500, 510, 510);
  const std::size_t before = entitiesOf<AcDbPolyline>().size();
  {
    // A reference without a clip: the closed polyline drawn last stays where it is.
    ScriptedAnswers answers{plain.handle().text(), L""};
    rgix::blkbound();
  }
  EXPECT_EQ(entitiesOf<AcDbPolyline>().size(), before);
  EXPECT_DOUBLE_EQ(extentsOf(last).minPoint().x, 500);
  {
    ScriptedAnswers answers{clippedReference.handle().text(), L""};
    rgix::blkbound();
  }
  const std::vector<AcDbObjectId> plines = entitiesOf<AcDbPolyline>();
  ASSERT_EQ(plines.size(), before + 1);
  // The boundary around the window placed at 100,100 (a reference at 90,90) lies at 10,10.
  const AcDbExtents box = extentsOf(plines.back());
  EXPECT_NEAR(box.minPoint().x, 10, 1e-9);
  EXPECT_NEAR(box.minPoint().y, 10, 1e-9);
  EXPECT_DOUBLE_EQ(extentsOf(last).minPoint().x, 500);
}

TEST_F(Clipping, clipxrefCutsTheMasterIntoTheSheet) {
  {
    CapturedOutput out;
    // No frame has been drawn yet, so the search for a window finds nothing.
    rgix::clipxref();
    EXPECT_NE(out.text().find(L"\n没有找到图则剪切框!"), std::wstring::npos);
  }
  {
    ScriptedAnswers answers{master.GetString()};
    rgix::insxref();
  }
  placeFrame(L"1000,1000");  // map window 1010,1010 - 1030,1020
  const std::size_t plines = entitiesOf<AcDbPolyline>().size();
  {
    // The window copy goes from 1010,1010 to 100,-5 over the master, then the clipped copy goes
    // from there to 1010,1010, a move of 910,1015.
    ScriptedAnswers answers{L"100,-5", L"1010,1010"};
    rgix::clipxref();
  }
  const std::vector<AcDbObjectId> references = entitiesOf<AcDbBlockReference>();
  // These are the linked master and its copy; the frame's own reference was exploded by insTuze.
  ASSERT_EQ(references.size(), 2u);
  EXPECT_FALSE(clipped(references[0]));
  EXPECT_TRUE(clipped(references[1]));
  Opened<AcDbBlockReference> copy(references[1], AcDb::kForRead);
  EXPECT_EQ(copy->position(), AcGePoint3d(910, 1015, 0));
  copy.close();
  EXPECT_EQ(entitiesOf<AcDbPolyline>().size(), plines);  // the window copy is gone
}

}  // namespace
