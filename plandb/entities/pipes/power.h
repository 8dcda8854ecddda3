// The power line: power, street-lamp and cable runs on poles with a voltage level and circuits.
#pragma once

#include <span>

#include "plandb/entities/pipes/pole_line.h"

class PLANDB_API AcdbPxaxgPower : public plandb::PoleLine {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgPower);
  AcdbPxaxgPower();

  Acad::ErrorStatus loopnum(Adesk::UInt16& value) const;
  Acad::ErrorStatus setLoopnum(Adesk::UInt16 value);
  // Below 0.001 stored as 0.001.
  Acad::ErrorStatus setTexthgt(double value) override;
  Acad::ErrorStatus setLnscale(double value) override;
  // Below 0 stored as 0.
  Acad::ErrorStatus setWaywidth(double value) override;

  // The text of the voltage level; empty past the table.
  CString M_GetVolText() const;
  // The fifteen voltage levels' texts, by level.
  static std::span<const wchar_t* const> voltageNames();

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  // Versions 1 and 2.
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  CString defaultLabel() const override { return M_GetVolText(); }
  const wchar_t* profileNote() const override;
  double newPoleHeight() const override { return 10.0; }
  std::vector<std::pair<CString, CString>> spanXdata() const override;
};
