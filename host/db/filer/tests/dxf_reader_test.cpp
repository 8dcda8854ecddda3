// Reading DXF: the group tokenizer on good and damaged input, text code pages, tables, and the
// real files of the shared test data.
#include "host/db/filer/dxf_reader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <memory>
#include <random>

#include "host/db/blockreference.h"
#include "host/db/minsert_block.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxf_writer.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/rx/resbuf.h"
#include "ogr_counts.h"

namespace {

// Gathers groups until the tokenizer returns anything but eOk and leaves that status in last. The
// caller must look at it: eEndOfFile means the input ended between groups, while after a failure
// the result still holds the groups read before the damage.
std::vector<DxfGroup> groupsOf(std::string_view bytes, Acad::ErrorStatus& last) {
  DxfTokenizer tokens(bytes);
  std::vector<DxfGroup> groups;
  DxfGroup group;
  while ((last = tokens.next(group)) == Acad::eOk) groups.push_back(group);
  return groups;
}

TEST(DxfTokenizer, AsciiGroupsWithAnyLineEndAndTrailingBlanks) {
  // The first text has bare line feeds with blanks around a value, the second has carriage returns
  // with blanks after a code and a value. Both must give the same three groups, so "  3  " and "3"
  // are both the integer 3.
  for (std::string_view text : {"  0\nSECTION\n 10\n1.5\n 70\n  3  \n",
                                "  0\r\nSECTION\r\n 10  \r\n1.5 \r\n 70\r\n3\r\n"}) {
    Acad::ErrorStatus last;
    std::vector<DxfGroup> groups = groupsOf(text, last);
    // The input needs no closing EOF record for the tokenizer: running out of bytes after a whole
    // group is already the regular end.
    EXPECT_EQ(last, Acad::eEndOfFile);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].text, "SECTION");
    EXPECT_DOUBLE_EQ(groups[1].real, 1.5);
    EXPECT_EQ(groups[2].integer, 3);
  }
}

TEST(DxfTokenizer, DamagedInputStopsWithAStatusAndWhere) {
  struct Case {
    std::string_view text, message;
  };
  const Case cases[] = {
      {"  0\nSECTION\nxx\nHEADER\n", "bad group code \"xx\" at line 3"},
      {"  0\nSECTION\n 10\n", "group 10 without a value at line 3"},
      {" 10\nabc\n", "bad real \"abc\" at line 1"},
      {" 70\n1e99x\n", "bad integer \"1e99x\" at line 1"},
      {"99999\nA\n", "bad group code \"99999\" at line 1"},
      // Bytes of a picture or a drawing file are not echoed.
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "not a DXF text file: bytes of no text at line 1"},
      {"  0\nSECTION\n 10\n\x01\xfe\x02\n", "not a DXF text file: bytes of no text at line 3"},
  };
  for (const Case& c : cases) {
    DxfTokenizer tokens(c.text);
    DxfGroup group;
    Acad::ErrorStatus es;
    // Sound groups before the damage are still given out: the first case yields its SECTION group
    // and fails on the call after it.
    while ((es = tokens.next(group)) == Acad::eOk) {}
    EXPECT_EQ(es, Acad::eInvalidDxfCode) << c.text;
    EXPECT_EQ(tokens.message(), c.message);
    EXPECT_EQ(tokens.next(group), Acad::eInvalidDxfCode) << "a failure stays";
  }
}

