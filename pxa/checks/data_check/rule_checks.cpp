// The checks with rules of their own: road centre lines, coordinate marks, road slopes, parcel
// hatches, land-use codes, frames and control indexes.
#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/data_check.h"

namespace pxa {
namespace {

// Judges the drawing content that needs more than a presence test. The checks begin with
// selectItem, which appends the ids matching an item's filter, then open those entities one at a
// time for reading and count, sort or compare what they hold. Findings go to the caller's report
// as lines beginning with a newline and the running number; the number moves on only when a line
// is written, so consecutive checks number without gaps. An entity that does not open is passed
// over.
constexpr double kLargestSlope = 8.0;
// Turns a number of storeys into a height, so it must be in the same unit as the height limit text
// it is compared with.
constexpr double kStoreyHeight = 2.8;

// Compares the entity's own runtime class, so a derived class does not match, unlike with cast().
// The object must not be null.
bool isClass(const AcDbObject* object, const wchar_t* name) {
  return CString(object->isA()->name()).CompareNoCase(name) == 0;
}

// Being anonymous is a property of the block definition, so the reference leads to its table
// record, which has to be opened as well. Anything but a block reference gives false.
bool isAnonymousReference(const AcDbEntity* entity) {
  const auto* reference = AcDbBlockReference::cast(entity);
  if (!reference) return false;
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block && block->isAnonymous();
}

// A road parameter text with a one-character first field.
bool conformingRoadParameter(AcDbObjectId id) {
  Opened<AcDbEntity> line(id, AcDb::kForRead);
  CString parameter;
  if (!line || !M_GetXdata(line.get(), L"RD-PRM", parameter)) return false;
  // The length is tested first so that index 1 exists. "3;2" conforms; "12;3+7+3" does not, since
  // its second character is "2".
  return parameter.GetLength() >= 2 && parameter[1] == L';';
}

bool isParcelHatch(AcDbObjectId id) {
  Opened<AcDbHatch> hatch(id, AcDb::kForRead);
  if (!hatch) return false;
  // The prefix is tested on the text M_GetOldLayerText returns for the layer, not on the layer
  // name itself.
  return M_GetOldLayerText(M_GetEntLayer(hatch.get())).Left(3).CompareNoCase(L"YD-") == 0;
}

// The text is kept beside its number so that the report shows the slope as it was written, while
// sorting and the limit use the number.
struct Slope {
  CString value;
  double number;
};

std::vector<Slope> slopesOf(const AcDbObjectIdArray& ids) {
  std::vector<Slope> slopes;
  for (AcDbObjectId id : ids) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    const CString value = slopeValue(text->textStringConst());
    if (!value.IsEmpty()) slopes.push_back({value, leadingNumber(value)});
  }
  // Steepest first, which lets checkRoadSlopes take the front element as the maximum. Equal slopes
  // keep their selection order.
  std::stable_sort(slopes.begin(), slopes.end(),
                   [](const Slope& a, const Slope& b) { return a.number > b.number; });
  return slopes;
}

}  // namespace

CString slopeValue(const CString& text) {
  const int percent = text.Find(L'%');
  // Covers both a text without a percent sign (-1) and one that starts with it (0), where no
  // number can stand before the sign.
  if (percent < 1) return CString();
  // The percent sign stays in the cut and the rest is dropped: "i=12%坡长80" becomes "i=12%" and
  // then "12%".
  const CString cut = text.Left(percent + 1);
  const int equals = cut.Find(L'=');
  if (equals >= 0) return cut.Mid(equals + 1);
  const int blank = cut.Find(L' ');
  if (blank >= 0) return cut.Mid(blank + 1);
  return cut;
}

double leadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The result and the counter answer different questions: a two-vertex polyline returns 1 but
// leaves the counter alone.
int isCoordinateMark(AcDbObjectId id, int& counter) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return 0;
  if (isClass(entity.get(), L"AcdbPxaZb") || isAnonymousReference(entity.get())) {
    ++counter;
    return 1;
  }
  const auto* polyline = AcDbPolyline::cast(entity.get());
  return polyline && polyline->numVerts() == 2 ? 1 : 0;
}

// The name of a block reference is not looked at here; checkFrames relies on the item's selection
// for that.
int isFrameShape(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return 0;
  if (AcDbBlockReference::cast(entity.get())) return 1;
  const auto* polyline = AcDbPolyline::cast(entity.get());
  return polyline && polyline->isClosed() && polyline->numVerts() == 4 ? 1 : 0;
}

int CAllDataChk::checkRoadCentreLines(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  selectItem(3, ids);
  const auto conforming = std::count_if(ids.begin(), ids.end(), conformingRoadParameter);
  CString text;
  // With no conforming line the report says none was found, even when centre lines were selected.
  // Otherwise the line is written even if the second count is 0.
  if (conforming > 0)
    text.Format(L"总计%ld条道路中线，不符合要求：%ld条。", static_cast<long>(ids.length()),
                static_cast<long>(ids.length() - conforming));
  else
    text.Format(L"%s道路中线。", m_prefix);
  report.AppendFormat(L"\n%u、%s", line++, text);
  return 1;
}

