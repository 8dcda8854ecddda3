/*
 * Plays a user's action on a dialog from one line of text. applyDialogAction splits the line into
 * words, finds the verb in a table and runs its function with a Play, which bundles the dialog,
 * the words and the error text. The functions look controls up through Play::control, which turns
 * away disabled, hidden or unsuitable ones. State is generally changed before the notification
 * goes out, so that a handler reads the new value as it would after real input. Whether a handler
 * took the event does not decide the answer: an action counts as played once its event is sent.
 */
#include "host/win/dialog_actions.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <thread>

#include "host/win/color_combo.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"
#include "host/win/ole_drag_drop.h"
#include "host/win/property_sheet.h"
#include "host/win/splitter.h"
#include "host/win/window_size.h"

// ---- splitting a line into words ----

ActionWords::ActionWords(const CString& line) : line_(line) {
  // Words are separated by white space. A word that starts with a quote runs to the closing quote,
  // and a doubled quote inside stands for one: set 5 "a ""b""" has the arguments 5 and a "b".
  // starts_ records where each word begins in the line, its opening quote included, for rest() to
  // use.
  const int n = line.GetLength();
  int i = 0;
  while (true) {
    while (i < n && std::iswspace(wint_t(line[i]))) ++i;
    if (i >= n) break;
    int start = i;
    CString word;
    // A quote is special only at the start of a word; ab"c keeps its quote as an ordinary
    // character.
    if (line[i] == L'"') {
      ++i;
      bool closed = false;
      while (i < n) {
        if (line[i] == L'"') {
          if (i + 1 < n && line[i + 1] == L'"') {
            word += L'"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        word += line[i++];
      }
      // The word read so far is still stored; applyDialogAction refuses the line before playing
      // it.
      if (!closed) wellFormed_ = false;
    } else {
      while (i < n && !std::iswspace(wint_t(line[i]))) word += line[i++];
    }
    words_.push_back(word);
    starts_.push_back(start);
  }
  // The verb leaves both vectors, so word 0 is the first argument and starts_ stays in step with
  // words_. An empty line has an empty verb.
  if (!words_.empty()) {
    verb_ = words_.front();
    verb_.MakeLower();
    words_.erase(words_.begin());
    starts_.erase(starts_.begin());
  }
}

// Gives the text from a word to the end of the line as it was typed, so that "set 5 two  words"
// keeps both spaces without quotes. A single quoted last word comes back unquoted, which is how
// text with leading or trailing spaces is passed. With no such word the answer is empty.
CString ActionWords::rest(int from) const {
  if (from >= count()) return CString();
  if (from == count() - 1 && line_[starts_[from]] == L'"') return words_[from];
  CString text = line_.Mid(starts_[from]);
  text.TrimRight();
  return text;
}

bool parseControlId(const CString& word, int& id) {
  static const struct {
    const wchar_t* name;
    int id;
  } kNames[] = {
      {L"ok", IDOK},         {L"cancel", IDCANCEL}, {L"abort", IDABORT}, {L"retry", IDRETRY},
      {L"ignore", IDIGNORE}, {L"yes", IDYES},       {L"no", IDNO},
  };
  // Names are tried before numbers, in either case. A number must fill the whole word, so "12a" is
  // refused and id is left unchanged.
  for (const auto& n : kNames)
    if (word.CompareNoCase(n.name) == 0) {
      id = n.id;
      return true;
    }
  if (word.IsEmpty()) return false;
  wchar_t* end = nullptr;
  long v = std::wcstol(word, &end, 10);
  if (!end || *end) return false;
  id = int(v);
  return true;
}

// ---- playing actions ----

namespace {

// Indexed by the enum's value: the names must stay in the order of ControlKind, and a new kind
// needs its name here.
const wchar_t* kindName(ControlKind kind) {
  static const wchar_t* const kNames[] = {
      L"static",      L"picture",        L"group",         L"edit",      L"button",
      L"check box",   L"radio button",   L"colour button", L"combo box", L"list box",
      L"report list", L"tree",           L"spin",          L"slider",    L"date picker",
      L"grid",        L"property sheet",
  };
  return kNames[int(kind)];
}

// One action being played: the dialog, the words and the error, with the shared checks.
struct Play {
  CDialog& dialog;
  const ActionWords& words;
  CString& error;

  template <class... Args>
  bool failWith(const wchar_t* format, const Args&... args) {
    // Answers false so that a failed check can fill the error and return in one statement.
    error.Format(format, args...);
    return false;
  }

  // The verb is not counted: "set 5 x" has two words.
  bool needWords(int n, const wchar_t* usage) {
    if (words.count() >= n) return true;
    return failWith(L"\"%s\" needs %s", words.verb(), usage);
  }

  // The control named by word i, enabled and shown, of one of the kinds given.
  WindowState* control(int i, std::initializer_list<ControlKind> kinds) {
    int id = 0;
    if (!parseControlId(words.word(i), id)) {
      failWith(L"\"%s\" is not a control number", words.word(i));
      return nullptr;
    }
    // May find a control of a child dialog, so later steps go through s->dialog rather than
    // `dialog`.
    WindowState* s = dialog.control(id);
    if (!s) {
      failWith(L"dialog %u \"%s\" has no control %d", dialog.dialogTemplate().id,
               dialog.GetWindowText(), id);
      return nullptr;
    }
    // An empty list admits every kind, as focus and a list drag's target need.
    bool kindOk = kinds.size() == 0;
    for (ControlKind k : kinds) kindOk = kindOk || s->kind == k;
    if (!kindOk) {
      failWith(L"control %d is a %s: \"%s\" does not apply to it", id, kindName(s->kind),
               words.verb());
      return nullptr;
    }
    // A control that is both disabled and hidden is reported as disabled.
    if (!s->enabled || !s->visible) {
      failWith(L"control %d is %s", id, s->enabled ? L"hidden" : L"disabled");
      return nullptr;
    }
    return s;
  }

  bool number(int i, int& value) {
    wchar_t* end = nullptr;
    long v = std::wcstol(words.word(i), &end, 10);
    if (words.word(i).IsEmpty() || !end || *end)
      return failWith(L"\"%s\" is not a number", words.word(i));
    // Written only on success, so a caller's default survives a failed parse.
    value = int(v);
    return true;
  }

  // Events go to the dialog that holds the control, which may be a property page. The notification
  // is passed by reference so that callers can read the handler's result from it; the overload
  // below serves temporaries.
  bool send(WindowState* s, Notification& n) {
    n.id = s->id;
    s->dialog->notify(n);
    return true;
  }
  bool send(WindowState* s, Notification&& n) { return send(s, n); }
};

// The number N of a word "#N"; false for any other word.
bool itemNumber(const CString& word, int& number) {
  if (word.GetLength() < 2 || word[0] != L'#') return false;
  const wchar_t* digits = word.GetString() + 1;
  wchar_t* end = nullptr;
  // wcstol reports overflow through errno and does not reset it on success, so an old error would
  // otherwise count against this number.
  errno = 0;
  long v = std::wcstol(digits, &end, 10);
  // "#12" gives 12; "#x", "#1x" and values that do not fit an int are refused.
  if (errno != 0 || end == digits || *end || v < INT_MIN || v > INT_MAX) return false;
  number = int(v);
  return true;
}

// A word of the form #N is a position, even where an item has that very text. Other words must
// equal an item's text exactly, case included, and the first of equal items is taken. Answers -1
// when nothing fits.
int listItem(const ListState& s, const CString& word) {
  if (int n = 0; itemNumber(word, n)) return s.valid(n) ? n : -1;
  for (int i = 0; i < int(s.items.size()); ++i)
    if (s.items[i].text == word) return i;
  return -1;
}

// Follows the rules of listItem, with the text of column 0 as the row's name.
int reportRow(const ReportState& s, const CString& word) {
  if (int n = 0; itemNumber(word, n)) return s.valid(n) ? n : -1;
  for (int i = 0; i < int(s.rows.size()); ++i)
    if (s.cell(i, 0) == word) return i;
  return -1;
}

bool setText(Play& p) {
  if (!p.needWords(1, L"a control")) return false;
  WindowState* s = p.control(0, {ControlKind::Edit, ControlKind::ComboBox, ControlKind::Spin,
                                 ControlKind::Slider, ControlKind::DateTime});
  if (!s) return false;
  // Taken from the raw line, so spaces inside the text survive unquoted; with no text after the
  // control it is empty and clears the field.
  CString text = p.words.rest(1);
  switch (s->kind) {
    case ControlKind::Edit: {
      auto* e = static_cast<BasicState*>(s);
      // The checks come before the assignment, so a refused text leaves the edit unchanged and
      // sends no event.
      if (s->style & ES_READONLY) return p.failWith(L"edit %d is read-only", s->id);
      // A limit of 0 means no limit.
      if (e->limit > 0 && text.GetLength() > e->limit)
        return p.failWith(L"edit %d takes at most %d characters", s->id, e->limit);
      if (s->style & ES_NUMBER)
        for (int i = 0; i < text.GetLength(); ++i)
          if (!std::iswdigit(wint_t(text[i])))
            return p.failWith(L"edit %d takes digits only", s->id);
      if (s->style & ES_UPPERCASE) text.MakeUpper();
      if (s->style & ES_LOWERCASE) text.MakeLower();
      s->text = text;
      return p.send(s, {Event::Changed});
    }
    case ControlKind::ComboBox: {
      auto* c = static_cast<ListState*>(s);
      // CBS_DROPDOWNLIST is made of the bits of CBS_SIMPLE and CBS_DROPDOWN together, so the whole
      // mask is compared; a plain bit test would also catch editable combo boxes.
      if ((s->style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
        return p.failWith(L"combo box %d is a drop-down list: choose an item", s->id);
      // Typed text is no chosen item, so the selection is dropped as in SetDlgItemText.
      c->current = -1;
      if (s->style & CBS_UPPERCASE) text.MakeUpper();
      c->text = text;
      return p.send(s, {Event::Changed});
    }
    case ControlKind::Spin:
    case ControlKind::Slider: {
      int value = 0;
      if (!p.number(1, value)) return false;
      auto* r = static_cast<RangeState*>(s);
      int old = r->shownPos();  // a spin steps from its buddy's number
      r->setPos(value);
      Notification n{s->kind == ControlKind::Spin ? Event::DeltaPos : Event::Scroll};
      // Measured from the position setPos left, not from the number asked for. From a shown 10 to
      // a position of 15 the delta is 5.
      n.delta = r->pos - old;
      return p.send(s, n);
    }
    default: {
      auto* d = static_cast<DateTimeState*>(s);
      // DTS_TIMEFORMAT shares a bit with DTS_UPDOWN, hence the comparison with the whole mask.
      if (!parseDateTime(text, d->value, (s->style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT))
        return p.failWith(L"\"%s\" is not a date or time", text);
      return p.send(s, {Event::DateTimeChange});
    }
  }
}

// Puts the new check state in place and then sends Clicked. A checkWanted of -1 means toggle: a
// checked box is cleared, an unchecked or indeterminate one is checked. Plain and colour buttons
// have no state to change and just send the event.
bool pressButton(Play& p, WindowState* s, int checkWanted) {
  auto* b = static_cast<BasicState*>(s);
  if (s->kind == ControlKind::CheckBox)
    b->check = checkWanted >= 0 ? UINT(checkWanted)
                                : (b->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  if (s->kind == ControlKind::RadioButton) {
    // The group includes the button itself, so it is cleared with the others and must be checked
    // afterwards.
    for (WindowState* other : s->dialog->radioGroupOf(s->id))
      static_cast<BasicState*>(other)->check = BST_UNCHECKED;
    b->check = BST_CHECKED;
  }
  return p.send(s, {Event::Clicked});
}

bool check(Play& p) {
  if (!p.needWords(1, L"a control")) return false;
  WindowState* s = p.control(0, {ControlKind::CheckBox, ControlKind::RadioButton});
  if (!s) return false;
  // Without a value the control is checked. Check boxes also take 0 and 2, the indeterminate
  // state; a radio button takes 1 alone, since it is cleared by choosing another in its group.
  int value = 1;
  if (p.words.count() > 1 && !p.number(1, value)) return false;
  if (value < 0 || value > 2 || (s->kind == ControlKind::RadioButton && value != 1))
    return p.failWith(L"%s %d cannot be set to %d", kindName(s->kind), s->id, value);
  return pressButton(p, s, value);
}

// A button's caption without its accelerator: "确认(&O)" and "&OK" read "确认" and "OK".
CString plainCaption(CString caption) {
  // Find gives -1 when there is no accelerator in brackets, and 0 when the caption starts with
  // one; cutting there would leave nothing, so the text is kept.
  if (const int open = caption.Find(L"(&"); open > 0) caption = caption.Left(open);
  caption.Remove(L'&');
  return caption.Trim();
}

// The dialog's own OK button where it has none numbered 1: the one button whose caption says OK,
// whatever its number; null when there is none, or more than one.
WindowState* ownOkButton(const CDialog& dialog) {
  static const wchar_t* const kCaptions[] = {L"确定", L"确认", L"OK"};
  WindowState* found = nullptr;
  for (WindowState* s : dialog.controls()) {
    if (s->kind != ControlKind::Button) continue;
    const CString caption = plainCaption(s->text);
    for (const wchar_t* ok : kCaptions)
      if (caption.CompareNoCase(ok) == 0) {
        // The three captions differ, so one button matches at most once and a second match means
        // another button. Guessing between two could press the wrong one.
        if (found) return nullptr;
        found = s;
      }
  }
  return found;
}

// A click on a list's empty space: each selected row is deselected and says so; the focus stays.
bool clickListSpace(Play& p, ReportState* r) {
  // The row count is read anew on each pass because a handler may add or delete rows.
  for (int i = 0; i < int(r->rows.size()); ++i) {
    if (!(r->rows[i].state & LVIS_SELECTED)) continue;
    Notification n{Event::ItemChanged};
    n.item = i;
    n.oldState = r->rows[i].state;
    // The focus bit is left alone, so newState can still carry LVIS_FOCUSED.
    r->rows[i].state &= ~UINT(LVIS_SELECTED);
    n.newState = r->rows[i].state;
    p.send(r, n);
  }
  return true;
}

bool click(Play& p) {
  if (!p.needWords(1, L"a control")) return false;
  int id = 0;
  // "ok" presses the dialog's own OK button, so that its handler runs.
  if (p.words.word(0).CompareNoCase(L"ok") == 0 && !p.dialog.control(IDOK))
    if (WindowState* own = ownOkButton(p.dialog)) {
      // This button did not come through Play::control, so its state is checked here.
      if (!own->enabled || !own->visible)
        return p.failWith(L"the OK button %d is %s", own->id,
                          own->enabled ? L"hidden" : L"disabled");
      return pressButton(p, own, -1);
    }
  // Enter and Escape reach OK and Cancel also in a dialog without those buttons.
  if (parseControlId(p.words.word(0), id) && (id == IDOK || id == IDCANCEL) &&
      !p.dialog.control(id)) {
    // There is no control to check or change. notify runs the row for the number or, without one,
    // OnOK or OnCancel.
    Notification n{Event::Clicked, id};
    p.dialog.notify(n);
    return true;
  }
  WindowState* s = p.control(0, {ControlKind::Button, ControlKind::CheckBox,
                                 ControlKind::RadioButton, ControlKind::ColorButton,
                                 ControlKind::ListCtrl});
  if (s && s->kind == ControlKind::ListCtrl) return clickListSpace(p, static_cast<ReportState*>(s));
  return s && pressButton(p, s, -1);
}

// Selects a report-list row as a click does: the rows left send their change first.
void selectRow(Play& p, ReportState* r, int row) {
  // Each row changes just before its own event, so a handler sees the rows left one by one and the
  // new row last. With row 1 selected, a click on row 3 sends the change of row 1 and then that of
  // row 3.
  const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
  for (int i = 0; i < int(r->rows.size()); ++i) {
    if (i == row || !(r->rows[i].state & both)) continue;
    Notification n{Event::ItemChanged};
    n.item = i;
    n.oldState = r->rows[i].state;
    r->rows[i].state &= ~both;
    n.newState = r->rows[i].state;
    p.send(r, n);
  }
  // A row already selected and focused has nothing to report, so no event goes out.
  if ((r->rows[row].state & both) == both) return;
  Notification n{Event::ItemChanged};
  n.item = row;
  n.oldState = r->rows[row].state;
  r->rows[row].state |= both;
  n.newState = r->rows[row].state;
  r->selectionMark = row;
  p.send(r, n);
}

// Picks the item of word 1 in the control s; the events of a pick are sent. Answers the item's
// position.
bool pick(Play& p, WindowState* s, bool sendEvents, Notification& where) {
  // `where` takes the picked position, which clickItem then sends on with its click event. A grid
  // sends no event here; its focus cell just moves.
  switch (s->kind) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      auto* l = static_cast<ListState*>(s);
      int i = listItem(*l, p.words.word(1));
      // Nothing is selected or sent when the item is missing.
      if (i < 0)
        return p.failWith(L"%s %d has no item \"%s\"", kindName(s->kind), s->id, p.words.word(1));
      l->select(i);
      where.item = i;
      if (sendEvents) {
        p.send(s, {Event::SelChange});
        // A combo box also closes its list after the choice, so handlers of either event run,
        // SelChange first.
        if (s->kind == ControlKind::ComboBox) p.send(s, {Event::CloseUp});
      }
      return true;
    }
    case ControlKind::ListCtrl: {
      auto* r = static_cast<ReportState*>(s);
      int row = reportRow(*r, p.words.word(1));
      if (row < 0) return p.failWith(L"report list %d has no row \"%s\"", s->id, p.words.word(1));
      // Sends its events whatever sendEvents says.
      selectRow(p, r, row);
      where.item = row;
      return true;
    }
    case ControlKind::TreeCtrl: {
      auto* t = static_cast<TreeState*>(s);
      HTREEITEM node = t->findPath(p.words.word(1));
      if (!node) return p.failWith(L"tree %d has no node \"%s\"", s->id, p.words.word(1));
      where.treeItem = node;
      // `where` is already filled, so a click on the node that is selected still names it, though
      // the selection sends no change.
      if (t->selected == node) return true;
      t->selected = node;
      Notification n{Event::TreeSelChanged};
      n.treeItem = node;
      if (sendEvents) p.send(s, n);
      return true;
    }
    default: {
      // The cast holds because callers admit only the kinds in kPickable; a kind added there needs
      // its own case.
      auto* g = static_cast<GridState*>(s);
      int row = 0, col = 0;
      // A grid needs one word more than the other kinds, which choose and clickItem do not check.
      if (!p.needWords(3, L"a grid, a row and a column") || !p.number(1, row) || !p.number(2, col))
        return false;
      if (!g->valid(row, col)) return p.failWith(L"grid %d has no cell %d,%d", s->id, row, col);
      g->focus = CCellID{row, col};
      where.item = row;
      where.subItem = col;
      return true;
    }
  }
}

const std::initializer_list<ControlKind> kPickable = {ControlKind::ComboBox, ControlKind::ListBox,
                                                      ControlKind::ListCtrl, ControlKind::TreeCtrl,
                                                      ControlKind::Grid};

bool choose(Play& p) {
  if (!p.needWords(2, L"a control and an item")) return false;
  WindowState* s = p.control(0, kPickable);
  Notification where;
  return s && pick(p, s, true, where);
}

// "color ID N|R,G,B" on a true-colour combo: the colour is chosen as from the box's colour
// dialog, added to its recent colours when missing.
bool pickColor(Play& p) {
  // The same verb answers a colour chooser, with another number of words; such a line has no place
  // while a dialog is open.
  if (p.words.count() != 2)
    return p.failWith(
        L"no chooser is open: dialog %u \"%s\" is; a colour combo takes color ID "
        L"N or color ID R,G,B",
        p.dialog.dialogTemplate().id, p.dialog.GetWindowText());
  WindowState* s = p.control(0, {ControlKind::ComboBox});
  if (!s) return false;
  // What makes a combo box a colour combo is the object bound to it, not its control kind.
  auto* box = dynamic_cast<CAcUiTrueColorComboBox*>(s->object);
  if (!box) return p.failWith(L"combo box %d is no colour combo", s->id);
  AcCmColor color;
  if (!parseColorAnswer(p.words.word(1), 1, 255, color))
    return p.failWith(L"\"%s\" is no colour index 1..255 nor R,G,B", p.words.word(1));
  box->setColor(color);
  p.send(s, {Event::SelChange});
  return p.send(s, {Event::CloseUp});
}

// The tree's own answer to a double click the handler left to it: the node opens or closes.
void expandOnDoubleClick(TreeState& t, HTREEITEM node) {
  // A double click without an item acts on the selected node. A node with neither children nor the
  // children flag stays as it is.
  if (!node) node = t.selected;
  if (node && (node->hasChildrenFlag || !node->children.empty())) node->expanded = !node->expanded;
}

bool clickItem(Play& p, Event event) {
  if (!p.needWords(1, L"a control")) return false;
  WindowState* s = p.control(0, kPickable);
  if (!s) return false;
  Notification n{event};
  // With an item, the pick and its events come before the click, as with a real mouse. Without
  // one, the click is sent with no item filled in.
  if (p.words.count() > 1 && !pick(p, s, true, n)) return false;
  p.send(s, n);
  // A nonzero result means that the handler dealt with the double click itself.
  if (event == Event::DblClick && s->kind == ControlKind::TreeCtrl && !n.result)
    expandOnDoubleClick(*static_cast<TreeState*>(s), n.treeItem);
  return true;
}

bool rowCheck(Play& p) {
  if (!p.needWords(3, L"a report list, a row and 0 or 1")) return false;
  WindowState* s = p.control(0, {ControlKind::ListCtrl});
  if (!s) return false;
  auto* r = static_cast<ReportState*>(s);
  if (!(r->extendedStyle & LVS_EX_CHECKBOXES))
    return p.failWith(L"report list %d has no check boxes", s->id);
  int row = reportRow(*r, p.words.word(1)), value = 0;
  if (row < 0) return p.failWith(L"report list %d has no row \"%s\"", s->id, p.words.word(1));
  if (!p.number(2, value)) return false;
  Notification n{Event::ItemChanged};
  n.item = row;
  // The check box is reported as a state image: index 1 is unchecked and 2 is checked, held in
  // bits 12 and up. Checking an unchecked row therefore changes 0x1000 to 0x2000 beside the row's
  // other state bits.
  n.oldState = r->rows[row].state | INDEXTOSTATEIMAGEMASK(r->rows[row].checked ? 2 : 1);
  r->rows[row].checked = value != 0;
  n.newState = r->rows[row].state | INDEXTOSTATEIMAGEMASK(r->rows[row].checked ? 2 : 1);
  return p.send(s, n);
}

bool editCell(Play& p) {
  if (!p.needWords(3, L"a control, a row and a column")) return false;
  WindowState* s = p.control(0, {ControlKind::Grid, ControlKind::ListCtrl});
  int row = 0, col = 0;
  if (!s || !p.number(1, row) || !p.number(2, col)) return false;
  // Without a fourth word the text is empty, which clears the cell or label.
  CString text = p.words.rest(3);
  Notification n{s->kind == ControlKind::Grid ? Event::EndCellEdit : Event::EndLabelEdit};
  n.item = row;
  n.subItem = col;
  n.text = text;
  if (s->kind == ControlKind::Grid) {
    auto* g = static_cast<GridState*>(s);
    if (!g->valid(row, col)) return p.failWith(L"grid %d has no cell %d,%d", s->id, row, col);
    if (!g->canEdit(row, col))
      return p.failWith(L"cell %d,%d of grid %d cannot be edited", row, col, s->id);
    g->focus = CCellID{row, col};
    CString old = g->cells[row][col].text;
    // A grid holds the new text while its handler runs and gets the old one back on refusal. A
    // report list works the other way round: its label changes after the handler has accepted.
    g->cells[row][col].text = text;
    p.send(s, n);
    if (n.result < 0) g->cells[row][col].text = old;  // the handler refused the text
    return true;
  }
  auto* r = static_cast<ReportState*>(s);
  if (!(s->style & LVS_EDITLABELS))
    return p.failWith(L"report list %d has no label editing", s->id);
  // In a report list only the first column is a label that can be edited.
  if (col != 0 || !r->valid(row))
    return p.failWith(L"report list %d has no label at %d,%d", s->id, row, col);
  p.send(s, n);
  r->labelEditItem = -1;
  // Unlike the grid, a zero result here means refusal, so a label without a handler that accepts
  // keeps its text.
  if (n.result) r->rows[row].cells[0] = text;
  return true;
}

bool sortColumn(Play& p) {
  if (!p.needWords(2, L"a report list and a column")) return false;
  WindowState* s = p.control(0, {ControlKind::ListCtrl});
  int col = 0;
  if (!s || !p.number(1, col)) return false;
  if (col < 0 || col >= int(static_cast<ReportState*>(s)->columns.size()))
    return p.failWith(L"report list %d has no column %d", s->id, col);
  // Only the header click is sent; the rows move if the handler sorts them. Columns count from 0,
  // so a list of three takes 0 to 2.
  Notification n{Event::ColumnClick};
  n.subItem = col;
  return p.send(s, n);
}

// Begin-drag on a report-list item; the handler's OLE drag then meets the drop target registered
// on the target control, at its centre.
bool dragListItem(Play& p, WindowState* s) {
  auto* r = static_cast<ReportState*>(s);
  const int row = reportRow(*r, p.words.word(1));
  if (row < 0) return p.failWith(L"report list %d has no item \"%s\"", s->id, p.words.word(1));
  // The target may be of any kind but has to be enabled and shown.
  WindowState* target = p.control(2, {});
  if (!target) return false;
  const CRect& at = target->placement;
  // The aim has to live until send returns, because the handler's drag runs inside that call.
  // Edges at 10 and 50 put the point at 30.
  ScopedDragAim aim(target, CPoint{(at.left + at.right) / 2, (at.top + at.bottom) / 2});
  Notification n{Event::BeginDrag};
  n.item = row;
  p.send(s, n);
  return true;
}

// Begin-drag on the node; the handler's OLE drag then plays the drop target's side at the target
// node. A handler that starts no OLE drag gets the tree's drop event instead.
bool drag(Play& p) {
  if (!p.needWords(3, L"a tree or report list, an item and a target")) return false;
  WindowState* s = p.control(0, {ControlKind::TreeCtrl, ControlKind::ListCtrl});
  if (!s) return false;
  if (s->kind == ControlKind::ListCtrl) return dragListItem(p, s);
  auto* t = static_cast<TreeState*>(s);
  HTREEITEM from = t->findPath(p.words.word(1)), to = t->findPath(p.words.word(2));
  // When both nodes are missing, the message names the dragged one.
  if (!from || !to)
    return p.failWith(L"tree %d has no node \"%s\"", s->id, p.words.word(from ? 2 : 1));
  CRect rect;
  // The drop point is computed from the target's rectangle, so a node the tree does not show
  // cannot be dropped on.
  if (!t->itemRect(to, rect, false))
    return p.failWith(L"tree %d does not show node \"%s\"", s->id, p.words.word(2));
  ScopedDragAim aim(s, CPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  Notification n{Event::BeginDrag};
  n.treeItem = from;
  n.target = to;
  p.send(s, n);
  // An OLE drag has already met its drop target inside send; a Drop event after it would play the
  // drop twice.
  if (aim.dragStarted()) return true;
  // Set before the Drop event, so that its handler can read the dragged node as the selection and
  // the target as the highlight. n still carries both nodes from BeginDrag.
  t->selected = from;
  t->dropHighlight = to;
  n.event = Event::Drop;
  p.send(s, n);
  t->dropHighlight = nullptr;
  return true;
}

// Drags a splitter bar bound to a static control so that its near edge stands at a position.
bool moveSplitter(Play& p) {
  if (!p.needWords(2, L"a splitter bar and a position")) return false;
  WindowState* s = p.control(0, {ControlKind::Static});
  int position = 0;
  if (!s || !p.number(1, position)) return false;
  auto* bar = dynamic_cast<CSplitterBar*>(s->object);
  // Both are needed: a splitter object on the control, and a bar that is bound.
  if (!bar || !bar->bound()) return p.failWith(L"control %d is no splitter bar", s->id);
  bar->MoveBar(position);
  return true;
}

bool focus(Play& p) {
  if (!p.needWords(1, L"a control")) return false;
  WindowState* s = p.control(0, {});
  if (!s) return false;
  // Sends KillFocus to the control left and SetFocus to this one; nothing happens when it already
  // has the focus.
  p.dialog.moveFocus(s->id);
  return true;
}

bool timer(Play& p) {
  int id = 0;
  if (!p.needWords(1, L"a timer number") || !p.number(0, id)) return false;
  // The timer need not be the next one due: fireTimer moves the window's clock forward to its
  // time.
  if (p.dialog.fireTimer(UINT_PTR(id))) return true;
  return p.failWith(L"dialog %u has no timer %d running", p.dialog.dialogTemplate().id, id);
}

// Waits for the dialog's worker threads to end, carrying out what they hand the dialog, for at
// most the milliseconds given (ten seconds when none are).
bool waitForWorkers(Play& p) {
  int most = 10000;
  if (p.words.count() >= 1 && (!p.number(0, most) || most < 0)) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(most);
  PxaWorkerCalls& calls = p.dialog.workerCalls();
  for (;;) {
    // Read before the posted calls run. A worker that posts its last call and then reports its end
    // has that call in the queue by the time 0 is seen, so it still runs. Read afterwards, a call
    // posted in between could be left behind.
    const bool ended = calls.runningWorkers() == 0;
    calls.runPosted();
    if (ended) return true;
    // Checked after a round of calls, so even a wait of 0 ms carries out what is already posted.
    if (std::chrono::steady_clock::now() >= end)
      return p.failWith(L"dialog %u: its work is still running after %d ms",
                        p.dialog.dialogTemplate().id, most);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Carries out what the dialog's worker threads hand it for the milliseconds given, whether or not
// they end: for dialogs whose work runs until they close, such as a listener.
bool serveWorkers(Play& p) {
  int most = 0;
  if (!p.needWords(1, L"milliseconds") || !p.number(0, most) || most < 0) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(most);
  PxaWorkerCalls& calls = p.dialog.workerCalls();
  do {
    calls.runPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < end);
  // Collects what arrived during the last sleep. With 0 ms the loop still makes one pass before
  // this.
  calls.runPosted();
  return true;
}

bool menu(Play& p) {
  int id = 0;
  if (!p.needWords(1, L"a command number") || !p.number(0, id)) return false;
  CMenu bar;
  // A dialog without a menu leaves the bar empty, so each command number is then reported as
  // missing.
  if (p.dialog.dialogTemplate().menu) bar.LoadMenu(*p.dialog.dialogTemplate().menu);
  const CMenu::Item* item = bar.findCommand(UINT(id));
  if (!item)
    return p.failWith(L"dialog %u has no menu command %d", p.dialog.dialogTemplate().id, id);
  // A greyed or disabled command cannot be chosen by a user, so it sends nothing.
  if (item->flags & (MF_GRAYED | MF_DISABLED))
    return p.failWith(L"menu command %d is disabled", id);
  Notification n{Event::Command, id};
  p.dialog.notify(n);
  return true;
}

bool page(Play& p) {
  int index = 0;
  if (!p.needWords(1, L"a page number") || !p.number(0, index)) return false;
  // The dialog may itself be the sheet; otherwise the first sheet among its child dialogs is used.
  // Pages count from 0.
  CPropertySheet* sheet = dynamic_cast<CPropertySheet*>(&p.dialog);
  for (CDialog* child : p.dialog.childDialogs())
    if (!sheet) sheet = dynamic_cast<CPropertySheet*>(child);
  if (!sheet) return p.failWith(L"dialog %u has no property pages", p.dialog.dialogTemplate().id);
  if (index < 0 || index >= sheet->GetPageCount())
    return p.failWith(L"the property sheet has no page %d", index);
  sheet->SetActivePage(index);  // a page that refuses to be left shows its message and stays
  return true;
}

// The client area takes the size, its window growing or shrinking about its top left corner, and
// the dialog is told by WM_SIZE.
bool resizeDialog(Play& p) {
  int width = 0, height = 0;
  if (!p.needWords(2, L"a width and a height") || !p.number(0, width) || !p.number(1, height))
    return false;
  if (!(p.dialog.dialogTemplate().style & WS_THICKFRAME))
    return p.failWith(L"dialog %u cannot be resized", p.dialog.dialogTemplate().id);
  // WM_SIZE carries both sizes in one LPARAM, 16 bits each, and 0x7FFF is the largest that stays
  // positive when read as a signed half. For 800 x 600 the low word is 800 and the high word 600.
  if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF)
    return p.failWith(L"%d x %d is no window size", width, height);
  // Resized before the message goes out, so a WM_SIZE handler that asks for the client area finds
  // the new size.
  pxaResizeClientArea(p.dialog, width, height);
  p.dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
  return true;
}

bool closeDialog(Play& p) {
  Notification n{Event::Close, 0};
  // A Close row is taken whatever its number and called directly. Without one, closing counts as a
  // click on Cancel, so a handler for IDCANCEL runs, or else OnCancel.
  for (const MessageMapEntry& e : p.dialog.GetMessageMap())
    if (e.event == Event::Close) {
      e.handler(p.dialog, n);
      return true;
    }
  n = Notification{Event::Clicked, IDCANCEL};
  if (!p.dialog.notify(n)) p.dialog.OnCancel();
  return true;
}

}  // namespace

// Gives the line in a form fit to display: text set in a password edit becomes as many asterisks,
// so "set 7 abc" reads "set 7 ***". Other lines come back unchanged, as do those whose control is
// not found.
CString actionAsShown(const CDialog& dialog, const CString& line) {
  const ActionWords words(line);
  int id = 0;
  if (words.verb() != L"set" || words.count() < 2 || !parseControlId(words.word(0), id))
    return line;
  const WindowState* s = dialog.control(id);
  if (!s || s->kind != ControlKind::Edit || !(s->style & ES_PASSWORD)) return line;
  // Counted from rest(1), the same text setText stores, so enclosing quotes are not counted.
  return L"set " + words.word(0) + L" " + CString(L'*', words.rest(1).GetLength());
}

bool applyDialogAction(CDialog& dialog, const CString& line, CString& error) {
  ActionWords words(line);
  // Holds references to the dialog, the words and the caller's error, so it must not outlive this
  // call.
  Play p{dialog, words, error};
  // Checked before the lookup, so a badly quoted line changes nothing in the dialog.
  if (!words.wellFormed()) return p.failWith(L"a quote is not closed in \"%s\"", line);
  struct Verb {
    const wchar_t* name;
    bool (*play)(Play&);
  };
  // The names must be in lower case, because ActionWords lowers the verb before it is compared.
  // The two click verbs share clickItem through lambdas that supply the event.
  static const Verb kVerbs[] = {
      {L"set", setText},
      {L"check", check},
      {L"click", click},
      {L"choose", choose},
      {L"dblclick", [](Play& q) { return clickItem(q, Event::DblClick); }},
      {L"rclick", [](Play& q) { return clickItem(q, Event::RightClick); }},
      {L"rowcheck", rowCheck},
      {L"cell", editCell},
      {L"sort", sortColumn},
      {L"drag", drag},
      {L"split", moveSplitter},
      {L"focus", focus},
      {L"timer", timer},
      {L"wait", waitForWorkers},
      {L"serve", serveWorkers},
      {L"menu", menu},
      {L"page", page},
      {L"size", resizeDialog},
      {L"close", closeDialog},
      {L"color", pickColor},
  };
  for (const Verb& v : kVerbs)
    if (words.verb() == v.name) return v.play(p);
  // These verbs answer a file or folder chooser, so they get a message of their own instead of
  // being called unknown.
  if (words.verb() == L"file" || words.verb() == L"folder")
    return p.failWith(L"no chooser is open: dialog %u \"%s\" is", dialog.dialogTemplate().id,
                      dialog.GetWindowText());
  return p.failWith(L"unknown action \"%s\"", words.verb());
}
