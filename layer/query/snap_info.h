// The module's snap class: AsdkThirdOsnapInfo, a protocol class that gives no points, and its
// mode, which is made and kept but never added to the snap manager.
#pragma once

#include "host/db/custom_osnap.h"

namespace layer {

class AsdkThirdOsnapInfo : public AcDbCustomOsnapInfo {
 public:
  PXA_RX_DECLARE_MEMBERS(AsdkThirdOsnapInfo);
};

class AsdkThirdOsnapMode : public AcDbCustomOsnapMode {
 public:
  const wchar_t* localModeString() const override { return L"Pxa"; }
  const wchar_t* globalModeString() const override { return L"_Pxa"; }
  const AcRxClass* entityOsnapClass() const override;
  AcGiGlyph* glyph() const override { return nullptr; }
  const wchar_t* tooltipString() const override { return L""; }
};

// Registers the class once; a load after an unload takes the descriptor left registered when
// its name and parent match.
void RegisterSnapInfoClass();
// The class's descriptor, looked up in the class dictionary the first time.
AcRxClass* SnapInfoClassOf();

}  // namespace layer
