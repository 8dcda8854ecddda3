/*
 * Builds a small drawing in memory with a dashed linetype and a switched-off layer that uses it,
 * then asks the resolver for both. The linetype is added first because the layer refers to it by
 * object id. The checks cover the layer's traits, telling the by-layer linetype from a real one,
 * and the expansion of dashes into pattern elements.
 */
#include "host/plot/drawingresolver.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

namespace {

// Adds a record to one of the drawing's tables and gives back its id.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase& db, Record* record) {
  Table* table = nullptr;
  EXPECT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  // The table owns the record once it is added, so the record is closed here, not deleted, and
  // callers go on with the id.
  record->close();
  table->close();
  return id;
}

}  // namespace

TEST(DrawingResolver, LayersAndLinetypesComeFromTheDrawingTables) {
  AcDbDatabase db;
  auto* pipe = new AcDbLinetypeTableRecord;
  pipe->setName(L"GX_GS");
  pipe->setNumDashes(3);
  pipe->setDashLengthAt(0, 15);
  pipe->setDashLengthAt(1, -2);
  pipe->setDashLengthAt(2, -2);
  AcDbLinetypeDash letter;
  // Reads the dash back first, so that its length of -2 survives when the whole dash is written
  // again.
  pipe->dashAt(1, letter);
  letter.text = L"J";
  letter.shapeScale = 2.5;
  pipe->setDashAt(1, letter);
  const AcDbObjectId pipeId = addRecord<AcDbLinetypeTable>(db, pipe);

  auto* hidden = new AcDbLayerTableRecord;
  hidden->setName(L"HIDDEN-LAYER");
  AcCmColor green;
  green.setColorIndex(3);
  hidden->setColor(green);
  hidden->setLinetypeObjectId(pipeId);
  hidden->setIsOff(true);
  const AcDbObjectId layerId = addRecord<AcDbLayerTable>(db, hidden);

  AcPlDrawingResolver resolver(&db);
  AcCmEntityColor color;
  AcGiObjectId linetypeId;
  AcGiLineWeight lineWeight = kLnWt000;
  EXPECT_FALSE(resolver.layerTraits(layerId, color, linetypeId, lineWeight));  // off
  EXPECT_EQ(color.colorIndex(), 3);
  EXPECT_EQ(linetypeId, AcGiObjectId(pipeId));
  EXPECT_TRUE(resolver.isByLayerLinetype(db.byLayerLinetype()));
  EXPECT_FALSE(resolver.isByLayerLinetype(pipeId));

  const AcGiLinetype* pattern = resolver.linetype(pipeId);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->name, L"GX_GS");
  ASSERT_EQ(pattern->pattern.size(), 4u);  // dash, gap, the gap's text, gap
  EXPECT_EQ(pattern->pattern[2].kind, AcGiLinetypeElement::kText);
  EXPECT_EQ(pattern->pattern[2].text, L"J");
  EXPECT_DOUBLE_EQ(pattern->pattern[2].scale, 2.5);
  // 15 + 2 + 2: gaps count by their absolute length and the text adds nothing.
  EXPECT_DOUBLE_EQ(pattern->patternLength(), 19.0);
  EXPECT_EQ(resolver.linetype(db.byLayerLinetype()), nullptr);  // no dashes: continuous
}
