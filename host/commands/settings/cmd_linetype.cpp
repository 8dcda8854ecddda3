// LINETYPE: lists the linetypes of a linetype file, loads them into the drawing and sets the
// current linetype.
#include <string>

#include "host/base/codepage.h"
#include "host/commands/files/file_prompt.h"
#include "host/commands/settings/settings_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/linetype_load.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/findfile.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/sysvars.h"
#include "host/gi/linetype.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// Offers three options in a loop: list the linetypes of a file, load them into the working
// database, or set the current linetype. Listing and loading share their prompts, first a name
// pattern and then a file, which is searched for and handed on as a UTF-8 path. Setting the
// current linetype reads no file; it accepts BYLAYER, BYBLOCK or a linetype already in the
// drawing, so a load has to come first for others. A cancel inside an option returns to the option
// prompt.
constexpr const wchar_t* kDefaultFile = L"acadiso.lin";

// The linetype file asked for, found on the support path; empty when cancelled or not found.
std::string askLinetypeFile() {
  // Enter leaves the name empty and so picks the default file, whereas an empty return value tells
  // the caller to stop. The message for a file not found has been printed by then.
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter name of linetype file <acadiso.lin>: ", name)) return {};
  if (name.empty()) name = kDefaultFile;
  wchar_t found[4096];
  if (acedFindFile(name.c_str(), found) != RTNORM) {
    acutPrintf(L"\nCannot find file \"%ls\".", name.c_str());
    return {};
  }
  return wideToUtf8(found);
}

// Enter turns into "*", which matches every name in the file, so false is left to mean that the
// prompt gave no answer.
bool askNames(const wchar_t* prompt, std::wstring& names) {
  wchar_t text[512];
  if (acedGetString(1, prompt, text) != RTNORM) return false;
  names = text[0] ? text : L"*";
  return true;
}

void listFile() {
  std::wstring names;
  if (!askNames(L"\nEnter linetype(s) to list <*>: ", names)) return;
  const std::string path = askLinetypeFile();
  AcGiLinetypeFile file;
  if (path.empty()) return;
  // A failed read still counts as usable when it delivered some linetypes; those are listed, and
  // the message appears only when there are none.
  if (!acgiLoadLinetypeFile(path, file) && file.linetypes.empty()) {
    acutPrintf(L"\nCannot read the linetype file.");
    return;
  }
  acutPrintf(L"\n\nLinetypes defined in file %ls:\nName                   Description",
             utf8ToWideLenient(path).c_str());
  for (const AcGiLinetype& linetype : file.linetypes)
    if (acutWcMatch(linetype.name.c_str(), names.c_str()) == RTNORM)
      acutPrintf(L"\n%-22ls %ls", linetype.name.c_str(), linetype.description.c_str());
}

void load() {
  std::wstring names;
  if (!askNames(L"\nEnter linetype(s) to load: ", names)) return;
  const std::string path = askLinetypeFile();
  if (path.empty()) return;
  PxaLinetypeLoad result;
  // The lambda picks the linetypes by name, and the result separates those newly loaded from those
  // the drawing already had. Both lists are printed whatever the status is.
  const Acad::ErrorStatus es = pxaLoadLinetypes(
      pxaWorkingDatabase(),
      [&](const std::wstring& name) { return acutWcMatch(name.c_str(), names.c_str()) == RTNORM; },
      path, result);
  if (es == Acad::eKeyNotFound)
    acutPrintf(L"\nNo matching linetype found in the file.");
  else if (es != Acad::eOk)
    acutPrintf(L"\nCannot read the linetype file.");
  for (const std::wstring& name : result.loaded)
    acutPrintf(L"\nLinetype %ls loaded.", name.c_str());
  for (const std::wstring& name : result.present)
    acutPrintf(L"\nLinetype %ls is already loaded.", name.c_str());
}

void setCurrent() {
  wchar_t text[256];
  if (acedGetString(1, L"\nSpecify linetype name <BYLAYER>: ", text) != RTNORM) return;
  std::wstring name = text[0] ? text : L"BYLAYER";
  AcDbDatabase* db = pxaWorkingDatabase();
  AcDbObjectId id;
  if (rxEqualNoCase(name, L"BYLAYER"))
    id = db->byLayerLinetype();
  else if (rxEqualNoCase(name, L"BYBLOCK"))
    id = db->byBlockLinetype();
  else {
    Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForRead);
    if (!table || table->getAt(name.c_str(), id) != Acad::eOk) {
      acutPrintf(L"\nLinetype %ls not found.  Use the Load option to load it.", name.c_str());
      return;
    }
  }
  // Takes the spelling from the record, so that typing "bylayer" passes the stored name on to
  // CELTYPE rather than the typed one.
  name = acdbSymbolName(id);
  db->setCeltype(id);
  resbuf rb{};
  rb.restype = RTSTR;
  // The buffer points into name, which must stay alive and unchanged until acedSetVar returns.
  rb.resval.rstring = name.data();
  acedSetVar(L"CELTYPE", &rb);
}

}  // namespace

namespace hostcmd {

void linetypeCommand() {
  if (!pxaWorkingDatabase()) return;
  acutPrintf(L"\nCurrent line type set to: %ls", pxaFormatSysVar(L"CELTYPE").c_str());
  for (;;) {
    wchar_t kw[16];
    acedInitGet(0, L"? Load Set");
    if (acedGetKword(L"\nEnter an option [?/Load/Set]: ", kw) != RTNORM) return;
    const std::wstring option = kw;
    if (option == L"?")
      listFile();
    else if (option == L"Load")
      load();
    else
      setCurrent();
  }
}

}  // namespace hostcmd
