// The texts of one drawing of a run: numbers written as printf writes them, without its cost,
// and the text styles made once for the whole drawing rather than once a text.
#pragma once

#include <deque>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/gi/textstyle.h"

class AcDbDatabase;

namespace plandb::pipes {

// The value as "%.*f" writes it with that many decimals (0 to 9).
CString fixedText(double value, int decimals);
// The value as "%d" writes it.
CString wholeText(int value);

// The styles of the run's text style (宋体 without one) that one drawing asks for.
class PlanTextStyles {
 public:
  PlanTextStyles(AcDbDatabase* database, AcDbObjectId style);

  // The drawing style of a size and width factor, and whether its font loaded.
  struct Drawing {
    double height, widthFactor;
    AcGiTextStyle style;
    bool loaded;
  };
  const Drawing& drawing(double height, double widthFactor);
  // The width of the text as M_GetTextLen measures it.
  double width(const CString& text, double height, double widthFactor);

 private:
  struct Measuring {
    double height, widthFactor;
    AcGiTextStyle style;
  };
  AcDbDatabase* database_;
  AcDbObjectId style_;
  std::deque<Drawing> drawing_;  // what was handed out stays where it is
  std::deque<Measuring> measuring_;
};

}  // namespace plandb::pipes
