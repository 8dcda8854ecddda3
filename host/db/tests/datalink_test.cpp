// The data-link manager: links made, found, refused twice and removed by name; a table tied to
// a link, filled through an adapter and back from a drawing file.
#include "host/db/datalink.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/tests/roundtrip.h"

namespace {

TEST(DataLinks, AreMadeFoundAndRemovedByName) {
  AcDbDatabase db;
  AcDbDataLinkManager manager = acdbDataLinkManager(&db);
  AcDbObjectId id, again, found;
  EXPECT_EQ(manager.getDataLink(L"a1", found), Acad::eKeyNotFound);
  ASSERT_EQ(manager.createDataLink(L"AcExcel", L"a1", nullptr, L"x.xlsx!Sheet1", id), Acad::eOk);
  // The name alone decides: a different connection string does not make it a new link, and the
  // first one keeps its own, as the checks below show.
  EXPECT_EQ(manager.createDataLink(L"AcExcel", L"a1", nullptr, L"y.xlsx!Sheet1", again),
            Acad::eDuplicateKey);
  EXPECT_EQ(manager.getDataLink(L"a1", found), Acad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_EQ(manager.dataLinkCount(), 1);
  {
    // The scope closes the link before it is removed.
    Opened<AcDbDataLink> link(id, AcDb::kForRead);
    EXPECT_EQ(link->name(), L"a1");
    EXPECT_EQ(link->connectionString(), L"x.xlsx!Sheet1");
  }
  // The id of the removed link is handed back and can still be asked whether it is erased.
  ASSERT_EQ(manager.removeDataLink(L"a1", found), Acad::eOk);
  EXPECT_TRUE(found.isErased());
  EXPECT_EQ(manager.dataLinkCount(), 0);
  EXPECT_EQ(manager.getDataLink(L"a1", found), Acad::eKeyNotFound);
  EXPECT_EQ(manager.removeDataLink(L"a1", found), Acad::eKeyNotFound);
}

// Hands out a fixed sheet and keeps what is written.
class FixedAdapter : public AcDbDataAdapter {
 public:
  bool read(const std::wstring&, DataLinkCells& cells, std::wstring&) override {
    // The rows differ in length on purpose, so that the table has to fill the gap in the second
    // row.
    cells = {{L"a", L"b"}, {L"c"}};
    return true;
  }
  bool write(const std::wstring& connection, const DataLinkCells& cells, std::wstring&) override {
    written = cells;
    to = connection;
    return true;
  }
  DataLinkCells written;
  std::wstring to;
};

TEST(DataLinks, ATableTakesItsLinksContentsAndKeepsItsLinkInADrawingFile) {
  // Static, so that the address given to the registration stays valid after the test ends.
  static FixedAdapter adapter;
  acdbRegisterDataAdapter(L"Fixed", &adapter);
  AcDbDatabase db;
  AcDbObjectId linkId, tableId;
  ASSERT_EQ(acdbDataLinkManager(&db).createDataLink(L"Fixed", L"L", nullptr, L"src", linkId),
            Acad::eOk);
  {
    auto table = std::make_unique<AcDbTable>();
    table->setSize(1, 1);
    // Setting the link also reads the source: the 1 by 1 table grows to two rows and to the two
    // columns of the longest row, with an empty text where the sheet has no cell.
    ASSERT_EQ(table->setDataLink(0, 0, linkId, true), Acad::eOk);
    EXPECT_EQ(table->numRows(), 2);
    EXPECT_EQ(table->numColumns(), 2);
    EXPECT_EQ(table->textString(1, 0), L"c");
    EXPECT_EQ(table->textString(1, 1), L"");
    EXPECT_EQ(table->updateDataLink(AcDb::kUpdateDirectionDataToSource, AcDb::kUpdateOptionNone),
              Acad::eNotApplicable)
        << "the link does not allow writing its source";
    {
      Opened<AcDbDataLink> link(linkId, AcDb::kForWrite);
      // The flag is added to the options already set, which stay as they are.
      link->setUpdateOption(link->updateOption() | AcDb::kUpdateOptionAllowSourceUpdate);
    }
    table->setTextString(0, 1, L"B");
    ASSERT_EQ(table->updateDataLink(AcDb::kUpdateDirectionDataToSource, AcDb::kUpdateOptionNone),
              Acad::eOk);
    // The whole grid is written, so the short row comes back padded with an empty cell.
    EXPECT_EQ(adapter.written, (DataLinkCells{{L"a", L"B"}, {L"c", L""}}));
    EXPECT_EQ(adapter.to, L"src");
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(model->appendAcDbEntity(tableId, table.get()), Acad::eOk);
    // Released only after the append has succeeded: from then on the database owns the table, and
    // until then the unique_ptr would delete it.
    table.release()->close();
  }
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectId found;
  // The link is found by name because an id from the first database does not apply to the loaded
  // one.
  ASSERT_EQ(acdbDataLinkManager(&loaded).getDataLink(L"L", found), Acad::eOk);
  Opened<AcDbDataLink> link(found, AcDb::kForRead);
  EXPECT_EQ(link->dataAdapterId(), L"Fixed");
  EXPECT_EQ(link->connectionString(), L"src");
  EXPECT_TRUE(link->updateOption() & AcDb::kUpdateOptionAllowSourceUpdate);
  Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
  Opened<AcDbTable> table(model->entityIds()[0], AcDb::kForRead);
  // The table's reference must lead to the link in the loaded drawing.
  EXPECT_EQ(table->dataLink(), found);
}

}  // namespace
