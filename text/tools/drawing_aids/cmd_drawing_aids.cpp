// The drawing aids: their questions, selections and messages, then the work.
#include <cmath>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/common/entity_picks.h"
#include "text/module_state.h"
#include "text/tools/drawing_aids/block_preview.h"
#include "text/tools/drawing_aids/coordinate_file.h"
#include "text/tools/drawing_aids/drawing_aids_commands.h"
#include "text/tools/drawing_aids/drawing_aids_memory.h"
#include "text/tools/drawing_aids/extrusions.h"

namespace text {
namespace {

double distance3d(const ads_point a, const ads_point b) {
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                   (b[2] - a[2]) * (b[2] - a[2]));
}

// The length of one section: the points after the first until Enter or cancel.
double sectionLength(const ads_point first) {
  double length = 0;
  // Holds the previous point, which is both the base point offered to acedGetPoint and the start
  // of the next segment.
  ads_point last = {first[0], first[1], first[2]};
  ads_point next;
  // Ends at the first result that is not a point; with no second point the length is 0. The points
  // 0,0 and 30,40 give 50.
  while (acedGetPoint(last, kNextPoint, next) == RTNORM) {
    length += distance3d(last, next);
    for (int i = 0; i < 3; ++i) last[i] = next[i];
  }
  return length;
}

// A block name matched literally by a selection filter: its wildcard characters escaped.
std::wstring literalPattern(const std::wstring& name) {
  std::wstring pattern;
  for (wchar_t ch : name) {
    // A backquote makes the next character literal, so "松#" becomes "松`#". The backquote is in the
    // list itself, so one in a name is escaped too.
    if (std::wstring(L"#@.*?~[]-,`").find(ch) != std::wstring::npos) pattern += L'`';
    pattern += ch;
  }
  return pattern;
}

}  // namespace

void instblk() { insertEveryBlock(); }

// Takes one road section per round: its points, then its width. An Enter or cancel at the first
// point of a section ends the loop and prints the totals.
void roadarea() {
  // The width lives outside the loop, so the last one entered is offered as the default for the
  // next section.
  double width = 0, totalLength = 0, totalArea = 0;
  ads_point first;
  while (acedGetPoint(nullptr, kFirstPoint, first) == RTNORM) {
    const double length = sectionLength(first);
    // A cancelled width leaves the command at once, without the totals.
    if (!M_GetDist(kRoadWidth, width, width, 0)) return;
    const double area = length * width;
    totalLength += length;
    totalArea += area;
    acutPrintf(L"\n长度为:%.3f,面积为:%.3f", length, area);
  }
  acutPrintf(L"\n总长度为:%.3f,总面积为:%.3f", totalLength, totalArea);
}

void mirdim() {
  const ResbufChain filter(acutBuildList(RTDXF0, L"DIMENSION", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectDimensions, filter.get(), ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbDimension> dimension(id, AcDb::kForWrite);
    // Half a turn is added to the stored rotation, so running the command twice brings the text
    // back to where it was.
    if (dimension) dimension->setHorizontalRotation(dimension->horizontalRotation() + kPi);
  }
}

void make3d() {
  // A reference into the module's memory, not a copy: the height entered here becomes the default
  // of the next make3d.
  double& height = text::remembered<DrawingAidsMemory>().extrusionHeight;
  if (!M_GetDist(kExtrusionHeight, height, height, 0)) return;
  const ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectClosedPolylineEntities, filter.get(), ids) != RTNORM) return;
  // The extrusion works on closed copies, so open polylines may be selected and stay open in the
  // drawing.
  ExtrudeRegions(closedCopies(ids), height);
}

void enumdict() { printNamedDictionaries(); }

void TreeCount() {
  AcDbObjectId id;
  if (pickEntity(kPickOneTree, id) != RTNORM) return;
  CString name;
  {
    // The scope closes the reference and its block record before the selection below runs; only
    // the name is kept.
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    // A picked entity that is no block reference ends the command without a message.
    if (!reference) return;
    Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    name = M_GetTableName(block.get());
  }
  if (name.IsEmpty()) return;
  // Selection filters read names as wildcard patterns, so the name is escaped for the filter,
  // while the message prints it unchanged.
  const std::wstring pattern = literalPattern(name.GetString());
  const ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"INSERT", 2, pattern.c_str(), -4,
                                         L"AND>", 0));
  SelectionSetGuard selection;
  // Stays 0 when the selection finds nothing, as acedSSGet then does not return RTNORM.
  Adesk::Int32 count = 0;
  // The "X" mode searches the whole drawing without asking the user.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) == RTNORM)
    acedSSLength(selection.name(), &count);
  acutPrintf(L"\n统计结果:树种\"%s\"共: %d棵。", name.GetString(), static_cast<int>(count));
}

void ZBDataIn() {
  // The flags let the dialog accept only a file that exists.
  CFileDialog chooser(TRUE, L"txt", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      L"数据文件(*.TXT)|*.txt|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return;
  drawCoordinateFile(chooser.GetPathName());
}

}  // namespace text
