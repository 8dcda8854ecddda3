// Module bitmaps and picture buttons, windows that close themselves by their timers, and worker
// threads whose calls on a dialog's controls run in the dialog's loop.
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/win/bitmap.h"
#include "host/win/control_bars.h"
#include "host/win/dialog.h"
#include "host/win/dialog_worker.h"
#include "host/win/tests/runner_fixture.h"
#include "host/win/window_size.h"

namespace {

// A resource folder of small bitmaps, white where they are to be transparent.
struct Resources {
  // The name becomes a folder in the temporary directory that the destructor deletes with all its
  // contents, so two tests running together need different names.
  explicit Resources(const char* name) : folder(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(folder);
    // The two bitmaps differ in colour, so pixel 1 tells which of them was loaded.
    write(134, 0xFF0000FFu, 8, 6);
    write(135, 0xFF00FF00u, 8, 6);
  }
  ~Resources() { std::filesystem::remove_all(folder); }
  // Writes one bitmap as the file named by its number, such as 134.png, which is where LoadBitmap
  // finds it once the folder is current.
  void write(UINT id, std::uint32_t color, int width, int height) const {
    PxaIconImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t(width * height), color);
    image.pixels[0] = 0xFFFFFFFFu;  // white corner
    CString path;
    path.Format(L"%s/%u.png", CString(utf8ToWideLenient(folder.string()).c_str()).GetString(), id);
    // A fatal check needs a function returning void. It leaves only this function, so the
    // constructor goes on after a failure.
    ASSERT_TRUE(pxaWriteIconFile(image, path));
  }
  CString path() const { return utf8ToWideLenient(folder.string()).c_str(); }
  std::filesystem::path folder;
};

TEST(ModuleBitmaps, AreReadFromTheCurrentResourcesOnly) {
  Resources resources("pxa_module_bitmaps_test");
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(134));  // no module's resources are current
  {
    // The folder is current only while this object lives, so the block decides which loads
    // succeed.
    PxaResourceScope scope(resources.path());
    ASSERT_TRUE(bitmap.LoadBitmap(134));
    EXPECT_FALSE(CBitmap().LoadBitmap(999));
    {
      // The inner folder replaces the outer one and does not add to it: 134 is not found although
      // the outer folder has it.
      PxaResourceScope inner(L"/nonexistent");
      EXPECT_FALSE(CBitmap().LoadBitmap(134));
    }
    EXPECT_TRUE(CBitmap().LoadBitmap(135));  // the outer scope is back
  }
  EXPECT_TRUE(pxaResourceFolder().IsEmpty());
  BITMAP size;
  // The bitmap was loaded inside the scope and keeps its image after the scope has ended.
  bitmap.GetBitmap(&size);
  EXPECT_EQ(size.bmWidth, 8);
  EXPECT_EQ(size.bmHeight, 6);
  EXPECT_EQ(bitmap.image()->pixels[1], 0xFF0000FFu);
  EXPECT_TRUE(bitmap.DeleteObject());
  // Deleting drops the image, so the pointer taken from image() must be fetched again and checked
  // for null.
  EXPECT_EQ(bitmap.image(), nullptr);
}

const DialogTemplate kButtons(104, L"查杀",
                              {{IDOK, ControlKind::Button, L"开始查毒"},
                               {IDCANCEL, ControlKind::Button, L"退    出"}});

class ButtonDialog : public CDialog {
 public:
  ButtonDialog() : CDialog(kButtons) {}
  BOOL OnInitDialog() override {
    // The member is tied to the dialog's OK button first, so that the bitmaps set next appear on
    // that control.
    start.SubclassDlgItem(IDOK, this);
    // The first number is the picture under the mouse and the second the one shown otherwise.
    // White is given as the transparent colour of both.
    status = start.SetBitmaps(135, RGB(255, 255, 255), 134, RGB(255, 255, 255));
    start.SetTooltipText(L"开始查毒");
    return TRUE;
  }
  CButtonST start;
  // Starts at a value that is not the expected answer, so a 0 shows that SetBitmaps ran and
  // succeeded.
  DWORD status = 99;
};

class PictureButtons : public RunnerTest {};

