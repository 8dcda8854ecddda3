// LATITUDE, LONGITUDE and TIMEZONE belong to the working drawing and go with its file.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"

namespace {

// Makes `first` the working drawing and remembers the one before it. The destructor body puts that
// one back before the members `first` and `second` are destroyed.
class DrawingPlace : public ::testing::Test {
 protected:
  DrawingPlace() : before_(acdbHostApplicationServices()->workingDatabase()) { work(first); }
  ~DrawingPlace() override { acdbHostApplicationServices()->setWorkingDatabase(before_); }

  static void work(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  static double get(const wchar_t* name) {
    resbuf value{};
    EXPECT_EQ(acedGetVar(name, &value), RTNORM);
    // An integer variable comes back in rint, so a TIMEZONE of 8000 compares equal to the table's
    // 8000.0.
    return value.restype == RTREAL ? value.resval.rreal : value.resval.rint;
  }
  static int set(const wchar_t* name, double number) {
    resbuf value{};
    // The type sent has to match the variable, and the number has to go into the union member that
    // type selects.
    value.restype = std::wstring(name) == L"TIMEZONE" ? RTSHORT : RTREAL;
    if (value.restype == RTSHORT)
      value.resval.rint = static_cast<short>(number);
    else
      value.resval.rreal = number;
    return acedSetVar(name, &value);
  }

  AcDbDatabase first, second;

 private:
  AcDbDatabase* before_;
};

TEST_F(DrawingPlace, EachDrawingKeepsItsOwnAndItsFileCarriesIt) {
  // `start` is what a new drawing holds before any set. `refused` lies out of range, such as a
  // latitude of 95 degrees where 90 is the pole.
  const struct {
    const wchar_t* name;
    double start, value, refused;
  } cases[] = {{L"LATITUDE", 39.9, 28.21, 95},
               {L"LONGITUDE", 116.4, 113.0, -181},
               {L"TIMEZONE", 8000, 7000, 15000}};
  for (const auto& c : cases) {
    EXPECT_EQ(get(c.name), c.start);
    EXPECT_EQ(set(c.name, c.value), RTNORM);
    EXPECT_EQ(set(c.name, c.refused), RTERROR);
    // The refused set must leave the earlier value alone: LATITUDE is still 28.21 after 95 was
    // turned down.
    EXPECT_EQ(get(c.name), c.value);
  }
  work(second);
  for (const auto& c : cases) EXPECT_EQ(get(c.name), c.start) << "another drawing";

  const TemporaryFolder folder;
  const CString file = joinPath(folder.path(), L"place.dwg");
  ASSERT_EQ(first.saveAs(file), Acad::eOk);
  // Built with false because readDwgFile fills a database that has no default content.
  AcDbDatabase opened(false);
  ASSERT_EQ(opened.readDwgFile(file), Acad::eOk);
  work(opened);
  for (const auto& c : cases) EXPECT_EQ(get(c.name), c.value) << "after SAVE and OPEN";
}

}  // namespace
