// mapdesk [-s SCRIPT] [--screenshot FILE.png] [MAPDOC] | --help: the GIS map program.
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/base/codepage.h"
#include "host/base/hugepages.h"
#include "host/gui/window_runner.h"
#include "host/win/message_box.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/frame/script_runner.h"
#include "mapdesk/frame/single_instance.h"
#include "mapdesk/view/map_window.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

constexpr const char* kUsage =
    "usage: mapdesk [-s SCRIPT] [--screenshot FILE.png] [MAPDOC]\n"
    "  -s SCRIPT              carry out the script's lines (commands, dialog answers, mouse\n"
    "                         actions), then end\n"
    "  --screenshot FILE.png  save the window as a picture before ending\n"
    "  MAPDOC                 open the map document\n"
    "  --help                 show this and end\n";
constexpr const wchar_t* kAnotherCopy = L"本程序另一份正在运行!";

// An empty string stands for an option that was not given, so main tests with empty() and needs no
// separate flags.
struct MapdeskOptions {
  bool help = false;
  std::string script;
  std::string screenshot;
  std::string mapDocument;
};

// Fails on an unknown dash option, an empty argument, a second MAPDOC, or -s or --screenshot
// without a value. The value is taken as it stands, so "-s --help" names a script called "--help";
// a repeated option keeps its last value.
bool parseOptions(int argc, char** argv, MapdeskOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help")
      options.help = true;
    else if ((argument == "-s" || argument == "--screenshot") && i + 1 < argc)
      (argument == "-s" ? options.script : options.screenshot) = argv[++i];
    else if (!argument.empty() && argument[0] != '-' && options.mapDocument.empty())
      options.mapDocument = argument;
    else
      return false;
  }
  return true;
}

// The transcript of the script's dialogs, on the standard output.
class PrintedTranscript : public RunnerOutput {
 public:
  void line(const CString& text) override {
    std::printf("%s\n", wideToUtf8(text.str()).c_str());
    // Flushed line by line, so a program reading through a pipe sees each line at once.
    std::fflush(stdout);
  }
};

// Reads the script before opening the document, so an unreadable script ends the run with nothing
// opened.
int runScript(const MapdeskOptions& options, CMainFrame& frame, CMapdeskView& view) {
  std::vector<CString> lines;
  if (!MapdeskScript::readLines(options.script, lines)) {
    std::fprintf(stderr, "mapdesk: cannot read %s\n", options.script.c_str());
    return 1;
  }
  MapdeskScript script(std::move(lines), frame, view);
  PrintedTranscript transcript;
  DialogRunner runner(script, transcript, RunnerMode::Scripted);
  // Locals go in reverse order: this scope ends before the runner, and the runner before the
  // script and transcript it was built from.
  ScopedDialogRunner scoped(runner);
  // A document's PostGIS login is answered by the script too.
  if (!options.mapDocument.empty())
    frame.OpenDocumentFile(CString(utf8ToWideLenient(options.mapDocument)));
  CString why;
  if (script.run(why)) return 0;
  std::fprintf(stderr, "mapdesk: %s\n", wideToUtf8(why.str()).c_str());
  return 1;
}

}  // namespace

// Returns 2 for a bad command line and 1 for a second copy, a failed script or an unwritable
// picture. Usage and help are settled before Qt starts, so they need no display.
int main(int argc, char** argv) {
  MapdeskOptions options;
  if (!parseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Memory as cadhost takes it: a large map's lists and pictures then cost few fresh pages.
  pxaRestartWithHugePages();
  pxaGrowHeapInLargeSteps();
  // Only works out the path; acquire() below opens and locks the file. The lock is held until main
  // returns, after the frame and view are destroyed.
  SingleInstanceLock lock(wideToUtf8(kApplicationTitle));
  QApplication application(argc, argv);
  if (!lock.acquire()) {
    // A modal box would leave an unattended run waiting for a click, so script and screenshot runs
    // report on stderr alone.
    if (options.script.empty() && options.screenshot.empty())
      QMessageBox::warning(nullptr, QString::fromWCharArray(kApplicationTitle),
                           QString::fromWCharArray(kAnotherCopy));
    std::fprintf(stderr, "%s\n", wideToUtf8(kAnotherCopy).c_str());
    return 1;
  }
  AfxSetAppName(kApplicationTitle);
  QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));

  // Declared before the frame, which is given a reference to it, and so destroyed after it.
  CMapdeskView view;
  CMainFrame frame(view);
  frame.show();
  // Handles the pending show and layout events before a document or script works with the window.
  QApplication::processEvents();
  // With a script, runScript opens the document itself once its dialog runner is in place; this
  // test keeps it from being opened twice.
  if (!options.mapDocument.empty() && options.script.empty())
    frame.OpenDocumentFile(CString(utf8ToWideLenient(options.mapDocument)));

  int status = 0;
  if (!options.script.empty()) status = runScript(options, frame, view);
  // A failed script still gets its picture, and its status is returned afterwards unless saving
  // fails too.
  if (!options.screenshot.empty()) {
    frame.mapWindow()->repaint();
    QApplication::processEvents();
    if (!frame.grab().save(QString::fromStdString(options.screenshot))) {
      std::fprintf(stderr, "mapdesk: cannot write %s\n", options.screenshot.c_str());
      return 1;
    }
  }
  // Script and screenshot runs end here without entering the event loop.
  if (!options.script.empty() || !options.screenshot.empty()) return status;

  PxaWindowRunner runner(&frame);
  ScopedDialogRunner scoped(runner);
  return application.exec();
}
