/*
 * Works out which slides of a library show paving patterns and builds the hatch for a chosen one.
 * The pattern file is boiled down to one text of starred names, and a slide is listed when its
 * name occurs in that text and carries the prefix. The indices returned point into the caller's
 * entries, so they hold only while that vector keeps its order.
 */
#include "vexo/furniture/slides/paving_patterns.h"

#include <cmath>
#include <memory>
#include <string>

#include "host/base/codepage.h"
#include "host/base/mapped_file.h"
#include "host/db/hatch.h"
#include "host/ed/findfile.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_density.h"

namespace vexo {
namespace {

bool endsName(char c) { return c == ',' || c == '\r' || c == '\n'; }

// GBK is tried first; when that conversion fails, the bytes are read leniently as UTF-8.
CString patternNamesOf(const std::string& bytes) {
  std::wstring wide;
  if (!codePageToWide(CodePage::kGbk, bytes, wide)) wide = utf8ToWideLenient(bytes);
  return CString(wide.c_str());
}

}  // namespace

CString PatternNamesText(std::string_view bytes) {
  std::string names;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A star starts a run wherever it stands, in a description too: "*A,b*c" gives "*A*c".
    if (bytes[i] != '*') continue;
    std::size_t end = i;
    while (end < bytes.size() && !endsName(bytes[end])) ++end;
    names.append(bytes.substr(i, end - i));
    i = end;
  }
  return patternNamesOf(names);
}

CString LoadPatternNames() {
  wchar_t found[1024];
  if (acedFindFile(L"acad.pat", found) != RTNORM) return CString();
  PxaMappedFile file(found);
  return PatternNamesText(file.bytes());
}

bool IsPavingSlide(const CString& names, const CString& slideName) {
  if (slideName.IsEmpty() || names.Find(slideName) < 0) return false;
  CString upper = slideName;
  upper.MakeUpper();
  return upper.Find(kPavingPrefix) >= 0;
}

std::vector<int> PavingSlideIndices(const std::vector<SlideEntry>& entries,
                                    const CString& names) {
  std::vector<int> listed;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (IsPavingSlide(names, entries[i].name)) listed.push_back(static_cast<int>(i));
  return listed;
}

int MakePavingHatch(const CString& layer, const CString& pattern, double scale, double angle,
                    const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  // The host keeps a hatch's scale when asked for 0 or less: such a hatch would come out at
  // another scale than the one chosen.
  if (!(scale > 0)) return 0;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  hatch->setDatabaseDefaults();
  hatch->setLayer(layer);
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, bulges);
  hatch->setPatternScale(scale);
  hatch->setPatternAngle(angle * M_PI / 180);
  // Set again so that the pattern's lines are built with the scale and angle just given.
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  if (plandb::evaluateDoublingScale(*hatch, pattern, scale) != Acad::eOk) return 0;
  if (!M_Append(hatch.get())) return 0;
  // Once appended, the hatch belongs to the database, so it is closed and not deleted; the failing
  // returns above delete it.
  hatch.release()->close();
  return 1;
}

}  // namespace vexo
