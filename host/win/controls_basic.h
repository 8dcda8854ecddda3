// Static text, picture frames, edits, buttons, check boxes, radio buttons and colour buttons.
#pragma once
#include <memory>

#include "host/win/window.h"

enum : UINT { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

// State of the simple controls.
struct BasicState : WindowState {
  UINT check = BST_UNCHECKED;           // check and radio buttons
  int limit = 0;                        // edit: most characters the user may type, 0 for no limit
  COLORREF color = 0;                   // colour button
  std::shared_ptr<const void> picture;  // picture frame: a display list or image, opaque here
  CString pictureName;                  // what the picture shows, in words
};

class CStatic : public CWnd {
 public:
  // Shows a display list or image; the frame keeps it alive. Answers the one shown before.
  std::shared_ptr<const void> SetPicture(std::shared_ptr<const void> picture, const CString& name);
  std::shared_ptr<const void> GetPicture() const;
  CString GetPictureName() const;
};

class CEdit : public CWnd {
 public:
  void SetLimitText(UINT max);  // 0 lifts the limit
  void LimitText(int max = 0) { SetLimitText(UINT(max)); }
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void SetSel(int, int, BOOL = FALSE) {}
  void ReplaceSel(LPCTSTR text, BOOL = FALSE);  // headless: the caret stands at the end
};

class CButton : public CWnd {
 public:
  int GetCheck() const;
  void SetCheck(int check);
};

// A button that shows a colour (the button kit's colour button).
class CColorButton : public CButton {
 public:
  void SetColor(COLORREF color);
  COLORREF GetColor() const;
};
