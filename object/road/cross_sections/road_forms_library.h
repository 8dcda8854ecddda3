// The form library Roadsect.dat in the data folder of the current land-use code standard, read
// and written as the modules' other parameter files are.
#pragma once

#include <string>

#include "host/base/cstring.h"
#include "object/road/cross_sections/section_forms.h"
#include "plandb/helpers/parameter_file.h"

namespace object {

class RoadFormsLibrary {
 public:
  // The file's path ("Roadsect.dat" alone while there is no installation folder).
  static CString path();
  // Reads the four lists whole, or none: they are empty when the file is missing or could not be
  // read whole (cut short, a count past its end, bytes after the last list), and such a file's
  // bytes are kept beside as "Roadsect.dat.damaged".
  void load(SectionForms& forms);
  // What reading the file last came to, for telling and asking about a damaged one.
  const plandb::ParameterFileRead& read() const { return read_; }
  // Writes the lists whole through a temporary file renamed over the old one: true, or false
  // with the reason (the file is then as it was).
  bool save(const SectionForms& forms, std::wstring& why);

 private:
  plandb::ParameterFileRead read_;
};

}  // namespace object
