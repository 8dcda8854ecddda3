/*
 * Turns loose lines and texts into a host table in stages that pass plain vectors along. Entities
 * are collected into a LooseTable, their points are reduced to sorted boundaries, text positions
 * are looked up between those boundaries, and the table is built from the result. The text lists
 * are parallel: index k means the same text in each of them and in the rows and columns given to
 * the builder. Because x ascends and y descends, index 0 is the left column and the top row
 * throughout.
 */
#include "rgix/indexes/tables/line_to_table.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/tables/sheet_tables.h"

namespace rgix {
namespace {

// Caps the measured text width, so a fitted column gets at most 1.2 * 200 = 240 plus the cell
// margins.
constexpr double kFitLimit = 200;

void addText(LooseTable& loose, const CString& text, const AcDbText* from) {
  loose.texts.push_back(text);
  loose.heights.push_back(from->height());
  loose.positions.push_back(from->position());
  loose.styles.push_back(from->textStyle());
}

// Adds the coordinate to the sorted list unless one within kSameBoundary is there.
template <class Order>
bool addDistinct(std::vector<double>& sorted, double value, Order order) {
  // The search gives the first entry not ordered before the value, so a near-equal one may stand
  // on either side. With 10 in the ascending list, 9.99995 stops at it and 10.00005 just behind
  // it; both are refused.
  auto at = std::lower_bound(sorted.begin(), sorted.end(), value, order);
  if (at != sorted.end() && std::fabs(*at - value) < kSameBoundary) return false;
  if (at != sorted.begin() && std::fabs(*(at - 1) - value) < kSameBoundary) return false;
  sorted.insert(at, value);
  return true;
}

}  // namespace

void CollectLooseEntity(AcDbObjectId id, LooseTable& loose) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return;
  if (auto* line = AcDbLine::cast(entity.get())) {
    loose.gridPoints.push_back(line->startPoint());
    loose.gridPoints.push_back(line->endPoint());
  } else if (auto* polyline = AcDbPolyline::cast(entity.get())) {
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d vertex;
      polyline->getPointAt(i, vertex);
      loose.gridPoints.push_back(vertex);
    }
  } else if (auto* definition = AcDbAttributeDefinition::cast(entity.get())) {
    // An attribute definition is an AcDbText as well, so this branch must come before the plain
    // text one.
    addText(loose, M_GetEntAttdefStr(definition), definition);
  } else if (auto* text = AcDbText::cast(entity.get())) {
    addText(loose, M_GetEntTextStr(text), text);
  } else if (auto* mtext = AcDbMText::cast(entity.get())) {
    AcDbVoidPtrArray pieces;
    if (mtext->explode(pieces) != Acad::eOk) return;
    for (void* piece : pieces) {
      // The pieces from explode belong to the caller, so each is deleted here, including those
      // that are not text.
      std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(piece));
      if (auto* single = AcDbText::cast(owned.get()))
        addText(loose, M_GetEntTextStr(single), single);
    }
  }
}

int GridCoordinates(const std::vector<AcGePoint3d>& points, std::vector<double>& xs,
                    std::vector<double>& ys) {
  bool added = false;
  for (const AcGePoint3d& p : points) {
    // The |= operator evaluates its right side each time; a short-circuiting || would stop adding
    // coordinates after the first success.
    added |= addDistinct(xs, p.x, std::less<double>());
    added |= addDistinct(ys, p.y, std::greater<double>());
  }
  return added ? 1 : 0;
}

int TextCell(const std::vector<double>& xs, const std::vector<double>& ys, double x, double y,
             int& row, int& column) {
  // The first boundary right of x and the first one below y.
  const auto right = std::upper_bound(xs.begin(), xs.end(), x);
  const auto below = std::upper_bound(ys.begin(), ys.end(), y, std::greater<double>());
  // At begin the point lies left of or above the grid, at end on or beyond its last boundary.
  // Empty lists end here too.
  if (right == xs.begin() || right == xs.end() || below == ys.begin() || below == ys.end())
    return 0;
  // With xs 0, 20, 40 an x of 20 finds 40 at index 2 and so gets column 1.
  column = int(right - xs.begin()) - 1;
  row = int(below - ys.begin()) - 1;
  return 1;
}

int BuildLineTable(const std::vector<double>& xs, const std::vector<double>& ys,
                   const LooseTable& loose, const std::vector<int>& rows,
                   const std::vector<int>& columns) {
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  auto table = std::make_unique<AcDbTable>();
  table->setPosition(AcGePoint3d(xs[0], ys[0], 0));
  table->setSize(int(ys.size()) - 1, int(xs.size()) - 1);
  for (size_t i = 0; i + 1 < ys.size(); ++i)
    table->setRowHeight(int(i), std::fabs(ys[i] - ys[i + 1]));
  for (size_t j = 0; j + 1 < xs.size(); ++j)
    table->setColumnWidth(int(j), std::fabs(xs[j + 1] - xs[j]));
  for (size_t k = 0; k < loose.texts.size(); ++k) {
    table->setTextHeight(rows[k], columns[k], loose.heights[k]);
    if (!loose.styles[k].isNull()) table->setTextStyle(rows[k], columns[k], loose.styles[k]);
    table->setAlignment(rows[k], columns[k], AcDb::kMiddleCenter);
    table->setTextString(rows[k], columns[k], loose.texts[k]);
  }
  // Replaces the widths taken from the lines wherever a column has measurable text; the others
  // keep the drawn width.
  FitTableColumns(0, table.get(), kFitLimit);
  table->generateLayout();
  table->setDatabaseDefaults();
  // Must follow setDatabaseDefaults, which puts the entity on the current layer.
  table->setLayer(layer);
  AcDbObjectId id;
  if (!M_Append(table.get(), id)) return 0;
  // The database owns the table once it is appended, so it is released and closed; on failure the
  // unique_ptr deletes it.
  table.release()->close();
  return 1;
}

}  // namespace rgix
