/*
 * Checks that a drawing file can be turned into a picture and held by a dialog's preview frame. A
 * helper saves a drawing with one line in a temporary folder; one test measures the picture made
 * from it, and the other shows it in the frame of an open dialog. Paths that lead to no drawing
 * must give no picture.
 */
#include "host/win/drawing_preview.h"

#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

namespace {

// A drawing file holding one line.
CString lineDrawing(const TemporaryFolder& folder) {
  AcDbDatabase db;
  {
    // The inner block ends the write access to the model space before the drawing is saved.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    space->appendAcDbEntity(line);
    // Once appended, the line belongs to the database, so it is closed here and not deleted.
    line->close();
  }
  const CString path = joinPath(folder.path(), L"Telec1.dwg");
  EXPECT_EQ(db.saveAs(path), Acad::eOk);
  return path;
}

TEST(DrawingPreview, ShowsWhatTheModelSpaceOfTheFileDraws) {
  TemporaryFolder folder;
  std::shared_ptr<const AcGiDisplayList> preview = acdbDrawingFilePreview(lineDrawing(folder));
  ASSERT_NE(preview, nullptr);
  AcGePoint3d lo, hi;
  ASSERT_TRUE(acgiDisplayListExtents(*preview, lo, hi));
  EXPECT_EQ(AcGePoint2d(lo.x, lo.y), AcGePoint2d(0, 0));
  EXPECT_EQ(AcGePoint2d(hi.x, hi.y), AcGePoint2d(10, 5));
  EXPECT_EQ(acdbDrawingFilePreview(joinPath(folder.path(), L"none.dwg")), nullptr);
  EXPECT_EQ(acdbDrawingFilePreview(L""), nullptr);
}

class PreviewFrame : public RunnerTest {
 protected:
  sample::SampleDialog dlg;
};

TEST_F(PreviewFrame, TheFrameHoldsThePreviewOrStaysBlank) {
  TemporaryFolder folder;
  const CString path = lineDrawing(folder);
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    EXPECT_TRUE(pxaShowDrawingPreview(dlg.m_preview, path));
    EXPECT_NE(dlg.m_preview.GetPicture(), nullptr);
    EXPECT_EQ(dlg.m_preview.GetPictureName(), L"Telec1.dwg");
    // A failed preview must also clear the frame, or the picture of the earlier file would stay.
    EXPECT_FALSE(pxaShowDrawingPreview(dlg.m_preview, joinPath(folder.path(), L"bad.dwg")));
    EXPECT_EQ(dlg.m_preview.GetPicture(), nullptr);
  };
  play({L"click cancel"});
  dlg.DoModal();
}

}  // namespace
