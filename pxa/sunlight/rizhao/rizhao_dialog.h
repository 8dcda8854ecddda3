// CRizhao: the modeless sunlight-analysis panel (dialog 112 with its menu 113), made once and kept
// until Cancel, Close or the module's unload. It holds the settings every analysis reads, shows
// the sun report of its date and start time, and posts DoRiZhao with the operation chosen.
#pragma once

#include "host/base/cstring.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"
#include "pxa/sunlight/sun_model/sun_place.h"

namespace pxa {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// The sunlight counts of one sample, in moments.
struct SunTally {
  double sunlit = 0;      // moments sunlit
  double longestRun = 0;  // longest run of consecutive sunlit moments so far
  double currentRun = 0;  // sunlit moments since the last shaded one
};

class CRizhao : public CAcUiDialog {
 public:
  static const DialogTemplate kTemplate;
  CRizhao();
  ~CRizhao() override;

  int m_op = 0;           // operation code of the last menu choice
  int m_bTrueSolar = 1;   // clock times are true solar time
  int m_bLongest = 0;     // report the longest continuous sunlight, not the total
  int m_bPlus = 1;        // grid labels in whole hours with a plus for half an hour or more
  int m_bMarkPoint = 0;   // the single-point analysis writes its result beside the point
  int m_place = 61;       // place index within its province
  double m_jd = 113.0;    // longitude, degrees east
  double m_wd = 28.2;     // latitude, degrees north
  double m_hgt = 35.0;    // height above sea level, metres
  double m_press = 1013.0;
  double m_temp = 10.0;
  int m_startH = 9, m_startM = 0, m_startS = 0;
  int m_endH = 15, m_endM = 0, m_endS = 0;
  int m_step = 20;        // minutes
  double m_sill = 0.0;    // window-sill height
  int m_term = 18;        // 冬至
  SYSTEMTIME m_date{}, m_start{}, m_end{};

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  BOOL DestroyWindow() override;
  const CMenu& menu() const { return menu_; }
  void OnOK() override;  // Enter refreshes the report
  void OnCancel() override;
  void close() { DestroyWindow(); }

  // Pulls the controls and shows the report of the date and start time.
  void RefreshReport();
  // Writes the registry values and the module-wide copy.
  void SaveSettings();
  // Keeps the code and posts DoRiZhao.
  void PostOperation(int code);

  // True when the calculation date is a date and its year at most 6000.
  bool DateOk() const;

  // The sun services of the analyses, at the panel's place.
  SunPlace place() const;
  int TransitHour(int year, int month, int day, double& hour) const;
  void SolarTermDate(int year, int term, int& month, int& day) const;
  // Altitude and azimuth from south in radians at that clock time (true solar time when the
  // switch is on, shifted by the transit of the panel's calculation date).
  void SunAltAz(int year, int month, int day, int hour, int minute, int second, double& altitude,
                double& azimuth) const;
  static CString ResultLayer(int create);
  static double TurnSign(const Point3& p0, const Point3& p1, const Point3& p2);
  static int InQuad(const Point3& p, const Point3& a, const Point3& b, const Point3& c,
                    const Point3& d);
  // Keeps the longest sunlit run of a sample (its z is 1.0 when shaded). The run record: best
  // start hour and minute, best end, current start, current end.
  static void TrackRun(const Point3& sample, const SunTally& tally, int hour, int minute,
                       double run[8]);

 private:
  void loadSettings();
  void setMenuChecks();
  void OnTermCloseUp();
  void OnStartChanged();
  void OnEndChanged();
  void OnDateChanged() { RefreshReport(); }
  template <int Command>
  void OnToggle();
  void OnAbout();
  void OnMenuOperation(Notification& n);

  CMenu menu_;  // menu 113, whose check marks the toggles keep
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
};

// The 24 solar terms in list order, 15° of apparent solar longitude apart from 0° (春分).
extern const wchar_t* const kSolarTermNames[24];

// The open panel, or null.
CRizhao* rizhaoDialog();
// Creates and shows the panel unless it is open, then hands the focus back to the command line.
void ShowRizhaoDlg();
// Destroys the panel when it is open and forgets it.
void CloseRizhaoDlg();

}  // namespace pxa
