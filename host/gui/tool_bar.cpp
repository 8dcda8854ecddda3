/*
 * Builds the tool bar from a fixed table and turns each press into macro text for the run
 * callback. Rows with a macro pass it on unchanged, while rows with OSMODE bits become checkable
 * buttons that send a whole new OSMODE value. Their ticks show the variable and not the presses,
 * so refresh() has to be called whenever OSMODE changes.
 */
#include "host/gui/tool_bar.h"

#include "host/ed/osnap.h"
#include "host/gui/sysvar_toggle.h"
#include "host/gui/tool_icons.h"

namespace {

// A button: its caption, picture and macro, or the OSMODE bits it switches; a row without a
// caption is a separator.
struct ToolRow {
  const char* caption;
  const char* icon;
  const wchar_t* macro;
  int osmodeBits;
};
constexpr ToolRow kTools[] = {
    {"打开", "open", L"^C^C_OPEN", 0},
    {"保存", "save", L"^C^C_QSAVE", 0},
    {},
    {"放弃", "undo", L"^C^C_U", 0},
    {"重做", "redo", L"^C^C_REDO", 0},
    {},
    {"平移", "pan", L"'_PAN", 0},
    {"窗口缩放", "zoom-window", L"'_ZOOM;W", 0},
    {"范围缩放", "zoom-extents", L"'_ZOOM;E", 0},
    {"缩放上一个", "zoom-previous", L"'_ZOOM;P", 0},
    {},
    {"对象捕捉", "osnap", nullptr, kOsnapSuspended},
    {"端点", "snap-end", nullptr, kSnapEnd},
    {"中点", "snap-mid", nullptr, kSnapMid},
    {"圆心", "snap-cen", nullptr, kSnapCen},
    {"交点", "snap-int", nullptr, kSnapInt},
    {"垂足", "snap-per", nullptr, kSnapPerp},
};

}  // namespace

PxaToolBar::PxaToolBar(std::function<void(const std::wstring&)> run, QWidget* parent)
    : QToolBar(QStringLiteral("标准"), parent), run_(std::move(run)) {
  setObjectName("standard");
  setIconSize({24, 24});
  for (const ToolRow& row : kTools) {
    if (!row.caption) {
      addSeparator();
      continue;
    }
    QAction* a = addAction(pxaToolIcon(row.icon), QString::fromUtf8(row.caption));
    if (row.macro) {
      const std::wstring macro = row.macro;
      connect(a, &QAction::triggered, this, [this, macro] { run_(macro); });
      continue;
    }
    a->setCheckable(true);
    const int bits = row.osmodeBits;
    // Connected to triggered and not toggled: setChecked() in refresh() doesn't emit triggered, so
    // setting the ticks can't send another command.
    connect(a, &QAction::triggered, this, [this, bits] { switchSnaps(bits); });
    snaps_.push_back({a, bits});
  }
}

void PxaToolBar::switchSnaps(int bits) {
  // Qt has already flipped the tick of a checkable action when triggered arrives. This puts it
  // back to the present value.
  refresh();  // the tick follows OSMODE, set when the command line takes the value
  run_(L"'_OSMODE;" + std::to_wstring(pxaSysVarFlipped(L"OSMODE", bits)));
}

void PxaToolBar::refresh() {
  for (const auto& [action, bits] : snaps_) action->setChecked(pxaSysVarBitsOn(L"OSMODE", bits));
}

QAction* PxaToolBar::action(const QString& caption) const {
  for (QAction* a : actions())
    if (a->text() == caption) return a;
  return nullptr;
}
