// Cross-section forms, the entries of the form library Roadsect.dat, and their archive record:
// four int32 counts, one per section kind, each followed by that many records (name, int32 kind,
// float64 total width, float64 red-line width, 11 float64 strip widths). Host only, so that the
// reader can be fuzzed on its own.
#pragma once

#include <array>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "object/road/cross_sections/road_sections.h"

namespace object {

// A form name keeps at most this many characters.
constexpr int kMostFormName = 78;

struct SectionForm {
  CString name;
  int kind = 0;
  StripWidths widths{};  // a form of kind k uses the first 5, 7, 9 or 11
  double total = 0;
  double red = 0;
  bool operator==(const SectionForm&) const = default;
};

// One list of forms per section kind; a form keeps the kind it was stored with.
using SectionForms = std::array<std::vector<SectionForm>, kSectionKinds>;

// The form of a row of widths: its name (cut to kMostFormName), the kind, the whole row and the
// totals of the kind's strips.
SectionForm makeSectionForm(int kind, const StripWidths& widths);

// Reads the four lists in order, names cut to kMostFormName. False when the data ends early or a
// count is more than the data left can hold; the lists are then emptied.
bool readSectionForms(CArchive& ar, SectionForms& forms);
void writeSectionForms(CArchive& ar, const SectionForms& forms);
// The bytes of a library of the lists, as writeSectionForms stores them.
std::vector<BYTE> sectionFormsBytes(const SectionForms& forms);

}  // namespace object
