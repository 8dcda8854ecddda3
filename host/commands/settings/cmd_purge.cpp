// PURGE: removes blocks, layers, linetypes and text styles that nothing in the drawing uses.
#include <set>
#include <string>
#include <vector>

#include "host/commands/settings/settings_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"

namespace {

// Erases unused table records of one kind or of all four, restricted to a name pattern and, if
// wanted, confirmed one by one. The command gathers the answers, then calls purgeTable for each
// chosen kind and repeats the round until one erases nothing. The set of ids already asked about
// is shared by all rounds, so a refusal holds until the command ends.
enum Kind { kBlocks, kLayers, kLinetypes, kStyles, kKinds };

// The keyword must match the one given to acedInitGet, since the command selects kinds by
// comparing the two. The member pointer lets one function serve all four tables.
struct KindInfo {
  const wchar_t* keyword;
  const wchar_t* label;  // as the verify question names one
  AcDbObjectId (AcDbDatabase::*table)() const;
};
constexpr KindInfo kKindInfo[kKinds] = {
    {L"Blocks", L"block", &AcDbDatabase::blockTableId},
    {L"LAyers", L"layer", &AcDbDatabase::layerTableId},
    {L"LTypes", L"linetype", &AcDbDatabase::linetypeTableId},
    {L"STyles", L"text style", &AcDbDatabase::textStyleTableId},
};

// Asks about one record when verifying (once: a record kept is not asked again); true to purge it.
bool confirmed(bool verify, const KindInfo& kind, AcDbObjectId id, const std::wstring& name,
               std::set<AcDbObjectId>& kept) {
  if (!verify) return true;
  if (kept.count(id)) return false;
  // Recorded before the answer is known: a record to be purged is erased and needs no second
  // question, and a refused one must not come up again in the next round.
  kept.insert(id);
  wchar_t kw[8] = L"No";
  acedInitGet(0, L"Yes No");
  const std::wstring prompt =
      L"\nPurge " + std::wstring(kind.label) + L" \"" + name + L"\"? [Yes/No] <N>: ";
  // Anything but a clear Yes, be it Enter or a cancel, keeps the record.
  return acedGetKword(prompt.c_str(), kw) == RTNORM && kw[0] == L'Y';
}

// One pass over a table; the number purged.
int purgeTable(AcDbDatabase* db, const KindInfo& kind, const std::wstring& names, bool verify,
               std::set<AcDbObjectId>& kept) {
  // Ids are copied out so that the table is released before its records are opened for write and
  // erased.
  AcDbObjectIdArray ids;
  {
    Opened<AcDbSymbolTable> table((db->*kind.table)(), AcDb::kForRead);
    if (table)
      for (const AcDbObjectId& id : table->recordIds()) ids.append(id);
  }
  // This purge erases nothing itself; it strikes from the array the ids that are still in use, and
  // the loop below erases what remains.
  if (db->purge(ids) != Acad::eOk) return 0;
  int purged = 0;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    Opened<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
    std::wstring name;
    if (!record || record->getName(name) != Acad::eOk ||
        acutWcMatch(name.c_str(), names.c_str()) != RTNORM)
      continue;
    if (!confirmed(verify, kind, id, name, kept)) continue;
    if (record->erase() != Acad::eOk) continue;
    acutPrintf(L"\nDeleting %ls \"%ls\".", kind.label, name.c_str());
    ++purged;
  }
  return purged;
}

}  // namespace

namespace hostcmd {

void purgeCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  wchar_t kw[16];
  // Enter is refused here, as there is no default kind.
  acedInitGet(RSG_NONULL, L"Blocks LAyers LTypes STyles All");
  if (acedGetKword(L"\nEnter type of unused objects to purge [Blocks/LAyers/LTypes/STyles/All]: ",
                   kw) != RTNORM)
    return;
  const std::wstring kind = kw;
  wchar_t text[256];
  if (acedGetString(1, L"\nEnter name(s) to purge <*>: ", text) != RTNORM) return;
  const std::wstring names = text[0] ? text : L"*";
  wchar_t verify[8] = L"Yes";
  acedInitGet(0, L"Yes No");
  if (acedGetKword(L"\nVerify each name to be purged? [Yes/No] <Y>: ", verify) == RTCAN) return;
  int total = 0;
  std::set<AcDbObjectId> kept;
  // Purging one thing may leave others unused (a block's layers): go on while anything goes.
  for (int purged = 1; purged;) {
    purged = 0;
    for (const KindInfo& info : kKindInfo)
      if (kind == L"All" || kind == info.keyword)
        purged += purgeTable(db, info, names, verify[0] == L'Y', kept);
    total += purged;
  }
  if (!total)
    acutPrintf(L"\nNo unreferenced %ls found.", kind == L"All" ? L"objects" : kind.c_str());
}

}  // namespace hostcmd