TEST(DxfTokenizer, BinaryGroupsAndTruncation) {
  std::string bytes(kDxfBinarySentinel);
  // In this form a code takes two bytes, low byte first, and a text ends with a zero byte. The
  // length 10 is given because the literal holds zeros: 2 for the code, 7 for SECTION, 1 for the
  // end.
  bytes += std::string("\0\0SECTION\0", 10);
  double x = 2.25;
  bytes += std::string("\x0a\0", 2) + std::string(reinterpret_cast<const char*>(&x), 8);
  bytes += std::string("\x46\0\x07\0", 4);              // 70: 7
  // The bytes 36 01 are the code 0x136, which is 310. The next byte is the length 3, and the three
  // bytes after it come back as the hexadecimal text ABCD01.
  bytes += std::string("\x36\x01\x03\xAB\xCD\x01", 6);  // 310: 3 bytes
  Acad::ErrorStatus last;
  std::vector<DxfGroup> groups = groupsOf(bytes, last);
  EXPECT_EQ(last, Acad::eEndOfFile);
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].text, "SECTION");
  EXPECT_DOUBLE_EQ(groups[1].real, 2.25);
  EXPECT_EQ(groups[2].integer, 7);
  EXPECT_EQ(groups[3].text, "ABCD01");
  // The input is cut after every byte past the sentinel. A cut that falls between two groups looks
  // like a regular end and one inside a group is damage, so either status will do; what matters is
  // that reading stops with one of them.
  for (std::size_t cut = kDxfBinarySentinel.size() + 1; cut < bytes.size(); ++cut) {
    groupsOf(std::string_view(bytes).substr(0, cut), last);
    EXPECT_TRUE(last == Acad::eInvalidDxfCode || last == Acad::eEndOfFile) << cut;
  }
}

// A record kept to be read again is packed and comes back group for group, whether its file was
// ASCII (numbers with their text) or binary (numbers without one, texts with any byte).
TEST(DxfTokenizer, PackedGroupsComeBackAsTheyWere) {
  // The number fields default to zero, so a row names only the field its code uses. An empty text
  // beside a number stands for a group from a binary file.
  auto group = [](int code, std::string text, double real = 0, std::int64_t integer = 0) {
    return DxfGroup{code, std::move(text), real, integer};
  };
  // The integers sit at edges: 64 and -65 are the first values beyond what seven bits with a sign
  // can hold, and the others include the limits of 32 and 64 bits. The text with line ends and a
  // zero byte shows that neither may end a packed text.
  const std::vector<DxfGroup> groups = {
      group(100, "AcdbPxaLand"),
      group(40, "2.1333333333333337", 2.1333333333333337),
      group(40, "", -1e-300),
      group(70, " -7", 0, -7),
      group(90, "", 0, 2147483647),
      group(160, "", 0, -9000000000000000000),
      group(160, "", 0, std::numeric_limits<std::int64_t>::min()),
      group(161, "", 0, std::numeric_limits<std::int64_t>::max()),
      group(71, "", 0, 0),
      group(91, "", 0, 64),
      group(91, "", 0, -65),
      group(290, "", 0, 1),
      group(1, "  leading blanks, trailing too  "),
      group(1, ""),
      group(1, std::string("two\nlines,\r a ") + '\0' + " too"),
      group(310, "ABCD01"),
  };
  std::string packed;
  dxfPackGroups(groups.data(), groups.size(), packed);
  std::vector<DxfGroup> back;
  ASSERT_EQ(dxfUnpackGroups(packed, back), Acad::eOk);
  ASSERT_EQ(back.size(), groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(back[i].code, groups[i].code) << i;
    EXPECT_EQ(back[i].real, groups[i].real) << i;
    EXPECT_EQ(back[i].integer, groups[i].integer) << i;
    // For codes 10 to 299 the text is left out of the comparison: a number passes by its value,
    // checked just above, whether or not its digits come back as the file wrote them.
    const bool number = groups[i].code >= 10 && groups[i].code < 300;
    if (!number) EXPECT_EQ(back[i].text, groups[i].text) << i;
  }
  // Cut short, the bytes never pass for the whole record.
  for (std::size_t cut = 1; cut < packed.size(); ++cut) {
    const Acad::ErrorStatus es = dxfUnpackGroups(std::string_view(packed).substr(0, cut), back);
    // A cut between two groups may still unpack without an error, and then the shorter count gives
    // it away. That count means something only because unpacking starts the reused vector afresh.
    EXPECT_TRUE(es != Acad::eOk || back.size() < groups.size()) << cut;
  }
}

