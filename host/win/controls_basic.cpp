/*
 * Reads and writes the fields of the simple controls through the window state their handle is
 * attached to. With no window, or one of another kind, setters do nothing and getters answer null,
 * empty or zero.
 */
#include "host/win/controls_basic.h"

namespace {
// A null state casts to null, so one test covers both an unattached handle and a wrong kind.
BasicState* basic(WindowState* s) { return dynamic_cast<BasicState*>(s); }
}  // namespace

std::shared_ptr<const void> CStatic::SetPicture(std::shared_ptr<const void> picture,
                                                const CString& name) {
  BasicState* s = basic(m_hWnd);
  if (!s) return nullptr;
  // The old picture is moved out before the new one goes in, so its reference passes to the
  // caller. A null picture also drops the name.
  std::shared_ptr<const void> old = std::move(s->picture);
  s->picture = std::move(picture);
  s->pictureName = s->picture ? name : CString();
  return old;
}

std::shared_ptr<const void> CStatic::GetPicture() const {
  BasicState* s = basic(m_hWnd);
  return s ? s->picture : nullptr;
}

CString CStatic::GetPictureName() const {
  BasicState* s = basic(m_hWnd);
  return s ? s->pictureName : CString();
}

void CEdit::SetLimitText(UINT max) {
  if (BasicState* s = basic(m_hWnd)) s->limit = int(max);
}

UINT CEdit::GetLimitText() const {
  BasicState* s = basic(m_hWnd);
  return s ? UINT(s->limit) : 0;
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
  // Read-only is a style bit of the window itself, so no cast to the basic state is needed.
  if (!m_hWnd) return FALSE;
  if (readOnly)
    m_hWnd->style |= ES_READONLY;
  else
    m_hWnd->style &= ~DWORD(ES_READONLY);
  return TRUE;
}

// The text is added at the end and nothing is replaced; the typing limit is not applied.
void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
  if (m_hWnd) m_hWnd->text += text;
}

int CButton::GetCheck() const {
  BasicState* s = basic(m_hWnd);
  return s ? int(s->check) : int(BST_UNCHECKED);
}

void CButton::SetCheck(int check) {
  if (BasicState* s = basic(m_hWnd)) s->check = UINT(check);
}

void CColorButton::SetColor(COLORREF color) {
  if (BasicState* s = basic(m_hWnd)) s->color = color;
}

COLORREF CColorButton::GetColor() const {
  BasicState* s = basic(m_hWnd);
  return s ? s->color : 0;
}
