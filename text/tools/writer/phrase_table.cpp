/*
 * Keeps the phrase library as a fixed grid of kLists lists by kStrings strings: slot 0 holds a
 * list's title, the others its phrases, and an empty string is a free slot. load and save move the
 * whole grid in the same order, free slots included, so a string's place in the file tells its
 * list and slot. The editing methods change only memory; the caller saves.
 */
#include "text/tools/writer/phrase_table.h"

#include "host/base/archive.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace text {

int PhraseTable::loadStrings(CArchive& ar) {
  int read = 0;
  for (auto& list : strings_)
    for (CString& string : list) {
      // Read into a local first: after a break the string at hand stays empty and those read
      // before it are kept.
      CString value;
      ar >> value;
      if (!ar.ok()) return read;
      string = value;
      ++read;
    }
  return read;
}

plandb::ParameterFileRead PhraseTable::load(const CString& path) {
  *this = PhraseTable();
  int read = 0;
  Acad::ErrorStatus broke = Acad::eOk;
  plandb::ParameterFileRead file = plandb::readParameterFile(path, [&](CArchive& ar) {
    read = loadStrings(ar);
    broke = ar.status();
    return true;
  });
  // Adds how far the reading came, unless every string was read and the damage lies elsewhere.
  if (file.state == plandb::ParameterFileState::kDamaged && read < kLists * kStrings) {
    CString ends;
    ends.Format(L"; 读了%d个字符串(共%d个)后中断(%s)", read, kLists * kStrings,
                M_StatusReason(broke).GetString());
    file.why += ends;
  }
  return file;
}

bool PhraseTable::save(const CString& path, CString& why) const {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    for (const auto& list : strings_)
      for (const CString& string : list) ar << string;
    // Closing flushes the archive, so the bytes taken below are complete.
    ar.Close();
  }
  return plandb::writeParameterFile(path, memory.bytes(), why);
}

std::vector<CString> PhraseTable::titles() const {
  std::vector<CString> titles;
  for (const auto& list : strings_)
    if (!list[0].IsEmpty()) titles.push_back(list[0]);
  return titles;
}

int PhraseTable::findList(const CString& title) const {
  for (int list = 0; list < kLists; ++list)
    if (strings_[list][0] == title) return list;
  return -1;
}

std::vector<CString> PhraseTable::phrases(int list) const {
  std::vector<CString> phrases;
  for (int slot = 1; slot < kStrings; ++slot)
    if (!strings_[list][slot].IsEmpty()) phrases.push_back(strings_[list][slot]);
  return phrases;
}

int PhraseTable::addList(const CString& title) {
  for (int list = 0; list < kLists; ++list) {
    if (!strings_[list][0].IsEmpty()) continue;
    // A list counts as free by its title alone, so phrases left in its other slots are cleared.
    strings_[list].fill(CString());
    strings_[list][0] = title;
    return list;
  }
  return -1;
}

bool PhraseTable::listIsEmpty(int list) const {
  for (int slot = 1; slot < kStrings; ++slot)
    if (!strings_[list][slot].IsEmpty()) return false;
  return true;
}

// Takes every empty list of that title; OnRemoveLibrary drops as many combo entries as the count
// returned.
int PhraseTable::removeEmptyLists(const CString& title) {
  int removed = 0;
  for (int list = 0; list < kLists; ++list) {
    if (strings_[list][0] != title || !listIsEmpty(list)) continue;
    strings_[list][0].Empty();
    ++removed;
  }
  return removed;
}

// Fills the first gap: with slots 1 and 3 taken, the phrase goes into 2.
bool PhraseTable::addPhrase(int list, const CString& phrase) {
  for (int slot = 1; slot < kStrings; ++slot) {
    if (!strings_[list][slot].IsEmpty()) continue;
    strings_[list][slot] = phrase;
    return true;
  }
  return false;
}

// Of equal phrases only the first goes, and its slot stays free for addPhrase.
bool PhraseTable::removePhrase(int list, const CString& phrase) {
  for (int slot = 1; slot < kStrings; ++slot) {
    if (strings_[list][slot] != phrase) continue;
    strings_[list][slot].Empty();
    return true;
  }
  return false;
}

bool phraseFilePath(CString& path) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return false;
  path = folder + L"usertext.dat";
  return true;
}

}  // namespace text
