// The sunlight panel's two query dialogs: the sun calendar CRizhaoClend (dialog 125), which shows
// the sun's position for a chosen moment or follows the clock once a second, and the solar-term
// dialog CSolarTerm (dialog 126), which finds the moment a solar term begins in a year.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/dialog.h"
#include "pxa/sunlight/sun_model/sun_place.h"

namespace pxa {

inline constexpr UINT_PTR kCalendarTimer = 275;

class CRizhaoClend : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  explicit CRizhaoClend(CWnd* parent = nullptr);

  int m_bRealTime = 1;
  double m_jd = 0, m_wd = 0, m_hgt = 0, m_press = 0, m_temp = 0;
  // 均时差, 时角, 太阳方位角, 太阳赤纬, 日地距离, 太阳高度角, 太阳黄经, 日出, 日落, 正午.
  CString m_texts[10];
  int m_dayIdx = 0, m_hourIdx = 0, m_minuteIdx = 0, m_monthIdx = 0, m_secondIdx = 0,
      m_yearIdx = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  void Refresh();
  void FillDays(int monthIndex);
  void StopRealTime();

 private:
  void selectNow();
  int selectedYear() const;
  void OnTimer(UINT_PTR id);
  void OnRealTime();
  void OnListCloseUp();
  void OnMonthCloseUp();
};

class CSolarTerm : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  CSolarTerm(std::vector<CString> names, CWnd* parent = nullptr);

  std::vector<CString> m_names;
  double m_jd = 0, m_wd = 0, m_hgt = 0, m_press = 0, m_temp = 0;
  int m_term = 18;
  int m_year = 2000;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;  // "计算"
  // Shows the moment the term (0 … 23) begins in m_year.
  void FindInstant(int term);
};

}  // namespace pxa
