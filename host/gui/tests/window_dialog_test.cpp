// Dialogs, message boxes, choosers and the progress meter as windows: the sample dialog with every
// control kind, filled by clicks and typing and closed with OK, its values exchanged.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/event_queue.h"
#include "host/ed/usrbrk.h"
#include "host/gui/color_grid.h"
#include "host/gui/dialog_window.h"
#include "host/gui/main_window.h"
#include "host/gui/tests/window_fixture.h"
#include "host/gui/window_runner.h"
#include "host/win/color_chooser.h"
#include "host/win/color_combo.h"
#include "host/win/command_post.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"
#include "host/win/progress_meter.h"
#include "host/win/tests/sample_dialog.h"
#include "host/win/window_size.h"

namespace {

// What the sample dialog exchanged when it closed.
struct Exchanged {
  // The starting values can't be mistaken for answers: 0 is neither IDOK nor IDCANCEL, and -1 is
  // no valid position in a list.
  INT_PTR result = 0;
  CString name, font;
  double height = 0;
  int separate = -1, mode = -1, arrangement = -1, phrase = -1, level = -1, answer = 0;
};
// The commands are plain functions without arguments or result, so they leave what they got here
// for the test to read after play() returns. SetUp clears it.
Exchanged gExchanged;

// DoModal returns once the dialog has closed; the values are then copied out because the dialog
// object ends with this function.
void sampleCommand() {
  sample::SampleDialog dlg;
  gExchanged.result = dlg.DoModal();
  gExchanged.name = dlg.name;
  gExchanged.height = dlg.height;
  gExchanged.separate = dlg.separate;
  gExchanged.mode = dlg.mode;
  gExchanged.arrangement = dlg.arrangement;
  gExchanged.phrase = dlg.phrase;
  gExchanged.level = dlg.level;
  gExchanged.answer = dlg.lastAnswer;
}

// A dialog whose first button is a picture button: a red square named "red".
class PictureButtonDialog : public CDialog {
 public:
  static constexpr int kTrace = 1001;
  inline static const DialogTemplate kTemplate{
      901,
      L"图钮",
      {{kTrace, ControlKind::Button, L"描边"}, {IDCANCEL, ControlKind::Button, L"取消"}}};
  PictureButtonDialog() : CDialog(kTemplate) {}
  CButtonST m_trace;

