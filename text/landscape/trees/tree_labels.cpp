/*
 * Reads numbered tree labels from a drawing layer and prepares them for a numbered list.
 * collectLabels turns a text that carries a name in its extended data into a number and name pair,
 * and sortLabels orders the pairs in place. listEntryText and listEntryPosition then give the
 * wording and the place of one entry.
 */
#include "text/landscape/trees/tree_labels.h"

#include <utility>

#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/xdata.h"

namespace text {

int labelNumber(const CString& text) {
  long long value = 0;
  for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    // Tested after every digit, so the next multiplication stays within long long however long the
    // text is; "12a" gives 12.
    if (value > 2147483647) return 2147483647;
  }
  return static_cast<int>(value);
}

CString listEntryText(int number, const CString& name) {
  CString head;
  head.Format(L"%d.      ", number);
  // 7 gives "7." and four blanks, 12 gives "12." and three, so the names begin at the same
  // character.
  return head.Left(6) + name;
}

void sortLabels(std::vector<TreeLabel>& labels) {
  for (size_t j = 0; j < labels.size(); ++j) {
    size_t smallest = j;
    for (size_t i = j + 1; i < labels.size(); ++i)
      if (labels[i].number < labels[smallest].number) smallest = i;
    if (labels[smallest].number < labels[j].number) std::swap(labels[smallest], labels[j]);
  }
}

AcGePoint3d listEntryPosition(const AcGePoint3d& insertion, int i, int columns, double height) {
  // columns must be above zero, as it divides here. With 3 columns, entry 4 stands in row 1,
  // column 1.
  const int row = i / columns;
  const int column = i % columns;
  return {insertion.x + 20 * height * column, insertion.y - 2 * height * row, 0};
}

std::vector<TreeLabel> collectLabels(const CString& layer) {
  std::vector<TreeLabel> labels;
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"text", 8, layer.GetString(), -4,
                                   L"AND>", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return labels;
  const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name());
  if (!members) return labels;
  for (const PxaSelectedEntity& member : *members) {
    Opened<AcDbText> text(member.id, AcDb::kForRead);
    CString name;
    if (!text || !M_GetXdata(text.get(), kLabelApplication, name)) continue;
    labels.push_back({labelNumber(text->textStringCopy()), name});
  }
  return labels;
}

}  // namespace text
