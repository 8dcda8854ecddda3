// The host's true-colour combo box: the seven standard index colours, then the recent colours it
// was given (index or true colours), each item carrying its packed entity colour. Scripts and the
// terminal answer it with "color ID N" or "color ID R,G,B".
#pragma once
#include "host/gi/color.h"
#include "host/win/controls_list.h"

class CAcUiTrueColorComboBox : public CComboBox {
 public:
  // The item showing the colour, or -1.
  int findItemByColor(const AcCmColor& color) const;
  // Puts the colour first among the recent colours unless it is listed; answers its item.
  int addColorToMRU(const AcCmColor& color);
  // Selects the colour's item, adding it to the recent colours first when missing.
  void setColor(const AcCmColor& color);
  // The colour of the current item; by layer when none is chosen.
  AcCmColor getColor() const;

  // The item text of a colour: the standard names, "颜色 N", or "R,G,B".
  static CString colorName(const AcCmColor& color);

 private:
  void fillStandardColors() const;  // once, when the box is still empty
};

// Reads "N" (a colour index, lowest..highest) or "R,G,B"; false when it is neither.
bool parseColorAnswer(const CString& text, int lowest, int highest, AcCmColor& color);
