// Tree-number labels (a text of the number carrying the tree's name as extended data "BHDIM")
// and the numbered list that gathers them in rows and columns.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace text {

constexpr const wchar_t* kLabelApplication = L"BHDIM";

struct TreeLabel {
  int number = 0;
  CString name;
};

// The value of a label's leading digits; 0 when it begins with something else.
int labelNumber(const CString& text);
// The list entry: the number, a full stop and six blanks cut to six characters, then the name.
CString listEntryText(int number, const CString& name);
// In order of number: each place takes the first smallest number after it when that is smaller.
void sortLabels(std::vector<TreeLabel>& labels);
// Where entry i of a list of k columns stands: rows 2 h apart going down from the insertion
// point, columns 20 h apart.
AcGePoint3d listEntryPosition(const AcGePoint3d& insertion, int i, int columns, double height);

// The labels on the layer, in drawing order.
std::vector<TreeLabel> collectLabels(const CString& layer);

}  // namespace text
