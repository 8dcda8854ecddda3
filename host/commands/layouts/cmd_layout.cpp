// LAYOUT: new, copy, rename, delete, set current and list the layouts of the drawing.
#include <string>

#include "host/commands/layouts/layouts_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// A name asked with the current layout as default; false when cancelled.
bool askName(const wchar_t* prompt, const std::wstring& fallback, std::wstring& name) {
  wchar_t answer[512];
  // The default is shown in angle brackets only when there is one.
  const std::wstring text =
      std::wstring(prompt) + (fallback.empty() ? L"" : L" <" + fallback + L">") + L": ";
  // The first argument of 1 lets the answer hold spaces, which layout names may contain; only
  // Enter ends it.
  if (acedGetString(1, text.c_str(), answer) != RTNORM) return false;
  // Enter alone takes the default. Without a default the name stays empty and the result is false,
  // so callers never go on with an empty name.
  name = *answer ? answer : fallback;
  return !name.empty();
}

// Says why the layout manager refused.
bool report(Acad::ErrorStatus es, const std::wstring& name) {
  // Success prints nothing and gives true, so callers can wrap the manager's call in this and put
  // what follows a success in the if.
  if (es == Acad::eOk) return true;
  if (es == Acad::eKeyNotFound)
    acutPrintf(L"\nLayout \"%ls\" not found.", name.c_str());
  else if (es == Acad::eDuplicateKey)
    acutPrintf(L"\nLayout \"%ls\" already exists.", name.c_str());
  else if (es == Acad::eInvalidInput)
    acutPrintf(L"\nInvalid layout name or the Model layout: \"%ls\".", name.c_str());
  else
    acutPrintf(L"\nThe layout \"%ls\" could not be changed (%ls).", name.c_str(),
               Acad::errorStatusWords(es));
  // Marks the command as failed, which a script run counts as an error; cancelling a prompt does
  // not come here.
  pxaFailCommand();
  return false;
}

// A name that stands for the model: "Model" and the caption of the model's tab, which a paper
// layout must not take (the window would show two tabs of that name).
bool namesTheModel(const std::wstring& name) {
  // "Model" is matched in any case, so "model" is refused too, while the caption must match
  // exactly.
  const bool model =
      rxEqualNoCase(name.c_str(), kAcDbModelLayoutName) || name == kAcDbModelTabCaption;
  // The refusal is reported here, so callers only have to return.
  if (model) report(Acad::eInvalidInput, name);
  return model;
}

// The first "Layout<n>" not taken.
std::wstring nextLayoutName(AcApLayoutManager* manager) {
  // The search starts from 1 each time and so fills gaps: with Layout1 and Layout3 present it
  // gives Layout2.
  for (int n = 1;; ++n) {
    std::wstring name = L"Layout" + std::to_wstring(n);
    if (!manager->layoutExists(name.c_str())) return name;
  }
}

// Creates the layout but does not make it current; that takes a Set afterwards.
void newLayout(AcApLayoutManager* manager) {
  std::wstring name;
  if (!askName(L"\nEnter name of new layout", nextLayoutName(manager), name) || namesTheModel(name))
    return;
  AcDbObjectId layout, block;
  // The tabs are refreshed only when the layout was really created.
  if (report(manager->createLayout(name.c_str(), layout, block), name)) manager->updateLayoutTabs();
}

void copyLayout(AcApLayoutManager* manager, const std::wstring& current) {
  std::wstring from, to;
  if (!askName(L"\nEnter name of layout to copy", current, from)) return;
  // The suggested name is built from the answer just given, not from the current layout: copying
  // Layout1 offers "Layout1 (2)".
  if (!askName(L"\nEnter layout name for copy", from + L" (2)", to) || namesTheModel(to)) return;
  if (report(manager->copyLayout(from.c_str(), to.c_str()), to))
    acutPrintf(L"\nLayout \"%ls\" copied to \"%ls\".", from.c_str(), to.c_str());
}

// Only the new name is tested against the model's names; whether the old one may be renamed is
// left to the manager. The new name has no default, so Enter there ends the command unchanged.
void renameLayout(AcApLayoutManager* manager, const std::wstring& current) {
  std::wstring from, to;
  if (!askName(L"\nEnter layout to rename", current, from) ||
      !askName(L"\nEnter new layout name", L"", to) || namesTheModel(to))
    return;
  if (report(manager->renameLayout(from.c_str(), to.c_str()), to))
    acutPrintf(L"\nLayout \"%ls\" renamed to \"%ls\".", from.c_str(), to.c_str());
}

void deleteLayout(AcApLayoutManager* manager, const std::wstring& current) {
  std::wstring name;
  if (!askName(L"\nEnter name of layout to delete", current, name)) return;
  if (report(manager->deleteLayout(name.c_str()), name))
    acutPrintf(L"\nLayout \"%ls\" deleted.", name.c_str());
}

// The model's names are not refused here as they are for new layouts, since making the model
// current is a valid choice.
void setLayout(AcApLayoutManager* manager, const std::wstring& current) {
  std::wstring name;
  if (askName(L"\nEnter layout to make current", current, name))
    report(manager->setCurrentLayout(name.c_str()), name);
}

// Prints the names in the manager's order and marks the active one, compared without regard to
// case.
void listLayouts(AcApLayoutManager* manager) {
  const std::wstring active = manager->getActiveLayoutName(true);
  for (const std::wstring& name : manager->layoutNames())
    acutPrintf(L"\n%ls%ls", name.c_str(),
               rxEqualNoCase(name.c_str(), active.c_str()) ? L" (current)" : L"");
}

}  // namespace

namespace hostcmd {

void layoutCommand() {
  if (!acdbHostApplicationServices()->workingDatabase()) {
    acutPrintf(L"\nNo drawing is open.");
    pxaFailCommand();
    return;
  }
  AcApLayoutManager* manager = acedLayoutManager();
  // Read once before the prompts, as the default for copying, renaming, deleting and setting.
  const std::wstring current = manager->getActiveLayoutName(true);
  acedInitGet(0, L"Copy Delete New Rename Set ?");
  // Enter gives RTNONE, and the preset "Set" then stands. The last else below also leads to Set,
  // so it needs no test of its own.
  wchar_t option[32] = L"Set";
  const int rc =
      acedGetKword(L"\nEnter layout option [Copy/Delete/New/Rename/Set/?] <Set>: ", option);
  // Any other result, such as a cancel, ends the command without marking it failed.
  if (rc != RTNORM && rc != RTNONE) return;
  if (rxEqualNoCase(option, L"New"))
    newLayout(manager);
  else if (rxEqualNoCase(option, L"Copy"))
    copyLayout(manager, current);
  else if (rxEqualNoCase(option, L"Rename"))
    renameLayout(manager, current);
  else if (rxEqualNoCase(option, L"Delete"))
    deleteLayout(manager, current);
  else if (rxEqualNoCase(option, L"?"))
    listLayouts(manager);
  else
    setLayout(manager, current);
}

}  // namespace hostcmd
