// CPoduColr "设置坡度颜色" and its kin: a colour-range table in a grid (minimum, maximum and colour
// per row), its default rows spread over a range in the ramp's colours, the number of rows, the
// colours changed, ".prm" files loaded and saved, and one of two drawing ways.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "text/terrain/common/colour_table.h"

namespace text {

class CPoduColr : public CDialog {
 public:
  enum : int {
    kFrame = 1064,
    kWay0 = 1073,
    kWay1 = 1074,
    kChangeColour = 1075,
    kRows = 1079,
    kLoad = 1080,
    kSave = 1081,
    kGrid = 100,
  };
  static constexpr int kMostRows = 130;
  static const DialogTemplate kTemplate;

  explicit CPoduColr(CWnd* parent = nullptr);
  ~CPoduColr() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void FillDefaultTable(int rows);
  void FillTableFromLists(const ColourTableTexts& texts);
  void CreateTableGrid();
  // The table as OK hands it back.
  ColourTable table() const;
  CGridCtrl* grid() const { return grid_.get(); }

  int m_kind = 0;  // 0 slope table, 1 elevation table
  int m_way = 1;   // the radio pair
  std::vector<double> m_minimums;
  std::vector<double> m_maximums;
  std::vector<ColourCode> m_colours;
  CString m_caption;
  double m_rangeMax = 0;
  double m_rangeMin = 0;
  int m_rows = 0;

 private:
  TableKind kind() const { return m_kind == 1 ? TableKind::kElevation : TableKind::kSlope; }
  void setColourCell(int row, ColourCode code);
  void layOutRows(int rows);
  void OnRowsClosed();
  void OnWay0() { m_way = 0; }
  void OnWay1() { m_way = 1; }
  void OnChangeColour();
  void OnLoad();
  void OnSave();

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace text

namespace text {

// Shows the dialog with the module's resources current: true on OK, with the table and the
// drawing way chosen.
bool AskColourTable(const CString& caption, TableKind kind, int& way, int rows, double rangeMin,
                    double rangeMax, ColourTable& table);

}  // namespace text
