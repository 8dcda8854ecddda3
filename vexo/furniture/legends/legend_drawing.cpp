/*
 * Draws the legend as separate entities, all sizes being multiples of the text height h.
 * DrawLegend prepares the frame layer and text style, then places one cell for each named row; a
 * cell draws its frame, its solid sample with a code mark, or a block, and its text. The fill goes
 * on the row's own layer and the rest on the frame layer. Most entities pass through appendOn,
 * which settles who owns them.
 */
#include "vexo/furniture/legends/legend_drawing.h"

#include <memory>
#include <numbers>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"

namespace vexo {
namespace {

// The entity on the layer, appended to the current space; dropped when it cannot be.
void appendOn(std::unique_ptr<AcDbEntity> entity, const CString& layer) {
  // The defaults come first, because they also set the layer and would overwrite the one chosen
  // below.
  entity->setDatabaseDefaults();
  entity->setLayer(layer);
  // Once appended, the entity belongs to the database, so it is released and closed, not deleted.
  // If appending fails, the pointer still owns it and frees it.
  if (M_Append(entity.get())) entity.release()->close();
}

void drawText(const AcGePoint3d& at, const CString& text, double height, AcDbObjectId style,
              const CString& layer) {
  auto made = std::make_unique<AcDbText>(at, text.GetString(), style, height, 0);
  made->setWidthFactor(1.0);
  appendOn(std::move(made), layer);
}

AcDbObjectId drawingBlock(AcDbDatabase* db, const CString& name) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table || table->getAt(name.GetString(), id) != Acad::eOk) return AcDbObjectId();
  return id;
}

// The block from the legend library drawing, defined in the drawing; null when it lacks it.
AcDbObjectId libraryBlock(AcDbDatabase* db, const CString& name) {
  CString folder;
  // Without a data folder the bare file name is tried.
  const CString path = M_GetPxaDataDir(folder) ? folder + kLegendLibrary : CString(kLegendLibrary);
  // The first argument asks for a database without default contents, which readDwgFile needs.
  AcDbDatabase library(false, true);
  if (library.readDwgFile(path.GetString()) != Acad::eOk) return AcDbObjectId();
  const AcDbObjectId source = drawingBlock(&library, name);
  AcDbDatabase* raw = nullptr;
  // wblock puts the block's contents into a new database that the caller must delete, hence the
  // unique_ptr below.
  if (source.isNull() || library.wblock(raw, source) != Acad::eOk || !raw) return AcDbObjectId();
  std::unique_ptr<AcDbDatabase> copy(raw);
  AcDbObjectId made;
  // The contents become a block of this name in the drawing, so a later call finds it through
  // drawingBlock without opening the library.
  if (db->insert(made, name.GetString(), copy.get(), true) != Acad::eOk) return AcDbObjectId();
  return made;
}

}  // namespace

// Cells fill row by row, 20 h apart across and 2.5 h down. With h = 5.25 and 2 columns, i = 3 is
// column 1 of row 1: x + 105, y - 13.125. columns must not be 0.
AcGePoint3d LegendCellOrigin(const AcGePoint3d& at, double h, int columns, int i) {
  return {at.x + 20 * h * (i % columns), at.y - 2.5 * h * (i / columns), 0};
}

// 10 h a column is half the cell pitch, so the title starts 4 h left of the grid's middle: with h
// = 5.25 and 2 columns at x + 84, y + 15.75.
AcGePoint3d LegendTitlePosition(const AcGePoint3d& at, double h, int columns) {
  return {at.x + 10 * h * columns - 4 * h, at.y + 3 * h, 0};
}

void DrawTuliCell(const AcGePoint3d& o, const CString& frameLayer, const TuliRow& row, double h,
                  AcDbObjectId style) {
  // The corners run clockwise from the upper left, 5 h wide and 1.88 h high; the block's centre
  // below uses half of each. The text starts 1 h right of the frame.
  const AcGePoint3d corners[4] = {o, o + AcGeVector3d(5 * h, 0, 0),
                                  o + AcGeVector3d(5 * h, -1.88 * h, 0),
                                  o + AcGeVector3d(0, -1.88 * h, 0)};
  auto frame = std::make_unique<AcDbPolyline>();
  for (const AcGePoint3d& c : corners)
    frame->addVertexAt(frame->numVerts(), AcGePoint2d(c.x, c.y), 0, 0, 0);
  frame->setClosed(true);
  appendOn(std::move(frame), frameLayer);
  // A row without a layer, such as one made from a block name, gets neither fill nor code mark.
  if (!row.layer.IsEmpty())
    DrawSolidSample(frameLayer, row.layer, row.insertBlock, corners, 0.75 * h, style);
  if (row.insertBlock == L"1")
    InsertTuliBlock(frameLayer, o + AcGeVector3d(2.5 * h, -0.94 * h, 0), row.name, h);
  drawText(o + AcGeVector3d(6 * h, -1.44 * h, 0), row.name, h, style, frameLayer);
}

