#include "object/road/cross_sections/road_forms_library.h"

#include "host/base/file.h"
#include "plandb/helpers/registry_folders.h"

namespace object {
namespace {

constexpr const wchar_t* kFileName = L"Roadsect.dat";
constexpr const wchar_t* kKeptSuffix = L".bak";

}  // namespace

CString RoadFormsLibrary::path() {
  CString folder;
  M_GetPxaDataDir(folder);
  return folder + kFileName;
}

void RoadFormsLibrary::load(SectionForms& forms) {
  for (std::vector<SectionForm>& list : forms) list.clear();
  damaged_ = false;
  CFile file;
  if (!file.Open(path(), CFile::modeRead)) return;
  CArchive ar(&file, CArchive::load);
  damaged_ = !readSectionForms(ar, forms);
}

bool RoadFormsLibrary::save(const SectionForms& forms, std::wstring& why) {
  const CString target = path();
  if (damaged_) {
    std::string bytes;
    if (readWholeFile(target, bytes) && !writeFileAtomically(target + kKeptSuffix, bytes, &why))
      return false;
  }
  if (!pxaWriteArchiveFile(
          target, [&](CArchive& ar) { writeSectionForms(ar, forms); }, &why))
    return false;
  damaged_ = false;
  return true;
}

}  // namespace object
