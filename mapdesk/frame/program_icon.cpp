/*
 * Draws the program icon in code and hands it out as an icon handle, converting Qt's image into
 * the pixel list the handle points to.
 */
#include "mapdesk/frame/program_icon.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

constexpr int kIconSide = 32;

PxaIconImage drawIcon() {
  QImage image(kIconSide, kIconSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    // The painter ends with this block, so the drawing is finished before its pixels are read.
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x15, 0x42, 0x8B), 2));
    painter.setBrush(QColor(0xF4, 0xF1, 0xE6));
    painter.drawRect(2, 2, 27, 27);
    painter.setPen(QPen(QColor(0x8C, 0x5A, 0x1E), 1));
    painter.setBrush(QColor(0xF2, 0xC9, 0x8A));
    painter.drawRect(6, 6, 9, 19);
    painter.setPen(QPen(QColor(0x3C, 0x7A, 0x28), 1));
    painter.setBrush(QColor(0xA6, 0xD6, 0x8C));
    painter.drawRect(19, 6, 7, 19);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    painter.drawLine(17, 4, 17, 28);
  }
  PxaIconImage icon;
  icon.width = kIconSide;
  icon.height = kIconSide;
  icon.pixels.reserve(std::size_t(kIconSide) * kIconSide);
  // Row by row from the top, so pixel (x, y) lands at index y * 32 + x, as 0xAARRGGBB.
  for (int y = 0; y < kIconSide; ++y)
    for (int x = 0; x < kIconSide; ++x) icon.pixels.push_back(image.pixel(x, y));
  return icon;
}

}  // namespace

HICON MapdeskIcon() {
  // The handle is this static's address, shared by all callers, so none may free it.
  static PxaIconImage icon = drawIcon();
  return &icon;
}
