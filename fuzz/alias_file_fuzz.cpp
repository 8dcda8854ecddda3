// Fuzzes the reader of the host's command-alias file as the alias editor reads it: whatever the
// bytes, the rows it gives are written and read back to the same rows once written, and every
// byte of a row comes back as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "text/tools/aliases/alias_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "aliases.pgp",
                  "; comment\r\nA,         *ARC\r\nNOTEPAD,   notepad,   8,File to edit: ,\n"
                  "; a comment, with a comma\r\n\xB4\xF2,*PLOT\r\nlast,*LINE");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<text::AliasRow> rows =
      text::readAliasBytes(std::string(reinterpret_cast<const char*>(data), size));
  const std::string once = text::aliasFileBytes(rows);
  const std::vector<text::AliasRow> again = text::readAliasBytes(once);
  if (again.size() != rows.size()) fuzzBroken("alias_file", "a written row was lost");
  if (text::aliasFileBytes(again) != once) fuzzBroken("alias_file", "a second write differs");
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (again[i][text::kColumnAlias] != rows[i][text::kColumnAlias] ||
        again[i][text::kColumnCommand] != rows[i][text::kColumnCommand])
      fuzzBroken("alias_file", "an alias or its command did not come back");
  return 0;
}
