// The text form of a dialog for the terminal runner and the "show" action.
#include <algorithm>

#include "host/win/controls_basic.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/dialog_runner.h"
#include "host/win/menu.h"
#include "host/win/shown_layout.h"

namespace {

// A report cell's text, followed by " {R,G,B}" when its background is not the list's.
CString shownCell(const ReportState& r, int row, int column) {
  CString text = r.cell(row, column);
  // The row must be valid before rows is indexed directly below; for a row that is not, only the
  // text is returned.
  if (!r.valid(row)) return text;
  auto it = r.rows[row].background.find(column);
  if (it == r.rows[row].background.end() || it->second == r.backColor) return text;
  CString color;
  // A COLORREF keeps red in its lowest byte, then green, then blue, so 0x00FF8000 is shown as
  // {0,128,255}.
  color.Format(L" {%d,%d,%d}", int(it->second & 0xFF), int(it->second >> 8 & 0xFF),
               int(it->second >> 16 & 0xFF));
  return text + color;
}

// Puts the separator between parts only. An empty part keeps its place, so "a", "" and "b" joined
// with "|" give "a||b"; an empty list gives an empty string.
CString joined(const std::vector<CString>& parts, const wchar_t* separator) {
  CString all;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) all += separator;
    all += parts[i];
  }
  return all;
}

// A grid row's cell formats after its texts: one when every cell has it, else each cell's; none
// for a row of unformatted cells.
CString shownRowFormat(const std::vector<CString>& formats) {
  // This test is also true for an empty list, so a row without cells returns here and formats[0]
  // below is read only when it exists.
  if (std::all_of(formats.begin(), formats.end(), [](const CString& f) { return f == L"left"; }))
    return CString();
  if (std::all_of(formats.begin(), formats.end(),
                  [&](const CString& f) { return f == formats[0]; }))
    return L"  {" + formats[0] + L"}";
  // With formats A and B in two cells the row ends in "  {A; B}"; had both been A, the return
  // above would give "  {A}".
  return L"  {" + joined(formats, L"; ") + L"}";
}

CString colorText(COLORREF c) {
  CString s;
  s.Format(L"%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
  return s;
}

// Writes each child before its own children, two columns deeper per level: 6 spaces at depth 0, 8
// at depth 1. The node passed in is not written itself, so the tree's root never shows. Selection
// is matched by node address, so nodes with equal texts are not confused.
void describeTree(const TreeNode& node, const TreeState& t, int depth, std::vector<CString>& out) {
  for (const auto& child : node.children) {
    CString line(L' ', 6 + 2 * depth);
    line += child.get() == t.selected ? L"> " : L"- ";
    line += child->text;
    out.push_back(line);
    describeTree(*child, t, depth + 1, out);
  }
}

// Appends one control's lines to out. Reports, trees and grids push a heading and their rows and
// return; the other kinds build a single line that the last statement pushes. The static_casts
// rely on the state's kind matching its actual type.
void describeControl(const WindowState& s, std::vector<CString>& out) {
  CString line;
  // Controls with IDC_STATIC share that id, so it would not tell them apart and is left out.
  if (s.id == IDC_STATIC)
    line = L"    ";
  else
    line.Format(L"%5d ", s.id);
  // Hidden wins: a control both hidden and disabled is marked only as hidden.
  const wchar_t* flags = !s.visible ? L" (hidden)" : !s.enabled ? L" (disabled)" : L"";
  switch (s.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox: line += quoted(s.text); break;
    case ControlKind::Picture: {
      auto& b = static_cast<const BasicState&>(s);
      line += L"picture " + (b.picture ? b.pictureName : CString(L"(empty)"));
      break;
    }
    case ControlKind::Edit:
      // A password shows one asterisk per character, "abc" as "***", so its text stays out of the
      // screen while its length can still be checked.
      line += L"edit " + quoted(s.style & ES_PASSWORD ? CString(L'*', s.text.GetLength()) : s.text);
      break;
    case ControlKind::Button: {
      line += L"button " + quoted(s.text);
      // The cast is checked here, unlike in the other cases: a button whose state is not a
      // BasicState shows just its caption.
      auto* b = dynamic_cast<const BasicState*>(&s);
      if (b && b->picture) line += L" " + b->pictureName;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      auto& b = static_cast<const BasicState&>(s);
      line += (s.kind == ControlKind::CheckBox ? L"check [" : L"radio (");
      // A ticked check box reads "check [x]", an indeterminate one "check [-]"; radio buttons use
      // round brackets.
      line += b.check == BST_CHECKED ? L"x" : b.check == BST_INDETERMINATE ? L"-" : L" ";
      line += (s.kind == ControlKind::CheckBox ? L"] " : L") ") + quoted(s.text);
      break;
    }
    case ControlKind::ColorButton:
      line +=
          L"colour " + quoted(s.text) + L" " + colorText(static_cast<const BasicState&>(s).color);
      break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      auto& l = static_cast<const ListState&>(s);
      std::vector<CString> items;
      for (const ListItem& i : l.items) items.push_back(i.text);
      CString current;
      current.Format(L" #%d", l.current);
      // A combo with text "B", current 1 and items A and B reads: combo "B" #1 [A|B]. A list box
      // has no text of its own, so it starts with "list #1".
      line += (s.kind == ControlKind::ComboBox ? L"combo " + quoted(s.text) : CString(L"list")) +
              current + L" [" + joined(items, L"|") + L"]";
      break;
    }
    case ControlKind::Spin:
    case ControlKind::Slider: {
      auto& r = static_cast<const RangeState&>(s);
      CString v;
      v.Format(L" %d (%d..%d)", r.pos, r.lower, r.upper);
      line += (s.kind == ControlKind::Spin ? L"spin" : L"slider") + v;
      break;
    }
    case ControlKind::DateTime:
      // DTS_TIMEFORMAT has more than one bit and shares one with DTS_UPDOWN, so the whole mask is
      // compared; a plain non-zero test would take a date with up-down arrows for a time.
      line += L"date " + formatDateTime(static_cast<const DateTimeState&>(s).value,
                                        (s.style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT);
      break;
    case ControlKind::ListCtrl: {
      auto& r = static_cast<const ReportState&>(s);
      std::vector<CString> heads;
      for (const ReportColumn& c : r.columns) heads.push_back(c.heading);
      // The heading goes out before the rows, and the case returns after them; falling through to
      // the final push would write the control a second time.
      out.push_back(line + L"report [" + joined(heads, L"|") + L"]" + flags);
      for (int i = 0; i < int(r.rows.size()); ++i) {
        CString row;
        row.Format(L"      %s#%d ", r.rows[i].state & LVIS_SELECTED ? L">" : L" ", i);
        if (r.extendedStyle & LVS_EX_CHECKBOXES) row += r.rows[i].checked ? L"[x] " : L"[ ] ";
        std::vector<CString> cells;
        // At least one cell is read, so a report without columns still shows the first text of
        // each row.
        for (int c = 0; c < std::max(1, int(r.columns.size())); ++c)
          cells.push_back(shownCell(r, i, c));
        out.push_back(row + joined(cells, L" | "));
      }
      return;
    }
    case ControlKind::TreeCtrl:
      out.push_back(line + L"tree" + flags);
      describeTree(static_cast<const TreeState&>(s).root, static_cast<const TreeState&>(s), 0, out);
      return;
    case ControlKind::Grid: {
      auto& g = static_cast<const GridState&>(s);
      CString head;
      head.Format(L"grid %dx%d, fixed %d,%d", g.rows(), g.columns, g.fixedRows, g.fixedColumns);
      out.push_back(line + head + shownPlacement(s) + flags);
      for (int r = 0; r < g.rows(); ++r) {
        std::vector<CString> cells, formats;
        // Texts and formats grow together, one of each per cell, so the formats listed after the
        // row stand in cell order.
        for (const GridControlCell& c : g.cells[r]) {
          cells.push_back(c.text);
          formats.push_back(shownCellFormat(c.format));
        }
        CString row;
        row.Format(L"      %d: ", r);
        out.push_back(row + joined(cells, L" | ") + shownRowFormat(formats));
      }
      return;
    }
    case ControlKind::PropertySheet: line += L"property sheet"; break;
  }
  out.push_back(line + shownPlacement(s) + flags);
}

// Flattens the menu depth first into "id text" parts. A popup adds its commands but not its own
// caption, and separators are skipped.
void describeMenu(const CMenu& menu, std::vector<CString>& parts) {
  for (const CMenu::Item& item : menu.items()) {
    if (item.popup) {
      describeMenu(*item.popup, parts);
    } else if (!(item.flags & MF_SEPARATOR)) {
      CString part;
      part.Format(L"%u %s", item.id, item.text);
      parts.push_back(part);
    }
  }
}

}  // namespace

