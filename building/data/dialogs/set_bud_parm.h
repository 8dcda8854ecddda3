// CSetBudParm: the building defaults dialog. It shows "kgbuild.dat" and the sunlight spacing (the
// registry's "sundist", else that of "sunlight.dat"), checks their ranges and stores them on OK,
// asking first when the file was opened damaged.
#pragma once

#include "building/data/build_defaults.h"
#include "host/win/dialog.h"

namespace building {

class CSetBudParm : public CDialog {
 public:
  enum : int {
    kShowFill = 1210,
    kShowShadow = 1211,
    kShowFloors = 1212,
    kShowBalconies = 1213,
    kShowPillars = 1214,
    kShowDetail = 1215,
    kSingleWindowTexture = 1216,
    kShowWindowFrames = 1217,
    kGradientKind = 1227,
    kGradientAngle = 1231,
    kShadowLength = 1228,
    kShadowAngle = 1011,
    kParapetHeight = 1229,
    kInnerOffset = 1233,
    kTextHeight = 1005,
    kLineWidth = 1025,
    kSunlightSpacing = 1004,
    kDefaults = 4,
  };
  static const DialogTemplate kTemplate;

  explicit CSetBudParm(CWnd* parent = nullptr);

  BuildDefaults m_defaults;
  double m_sunlightSpacing = 1.2;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

 private:
  void OnDefaults();

  plandb::ParameterFileRead read_;
};

}  // namespace building
