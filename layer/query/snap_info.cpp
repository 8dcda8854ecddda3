#include "layer/query/snap_info.h"

#include "host/rx/rxclass.h"

namespace layer {

PXA_RX_DEFINE_DESC(AsdkThirdOsnapInfo)

namespace {

constexpr const wchar_t* kName = L"AsdkThirdOsnapInfo";
constexpr const wchar_t* kParent = L"AcDbCustomOsnapInfo";

}  // namespace

// The class stays registered when the module unloads, so a new load finds it there.
void AsdkThirdOsnapInfo::rxInit() {
  if (!gpDesc) pxaRxAdoptClass(&gpDesc, kName, kParent);
  pxaRxInitClass(&gpDesc, kName, kParent, 0, 0, 0, nullptr, nullptr, nullptr);
}

const AcRxClass* AsdkThirdOsnapMode::entityOsnapClass() const { return SnapInfoClassOf(); }

void RegisterSnapInfoClass() { AsdkThirdOsnapInfo::rxInit(); }

AcRxClass* SnapInfoClassOf() {
  if (!AsdkThirdOsnapInfo::gpDesc) pxaRxAdoptClass(&AsdkThirdOsnapInfo::gpDesc, kName, kParent);
  return AsdkThirdOsnapInfo::gpDesc;
}

}  // namespace layer
