// A run's life, its ids, its length and the enabler's shared routines under its name.
#include "plandb/entities/pipes/pipe_run.h"

#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"

namespace plandb {

// The kind is kept by reference and not copied, so it must outlive the run; the constants in
// pipe_fields.h do.
PipeRun::PipeRun(const pipes::RunKind& kind) : kind_(kind) {}

PipeRun::~PipeRun() = default;

Acad::ErrorStatus PipeRun::setId(AcDbObjectId& field, AcDbObjectId id) {
  assertWriteEnabled();
  field = filing::isLive(id) ? id : AcDbObjectId::kNull;
  return Acad::eOk;
}

// The pointer leads into the vector, so inserting or erasing wells can invalidate it.
const pipes::Well* PipeRun::wellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_.wells.size())) return nullptr;
  return &m_.wells[static_cast<std::size_t>(index)];
}

double PipeRun::M_GetLength() const {
  double length = 0;
  // Starting at 1 gives 0 for a run of no wells or one. Heights count: (0, 0, 0), (3, 4, 0), (3,
  // 4, 12) gives 5 + 12 = 17.
  for (std::size_t i = 1; i < m_.wells.size(); ++i)
    length += m_.wells[i - 1].position.distanceTo(m_.wells[i].position);
  return length;
}

// The leading :: picks the global routine; without it the method would call itself without end.
void PipeRun::M_WriteStr(AcDbDwgFiler* filer, CString text) const { ::M_WriteStr(filer, text); }

void PipeRun::M_ReadStr(AcDbDwgFiler* filer, CString& text) const { ::M_ReadStr(filer, text); }

void PipeRun::M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const {
  filing::writeHardId(filer, id);
}

CString PipeRun::M_GetMatName(AcDbObjectId id) const { return filing::quotedMaterialName(id); }

CString PipeRun::M_GetStyleName(AcDbObjectId id) const { return filing::quotedRecordName(id); }

void PipeRun::M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                          CString rightValue) const {
  ::M_PrintList(leftLabel, leftValue, rightLabel, rightValue);
}

GravityRun::GravityRun(const pipes::RunKind& kind, const wchar_t* nameLabel,
                       const wchar_t* lineTypeLabel)
    : PipeRun(kind), nameLabel_(nameLabel), lineTypeLabel_(lineTypeLabel) {
  // Set here because the shared default is 0. Records before version 3 lack this field and keep
  // the value, so their wells stay shown.
  m_.fields.viewcirflg = 1;
}

}  // namespace plandb