  // Ties m_trace to the control of that id, so that calls on the member reach the button in the
  // window.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTrace, m_trace); }
  BOOL OnInitDialog() override {
    // The base call runs the data exchange that attaches m_trace, so it must come before
    // SetBitmaps.
    CDialog::OnInitDialog();
    auto red = std::make_shared<PxaIconImage>();
    red->width = red->height = 16;
    // Each pixel is alpha, red, green, blue: FF, FF, 00, 00 is opaque red. The count must match
    // width times height, here 256.
    red->pixels.assign(16 * 16, 0xFFFF0000u);
    m_trace.SetBitmaps(red, L"red");
    return TRUE;
  }
};

void pictureCommand() {
  PictureButtonDialog dlg;
  gExchanged.result = dlg.DoModal();
}

// A dialog with colour combo boxes and edits that keep their letters upper case.
class ColourAndCaseDialog : public CDialog {
 public:
  static constexpr int kFill = 159, kShadow = 160, kAlias = 1001, kCommand = 1002;
  // The two colour boxes are pick-only lists, while the command box is CBS_DROPDOWN so that it has
  // an edit to type in. The ids here are the ones the exchange and the tests look controls up by.
  inline static const DialogTemplate kTemplate{
      902,
      L"颜色与大写",
      {{kFill, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
       {kShadow, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
       {kAlias, ControlKind::Edit, L"", ES_UPPERCASE},
       {kCommand, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_UPPERCASE},
       {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
       {IDCANCEL, ControlKind::Button, L"取消"}}};
  ColourAndCaseDialog() : CDialog(kTemplate) {}
  CAcUiTrueColorComboBox m_fill, m_shadow;
  CString alias, command;

  // Runs both ways: it fills the controls when the dialog opens and reads alias and command back
  // when OK is accepted.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kFill, m_fill);
    DDX_Control(pDX, kShadow, m_shadow);
    DDX_Text(pDX, kAlias, alias);
    DDX_CBString(pDX, kCommand, command);
  }
  BOOL OnInitDialog() override {
    // Attaches m_fill and m_shadow to their controls first; the colours set below need that.
    CDialog::OnInitDialog();
    // One colour is given by its red, green and blue and the other by index, so both ways of
    // naming a colour are shown: "250,250,250" and the name of index 1.
    m_fill.setColor(AcCmColor(250, 250, 250));
    AcCmColor red;
    red.setColorIndex(1);
    m_shadow.setColor(red);
    return TRUE;
  }
};

// Filled by colourAndCaseCommand after its dialog closes, to compare with the text the controls
// showed while it was open.
CString gAlias, gCommand;

void colourAndCaseCommand() {
  ColourAndCaseDialog dlg;
  gExchanged.result = dlg.DoModal();
  gAlias = dlg.alias;
  gCommand = dlg.command;
}

// The names the tests type to open each dialog. A new dialog test needs its row here, as SetUp
// registers this table as one command group.
constexpr PxaCommandRow kSampleCommands[] = {
    {L"SAMPLEDLG", sampleCommand, ACRX_CMD_MODAL},
    {L"PICTUREDLG", pictureCommand, ACRX_CMD_MODAL},
    {L"COLOURCASEDLG", colourAndCaseCommand, ACRX_CMD_MODAL}};

// Chinese arrives as an input method commits it.
void commitText(QWidget* widget, const QString& text) {
  // sendEvent delivers at once, so the text is in the widget when this returns and the event may
  // live on the stack.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// Null when no modal window is open or when the one on top is of another kind, such as a message
// box; callers assert on it.
PxaDialogWindow* openDialog() {
  return dynamic_cast<PxaDialogWindow*>(QApplication::activeModalWidget());
}

// A missing id or a widget of another class records a failure and gives null. It uses EXPECT
// because a gtest ASSERT can't be used in a function that returns a value.
template <class W>
W* control(PxaDialogWindow* window, int id) {
  W* w = dynamic_cast<W*>(window->widgetOf(id));
  EXPECT_NE(w, nullptr) << "control " << id;
  return w;
}

// Clicks a check box or radio button on its box (the widget may be wider than box and label).
void clickBox(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Adds the sample commands to the window's session for the length of one test. The group is added
// after the window is set up and removed before it is torn down.
class DialogWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    gExchanged = {};
    ASSERT_TRUE(pxaAddCommandGroup(L"DIALOG_TEST", kSampleCommands));
  }
  void TearDown() override {
    pxaRemoveCommandGroup(L"DIALOG_TEST");
    WindowTest::TearDown();
  }
};

}  // namespace

TEST_F(DialogWindowTest, TheSampleDialogIsFilledByClicksAndTypingAndClosedWithOk) {
  // DoModal doesn't return until the dialog closes, so the answers are queued first: this step
  // sets a timer and ends, the next one types the command, and the timer fires in the dialog's own
  // event loop. The other dialog tests here follow the same pattern, so the queuing step must
  // stand before the typed command in play().
  Step fill = [] {
    QTimer::singleShot(0, [] {
      PxaDialogWindow* w = openDialog();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->windowTitle(), QStringLiteral("样例"));
      w->layout()->activate();  // laid out before the clicks aim at the controls
      EXPECT_EQ(control<QSpinBox>(w, sample::kCountSpin)->value(), 3) << "the spin shows its buddy";
      // Bound to its edit, the spin shows its arrows alone: the number stands once, in the edit.
      QSpinBox* spin = control<QSpinBox>(w, sample::kCountSpin);
      EXPECT_FALSE(spin->findChild<QLineEdit*>()->isVisible());
      EXPECT_LT(spin->width(), control<QLineEdit>(w, sample::kCount)->width() / 2);
      // Selecting all first makes the new text replace the name the dialog opened with instead of
      // joining it.
      QLineEdit* name = control<QLineEdit>(w, sample::kName);
      name->selectAll();
      commitText(name, QStringLiteral("乙地块"));
      QLineEdit* height = control<QLineEdit>(w, sample::kHeight);
      height->selectAll();
      QTest::keyClicks(height, "3.5");
      // Must come before the keys sent to the arrangement box, which takes none while it is
      // disabled.
      clickBox(control<QCheckBox>(w, sample::kSeparate));
      clickBox(control<QRadioButton>(w, sample::kModeC));
      EXPECT_FALSE(control<QRadioButton>(w, sample::kModeB)->isChecked());
      auto* arrange = control<QComboBox>(w, sample::kArrange);
      EXPECT_TRUE(arrange->isEnabled());  // the check box's handler enabled it
      // Two Downs move the choice from row 0 to 1 to 2, the arrangement expected at the end.
      QTest::keyClick(arrange, Qt::Key_Down);
      QTest::keyClick(arrange, Qt::Key_Down);
      auto* phrases = control<QListWidget>(w, sample::kPhrases);
      phrases->doItemsLayout();  // the list lays its items out later unless asked now
      QTest::mouseClick(phrases->viewport(), Qt::LeftButton, {},
                        phrases->visualItemRect(phrases->item(1)).center());
      auto* level = control<QSlider>(w, sample::kLevel);
      // Three single steps to the right from 0 give the level 3.
      for (int i = 0; i < 3; ++i) QTest::keyClick(level, Qt::Key_Right);
      // Queued before the click, since the click on the ask button doesn't return until its
      // message box is answered.
      answerNextMessageBox(QMessageBox::Yes);
      QTest::mouseClick(control<QPushButton>(w, sample::kAsk), Qt::LeftButton);
      w->grab().save(QString::fromStdString(screenshotFolder() + "/sample_dialog.png"));
      // Ends the dialog, so it comes last; w must not be used after it.
      QTest::mouseClick(control<QPushButton>(w, IDOK), Qt::LeftButton);
    });
  };
  play({fill, type("SAMPLEDLG")});
  EXPECT_EQ(gExchanged.result, IDOK);
  EXPECT_EQ(gExchanged.name, CString(L"乙地块"));
  EXPECT_DOUBLE_EQ(gExchanged.height, 3.5);
  EXPECT_EQ(gExchanged.separate, 1);
  EXPECT_EQ(gExchanged.mode, 2);
  // Positions count from 0: two Downs give arrangement 2, and the click on item(1) gives phrase 1.
  EXPECT_EQ(gExchanged.arrangement, 2);
  EXPECT_EQ(gExchanged.phrase, 1);
  EXPECT_EQ(gExchanged.level, 3);
  EXPECT_EQ(gExchanged.answer, IDYES);
}

TEST_F(DialogWindowTest, AValueTheDialogRefusesKeepsItOpenWithTheMessage) {
  Step fill = [] {
    QTimer::singleShot(0, [] {
      PxaDialogWindow* w = openDialog();
      ASSERT_NE(w, nullptr);
      QLineEdit* count = control<QLineEdit>(w, sample::kCount);
      count->selectAll();
      QTest::keyClicks(count, "5000");  // over the range 1..1000
      // The refusal's message box opens inside the OK click below and holds it there, so its
      // answer is queued beforehand. Accepting the box lets that click return.
      QTimer::singleShot(0, [] {
        auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("1000"));
        box->accept();
      });
      QTest::mouseClick(control<QPushButton>(w, IDOK), Qt::LeftButton);
      // The OK click has returned by now, and the refused value must have left the dialog open.
      EXPECT_TRUE(w->isVisible());
      // Cancel closes without checking the value. Without it DoModal would go on waiting and
      // play() would never return.
      QTest::mouseClick(control<QPushButton>(w, IDCANCEL), Qt::LeftButton);
    });
  };
  play({fill, type("SAMPLEDLG")});
  EXPECT_EQ(gExchanged.result, IDCANCEL);
}

