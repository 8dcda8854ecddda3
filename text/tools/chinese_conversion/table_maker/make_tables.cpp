// Writes the scrambled tables of chinese_tables.h as a source file from their readable source:
//   make_tables <chinese_tables.txt> <output.cpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "text/tools/chinese_conversion/chinese_tables.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "make_tables: %s\n", why.c_str());
  return 1;
}

void putCode(std::vector<unsigned char>& table, int index, int code) {
  table[2 * index] = code & 0xFF;
  table[2 * index + 1] = code >> 8 & 0xFF;
}

std::string arrayText(const char* name, const std::vector<unsigned char>& bytes) {
  std::ostringstream out;
  out << "const unsigned char " << name << "[" << bytes.size() << "] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % 24 == 0 ? "\n    " : " ") << int(bytes[i] ^ text::kTableScramble) << ",";
  }
  out << "\n};\n";
  return out.str();
}

int gbIndex(int code) { return ((code >> 8) - 0x81) * text::kGbColumns + (code & 0xFF) - 0x41; }
int big5Index(int code) {
  const int trail = code & 0xFF;
  return ((code >> 8) - 0xA1) * text::kBig5Columns + (trail <= 0xA0 ? trail - 0x40 : trail - 0x62);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: make_tables <chinese_tables.txt> <output.cpp>");
  std::ifstream in(argv[1]);
  if (!in) return fail(std::string("cannot read ") + argv[1]);
  std::vector<unsigned char> simplified(2 * text::kPairSlots), traditional(2 * text::kPairSlots);
  std::vector<unsigned char> gbToBig5(2 * text::kGbRows * text::kGbColumns);
  std::vector<unsigned char> big5ToGb(2 * text::kBig5Rows * text::kBig5Columns);
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x41; trail <= 0xFE; ++trail)
      putCode(gbToBig5, gbIndex(lead << 8 | trail), lead << 8 | trail);
  for (int lead = 0xA1; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail)
      if (trail <= 0x7E || trail >= 0xA1)
        putCode(big5ToGb, big5Index(lead << 8 | trail), lead << 8 | trail);

  int pairs = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line.substr(1));
    if (line[0] == 'S') {
      std::string s, t, sBytes, tBytes;
      std::wstring sWide, tWide;
      fields >> s >> t;
      if (!utf8ToWide(s, sWide) || !utf8ToWide(t, tWide) ||
          !wideToCodePage(CodePage::kGbk, sWide, sBytes) ||
          !wideToCodePage(CodePage::kGbk, tWide, tBytes) || sBytes.size() != 2 ||
          tBytes.size() != 2 || pairs == text::kPairSlots)
        return fail("line " + std::to_string(number) + ": no pair of GBK characters");
      for (int k = 0; k < 2; ++k) {
        simplified[2 * pairs + k] = static_cast<unsigned char>(sBytes[k]);
        traditional[2 * pairs + k] = static_cast<unsigned char>(tBytes[k]);
      }
      ++pairs;
      continue;
    }
    int from = 0, to = 0;
    fields >> std::hex >> from >> to;
    if (!fields) return fail("line " + std::to_string(number) + ": two hexadecimal codes expected");
    if (line[0] == 'G')
      putCode(gbToBig5, gbIndex(from), to);
    else if (line[0] == 'B')
      putCode(big5ToGb, big5Index(from), to);
    else
      return fail("line " + std::to_string(number) + ": unknown kind");
  }

  std::ofstream out(argv[2]);
  out << "// Made by the build from text/data/chinese_tables.txt; do not edit.\n"
      << "#include \"text/tools/chinese_conversion/chinese_tables.h\"\n\nnamespace text {\n\n"
      << "const int kChinesePairCount = " << pairs << ";\n"
      << arrayText("kSimplifiedList", simplified) << arrayText("kTraditionalList", traditional)
      << arrayText("kGbToBig5Table", gbToBig5) << arrayText("kBig5ToGbTable", big5ToGb)
      << "\n}  // namespace text\n";
  return out ? 0 : fail(std::string("cannot write ") + argv[2]);
}
