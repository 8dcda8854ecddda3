// Fuzzes the reader of the road form library Roadsect.dat: whatever the bytes, it reads within
// them and either gives whole lists or none; lists read, written, read and written again give the
// same bytes twice.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "object/road/cross_sections/section_forms.h"

namespace {

bool read(const std::vector<BYTE>& bytes, object::SectionForms& forms) {
  CMemFile file(bytes);
  CArchive in(&file, CArchive::load);
  return object::readSectionForms(in, forms);
}

std::vector<BYTE> written(const object::SectionForms& forms) {
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    object::writeSectionForms(out, forms);
  }
  return file.bytes();
}

std::string seed() {
  object::SectionForms forms;
  forms[0].push_back(object::makeSectionForm(0, {3, 5, 14, 5, 3}));
  forms[2].push_back(object::makeSectionForm(2, {3, 4.5, 6, 2, 15, 2, 6, 4.5, 3}));
  const std::vector<BYTE> bytes = written(forms);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "Roadsect.dat", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  object::SectionForms forms;
  if (!read(std::vector<BYTE>(data, data + size), forms)) {
    for (const auto& list : forms)
      if (!list.empty()) __builtin_trap();
    return 0;
  }
  const std::vector<BYTE> once = written(forms);
  object::SectionForms again;
  if (!read(once, again) || written(again) != once) __builtin_trap();
  return 0;
}