// A picture button shows its picture beside its text; a plain button shows none.
TEST_F(DialogWindowTest, APictureButtonShowsItsPicture) {
  Step look = [] {
    QTimer::singleShot(0, [] {
      PxaDialogWindow* w = openDialog();
      ASSERT_NE(w, nullptr);
      auto* trace = control<QPushButton>(w, PictureButtonDialog::kTrace);
      auto* cancel = control<QPushButton>(w, IDCANCEL);
      // What is to be checked is copied first and the dialog closed before the checks: a failing
      // ASSERT leaves the lambda, and with the dialog still open the test would hang. The copies
      // also stay valid after the widgets are gone.
      const QString text = trace->text();
      const QImage shown = trace->icon().pixmap(16, 16).toImage();
      const bool plainHasNone = cancel->icon().isNull();
      QTest::mouseClick(cancel, Qt::LeftButton);
      EXPECT_EQ(text, QStringLiteral("描边"));
      ASSERT_FALSE(shown.isNull());
      // The middle of the 16 by 16 picture, away from its edges.
      EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
      EXPECT_TRUE(plainHasNone);
    });
  };
  play({look, type("PICTUREDLG")});
  EXPECT_EQ(gExchanged.result, IDCANCEL);
}

// A colour combo box shows each colour as a swatch beside its name.
TEST_F(DialogWindowTest, AColourComboBoxShowsSwatches) {
  Step look = [] {
    QTimer::singleShot(0, [] {
      PxaDialogWindow* w = openDialog();
      ASSERT_NE(w, nullptr);
      // The expected name and swatch of each box, matching the colours ColourAndCaseDialog sets as
      // it opens.
      const struct {
        int id;
        QString name;
        QColor colour;
      } boxes[] = {
          {ColourAndCaseDialog::kFill, QStringLiteral("250,250,250"), QColor(250, 250, 250)},
          {ColourAndCaseDialog::kShadow, QStringLiteral("红"), QColor(255, 0, 0)}};
      for (const auto& box : boxes) {
        auto* combo = control<QComboBox>(w, box.id);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), box.name);
        // The swatch is the icon of the row now chosen, so this checks the colour set by the
        // dialog and not just some row of the list.
        const QImage swatch = combo->itemIcon(combo->currentIndex()).pixmap(16, 16).toImage();
        ASSERT_FALSE(swatch.isNull()) << box.name.toStdString();
        EXPECT_EQ(swatch.pixelColor(8, 8), box.colour) << box.name.toStdString();
      }
      w->grab().save(QString::fromStdString(screenshotFolder() + "/colour_combo_dialog.png"));
      QTest::mouseClick(control<QPushButton>(w, IDCANCEL), Qt::LeftButton);
    });
  };
  play({look, type("COLOURCASEDLG")});
  EXPECT_EQ(gExchanged.result, IDCANCEL);
}