TEST(DxfText, CodePagesAndEscapes) {
  DxfTextCodec codec;
  codec.setVersion("AC1015");
  codec.setCodePage("ANSI_936");
  EXPECT_EQ(codec.decode("\xb5\xd8\xbf\xe9"), L"地块");
  EXPECT_EQ(codec.decode("A\\U+5730\\U+5757"), L"A地块");
  // From AC1021 on the text is UTF-8, so the version now outweighs the code page set above: three
  // bytes give one character where ANSI_936 took two for each.
  codec.setVersion("AC1021");
  EXPECT_EQ(codec.decode("\xe5\x9c\xb0"), L"地");
  EXPECT_EQ(DxfTextCodec::encodeAnsi936(L"A地"), "A\xb5\xd8");
  EXPECT_EQ(DxfTextCodec::encodeAnsi936(L"地\x0E01"), "\xb5\xd8\\U+0E01")
      << "what GBK lacks is escaped";
  // The codec is put back to the older version, since the encoded bytes are in ANSI_936 and would
  // not decode as UTF-8. The escaped character must then return from its \U+0E01 form.
  codec.setVersion("AC1015");
  EXPECT_EQ(codec.decode(DxfTextCodec::encodeAnsi936(L"地\x0E01")), L"地\x0E01");
  // The result-buffer copy reads as decode does, plain ASCII or not.
  for (const char* bytes : {"", "AcDbLine", "C:\\dir\\a.shx", "A\\U+5730", "\xb5\xd8\xbf\xe9"}) {
    // The copy is an array the caller owns, hence the array form of unique_ptr. The path among the
    // samples has backslashes that begin no \U+ escape and must stay as they are.
    const std::unique_ptr<wchar_t[]> copy(codec.decodeCopy(bytes));
    EXPECT_EQ(std::wstring(copy.get()), codec.decode(bytes)) << bytes;
  }
}

// The header comes before the layer because its code page decides how the name's four bytes are
// read. In the layer, flag 1 in group 70 means frozen, and the minus sign of colour -3 means off.
// The table announces 2 layers but holds one, which does not hinder the reading.
const char kLayers[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_936\n"
    "9\n$INSBASE\n10\n1\n20\n2\n30\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n"
    "0\nLAYER\n2\n\xb5\xd8\xbf\xe9\n70\n1\n62\n-3\n6\nCONTINUOUS\n"
    "0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nNOSUCHKIND\n8\n0\n0\nNOSUCHKIND\n8\n0\n0\nENDSEC\n0\nEOF\n";

TEST(DxfReader, HeaderLayersAndKeptKinds) {
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, kLayers, report), Acad::eOk)
      << std::string(report.message.begin(), report.message.end());
  EXPECT_EQ(db.insbase(), AcGePoint3d(1, 2, 0));
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(layers->getAt(L"地块", layer, AcDb::kForRead), Acad::eOk);
  // Group 62 holds two facts in one number: -3 switches the layer off and leaves 3 as its colour,
  // checked two lines on without the sign.
  EXPECT_TRUE(layer->isOff());
  EXPECT_TRUE(layer->isFrozen());
  EXPECT_EQ(layer->color().colorIndex(), 3);
  layer->close();
  layers->close();
  // A kind no class models is kept with its groups, and told.
  EXPECT_EQ(report.kept[L"NOSUCHKIND"], 2);
  // The lookup is by count because operator[] would insert an entry of zero into the map.
  EXPECT_EQ(report.skipped.count(L"NOSUCHKIND"), 0u);
  EXPECT_NE(report.message.find(L"kept as read: 2 NOSUCHKIND"), std::wstring::npos);
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  // Kept entities take their places in model space like modelled ones, so both records are found
  // there.
  EXPECT_EQ(model->entityIds().size(), 2u);
}

