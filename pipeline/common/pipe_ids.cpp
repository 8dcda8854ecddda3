#include "pipeline/common/pipe_ids.h"

#include "host/base/file.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"

namespace pipeline {
namespace {

const wchar_t* const kLinetypeFile = L"acadiso.lin";

template <class Pipe>
int opensAs(AcDbObjectId id) {
  Opened<Pipe> pipe(id, AcDb::kForRead);
  return pipe ? 1 : 0;
}

bool hasLinetype(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  AcDbLinetypeTable* opened = nullptr;
  if (db->getLinetypeTable(opened, AcDb::kForRead) != Acad::eOk) return false;
  Opened<AcDbLinetypeTable> table(opened);
  return table && table->getAt(name.GetString(), id) == Acad::eOk;
}

// Why the linetype did not come from the file: it cannot be read, or it lacks the name.
CString linetypeFileReason(const CString& file, const CString& name, Acad::ErrorStatus loaded) {
  std::string bytes;
  std::wstring unread;
  if (loaded == Acad::eFileNotFound && !readWholeFile(file.GetString(), bytes, &unread))
    return M_FileReason(file, L"the file cannot be read (" + CString(unread) + L")");
  if (loaded == Acad::eFileNotFound || loaded == Acad::eKeyNotFound)
    return M_FileReason(file, L"no linetype " + name + L" in it");
  return M_FileReason(file, M_StatusReason(loaded));
}

// The linetype from the system folder's file, or 0 and why not.
int loadSysLinetype(const CString& name, AcDbObjectId& id, CString& why) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || name.IsEmpty()) {
    why = db ? L"no linetype named" : L"no drawing is open";
    return 0;
  }
  CString folder;
  if (!M_GetPxaSysDir(folder)) {
    if (hasLinetype(db, name, id)) return 1;
    why = M_FileReason(kLinetypeFile, plandb::installationProblem());
    return 0;
  }
  const CString file = folder + kLinetypeFile;
  // A name the drawing has already is refused by the load; the look-up settles it.
  const Acad::ErrorStatus loaded = db->loadLineTypeFile(name.GetString(), file.GetString());
  if (hasLinetype(db, name, id)) return 1;
  why = linetypeFileReason(file, name, loaded);
  return 0;
}

}  // namespace

int M_IsDrainId(AcDbObjectId id) { return opensAs<AcdbPxaxgDrain>(id); }
int M_IsRainId(AcDbObjectId id) { return opensAs<AcdbPxaxgRain>(id); }
int M_IsSewageId(AcDbObjectId id) { return opensAs<AcdbPxaxgSewage>(id); }
int M_IsSupwtId(AcDbObjectId id) { return opensAs<AcdbPxaxgSupwt>(id); }

int M_LoadSysLinetype(const CString& name, AcDbObjectId& id, CString* why) {
  CString reason;
  const int found = loadSysLinetype(name, id, reason);
  if (!found && why) *why = reason;
  return found;
}

bool loadCommandLinetype(const CString& name, AcDbObjectId& id) {
  CString why;
  if (M_LoadSysLinetype(name, id, &why)) return true;
  M_ReportFailure(L"\n线型" + name + L"无法加载, 命令结束!", why);
  return false;
}

}  // namespace pipeline