// Letters typed into an edit or a combo box of upper-case style show upper case as typed.
TEST_F(DialogWindowTest, UpperCaseControlsTurnTypedLettersUpperCase) {
  QString shownAlias, shownCommand;
  // Named type_ so that type() below still means the fixture's helper. The references stay good
  // because play() returns after the dialog has closed.
  Step type_ = [&shownAlias, &shownCommand] {
    QTimer::singleShot(0, [&shownAlias, &shownCommand] {
      PxaDialogWindow* w = openDialog();
      ASSERT_NE(w, nullptr);
      QLineEdit* alias = control<QLineEdit>(w, ColourAndCaseDialog::kAlias);
      QTest::keyClicks(alias, "zz");
      // Typing before existing text shows whether the cursor is kept: "ab" before ZZ must give
      // ABZZ. If turning a letter upper case sent the cursor to the end, it would give AZZB.
      QTest::keyClick(alias, Qt::Key_Home);
      QTest::keyClicks(alias, "ab");  // typed before the others, each after the last
      shownAlias = alias->text();
      auto* command = control<QComboBox>(w, ColourAndCaseDialog::kCommand);
      QTest::keyClicks(command->lineEdit(), "le");
      // The same check in the middle of a word: LE, one step left, then "in" between the two
      // letters gives LINE.
      QTest::keyClick(command->lineEdit(), Qt::Key_Left);
      QTest::keyClicks(command->lineEdit(), "in");
      shownCommand = command->currentText();
      QTest::mouseClick(control<QPushButton>(w, IDOK), Qt::LeftButton);
    });
  };
  play({type_, type("COLOURCASEDLG")});
  EXPECT_EQ(shownAlias, QStringLiteral("ABZZ"));
  EXPECT_EQ(shownCommand, QStringLiteral("LINE"));
  // The value handed to the dialog's members must be upper case too, not just what the control
  // shows.
  EXPECT_EQ(gAlias, CString(L"ABZZ"));
  EXPECT_EQ(gCommand, CString(L"LINE"));
}

