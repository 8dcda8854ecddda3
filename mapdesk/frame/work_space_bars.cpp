/*
 * Builds the contents of the frame's panes. The layer tree is rebuilt as a whole from the view's
 * map, and each layer's item carries that layer's address; a tick goes back through the address to
 * the layer's visibility and redraws the map. Filling the tree raises the same change signal as a
 * tick, so a flag holds the handler off until the tree is complete.
 */
#include "mapdesk/frame/work_space_bars.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

#include "mapdesk/frame/qt_conversions.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

bool drawsAreas(const MapLayer& layer) {
  for (const AcGiPrimitive& primitive : layer.shapes().primitives)
    if (acgiHolds<AcGiPolygonPrimitive>(primitive.shape)) return true;
  return false;
}

// The layer's symbol as its features show: a marker for points, a filled box for areas, else a
// line.
QIcon swatchOf(const MapLayer& layer) {
  const MapSymbol& symbol = layer.symbol;
  QPixmap swatch(16, 16);
  // A new QPixmap has undefined pixels until it is filled.
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  painter.setRenderHint(QPainter::Antialiasing);
  // The first match decides: a layer with both points and areas shows the marker, and a layer with
  // nothing drawn gets the box.
  if (!layer.points().empty()) {
    painter.setPen(qcolorOf(symbol.lineColor));
    painter.setBrush(qcolorOf(symbol.fillColor));
    painter.drawEllipse(QPointF(8, 8), 4, 4);
  } else if (drawsAreas(layer) || layer.shapes().primitives.empty()) {
    painter.setPen(qcolorOf(symbol.lineColor));
    painter.setBrush(qcolorOf(symbol.fillColor));
    painter.drawRect(2, 3, 11, 9);
  } else {
    painter.setPen(QPen(qcolorOf(symbol.lineColor), 2));
    painter.drawLine(2, 12, 14, 4);
  }
  return QIcon(swatch);
}

void addLayerItem(QTreeWidgetItem* parent, QTreeWidget* tree, MapLayer& layer) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, qtextOf(layer.name()));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, layer.visible() ? Qt::Checked : Qt::Unchecked);
  // The address is borrowed, not owned: once layers are removed or replaced, the tree must be
  // refreshed before a tick is handled.
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&layer)));
  if (layer.kind() == MapLayerKind::kFeature || layer.kind() == MapLayerKind::kDrawing) {
    auto* swatch = new QTreeWidgetItem(item);
    swatch->setIcon(0, swatchOf(layer));
  }
  for (auto& child : layer.children()) addLayerItem(item, tree, *child);
  item->setExpanded(true);
}

}  // namespace

MapContents::MapContents(CMapdeskView& view, QWidget* parent) : QTreeWidget(parent), view_(view) {
  setHeaderHidden(true);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!filling_) layerTicked(item);
  });
}

void MapContents::refresh() {
  filling_ = true;
  clear();
  auto* map = new QTreeWidgetItem(this);
  map->setText(0, qtextOf(view_.m_map.name));
  // The map's item is the parent here, so the null tree is not used at any depth of the recursion.
  for (auto& layer : view_.m_map.layers()) addLayerItem(map, nullptr, *layer);
  map->setExpanded(true);
  filling_ = false;
}

void MapContents::layerTicked(QTreeWidgetItem* item) {
  auto* layer = static_cast<MapLayer*>(item->data(0, Qt::UserRole).value<void*>());
  // The map's own item and the swatch items store no address, so the value comes out null and
  // their changes end here.
  if (!layer) return;
  layer->setVisible(item->checkState(0) == Qt::Checked);
  view_.RefreshMap();
}

AttributeList::AttributeList(QWidget* parent) : QTableWidget(0, 3, parent) {
  setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("值"), QStringLiteral("备注")});
  // Widths follow the font: if the character is 12 pixels wide, the columns get 75, 135 and 315
  // pixels.
  const int w = fontMetrics().horizontalAdvance(QStringLiteral("龙"));
  const int widths[] = {5 * w + 15, 10 * w + 15, 25 * w + 15};
  for (int column = 0; column < 3; ++column) setColumnWidth(column, widths[column]);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(16);
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setSectionsMovable(true);
}

int AttributeList::AddRow(const CString& name, const CString& value, const CString& remark) {
  const int row = rowCount();
  // The row has to exist before setItem can place anything in it; the table then owns the items.
  insertRow(row);
  setItem(row, 0, new QTableWidgetItem(qtextOf(name)));
  setItem(row, 1, new QTableWidgetItem(qtextOf(value)));
  setItem(row, 2, new QTableWidgetItem(qtextOf(remark)));
  return 1;
}

OutputList::OutputList(QWidget* parent) : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setResizeMode(QListView::Adjust);
}
