// The texts of one drawing of a run: numbers written as printf writes them (the enabler's
// helpers), and the text styles made once for the whole drawing rather than once a text.
#pragma once

#include <deque>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/gi/textstyle.h"
#include "plandb/helpers/number_texts.h"

class AcDbDatabase;

namespace plandb::pipes {

using plandb::fixedText;
using plandb::wholeText;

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