void DrawSolidSample(const CString& frameLayer, const CString& rowLayer, const CString& insertBlock,
                     const AcGePoint3d corners[4], double codeHeight, AcDbObjectId style) {
  const CString fillLayer = M_GetLayerText(M_GetOldLayerText(rowLayer), 1);
  auto fill = std::make_unique<AcDbHatch>();
  fill->setNormal(AcGeVector3d::kZAxis);
  fill->setElevation(0);
  fill->setAssociative(false);
  fill->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  fill->setHatchStyle(AcDbHatch::kNormal);
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  // The fifth vertex repeats the first through i % 4 to close the loop, and each vertex needs a
  // bulge, 0 for a straight side.
  for (int i = 0; i <= 4; ++i) {
    loop.append(AcGePoint2d(corners[i % 4].x, corners[i % 4].y));
    bulges.append(0);
  }
  fill->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, loop, bulges);
  fill->evaluateHatch();
  appendOn(std::move(fill), fillLayer);
  // A row with a block shows the block in place of the code mark.
  if (std::wcstol(insertBlock.GetString(), nullptr, 10) == 1) return;
  AcGeVector3d sum;
  for (int i = 0; i < 4; ++i) sum += corners[i].asVector();
  // The mean of the corners is the centre: (0,0), (10,0), (10,-4), (0,-4) give (5,-2).
  DrawCodeMark(frameLayer, fillLayer, codeHeight, style, AcGePoint3d::kOrigin + sum / 4);
}

// The prefix is matched in any case and cut off: the key "yd-r2" gives the mark "R2". Other keys,
// or a bare prefix, draw nothing.
void DrawCodeMark(const CString& frameLayer, const CString& fillLayer, double x, AcDbObjectId style,
                  const AcGePoint3d& centre) {
  const CString key = M_GetOldLayerText(fillLayer);
  if (key.Left(3).CompareNoCase(L"YD-") != 0) return;
  CString code = key.Mid(3);
  code.MakeUpper();
  if (code.IsEmpty()) return;
  AcCmColor byLayer;
  byLayer.setColorIndex(256);
  ads_name circle, text;
  // The two end points lie 1.1 x either side of the centre, so x = 4 gives 8.8 between them. If
  // the circle fails, the code is left out too.
  if (!M_MakeArcPline(frameLayer, byLayer, centre + AcGeVector3d(1.1 * x, 0, 0),
                      centre - AcGeVector3d(1.1 * x, 0, 0), std::numbers::pi, x / 16, 1, circle))
    return;
  ads_point at;
  M_pt_ads(centre, at);
  M_MakText(at, code, style, frameLayer, x, text);
}

void InsertTuliBlock(const CString& frameLayer, const AcGePoint3d& centre, const CString& name,
                     double h) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  // The drawing's own block wins over a library block of the same name.
  AcDbObjectId block = drawingBlock(db, name);
  if (block.isNull()) block = libraryBlock(db, name);
  if (block.isNull()) return;
  auto reference = std::make_unique<AcDbBlockReference>(centre, block);
  reference->setScaleFactors(AcGeScale3d(h / 4, h / 4, h / 4));
  appendOn(std::move(reference), frameLayer);
}

void DrawLegend(const AcGePoint3d& at, const std::vector<TuliRow>& rows, double h, int columns) {
  const CString frameLayer = M_GetLayerText(L"TX-TUL", 1);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  // The index counts unnamed rows as well, so a skipped row leaves its cell empty.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (!rows[i].name.IsEmpty())
      DrawTuliCell(LegendCellOrigin(at, h, columns, i), frameLayer, rows[i], h, style);
  drawText(LegendTitlePosition(at, h, columns), L"图例", 2 * h, style, frameLayer);
}

}  // namespace vexo
