// The two width-pair tables in a grid: CSetRoadParm (turning radii and the junction options,
// RoadParm.dat) and CSetRdCutDlg (corner cuts, RoadcutPm.dat).
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "object/road/parameters/road_parm.h"

namespace object {

// What both dialogs share: the grid of 14 classes by 14, loading, the built-in values, saving.
class CRoadTableDlg : public CDialog {
 public:
  enum : int { kGrid = 100, kDefaults = 103, kFrame = 139 };

  ~CRoadTableDlg() override;
  BOOL OnInitDialog() override;
  // Writes the file; on failure says so in a message box and stays open.
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // The data cells as OK stores them: each text read as a number, its low 8 bits.
  RoadTableCells typedCells() const;
  // A cell's text as stored: leading blanks skipped, a text that is no number 0, low 8 bits.
  static BYTE cellValue(const CString& text);

 protected:
  CRoadTableDlg(const DialogTemplate& dialogTemplate, CWnd* parent);
  // The file read into cells and the options; the read as it went.
  virtual plandb::ParameterFileRead readFile(RoadTableCells& cells) = 0;
  virtual std::vector<BYTE> fileBytes(const RoadTableCells& cells) const = 0;
  virtual const wchar_t* fileName() const = 0;
  // The options of RoadParm.dat: shown, taken back, set to their defaults.
  virtual void showOptions() {}
  virtual void takeOptions() {}
  virtual void defaultOptions() {}

 private:
  void OnDefaults();
  void makeGrid();
  void fillCells(const RoadTableCells& cells);

  std::unique_ptr<CGridCtrl> grid_;
  plandb::ParameterFileRead read_;
};

// 设置道路转弯半径: the turning radii and the two junction options.
class CSetRoadParm : public CRoadTableDlg {
 public:
  enum : int { kJunctionKind = 205, kAngleInfluence = 206 };
  static const DialogTemplate kTemplate;
  explicit CSetRoadParm(CWnd* parent = nullptr) : CRoadTableDlg(kTemplate, parent) {}

 protected:
  plandb::ParameterFileRead readFile(RoadTableCells& cells) override;
  std::vector<BYTE> fileBytes(const RoadTableCells& cells) const override;
  const wchar_t* fileName() const override { return kRoadParmFile; }
  void showOptions() override;
  void takeOptions() override;
  void defaultOptions() override { options_ = RoadParmFile{}; }

 private:
  RoadParmFile options_;  // the options; its cells are not used
};

// 设置道路切角参数: the corner cuts.
class CSetRdCutDlg : public CRoadTableDlg {
 public:
  static const DialogTemplate kTemplate;
  explicit CSetRdCutDlg(CWnd* parent = nullptr) : CRoadTableDlg(kTemplate, parent) {}

 protected:
  plandb::ParameterFileRead readFile(RoadTableCells& cells) override {
    return readRoadCutFile(cells);
  }
  std::vector<BYTE> fileBytes(const RoadTableCells& cells) const override {
    return roadCutBytes(cells);
  }
  const wchar_t* fileName() const override { return kRoadCutFile; }
};

}  // namespace object
