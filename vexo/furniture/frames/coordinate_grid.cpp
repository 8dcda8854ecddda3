#include "vexo/furniture/frames/coordinate_grid.h"

#include <cmath>
#include <limits>
#include <memory>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"

namespace vexo {
namespace {

constexpr double kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32High = std::numeric_limits<std::int32_t>::max();

// The positions between low and high (both left out); none when one would not fit in 32 bits.
std::optional<GridAxis> axisBetween(double low, double high, int spacing) {
  if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  const double first = (std::trunc(low / spacing) + 1) * spacing;
  if (first < kInt32Low || first > kInt32High) return std::nullopt;
  GridAxis axis;
  axis.first = std::int64_t(first);
  if (!(first < high)) return axis;
  const double count = std::ceil((high - first) / spacing);
  if (first + (count - 1) * spacing > kInt32High + double(spacing)) return std::nullopt;
  axis.count = std::int64_t(count);
  // Exactly: every position strictly below high, none left out.
  while (axis.count > 0 && double(axis.first + (axis.count - 1) * spacing) >= high) --axis.count;
  while (double(axis.first + axis.count * spacing) < high) ++axis.count;
  if (axis.first + (axis.count - 1) * spacing > std::int64_t(kInt32High)) return std::nullopt;
  return axis;
}

}  // namespace

std::optional<GridPositions> GridPositionsIn(const GridArea& area, int spacing) {
  if (spacing <= 0) return std::nullopt;
  const std::optional<GridAxis> columns = axisBetween(area.xmin, area.xmax, spacing);
  const std::optional<GridAxis> rows = axisBetween(area.ymin, area.ymax, spacing);
  if (!columns || !rows) return std::nullopt;
  return GridPositions{*columns, *rows};
}

int MakeLabelText(const CString& layer, const CString& text, const AcGePoint3d& at,
                  double height, double rotation) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  auto label = std::make_unique<AcDbText>(at, text.GetString(), db->textstyle(), height, rotation);
  label->setWidthFactor(kLabelWidthFactor);
  label->setDatabaseDefaults();
  label->setLayer(layer);
  if (!M_Append(label.get())) return 0;
  label.release()->close();
  return 1;
}

}  // namespace vexo
