// The custom object-snap manager: modes by keyword, active modes, and the points that the
// protocol objects of an entity's class give.
#include "host/db/custom_osnap.h"

#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

// A module's protocol class, derived by name from the host's.
class MidpointOsnapInfo : public AcDbCustomOsnapInfo {
 public:
  PXA_RX_DECLARE_MEMBERS(MidpointOsnapInfo);
  Acad::ErrorStatus getOsnapInfo(AcDbEntity* picked, std::intptr_t, const AcGePoint3d&,
                                 const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& points,
                                 AcDbIntArray&) override {
    // The cast gives null for an entity that is not a line; that adds no point and is no error.
    auto* line = AcDbLine::cast(picked);
    if (line) points.append(line->startPoint() + (line->endPoint() - line->startPoint()) * 0.5);
    return Acad::eOk;
  }
};
PXA_RX_DEFINE_MEMBERS(MidpointOsnapInfo, AcDbCustomOsnapInfo, 0, 0, 0, L"", nullptr)

namespace {

class PxaMode : public AcDbCustomOsnapMode {
 public:
  const wchar_t* localModeString() const override { return L"Pxa"; }
  const wchar_t* globalModeString() const override { return L"_Pxa"; }
  // Names the class that an info object must belong to: setOsnapInfo accepts a MidpointOsnapInfo
  // for this mode and refuses an object of the base class.
  const AcRxClass* entityOsnapClass() const override { return MidpointOsnapInfo::desc(); }
  AcGiGlyph* glyph() const override { return nullptr; }
  const wchar_t* tooltipString() const override { return L""; }
};

TEST(CustomOsnap, ModesAreFoundByEitherKeywordAndGivePointsWhileActive) {
  EXPECT_NE(acrxClassDict()->at(L"AcDbCustomOsnapInfo"), nullptr)
      << "modules derive from it by name";
  // The class has to be registered before entityOsnapClass hands out its descriptor.
  MidpointOsnapInfo::rxInit();
  AcDbCustomOsnapManager* manager = acdbCustomOsnapManager();
  PxaMode mode, again;
  ASSERT_EQ(manager->addCustomOsnapMode(&mode), Acad::eOk);
  // The second mode is a different object with the same keywords, so it is the keyword that must
  // be unique.
  EXPECT_EQ(manager->addCustomOsnapMode(&again), Acad::eDuplicateKey);
  MidpointOsnapInfo info;
  // Registered for curves in general, not for lines, so the lookup has to climb from the line's
  // class to its parent.
  ASSERT_EQ(manager->setOsnapInfo(&mode, AcDbCurve::desc(), &info), Acad::eOk);
  AcDbCustomOsnapInfo plain;
  EXPECT_EQ(manager->setOsnapInfo(&mode, AcDbLine::desc(), &plain), Acad::eWrongObjectType);

  AcDbLine line({0, 0, 0}, {10, 0, 0});
  AcGePoint3dArray points;
  AcDbIntArray ids;
  // An inactive mode is passed over without an error, and the array stays empty for the next call.
  ASSERT_EQ(manager->getOsnapPoints(&line, 0, {}, {}, AcGeMatrix3d::kIdentity, points, ids),
            Acad::eOk);
  EXPECT_EQ(points.length(), 0) << "not active yet";
  // Keywords match regardless of case, by the global name here and by the local one in the next
  // check.
  ASSERT_EQ(manager->activateOsnapMode(L"_pxa"), Acad::eOk);
  EXPECT_TRUE(manager->modeIsActive(L"PXA"));
  ASSERT_EQ(manager->getOsnapPoints(&line, 0, {}, {}, AcGeMatrix3d::kIdentity, points, ids),
            Acad::eOk);
  ASSERT_EQ(points.length(), 1) << "a line finds the info of its parent class";
  EXPECT_TRUE(points[0].isEqualTo({5, 0, 0}));

  EXPECT_EQ(manager->activateOsnapMode(L"nosuch"), Acad::eKeyNotFound);
  // Removing a mode also ends its active state. The mode is a local passed by address, so it is
  // taken out before it goes out of scope.
  ASSERT_EQ(manager->removeCustomOsnapMode(&mode), Acad::eOk);
  EXPECT_FALSE(manager->modeIsActive(L"Pxa"));
  EXPECT_EQ(manager->removeCustomOsnapMode(&mode), Acad::eKeyNotFound);
}

}  // namespace
