// The colour chooser window: the 255 index colours as a grid, and a true colour.
#pragma once

#include <QDialog>

#include "host/win/color_chooser.h"

class PxaColorGrid : public QDialog {
 public:
  PxaColorGrid(const ColorChoice& initial, QWidget* parent);
  const ColorChoice& choice() const { return choice_; }
  // Takes an index colour (1..255) and closes with OK.
  void chooseIndex(int index);

 private:
  void chooseTrueColor();
  ColorChoice choice_;
};
