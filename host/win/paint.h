// Painting into a control or a memory bitmap: a solid pen, lines that leave out their end pixel
// as the platform draws them, filled rectangles and copies between device contexts. What a
// control was painted with becomes its picture, named by the strokes in order with their colours
// (the runner's "show" prints that name).
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/gi/picture_file.h"
#include "host/win/framework_types.h"

class CStatic;

enum : int { PS_SOLID = 0 };
enum : int { COLOR_BTNFACE = 15 };
enum : DWORD { SRCCOPY = 0x00CC0020 };

// The system colour of that index: the button face is light grey (240, 240, 240).
COLORREF GetSysColor(int index);

class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour);
  COLORREF colour() const { return colour_; }
  int width() const { return width_; }

 private:
  COLORREF colour_ = RGB(0, 0, 0);
  int width_ = 0;
};

// A device context over a bitmap of its own (a memory context, or the painting of a control).
class CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  // A memory context of the size of the bitmap it is given (CreateCompatibleBitmap's size).
  BOOL CreateCompatibleDC(CDC* = nullptr) { return TRUE; }
  BOOL CreateCompatibleBitmap(int width, int height);
  // Answers the pen selected before (null for the default black one).
  CPen* SelectObject(CPen* pen);
  void MoveTo(int x, int y);
  // From the current position up to, not including, the point; the point becomes current.
  BOOL LineTo(int x, int y);
  void FillSolidRect(const CRect& rect, COLORREF colour);
  // Copies the source's pixels at (sx, sy) to (x, y) over width by height.
  BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int sx, int sy, DWORD rop);

  const AcGiPicture& picture() const { return picture_; }
  // The strokes so far, one a line: "fill L,T-R,B #RRGGBB" and "line X1,Y1-X2,Y2 #RRGGBB".
  std::vector<CString> strokes() const;

 protected:
  void resize(int width, int height, COLORREF background);

 private:
  // A stroke kept as numbers and named only when asked, so that drawing stays cheap.
  struct Stroke {
    bool fill;
    int x1, y1, x2, y2;
    COLORREF colour;
  };
  void pixel(int x, int y, COLORREF colour);
  AcGiPicture picture_;
  std::vector<Stroke> strokes_;
  CPen* pen_ = nullptr;
  int x_ = 0, y_ = 0;
};

// Paints a picture or preview control: the size of its client area, white where nothing is
// painted; the painting becomes the control's picture when the context ends.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CStatic* control);
  ~CClientDC() override;

 private:
  CStatic* control_;
};
using CPaintDC = CClientDC;
