/*
 * Runs the receiving dialog: it starts the server with a set of callbacks, inserts each drawing
 * handed over, and adds a row for it. The server's threads reach the controls and the drawing
 * through posted calls only. Closing the window ends the server before anything it uses is
 * released.
 */
#include "object/tools/exchange/dialogs/server_dialog.h"

#include "host/base/clock.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/grread.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/win/data_exchange.h"
#include "object/tools/exchange/drawing_files.h"
#include "object/tools/exchange/exchange_memory.h"
#include "plandb/helpers/registration.h"

namespace object::exchange {
namespace {

struct Column {
  const wchar_t* title;
  int chars;  // the width in characters "龙" wide, before the margin
  int format;
};
constexpr Column kColumns[] = {
    {L"序号", 2, LVCFMT_LEFT},     {L"用户名", 8, LVCFMT_LEFT},  {L"数据长度", 4, LVCFMT_RIGHT},
    {L"发送时间", 10, LVCFMT_RIGHT}, {L"备注", 2, LVCFMT_RIGHT},
};

void setUpColumns(CListCtrl& list) {
  list.DeleteAllItems();
  while (list.GetColumnCount() > 0) list.DeleteColumn(0);
  // Widths follow the list's font: if the character is 16 pixels wide, the second column gets 8 *
  // 16 + 15 = 143.
  const int w = list.GetStringWidth(L"龙");
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    list.InsertColumn(i, kColumns[i].title, kColumns[i].format, kColumns[i].chars * w + 15);
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                        LVS_EX_HEADERDRAGDROP);
}

}  // namespace

const DialogTemplate CSever::kTemplate{
    126,
    L"服务器",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 60, 12}},
        {kStatus, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 40}},
        {kView, ControlKind::Button, L"查看"},
    }};

CSever::CSever(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}

// Stopping again after DestroyWindow is harmless to the server, whose second stop returns at once.
CSever::~CSever() { stopListening(); }

BOOL CSever::DestroyWindow() {
  stopListening();
  return CAcUiDialog::DestroyWindow();
}

void CSever::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, kList, list_); }

BOOL CSever::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  sockets_.emplace();
  listening_ = 0;
  // DDX_Control attaches list_ during the base call, so the columns are set up after it.
  const BOOL shown = CAcUiDialog::OnInitDialog();
  startListening();
  setUpColumns(list_);
  return shown;
}

void CSever::startListening() {
  const ExchangeSettings settings = readExchangeSettings();
  // In order: the way onto the dialog's thread, the status line, the insertion, and the row for an
  // inserted drawing.
  ServerEvents events{
      [this](std::function<void()> call) { workerCalls().post(std::move(call)); },
      [this](const CString& text) { SetDlgItemText(kStatus, text); },
      [](const CString& file) {
        // The result travels back to the waiting connection, which replies 1 for true and 0 for
        // false.
        const bool inserted =
            insertDrawingFile(acdbHostApplicationServices()->workingDatabase(), file);
        if (inserted) acedUpdateDisplay();
        return inserted;
      },
      [this](const Header& header, const PxaIPv4& from) { addRow(header, from); },
  };
  // Settings that cannot be read are told, and nothing listens on them.
  if (!settings.problem.IsEmpty()) {
    // OnCancel checks this flag, so the dialog can still be closed.
    listenFailed_ = true;
    SetDlgItemText(kStatus, settings.problem + L", 服务器未启动!");
    return;
  }
  if (server_.start(settings, std::move(events))) {
    listening_ = 1;
    return;
  }
  // The dialog can be closed all the same: nothing listens.
  listenFailed_ = true;
  CString text;
  text.Format(L"无法监听端口%d!", int(settings.port));
  SetDlgItemText(kStatus, text);
}

void CSever::stopListening() {
  // Stopping joins the server's threads, so no new call is posted after it; only then are the
  // waiting calls dropped, since they use this dialog, and the socket library released. A thread
  // waiting for an insertion is woken by its stop request, not by this thread.
  server_.stop();
  workerCalls().dropPosted();
  sockets_.reset();
}

void CSever::addRow(const Header& header, const PxaIPv4& from) {
  AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
  if (drawing) saveWhenDwg(drawing, drawing->originalFileName());
  // The count outlives the dialog: after three drawings, a reopened dialog numbers its first row
  // 4.
  const int number = ++exchangeMemory().received;
  const PxaLocalTime t = pxaLocalTime();
  CString text;
  text.Format(L"%d", number);
  const int row = list_.InsertItem(list_.GetItemCount(), text);
  // What the sender claims, and the address the drawing came from.
  list_.SetItemText(row, 1, header.sender + L" (" + from.text() + L")");
  text.Format(L"%d", int(header.size));
  list_.SetItemText(row, 2, text);
  text.Format(L"%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
              t.second);
  list_.SetItemText(row, 3, text);
  list_.SetItemText(row, 4, L"");
}

void CSever::OnCancel() {
  // Cancel is ignored until the start of listening has either succeeded or failed.
  if (listening_ == 1 || listenFailed_) CAcUiDialog::OnCancel();
}

const MessageMap& CSever::GetMessageMap() const {
  static const MessageMap map = {onClicked(kView, &CSever::OnView)};
  return map;
}

void CSever::OnView() {
  BeginEditorCommand();
  ads_point point;
  acedGetPoint(nullptr, L"\n", point);  // only to look around the drawing; the point is not used
  CompleteEditorCommand();
}

}  // namespace object::exchange