TEST_F(DialogWindowTest, TheColourChooserOffersTheIndexColoursAndTrueColour) {
  ColorChoice choice;
  // Here the test opens the chooser itself, so the answer is queued just before chooseColor, which
  // waits until a colour is picked.
  QTimer::singleShot(0, [] {
    auto* grid = dynamic_cast<PxaColorGrid*>(QApplication::activeModalWidget());
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->findChild<QPushButton*>("color255"), nullptr);
    // The buttons are found by object name, "color" and the index; this click picks index 30 and
    // closes the grid.
    QTest::mouseClick(grid->findChild<QPushButton*>("color30"), Qt::LeftButton);
  });
  ASSERT_TRUE(chooseColor(choice));
  EXPECT_FALSE(choice.isTrueColor);
  EXPECT_EQ(choice.index, 30);
}

TEST_F(DialogWindowTest, MessageBoxesAnswerTheButtonPressed) {
  struct Case {
    UINT type;
    QMessageBox::StandardButton press;
    int answer;
  };
  for (const Case& c :
       {Case{MB_YESNOCANCEL, QMessageBox::No, IDNO},
        Case{MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
        Case{MB_RETRYCANCEL, QMessageBox::Retry, IDRETRY}, Case{MB_OK, QMessageBox::Ok, IDOK}}) {
    // Has to come before AfxMessageBox, which doesn't return until its box is answered.
    answerNextMessageBox(c.press);
    EXPECT_EQ(AfxMessageBox(L"提示", c.type), c.answer) << c.type;
  }
}

namespace {

// The id 1040 is also used by Drawer's message map and by the tests that click the button; change
// them together.
const DialogTemplate kDrawer{130, L"画线", {{1040, ControlKind::Button, L"画一条线"}}};

// A modeless window that posts a command with its answers, as the system's palettes do: through
// the window framework's hook, or as the modules do, with Escapes before it.
class Drawer : public CDialog {
 public:
  explicit Drawer(bool asModules) : CDialog(kDrawer), asModules_(asModules) {}
  const MessageMap& GetMessageMap() const override {
    // Built once and shared by all Drawer objects; it holds the handler as a member pointer, not
    // tied to one object.
    static const MessageMap map = {onClicked(1040, &Drawer::OnDraw)};
    return map;
  }
  // Each newline acts as Enter: LINE, from 0,0 to 25,0, and then LINE still waits for another
  // point, so the tests send one more Enter. The hex escape takes in following hex digits: it
  // stops at the L of LINE, but a command starting with A to F would be swallowed into it and
  // needs a split literal.
  void OnDraw() {
    if (asModules_)
      pxaPostCommandText(L"\x1b\x1bLINE\n0,0\n25,0\n");
    else
      postToCommandLine(L"LINE\n0,0\n25,0\n");
  }

 private:
  bool asModules_;
};

}  // namespace

// A command that waits (CIRCLE) ends first when the post starts with Escapes.
TEST_F(WindowTest, AModelessWindowPostsItsCommandsToTheCommandLine) {
  for (const bool asModules : {false, true}) {
    Drawer drawer(asModules);
    ASSERT_TRUE(drawer.Create());
    PxaDialogWindow* window = session->window().runner()->windowOf(drawer);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // For the modules' way CIRCLE is left waiting at its first prompt, so the posted Escapes have
    // a command to cancel.
    const std::vector<Step> waiting = {type(QStringLiteral("CIRCLE"))};
    std::vector<Step> steps = asModules ? waiting : std::vector<Step>{};
    steps.push_back([window] {
      QTest::mouseClick(dynamic_cast<QPushButton*>(window->widgetOf(1040)), Qt::LeftButton);
    });
    // Ends LINE, which after 25,0 asks for the next point.
    steps.push_back(key(Qt::Key_Return));
    play(steps);
    // Both rounds draw into the same drawing: one line after the first, two after the second. The
    // cancelled CIRCLE adds nothing.
    ASSERT_EQ(entities().size(), asModules ? 2u : 1u) << asModules;
    drawer.DestroyWindow();
    // Destroying the dialog must also make the runner forget it, or it would hold on to a window
    // whose dialog is gone.
    EXPECT_EQ(session->window().runner()->windowOf(drawer), nullptr);
  }
  EXPECT_NE(output().find(L"*Cancel*"), std::wstring::npos);
}

// A resizable dialog hears of each new size of its window; a fixed one hears nothing.
class SizedDialog : public CDialog {
 public:
  // The style goes in as the template's last value; WS_THICKFRAME is what makes the window
  // resizable.
  explicit SizedDialog(DWORD style)
      : CDialog(DialogTemplate{
            78, L"sized", {{IDCANCEL, ControlKind::Button, L"取消"}}, nullptr, style}) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onMessage(WM_SIZE, &SizedDialog::OnSize)};
    return map;
  }
  // WM_SIZE packs the new client size in one value, width in the low word and height in the high
  // word.
  LRESULT OnSize(WPARAM, LPARAM size) {
    told.emplace_back(LOWORD(size), HIWORD(size));
    return 0;
  }
  std::vector<std::pair<int, int>> told;
};

