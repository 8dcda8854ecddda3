// DXF header variables: the ones the database keeps come back from a file, named records after
// the tables that hold them; the dimension variables go out with usual values.
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"

namespace {

// Takes header variables through DXF text held in memory. One test sets values, writes them, reads
// them into a second database and compares both the values and the rewritten text. Another looks
// up single variables in the text of a new database, and the last reads a handwritten header with
// values that cannot be used.
std::string dxfOf(AcDbDatabase& db) {
  std::string bytes;
  DxfWriteReport report;
  EXPECT_EQ(acdbWriteDxf(&db, bytes, report), Acad::eOk);
  return bytes;
}

// The value line after "9 $NAME" and its group code line; empty when the variable is missing.
std::string valueOf(const std::string& dxf, const std::string& name) {
  // The line breaks on both sides keep a name from matching the start of a longer one.
  std::size_t at = dxf.find("\n" + name + "\n");
  if (at == std::string::npos) return "";
  // Steps over the name and its two line breaks. For $LUNITS, 7 characters, that is 9 places on,
  // at the start of the group code line.
  at += name.size() + 2;
  std::size_t codeEnd = dxf.find('\n', at);
  std::size_t valueEnd = dxf.find('\n', codeEnd + 1);
  // Code and value are joined by a bar with the code's padding kept, as in " 70|2". A variable
  // with an empty value thus still gives "  1|", unlike a missing one.
  return dxf.substr(at, codeEnd - at) + "|" + dxf.substr(codeEnd + 1, valueEnd - codeEnd - 1);
}

TEST(DxfHeader, VariablesTheDatabaseKeepsReadBackAndWriteTheSame) {
  AcDbDatabase db;
  AcDbObjectId road = addLayer(db, L"道路");
  ASSERT_EQ(db.setClayer(road), Acad::eOk);
  ASSERT_EQ(db.setLtscale(500), Acad::eOk);
  ASSERT_EQ(db.setTextsize(3.5), Acad::eOk);
  ASSERT_EQ(db.setCeltscale(0.5), Acad::eOk);
  ASSERT_EQ(db.setPlinewid(0.3), Acad::eOk);
  ASSERT_EQ(db.setPdmode(35), Acad::eOk);
  ASSERT_EQ(db.setPdsize(-2), Acad::eOk);
  ASSERT_EQ(db.setPlinegen(true), Acad::eOk);
  ASSERT_EQ(db.setTilemode(false), Acad::eOk);
  ASSERT_EQ(db.setCelweight(AcDb::kLnWt030), Acad::eOk);
  AcCmColor green;
  green.setColorIndex(3);
  ASSERT_EQ(db.setCecolor(green), Acad::eOk);
  ASSERT_EQ(db.setInsunits(6), Acad::eOk);
  // This one has no check of its own below; only the comparison of the two texts covers it.
  ASSERT_EQ(db.setMeasurement(1), Acad::eOk);
  ASSERT_EQ(db.setLunits(2), Acad::eOk);
  ASSERT_EQ(db.setLuprec(3), Acad::eOk);
  ASSERT_EQ(db.setAunits(1), Acad::eOk);
  ASSERT_EQ(db.setAuprec(2), Acad::eOk);
  std::string first = dxfOf(db);

  AcDbDatabase back;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&back, first, report), Acad::eOk);
  EXPECT_EQ(acdbSymbolName(back.clayer()), L"道路");
  EXPECT_EQ(back.ltscale(), 500);
  EXPECT_EQ(back.textsize(), 3.5);
  EXPECT_EQ(back.celtscale(), 0.5);
  // 0.3 has no exact binary form, so equality needs enough digits in the text to give the same
  // double back.
  EXPECT_EQ(back.plinewid(), 0.3);
  EXPECT_EQ(back.pdmode(), 35);
  EXPECT_EQ(back.pdsize(), -2);
  EXPECT_TRUE(back.plinegen());
  EXPECT_FALSE(back.tilemode());
  EXPECT_EQ(back.celweight(), AcDb::kLnWt030);
  EXPECT_EQ(back.cecolor().colorIndex(), 3);
  EXPECT_EQ(back.insunits(), 6);
  EXPECT_EQ(back.lunits(), 2);
  EXPECT_EQ(back.luprec(), 3);
  EXPECT_EQ(back.aunits(), 1);
  EXPECT_EQ(back.auprec(), 2);
  EXPECT_EQ(dxfOf(back), first);
}

TEST(DxfHeader, VariablesOtherProgramsExpectAreWritten) {
  AcDbDatabase db;
  std::string dxf = dxfOf(db);
  struct Case {
    const char* name;
    const char* value;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$INSUNITS", " 70|0"},
           {"$MEASUREMENT", " 70|1"},
           {"$LUNITS", " 70|2"},
           {"$LUPREC", " 70|4"},
           {"$AUNITS", " 70|0"},
           {"$AUPREC", " 70|0"},
           {"$DIMSTYLE", "  2|Standard"},
           {"$DIMTXSTY", "  7|Standard"},
           {"$DIMTXT", " 40|2.5"},
           {"$DIMASZ", " 40|2.5"},
           {"$DIMSCALE", " 40|1.0"},
           {"$DIMDSEP", " 70|46"},
           {"$DIMBLK", "  1|"},
           {"$DIMLWD", " 70|-2"},
       }) {
    EXPECT_EQ(valueOf(dxf, c.name), c.value) << c.name;
  }
}

// A foreign header names the current layer before the layer table; values the database refuses
// leave its own.
TEST(DxfHeader, ForeignHeaderNamesLaterRecordsAndBadValuesAreLeft) {
  // The bad values stand around a good $LUPREC, which shows that reading goes on past a refused
  // one.
  const char text[] =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$CLAYER\n8\nWALLS\n9\n$INSUNITS\n70\n99\n"
      "9\n$LTSCALE\n40\n-5\n9\n$LUPREC\n70\n2\n9\n$CELTYPE\n6\nNOSUCHTYPE\n9\n$"
      "PDMODE\n70\n70000\n0\nENDSEC\n"
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nWALLS\n70\n0\n62\n1\n6\nCONTINUOUS\n"
      "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  // Kept from before the reading, to show that an unknown linetype name leaves the current one in
  // place.
  AcDbObjectId linetype = db.celtype();
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, text, report), Acad::eOk);
  EXPECT_EQ(acdbSymbolName(db.clayer()), L"WALLS");
  EXPECT_EQ(db.luprec(), 2);
  EXPECT_EQ(db.insunits(), 0);
  EXPECT_EQ(db.ltscale(), 1.0);
  // 70000 does not fit in 16 bits; cut down to them it would come out as 4464, not 0.
  EXPECT_EQ(db.pdmode(), 0);
  EXPECT_EQ(db.celtype(), linetype);
}

}  // namespace
