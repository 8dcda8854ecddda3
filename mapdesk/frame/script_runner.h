// The map desk's scripts (-s SCRIPT): one line each, carried out in order.
//
//   cmd N                  the command of that id, as from its menu item or button
//   press B X Y            a press of mouse button B (1 left, 2 right, 4 middle) at window
//                          pixel X, Y of the map
//   move X Y               the mouse moved to a pixel of the map
//   drag X1 Y1 X2 Y2 [B]   a drag with button B (1, the left, unless given; 4 the middle) from
//                          one pixel to another
//   line X,Y X,Y ...       clicks at each pixel, ended with a double click (a tool's line)
//   polygon X,Y ...        the same for a polygon
//   status N               prints the text of status pane N on the standard output
//   size W H               makes the map's window W × H pixels
//
// A dialog, message box or chooser that a command opens takes the next lines as its actions in
// the host's action language ("click ok", "file NAME", "set 215 500"). Empty lines and lines
// beginning with # are skipped. A failed line is named by its number and action word only.
#pragma once

#include <string>
#include <vector>

#include "host/win/dialog_runner.h"

class CMainFrame;
class CMapdeskView;

class MapdeskScript : public ActionSource {
 public:
  MapdeskScript(std::vector<CString> lines, CMainFrame& frame, CMapdeskView& view);

  // Reads a script file; false when it cannot be read.
  static bool readLines(const std::string& path, std::vector<CString>& lines);

  // Carries out the lines; false with the reason when one fails.
  bool run(CString& why);
  // The next line for a dialog.
  bool nextAction(CString& line) override;

 private:
  bool nextLine(CString& line);
  bool runLine(const CString& line, CString& why);

  std::vector<CString> lines_;
  std::size_t next_ = 0;
  CMainFrame& frame_;
  CMapdeskView& view_;
};
