/*
 * Cuts a curve into the dashes of its linetype and looks up linetypes by letter.
 * DrawLinetypeDashes scales the dash lengths and hands them to layoutDashes, which asks balance
 * how many whole patterns fit and where the first begins. The resulting distances become curve
 * parameters, and DrawDashPiece makes a line entity of each pair. Dashes, pattern and curve length
 * must share one unit, so the scale is applied before the layout.
 */
#include "text/tools/linetypes/dash_layout.h"

#include <cmath>
#include <cwctype>

#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"

namespace text {
namespace {

struct LetterRow {
  wchar_t letter;
  const wchar_t* linetype;
};
constexpr LetterRow kLetters[] = {
    {L'A', L"bylayer"},  {L'B', L"continuous"}, {L'C', L"hidden"},    {L'D', L"dashdot"},
    {L'E', L"divide"},   {L'F', L"center"},     {L'G', L"hidden2"},   {L'H', L"dashdot2"},
    {L'I', L"divide2"},  {L'J', L"center2"},    {L'K', L"hiddenX2"},  {L'L', L"dashdotX2"},
    {L'M', L"divideX2"}, {L'N', L"centerX2"},   {L'O', L"dot"},
};

// The whole patterns and the margin at each end, balanced so that the end dashes are neither
// longer than a pattern nor shorter than half the first dash.
void balance(double length, double d0, double pattern, int& k, double& m) {
  k = pattern > 0 ? static_cast<int>((length - d0) / pattern) : 0;
  m = ((length - d0) - pattern * k) * 0.5;
  if (pattern <= 0) return;
  // Both end dashes are m + d0 long, and each further pattern takes half a pattern off each. With
  // length 10, d0 0.5 and pattern 1, k goes from 9 to 10 and m from 0.25 to -0.25, leaving ends of
  // 0.25.
  while ((m + d0) * 2 >= pattern) {
    const double next = ((length - d0) - pattern * (k + 1)) * 0.5;
    if ((next + d0) * 2 < d0) return;
    ++k;
    m = next;
  }
}

// Makes the line between the curve's points at the two parameters; 1 when appended.
int DrawDashPiece(const CString& layer, const AcDbCurve* curve, double from, double to) {
  AcGePoint3d a, b;
  if (curve->getPointAtParam(from, a) != Acad::eOk || curve->getPointAtParam(to, b) != Acad::eOk)
    return 0;
  // DrwLnType's selection lets arcs in too, but a straight piece would cut across them, so only
  // lines are drawn.
  if (!AcDbLine::cast(curve)) return 0;
  auto* line = new AcDbLine(a, b);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  line->setLinetype(L"Continuous");
  // Until the append succeeds the line belongs to this function.
  if (!M_Append(line)) {
    delete line;
    return 0;
  }
  line->close();
  return 1;
}

}  // namespace

std::vector<DashPiece> layoutDashes(double length, const std::vector<double>& dashes,
                                    double pattern) {
  std::vector<DashPiece> pieces;
  if (dashes.empty()) return pieces;
  int k = 0;
  double m = 0;
  balance(length, dashes[0], pattern, k, m);
  const auto onCurve = [length](double d) { return d >= 0 && d <= length; };
  // running is the end of the current dash or gap, start the end of the last gap. With m = -0.25
  // and dashes 0.5, -0.25 the first dash ends at 0.25, so its piece is {0, 0.25}, and the next
  // starts at 0.5.
  double running = m;
  double start = 0;
  for (int n = 0; n < k; ++n)
    for (double dash : dashes) {
      running += std::fabs(dash);
      if (!onCurve(running)) continue;
      if (dash < 0) start = running;
      if (dash > 0) pieces.push_back({start, running});
    }
  pieces.push_back({start, length});
  return pieces;
}

const wchar_t* linetypeOfLetter(const CString& letter) {
  if (letter.GetLength() != 1) return nullptr;
  const wchar_t upper = static_cast<wchar_t>(std::towupper(letter[0]));
  for (const LetterRow& row : kLetters)
    if (row.letter == upper) return row.linetype;
  return nullptr;
}

void DrawLinetypeDashes(const CString& layer, const AcDbCurve* curve, double globalScale) {
  const double scale = curve->linetypeScale() * globalScale;
  double length = 0;
  if (!M_GetCurveLength(curve, length)) return;
  Opened<AcDbLinetypeTableRecord> linetype(curve->linetypeId(), AcDb::kForRead);
  // The ByLayer record has no dashes and is not resolved to the layer's linetype here, so such
  // lines are left alone.
  if (!linetype || linetype->numDashes() == 0) return;
  std::vector<double> dashes;
  for (int i = 0; i < linetype->numDashes(); ++i)
    dashes.push_back(linetype->dashLengthAt(i) * scale);
  const double pattern = linetype->patternLength() * scale;
  double startParam = 0;
  if (curve->getStartParam(startParam) != Acad::eOk) return;
  for (const DashPiece& piece : layoutDashes(length, dashes, pattern)) {
    double from = 0, to = 0;
    if (curve->getParamAtDist(piece.from, from) != Acad::eOk ||
        curve->getParamAtDist(piece.to, to) != Acad::eOk)
      continue;
    DrawDashPiece(layer, curve, from, to);
  }
}

}  // namespace text
