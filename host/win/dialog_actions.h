// The action language of the dialog runners, the same for scripts, tests and the terminal.
//
// One action a line. ID is a control number; ok, cancel, yes, no, abort, retry and ignore stand for
// 1, 2, 6, 7, 3, 4 and 5, except that "click ok" on a dialog without a control 1 presses its own
// OK button, the one captioned 确定, 确认 or OK whatever its number, as the user would (click 1
// there is the Enter key, which reaches OK without pressing that button). ITEM is an item's text or
// #N for the item at position N (from 0); a tree node is the path of its texts from the top, joined
// by "/". A TEXT is the rest of the line, or one word in double quotes ("" inside stands for a
// quote; "" alone is the empty text).
//
//   set ID TEXT            type into an edit or a combo's edit part; move a spin or slider to a
//                          number; set a date or time picker to YYYY-MM-DD [HH:MM[:SS]] or
//                          HH:MM[:SS]
//   check ID [0|1|2]       set a check box (1 when left out) or pick a radio button
//   click ID               press a button (check boxes and radio buttons toggle or pick as well);
//                          in a dialog without buttons 1 or 2, click 1 and click 2 are Enter and
//                          Escape; on a report list or icon view, click its empty space (every
//                          row deselected)
//   choose ID ITEM         pick a combo or list box item, a report-list row or a tree node
//   choose ID ROW COL      put the focus on a grid cell
//   dblclick ID [ITEM]     double click (in a grid: dblclick ID ROW COL); a tree node the handler
//                          leaves to the tree opens or closes
//   rclick ID [ITEM]       right click (a context menu may follow)
//   rowcheck ID ITEM 0|1   tick or clear the check box of a report-list row
//   cell ID ROW COL TEXT   edit a grid cell, or the label (COL 0) of a report-list row, in place
//   sort ID COL            click the head of a report list's column
//   drag ID ITEM TARGET    drag a tree node onto another shown node: begin-drag, then the OLE drag
//                          the handler starts meets the control's drop target at TARGET; in a
//                          report list TARGET is the control whose drop target the drag meets
//   split ID POS           drag the splitter bar bound to static control ID so that its left
//                          (or top) edge stands at POS, as far as the panes' minimum sizes allow
//   focus ID               move the focus (the control left loses it)
//   timer ID               let a running window timer fire
//   wait [MS]              wait until the dialog's worker threads have ended, carrying out what
//                          they hand it, at most MS milliseconds (10000 when left out)
//   serve MS               carry out what the dialog's worker threads hand it for MS
//                          milliseconds, whether or not they end (a listener runs until closed)
//   menu CMD               pick a command of the dialog's menu or of the context menu shown
//   page N                 show page N (from 0) of a property sheet
//   color ID N|R,G,B       choose a colour index or a true colour in a true-colour combo box
//   close                  the title bar's close button
//   size W H               resize a resizable dialog's client area (WM_SIZE tells it)
//   show                   describe the dialog (the terminal shows it whole when it opens, and
//                          after each action the controls that changed)
//                          with " at L,T WxH" after a control that was moved, and a grid row's
//                          cell formats in braces after its texts
//
// Message boxes take click with one of their buttons, or close. Choosers take:
//   file [#N] NAME [NAME...]  the file chooser's answer (several for multiple selection); #N
//                          picks filter entry N (from 1), else the entry the first name matches
//   folder PATH            the folder chooser's answer
//   color N | color R,G,B  the colour chooser's answer: a colour index or a true colour
// and click cancel (or close). An action that names a control, item or command the dialog does
// not have is an error, never ignored.
#pragma once
#include <vector>

#include "host/win/window.h"

// An action line split into its verb and words; rest() gives the text from a word on.
class ActionWords {
 public:
  explicit ActionWords(const CString& line);
  const CString& verb() const { return verb_; }
  int count() const { return int(words_.size()); }
  const CString& word(int i) const { return words_[i]; }
  CString rest(
      int from) const;  // the words from `from` on, as typed (unquoted when one quoted word)
  bool wellFormed() const { return wellFormed_; }

 private:
  CString line_;
  CString verb_;
  std::vector<CString> words_;
  std::vector<int> starts_;
  bool wellFormed_ = true;
};

// Reads a control number or one of the button names; false when it is neither.
bool parseControlId(const CString& word, int& id);

// Plays one action on an open dialog as the user would: changes the control, then sends its events.
bool applyDialogAction(CDialog& dialog, const CString& line, CString& error);
// The action as transcripts show it: the text set into a password edit as asterisks.
CString actionAsShown(const CDialog& dialog, const CString& line);

// The dialog as text, one control a line, for the terminal and for "show".
std::vector<CString> describeDialog(const CDialog& dialog);
// The same in parts: the title line, then each control with the lines of its rows or nodes, the
// child dialogs' parts, the menu and the running timers.
std::vector<std::vector<CString>> describeDialogParts(const CDialog& dialog);
// The lines of the parts that changed from one description to the next (all of them when the
// dialog gained or lost a part), for the terminal after an action.
std::vector<CString> changedDialogLines(const std::vector<std::vector<CString>>& before,
                                        const std::vector<std::vector<CString>>& now);
