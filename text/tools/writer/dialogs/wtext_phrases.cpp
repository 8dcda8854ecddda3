// The phrase library of the text writer: the lists shown by title, a phrase picked into the text,
// and the four list commands, each saving usertext.dat at once (asking first over a damaged one).
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "text/tools/writer/dialogs/wtext.h"

namespace text {
namespace {

const MenuTemplate kPhraseMenu{107,
                               {{0,
                                 L"",
                                 {{wtext::kAddLibrary, L"添加字库"},
                                  {wtext::kRemoveLibrary, L"删除字库"},
                                  {},
                                  {wtext::kAddPhrase, L"添加字串"},
                                  {wtext::kRemovePhrase, L"删除字串"},
                                  {}}}}};

}  // namespace

// A damaged file is said with where it broke; the lists read are shown, none of them chosen.
void wtext::loadPhrases() {
  CString path;
  if (phraseFilePath(path)) read_ = table_.load(path);
  if (read_.damaged()) MessageBox(read_.why, L"写文字", MB_OK | MB_ICONERROR);
  for (const CString& title : table_.titles()) libraries_.AddString(title);
}

// A file opened damaged is written over only when the planner says so; once written it is whole.
void wtext::savePhrases() {
  CString path, why;
  if (!phraseFilePath(path) || !plandb::confirmReplacing(read_, this)) return;
  if (!table_.save(path, why)) {
    M_TellReason(M_FileReason(path, why));
    return;
  }
  read_ = plandb::ParameterFileRead();
}

void wtext::showList(const CString& title) {
  phrases_.DeleteAllItems();
  const int list = table_.findList(title);
  if (list < 0) return;
  currentList_ = list;
  for (const CString& phrase : table_.phrases(list)) {
    const int row = phrases_.InsertItem(phrases_.GetItemCount(), phrase, 0);
    phrases_.SetItemText(row, 1, L"");
  }
}

CString wtext::shownTitle() const { return libraries_.GetWindowText(); }

void wtext::OnPhraseChanged(Notification& n) {
  if ((n.newState & LVIS_SELECTED) && n.item >= 0)
    SetDlgItemText(kText, phrases_.GetItemText(n.item, 0));
}

void wtext::OnPhraseRightClick() {
  CMenu menu;
  if (!menu.LoadMenu(kPhraseMenu)) return;
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void wtext::OnLibraryCloseUp() {
  if (libraries_.GetCount() == 0) return;
  const int selected = libraries_.GetCurSel();
  m_libraryIndex = selected == CB_ERR ? 0 : selected;
  CString title;
  libraries_.GetLBText(m_libraryIndex, title);
  showList(title);
}

void wtext::OnAddLibrary() {
  GetDlgItemText(kText, m_text);
  if (table_.addList(m_text) < 0) return;
  libraries_.AddString(m_text);
  savePhrases();
  libraries_.SetWindowText(m_text);
  showList(m_text);
}

void wtext::OnRemoveLibrary() {
  const CString title = shownTitle();
  const int removed = table_.removeEmptyLists(title);
  if (removed == 0) return;
  for (int i = 0; i < removed; ++i)
    if (const int entry = libraries_.FindStringExact(-1, title); entry != CB_ERR)
      libraries_.DeleteString(UINT(entry));
  savePhrases();
  libraries_.SetWindowText(table_.at(0, 0));
  showList(table_.at(0, 0));
}

void wtext::OnAddPhrase() {
  GetDlgItemText(kText, m_text);
  if (!table_.addPhrase(currentList_, m_text)) return;
  showList(shownTitle());
  savePhrases();
}

void wtext::OnRemovePhrase() {
  const int row = phrases_.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || !table_.removePhrase(currentList_, phrases_.GetItemText(row, 0))) return;
  showList(shownTitle());
  savePhrases();
}

}  // namespace text
