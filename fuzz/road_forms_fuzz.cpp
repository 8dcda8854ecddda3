// Fuzzes the road form library Roadsect.dat as setwid's dialog reads it, through the modules'
// parameter-file reader: whatever the bytes, it reads within them and gives whole lists or none;
// lists that read whole, written, read and written again give the same bytes twice.
#include <cstdint>
#include <string>
#include <vector>

#include "object/road/cross_sections/section_forms.h"
#include "parameter_fuzz.h"

namespace {

object::SectionForms sampleForms() {
  object::SectionForms forms;
  forms[0].push_back(object::makeSectionForm(0, {3, 5, 14, 5, 3}));
  forms[2].push_back(object::makeSectionForm(2, {3, 4.5, 6, 2, 15, 2, 6, 4.5, 3}));
  return forms;
}

}  // namespace

// The library, and damaged ones as they are found: zeroed, with bytes after the last list, and
// cut inside a record.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::vector<BYTE> whole = object::sectionFormsBytes(sampleForms());
  std::vector<BYTE> longer = whole;
  longer.insert(longer.end(), {'x', 'y', 'z'});
  writeParameterSeed("Roadsect.dat", whole);
  writeParameterSeed("zeroed.dat", std::vector<BYTE>(whole.size(), 0));
  writeParameterSeed("bytes-after.dat", longer);
  writeParameterSeed("cut.dat", std::vector<BYTE>(whole.begin(), whole.begin() + 60));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);
  {
    // Lists that break off are emptied, those there before included.
    CMemFile file(input);
    CArchive in(&file, CArchive::load);
    object::SectionForms forms;
    forms[1].push_back(object::SectionForm{});
    if (!object::readSectionForms(in, forms))
      for (const auto& list : forms)
        if (!list.empty()) __builtin_trap();
  }
  readAndRoundTrip<object::SectionForms>(data, size, object::readSectionForms,
                                         object::sectionFormsBytes);
  return 0;
}
