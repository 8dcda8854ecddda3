/*
 * Maps a control kind to the state that holds its data and to the handle class that works on it.
 * The two switches must agree: the basic and grid handles find their fields by casting the state
 * at run time, so a kind paired with the wrong state would compile, and then its setters would do
 * nothing and its getters answer defaults. A new kind therefore needs a look at both.
 */
#include "host/win/control_factory.h"

#include <ctime>

#include "host/win/controls_basic.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"

namespace {

// A date control starts at the present local time rather than empty.
std::unique_ptr<WindowState> makeDateTime() {
  auto s = std::make_unique<DateTimeState>();
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  // The tm structure counts years from 1900 and months from 0, so 124 and 2 become 2024 and March
  // (3). The weekday stands before the day of the month in SYSTEMTIME, and the milliseconds start
  // at 0.
  s->value = SYSTEMTIME{t.tm_year + 1900, t.tm_mon + 1, t.tm_wday, t.tm_mday,
                        t.tm_hour,        t.tm_min,     t.tm_sec,  0};
  return s;
}

}  // namespace

std::unique_ptr<WindowState> makeControlState(ControlKind kind) {
  switch (kind) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox: return std::make_unique<ListState>();
    case ControlKind::ListCtrl: return std::make_unique<ReportState>();
    case ControlKind::TreeCtrl: return std::make_unique<TreeState>();
    case ControlKind::Spin:
    case ControlKind::Slider: return std::make_unique<RangeState>();
    case ControlKind::DateTime: return makeDateTime();
    case ControlKind::Grid: return std::make_unique<GridState>();
    case ControlKind::PropertySheet: return std::make_unique<WindowState>();
    // Texts, pictures, edits and all the button kinds share this state. A kind without a case of
    // its own lands here too.
    default: return std::make_unique<BasicState>();
  }
}

// The handle is returned unattached. The switch has no default, which lets a compiler warn of a
// kind left out; a value outside the enumeration gets the plain handle after it.
std::unique_ptr<CWnd> makeControlHandle(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::Picture:
    case ControlKind::GroupBox: return std::make_unique<CStatic>();
    case ControlKind::Edit: return std::make_unique<CEdit>();
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return std::make_unique<CButton>();
    case ControlKind::ColorButton: return std::make_unique<CColorButton>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ListBox: return std::make_unique<CListBox>();
    case ControlKind::ListCtrl: return std::make_unique<CListCtrl>();
    case ControlKind::TreeCtrl: return std::make_unique<CTreeCtrl>();
    case ControlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Slider: return std::make_unique<CSliderCtrl>();
    case ControlKind::DateTime: return std::make_unique<CDateTimeCtrl>();
    case ControlKind::Grid: return std::make_unique<CGridCtrl>();
    case ControlKind::PropertySheet: return std::make_unique<CWnd>();
  }
  return std::make_unique<CWnd>();
}
