// Drawing-file items through DXF groups: written as DXF text item by item and read back, every
// item type gives the items a drawing file keeps; groups that carry no item, or data cut short,
// are refused with why, and a handle of an object further on is left to a later reading.
#include "host/db/filer/dxf_items.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_handle_map.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxf_writer.h"

namespace {

using Write = std::function<void(AcDbDwgFiler*)>;

std::vector<DxfGroup> groupsOf(const std::string& text) {
  std::vector<DxfGroup> groups;
  DxfTokenizer tokens(text);
  DxfGroup group;
  while (tokens.next(group) == Acad::eOk) groups.push_back(group);
  return groups;
}

class DxfItems : public testing::Test {
 protected:
  // The file's layer 0 was read as the drawing's.
  DxfItems() {
    codec.setCodePage("ANSI_936");
    handles.emplace(db.layerZero().handle().value(), db.layerZero());
  }

  // The DXF text the items are written as.
  std::string textOf(const Write& write, std::size_t skip = 0) {
    DxfWriterFiler out(&db);
    EXPECT_EQ(acdbDxfOutItems(
                  &out,
                  [&](AcDbDwgFiler* f) {
                    write(f);
                    return f->filerStatus();
                  },
                  skip),
              Acad::eOk);
    return out.text();
  }
  // The items read from DXF text, in the tagged coding; `why` when refused.
  AcDbDxfItemsRead read(const std::string& text, std::vector<unsigned char>& items,
                        std::wstring& why, bool readsAgain = false) {
    const std::vector<DxfGroup> groups = groupsOf(text);
    DxfGroupFiler in(groups, codec, &db, &handles);
    in.setReadsAgainLater(readsAgain);
    const AcDbDxfItemsRead result = acdbDxfInItems(&in, items, why);
    deferred = in.readDeferred();
    return result;
  }
  // The items as a drawing file's filer records them.
  std::vector<unsigned char> recorded(const Write& write) {
    RecordingDwgFiler filer(&db);
    write(&filer);
    return filer.bytes();
  }

  AcDbDatabase db;
  DxfTextCodec codec;
  DxfHandleMap handles;
  bool deferred = false;
};

struct ItemCase {
  const char* what;
  Write write;
};

// One item of each type, and values at the edges of what a DXF line holds.
std::vector<ItemCase> itemCases(AcDbObjectId layer) {
  return {
      {"UInt8", [](AcDbDwgFiler* f) { f->writeUInt8(255); }},
      {"Int8", [](AcDbDwgFiler* f) { f->writeInt8(-128); }},
      {"Int16", [](AcDbDwgFiler* f) { f->writeInt16(-32768); }},
      {"UInt16", [](AcDbDwgFiler* f) { f->writeUInt16(65535); }},
      {"Int32", [](AcDbDwgFiler* f) { f->writeInt32(-2147483647 - 1); }},
      {"UInt32", [](AcDbDwgFiler* f) { f->writeUInt32(4294967295u); }},
      {"Int64", [](AcDbDwgFiler* f) { f->writeInt64(-9007199254740993LL); }},
      {"UInt64", [](AcDbDwgFiler* f) { f->writeUInt64(18446744073709551615ULL); }},
      {"Boolean", [](AcDbDwgFiler* f) { f->writeBoolean(true); }},
      {"Double", [](AcDbDwgFiler* f) { f->writeDouble(0.1 + 0.2); }},
      {"negative zero", [](AcDbDwgFiler* f) { f->writeDouble(-0.0); }},
      {"subnormal", [](AcDbDwgFiler* f) { f->writeDouble(4.9e-324); }},
      {"no finite value",
       [](AcDbDwgFiler* f) {
         f->writeDouble(std::nan(""));
         f->writeDouble(-HUGE_VAL);
       }},
      {"Point2d", [](AcDbDwgFiler* f) { f->writePoint2d(AcGePoint2d(1.0 / 3, -2e10)); }},
      {"Point3d", [](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(3512.678, 2345.123, 1e-9)); }},
      {"Vector2d", [](AcDbDwgFiler* f) { f->writeVector2d(AcGeVector2d(0.7, 0.3)); }},
      {"Vector3d", [](AcDbDwgFiler* f) { f->writeVector3d(AcGeVector3d(0, 0, -1)); }},
      {"Scale3d", [](AcDbDwgFiler* f) { f->writeScale3d(AcGeScale3d(2, 2, 1.5)); }},
      {"empty text", [](AcDbDwgFiler* f) { f->writeString(L""); }},
      {"Chinese text", [](AcDbDwgFiler* f) { f->writeString(L"规划 用地 R2"); }},
      {"text beyond the code page", [](AcDbDwgFiler* f) { f->writeString(L"ﬁ ∯ 한"); }},
      {"text with a line break", [](AcDbDwgFiler* f) { f->writeString(L"二\n行\r"); }},
      {"text beyond 16 bits", [](AcDbDwgFiler* f) { f->writeString(L"\U0001F333 树"); }},
      {"text holding an escape", [](AcDbDwgFiler* f) { f->writeString(L"\\U+0041 "); }},
      {"binary chunk",
       [](AcDbDwgFiler* f) {
         std::vector<unsigned char> bytes(300);
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i);
         f->writeBinaryChunk(bytes.data(), bytes.size());
       }},
      {"empty chunk", [](AcDbDwgFiler* f) { f->writeBinaryChunk(nullptr, 0); }},
      {"bytes", [](AcDbDwgFiler* f) { f->writeBytes("\0\1\2\3", 4); }},
      {"handle", [layer](AcDbDwgFiler* f) { f->writeAcDbHandle(layer.handle()); }},
      {"ids",
       [layer](AcDbDwgFiler* f) {
         f->writeSoftPointerId(layer);
         f->writeHardPointerId(layer);
         f->writeSoftOwnershipId(AcDbObjectId::kNull);
         f->writeHardOwnershipId(layer);
       }},
  };
}

