/*
 * Keeps the caption, reading and writing of each grid column in one table, so the row functions
 * are plain loops over it. The templates text, real and whole build an entry from a getter and a
 * setter of the parcel; columns that don't fit them bring their own functions. The table's order
 * is at once that of the captions, of the texts in a row and of the writes, so moving an entry
 * changes all three.
 */
#include "rgix/indexes/index_grid/index_grid.h"

#include <cwchar>

#include "plandb/entities/land/land.h"

namespace rgix {
namespace {

using Land = AcdbPxaLand;

// Holds plain function pointers, which lambdas without captures convert to, so the whole table can
// be constexpr.
struct GridColumn {
  const wchar_t* caption;
  CString (*read)(const Land&);
  void (*write)(Land&, const CString&);  // null: not written
};

template <Acad::ErrorStatus (Land::*Get)(CString&) const, Acad::ErrorStatus (Land::*Set)(CString)>
constexpr GridColumn text(const wchar_t* caption) {
  // Getter and setter are template arguments because a lambda that captured them couldn't become a
  // function pointer.
  return {caption,
          [](const Land& l) {
            CString v;
            (l.*Get)(v);
            return v;
          },
          [](Land& l, const CString& t) { (l.*Set)(t); }};
}

// Reals show three decimals; a text that is not a number writes 0.
template <Acad::ErrorStatus (Land::*Get)(double&) const, Acad::ErrorStatus (Land::*Set)(double)>
constexpr GridColumn real(const wchar_t* caption) {
  // Writing takes the number the text starts with, so "12.5m" gives 12.5.
  return {caption,
          [](const Land& l) {
            double v = 0;
            (l.*Get)(v);
            CString t;
            t.Format(L"%.3f", v);
            return t;
          },
          [](Land& l, const CString& t) { (l.*Set)(std::wcstod(t.GetString(), nullptr)); }};
}

template <Acad::ErrorStatus (Land::*Get)(Adesk::UInt16&) const,
          Acad::ErrorStatus (Land::*Set)(Adesk::UInt16)>
constexpr GridColumn whole(const wchar_t* caption) {
  // Writing reads decimal digits up to the first other character, so "24.9" gives 24 and a text
  // without a leading number gives 0.
  return {caption,
          [](const Land& l) {
            Adesk::UInt16 v = 0;
            (l.*Get)(v);
            CString t;
            t.Format(L"%d", static_cast<int>(v));
            return t;
          },
          [](Land& l, const CString& t) {
            (l.*Set)(static_cast<Adesk::UInt16>(std::wcstol(t.GetString(), nullptr, 10)));
          }};
}

// Fills column 0, by which an update finds the row's parcel again.
CString handleText(const Land& l) { return CString(l.handle().text()); }

CString entrances(const Land& l) {
  CString t;
  l.getOutStr(t);
  return t;
}

// Each entrance is set when the upper-cased text holds its letter.
void setEntrances(Land& l, const CString& t) {
  // Works on a copy, as MakeUpper changes its string. "es" becomes "ES" and sets E and S to 1, N
  // and W to 0; an empty text clears all four, and the order of the letters doesn't matter.
  const CString upper = CString(t).MakeUpper();
  l.setMainWayE(upper.Find(L'E') >= 0 ? 1 : 0);
  l.setMainWayN(upper.Find(L'N') >= 0 ? 1 : 0);
  l.setMainWayS(upper.Find(L'S') >= 0 ? 1 : 0);
  l.setMainWayW(upper.Find(L'W') >= 0 ? 1 : 0);
}

// For display only: its column has no write function, so text typed there doesn't reach the
// parcel.
CString facilities(const Land& l) {
  CString t;
  l.getShareStr(t);
  return t;
}

// In the order "更新" writes them: setSecondCode before setLandScale.
constexpr GridColumn kColumns[kGridColumnCount] = {
    {L"句柄", handleText, nullptr},
    text<&Land::landIndex, &Land::setLandIndex>(L"地块编号"),
    text<&Land::landCode, &Land::setLandCode>(L"用地代码"),
    text<&Land::secondCode, &Land::setSecondCode>(L"混合代码"),
    text<&Land::landName, &Land::setLandName>(L"用地名称"),
    real<&Land::landScale, &Land::setLandScale>(L"混合比例"),
    real<&Land::caseRate, &Land::setCaseRate>(L"容积率"),
    real<&Land::buldRate, &Land::setBuldRate>(L"建筑密度(%)"),
    real<&Land::greenRate, &Land::setGreenRate>(L"绿地率(%)"),
    whole<&Land::maxHeight, &Land::setMaxHeight>(L"建筑限高(m)"),
    whole<&Land::minHeight, &Land::setMinHeight>(L"建筑限低(m)"),
    real<&Land::backDistE, &Land::setBackDistE>(L"东向后退(m)"),
    real<&Land::backDistS, &Land::setBackDistS>(L"南向后退(m)"),
    real<&Land::backDistW, &Land::setBackDistW>(L"西向后退(m)"),
    real<&Land::backDistN, &Land::setBackDistN>(L"北向后退(m)"),
    {L"主出入口", entrances, setEntrances},
    {L"配套公建", facilities, nullptr},
    text<&Land::plex1, &Land::setPlex1>(L"一类兼容"),
    text<&Land::plex2, &Land::setPlex2>(L"二类兼容"),
    text<&Land::unitName, &Land::setUnitName>(L"单位名称"),
    text<&Land::unitType, &Land::setUnitType>(L"单位类别"),
    text<&Land::unitSize, &Land::setUnitSize>(L"单位规模"),
    text<&Land::landType, &Land::setLandType>(L"用地类型"),
    real<&Land::perBike, &Land::setPerBike>(L"自行车位指标(个/100㎡)"),
    real<&Land::perCar, &Land::setPerCar>(L"机动车位指标(个/100㎡)"),
    real<&Land::serverRad, &Land::setServerRad>(L"范围参数"),
    whole<&Land::classValue, &Land::setClassValue>(L"等级参数"),
    whole<&Land::regionType, &Land::setRegionType>(L"地区类型"),
    text<&Land::contrlTxt, &Land::setContrlTxt>(L"控制信息"),
    real<&Land::powerParm, &Land::setPowerParm>(L"用电指标(W/㎡)"),
    real<&Land::powerScale, &Land::setPowerScale>(L"用电系数"),
    text<&Land::powerCode, &Land::setPowerCode>(L"所属开闭所编号"),
    real<&Land::telecParm, &Land::setTelecParm>(L"电信指标(㎡/线)"),
    real<&Land::waterParm, &Land::setWaterParm>(L"用水指标(万m³/k㎡.d)"),
    real<&Land::perHome, &Land::setPerHome>(L"户均面积(㎡/户)"),
    real<&Land::perPeop, &Land::setPerPeop>(L"户均人数(人/户)"),
    real<&Land::price, &Land::setPrice>(L"地价参数(元/m²)"),
    real<&Land::landElev, &Land::setLandElev>(L"地块标高(m)"),
    real<&Land::gasfireParm, &Land::setGasfireParm>(L"用气指标(万m³/k㎡.a)"),
    real<&Land::trafficParm, &Land::setTrafficParm>(L"交通量指标(pcu/h.万㎡)"),
    text<&Land::remark, &Land::setRemark>(L"备注信息"),
};

}  // namespace

// Adds to what the array already holds, so the caller empties it first.
void M_GetGridCaptions(CStringArray& captions) {
  for (const GridColumn& c : kColumns) captions.Add(c.caption);
}

// Adds a text for each column, also for those that are never written, which keeps data.GetSize() /
// kGridColumnCount equal to the number of rows.
void M_AppendLandRow(const AcdbPxaLand& land, CStringArray& data) {
  for (const GridColumn& c : kColumns) data.Add(c.read(land));
}

// Column 0 is skipped because the handle only identifies the parcel. Row 2, column 6 is read at 2
// * 41 + 6 = 88, so data must hold at least (row + 1) * 41 texts.
void M_WriteLandRow(AcdbPxaLand& land, const CStringArray& data, int row) {
  for (int column = 1; column < kGridColumnCount; ++column)
    if (kColumns[column].write) kColumns[column].write(land, data[row * kGridColumnCount + column]);
}

}  // namespace rgix
