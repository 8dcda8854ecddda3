/*
 * Runs XREF, XCLIP and COPY on a sheet drawing that refers to a master drawing saved in a
 * temporary folder, and checks what is stored, drawn and told. The master's content is read into a
 * side database tied to the block, and the block's own record stays empty until it is bound. Most
 * checks draw a reference into a display list and compare its points and layer. Tests of filing
 * save the sheet and read it into a second database, so that what they see comes from the files on
 * disk.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "host/commands/drawing/tests/part_drawing.h"
#include "host/db/blockreference.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/symbolrecords.h"
#include "host/db/xref.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/gi/capture.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"

namespace {

namespace fs = std::filesystem;

// A sheet drawing in a folder of its own, attaching a master drawing of one red line on ROAD.
class Xref : public SelectionDrawing {
 protected:
  // The base fixture goes first, as it sets up the sheet. The master's line runs from the origin
  // to 100,50, and the coordinates expected in the tests derive from that end.
  void SetUp() override {
    SelectionDrawing::SetUp();
    // The test seed and the fixture's address go into the folder name to keep test runs apart.
    folder = fs::temp_directory_path() /
             ("pxa_xref_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(folder);
    master = path("总图底板.dwg");
    ASSERT_EQ(savePartDrawing(master, AcGePoint3d(100, 50, 0)), Acad::eOk);
  }
  // The base fixture lets go of the drawing before its folder is deleted. With an error code
  // given, remove_all reports a failure there instead of throwing.
  void TearDown() override {
    SelectionDrawing::TearDown();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::wstring path(const char* name) const { return acgiFromUtf8((folder / name).string()); }
  // Returns the command's outcome instead of expecting success, because some tests want a refusal;
  // the answers must be used up either way.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers queue(answers);
    bool ok = pxaRunCommandLine(command);
    EXPECT_EQ(queue.remaining(), 0u) << command;
    return ok;
  }
  AcDbObjectId blockIn(AcDbDatabase* in, const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(in->blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    blocks->getAt(name, id);
    return id;
  }
  // The first reference of the drawing's model space.
  static AcDbObjectId referenceIn(AcDbDatabase* in) {
    Opened<AcDbBlockTableRecord> space(in->modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbBlockReference> ref(id, AcDb::kForRead); ref && !id.isErased()) return id;
    return {};
  }
  // The x and y of the line ends the reference draws, and their colour as the layer gives it.
  struct Drawn {
    std::vector<AcGePoint3d> points;
    AcGiObjectId layer;
  };
  static AcGiObjectId layerNamed(AcDbDatabase* in, const wchar_t* name) {
    Opened<AcDbLayerTable> layers(in->layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    layers->getAt(name, id);
    return id;
  }
  // Draws the reference into a display list and gathers the points of its polylines. The layer is
  // that of the last polyline, which is enough for a master of one line.
  static Drawn drawn(AcDbObjectId reference) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    capture.draw(ref.get());
    Drawn out;
    for (const AcGiPrimitive& p : list.primitives)
      if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) {
        out.points.insert(out.points.end(), line->points.begin(), line->points.end());
        out.layer = p.traits->layerId;
      }
    return out;
  }
  // The status is not checked, so an entity without extents gives back the default ones.
  static AcDbExtents extentsOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents ext;
    entity->getGeomExtents(ext);
    return ext;
  }

  fs::path folder;
  std::wstring master;
};

TEST_F(Xref, AttachShowsTheMasterDrawingThroughItsReferencesAndCopies) {
  CapturedOutput out;
  // The answers are the attach option, the file, the insertion point, and Enter for the three
  // questions left.
  ASSERT_TRUE(run(L"XREF", {L"a", master, L"10,20", L"", L"", L""}));
  EXPECT_NE(out.text().find(L"Attach Xref \"总图底板.dwg\""), std::wstring::npos) << out.text();
  // The block is named after the file without its extension.
  const AcDbObjectId block = blockIn(db.get(), L"总图底板");
  ASSERT_FALSE(block.isNull());
  AcDbDatabase* side = nullptr;
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    EXPECT_EQ(acdbXrefPathName(record.get()), master);
    side = acdbXrefDatabase(block);
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(record->entityIds().empty());  // the content stays in the side drawing
  }
  const AcDbObjectId ref = referenceIn(db.get());
  Drawn d = drawn(ref);
  ASSERT_EQ(d.points.size(), 2u);
  // The line's end 100,50 moved by the insertion point 10,20.
  EXPECT_NEAR(d.points[1].x, 110, 1e-9);
  EXPECT_NEAR(d.points[1].y, 70, 1e-9);
  // The layer id belongs to the side database, not to a layer of the sheet.
  EXPECT_EQ(d.layer, layerNamed(side, L"ROAD"));
  // A crossing window over the line picks the reference; its copy shows the line too.
  ASSERT_TRUE(run(L"COPY", {L"c 99,64 101,66", L"", L"0,0", L"0,100", L""}));
  AcDbObjectIdArray refs = all(L"INSERT");
  ASSERT_EQ(refs.length(), 2);
  // The top of the line, 70, raised by the copy's 100.
  EXPECT_NEAR(extentsOf(refs[1]).maxPoint().y, 170, 1e-9);
  // An external reference is bound, not exploded.
  Opened<AcDbBlockReference> opened(ref, AcDb::kForRead);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(opened->explode(pieces), Acad::eNotApplicable);
}

// A file that cannot be read, or the drawing's own file, attaches nothing; the file and the
// reason are told as OPEN tells them.
TEST_F(Xref, AFileThatCannotBeReadOrTheDrawingItselfAttachesNothing) {
  std::ofstream(folder / "notes.dwg") << "not a drawing";
  // Saving gives the open drawing this file name, which makes the third case an attempt to attach
  // itself.
  ASSERT_EQ(db->saveAs(path("sheet.dwg").c_str()), Acad::eOk);
  struct Case {
    const char* name;
    std::wstring why;
  };
  for (const Case& c : {
           Case{"missing.dwg", L"The file " + path("missing.dwg") + L" was not found."},
           Case{"notes.dwg", L"The file is not a drawing."},
           Case{"sheet.dwg",
                L"it is the drawing itself, which cannot be its own external "
                L"reference."},
       }) {
    CapturedOutput out;
    // Enter at the first question takes Attach.
    EXPECT_FALSE(run(L"XREF", {L"", path(c.name)}));
    EXPECT_NE(out.text().find(L"\nCannot attach " + path(c.name) + L": " + c.why + L"\n"),
              std::wstring::npos)
        << out.text();
    // A refused file must leave no block behind either.
    EXPECT_TRUE(blockIn(db.get(), fs::path(c.name).stem().wstring().c_str()).isNull()) << c.name;
  }
  EXPECT_EQ(all(L"INSERT").length(), 0);
}

TEST_F(Xref, TheReferenceIsFiledAndLoadedAgainAtOpen) {
  ASSERT_TRUE(run(L"XREF", {L"a", master, L"0,0", L"", L"", L""}));
  struct Case {
    const char* file;
    bool dxf;
  };
  // One attached sheet is filed in both formats, and the same checks hold for each.
  for (const Case& c : {Case{"sheet.dwg", false}, Case{"sheet.dxf", true}}) {
    const std::wstring sheet = path(c.file);
    if (c.dxf) {
      DxfWriteReport report;
      ASSERT_EQ(acdbWriteDxfFile(db.get(), sheet, report), Acad::eOk);
    } else {
      ASSERT_EQ(db->saveAs(sheet.c_str()), Acad::eOk);
    }
    // The first argument asks for the default tables. readDwgFile wants a database built without
    // them, hence false for a DWG.
    AcDbDatabase reopened(c.dxf, true);  // a DXF file is read into a drawing's tables
    if (c.dxf) {
      DxfReadReport report;
      ASSERT_EQ(acdbReadDxfFile(&reopened, sheet, report), Acad::eOk) << c.file;
    } else {
      ASSERT_EQ(reopened.readDwgFile(sheet.c_str()), Acad::eOk) << c.file;
    }
    const AcDbObjectId block = blockIn(&reopened, L"总图底板");
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    ASSERT_TRUE(record) << c.file;
    EXPECT_EQ(acdbXrefPathName(record.get()), master) << c.file;
    record.close();
    // No XREF command is run on the reopened drawing, so the master was loaded by opening the
    // sheet.
    EXPECT_NE(acdbXrefDatabase(block), nullptr) << c.file;
    EXPECT_NEAR(extentsOf(referenceIn(&reopened)).maxPoint().x, 100, 1e-9) << c.file;
  }
}

TEST_F(Xref, AMasterMovedBesideTheSheetIsFoundThereAndAMissingOneShowsNothing) {
  ASSERT_TRUE(run(L"XREF", {L"a", master, L"0,0", L"", L"", L""}));
  fs::create_directories(folder / "sheets");
  const std::wstring sheet = path("sheets/sheet.dwg");
  ASSERT_EQ(db->saveAs(sheet.c_str()), Acad::eOk);
  // The path filed in the sheet now leads nowhere, and the master can be found only by its name in
  // the sheet's own folder.
  fs::rename(acgiToUtf8(master), folder / "sheets" / fs::path(acgiToUtf8(master)).filename());
  {
    // This database is closed at the end of the block, before the master is deleted.
    AcDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(sheet.c_str()), Acad::eOk);
    EXPECT_EQ(drawn(referenceIn(&reopened)).points.size(), 2u);
  }
  fs::remove(folder / "sheets" / fs::path(acgiToUtf8(master)).filename());
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(sheet.c_str()), Acad::eOk);
  const AcDbObjectId block = blockIn(&reopened, L"总图底板");
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  // The block remains an external reference when its file is missing; it merely has no side
  // database and draws nothing.
  EXPECT_TRUE(acdbIsXref(record.get()));
  record.close();
  EXPECT_EQ(acdbXrefDatabase(block), nullptr);
  EXPECT_TRUE(drawn(referenceIn(&reopened)).points.empty());
}

TEST_F(Xref, ADrawingReferencingItselfIsReadOnce) {
  AcDbObjectId block;
  {
    // The attachment is made by the function, since the command refuses a drawing's own file.
    // Saving over the master then gives a file that refers to itself.
    AcDbDatabase self(false, true);
    ASSERT_EQ(self.readDwgFile(master.c_str()), Acad::eOk);
    ASSERT_EQ(acdbAttachXref(&self, master.c_str(), L"self", block), Acad::eOk);
    ASSERT_EQ(self.saveAs(master.c_str()), Acad::eOk);
  }
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(master.c_str()), Acad::eOk);
  const AcDbObjectId self = blockIn(&reopened, L"self");
  ASSERT_FALSE(self.isNull());
  // The block is kept but not loaded, which is what stops the reading from going round without
  // end.
  EXPECT_EQ(acdbXrefDatabase(self), nullptr);
}

// Binding moves the block from one state to the other: the record, empty while attached, now holds
// the line itself, and the side database is gone.
TEST_F(Xref, BindCopiesTheMasterIntoAnOrdinaryBlockThatIsFiled) {
  ASSERT_TRUE(run(L"XREF", {L"a", master, L"0,0", L"", L"", L""}));
  ASSERT_TRUE(run(L"XREF", {L"b", L"总图底板"}));
  const AcDbObjectId block = blockIn(db.get(), L"总图底板");
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    EXPECT_FALSE(acdbIsXref(record.get()));
    EXPECT_EQ(acdbXrefDatabase(block), nullptr);
    ASSERT_EQ(record->entityIds().size(), 1u);
    Opened<AcDbEntity> line(record->entityIds()[0], AcDb::kForRead);
    // The copied line must point at a layer of the sheet, as an id from the side database would no
    // longer be valid.
    EXPECT_EQ(line->layerId().database(), db.get());
    EXPECT_EQ(line->layerName(), L"ROAD");
  }
  EXPECT_EQ(drawn(referenceIn(db.get())).layer, layerNamed(db.get(), L"ROAD"));
  // With the master deleted, the line drawn after reopening can only come from the sheet's file.
  fs::remove(acgiToUtf8(master));
  const std::wstring sheet = path("bound.dwg");
  ASSERT_EQ(db->saveAs(sheet.c_str()), Acad::eOk);
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(sheet.c_str()), Acad::eOk);
  EXPECT_EQ(drawn(referenceIn(&reopened)).points.size(), 2u);
  // What cannot be bound is told by its name and why.
  struct Case {
    const wchar_t* names;
    const wchar_t* told;
  };
  // The block was bound above, so the first name finds an ordinary block and the wildcard finds no
  // external reference at all.
  for (const Case& c : {
           Case{L"总图底板", L"\nCannot bind \"总图底板\": it is no external reference.\n"},
           Case{L"*", L"\nCannot bind \"*\": the drawing has no external reference named \"*\".\n"},
       }) {
    CapturedOutput out;
    EXPECT_FALSE(run(L"XREF", {L"b", c.names}));
    EXPECT_NE(out.text().find(c.told), std::wstring::npos) << out.text();
  }
}

// The boundary 0,0 to 50,50 cuts the line at 50,25. What is left still has two points, and the
// frame adds five, the closing one included, which makes seven.
TEST_F(Xref, AClippedReferenceShowsItsFrameWhileXclipframeIsOn) {
  ASSERT_TRUE(run(L"XREF", {L"a", master, L"0,0", L"", L"", L""}));
  const AcDbObjectId ref = referenceIn(db.get());
  const std::wstring handle = ref.handle().text();
  // The handle and Enter pick the reference; N, R and two corners make a new rectangular boundary.
  ASSERT_TRUE(run(L"XCLIP", {handle, L"", L"N", L"R", L"0,0", L"50,50"}));
  struct Case {
    const wchar_t* option;  // XCLIP's option first, "" for none
    int frame;              // XCLIPFRAME
    std::size_t points;     // the points the reference draws: the line's 2, a frame's 5
  };
  // The clip state carries over: OFF hides the frame although XCLIPFRAME is 1, and ON brings back
  // the same boundary without asking for it again.
  for (const Case& c : {Case{L"", 0, 2}, Case{L"", 1, 7}, Case{L"OFF", 1, 2}, Case{L"ON", 1, 7}}) {
    if (*c.option) {
      ASSERT_TRUE(run(L"XCLIP", {handle, L"", c.option}));
    }
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(c.frame);
    ASSERT_EQ(acedSetVar(L"XCLIPFRAME", &value), RTNORM);
    EXPECT_EQ(drawn(ref).points.size(), c.points) << c.option << c.frame;
  }
  // P draws the boundary as a polyline in the sheet.
  ASSERT_TRUE(run(L"XCLIP", {handle, L"", L"P"}));
  EXPECT_EQ(all(L"LWPOLYLINE").length(), 1);
  // This fixture does not reset system variables when it is torn down, so the test puts this one
  // back itself.
  pxaSetShortVar(L"XCLIPFRAME", 0);
}

}  // namespace