TEST_F(PictureButtons, ShowOneBitmapUnderTheMouseAndTheOtherOtherwise) {
  Resources resources("pxa_picture_buttons_test");
  PxaResourceScope scope(resources.path());
  ButtonDialog dialog;
  actions.beforeAnswer = [&](size_t line) {
    // The checks run once, before "show" is carried out. The mouse is left over the button, which
    // is why the transcript then names bitmap 135.
    if (line != 0) return;
    EXPECT_EQ(dialog.status, 0u);
    EXPECT_EQ(dialog.start.shownBitmapId(), 134u);
    ASSERT_NE(dialog.start.shownBitmap(), nullptr);
    // The corner was written as opaque white and comes back as 0, while its neighbour keeps its
    // colour.
    EXPECT_EQ(dialog.start.shownBitmap()->pixels[0], 0u);  // white is transparent
    EXPECT_EQ(dialog.start.shownBitmap()->pixels[1], 0xFF0000FFu);
    dialog.start.setMouseOver(true);
    EXPECT_EQ(dialog.start.shownBitmapId(), 135u);
    EXPECT_EQ(dialog.start.shownBitmap()->pixels[1], 0xFF00FF00u);
    EXPECT_EQ(dialog.start.tooltip(), L"开始查毒");
  };
  play({L"show", L"click cancel"});
  dialog.DoModal();
  EXPECT_TRUE(shown(L"    1 button \"开始查毒\" bitmap 135")) << transcript();
  // A missing bitmap is told.
  CButtonST lone;
  // 135 exists in the folder and 777 does not, so one missing picture is enough for the answer 1.
  // The button needs no window for this.
  EXPECT_EQ(lone.SetBitmaps(135, 0, 777, 0), 1u);
}

// The title window's way: a first tick after 10 ms arms the duration, the next closes it.
const DialogTemplate kSelfClosing(102, L"", {}, nullptr, DS_SYSMODAL);

class SelfClosing : public CDialog {
 public:
  explicit SelfClosing(UINT duration) : CDialog(kSelfClosing), duration_(duration) {}
  BOOL OnInitDialog() override {
    // Timer 275 serves twice: this short tick only arms it, and OnTimer sets the real duration.
    SetTimer(275, 10);
    return TRUE;
  }
  const MessageMap& GetMessageMap() const override {
    // The map is built once and shared by all objects of the class. It holds pointers to members,
    // so it must not depend on one object's data.
    static const MessageMap map = {onTimer(&SelfClosing::OnTimer)};
    return map;
  }
  void OnTimer(UINT_PTR) {
    if (!armed_) {
      // Setting the same number again replaces the 10 ms period. If the old one went on, the
      // window would close at 20 and not at 10 + duration.
      SetTimer(275, duration_);
      armed_ = true;
      return;
    }
    // The time is taken before the dialog ends, so it is the clock of this window's own run.
    closedAt = windowClock();
    EndDialog(IDOK);
  }
  ULONGLONG closedAt = 0;

 private:
  UINT duration_;
  bool armed_ = false;
};

class SystemModal : public RunnerTest {};

TEST_F(SystemModal, WindowsCloseByTheirTimersInOrderWithoutActions) {
  // The second duration is five minutes, yet the closing time is expected to the millisecond,
  // since the window clock does not follow real time. It starts anew for each window: the second
  // closes at 300010, without the 410 of the first.
  for (UINT duration : {400u, 300000u}) {
    SelfClosing window(duration);
    EXPECT_EQ(window.DoModal(), IDOK);
    EXPECT_EQ(window.closedAt, 10 + duration);
  }
  // The timers alone ended both windows, so no action line was used up.
  EXPECT_EQ(actions.answered(), 0u);
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(SystemModal, AWindowWithNoTimerToCloseItIsAnError) {
  class Stuck : public CDialog {
   public:
    // The template has no controls and this class sets no timer, so nothing could ever end the
    // window. DoModal gives up with -1 instead of waiting.
    Stuck() : CDialog(kSelfClosing) {}
  } stuck;
  EXPECT_EQ(stuck.DoModal(), -1);
  EXPECT_TRUE(runner.failed());
}

const DialogTemplate kScanning(104, L"扫描",
                               {{IDOK, ControlKind::Button, L"开始"},
                                {148, ControlKind::Static, L""},
                                {IDCANCEL, ControlKind::Button, L"退出"}});

// A dialog whose start button runs a worker that hands its control changes to the dialog.
class Scanning : public CDialog {
 public:
  Scanning() : CDialog(kScanning) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onClicked(IDOK, &Scanning::OnStart)};
    return map;
  }
  void OnStart() {
    // The function runs on the worker's thread. It touches controls only inside the calls it
    // posts, which the dialog's loop carries out.
    started = worker.start(*this, [this](std::stop_token stop) {
      workerCalls().post([this] { GetDlgItem(IDOK)->EnableWindow(FALSE); });
      for (int i = 0; i < 50 && !stop.stop_requested(); ++i) {
        // The number is captured by value, because the loop has usually moved on when the call
        // runs.
        workerCalls().post([this, i] { SetDlgItemText(148, std::to_wstring(i).c_str()); });
        ++steps;
      }
      // Posted on every way out of the loop, so a stop halfway also asks for the button to be
      // enabled again.
      workerCalls().post([this] { GetDlgItem(IDOK)->EnableWindow(TRUE); });
    });
  }
  void OnCancel() override {
    // The worker uses this dialog through its captured pointer, so it is stopped before the dialog
    // is allowed to end.
    worker.stop();
    CDialog::OnCancel();
  }
  PxaDialogWorker worker;
  // Counted on the worker's thread and read by the test, hence atomic.
  std::atomic<int> steps{0};
  bool started = false;
};

