/*
 * Builds form records and moves the four lists through an archive. The data carries no field tags,
 * so the reader and the writer must keep the same order of name, kind, total, red-line width and
 * 11 strips.
 */
#include "object/road/cross_sections/section_forms.h"

namespace object {
namespace {

// The fewest bytes a record takes: an unmarked empty name, the kind and 13 reals.
constexpr ULONGLONG kLeastRecordBytes = 1 + 4 + 13 * 8;

CString cutName(const CString& name) {
  return name.GetLength() > kMostFormName ? name.Left(kMostFormName) : name;
}

SectionForm readRecord(CArchive& ar) {
  SectionForm form;
  ar >> form.name >> form.kind >> form.total >> form.red;
  for (double& w : form.widths) ar >> w;
  // Cut only after the full name has been read, so that the archive stands at the right place for
  // the next record.
  form.name = cutName(form.name);
  return form;
}

}  // namespace

SectionForm makeSectionForm(int kind, const StripWidths& widths) {
  SectionForm form;
  form.name = cutName(formName(kind, widths));
  form.kind = kind;
  form.widths = widths;
  form.total = totalWidth(kind, widths);
  form.red = redLineWidth(kind, widths);
  return form;
}

bool readSectionForms(CArchive& ar, SectionForms& forms) {
  for (std::vector<SectionForm>& list : forms) list.clear();
  for (std::vector<SectionForm>& list : forms) {
    int count = 0;
    if (!ar.readCount(count, kLeastRecordBytes)) break;
    for (int i = 0; i < count && ar.ok(); ++i) list.push_back(readRecord(ar));
  }
  if (ar.ok()) return true;
  // The record that failed part way has already been added, and earlier lists may be full, so all
  // four are emptied.
  for (std::vector<SectionForm>& list : forms) list.clear();
  return false;
}

void writeSectionForms(CArchive& ar, const SectionForms& forms) {
  for (const std::vector<SectionForm>& list : forms) {
    ar << static_cast<int>(list.size());
    for (const SectionForm& form : list) {
      ar << form.name << form.kind << form.total << form.red;
      for (double w : form.widths) ar << w;
    }
  }
}

std::vector<BYTE> sectionFormsBytes(const SectionForms& forms) {
  CMemFile memory;
  {
    // The archive must end with this block, before the bytes are taken, so that what it still
    // buffers reaches the memory file.
    CArchive ar(&memory, CArchive::store);
    writeSectionForms(ar, forms);
  }
  return memory.bytes();
}

}  // namespace object
