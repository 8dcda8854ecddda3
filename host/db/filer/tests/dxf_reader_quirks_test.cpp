// Reading what real DXF files hold beyond the common form: blocks that hold themselves, the
// embedded object of multiline text, aligned and fitted text, one-byte group codes of binary
// R12, and header variables outside their section.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/fonts.h"

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::vector<AcDbObjectId> entitiesOf(AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  return record ? record->entityIds() : std::vector<AcDbObjectId>();
}

// Reads the DXF text, which must give one entity of model space.
AcDbObjectId onlyEntityRead(AcDbDatabase& db, std::string_view bytes) {
  DxfReadReport report;
  EXPECT_EQ(acdbReadDxf(&db, bytes, report), Acad::eOk) << narrow(report.message);
  std::vector<AcDbObjectId> ids = entitiesOf(db.modelSpaceId());
  EXPECT_EQ(ids.size(), 1u);
  return ids.empty() ? AcDbObjectId() : ids[0];
}

// The texts drawn for the entity.
std::vector<AcGiTextPrimitive> textsDrawn(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(entity.get());
  return list.texts;
}

// A block A holding a line and two references to itself, and a reference to A in model space:
// every walk through references must stop where A comes round again.
const char kSelfReferencingBlock[] =
    "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n10\n0\n20\n0\n30\n0\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "0\nINSERT\n8\n0\n2\nA\n10\n1\n20\n0\n30\n0\n"
    "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n1\n30\n0\n"
    "0\nENDBLK\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";

TEST(DxfReaderQuirks, ABlockHoldingItselfIsReadKeptAndTold) {
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, kSelfReferencingBlock, report), Acad::eOk) << narrow(report.message);
  EXPECT_NE(report.message.find(L"blocks that hold themselves: A"), std::wstring::npos)
      << narrow(report.message);
  AcDbObjectId a = acdbSymbolLookup(db.blockTableId(), L"A");
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(entitiesOf(a).size(), 3u);
  std::vector<AcDbObjectId> model = entitiesOf(db.modelSpaceId());
  ASSERT_EQ(model.size(), 1u);
  // Inside itself the block adds nothing: the reference covers its line alone.
  Opened<AcDbBlockReference> reference(model[0], AcDb::kForRead);
  AcDbExtents extents;
  ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(1, 1, 0));
}

// An MTEXT of recent versions ends its own groups with an embedded object (group 101) whose
// 10, 11 and 40 groups are not the text's location, direction and height.
TEST(DxfReaderQuirks, MultilineTextStopsItsGroupsAtTheEmbeddedObject) {
  const char text[] =
      "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n100\nAcDbEntity\n100\nAcDbMText\n"
      "10\n5\n20\n6\n30\n0\n40\n2.5\n41\n30\n71\n1\n72\n5\n1\nHello\n50\n30\n73\n1\n44\n1\n"
      "101\nEmbedded "
      "Object\n70\n1\n10\n1\n20\n0\n30\n0\n11\n5\n21\n6\n31\n0\n40\n30\n41\n0\n42\n9\n43\n2.5\n"
      "71\n0\n72\n1\n44\n30\n45\n0\n73\n0\n74\n0\n46\n0\n"
      "0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  Opened<AcDbMText> mtext(onlyEntityRead(db, text), AcDb::kForRead);
  ASSERT_TRUE(mtext);
  EXPECT_EQ(mtext->location(), AcGePoint3d(5, 6, 0));
  EXPECT_DOUBLE_EQ(mtext->textHeight(), 2.5);
  EXPECT_DOUBLE_EQ(mtext->width(), 30);
  EXPECT_NEAR(mtext->rotation(), M_PI / 6, 1e-12);
  EXPECT_STREQ(mtext->contentsConst(), L"Hello");
}

