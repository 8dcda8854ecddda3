/*
 * Converts and derives road values from plain strings and points, without opening the drawing. The
 * two section functions are counterparts: one puts a kind prefix in front, the other cuts it off.
 * The class, width and direction functions supply values for empty dialog fields, and mostFrequent
 * settles on one value where several lines differ. No state is shared, so the calls need no order.
 */
#include "pxa/checks/road_info/road_info_data.h"

#include <cmath>
#include <cwchar>

#include "plandb/helpers/road_parm_fields.h"

namespace pxa {
namespace {

constexpr int kGreenLineParts = 10;

struct SectionKind {
  int plusSigns;
  const wchar_t* prefix;
};

// The count must match exactly; five plus signs, for example, get no prefix.
constexpr SectionKind kSectionKinds[] = {{4, L"0;"}, {6, L"1;"}, {8, L"2;"}, {10, L"3;"}};

struct ClassByWidth {
  double upTo;  // widths up to this one
  const wchar_t* roadClass;
};

// Must stay in ascending order, as the first limit not exceeded wins: 20 gives "支路", 20.5 "次干道"
// and 40 "主干道".
constexpr ClassByWidth kClasses[] = {{20, L"支路"}, {30, L"次干道"}, {INFINITY, L"主干道"}};

// Reads the leading number only: "24m" gives 24, and empty text gives 0.
double number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

CString centreLineSection(const CString& section) {
  int plusSigns = 0;
  for (int i = 0; i < section.GetLength(); ++i)
    if (section[i] == L'+') ++plusSigns;
  for (const SectionKind& kind : kSectionKinds)
    if (kind.plusSigns == plusSigns) return CString(kind.prefix) + section;
  return section;
}

CString informationLineSection(const CString& section) {
  // Only the second character is tested: "2;3+5" gives "3+5", while "12;3" gives an empty string.
  if (section.GetLength() >= 2 && section[1] == L';') return section.Mid(2);
  return CString();
}

CString roadClassOf(const CString& redLineWidth) {
  const double width = number(redLineWidth);
  for (const ClassByWidth& c : kClasses)
    if (width <= c.upTo) return c.roadClass;
  return kClasses[0].roadClass;  // not reached
}

CString greenLineWidthOf(const CString& section) {
  const plandb::RoadParmFields parts = plandb::splitRoadParm(section);
  double sum = 0;
  for (int i = 0; i < kGreenLineParts; ++i) sum += number(parts.fields[static_cast<size_t>(i)]);
  CString text;
  text.Format(L"%.2f", sum);
  return text;
}

CString directionOf(const AcGePoint3d& start, const AcGePoint3d& end) {
  // Equal extents, including a closed line's zero ones, count as "南北向".
  return std::fabs(end.x - start.x) > std::fabs(end.y - start.y) ? L"东西向" : L"南北向";
}

CString mostFrequent(const CStringArray& values) {
  int best = -1, bestCount = -1;
  for (int i = 0; i < values.GetSize(); ++i) {
    int count = 0;
    // Counting only later entries is enough, because the first occurrence of a value sees all its
    // repeats. For "A", "B", "a" the counts are 1, 0 and 0, so "A" wins in its first spelling.
    for (int j = i + 1; j < values.GetSize(); ++j)
      if (values[j].CompareNoCase(values[i]) == 0) ++count;
    if (count > bestCount) {
      best = i;
      bestCount = count;
    }
  }
  return best < 0 ? CString() : values[best];
}

}  // namespace pxa