TEST(DxfReader, EntitiesAreMadeByTheirClassAndKeepTheirXdata) {
  // The application name PXA is declared in the APPID table before the entity uses it in group
  // 1001, the code that opens an application's extended data. The string in group 1000 belongs to
  // that application.
  const char text[] =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nAPPID\n0\nAPPID\n2\nPXA\n70\n0\n0\nENDTAB\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n100\nAcDbEntity\n100\nAcDbLine\n"
      "10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n1001\nPXA\n1000\nhello\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, text, report), Acad::eOk);
  EXPECT_EQ(report.read[L"LINE"], 1);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  ASSERT_EQ(space->newIterator(it), Acad::eOk);
  AcDbEntity* entity = nullptr;
  ASSERT_FALSE(it->done());
  ASSERT_EQ(it->getEntity(entity, AcDb::kForRead), Acad::eOk);
  AcDbLine* line = AcDbLine::cast(entity);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
  // The chain returned is the caller's and is freed with acutRelRb below. Its first node is the
  // application name, so the string filed under it is the second.
  resbuf* xdata = line->xData(L"PXA");
  ASSERT_NE(xdata, nullptr);
  ASSERT_NE(xdata->rbnext, nullptr);
  EXPECT_STREQ(xdata->rbnext->resval.rstring, L"hello");
  acutRelRb(xdata);
  line->close();
  // newIterator makes the iterator for the caller, who must delete it; it is gone before the block
  // it walks is closed.
  delete it;
  space->close();
}

// Entities of both spaces may alternate in the entities section: each goes to its own space in
// the file's order, and neither space is left open.
TEST(DxfReader, EntitiesOfBothSpacesAlternate) {
  // The number x places the line and also identifies it later. Group 67 with the value 1 sends an
  // entity to paper space; without that group it belongs to model space.
  auto line = [](int x, bool paper) {
    return "0\nLINE\n8\n0\n" + std::string(paper ? "67\n1\n" : "") + "10\n" + std::to_string(x) +
           "\n20\n0\n30\n0\n11\n" + std::to_string(x) + "\n21\n1\n31\n0\n";
  };
  const std::string text = "0\nSECTION\n2\nENTITIES\n" + line(1, false) + line(2, true) +
                           line(3, true) + line(4, false) + line(5, true) + "0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, text, report), Acad::eOk);
  EXPECT_EQ(report.read[L"LINE"], 5);
  for (const auto& [space, xs] : {std::pair{db.modelSpaceId(), std::vector<double>{1, 4}},
                                  std::pair{db.paperSpaceId(), std::vector<double>{2, 3, 5}}}) {
    // The space is opened for write though nothing is changed: this open would fail if the reader
    // still held the space, while an open for read could succeed beside another reader.
    Opened<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
    ASSERT_TRUE(block) << "the reader leaves the space closed";
    std::vector<double> read;
    for (AcDbObjectId id : block->entityIds()) {
      Opened<AcDbLine> entity(id, AcDb::kForRead);
      ASSERT_TRUE(entity);
      read.push_back(entity->startPoint().x);
    }
    EXPECT_EQ(read, xs);
  }
}