TEST_F(WindowTest, AResizableDialogHearsOfItsNewSize) {
  for (const DWORD style : {DWORD(WS_THICKFRAME), DWORD(0)}) {
    SizedDialog dialog(style);
    ASSERT_TRUE(dialog.Create());
    PxaDialogWindow* window = session->window().runner()->windowOf(dialog);
    ASSERT_NE(window, nullptr);
    // Forgets any sizes told while the window was being created, so what follows comes from the
    // resize below.
    dialog.told.clear();
    window->resize(420, 310);
    // Lets the events of the resize reach the dialog before they are checked.
    QApplication::processEvents();
    if (style) {
      ASSERT_FALSE(dialog.told.empty());
      // The last size told is compared, as more than one message may arrive on the way to it.
      EXPECT_EQ(dialog.told.back(), std::make_pair(420, 310));
      CRect client;
      dialog.GetClientRect(&client);
      EXPECT_EQ(client.Width(), 420);
    } else {
      EXPECT_TRUE(dialog.told.empty());
    }
    dialog.DestroyWindow();
  }
}

// Waiting for input the window runs its own events: what a click posts wakes the command line,
// so the posted command runs while the person waits, not after their next entry.
TEST_F(WindowTest, WhatAModelessWindowPostsRunsWithoutWaitingForMore) {
  Drawer drawer(true);
  ASSERT_TRUE(drawer.Create());
  PxaDialogWindow* window = session->window().runner()->windowOf(drawer);
  ASSERT_NE(window, nullptr);
  // Fires once session->run() below is handling events, so the click comes while the command line
  // waits for input.
  QTimer::singleShot(0, [window] {
    QTest::mouseClick(dynamic_cast<QPushButton*>(window->widgetOf(1040)), Qt::LeftButton);
  });
  QElapsedTimer since;
  since.start();
  bool ranBeforeEnter = false;
  QTimer poll;
  // Every 10 ms this looks for the posted second point in the output. It holds the locals by
  // reference, which is sound as they outlive session->run().
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ranBeforeEnter = output().find(L"[Undo]: 25,0") != std::wstring::npos;
    // Gives up after 5 seconds, so that a post that never runs fails the test instead of hanging
    // it.
    if (!ranBeforeEnter && since.elapsed() < 5000) return;
    // Stopped first so that the entries below are made just once. The empty entry ends LINE, and
    // closing the queue lets session->run() return.
    poll.stop();
    session->queue().push(L"");
    session->queue().close();
  });
  poll.start(10);
  session->run();
  EXPECT_TRUE(ranBeforeEnter) << output();
  EXPECT_EQ(entities().size(), 1u);
  drawer.DestroyWindow();
}

