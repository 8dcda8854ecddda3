// Data exchange between a dialog's controls and its members, with the range checks and their
// messages.
#pragma once
#include "host/win/window.h"

class CComboBox;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate);
  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CDialog* m_pDlgWnd;
  int m_idLastControl = 0;  // the control the next check applies to

  WindowState* PrepareCtrl(int id);  // null (and failed) when the dialog has no such control
  WindowState* PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  void Fail(const CString& message);  // shows the message once; later exchanges are skipped
  void Fail() { Fail(CString()); }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);  // index in the group, -1 for none
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
void DDX_CBString(CDataExchange* pDX, int id,
                  CString& value);  // loading selects the first item it begins
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& value);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);
void DDX_Slider(CDataExchange* pDX, int id, int& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int id, SYSTEMTIME& value);
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);  // binds the member to the control

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minimum, long maximum);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count);

// The framework's messages of data exchange.
extern const wchar_t* const kNotAnInteger;  // "请输入一个整数。"
extern const wchar_t* const kNotANumber;    // "请输入一个数。"
extern const wchar_t* const kIntRange;      // "请输入一个介于 %d 和 %d 之间的整数。"
extern const wchar_t* const kNumberRange;   // "请输入一个介于 %s 和 %s 之间的数。"
extern const wchar_t* const kTooManyChars;  // "请输入不超过 %d 个字符。"