// Geometry, layer and colour come from the groups; a circle without a positive radius is refused.
TEST(DxfReader, EntitiesTakeTheirGeometryLayerAndColour) {
  const char text[] =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nROAD\n70\n0\n62\n1\n6\nCONTINUOUS\n"
      "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nCIRCLE\n8\nROAD\n62\n3\n10\n500000.5\n20\n3500000.25\n30\n0\n40\n12.5\n"
      "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n50\n90\n51\n180\n"
      "0\nPOINT\n8\nROAD\n10\n7\n20\n8\n30\n9\n"
      "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n0\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, text, report), Acad::eOk);
  // The second circle has radius 0 and is refused without stopping the file, so the reading still
  // returns eOk and three of the four entities arrive.
  EXPECT_EQ(report.refused[L"CIRCLE"], 1);
  EXPECT_EQ(report.skipped.count(L"CIRCLE"), 0u) << "a kind we have is refused, not skipped";

  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.size(), 3u);

  AcDbCircle* circle = nullptr;
  ASSERT_EQ(acdbOpenObject(circle, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(circle->center(), AcGePoint3d(500000.5, 3500000.25, 0));
  EXPECT_DOUBLE_EQ(circle->radius(), 12.5);
  // The entity's own group 62 wins over its layer: ROAD has colour 1, the circle says 3.
  EXPECT_EQ(circle->colorIndex(), 3);
  // The name comes as a new array that the caller must free, unlike a pointer into the object.
  wchar_t* layer = circle->layer();
  EXPECT_STREQ(layer, L"ROAD");
  delete[] layer;
  circle->close();

  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[1], AcDb::kForRead), Acad::eOk);
  // DXF gives an arc's angles in degrees while the class holds radians, so 90 and 180 must arrive
  // as half of pi and pi.
  EXPECT_NEAR(arc->startAngle(), M_PI / 2, 1e-12);
  EXPECT_NEAR(arc->endAngle(), M_PI, 1e-12);
  arc->close();

  AcDbPoint* point = nullptr;
  ASSERT_EQ(acdbOpenObject(point, ids[2], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(point->position(), AcGePoint3d(7, 8, 9));
  point->close();
}

TEST(DxfReader, DamagedFilesAreRefusedWithAMessage) {
  // The last case keeps 120 bytes of kLayers: the whole HEADER section, the start of TABLES, and
  // then a lone group code 0 whose value is cut off.
  const std::string_view cases[] = {
      "",
      "hello world",
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n",  // no ENDSEC
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n",
      "0\nLINE\n0\nEOF\n",             // outside a section
      std::string_view(kLayers, 120),  // cut in the middle
  };
  for (std::string_view bytes : cases) {
    AcDbDatabase db;
    DxfReadReport report;
    EXPECT_NE(acdbReadDxf(&db, bytes, report), Acad::eOk) << bytes;
    // Searching backwards from position 0 can match only at the very start, so the comparison with
    // 0 tests for a prefix; what follows it may differ from case to case.
    EXPECT_EQ(report.message.rfind(L"not a readable DXF file: ", 0), 0u) << bytes;
  }
}

int total(const std::map<std::wstring, int>& counts) {
  int sum = 0;
  for (const auto& [kind, count] : counts) sum += count;
  return sum;
}

// The places beyond the first of the multiple inserts of model space: GDAL counts each place.
int morePlaces(AcDbDatabase& db) {
  AcDbBlockTableRecord* model = nullptr;
  if (acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 0;
  const std::vector<AcDbObjectId> ids = model->entityIds();
  // The ids are copied out first, so the space can be closed before its entities are opened one
  // after another.
  model->close();
  int more = 0;
  for (AcDbObjectId id : ids) {
    AcDbMInsertBlock* multiple = nullptr;
    // Opening with the wanted class fails for any other entity, which makes this the filter for
    // multiple inserts. One of 3 columns and 2 rows adds 3 * 2 - 1 = 5, its first place being
    // counted already as a read entity.
    if (acdbOpenObject(multiple, id, AcDb::kForRead) != Acad::eOk) continue;
    more += multiple->columns() * multiple->rows() - 1;
    multiple->close();
  }
  return more;
}

// Every file of the shared test data is read or refused with a message, and none crashes or
// hangs; a file that is read gives at least the entities GDAL finds in it (a multiple insert
// counted once a place).
TEST(DxfReader, RealFilesAreReadWithTheEntitiesGdalFinds) {
  std::filesystem::path folder = std::filesystem::path(PXA_TESTDATA_DIR) / "dxf";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no test data";
  bool gdal = ogrinfoInstalled();
  int files = 0, read = 0;
  std::printf("%-34s %8s %6s %6s %6s %6s  %s\n", "file", "status", "read", "skip", "refuse", "gdal",
              "kinds skipped");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    if (ext != ".dxf" && ext != ".DXF") continue;
    ++files;
    AcDbDatabase db;
    DxfReadReport report;
    Acad::ErrorStatus es = acdbReadDxfFile(&db, entry.path().wstring(), report);
    // Without ogrinfo, or when it gives no counts, the optional is empty: the table then shows -1
    // and the comparisons are left out, but the file must still be read or refused with a message.
    std::optional<std::map<std::string, int>> ogr =
        gdal ? ogrFeatureCounts(entry.path().string()) : std::nullopt;
    int theirs = ogr ? (*ogr)["entities"] + (*ogr)["blocks"] : -1;
    std::string skippedKinds;
    for (const auto& [kind, count] : report.skipped)
      skippedKinds += " " + std::string(kind.begin(), kind.end());
    std::printf("%-34s %8s %6d %6d %6d %6d  %s\n", entry.path().filename().string().c_str(),
                es == Acad::eOk ? "read" : "refused", total(report.read), total(report.skipped),
                total(report.refused), theirs, skippedKinds.c_str());
    if (es != Acad::eOk) {
      EXPECT_EQ(report.message.rfind(L"not a readable DXF file: ", 0), 0u)
          << entry.path().filename();
      continue;
    }
    ++read;
    // Every entity GDAL finds is read, or told as refused or of a kind not supported.
    const int ours = total(report.read) + morePlaces(db);
    if (ogr) {
      // We may find more than GDAL but not fewer. What was refused or skipped is added to our side
      // because the report tells of it; an entity lost without a word makes the sum too small.
      EXPECT_GE(ours + total(report.refused) + total(report.skipped), theirs)
          << entry.path().filename();
    }
    if (ogr && report.skipped.empty()) {
      EXPECT_GE(ours + total(report.refused), theirs) << entry.path().filename();
    }
  }
  EXPECT_GT(files, 0);
  // The bound is strict and the division drops the remainder: of 9 files at least 5 must be read,
  // of 10 at least 6.
  EXPECT_GT(read, files / 2) << "most real files must be read";
}

}  // namespace

