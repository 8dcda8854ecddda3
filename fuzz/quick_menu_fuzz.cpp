// Fuzzes the reader of the system menu file's pull-down items: whatever the bytes, every item it
// gives has a label inside its line and no line passes 499 bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "vexo/furniture/quick_menu/menu_items.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "pxa.mnu",
                  "***MENUGROUP=PXA\r\n***POP1\r\n[Files]\r\n[->Sub]\r\n[Open]^C^COPEN\r\n"
                  "[<-Close]^C^CCLOSE\r\n[--]\r\n***POP2\r\n[Tools]\r\n[Last]^C^CLAST");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<char> bytes(data, data + size);  // reads past the end are caught
  for (const vexo::MenuItem& item : vexo::ReadMenuItems({bytes.data(), bytes.size()}))
    if (item.line.Find(item.label) < 0 || item.line.GetLength() > 499) __builtin_trap();
  return 0;
}
