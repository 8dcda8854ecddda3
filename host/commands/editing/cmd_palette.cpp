// PROPERTIES and -PROPERTIES: the Properties palette, in the window or on the command line, where
// the selection's properties are listed and set one at a time until Enter.
#include <cwchar>
#include <string>
#include <vector>

#include "host/commands/editing/editing_commands.h"
#include "host/ed/pickfirst.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/win/property_palette_model.h"

namespace {

// The pickfirst selection when there is one, else the objects the user selects.
std::vector<AcDbObjectId> paletteSelection() {
  SelectionSetGuard ss;
  if (acedSSGet(L"I", nullptr, nullptr, nullptr, ss.name()) != RTNORM) {
    ss.release();
    if (pxaSelectObjects(ss.name()) != RTNORM) return {};
  }
  const AcDbObjectIdArray ids = pxaSelectionSetIds(ss.name());
  return std::vector<AcDbObjectId>(ids.begin(), ids.end());
}

std::wstring choiceText(const std::wstring& choice) { return choice.empty() ? L"\"\"" : choice; }

// "category / name = value", then how it is edited.
void listRow(const PxaPaletteRow& row) {
  acutPrintf(L"\n%s / %s = %s", row.category.c_str(), row.name.c_str(), row.value.c_str());
  switch (row.editor) {
    case PxaEditorKind::none: acutPrintf(L" (read-only)"); break;
    case PxaEditorKind::yesNo: acutPrintf(L" [是/否]"); break;
    case PxaEditorKind::dialog: acutPrintf(L" (dialog)"); break;
    case PxaEditorKind::choice: {
      std::wstring all;
      for (const std::wstring& choice : row.choices)
        all += (all.empty() ? L"" : L"/") + choiceText(choice);
      acutPrintf(L" [%s]", all.c_str());
      break;
    }
    default: break;
  }
}

std::wstring trimmedAnswer(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// The text without the blanks that pad captions ("容 积 率" is "容积率").
std::wstring unpadded(std::wstring text) {
  std::erase_if(text, [](wchar_t c) { return c == L' ' || c == L'\u3000'; });
  return text;
}

// The row named "category/name", or by its name alone when only one row has it; null with a
// message otherwise. Names and categories are found with or without their padding blanks.
const PxaPaletteRow* findRow(const PxaPaletteModel& model, const std::wstring& answer) {
  const size_t slash = answer.find(L'/');
  if (slash != std::wstring::npos) {
    const std::wstring category = trimmedAnswer(answer.substr(0, slash));
    const std::wstring name = trimmedAnswer(answer.substr(slash + 1));
    for (const PxaPaletteRow& row : model.rows())
      if (unpadded(row.category) == unpadded(category) && unpadded(row.name) == unpadded(name))
        return &row;
    acutPrintf(L"\nNo property %s / %s.", category.c_str(), name.c_str());
    return nullptr;
  }
  const PxaPaletteRow* found = nullptr;
  for (const PxaPaletteRow& row : model.rows()) {
    if (unpadded(row.name) != unpadded(answer)) continue;
    if (found) {
      acutPrintf(L"\n%s stands in several categories: enter category/name.", answer.c_str());
      return nullptr;
    }
    found = &row;
  }
  if (!found) acutPrintf(L"\nNo property %s.", answer.c_str());
  return found;
}

// Asks the row's new value and writes it; Enter or a cancel leaves it unchanged.
PxaWriteOutcome askAndWrite(PxaPaletteModel& model, const PxaPaletteRow& row) {
  const std::wstring category = row.category, name = row.name;
  const PxaWriteOutcome keep{PxaWriteOutcome::unchanged, L""};
  wchar_t text[512];
  switch (row.editor) {
    case PxaEditorKind::none: return {PxaWriteOutcome::refused, name + L" is read-only."};
    case PxaEditorKind::dialog: return model.runDialog(category, name);
    case PxaEditorKind::yesNo: {
      acedInitGet(0, L"Yes No");
      const std::wstring prompt = L"\n" + name + L" [Yes/No] <" + row.value + L">: ";
      if (acedGetKword(prompt.c_str(), text) != RTNORM || !text[0]) return keep;
      return model.setText(category, name, std::wstring(text) == L"Yes" ? L"是" : L"否");
    }
    case PxaEditorKind::choice: {
      const std::wstring prompt =
          L"\nEnter new value for " + name + L" (a choice or #N) <" + row.value + L">: ";
      if (acedGetString(1, prompt.c_str(), text) != RTNORM) return keep;
      const std::wstring answer = trimmedAnswer(text);
      if (answer.empty()) return keep;
      if (answer[0] == L'#') {
        wchar_t* end = nullptr;
        const long position = std::wcstol(answer.c_str() + 1, &end, 10);
        if (end != answer.c_str() + 1 && *end == 0)
          return model.choose(category, name, static_cast<int>(position));
      }
      return model.setText(category, name, answer);
    }
    case PxaEditorKind::text:
    case PxaEditorKind::number: {
      const std::wstring prompt = L"\nEnter new value for " + name + L" <" + row.value + L">: ";
      if (acedGetString(1, prompt.c_str(), text) != RTNORM || !text[0]) return keep;
      return model.setText(category, name, text);
    }
  }
  return keep;
}

void setPropertiesOnTheCommandLine() {
  const std::vector<AcDbObjectId> ids = paletteSelection();
  if (ids.empty()) return;
  pxaSetPickfirst(ids);
  PxaPaletteModel model;
  model.show(ids);
  for (const PxaPaletteRow& row : model.rows()) listRow(row);
  for (;;) {
    wchar_t answer[256];
    if (acedGetString(1, L"\nEnter property to change <done>: ", answer) != RTNORM) return;
    const std::wstring asked = trimmedAnswer(answer);
    if (asked.empty()) return;
    const PxaPaletteRow* row = findRow(model, asked);
    if (!row) continue;
    const std::wstring category = row->category, name = row->name;
    const PxaWriteOutcome outcome = askAndWrite(model, *row);
    if (!outcome.message.empty()) acutPrintf(L"\n%s", outcome.message.c_str());
    if (outcome.result == PxaWriteOutcome::refused) continue;
    if (const PxaPaletteRow* now = model.row(category, name))
      acutPrintf(L"\n%s = %s", name.c_str(), now->value.c_str());
  }
}

}  // namespace

namespace hostcmd {

void propertiesCommand() {
  if (PxaPaletteShower show = pxaPaletteShower(); show && show()) return;
  setPropertiesOnTheCommandLine();
}

void dashPropertiesCommand() { setPropertiesOnTheCommandLine(); }

}  // namespace hostcmd
