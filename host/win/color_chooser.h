// The colour chooser: an index colour or a true colour, as the host's colour dialog and the
// platform's colour dialog give them.
#pragma once
#include "host/gi/color.h"
#include "host/win/window.h"

// A colour offered to the chooser and, when confirmed, the one chosen.
struct ColorChoice {
  bool isTrueColor = false;
  int index = 7;     // colour index 1..255 (0 by block, 256 by layer when allowed)
  COLORREF rgb = 0;  // true colour
  bool allowMetaColors = false;
  bool trueColorOnly = false;  // the chooser offers only its true-colour tab
  bool indexOnly = false;      // the chooser offers only its index tab
};

// Shows the chooser on the colour; true and the colour replaced when the user confirms.
bool chooseColor(ColorChoice& color);

// Tabs of the host's colour dialog.
enum ColorDialogTabs { kACITab = 1, kTrueColorTab = 2, kColorBookTab = 4 };

// The host's colour dialog on `color`: ByLayer and ByBlock offered when `allowMetaColor`, the
// tabs as flags (colour books show as true colours). `curLineColor` is the colour ByLayer
// stands for. True and `color` replaced when the user confirms.
bool acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor,
                                 const AcCmColor& curLineColor,
                                 int tabs = kACITab | kTrueColorTab | kColorBookTab);

enum : DWORD { CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2 };

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  virtual ~CColorDialog() = default;
  virtual INT_PTR DoModal();  // IDOK or IDCANCEL
  COLORREF GetColor() const { return color_; }

 private:
  COLORREF color_;
};
