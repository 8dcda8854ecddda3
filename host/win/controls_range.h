// Spin buttons, sliders and date and time pickers.
#pragma once
#include "host/win/window.h"

struct RangeState : WindowState {
  int lower = 0, upper = 100, pos = 0;
  int buddy = 0;  // spin: the control whose text shows the position, 0 for none
  int ticFrequency = 1;
  int clamp(int value) const;
  void setPos(int value);  // clamps and updates the buddy's text
  // The position a spin shows: its buddy's number (clamped) when the buddy holds one, as the
  // arrows then step from it; else pos.
  int shownPos() const;
};

struct DateTimeState : WindowState {
  SYSTEMTIME value;
  CString format;
};

class CSpinButtonCtrl : public CWnd {
 public:
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int pos);  // answers the old position
  int GetPos() const;
  int SetPos32(int pos) { return SetPos(pos); }
  int GetPos32() const { return GetPos(); }
  CWnd* SetBuddy(CWnd* buddy);  // answers the old buddy
  CWnd* GetBuddy() const;
};

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
  void SetTicFreq(int frequency);
  int SetPageSize(int) { return 0; }
  int SetLineSize(int) { return 0; }
};

enum : DWORD { GDT_VALID = 0, GDT_NONE = 1 };

class CDateTimeCtrl : public CWnd {
 public:
  BOOL SetTime(const SYSTEMTIME* time);
  DWORD GetTime(SYSTEMTIME* time) const;
  BOOL SetFormat(LPCTSTR format);
};

// Parses "YYYY-MM-DD", "HH:MM[:SS]" or both separated by a space; false when malformed.
bool parseDateTime(const CString& text, SYSTEMTIME& value, bool timeOnly);
// "YYYY-MM-DD HH:MM:SS", or "HH:MM:SS" for a time picker.
CString formatDateTime(const SYSTEMTIME& value, bool timeOnly);
