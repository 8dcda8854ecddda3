/*
 * Offers the 255 index colours as a grid of buttons, with a further button for a true colour.
 * Picking works on choice_, a copy of the initial colour, and closes with OK, so the caller reads
 * choice() afterwards. Cancelling leaves that copy as it came.
 */
#include "host/gui/color_grid.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/gi/color.h"

namespace {
constexpr int kColumns = 24;
}

PxaColorGrid::PxaColorGrid(const ColorChoice& initial, QWidget* parent)
    : QDialog(parent), choice_(initial) {
  setWindowTitle(QStringLiteral("选择颜色"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  for (int index = 1; index <= 255; ++index) {
    auto* cell = new QPushButton;
    cell->setObjectName(QStringLiteral("color%1").arg(index));
    cell->setFixedSize(16, 16);
    cell->setToolTip(QString::number(index));
    const QColor c = QColor::fromRgb(AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(index)));
    cell->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080").arg(c.name()));
    connect(cell, &QPushButton::clicked, this, [this, index] { chooseIndex(index); });
    // Indexes start at 1 and cells at 0: index 24 goes to row 0, column 23, and index 25 to row 1,
    // column 0.
    grid->addWidget(cell, (index - 1) / kColumns, (index - 1) % kColumns);
  }
  layout->addLayout(grid);
  auto* trueColor = new QPushButton(QStringLiteral("真彩色..."));
  trueColor->setObjectName(QStringLiteral("trueColor"));
  connect(trueColor, &QPushButton::clicked, this, [this] { chooseTrueColor(); });
  auto* cancel = new QPushButton(QStringLiteral("取消"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(trueColor);
  buttons->addStretch();
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void PxaColorGrid::chooseIndex(int index) {
  choice_.isTrueColor = false;
  choice_.index = index;
  accept();
}

void PxaColorGrid::chooseTrueColor() {
  const COLORREF rgb = choice_.rgb;
  const QColor picked =
      QColorDialog::getColor(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF), this,
                             QStringLiteral("真彩色"), QColorDialog::DontUseNativeDialog);
  // A cancelled colour dialog returns an invalid colour; the grid then stays open with its choice
  // untouched.
  if (!picked.isValid()) return;
  choice_.isTrueColor = true;
  // COLORREF keeps red in the low byte: red 255, green 128, blue 0 packs to 0x0080FF.
  choice_.rgb = COLORREF(picked.red() | (picked.green() << 8) | (picked.blue() << 16));
  accept();
}
