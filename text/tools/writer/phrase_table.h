// The phrase library of the text writer: 50 lists of 500 strings, string 0 of a list its title
// and strings 1 to 499 its phrases. A list without a title and a phrase slot left empty are free.
// The file usertext.dat holds exactly the 25000 strings as archive strings, list after list.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace text {

class PhraseTable {
 public:
  static constexpr int kLists = 50;
  static constexpr int kStrings = 500;  // the title and 499 phrase slots

  // Reads the file into the table (every string empty first). A missing file leaves the table
  // empty; one that ends or fails before the last string keeps the strings read, and the answer
  // is damaged with the byte, the strings read and the archive's error in its reason.
  plandb::ParameterFileRead load(const CString& path);
  // Writes the 25000 strings whole through a temporary file; false with the reason when the file
  // cannot be written.
  bool save(const CString& path, CString& why) const;

  const CString& at(int list, int slot) const { return strings_[list][slot]; }
  // The titles of the titled lists, in list order.
  std::vector<CString> titles() const;
  // The first list whose title is exactly this one; -1 when none.
  int findList(const CString& title) const;
  // The phrases of the list that are not empty, in slot order.
  std::vector<CString> phrases(int list) const;

  // Gives the first free list the title and empties its phrase slots: its index, or -1 when
  // every list has a title.
  int addList(const CString& title);
  // Frees every list of exactly this title whose phrase slots are all empty: how many.
  int removeEmptyLists(const CString& title);
  // Puts the phrase into the first free slot of the list: false when the list is full.
  bool addPhrase(int list, const CString& phrase);
  // Empties the first slot of the list holding exactly this phrase: false when none does.
  bool removePhrase(int list, const CString& phrase);

 private:
  bool listIsEmpty(int list) const;
  // Reads strings in order until the archive fails: how many were read.
  int loadStrings(CArchive& ar);

  std::vector<std::array<CString, kStrings>> strings_ =
      std::vector<std::array<CString, kStrings>>(kLists);
};

// The phrase file of the current code standard's data folder; false without an installation.
bool phraseFilePath(CString& path);

}  // namespace text
