// The town table read back as the picker reads it, the picker's lists, and the place dialog's
// defaults, its checks and the presets file it writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/data_files.h"
#include "plandb/helpers/sunlight_place.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/sunlight/place/place_dialogs.h"
#include "pxa/sunlight/place/place_table.h"

namespace pxa {
namespace {

CString placeFile() {
  CString path;
  M_GetDataFilePath(L"place.dat", path);
  return path;
}

// A file that cannot be opened gives an empty string, which the refusal test uses to show that
// nothing was written.
std::string bytesOf(const CString& path) {
  std::ifstream in(nativePath(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of the readable source, without its heading.
std::vector<std::vector<std::string>> sourceLines() {
  // The fields are province, name, longitude and latitude, split at tabs. With blank and # lines
  // skipped, a line's index equals the record's index in place.dat.
  std::ifstream in(PXA_SOURCE_DIR "/pxa/data/places.txt");
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

// A fresh installation holding the town table the build wrote.
class InstalledTable {
 public:
  InstalledTable() {
    // The adjacent narrow and wide literals join into one wide literal, so PXA_SOURCE_DIR has to
    // be a string literal macro.
    const std::string bytes = bytesOf(PXA_SOURCE_DIR L"/dist/data/Code2011/place.dat");
    dist.write(L"data/Code2011/place.dat", {bytes.begin(), bytes.end()});
  }
  TestDist dist;
};

class PlaceTable : public ::testing::Test {
 protected:
  InstalledTable installation;
};

// Compares each province's record count and its first town with the source. A wrong entry in the
// starts table would shift the first town or change the count.
TEST_F(PlaceTable, EveryProvinceReadsBackAsTheSourceHoldsIt) {
  EXPECT_EQ(bytesOf(placeFile()).size(), size_t(kPlaceCount * kPlaceRecordBytes));
  const auto source = sourceLines();
  ASSERT_EQ(source.size(), size_t(kPlaceCount));
  for (int province = 0; province < 32; ++province) {
    std::vector<PlaceRecord> places;
    CString why;
    ASSERT_TRUE(ReadProvincePlaces(placeFile(), province, places, why)) << wideToUtf8(why.str());
    const int first = kPlaceProvinceStarts[province];
    ASSERT_EQ(int(places.size()), kPlaceProvinceStarts[province + 1] - first);
    const auto& line = source[first];
    EXPECT_EQ(wideToUtf8(kPlaceProvinces[province]), line[0]);
    EXPECT_EQ(wideToUtf8(places[0].name.str()), line[1]);
    EXPECT_DOUBLE_EQ(places[0].longitude, std::stod(line[2]));
    EXPECT_DOUBLE_EQ(places[0].latitude, std::stod(line[3]));
  }
}

TEST_F(PlaceTable, ProvincesOwnTheirRangeOfRecords) {
  const auto source = sourceLines();
  // The bounds are inclusive here: 20 to 25 makes six records, and 2268 is the last of the 2269.
  const struct {
    int province, first, last;
  } cases[] = {{2, 20, 25}, {31, 2198, 2268}};
  for (const auto& c : cases) {
    std::vector<PlaceRecord> places;
    CString why;
    ASSERT_TRUE(ReadProvincePlaces(placeFile(), c.province, places, why));
    ASSERT_EQ(int(places.size()), c.last - c.first + 1);
    EXPECT_EQ(wideToUtf8(places.back().name.str()), source[c.last][1]);
  }
}

// Eleven characters at two GBK bytes each fill the name field exactly, leaving no room for a zero
// byte. The longitude follows directly, so decoding must stop by length.
TEST_F(PlaceTable, ANameOfTwentyTwoBytesHasNoEnd) {
  std::string bytes;
  ASSERT_TRUE(PlaceRecordBytes({L"积石山保安族东乡族撒拉", 102.88, 35.72}, bytes));
  ASSERT_EQ(bytes.size(), 38u);
  EXPECT_NE(bytes[21], '\0');
  const PlaceRecord back = PlaceRecordOf(bytes.data());
  EXPECT_EQ(back.name, CString(L"积石山保安族东乡族撒拉"));
  EXPECT_DOUBLE_EQ(back.longitude, 102.88);
  EXPECT_DOUBLE_EQ(back.latitude, 35.72);
  EXPECT_FALSE(PlaceRecordBytes({L"积石山保安族东乡族撒拉族", 0, 0}, bytes)) << "23 bytes";
}

TEST_F(PlaceTable, AShortFileGivesNoTownAndSaysWhy) {
  TemporaryFile file;
  std::string bytes = bytesOf(placeFile());
  // Leaves 2200 whole records and five bytes of the next. Province 30 ends at record index 2197
  // and still reads; province 31 starts at 2198, gets two records and fails at index 2200,
  // reported as number 2201.
  bytes.resize(2200 * kPlaceRecordBytes + 5);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is read.
  std::ofstream(nativePath(file.path()), std::ios::binary) << bytes;
  std::vector<PlaceRecord> places;
  CString why;
  EXPECT_TRUE(ReadProvincePlaces(file.path(), 30, places, why));
  EXPECT_FALSE(ReadProvincePlaces(file.path(), 31, places, why));
  EXPECT_TRUE(places.empty());
  EXPECT_NE(why.Find(L"第 2201 条记录"), -1) << wideToUtf8(why.str());
  EXPECT_FALSE(ReadProvincePlaces(L"/nonexistent/place.dat", 0, places, why));
  EXPECT_NE(why.Find(L"无法打开文件"), -1);
}

class PlaceDialogs : public ::testing::Test {
 protected:
  PlaceDialogs() {
    // The spacing coefficient depends on the current year, so the clock is fixed to keep the
    // expected value stable.
    const PxaLocalTime now{2020, 6, 15, 10, 0, 0};
    pxaFixLocalTime(&now);
  }
  // Releases the fixed clock, so that later tests in the same process do not inherit 2020.
  ~PlaceDialogs() override { pxaFixLocalTime(nullptr); }

  // Runs the dialog with the actions; answers its result and keeps the transcript.
  template <class Dialog>
  INT_PTR run(Dialog& dialog, std::initializer_list<const wchar_t*> actions) {
    // The actions are queued before DoModal because it returns only once the dialog has closed.
    // Dialogs opened meanwhile take their actions from the same queue.
    QueuedActions queue(actions);
    SilentOutput output;
    DialogRunner runner(queue, output);
    ScopedDialogRunner scope(runner);
    const INT_PTR result = dialog.DoModal();
    for (const CString& line : runner.transcript()) transcript += line.str() + L"\n";
    // An action the runner could not carry out fails the test here, with its first error as the
    // message.
    EXPECT_FALSE(runner.failed()) << wideToUtf8(runner.firstError().str());
    return result;
  }

  InstalledTable installation;
  TestDrawing drawing;
  std::wstring transcript;
};

TEST_F(PlaceDialogs, AProvinceShowsItsFirstTown) {
  CGetPlaceDlg picker;
  // No town is chosen: closing the province list alone must load the six towns and take the
  // coordinates of the first, record 20.
  EXPECT_EQ(run(picker, {L"choose 127 天津", L"click ok"}), IDOK);
  const auto source = sourceLines();
  EXPECT_EQ(picker.m_province, 2);
  EXPECT_EQ(picker.m_place, 0);
  EXPECT_EQ(int(picker.m_names.size()), 6);
  EXPECT_DOUBLE_EQ(picker.m_longitude, std::stod(source[20][2]));
  EXPECT_DOUBLE_EQ(picker.m_latitude, std::stod(source[20][3]));
}

TEST_F(PlaceDialogs, DefaultsAndOkWriteTheCoefficientOfThisYear) {
  CRizhaoPlace place;
  // Longitude 100 is typed and then replaced by the defaults button, so the stored 113 shows that
  // the typed value was dropped.
  EXPECT_EQ(run(place, {L"set 194 100", L"click 215", L"click ok"}), IDOK);
  // The defaults button sets 1.2; this value shows that OK computed the coefficient anew for 2020.
  EXPECT_NEAR(place.m_spacing, 1.2711, 0.00005);
  CString path;
  M_GetDataFilePath(L"sunlight.dat", path);
  const SunlightPlace expected{21, 0, 113.0, 28.21, 1013.0, 10.0, 35.0, place.m_spacing};
  EXPECT_EQ(bytesOf(path), sunlightPlaceRecord(expected));
  // Two 4-byte integers and six 8-byte doubles: 8 + 48 = 56.
  EXPECT_EQ(bytesOf(path).size(), 56u);
  // The drawing's geographic location, kept over a save and an open.
  const TemporaryFolder folder;
  const CString file = joinPath(folder.path(), L"place.dwg");
  ASSERT_EQ(drawing.db.saveAs(file), Acad::eOk);
  // Constructed without default contents, as ObjectARX requires for a database that readDwgFile
  // will fill.
  AcDbDatabase opened(false);
  ASSERT_EQ(opened.readDwgFile(file), Acad::eOk);
  AcDbDatabase* before = acdbHostApplicationServices()->workingDatabase();
  // System variables are read from the working database, so the reopened drawing has to become the
  // working one before the checks.
  acdbHostApplicationServices()->setWorkingDatabase(&opened);
  const struct {
    const wchar_t* name;
    double value;
  } cases[] = {{L"LATITUDE", 28.21}, {L"LONGITUDE", 113.0}, {L"TIMEZONE", 8000}};
  for (const auto& c : cases) {
    resbuf value{};
    ASSERT_EQ(acedGetVar(c.name, &value), RTNORM);
    // TIMEZONE comes back as a short and the angles as reals, so the type tag decides which union
    // member is valid.
    EXPECT_EQ(value.restype == RTREAL ? value.resval.rreal : value.resval.rint, c.value)
        << wideToUtf8(c.name);
  }
  // Put back before the local database is destroyed, so the host is not left pointing at it.
  acdbHostApplicationServices()->setWorkingDatabase(before);
}

TEST_F(PlaceDialogs, ALatitudeOutOfRangeIsRefused) {
  CRizhaoPlace place;
  // 95 passes the wide range check of the data exchange and is refused in OnOK. The second ok
  // answers the message box; cancel then closes the dialog, which is still open.
  EXPECT_EQ(run(place, {L"set 150 95", L"click ok", L"click ok", L"click cancel"}), IDCANCEL);
  EXPECT_NE(transcript.find(L"数据输入错误!"), std::wstring::npos);
  CString path;
  M_GetDataFilePath(L"sunlight.dat", path);
  EXPECT_TRUE(bytesOf(path).empty()) << "nothing written";
}

TEST_F(PlaceDialogs, APresetsFileThatCannotBeWrittenIsNamedAndTheDialogStays) {
  CString path;
  M_GetDataFilePath(L"sunlight.dat", path);
  // A folder of that name makes the write fail, while the read at dialog start just leaves the
  // defaults.
  makeFolders(path);  // a folder where the file should be
  CRizhaoPlace place;
  EXPECT_EQ(run(place, {L"set 194 100", L"click ok", L"click ok", L"click cancel"}), IDCANCEL);
  EXPECT_NE(transcript.find(L"message \"地理位置\""), std::wstring::npos) << wideToUtf8(transcript);
  EXPECT_NE(transcript.find(L"sunlight.dat"), std::wstring::npos);
  // OK had already moved the typed 100 into the member, and neither the failed write nor cancel
  // reverts it.
  EXPECT_DOUBLE_EQ(place.m_jd, 100.0) << "the values stay";
}

TEST_F(PlaceDialogs, PickingATownFillsTheLongitudeAndLatitude) {
  CRizhaoPlace place;
  // The first ok closes the picker opened by button 110, the second the place dialog. Row 31 is
  // the last province, whose first town is record 2198.
  EXPECT_EQ(run(place, {L"click 110", L"choose 127 #31", L"click ok", L"click ok"}), IDOK);
  const auto source = sourceLines();
  EXPECT_EQ(place.m_province, 31);
  EXPECT_DOUBLE_EQ(place.m_jd, std::stod(source[2198][2]));
  EXPECT_DOUBLE_EQ(place.m_wd, std::stod(source[2198][3]));
}

}  // namespace
}  // namespace pxa