namespace {

// A long text closed into pieces between objects, with an object that failed half-way taken back,
// is the same text as one written whole.
// The same text handed to a sink piece by piece.
TEST(DxfWriterFiler, PiecesJoinToTheTextWrittenWhole) {
  DxfWriterFiler inPieces, whole, streamed;
  std::string sunk;
  int handedOn = 0;
  // The sink returns true to say that it took the piece. The view is copied into sunk at once, so
  // nothing here depends on how long the piece lives.
  streamed.setSink([&](std::string_view piece) {
    sunk += piece;
    ++handedOn;
    return true;
  });
  for (int object = 0; object < 150000; ++object) {
    for (DxfWriterFiler* out : {&inPieces, &streamed}) {
      // A piece may be closed only here, between objects. The start is taken after it, as an
      // offset into the text still open, so the rewind below never has to reach into a piece
      // already closed or handed to the sink.
      out->closeLargePiece();
      const std::size_t start = out->text().size();
      out->writeString(AcDb::kDxfLayerName, L"地块");
      out->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(object, -object, 0.5));
      if (object % 7 == 0) {
        out->writeString(AcDb::kDxfLayerName, L"failed half-way");
        // Every seventh object first writes a wrong layer and is then cut back to its start. The
        // words "failed half-way" must therefore be in none of the texts, as whole never writes
        // them.
        out->rewind(start);
        out->writeString(AcDb::kDxfLayerName, L"地块");
        out->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(object, -object, 0.5));
      }
    }
    whole.writeString(AcDb::kDxfLayerName, L"地块");
    whole.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(object, -object, 0.5));
  }
  const std::string expected = whole.takeText();
  // 5 << 20 is 5,242,880 bytes. A shorter text might fit into one piece, and then the joining
  // would not be tested.
  ASSERT_GT(expected.size(), std::size_t{5} << 20);  // more than one piece
  std::vector<std::string> pieces = inPieces.takePieces();
  EXPECT_GT(pieces.size(), 1u);
  EXPECT_EQ(dxfJoinPieces(std::move(pieces)), expected);
  EXPECT_TRUE(inPieces.text().empty());
  // The text written since the last closed piece has not reached the sink yet; without this flush
  // the end of sunk would be missing.
  ASSERT_TRUE(streamed.flush());
  EXPECT_GT(handedOn, 1);
  EXPECT_EQ(sunk, expected);
}

// A sink that cannot take a piece fails the filer, and is not asked again.
TEST(DxfWriterFiler, ASinkThatFailsStopsTheWriting) {
  DxfWriterFiler out;
  int asked = 0;
  out.setSink([&](std::string_view) {
    ++asked;
    return false;
  });
  out.writeString(AcDb::kDxfLayerName, L"0");
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.filerStatus(), Acad::eFileAccessErr);
  out.writeString(AcDb::kDxfLayerName, L"0");
  // The failure is lasting: more text and a second flush change nothing, and the count below shows
  // that the sink saw one call in all.
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(asked, 1);
}

