// Property sheets with pages: modal with OK and Cancel, or as a child window of a dialog.
#pragma once
#include <vector>

#include "host/win/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(const DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}
  virtual BOOL OnSetActive() { return TRUE; }
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }  // FALSE keeps the page
  void OnOK() override {}
  void OnCancel() override {}
  void SetModified(BOOL = TRUE) {}
  CPropertySheet* sheet() const { return sheet_; }

 private:
  friend class CPropertySheet;
  CPropertySheet* sheet_ = nullptr;
};

enum : DWORD { PSH_NOAPPLYNOW = 0x80 };

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
};

class CPropertySheet : public CDialog {
 public:
  explicit CPropertySheet(LPCTSTR caption = L"", CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;
  PROPSHEETHEADER m_psh;

  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return int(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const { return active_; }
  CPropertyPage* GetActivePage() const { return GetPage(active_); }
  BOOL SetActivePage(int index);  // FALSE when the page shown refuses to be left
  void SetTitle(LPCTSTR title) {
    caption_ = title;
    SetWindowText(title);
  }
  // As a child window of a dialog: its pages' controls answer through that dialog.
  BOOL Create(CWnd* parent = nullptr) override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL DestroyWindow() override;

 private:
  static DialogTemplate sheetTemplate(LPCTSTR caption);
  CString caption_;
  std::vector<CPropertyPage*> pages_;
  int active_ = 0;
  CDialog* host_ = nullptr;
};
