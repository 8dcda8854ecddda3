/*
 * Draws section symbols, two bars and two letters at a road's red lines, and decides which letter
 * a road gets. The list in sectionsMemory() holds the distinct road parameter texts, and a text's
 * place in it gives its letter. M_AutoSectionSymbols must therefore collect and sort the list
 * before the stretches are marked. For one symbol, letterFor leaves its choice in the shared
 * memory, from where M_MakeSectionSymbol reads it before making the parts. Each part carries the
 * parameter text and a side flag as xdata for later commands.
 */
#include "object/road/sections/section_symbols.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/sections/sections_memory.h"
#include "object/road/widths/road_runs.h"
#include "object/road/widths/road_strips.h"
#include "object/road/widths/width_dims.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

AcGePoint3d symbolPolar(const AcGePoint3d& from, double angle, double distance) {
  return from + AcGeVector3d(distance * std::cos(angle), distance * std::sin(angle), 0);
}

CString sideText(int side) {
  CString text;
  text.Format(L"%d", side);
  return text;
}

// Writes the road parameter text and the side flag on the appended part and closes it.
void tagPart(AcDbEntity* part, const CString& parm, const CString& side) {
  M_AddXdata(part, L"RD-PRM", parm);
  // M_ResizeSectionSymbol reads this flag back, both to recognise the part and to choose the
  // direction in which a letter moves.
  M_AddXdata(part, L"Left", side);
}

// The letter the symbol takes; false when it gets none.
bool letterFor(const CString& parm, double width, bool automatic) {
  SectionsMemory& memory = sectionsMemory();
  const int index = symbolIndex(parm);
  // Comes before the letter is formed: place 31 gives character 96, but place 32 would give 97, a
  // lower-case a.
  if (index >= kMostSymbols) return false;
  // Stored even for a symbol by hand, where it becomes the letter offered. A road not in the list
  // is offered the letter remembered last.
  if (index >= 0) memory.letter = symbolLetter(index);
  if (automatic) return index >= 0;
  CString question, answer;
  question.Format(L"输入%.0f米宽道路断面符号", width);
  if (!M_GetStr(question, memory.letter, answer, 0)) return false;
  answer.MakeUpper();
  // Kept for the caller, which reads the letter from the memory, and for the next offer.
  memory.letter = answer;
  return true;
}

}  // namespace

int symbolIndex(const CString& parm) {
  const std::vector<CString>& symbols = sectionsMemory().symbols;
  for (size_t i = 0; i < symbols.size(); ++i)
    if (symbols[i].CompareNoCase(parm) == 0) return static_cast<int>(i);
  return -1;
}

CString symbolLetter(int index) {
  CString letter;
  letter.Format(L"%lc", static_cast<wchar_t>(65 + index));
  return letter;
}

int M_MakeSectionSymbol(const AcDbCurve* road, const CString& layer, const AcGePoint3d& foot,
                        double h, double angle, bool automatic) {
  CString parm;
  RoadStrips strips;
  if (!road || !M_GetXdata(road, L"RD-PRM", parm) || !readRoadStrips(parm, strips)) return 0;
  const double toLeft = angle + M_PI / 2, toRight = angle - M_PI / 2;
  // Strip 0 and the last strip lie outside the red lines, so the edges of strips 1 and n - 2 are
  // used.
  const AcGePoint3d redLeft = symbolPolar(foot, toLeft, strips.leftEdge(1));
  const AcGePoint3d redRight = symbolPolar(foot, toRight, strips.rightEdge(strips.n - 2));
  if (!letterFor(parm, redLeft.distanceTo(redRight), automatic)) return 0;
  const CString letter = sectionsMemory().letter;
  M_MakeSectionBar(layer, parm, redLeft, symbolPolar(redLeft, toLeft, 2 * h), h / 5, 1);
  M_MakeSectionBar(layer, parm, redRight, symbolPolar(redRight, toRight, 2 * h), h / 5, 0);
  const double e = angle - M_PI / 2;
  M_MakeSectionLetter(symbolPolar(redLeft, toLeft, 1.5 * h), letter, h, e, parm, layer, 1);
  M_MakeSectionLetter(symbolPolar(redRight, toRight, 1.5 * h), letter, h, e, parm, layer, 0);
  return 1;
}