// Each code stands right-aligned in three places on its own line, wider codes in full.
TEST(DxfWriterFiler, CodesStandRightAlignedInThreePlaces) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "  0\nX\n"},     {8, "  8\nX\n"},     {90, " 90\n7\n"}, {100, "100\nX\n"},
               {1000, "1000\nX\n"}, {1071, "1071\n7\n"}, {-1, " -1\nX\n"}};
  for (const auto& c : cases) {
    DxfWriterFiler out;
    // A code settles which kind of value it takes, so 90 and 1071 go out as integers and the other
    // codes as strings.
    if (acutResbufValueKind(c.code) == ResbufValueKind::Long)
      out.writeInt32(c.code, 7);
    else
      out.writeString(c.code, L"X");
    EXPECT_EQ(out.text(), c.text) << c.code;
  }
}

// Exact reals stand in the fewest digits that read back, as std::to_chars writes them (with
// ".0" after a whole number): short decimals, those at the edges of the shortcut's range, and
// reals of every size and digit count.
TEST(DxfWriterFiler, ExactRealsAreWrittenAsToCharsWritesThem) {
  std::vector<double> values = {2.4,       -2.4,      0.9,      1.6,        2.1333333333333337,
                                0.001,     0.0015,    -0.001,   0.00099999, 1000,
                                100000000, 123456789, 1e9,      999999999.999999,
                                0.1 + 0.2, 1e-3 * 7,  40 * 1.1, 5e-4,       0.3,
                                1,         -0.0,      0,        1e300,      123456.123456};
  std::mt19937_64 random(7);
  // The seed is fixed, so a value that fails turns up again on the next run.
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200000; ++i) {
    // The remainder is made an int before 5 is taken off, since the unsigned number would wrap
    // below zero. The scale thus runs from 1e-5 to 1e9, and the decimals kept below from none to
    // eight.
    const double scale = std::pow(10.0, static_cast<int>(random() % 15) - 5);
    const double decimals = std::pow(10.0, static_cast<int>(random() % 9));
    const double value = std::round(unit(random) * scale * decimals) / decimals;
    // Odd turns give a positive number rounded to few decimals, even turns a negative one with all
    // its digits, so short and long forms are tried about equally.
    values.push_back(i % 2 ? value : -unit(random) * scale);
  }
  for (double value : values) {
    DxfWriterFiler out;
    out.writeDouble(AcDb::kDxfReal, value, kDxfExactPrecision);
    char digits[64];
    std::string expected(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    // A point or an exponent already marks a real, and the letter n covers inf and nan. So 1000
    // becomes 1000.0, while 1e+300 stays as it is.
    if (expected.find_first_of(".en") == std::string::npos) expected += ".0";
    ASSERT_EQ(out.text(), " 40\n" + expected + "\n") << expected;
  }
}

// What the writer filer writes, the tokenizer and group filer read back the same.
TEST(DxfWriterFiler, GroupsReadBackAsWritten) {
  DxfWriterFiler out;
  out.writeString(AcDb::kDxfLayerName, L"地块");
  out.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1.5, -2, 1e-7));
  out.writeInt16(AcDb::kDxfInt16, -3);
  out.writeInt32(AcDb::kDxfInt32, 70000);
  out.writeDouble(AcDb::kDxfReal, 0.1);
  ASSERT_EQ(out.filerStatus(), Acad::eOk);
  Acad::ErrorStatus last;
  std::vector<DxfGroup> groups = groupsOf(out.text(), last);
  ASSERT_EQ(last, Acad::eEndOfFile) << out.text();
  DxfTextCodec codec;
  codec.setVersion("AC1015");
  codec.setCodePage("ANSI_936");
  DxfGroupFiler in(groups, codec, nullptr);
  resbuf rb{};
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_STREQ(rb.resval.rstring, L"地块");
  // The reader allocates a string value for the caller. It is freed before rb is used again,
  // because the next group overwrites the pointer.
  delete[] rb.resval.rstring;
  // The three groups 10, 20 and 30 of the point come back as one result buffer under code 10, so
  // the next read is already the integer -3.
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 10);
  EXPECT_EQ(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]),
            AcGePoint3d(1.5, -2, 1e-7));
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rint, -3);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rlong, 70000);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rreal, 0.1);
  // Asking beyond the last group must give an end status and not repeat the real.
  EXPECT_EQ(in.readResBuf(&rb), Acad::eEndOfObject);
}

}  // namespace

