// setwid for the tests: an installation with its data folder, Roadsect.dat bytes, and what the
// dialog showed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/cross_sections/cross_sections_memory.h"
#include "object/road/cross_sections/section_forms.h"
#include "object/tests/support/road_fixture.h"
#include "plandb/helpers/tests/test_dist.h"

namespace sectiontest {

// Roadsect.dat as the system writes it.
class FormBytes {
 public:
  FormBytes& int32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  FormBytes& real(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
  }
  // A marked UTF-16 string with a length of one byte (below 255 units).
  FormBytes& text(const std::wstring& s) {
    bytes_.insert(bytes_.end(), {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(s.size())});
    return units(s);
  }
  FormBytes& units(const std::wstring& s) {
    for (wchar_t c : s) {
      bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return *this;
  }
  FormBytes& raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
  }
  // One record: name, kind, total, red-line width, the 11 widths (those given, then 0).
  FormBytes& record(const std::wstring& name, int kind, double total, double red,
                    const std::vector<double>& widths) {
    text(name).int32(kind).real(total).real(red);
    for (size_t i = 0; i < 11; ++i) real(i < widths.size() ? widths[i] : 0);
    return *this;
  }
  FormBytes& truncate(size_t drop) {
    bytes_.resize(bytes_.size() - drop);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// One form record of the library.
struct FormRecord {
  std::wstring name;
  int kind;
  double total, red;
  std::vector<double> widths;
};

// A library whose list of section kind 0 holds the records, the other lists empty.
inline std::vector<std::uint8_t> firstListLibrary(std::initializer_list<FormRecord> records) {
  FormBytes bytes;
  bytes.int32(static_cast<std::int32_t>(records.size()));
  for (const FormRecord& r : records) bytes.record(r.name, r.kind, r.total, r.red, r.widths);
  return bytes.int32(0).int32(0).int32(0).bytes();
}

// A fresh module, a drawing, an installation of its own and the dialog played by the test.
class CrossSections : public roadtest::RoadTest {
 protected:
  CrossSections() { makeFolders(folderOf(file)); }
  void install(const std::vector<std::uint8_t>& bytes) const {
    dist.write(L"data/Code2011/Roadsect.dat", bytes);
  }
  // The library's bytes; empty when there is none.
  std::vector<std::uint8_t> filed(const CString& path) const {
    std::string bytes;
    if (!readWholeFile(path.GetString(), bytes)) return {};
    return {bytes.begin(), bytes.end()};
  }
  std::vector<std::uint8_t> filed() const { return filed(file); }
  // Runs setwid on the dialog actions and the command-line answers after them.
  void setwid(std::initializer_list<const wchar_t*> dialog,
              std::initializer_list<std::wstring> answers = {}) {
    play(dialog);
    ScriptedAnswers queue(answers);
    object::setwid();
    EXPECT_EQ(queue.remaining(), 0u) << transcript();
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
  }
  // The transcript holds a line that starts so (a control as "show" lists it: its number, kind
  // and text, a combo box then its choice and items).
  bool showed(const std::string& start) const { return shownFrom(transcript(), start); }
  static bool shownFrom(const std::string& text, const std::string& start) {
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
      const size_t end = at + start.size();
      if ((at == 0 || text[at - 1] == '\n') &&
          (end == text.size() || text[end] == '\n' || text[end] == ' '))
        return true;
    }
    return false;
  }
  TestDist dist;
  CString file = joinPath(dist.path(), L"data/Code2011/Roadsect.dat");
};

}  // namespace sectiontest