TEST_F(DxfItems, EveryItemTypeComesBackAsTheDrawingFileKeepsIt) {
  for (const ItemCase& c : itemCases(db.layerZero())) {
    SCOPED_TRACE(c.what);
    const std::string text = textOf(c.write);
    std::vector<unsigned char> items;
    std::wstring why;
    ASSERT_EQ(read(text, items, why), AcDbDxfItemsRead::kRead) << text;
    EXPECT_EQ(items, recorded(c.write)) << text;
  }
}

// A text a line carries as it is goes as group 1; one it cannot carry as its UTF-8 bytes.
TEST_F(DxfItems, TextsGoAsTextWhenALineCarriesThemExactly) {
  EXPECT_EQ(textOf([](AcDbDwgFiler* f) { f->writeString(L"规划"); }).substr(0, 4), "  1\n");
  EXPECT_EQ(textOf([](AcDbDwgFiler* f) { f->writeString(L"二\n行"); }).substr(0, 4), " 96\n");
}

TEST_F(DxfItems, TheHostPartIsLeftOut) {
  const std::string text = textOf(
      [](AcDbDwgFiler* f) {
        f->writeInt16(1);
        f->writeString(L"host");
        f->writeDouble(2.5);
      },
      2);
  EXPECT_EQ(text, " 40\n2.5\n");
}

struct RefusedCase {
  const char* what;
  std::string text;
  const wchar_t* why;
};

TEST_F(DxfItems, GroupsThatDoNotReadAsItemsAreRefusedWithWhy) {
  const RefusedCase cases[] = {
      {"a group of no item", " 40\n1.5\n 62\n5\n", L"group 62 (item 2) carries no item"},
      {"bytes cut short", " 94\n10\n310\n0102\n", L"counts 10 bytes, and fewer follow"},
      {"more bytes than counted", " 95\n1\n310\n0102\n", L"counts 1 bytes, and more follow"},
      {"a count below none", " 94\n-1\n", L"counts fewer than no bytes"},
      {"a text that is no UTF-8", " 96\n2\n310\nC328\n", L"is no UTF-8"},
      {"an object the file lacks", "340\n7F\n", L"names an object the drawing does not hold"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> items;
    std::wstring why;
    EXPECT_EQ(read(c.text, items, why), AcDbDxfItemsRead::kRefused);
    EXPECT_NE(why.find(c.why), std::wstring::npos) << std::string(why.begin(), why.end());
  }
}

// A reader that reads the object again once the file is read through leaves it till then.
TEST_F(DxfItems, AnObjectFurtherOnIsLeftToTheLaterReading) {
  std::vector<unsigned char> items;
  std::wstring why;
  EXPECT_EQ(read(" 40\n1.5\n340\n7F\n", items, why, true), AcDbDxfItemsRead::kDeferred);
  EXPECT_TRUE(deferred);
  EXPECT_TRUE(why.empty());
}

}  // namespace