namespace {

// The entity's common groups stop at a derived class's subclass marker, which is read next.
TEST(DxfEntityFields, CommonGroupsStopAtTheDerivedClassMarker) {
  Acad::ErrorStatus last;
  std::vector<DxfGroup> groups =
      groupsOf("62\n5\n100\nAcDbEntity\n100\nAcDbText\n1\nabc\n0\nEOF\n", last);
  DxfTextCodec codec;
  codec.setVersion("AC1015");
  DxfGroupFiler in(groups, codec, nullptr);
  AcDbText text;
  // The call names the base class to run its part alone; the virtual call would go to the text's
  // own reading and pass the marker this test is about.
  ASSERT_EQ(text.AcDbEntity::dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(text.colorIndex(), 5);
  // This holds only if the base left the second marker unread. Had it taken that group, a derived
  // class would not find where its own data begins.
  EXPECT_TRUE(in.atSubclassData(L"AcDbText"));
}

}  // namespace

namespace {

// An INSERT with columns and rows is read as one multiple insert whose places follow its
// rotation; a count too large for any drawing is read as a single reference.
TEST(DxfReader, InsertArraysBecomeMultipleInserts) {
  struct Case {
    const char* marker;  // the subclass marker some files put before the reference's groups
    const char* counts;
    int columns, rows;
    std::vector<AcGePoint3d> places;  // row by row
  };
  // In the first case the turn of 90 degrees carries the column step (10, 0) to (0, 10) and the
  // row step (0, 5) to (-5, 0), so (1, 2) leads to (1, 12) and (-4, 2). The second leaves out the
  // rows, which then count as 1. The third asks for 30000 * 30000 = 900,000,000 places and falls
  // back to one.
  const Case cases[] = {
      {"", "70\n2\n71\n2\n44\n10\n45\n5\n50\n90\n", 2, 2,
       {{1, 2, 0}, {1, 12, 0}, {-4, 2, 0}, {-4, 12, 0}}},
      {"100\nAcDbMInsertBlock\n", "70\n3\n44\n2\n", 3, 1, {{1, 2, 0}, {3, 2, 0}, {5, 2, 0}}},
      {"", "70\n30000\n71\n30000\n44\n1\n45\n1\n", 1, 1, {{1, 2, 0}}},
  };
  for (const Case& c : cases) {
    std::string text =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n30\n0\n0\nPOINT\n10\n0\n20\n0\n30\n0"
        "\n0\nENDBLK\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n" + std::string(c.marker) +
        "2\nB\n10\n1\n20\n2\n30\n0\n" + std::string(c.counts) + "0\nENDSEC\n0\nEOF\n";
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&db, text, report), Acad::eOk);
    EXPECT_TRUE(report.refused.empty()) << c.counts;
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    ASSERT_EQ(ids.size(), 1u) << c.counts;
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, ids[0], AcDb::kForRead), Acad::eOk);
    // The cast gives null for a plain reference. That is the expected result when the case has a
    // single place, and it also keeps the loop below from running.
    auto* multiple = AcDbMInsertBlock::cast(reference);
    EXPECT_EQ(multiple != nullptr, c.columns * c.rows > 1) << c.counts;
    for (int row = 0; row < c.rows && multiple; ++row)
      for (int column = 0; column < c.columns; ++column)
        EXPECT_TRUE((reference->position() + multiple->placeOffset(row, column))
                        .isEqualTo(c.places[row * c.columns + column]))
            << row << "," << column;
    if (multiple) {
      EXPECT_EQ(multiple->columns(), c.columns);
      EXPECT_EQ(multiple->rows(), c.rows);
    } else {
      EXPECT_TRUE(reference->position().isEqualTo(c.places[0]));
    }
    reference->close();
  }
}

}  // namespace
