/*
 * Finds the form library file and moves its four lists between disk and memory, keeping in read_
 * the outcome of the last load or successful save.
 */
#include "object/road/cross_sections/road_forms_library.h"

#include "plandb/helpers/registry_folders.h"

namespace object {
namespace {

constexpr const wchar_t* kFileName = L"Roadsect.dat";

}  // namespace

CString RoadFormsLibrary::path() {
  CString folder;
  M_GetPxaDataDir(folder);
  return folder + kFileName;
}

void RoadFormsLibrary::load(SectionForms& forms) {
  SectionForms read;
  read_ = plandb::readParameterFile(path(), [&](CArchive& ar) { return readSectionForms(ar, read); });
  if (read_.complete())
    forms = std::move(read);
  else
    for (std::vector<SectionForm>& list : forms) list.clear();
}

bool RoadFormsLibrary::save(const SectionForms& forms, std::wstring& why) {
  CString reason;
  if (!plandb::writeParameterFile(path(), sectionFormsBytes(forms), reason)) {
    why = reason.GetString();
    return false;
  }
  // The file now holds these lists, so an earlier damaged state no longer applies; a failed write
  // returns before this and keeps it.
  read_ = {};
  read_.path = path();
  read_.state = plandb::ParameterFileState::kComplete;
  return true;
}

}  // namespace object
