// BLOCKICON: every block's icon ("*", the spaces included) or one block's, drawn 32 x 32 with the
// block fitted whole, and the icon read back as the list's picture.
#include <gtest/gtest.h>

#include "host/db/block_icons.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/gi/block_icon.h"
#include "host/rx/print.h"

namespace {

// Defines blocks straight in the database, runs BLOCKICON on them and decodes the stored icons, so
// that the tests can look at single pixels.
class BlockIcons : public SelectionDrawing {
 protected:
  bool run(std::initializer_list<std::wstring> answers) {
    ScriptedAnswers queue(answers);
    bool ok = pxaRunCommandLine(L"_.BLOCKICON");
    EXPECT_EQ(queue.remaining(), 0u);
    return ok;
  }
  // A block of one line from (0,0) to (w,h).
  AcDbObjectId defineBlock(const wchar_t* name, double w, double h) {
    // The record joins the table before the line is appended, and both are closed before the
    // return so that the command can open them.
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(w, h, 0));
    record->appendAcDbEntity(line);
    line->close();
    record->close();
    return id;
  }
  AcGiIconPixels iconOf(AcDbObjectId id) {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    AcGiIconPixels icon;
    EXPECT_TRUE(acgiReadBlockIcon(acdbBlockPreviewIcon(record.get()), icon));
    return icon;
  }
  // Testing the lowest byte is enough to tell dark lines from the white ground.
  static int darkPixels(const AcGiIconPixels& icon) {
    int dark = 0;
    for (std::uint32_t p : icon.pixels) dark += (p & 0xFF) < 0x80 ? 1 : 0;
    return dark;
  }
};

TEST_F(BlockIcons, EveryBlockOrOneByNameGetsAFittedIcon) {
  const AcDbObjectId diagonal = defineBlock(L"斜线", 100, 100);
  const AcDbObjectId flat = defineBlock(L"横线", 1000, 0);
  CapturedOutput out;
  ASSERT_TRUE(run({L"横线"}));
  // Naming one block must leave the icons of the others alone.
  EXPECT_TRUE(acdbBlockPreviewIcon(Opened<AcDbBlockTableRecord>(diagonal, AcDb::kForRead).get())
                  .empty());
  AcGiIconPixels icon = iconOf(flat);
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  // The block has no height, so the fit must come from its width alone. Asking for 28 of the 32
  // columns leaves room for a small margin.
  EXPECT_GE(darkPixels(icon), 28) << "the line spans the icon";

  ASSERT_TRUE(run({L"*"}));
  icon = iconOf(diagonal);
  // Pixels are stored row by row from the top: index 31 ends the first row and 31 * 32 = 992
  // starts the last.
  EXPECT_LT(icon.pixels[31] & 0xFF, 0x80u) << "top right: an end of the diagonal, fitted";
  EXPECT_LT(icon.pixels[31 * 32] & 0xFF, 0x80u) << "bottom left: the other end";
  EXPECT_EQ(icon.pixels[0], 0xFFFFFFFFu) << "top left stays white";
  // The spaces get one too: the model space is empty, so white.
  EXPECT_EQ(darkPixels(iconOf(db->modelSpaceId())), 0);
  EXPECT_NE(out.text().find(L"blocks updated."), std::wstring::npos);
}

TEST_F(BlockIcons, AnUnknownNameChangesNothing) {
  CapturedOutput out;
  // An unknown name is reported but is no failure of the command, and no icon is made for any
  // other block in its place, as the model space shows.
  ASSERT_TRUE(run({L"无此块"}));
  EXPECT_NE(out.text().find(L"Block \"无此块\" not found."), std::wstring::npos);
  EXPECT_TRUE(acdbBlockPreviewIcon(
                  Opened<AcDbBlockTableRecord>(db->modelSpaceId(), AcDb::kForRead).get())
                  .empty());
}

}  // namespace