// Returns one part for the title, one per control, the parts of child dialogs, one for a menu if
// the template has one, and one for timers. changedDialogLines pairs parts by index, so their
// order and number must stay steady while the dialog's structure does.
std::vector<std::vector<CString>> describeDialogParts(const CDialog& dialog) {
  std::vector<std::vector<CString>> parts;
  CString title;
  title.Format(L"== dialog %u %s ==", dialog.dialogTemplate().id, quoted(dialog.GetWindowText()));
  parts.push_back({title});
  for (WindowState* s : dialog.controls()) {
    parts.emplace_back();
    describeControl(*s, parts.back());
  }
  for (CDialog* child : dialog.childDialogs()) {
    std::vector<std::vector<CString>> inner = describeDialogParts(*child);
    parts.insert(parts.end(), inner.begin(), inner.end());
  }
  if (dialog.dialogTemplate().menu) {
    CMenu bar;
    bar.LoadMenu(*dialog.dialogTemplate().menu);
    std::vector<CString> items;
    describeMenu(bar, items);
    parts.push_back({L"  menu: " + joined(items, L"; ")});
  }
  std::vector<CString> timers;
  for (UINT_PTR id : dialog.runningTimers()) {
    CString t;
    t.Format(L"  timer %d running", int(id));
    timers.push_back(t);
  }
  // Added even when empty, so that a timer starting or stopping leaves the number of parts alone;
  // otherwise changedDialogLines would repeat the whole dialog.
  parts.push_back(timers);
  return parts;
}

std::vector<CString> describeDialog(const CDialog& dialog) {
  std::vector<CString> out;
  for (const std::vector<CString>& part : describeDialogParts(dialog))
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Returns the full lines of each part that differs, so one changed grid cell repeats that whole
// grid. When the number of parts differs, indexes no longer pair the same controls and everything
// in now is returned. A part that became empty adds no line.
std::vector<CString> changedDialogLines(const std::vector<std::vector<CString>>& before,
                                        const std::vector<std::vector<CString>>& now) {
  std::vector<CString> lines;
  const bool sameParts = before.size() == now.size();
  // The count is tested first, which keeps before[i] within range when now is the longer list.
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!sameParts || before[i] != now[i]) lines.insert(lines.end(), now[i].begin(), now[i].end());
  return lines;
}