// Aligned and fitted texts reach from their first point to their second; the style of a text
// that names none is Standard.
TEST(DxfReaderQuirks, AlignedAndFittedTextsSpanTheirTwoPoints) {
  struct Case {
    int mode;
    double height;
  };
  for (const Case c : {Case{3, 2.0}, Case{5, 2.0}}) {
    std::string text =
        "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n100\nAcDbEntity\n100\nAcDbText\n"
        "10\n10\n20\n20\n30\n0\n40\n" +
        std::to_string(c.height) + "\n1\nPLANNING AREA\n72\n" + std::to_string(c.mode) +
        "\n11\n110\n21\n20\n31\n0\n100\nAcDbText\n0\nENDSEC\n0\nEOF\n";
    AcDbDatabase db;
    AcDbObjectId id = onlyEntityRead(db, text);
    {
      Opened<AcDbText> entity(id, AcDb::kForRead);
      ASSERT_TRUE(entity);
      EXPECT_EQ(entity->textStyle(), acdbSymbolLookup(db.textStyleTableId(), L"Standard"))
          << c.mode;
      EXPECT_DOUBLE_EQ(entity->height(), c.height);
    }
    std::vector<AcGiTextPrimitive> drawn = textsDrawn(id);
    ASSERT_EQ(drawn.size(), 1u);
    const AcGiTextPrimitive& t = drawn[0];
    EXPECT_TRUE(t.position.isEqualTo({10, 20, 0})) << c.mode;
    double width = acgiTextWidth(t.font, t.text, t.height, t.widthFactor);
    EXPECT_NEAR(width, 100, 1e-6) << c.mode;
    // Fit keeps the height and stretches the characters; Align scales both.
    if (c.mode == 5)
      EXPECT_DOUBLE_EQ(t.height, c.height);
    else
      EXPECT_DOUBLE_EQ(t.widthFactor, 1.0);
  }
}

void addGroup(std::string& bytes, int code, const void* value, std::size_t size) {
  bytes += static_cast<char>(code);
  bytes.append(static_cast<const char*>(value), size);
}
void addText(std::string& bytes, int code, const char* text) {
  addGroup(bytes, code, text, std::strlen(text) + 1);
}
void addReal(std::string& bytes, int code, double value) { addGroup(bytes, code, &value, 8); }

// Binary R12 gives group codes in one byte.
TEST(DxfReaderQuirks, BinaryR12WithOneByteGroupCodesIsRead) {
  std::string bytes(kDxfBinarySentinel);
  addText(bytes, 0, "SECTION");
  addText(bytes, 2, "ENTITIES");
  addText(bytes, 0, "LINE");
  addText(bytes, 8, "0");
  addReal(bytes, 10, 1.5);
  addReal(bytes, 20, 2.5);
  addReal(bytes, 11, 3.5);
  addReal(bytes, 21, 4.5);
  addText(bytes, 0, "ENDSEC");
  addText(bytes, 0, "EOF");
  auto expectTheLine = [](AcDbDatabase& db) {
    std::vector<AcDbObjectId> ids = entitiesOf(db.modelSpaceId());
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcDbLine> line(ids[0], AcDb::kForRead);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1.5, 2.5, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(3.5, 4.5, 0));
  };
  {
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&db, bytes, report), Acad::eOk) << narrow(report.message);
    expectTheLine(db);
  }
  // DXFIN reads a file a piece at a time.
  TemporaryFolder folder;
  const std::wstring path = joinPath(folder.path(), L"r12.dxf").GetString();
  ASSERT_TRUE(writeFileAtomically(path.c_str(), bytes));
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxfFile(&db, path, report), Acad::eOk) << narrow(report.message);
  expectTheLine(db);
}

// A header variable before the first SECTION and a stray ENDSEC inside HEADER are read, with a
// warning that names the line.
TEST(DxfReaderQuirks, HeaderVariablesOutsideTheirSectionAreReadWithAWarning) {
  struct Case {
    const char* text;
    const wchar_t* warning;
  };
  const Case cases[] = {
      {"9\n$INSBASE\n10\n1\n20\n2\n30\n0\n"
       "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
       L"header variable $INSBASE outside the HEADER section at line 1"},
      {"0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n9\n$"
       "INSBASE\n10\n1\n20\n2\n30\n0\n0\nENDSEC\n"
       "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
       L"header variable $INSBASE outside the HEADER section at line 11"},
  };
  for (const Case& c : cases) {
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&db, c.text, report), Acad::eOk) << narrow(report.message);
    EXPECT_EQ(db.insbase(), AcGePoint3d(1, 2, 0)) << c.text;
    EXPECT_NE(report.message.find(c.warning), std::wstring::npos) << narrow(report.message);
  }
}

}  // namespace
