// UNDO, U, REDO and OOPS over the current drawing's undo history.
#include <string>
#include <vector>

#include "host/commands/utility/utility_commands.h"
#include "host/db/undo_history.h"
#include "host/ed/prompts.h"
#include "host/ed/undo.h"
#include "host/rx/print.h"

namespace {

// The names of the steps taken back or brought again, on one line.
void printSteps(const std::vector<std::wstring>& names) {
  std::wstring line;
  for (const std::wstring& name : names) line += (line.empty() ? L"" : L" ") + name;
  acutPrintf(L"\n%ls", line.c_str());
}

// Ends a group that BEgin left open: an undo takes back whole steps.
void endOpenGroup(AcDbUndoHistory* history) {
  while (history->inStep()) history->endStep();
}

void undoSteps(std::size_t count) {
  AcDbUndoHistory* history = pxaUndoHistory();
  // Closing the group first makes it a finished step, so it counts as one of `count`.
  endOpenGroup(history);
  std::vector<std::wstring> names = history->undo(count);
  if (names.empty()) return (void)acutPrintf(L"\nNothing to undo.");
  printSteps(names);
  // The history may run out before `count` steps are taken back, so what is left is looked at
  // afterwards.
  if (history->size() == 0) acutPrintf(L"\nEverything has been undone");
}

void undoBack() {
  AcDbUndoHistory* history = pxaUndoHistory();
  endOpenGroup(history);
  // Without a mark undoToMark goes back to the start of the history, so the user is asked first.
  // Enter counts as Yes.
  if (!history->hasMark()) {
    acedInitGet(0, L"Yes No");
    wchar_t answer[8] = L"";
    int rc = acedGetKword(L"\nThis will undo everything. OK? [Yes/No] <Y>: ", answer);
    if (rc == RTCAN || (rc == RTNORM && answer[0] == L'N')) return;
  }
  bool reachedMark = false;
  // The call sets reachedMark, which tells a stop at a mark from a history used up.
  std::vector<std::wstring> names = history->undoToMark(reachedMark);
  if (!names.empty()) printSteps(names);
  acutPrintf(reachedMark ? L"\nMark encountered" : L"\nEverything has been undone");
}

// Control: how many steps the history keeps, all (no bound), one, or a number.
void undoControl(AcDbUndoHistory* history) {
  acedInitGet(0, L"All One Size");
  wchar_t option[8] = L"";
  const int rc = acedGetKword(L"\nEnter an UNDO control option [All/One/Size] <All>: ", option);
  if (rc != RTNORM && rc != RTNONE) return;
  const std::wstring chosen = rc == RTNONE ? L"All" : option;
  // A bound of 0 means no bound, which is why the prompt below shows it as "all".
  if (chosen == L"All") return history->setMostSteps(0);
  if (chosen == L"One") return history->setMostSteps(1);
  const std::size_t now = history->mostSteps();
  const std::wstring prompt = L"\nEnter the most steps kept <" +
                              (now == 0 ? std::wstring(L"all") : std::to_wstring(now)) + L">: ";
  // Zero is refused because it would lift the bound, and a negative number because the cast to
  // size_t would make it huge. Enter or a cancel keeps the present bound.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  int most = 0;
  if (acedGetInt(prompt.c_str(), &most) == RTNORM)
    history->setMostSteps(static_cast<std::size_t>(most));
}

}  // namespace

namespace hostcmd {

void undoCommand() {
  AcDbUndoHistory* history = pxaUndoHistory();
  // The capitals are the shortest form accepted: B is Back, so BEgin needs BE. The flags keep the
  // count at 1 or more, so its cast to size_t is sound.
  acedInitGet(RSG_NOZERO | RSG_NONEG, L"Control Mark Back BEgin End");
  int count = 1;
  switch (acedGetInt(
      L"\nEnter the number of operations to undo or [Control/Mark/Back/BEgin/End] <1>: ",
      &count)) {
    case RTNONE: return undoSteps(1);
    case RTNORM: return undoSteps(static_cast<std::size_t>(count));
    case RTKWORD: break;
    default: return;
  }
  wchar_t key[16] = L"";
  // After RTKWORD the keyword has to be fetched by a call of its own; it comes back in the
  // spelling given to acedInitGet.
  acedGetInput(key);
  const std::wstring option = key;
  if (option == L"Control") return undoControl(history);
  if (option == L"Mark") return history->mark();
  if (option == L"Back") return undoBack();
  if (option == L"BEgin") {
    // Groups do not nest: a second BEgin ends the first group and starts another.
    endOpenGroup(history);
    return history->beginStep(L"GROUP");
  }
  if (history->inStep()) history->endStep();  // End
}

// Goes the same way as UNDO 1, so it too ends an open group and takes it back whole.
void uCommand() { undoSteps(1); }

void redoCommand() {
  std::vector<std::wstring> names = pxaUndoHistory()->redo();
  if (names.empty()) return (void)acutPrintf(L"\nREDO needs an immediately preceding U or UNDO.");
  printSteps(names);
}

void oopsCommand() {
  if (pxaUneraseLastErased() == 0) acutPrintf(L"\nNothing was erased to restore.");
}

}  // namespace hostcmd
