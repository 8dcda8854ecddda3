/*
 * Holds built-in planning standards for six kinds of public facility and turns them into rows of
 * type, scale and finished text. A selector picks the labels from kKinds and, at the same index,
 * the builder function in facilityStandards that makes the rows. Each builder walks constant data,
 * looks up the type name by its number and formats the text; nothing is cached, so each call
 * builds a new vector. The selector is used as an array index without a check, so callers must
 * pass 0 to 5.
 */
#include "rgix/parcels/facilities/facility_standards.h"

namespace rgix {
namespace {

// The position is the selector and must agree with the order of kTables below. An entry left out
// would still compile and give null texts and category 0.
constexpr FacilityKind kKinds[kFacilityKinds] = {
    {L"学校属性修改", L"学校名称:", L"学校类型:", L"规模(班):", L"中小学用地", 1},
    {L"医院属性修改", L"医院名称：", L"医院类型：", L"规模(床)：", L"医院用地", 8},
    {L"垃圾转运站属性修改", L"转运站名称：", L"转运站类型：", L"转运量(t/d)：", L"环卫设施用地",
     16},
    {L"消防站属性修改", L"消防站名称：", L"消防站类型：", L"消防车辆数：", L"消防设施用地", 17},
    {L"公共停车场属性修改", L"停车场名称：", L"停车场类型：", L"车位数：", L"社会停车场用地", 4},
    {L"加油站属性修改", L"加油站名称：", L"加油站类型：", L"加油站等级：", L"加油加气站用地", 25},
};

CString number(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Schools: classes, floor area per pupil, minimum floor area (for nurseries the minimum land).
struct SchoolStandardRow {
  int type, classes;
  const wchar_t* perPupil;
  int minimum;
};
constexpr const wchar_t* kSchoolTypes[] = {L"幼托", L"小学", L"九年一贯制学校",
                                           L"初中", L"完中", L"高中"};
// For example, {1, 12, L"10.0", 5382} is a 小学 of 12 classes with 10.0 square metres a pupil and a
// floor area of at least 5382. perPupil is not read for type 0.
constexpr SchoolStandardRow kSchools[] = {
    {0, 4, L"", 1800},      {0, 6, L"", 2700},       {0, 9, L"", 3700},      {0, 12, L"", 4700},
    {1, 12, L"10.0", 5382}, {1, 18, L"8.3", 6714},   {1, 24, L"7.9", 8464},  {1, 30, L"7.2", 9689},
    {2, 18, L"9.3", 7789},  {2, 27, L"7.9", 9867},   {2, 36, L"8.0", 13334}, {2, 45, L"7.8", 16197},
    {3, 12, L"11.4", 6802}, {3, 18, L"10.1", 9084},  {3, 24, L"9.8", 11734}, {3, 30, L"9.0", 13542},
    {4, 18, L"10.3", 9207}, {4, 24, L"9.9", 11865},  {4, 30, L"9.1", 13654}, {4, 36, L"8.8", 15764},
    {5, 18, L"10.4", 9287}, {5, 24, L"10.0", 11959}, {5, 30, L"9.2", 13775}, {5, 36, L"8.9", 15897},
};

// The land a school needs: its floor area at a floor-area ratio of 0.3, in whole hundreds.
int schoolLand(int minimumFloor) { return int(minimumFloor / 0.3 * 0.01) * 100; }

std::vector<FacilityStandard> schools() {
  std::vector<FacilityStandard> rows;
  for (const SchoolStandardRow& r : kSchools) {
    // The remainder keeps the index inside kSchoolTypes; the types 0 to 5 in the table pass
    // unchanged.
    const CString type = kSchoolTypes[r.type % 6];
    CString text = type + number(r.classes) + L"班规划标准：";
    if (r.type == 0) {
      // The nursery minimum is already a land area, so it is printed as it stands, 1800 for 4
      // classes, and does not go through schoolLand.
      text += L"\r\n 1、最小用地面积：" + number(r.minimum) + L"平米";
    } else {
      // The land is derived from the floor area: 5382 / 0.3 = 17940, times 0.01 is 179.4, cut to
      // 179, which gives 17900. The part below a whole hundred is dropped, not rounded up.
      text += L"\r\n 1、最小建筑面积：" + number(r.minimum) + L"平米\r\n 2、生均建筑面积：" +
              r.perPupil + L"平米\r\n 3、最小用地面积：" + number(schoolLand(r.minimum)) + L"平米";
      text += r.type == 1   ? L"\r\n 4、每班45人"
              : r.type == 2 ? L"\r\n 4、小学每班45人，中学每班50人"
                            : L"\r\n 4、每班50人";
    }
    rows.push_back({type, number(r.classes), text});
  }
  return rows;
}

// Hospitals: beds, floor area per bed, land per bed, minimum land; only general hospitals have
// values.
struct HospitalRow {
  int type, beds, floorPerBed, landPerBed, minimumLand;
};
constexpr const wchar_t* kHospitalTypes[] = {L"综合医院", L"专科医院", L"社区卫生服务中心"};
// minimumLand is stored and not computed, but in each row of type 0 it equals beds times
// landPerBed, as in 200 * 117 = 23400. A change to one of the three needs the others adjusted.
constexpr HospitalRow kHospitals[] = {
    {0, 200, 80, 117, 23400}, {0, 300, 80, 117, 35100}, {0, 400, 83, 115, 46000},
    {0, 500, 83, 115, 57500}, {0, 600, 86, 113, 67800}, {0, 700, 86, 113, 79100},
    {0, 800, 88, 111, 88800}, {0, 900, 88, 111, 99900}, {0, 1000, 90, 109, 109000},
    {1, 200, 0, 0, 0},        {2, 200, 0, 0, 0},
};

std::vector<FacilityStandard> hospitals() {
  std::vector<FacilityStandard> rows;
  for (const HospitalRow& r : kHospitals) {
    const CString type = kHospitalTypes[r.type % 3];
    CString text;
    // The other two types still get a row, so their name and scale are in the result, but the text
    // stays empty instead of showing zeros as standards.
    if (r.type == 0)
      text = type + number(r.beds) + L"床规划标准：" + L"\r\n 1、建筑面积指标：" +
             number(r.floorPerBed) + L"平米/床\r\n 2、建设用地指标：" + number(r.landPerBed) +
             L"平米/床\r\n 3、床位配置标准：8床/千人\r\n 4、最小用地面积：" +
             number(r.minimumLand) + L"平米";
    rows.push_back({type, number(r.beds), text});
  }
  return rows;
}

// Waste transfer stations and fire stations: a scale with two range texts.
struct RangeRow {
  int type, scale;
  const wchar_t* first;
  const wchar_t* second;
};
constexpr const wchar_t* kWasteTypes[] = {L"小型垃圾转运站", L"中型垃圾转运站", L"大型垃圾转运站"};
// Type and scale together identify a row, since the scales 150 to 500 occur under both type 1 and
// type 2. first is printed as the daily throughput and second as the land area.
constexpr RangeRow kWasteRows[] = {
    {0, 100, L"小于150", L"不小于100"},   {1, 150, L"150", L"1000～1500"},
    {1, 200, L"150～300", L"1500～3000"}, {1, 250, L"150～300", L"1500～3000"},
    {1, 300, L"150～300", L"1500～3000"}, {1, 350, L"300～450", L"3000～4500"},
    {1, 400, L"300～450", L"3000～4500"}, {1, 450, L"300～450", L"3000～4500"},
    {1, 500, L"大于450", L"大于4500"},    {2, 150, L"150", L"1000～1500"},
    {2, 200, L"150～300", L"1500～3000"}, {2, 250, L"150～300", L"1500～3000"},
    {2, 300, L"150～300", L"1500～3000"}, {2, 350, L"300～450", L"3000～4500"},
    {2, 400, L"300～450", L"3000～4500"}, {2, 450, L"300～450", L"3000～4500"},
    {2, 500, L"大于450", L"大于4500"},
};

// The rows of a range table, each text made from the row's type name and the row.
template <size_t N, class Text>
std::vector<FacilityStandard> rangeTable(const RangeRow (&table)[N],
                                         const wchar_t* const (&types)[3], Text text) {
  std::vector<FacilityStandard> rows;
  for (const RangeRow& r : table) {
    // The parameter accepts an array of exactly three names, which is what the remainder by 3
    // relies on.
    const CString type = types[r.type % 3];
    rows.push_back({type, number(r.scale), text(type, r)});
  }
  return rows;
}

std::vector<FacilityStandard> wasteStations() {
  // The sum must begin with the CString: + works from left to right, and two bare literals cannot
  // be added. Type 0 gets a smaller service area than the other two.
  return rangeTable(kWasteRows, kWasteTypes, [](const CString& type, const RangeRow& r) {
    return type + L"规划标准：" + L"\r\n（转运量：" + r.first + L"t/d）\r\n 1、用地面积：" +
           r.second +
           (r.type == 0 ? L"平米\r\n 2、每0.7～1.0平方公里设置一座"
                        : L"平米\r\n 2、每10～15平方公里设置一座");
  });
}

constexpr const wchar_t* kFireTypes[] = {L"二级普通消防站", L"一级普通消防站", L"特勤消防站"};
// scale is a single number of vehicles and first the range it falls in, so several scales share
// their texts: 4, 5 and 6 all give 4～6 vehicles and 3300～4800 square metres.
constexpr RangeRow kFireRows[] = {
    {0, 2, L"2～3", L"2000～3200"},   {0, 3, L"2～3", L"2000～3200"},
    {1, 4, L"4～6", L"3300～4800"},   {1, 5, L"4～6", L"3300～4800"},
    {1, 6, L"4～6", L"3300～4800"},   {2, 7, L"7～10", L"4900～6300"},
    {2, 8, L"7～10", L"4900～6300"},  {2, 9, L"7～10", L"4900～6300"},
    {2, 10, L"7～10", L"4900～6300"},
};

std::vector<FacilityStandard> fireStations() {
  return rangeTable(kFireRows, kFireTypes, [](const CString& type, const RangeRow& r) {
    return type + L"规划标准：" + L"\r\n 1、消防车辆数：" + r.first + L"辆\r\n 2、用地面积：" +
           r.second + L"平米\r\n 3、接出动指令后5分钟内到达辖区边缘" +
           L"\r\n 4、辖区面积一般不应大于7平方公里" + L"\r\n 5、容积率一般为0.5～0.6";
  });
}

// Car parks take 30 square metres a space.
constexpr const wchar_t* kParkTypes[] = {L"外来机动车公共停车场", L"市内机动车公共停车场",
                                         L"自行车公共停车场"};
constexpr int kParkSpaces[] = {50, 100, 200, 300, 500, 800, 1000, 1500};

std::vector<FacilityStandard> carParks() {
  std::vector<FacilityStandard> rows;
  // Each type gets the same eight sizes, which makes 24 rows grouped by type.
  for (int type = 0; type < 3; ++type) {
    for (int spaces : kParkSpaces) {
      // 50 spaces give 1500 square metres and 1500 spaces give 45000. The type name is wrapped in
      // a CString because a plain pointer could not start the sum.
      CString text = CString(kParkTypes[type]) + L"规划标准：" + L"\r\n 1、用地面积：" +
                     number(spaces * 30) + L"平米\r\n 2、公共停车场面积宜为0.8～1.0平米/人";
      if (type == 1) text += L"\r\n 3、服务半径，在市中心地区不应大于200米；一般地区不应大于300米";
      rows.push_back({kParkTypes[type], number(spaces), text});
    }
  }
  return rows;
}

struct StationRow {
  int type, grade;
  const wchar_t* tanks;
};
constexpr const wchar_t* kStationTypes[] = {L"加油站", L"加气站", L"加油加气合建站"};
// For types 0 and 1 the grade falls as the volume grows: grade 1 has the largest tanks and grade 3
// the smallest.
constexpr StationRow kStations[] = {
    {0, 1, L"油罐总容积：120m³<V<=180m³"},
    {0, 2, L"油罐总容积：60m³<V<=120m³"},
    {0, 3, L"油罐总容积：V<=60m³"},
    {1, 1, L"气罐总容积：45m³<V<=60m³"},
    {1, 2, L"气罐总容积：30m³<V<=45m³"},
    {1, 3, L"气罐总容积：V<=30m³"},
    {2, 1, L""},
    {2, 2, L""},
    {2, 3, L""},
};

std::vector<FacilityStandard> fillingStations() {
  std::vector<FacilityStandard> rows;
  for (const StationRow& r : kStations) {
    // The type indexes the names directly here, without a remainder, so a new row must keep to 0,
    // 1 or 2.
    const CString type = kStationTypes[r.type];
    const CString text =
        type + L"规划标准：" + L"\r\n等级：" + number(r.grade) + L"级\r\n" + r.tanks;
    rows.push_back({type, number(r.grade), text});
  }
  return rows;
}

}  // namespace

const FacilityKind& facilityKind(int selector) { return kKinds[selector]; }

std::vector<FacilityStandard> facilityStandards(int selector) {
  using Table = std::vector<FacilityStandard> (*)();
  // Same order as kKinds; swapping two entries would put one kind's rows under another kind's
  // labels. An entry left out would be a null pointer that still compiles and fails when called.
  static constexpr Table kTables[kFacilityKinds] = {schools,      hospitals, wasteStations,
                                                    fireStations, carParks,  fillingStations};
  return kTables[selector]();
}

}  // namespace rgix
