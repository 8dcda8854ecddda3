/*
 * Runs a tabbed dialog whose pages are child dialogs, with one attached at a time. Pages are
 * registered first, and a page's window is created when it is first shown, then kept while the
 * sheet is open. The sheet can also be embedded in an open dialog through Create. It stores plain
 * page pointers and does not delete the pages.
 */
#include "host/win/property_sheet.h"

#include "host/win/dialog_runner.h"

DialogTemplate CPropertySheet::sheetTemplate(LPCTSTR caption) {
  return DialogTemplate{0,
                        caption,
                        {{IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
                         {IDCANCEL, ControlKind::Button, L"取消"}}};
}

// active_ keeps the requested page unchecked until OnInitDialog validates it.
CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(sheetTemplate(caption), parent), caption_(caption), active_(int(selectPage)) {}

CPropertySheet::~CPropertySheet() { DestroyWindow(); }

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->sheet_ = this;
  pages_.push_back(page);
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= int(pages_.size())) return;
  CPropertyPage* page = pages_[index];
  removeChildDialog(page);
  page->DestroyWindow();
  page->sheet_ = nullptr;
  pages_.erase(pages_.begin() + index);
  // Keeps the index in range: with two pages and active_ at 1, removing one leaves 0, and removing
  // the last page leaves -1.
  if (active_ >= int(pages_.size())) active_ = int(pages_.size()) - 1;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < int(pages_.size()) ? pages_[index] : nullptr;
}

BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* next = GetPage(index);
  if (!next) return FALSE;
  // Before opening, the choice is only recorded; OnInitDialog shows it later.
  if (!isOpen()) {
    active_ = index;
    return TRUE;
  }
  CPropertyPage* current = GetActivePage();
  if (current && current != next && current->isOpen()) {
    // A page that refuses to be left stops the switch before anything has changed.
    if (!current->OnKillActive()) return FALSE;
    removeChildDialog(current);
  }
  active_ = index;
  if (!next->isOpen()) {
    next->createWindow();
    next->OnInitDialog();
  }
  addChildDialog(next);
  next->OnSetActive();
  return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
  int start = active_;
  // Cleared so that SetActivePage does not take the starting page for one already on screen.
  active_ = -1;
  if (!pages_.empty()) SetActivePage(start >= 0 && start < int(pages_.size()) ? start : 0);
  return TRUE;
}

BOOL CPropertySheet::Create(CWnd* parent) {
  CDialog* dialog = dynamic_cast<CDialog*>(parent);
  if (isOpen() || !dialog || !dialog->isOpen()) return FALSE;
  // The window must exist before OnInitDialog, because SetActivePage merely records the index
  // while the sheet is closed.
  createWindow();
  host_ = dialog;
  dialog->addChildDialog(this);
  OnInitDialog();
  return TRUE;
}

// The page shown must accept being left; then every page that was opened takes OK.
void CPropertySheet::OnOK() {
  CPropertyPage* current = GetActivePage();
  if (current && current->isOpen() && !current->OnKillActive()) return;
  for (CPropertyPage* page : pages_)
    if (page->isOpen()) page->OnOK();
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* page : pages_)
    if (page->isOpen()) page->OnCancel();
  EndDialog(IDCANCEL);
}

BOOL CPropertySheet::DestroyWindow() {
  // Makes a repeated call harmless, including the destructor's after an earlier close.
  if (!isOpen()) return FALSE;
  for (CPropertyPage* page : pages_) page->destroyWindowStates();
  if (host_) host_->removeChildDialog(this);
  host_ = nullptr;
  if (active_ < 0) active_ = 0;
  return CDialog::DestroyWindow();
}