class Workers : public RunnerTest {};

TEST_F(Workers, CallsOnControlsRunInTheDialogsLoopAndWaitWaitsForThem) {
  Scanning dialog;
  CString status;
  actions.beforeAnswer = [&](size_t line) {
    if (line == 2) dialog.GetDlgItemText(148, status);
  };
  play({L"click ok", L"wait 5000", L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(dialog.started);
  EXPECT_EQ(dialog.steps, 50);
  // The loop posts "0" to "49". Finding the last one shows that the wait covered the posted calls
  // as well as the worker, and that they ran in order.
  EXPECT_EQ(status, L"49");
  EXPECT_FALSE(dialog.worker.running());
}

TEST_F(Workers, AWaitThatRunsOutIsAnError) {
  class Endless : public CDialog {
   public:
    Endless() : CDialog(kScanning) {}
    const MessageMap& GetMessageMap() const override {
      static const MessageMap map = {onClicked(IDOK, &Endless::OnStart)};
      return map;
    }
    void OnStart() {
      // This worker hands over nothing and ends only on a stop request, so the wait of 20 ms must
      // run out.
      worker.start(*this, [](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    }
    PxaDialogWorker worker;
  } dialog;
  play({L"click ok", L"wait 20"});
  dialog.DoModal();
  EXPECT_TRUE(runner.failed());
  EXPECT_NE(transcript().find("still running after 20 ms"), std::string::npos) << transcript();
  // No cancel handler stops the worker here, so the test does it while the dialog it was started
  // on still exists.
  dialog.worker.stop();
  EXPECT_FALSE(dialog.worker.running());
}

TEST_F(Workers, ServeCarriesOutWhatAnEndlessWorkerHandsForTheTimeGiven) {
  class Listening : public CDialog {
   public:
    Listening() : CDialog(kScanning) {}
    const MessageMap& GetMessageMap() const override {
      static const MessageMap map = {onClicked(IDOK, &Listening::OnStart)};
      return map;
    }
    void OnStart() {
      worker.start(*this, [this](std::stop_token stop) {
        // The loop has no end of its own, so "wait" would run out. "serve" needs no end of the
        // worker and just carries out its calls for the given time.
        for (int i = 0; !stop.stop_requested(); ++i) {
          workerCalls().post([this, i] { SetDlgItemText(148, std::to_wstring(i).c_str()); });
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      });
    }
    void OnCancel() override {
      // The same order as in Scanning: the thread that posts to this dialog ends first, then the
      // dialog.
      worker.stop();
      CDialog::OnCancel();
    }
    PxaDialogWorker worker;
  } dialog;
  CString status;
  actions.beforeAnswer = [&](size_t line) {
    if (line == 2) dialog.GetDlgItemText(148, status);
  };
  const auto start = std::chrono::steady_clock::now();
  play({L"click ok", L"serve 100", L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // Only the lower limit is checked, since a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  // Which number arrives last depends on timing, so the test asks only for some text.
  EXPECT_FALSE(status.IsEmpty()) << "what the worker handed was carried out";
  EXPECT_FALSE(dialog.worker.running());
}

}  // namespace

namespace {

// A resizable dialog that remembers the sizes WM_SIZE told it and its client area then.
class SizedDialog : public CDialog {
 public:
  // The style goes into the template and decides whether "size" is accepted: WS_THICKFRAME allows
  // it and 0 does not.
  explicit SizedDialog(DWORD style)
      : CDialog(DialogTemplate{77, L"sized", {{1, ControlKind::Button, L"OK"}}, nullptr, style}) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onMessage(WM_SIZE, &SizedDialog::OnSize)};
    return map;
  }
  LRESULT OnSize(WPARAM type, LPARAM size) {
    CRect client;
    GetClientRect(&client);
    // The message carries the width in the low word and the height in the high word. The client
    // area is recorded beside them to show that it is already updated when the handler runs.
    told.push_back({int(type), LOWORD(size), HIWORD(size), client.Width(), client.Height()});
    return 0;
  }
  // One entry for each message: type, width and height as told, then the client area's width and
  // height.
  std::vector<std::vector<int>> told;
};

class DialogSizes : public RunnerTest {};

TEST_F(DialogSizes, AResizableDialogIsToldItsNewClientSize) {
  SizedDialog dialog(WS_THICKFRAME);
  ASSERT_TRUE(dialog.Create(nullptr));
  CRect client;
  dialog.GetClientRect(&client);
  // Until the first resize the client area is empty, so code that lays out controls by it must
  // cope with zero.
  EXPECT_EQ(client.Width(), 0);
  EXPECT_EQ(client.Height(), 0);
  // The dialog is modeless here, so the test hands the actions to the runner directly instead of
  // queueing them for DoModal.
  ASSERT_TRUE(runner.play(dialog, L"size 640 480")) << transcript();
  ASSERT_TRUE(runner.play(dialog, L"size 300 200")) << transcript();
  EXPECT_EQ(dialog.told,
            (std::vector<std::vector<int>>{{0, 640, 480, 640, 480}, {0, 300, 200, 300, 200}}));
  CRect window;
  dialog.GetWindowRect(&window);
  // The window has the same size as its client area; no frame or caption is added.
  EXPECT_EQ(window.Width(), 300);
  EXPECT_EQ(window.Height(), 200);
  dialog.DestroyWindow();
}

TEST_F(DialogSizes, AFixedDialogOrANoSizeIsRefused) {
  // One refusal for each reason: a fixed style, a zero side, a side that is too large and a
  // missing height.
  const struct {
    DWORD style;
    const wchar_t* action;
    const wchar_t* error;
  } cases[] = {
      {0, L"size 640 480", L"dialog 77 cannot be resized"},
      {WS_THICKFRAME, L"size 0 480", L"0 x 480 is no window size"},
      {WS_THICKFRAME, L"size 640 40000", L"640 x 40000 is no window size"},
      {WS_THICKFRAME, L"size 640", L"\"size\" needs a width and a height"},
  };
  for (const auto& c : cases) {
    SizedDialog dialog(c.style);
    ASSERT_TRUE(dialog.Create(nullptr));
    // Clears the previous case's text, so that an error found below comes from this action.
    runner.clearTranscript();
    EXPECT_FALSE(runner.play(dialog, c.action));
    EXPECT_NE(transcript().find(wideToUtf8(c.error)), std::string::npos) << transcript();
    // A refused size must not reach the handler at all.
    EXPECT_TRUE(dialog.told.empty());
    dialog.DestroyWindow();
  }
}

}  // namespace

namespace {

// A dialog whose OK button is numbered 241 and writes; Enter (OnOK) ends it without writing.
class OwnOkDialog : public CDialog {
 public:
  explicit OwnOkDialog(const wchar_t* caption, bool second = false)
      : CDialog(DialogTemplate{
            106, L"指标",
            second ? std::vector<ControlTemplate>{{241, ControlKind::Button, caption},
                                                  {242, ControlKind::Button, L"确定"},
                                                  {IDCANCEL, ControlKind::Button, L"取消(&C)"}}
                   : std::vector<ControlTemplate>{{241, ControlKind::Button, caption},
                                                  {IDCANCEL, ControlKind::Button, L"取消(&C)"}}}) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onClicked(241, &OwnOkDialog::OnWrite)};
    return map;
  }
  // Ends with the same IDOK as OnWrite, so the result alone does not tell which of the two ran.
  // The written flag does.
  void OnOK() override { EndDialog(IDOK); }
  void OnWrite() {
    written = true;
    EndDialog(IDOK);
  }
  bool written = false;
};

class OwnOkButton : public RunnerTest {};

// "click ok" presses the dialog's own OK button, whatever its number, so that its handler runs;
// "click 1" is Enter. With two buttons that could be OK, "ok" stays Enter.
TEST_F(OwnOkButton, ClickOkPressesTheDialogsOwnOkButton) {
  // One caption and action, with the expected path: written is true only if button 241 itself was
  // pressed.
  struct Case {
    const wchar_t* caption;
    bool second;
    const wchar_t* action;
    bool written;
  };
  // The captions cover an accelerator in brackets, one inside the word and none. A caption that
  // does not mean OK leaves "click ok" as Enter, so nothing is written.
  for (const Case& c : std::initializer_list<Case>{
           {L"确认(&O)", false, L"click ok", true},
           {L"&OK", false, L"click OK", true},
           {L"确定", false, L"click ok", true},
           {L"确认(&O)", false, L"click 1", false},
           {L"写入", false, L"click ok", false},
           {L"确认(&O)", true, L"click ok", false},
       }) {
    OwnOkDialog dialog(c.caption, c.second);
    // Each pass adds the one action that its dialog uses up, so the lines stay in step with the
    // dialogs.
    actions.lines.push_back(c.action);
    EXPECT_EQ(dialog.DoModal(), IDOK) << wideToUtf8(c.caption) << " " << wideToUtf8(c.action);
    EXPECT_EQ(dialog.written, c.written) << wideToUtf8(c.caption) << " " << wideToUtf8(c.action);
  }
  EXPECT_FALSE(runner.failed()) << transcript();
}

}  // namespace