int M_MakeSectionLetter(const AcGePoint3d& anchor, const CString& letter, double h, double angle,
                        const CString& parm, const CString& layer, int side) {
  // Exactly pi / 2 stays, reading upwards. Turning the letter by pi reverses the direction in
  // which resizeLetter moves it, so the flag is swapped to keep that move the same on paper.
  if (angle > M_PI / 2 && angle < 3 * M_PI / 2) {  // it would read upside down
    side = side == 0 ? 1 : 0;
    angle -= M_PI;
  }
  // Uses the corrected angle, so a turned letter goes to the other side of its bar.
  const AcGePoint3d at = symbolPolar(anchor, angle + M_PI / 2, 1.5 * h);
  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  AcDbObjectId style;
  if (M_GetTextstyleId(L"DIMHT", style)) text->setTextStyle(style);
  text->setTextString(letter.GetString());
  text->setHeight(1.5 * h);
  text->setRotation(angle);
  text->setWidthFactor(1);
  // The modes go before the alignment point, which does not apply to a text of default
  // justification.
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextVertMid);
  text->setPosition(at);
  text->setAlignmentPoint(at);
  text->setLayer(layer.GetString());
  tagPart(text.get(), parm, sideText(side));
  AcDbObjectId id;
  if (!M_Append(text.get(), id)) return 0;
  text.release()->close();
  return 1;
}

int M_MakeSectionBar(const CString& layer, const CString& parm, const AcGePoint3d& start,
                     const AcGePoint3d& end, double width, int side) {
  auto bar = std::make_unique<AcDbPolyline>();
  // The end at the red line must be vertex 0, since resizeBar holds that one fixed.
  bar->addVertexAt(0, start.convert2d());
  bar->addVertexAt(1, end.convert2d());
  bar->setElevation(0);
  bar->setDatabaseDefaults();
  bar->setConstantWidth(width);
  bar->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(bar.get(), id)) return 0;
  tagPart(bar.get(), parm, sideText(side));
  bar.release()->close();
  return 1;
}

void M_CollectSectionParms(const std::vector<AcDbObjectId>& roads) {
  std::vector<CString>& symbols = sectionsMemory().symbols;
  symbols.clear();
  for (AcDbObjectId id : roads) {
    Opened<AcDbEntity> road(id, AcDb::kForRead);
    CString parm;
    if (!road || !M_GetXdata(road.get(), L"RD-PRM", parm) || parm.IsEmpty()) continue;
    // The first spelling met is kept: 1;a followed by 1;A leaves only 1;a.
    if (symbolIndex(parm) < 0) symbols.push_back(parm);
  }
  // The order decides the letters, so a change here reletters roads on the next automatic run.
  std::stable_sort(symbols.begin(), symbols.end(), [](const CString& a, const CString& b) {
    if (a.GetLength() != b.GetLength()) return a.GetLength() > b.GetLength();
    return a.CompareNoCase(b) > 0;
  });
}

void M_AutoSectionSymbols(const CString& layer) {
  const AcDbObjectIdArray roads = roadCentreLines();
  // Without roads the list of the run before stays as it was.
  if (roads.isEmpty()) return;
  M_CollectSectionParms(std::vector<AcDbObjectId>(roads.begin(), roads.end()));
  dimEveryStretch(layer, roads, 0, kSymbolAutomatic);
  int unmarked = 0;
  for (AcDbObjectId id : roads) {
    Opened<AcDbEntity> road(id, AcDb::kForRead);
    CString parm;
    // Counts roads, not texts: two roads sharing one text beyond the limit add two.
    if (road && M_GetXdata(road.get(), L"RD-PRM", parm) && symbolIndex(parm) >= kMostSymbols)
      ++unmarked;
  }
  if (unmarked > 0)
    acutPrintf(L"\n断面形式超过%d种: %d条道路未标断面符号.", kMostSymbols, unmarked);
}

}  // namespace object
