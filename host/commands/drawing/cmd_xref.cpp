// XREF: attaches a drawing file as an external reference and binds references into ordinary
// blocks.
#include <cwchar>
#include <filesystem>
#include <string>

#include "host/base/paths.h"
#include "host/commands/drawing/block_placement.h"
#include "host/commands/drawing/blockimport.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/commands/files/file_prompt.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/xref.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/gi/utf8.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

AcDbObjectId blockNamed(const std::wstring& name) { return pxaBlockNamed(pxaWorkingDatabase(), name); }

// The file as an absolute path with ".dwg" added when it has no extension.
std::wstring drawingPath(const std::wstring& answer) {
  std::filesystem::path path(acgiToUtf8(std::wstring(normalizePath(answer.c_str()))));
  if (!path.has_extension()) path += ".dwg";
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return acgiFromUtf8((error ? path : absolute).string());
}

// The two names are one file (through links and other spellings too).
bool sameFile(const std::wstring& one, const wchar_t* other) {
  if (one.empty() || !other || !*other) return false;
  std::error_code error;
  return std::filesystem::equivalent(nativePath(one.c_str()), nativePath(other), error) && !error;
}

// The block of the attached drawing: the reference of that name when it names the same file,
// else a new one.
AcDbObjectId xrefBlock(const std::wstring& path) {
  const std::wstring name = acgiFromUtf8(std::filesystem::path(acgiToUtf8(path)).stem().string());
  AcDbObjectId block = blockNamed(name);
  if (!block.isNull()) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (record && acdbXrefPathName(record.get()) == path) return block;
    acutPrintf(L"\nA block named \"%ls\" is in the drawing already.", name.c_str());
    return {};
  }
  // A drawing showing itself adds nothing: the loop would only be cut when it is read.
  if (sameFile(path, pxaWorkingDatabase()->originalFileName())) {
    pxaTellFileFailure(L"Cannot attach", path,
                       L"it is the drawing itself, which cannot be its own external reference.");
    return {};
  }
  std::wstring why;
  if (acdbAttachXref(pxaWorkingDatabase(), path.c_str(), name.c_str(), block, &why) != Acad::eOk) {
    pxaTellFileFailure(L"Cannot attach", path, why);
    return {};
  }
  return block;
}

// Why the block of that name cannot be bound, as a sentence.
std::wstring bindRefusal(const std::wstring& name, AcDbObjectId block) {
  if (block.isNull()) return L"the drawing has no external reference named \"" + name + L"\".";
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (record && acdbIsXref(record.get()))
    return L"its drawing " + acdbXrefPathName(record.get()) + L" is not loaded.";
  return L"it is no external reference.";
}

void attach() {
  std::wstring answer;
  if (!pxaAskFileName(L"\nEnter name of file to attach: ", answer) || answer.empty()) return;
  const std::wstring path = drawingPath(answer);
  const AcDbObjectId block = xrefBlock(path);
  if (block.isNull()) {
    pxaFailCommand();
    return;
  }
  AcDbBlockReference* ref = pxaAskPlacedReference(block);
  if (!ref) return;
  if (pxaAppendToCurrentSpace(ref).isNull()) {
    pxaFailCommand();
    return;
  }
  acutPrintf(L"\nAttach Xref \"%ls\": %ls", fileNameOf(path.c_str()).GetString(), path.c_str());
}

// Names separated by commas, each an external reference of the drawing.
void bind() {
  wchar_t text[1024];
  if (acedGetString(1, L"\nEnter xref name(s) to bind: ", text) != RTNORM) return;
  std::wstring names = text;
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t comma = names.find(L',', start);
    if (comma == std::wstring::npos) comma = names.size();
    const std::wstring name = names.substr(start, comma - start);
    start = comma + 1;
    if (name.empty()) continue;
    const AcDbObjectId block = blockNamed(name);
    if (Acad::ErrorStatus es = acdbBindXref(block); es != Acad::eOk) {
      const std::wstring why = es == Acad::eNotApplicable || block.isNull()
                                   ? bindRefusal(name, block)
                                   : pxaNotBroughtIn(es);
      acutPrintf(L"\nCannot bind \"%ls\": %ls\n", name.c_str(), why.c_str());
      pxaFailCommand();
      return;
    }
    acutPrintf(L"\nXref \"%ls\" bound.", name.c_str());
  }
}

}  // namespace

namespace hostcmd {

void xrefCommand() {
  if (!pxaWorkingDatabase()) return;
  acedInitGet(0, L"Attach Bind");
  wchar_t option[32] = L"Attach";
  const int rc = acedGetKword(L"\nEnter an option [Attach/Bind] <Attach>: ", option);
  if (rc != RTNORM && rc != RTNONE) return;
  if (rxEqualNoCase(option, L"Bind"))
    bind();
  else
    attach();
}

}  // namespace hostcmd
