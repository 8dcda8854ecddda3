// The form library Roadsect.dat in the data folder of the current land-use code standard.
#pragma once

#include <string>

#include "host/base/cstring.h"
#include "object/road/cross_sections/section_forms.h"

namespace object {

class RoadFormsLibrary {
 public:
  // The file's path ("Roadsect.dat" alone while there is no installation folder).
  static CString path();
  // Reads the four lists. They are empty when the file is missing or damaged; a damaged file is
  // remembered, so that the next save first keeps it beside as "Roadsect.dat.bak".
  void load(SectionForms& forms);
  // The file read last was damaged.
  bool damaged() const { return damaged_; }
  // Writes the lists whole through a temporary file renamed over the old one: true, or false
  // with the reason (the file is then as it was).
  bool save(const SectionForms& forms, std::wstring& why);

 private:
  bool damaged_ = false;
};

}  // namespace object
