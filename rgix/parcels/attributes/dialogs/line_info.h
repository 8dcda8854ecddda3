// CLineInfo: the current-state sheet of one boundary, as an existing unit's land, land already
// granted within red lines, or the existing population; the page showing at OK is the record.
#pragma once

#include "host/win/property_sheet.h"

namespace rgix {

class CLineInfo;

// A page that tells the sheet its index when it becomes active.
class CLineInfoPage : public CPropertyPage {
 public:
  CLineInfoPage(const DialogTemplate& dialogTemplate, CLineInfo& sheet, int index)
      : CPropertyPage(dialogTemplate), sheet_(sheet), index_(index) {}
  BOOL OnSetActive() override;

 protected:
  // Runs the land-use tree with the code as preset; on OK takes the chosen code and adds it to
  // the combo when no entry has exactly that text.
  void chooseLandUse(int combo, CString& landUse);

 private:
  CLineInfo& sheet_;
  int index_;
};

// An existing unit's land.
class CLineInfo1 : public CLineInfoPage {
 public:
  enum : int {
    kUnitName = 183,
    kLandUse = 333,
    kArea = 334,
    kPosition = 193,
    kBasis = 197,
    kNote = 338,
    kChoose = 335
  };
  static const DialogTemplate kTemplate;
  explicit CLineInfo1(CLineInfo& sheet) : CLineInfoPage(kTemplate, sheet, 0) {}
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  CString m_unitName, m_landUse, m_area, m_position, m_basis, m_note;

 private:
  void OnChoose() { chooseLandUse(kLandUse, m_landUse); }
};

// Land already granted within red lines.
class CLineInfo2 : public CLineInfoPage {
 public:
  enum : int {
    kProject = 314,
    kLandUse = 340,
    kArea = 344,
    kDate = 305,
    kProcedures = 310,
    kNote = 346,
    kChoose = 342
  };
  static const DialogTemplate kTemplate;
  explicit CLineInfo2(CLineInfo& sheet) : CLineInfoPage(kTemplate, sheet, 1) {}
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  CString m_project, m_landUse, m_area, m_date, m_procedures, m_note;

 private:
  void OnChoose() { chooseLandUse(kLandUse, m_landUse); }
};

// The existing population.
class CLineInfo3 : public CLineInfoPage {
 public:
  enum : int {
    kName = 348,
    kArea = 350,
    kHouseholds = 274,
    kPopulation = 277,
    kAgricultural = 320,
    kNonAgricultural = 325,
    kTemporary = 328,
    kDensity = 352,
    kNote = 201
  };
  static const DialogTemplate kTemplate;
  explicit CLineInfo3(CLineInfo& sheet) : CLineInfoPage(kTemplate, sheet, 2) {}
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  CString m_name, m_area, m_note;
  int m_households = 0, m_population = 0, m_agricultural = 0, m_nonAgricultural = 0,
      m_temporary = 0;
  double m_density = 0;  // persons per hectare

 private:
  void OnPopulationLeft();
};

class CLineInfo : public CPropertySheet {
 public:
  explicit CLineInfo(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

  CLineInfo1 m_page1{*this};
  CLineInfo2 m_page2{*this};
  CLineInfo3 m_page3{*this};
  int m_activePage = 0;  // the page showing, 0 ... 2
};

}  // namespace rgix