namespace {

// The person answers the chooser that opens next: picks the path, or cancels when it is empty.
void chooseNext(const QString& title, const QString& path) {
  // Title and path are captured by value, since this function returns before the timer fires.
  QTimer::singleShot(0, [title, path] {
    auto* chooser = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), title);
    if (path.isEmpty()) {
      chooser->reject();
      return;
    }
    chooser->selectFile(path);
    static_cast<QDialog*>(chooser)->accept();  // as the chooser's own button does
  });
}

CString cs(const QString& text) { return CString(text.toStdWString().c_str()); }

}  // namespace

TEST_F(WindowTest, FileAndFolderChoosersAnswerWhatThePersonChose) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // OFN_FILEMUSTEXIST below needs a real file; an empty one will do, as the chooser gives back its
  // path without reading it.
  ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("甲.dwg"))).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("成果")));
  // Both dialogs keep a pointer into this string as their starting folder, so it must stay alive
  // and unchanged while they are used. The folder chooser gets its own copy for that reason.
  const CString folder = cs(dir.path());

  CFileDialog open(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST, L"图形 (*.dwg)|*.dwg||");
  open.m_ofn.lpstrTitle = L"打开图形";
  open.m_ofn.lpstrInitialDir = folder.GetString();
  chooseNext(QStringLiteral("打开图形"), dir.filePath(QStringLiteral("甲.dwg")));
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), cs(dir.filePath(QStringLiteral("甲.dwg"))));

  CFileDialog save(FALSE, L"dwg", nullptr, 0, L"图形 (*.dwg)|*.dwg||");
  save.m_ofn.lpstrTitle = L"另存为";
  save.m_ofn.lpstrInitialDir = folder.GetString();
  // This name has no extension and no such file exists yet, which a save allows; the L"dwg" given
  // above turns it into 乙.dwg.
  chooseNext(QStringLiteral("另存为"), dir.filePath(QStringLiteral("乙")));
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetFileName(), CString(L"乙.dwg")) << "the default extension is added";
  // An empty path makes chooseNext cancel, here on the same dialog object used a second time.
  chooseNext(QStringLiteral("另存为"), QString());
  EXPECT_EQ(save.DoModal(), IDCANCEL);

  // Goes in as the starting folder and comes back as the chosen one.
  CString chosen = folder;
  chooseNext(QStringLiteral("成果文件夹"), dir.filePath(QStringLiteral("成果")));
  ASSERT_TRUE(chooseFolder(L"成果文件夹", chosen));
  EXPECT_EQ(chosen, cs(dir.filePath(QStringLiteral("成果"))));
  chooseNext(QStringLiteral("成果文件夹"), QString());
  EXPECT_FALSE(chooseFolder(L"成果文件夹", chosen));
}

TEST_F(WindowTest, TheProgressMeterIsAWindowWhileItRuns) {
  ProgressMeter meter;
  meter.start(L"正在读取地块", 0, 10);
  // The meter's window is found as a child of the main window, which is also how its removal is
  // checked after end().
  auto* shown = session->window().findChild<QProgressDialog*>();
  ASSERT_NE(shown, nullptr);
  meter.setPos(4);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->labelText(), QStringLiteral("正在读取地块"));
  EXPECT_EQ(shown->value(), 4);
  meter.end();
  // Checked with no events run in between, so end() must remove the window at once and not leave
  // it to be deleted later.
  EXPECT_EQ(session->window().findChild<QProgressDialog*>(), nullptr);
}

// The progress window's Cancel asks the operation to stop: a plot stops at the next page or
// entity (acedUsrBrk answers once).
TEST_F(WindowTest, TheProgressWindowsCancelIsAUserBreak) {
  ProgressMeter meter;
  meter.start(L"正在打印，请稍候", 0, 10);
  auto* shown = session->window().findChild<QProgressDialog*>();
  ASSERT_NE(shown, nullptr);
  // No break may be pending before the click, or the 1 after it would prove nothing.
  EXPECT_EQ(acedUsrBrk(), 0);
  auto* cancel = shown->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
  cancel->click();
  EXPECT_EQ(acedUsrBrk(), 1);
  // The first call took the break, so a single Cancel doesn't stop the next operation as well.
  EXPECT_EQ(acedUsrBrk(), 0);
  meter.end();
}
