/*
 * Draws each formula into a display list as a fraction, from a static table that holds its bitmap
 * number, its one-line text and its runs. The runs of both halves are first drawn into scratch
 * lists to learn their widths; only then can the bar be sized and each half be centred on it. The
 * bar lies at y = 0, with the numerator above and the denominator below.
 */
#include "plandb/helpers/rain/formula_pictures.h"

#include <algorithm>
#include <vector>

#include "host/gi/capture.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

namespace plandb::rain {
namespace {

// A piece of a formula line: a text on the baseline, or raised as an exponent.
struct Run {
  const wchar_t* text;
  bool raised = false;
};
struct Formula {
  int bitmap;
  const wchar_t* line;
  std::vector<Run> numerator, denominator;
};

// The table is static, so the returned reference stays valid after the call.
const Formula& formulaOf(int formula) {
  static const Formula kFormulas[] = {
      {142, L"q = a(1 + c lgP) / (t + b)^d", {{L"a(1 + c lgP)"}}, {{L"(t + b)"}, {L"d", true}}},
      {144,
       L"q = a(1 + c lgP) / (t + bP^e)^d",
       {{L"a(1 + c lgP)"}},
       {{L"(t + bP"}, {L"e", true}, {L")"}, {L"d", true}}},
      {146,
       L"q = a[1 + c lg(P - e)] / (t + b)^d",
       {{L"a[1 + c lg(P - e)]"}},
       {{L"(t + b)"}, {L"d", true}}},
      {147, L"q = aP^c / (t + b)^d", {{L"aP"}, {L"c", true}}, {{L"(t + b)"}, {L"d", true}}},
      {149,
       L"q = aP^c / (t^b P^d)",
       {{L"aP"}, {L"c", true}},
       {{L"t"}, {L"b", true}, {L"P"}, {L"d", true}}},
  };
  return kFormulas[formula >= 1 && formula <= 4 ? formula : 0];
}

constexpr double kHeight = 10;
constexpr double kRaisedHeight = 6;
constexpr double kGap = 2;

class FormulaDrawing {
 public:
  explicit FormulaDrawing(AcGiDisplayList& list) : list_(list), capture_(list) {
    capture_.worldDraw().subEntityTraits().setColor(7);
  }
  // Draws the text at the point; answers its width.
  double text(const AcGePoint3d& at, double height, const wchar_t* message) {
    // The width is taken from what this call adds to the list, so the texts already there must not
    // be counted.
    const std::size_t before = list_.texts.size();
    capture_.worldDraw().geometry().text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, height, 1,
                                         0, message);
    double width = 0;
    for (std::size_t k = before; k < list_.texts.size(); ++k) width += list_.texts[k].width;
    return width;
  }
  void line(const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGePoint3d points[2] = {from, to};
    capture_.worldDraw().geometry().polyline(2, points);
  }

 private:
  AcGiDisplayList& list_;
  AcGiCapture capture_;
};

// Draws the runs from x on the baseline y; answers the width.
double drawRuns(FormulaDrawing& drawing, const std::vector<Run>& runs, double x, double y) {
  const double start = x;
  // Each run starts where the one before ended. An exponent has its baseline 6 units higher and a
  // height of 6 instead of 10.
  for (const Run& run : runs)
    x += drawing.text({x, run.raised ? y + kHeight * 0.6 : y, 0},
                      run.raised ? kRaisedHeight : kHeight, run.text);
  return x - start;
}

// Width of the runs, measured by drawing them into a scratch list.
double widthOf(const std::vector<Run>& runs) {
  AcGiDisplayList scratch;
  FormulaDrawing drawing(scratch);
  return drawRuns(drawing, runs, 0, 0);
}

}  // namespace

int rainFormulaBitmap(int formula) { return formulaOf(formula).bitmap; }

CString rainFormulaText(int formula) { return formulaOf(formula).line; }

std::shared_ptr<const AcGiDisplayList> rainFormulaPicture(int formula) {
  const Formula& f = formulaOf(formula);
  auto list = std::make_shared<AcGiDisplayList>();
  FormulaDrawing drawing(*list);
  // The text's baseline lies 4 units under the bar, so that the bar meets it near mid-height.
  const double left = drawing.text({0, -kHeight * 0.4, 0}, kHeight, L"q =") + kGap * 2;
  const double top = widthOf(f.numerator), bottom = widthOf(f.denominator);
  // The bar reaches 2 units past the wider half at each end. With widths of 30 and 50 it is 54
  // long, the numerator starts 12 after its left end and the denominator 2.
  const double bar = std::max(top, bottom) + kGap * 2;
  drawRuns(drawing, f.numerator, left + (bar - top) / 2, kGap);
  drawing.line({left, 0, 0}, {left + bar, 0, 0});
  // The baseline at -12 leaves a gap of 2 between the bar and text 10 units high.
  drawRuns(drawing, f.denominator, left + (bar - bottom) / 2, -kHeight - kGap);
  return list;
}

}  // namespace plandb::rain