int CAllDataChk::checkCoordinateMarks(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  selectItem(6, ids);
  int marks = 0;
  // Only the counter matters here, so a drawing whose sole candidates are two-vertex lines still
  // counts as having no marks.
  for (AcDbObjectId id : ids) isCoordinateMark(id, marks);
  if (marks != 0) return 0;
  report.AppendFormat(L"\n%u、%s坐标标注。", line++, m_prefix);
  return 1;
}

// 8 per cent is accepted; steeper slopes are listed, the steepest first.
int CAllDataChk::checkRoadSlopes(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  CString text;
  if (!selectItem(10, ids)) {
    text.Format(L"%s道路坡度。", m_prefix);
  } else {
    const std::vector<Slope> slopes = slopesOf(ids);
    CString list;
    int steep = 0;
    for (const Slope& slope : slopes) {
      if (slope.number <= kLargestSlope) continue;
      if (steep++ > 0) list += L"、";
      list += L"\"" + slope.value + L"\"";
    }
    // Slopes were found but none is too steep, so nothing is reported. Past this point slopes has
    // at least one element and front() is valid.
    if (steep == 0) return 0;
    text.Format(L"最大坡度为%s，共有%d个坡度不符合要求，分别为：%s。", slopes.front().value, steep,
                list);
  }
  // The text goes in as an argument and not as the format, so the percent signs of the slopes are
  // not read as format specifiers.
  report.AppendFormat(L"\n%u、%s", line++, text);
  return 1;
}

int CAllDataChk::checkParcelHatches(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  selectItem(13, ids);
  const auto parcels = std::count_if(ids.begin(), ids.end(), isParcelHatch);
  if (parcels > 0)
    report.AppendFormat(L"\n%u、共有%d个地块填充，其它填充%d个。", line++, static_cast<int>(parcels),
                        static_cast<int>(ids.length() - parcels));
  else
    report.AppendFormat(L"\n%u、%s地块填充。", line++, m_prefix);
  return 1;
}

int CAllDataChk::checkLandCodes(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  selectItem(48, ids);
  reportIfEmpty(ids, L"用地性质代码", report, line);
  // selectItem appends, so without this the codes found for item 48 would hide missing circles of
  // item 49.
  ids.setLogicalLength(0);
  selectItem(49, ids);
  return reportIfEmpty(ids, L"代码圆圈", report, line);
}

int CAllDataChk::checkFrames(CString& report, unsigned& line) {
  AcDbObjectIdArray selected, frames;
  selectItem(62, selected);
  for (AcDbObjectId id : selected)
    if (isFrameShape(id)) frames.append(id);
  return reportIfEmpty(frames, L"图框", report, line);
}

int CAllDataChk::checkControlIndexes(CString& report, unsigned& line) {
  AcDbObjectIdArray ids;
  selectItem(17, ids);
  const int missing = reportIfEmpty(ids, L"控制指标", report, line);
  if (ids.isEmpty()) return missing;
  CString list;
  for (AcDbObjectId id : ids) checkIndexBlock(id, list);
  report.AppendFormat(L"\n%u、控制指标存在错误的地块有:%s。", line++, list);
  return 1;
}

// A parcel whose height limit stays below the height its plot ratio and density give in storeys.
int CAllDataChk::checkIndexBlock(AcDbObjectId id, CString& list) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  // The exact class test comes first, which is why the result of the cast below is used without a
  // null test.
  if (!entity || !isClass(entity.get(), L"AcDbBlockReference")) return 0;
  const auto* reference = AcDbBlockReference::cast(entity.get());
  // The iterator is allocated for the caller, and the unique_ptr frees it on every return.
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  if (!it) return 0;
  CString code, ratio, density, limit;
  // Pairs each tag with the string it fills. A tag the block lacks leaves its string empty, which
  // later reads as 0.
  const struct {
    const wchar_t* tag;
    CString* text;
  } known[] = {{L"地块编码", &code}, {L"容积率", &ratio}, {L"建筑密度", &density},
               {L"建筑限高", &limit}};
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    if (!attribute) continue;
    for (const auto& slot : known)
      if (CString(attribute->tagConst()) == slot.tag) *slot.text = attribute->textStringConst();
  }
  const double d = leadingNumber(density);
  // Ratio 2.0 at density 25 gives 2.0 * 100 / 25 = 8 storeys, hence 8 * 2.8 = 22.4. A density of 0
  // or less gives 0 and avoids the division.
  const double storeyHeight = d > 0 ? leadingNumber(ratio) * 100 / d * kStoreyHeight : 0;
  // A limit equal to the computed height passes. With a computed height of 0, only a negative
  // limit is listed.
  if (!(leadingNumber(limit) < storeyHeight)) return 0;
  if (!list.IsEmpty()) list += L"、";
  list += code;
  return 1;
}

}  // namespace pxa
