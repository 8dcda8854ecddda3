// The telecom line: overhead or duct runs on poles with duct holes, a voltage in volts and a
// microwave channel.
#pragma once

#include "plandb/entities/pipes/pole_line.h"

class PLANDB_API AcdbPxaxgTelec : public plandb::PoleLine {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgTelec);

  Acad::ErrorStatus holenum(Adesk::UInt16& value) const;
  Acad::ErrorStatus setHolenum(Adesk::UInt16 value);

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  // Versions 1 and 2.
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  CString defaultLabel() const override;
  const wchar_t* profileNote() const override;
  double newPoleHeight() const override { return 0.8; }
  std::vector<std::pair<CString, CString>> spanXdata() const override;
};
