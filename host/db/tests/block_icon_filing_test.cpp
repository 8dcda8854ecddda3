// A block definition's preview icon goes with the drawing file, DXF and undo, and a block
// without one stays without.
#include <gtest/gtest.h>

#include "host/db/block_icons.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/undo_history.h"

namespace {

using Icon = AcDbPreviewIcon;

// 300 bytes: more than two DXF groups of 127, with bytes of every value's high and low digit.
Icon sampleIcon() {
  Icon icon(300);
  for (std::size_t i = 0; i < icon.size(); ++i) icon[i] = static_cast<Adesk::UInt8>(i * 37 + 11);
  return icon;
}

AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name, const Icon& icon) {
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  if (!icon.empty()) EXPECT_EQ(acdbSetBlockPreviewIcon(record, icon), Acad::eOk);
  record->close();
  return id;
}

Icon iconOf(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (table->getAt(name, id) != Acad::eOk) return {Adesk::UInt8(0xEE)};
  Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
  return acdbBlockPreviewIcon(record.get());
}

TEST(BlockIconFiling, IconsGoThroughTheDrawingFileAndDxf) {
  using RoundTrip = Acad::ErrorStatus (*)(AcDbDatabase&, AcDbDatabase&);
  struct Way {
    const char* name;
    RoundTrip roundTrip;
    bool defaults;  // what the round trip reads into: a new drawing, or an empty database
  };
  const Way ways[] = {{"drawing file", &drawingRoundTrip, false},
                      {"DXF", &dxfDrawingRoundTrip, true}};
  for (const auto& [way, roundTrip, defaults] : ways) {
    AcDbDatabase db;
    addBlock(db, L"门", sampleIcon());
    addBlock(db, L"窗", {});
    AcDbDatabase loaded(defaults);
    ASSERT_EQ(roundTrip(db, loaded), Acad::eOk) << way;
    EXPECT_EQ(iconOf(loaded, L"门"), sampleIcon()) << way;
    EXPECT_TRUE(iconOf(loaded, L"窗").empty()) << way;
    EXPECT_TRUE(iconOf(loaded, ACDB_MODEL_SPACE).empty()) << way;
  }
}

TEST(BlockIconFiling, UndoTakesAnIconBack) {
  AcDbDatabase db;
  AcDbObjectId id = addBlock(db, L"门", {});
  AcDbUndoHistory* history = acdbUndoHistory(&db);
  history->beginStep(L"BLOCKICON");
  {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
    ASSERT_EQ(acdbSetBlockPreviewIcon(record.get(), sampleIcon()), Acad::eOk);
  }
  history->endStep();
  EXPECT_EQ(iconOf(db, L"门"), sampleIcon());
  history->undo(1);
  EXPECT_TRUE(iconOf(db, L"门").empty());
}

}  // namespace
