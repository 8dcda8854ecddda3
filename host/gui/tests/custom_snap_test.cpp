// The snap modes that modules add, through the editor's custom modes and through the custom
// object-snap manager, seen at the cursor and taken by a click.
#include <gtest/gtest.h>

#include "host/db/custom_osnap.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/osnap.h"
#include "host/ed/tests/third_snap.h"
#include "host/gui/canvas.h"
#include "host/gui/tests/window_fixture.h"
#include "host/rx/rxclass.h"

namespace {

// The same point through the custom object-snap manager.
class ThirdOsnapMode : public AcDbCustomOsnapMode {
 public:
  const wchar_t* localModeString() const override { return L"ThirdPoint"; }
  const wchar_t* globalModeString() const override { return L"_ThirdPoint"; }
  // ThirdOsnapInfo declares no class descriptor of its own, so the base class's is given.
  const AcRxClass* entityOsnapClass() const override { return AcDbCustomOsnapInfo::desc(); }
  AcGiGlyph* glyph() const override { return nullptr; }
  const wchar_t* tooltipString() const override { return L"ThirdPoint"; }
};

// Takes its points from ThirdSnap, so both ways of registering can be held to the same expected
// point.
class ThirdOsnapInfo : public AcDbCustomOsnapInfo {
 public:
  Acad::ErrorStatus getOsnapInfo(AcDbEntity* picked, std::intptr_t, const AcGePoint3d&,
                                 const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& points,
                                 AcDbIntArray&) override {
    // Of what the manager hands over, just the entity and the output array are passed on; the two
    // arguments between are empty values.
    ThirdSnap().snapPoints(picked, {}, {}, points);
    return Acad::eOk;
  }
};

// Registers a module's mode the one way or the other, and takes it away at the end.
class EditorMode {
 public:
  EditorMode() {
    EXPECT_TRUE(pxaAddCustomSnapMode(&mode_));
    EXPECT_TRUE(pxaSetCustomSnapModeRunning(&mode_, true));
  }
  // The registry was given a pointer to a member, so the mode is taken out before that member is
  // destroyed.
  ~EditorMode() { pxaRemoveCustomSnapMode(&mode_); }

 private:
  ThirdSnap mode_;
};

class ManagerMode {
 public:
  ManagerMode() {
    AcDbCustomOsnapManager* manager = acdbCustomOsnapManager();
    EXPECT_EQ(manager->addCustomOsnapMode(&mode_), Acad::eOk);
    EXPECT_EQ(manager->setOsnapInfo(&mode_, AcDbLine::desc(), &info_), Acad::eOk);
    // The mode calls itself "ThirdPoint", so this also checks that its name is found whatever its
    // case.
    EXPECT_EQ(manager->activateOsnapMode(L"thirdpoint"), Acad::eOk);
  }
  ~ManagerMode() { acdbCustomOsnapManager()->removeCustomOsnapMode(&mode_); }

 private:
  ThirdOsnapMode mode_;
  ThirdOsnapInfo info_;
};

}  // namespace

template <class Mode>
class ModuleSnap : public WindowTest {};
using Registrations = ::testing::Types<EditorMode, ManagerMode>;
// Each test below runs twice, once with EditorMode and once with ManagerMode as its TypeParam.
TYPED_TEST_SUITE(ModuleSnap, Registrations);

TYPED_TEST(ModuleSnap, TheCursorShowsTheModesPointAndAClickTakesIt) {
  // The constructor registers the mode and the destructor removes it, even when a failed ASSERT
  // leaves the test early.
  TypeParam registered;
  this->addLine(0, 0, 30, 0);
  this->setSysVar(L"OSMODE", 0);  // no built-in mode runs
  this->play({this->type("LINE"),
              [this] {
                // A third of the line's 30 units is (10, 0); the cursor stands half a unit from
                // it, so an unsnapped point would fail the check.
                this->moveTo(10.4, 0.3);
                ASSERT_TRUE(this->canvas().snap());
                EXPECT_EQ(this->canvas().snap()->marker, PxaSnapMarker::kCustom);
                expectPoint(this->canvas().snap()->point, 10, 0);
              },
              this->click(10.4, 0.3), this->click(10, 20), this->key(Qt::Key_Return)});
  // The line added first is entity 0, so the one LINE drew is entity 1.
  ASSERT_EQ(this->entities().size(), 2u);
  Opened<AcDbLine> drawn(this->entities()[1], AcDb::kForRead);
  expectPoint(drawn->startPoint(), 10, 0);
}

TYPED_TEST(ModuleSnap, SuspendedRunningSnapsSuspendTheModulesModesToo) {
  TypeParam registered;
  this->addLine(0, 0, 30, 0);
  // The cursor goes to the same place as in the test above, where the mode did give a snap.
  this->setSysVar(L"OSMODE", kSnapOff);
  this->play({this->type("LINE"),
              [this] {
                this->moveTo(10.4, 0.3);
                EXPECT_FALSE(this->canvas().snap());
              },
              this->key(Qt::Key_Escape)});
}
