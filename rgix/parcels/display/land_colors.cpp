/*
 * Turns a parcel's index value or land-use code into a text key and ties a colour to that key.
 * loadValueColors gathers the keys, sorts them and fills in missing colours; applyLandColors works
 * out the same keys again to find the colour to write back. Both must therefore format keys alike,
 * or the lookup misses. Colours travel in two layouts: COLORREF with red in the low byte, and the
 * parcel's and HLS helpers' form with red above green and blue. The scheme file and the legend
 * work from the same ValueColors list.
 */
#include "rgix/parcels/display/land_colors.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/base/archive.h"
#include "host/base/file_writer.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/win/framework_types.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/layers.h"
#include "rgix/parcels/display/color_conversion.h"

namespace rgix {
namespace {

// Just the themes given special treatment here; other numbers pass through to the parcel and are
// keyed by land-use code.
enum Theme : int {
  kGreen = 5,
  kStrength = 6,
  kHeight = 7,
  kResettlement = 18,
  kPopulation = 19,
  kGreenRatio = 20,
  kDensity = 21,
};

// A theme's index column, legend label and preset gradient (red, green, blue).
struct ValueTheme {
  int theme;
  const wchar_t* heading;
  // A Format pattern taking the key as its one %s; a literal percent sign is written %%.
  const wchar_t* label;
  // The start colour belongs to the lowest value on the list and the end colour to the highest.
  BYTE start[3];
  BYTE end[3];
};

constexpr ValueTheme kValueThemes[] = {
    {kStrength, L"容积率", L"容积率：%s", {255, 153, 155}, {102, 0, 2}},
    {kHeight, L"建筑限高(m)", L"建筑限高：%s米", {154, 169, 254}, {1, 16, 101}},
    {kPopulation, L"人口密度(人/公顷)", L"人口密度：%s人/公顷", {255, 153, 255}, {102, 0, 102}},
    {kGreenRatio, L"绿地率(%)", L"绿地率：%s%%", {162, 255, 153}, {9, 102, 0}},
    {kDensity, L"建筑密度(%)", L"建筑密度：%s%%", {254, 234, 154}, {101, 81, 1}},
};

// Null means that the theme has no index value, so its keys are land-use codes and no gradient
// applies.
const ValueTheme* valueTheme(int theme) {
  for (const ValueTheme& t : kValueThemes)
    if (t.theme == theme) return &t;
  return nullptr;
}

constexpr COLORREF kUnsetGrey = RGB(220, 220, 220);
constexpr BYTE kByColor = 0xC2;
constexpr const wchar_t* kSchemeHeader = L"landcolor";

int redOf(COLORREF c) { return int(c & 0xFF); }
int greenOf(COLORREF c) { return int(c >> 8 & 0xFF); }
int blueOf(COLORREF c) { return int(c >> 16 & 0xFF); }

// The RGB form of the conversions from a COLORREF, and back.
DWORD rgbFormOf(COLORREF c) { return DWORD(redOf(c) << 16 | greenOf(c) << 8 | blueOf(c)); }
// Swaps the red and blue ends: 0xFF999B becomes the COLORREF 0x009B99FF.
COLORREF colorrefOfRgbForm(DWORD rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

// The step from a to b, t of the way, truncated toward zero before it is added.
int step(int a, int b, double t) { return a + int((b - a) * t); }

// The parcel's own colour forced to RGB, the layer's when it is by layer.
COLORREF entityColorref(const AcdbPxaLand& land) {
  AcCmEntityColor color = land.entityColor();
  // A by-layer colour holds no channels of its own, so the layer's colour is read instead.
  if (color.isByLayer()) {
    Opened<AcDbLayerTableRecord> layer(land.layerId(), AcDb::kForRead);
    if (layer) color = layer->color();
  }
  return RGB(color.red(), color.green(), color.blue());
}

// The code's colour on the green and resettlement drawings: the parcel's own colour when the
// code's first row of one of the two statistics categories exists, else white marked as RGB.
COLORREF categoryColor(const AcdbPxaLand& land, const CString& code,
                       const plandb::LandCodeTable& codes, const wchar_t* first,
                       const wchar_t* second) {
  for (int row = 0; row < codes.rows(); ++row) {
    // A code may have several rows, so the search goes on past a row whose category does not fit.
    if (codes.text(row, plandb::kCodeColumn).CompareNoCase(code) != 0) continue;
    const CString category = codes.text(row, plandb::kCategoryColumn);
    if (category == first || category == second) return entityColorref(land);
  }
  // The mark in the top byte does not reach the parcel: trueColorOf takes just the three channels
  // and sets the byte itself.
  return COLORREF(kByColor) << 24 | RGB(255, 255, 255);
}

CString codeKey(const AcdbPxaLand& land) {
  CString code;
  land.landMulCode(code);
  return code;
}

}  // namespace

void ValueColors::add(const CString& key, COLORREF color) {
  // The first parcel met with a key decides its colour; later parcels with the same key do not
  // change it.
  for (int i = 0; i < keys.GetSize(); ++i)
    if (keys[i].CompareNoCase(key) == 0) return;
  keys.Add(key);
  colors.push_back(color);
}

COLORREF ValueColors::colorOf(const CString& key) const {
  for (int i = 0; i < keys.GetSize() && i < int(colors.size()); ++i)
    if (keys[i].CompareNoCase(key) == 0) return colors[i];
  // presetColors also reads 0 as a colour not yet set.
  return 0;
}

COLORREF colorrefOf(Adesk::UInt32 trueColor) {
  // The method byte is dropped here and put back by trueColorOf, so 0xC2FF999B becomes 0x009B99FF
  // and returns unchanged.
  return RGB(trueColor >> 16 & 0xFF, trueColor >> 8 & 0xFF, trueColor & 0xFF);
}

Adesk::UInt32 trueColorOf(COLORREF color) {
  return Adesk::UInt32(kByColor) << 24 | Adesk::UInt32(rgbFormOf(color));
}

AcCmEntityColor entityColorOf(COLORREF color) {
  return AcCmEntityColor(BYTE(redOf(color)), BYTE(greenOf(color)), BYTE(blueOf(color)));
}

CString landColorKey(const AcdbPxaLand& land, int theme) {
  CString key;
  switch (theme) {
    case kStrength: {
      double ratio = 0;
      land.caseRate(ratio);
      // Two decimals group close ratios: 1.499 and 1.501 are both listed as "1.50".
      key.Format(L"%.2f", ratio);
      return key;
    }
    case kHeight: {
      Adesk::UInt16 height = 0;
      land.maxHeight(height);
      key.Format(L"%d", int(height));
      return key;
    }
    case kPopulation: {
      double density = 0;
      land.peopleRate(density);
      // Densities are grouped in steps of 50 and named by the lower bound: 137 / 50 is cut to 2,
      // giving "100".
      key.Format(L"%d", int(density / 50) * 50);
      return key;
    }
    case kGreenRatio:
    case kDensity: {
      double percent = 0;
      theme == kGreenRatio ? land.greenRate(percent) : land.buldRate(percent);
      // The fraction is cut off, not rounded, so 35.9 is listed under "35".
      key.Format(L"%d", int(percent));
      return key;
    }
    default: return codeKey(land);
  }
}

CString valueHeading(int theme) {
  const ValueTheme* t = valueTheme(theme);
  return t ? t->heading : L"用地代码";
}

CString legendLabel(int theme, const CString& key) {
  const ValueTheme* t = valueTheme(theme);
  CString label;
  // On theme 20 the key "35" gives "绿地率：35%".
  label.Format(t ? t->label : L"用地性质：%s", key.GetString());
  return label;
}

void loadValueColors(const AcDbObjectIdArray& lands, int theme, const plandb::LandCodeTable& codes,
                     ValueColors& values) {
  values = ValueColors();
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    Adesk::UInt32 trueColor = 0;
    land->trueColor(theme, trueColor);
    // These two themes do not use the stored theme colour; it is worked out from the code's
    // category in the table.
    if (theme == kGreen || theme == kResettlement) {
      const CString code = codeKey(*land.get());
      values.add(code, theme == kGreen ? categoryColor(*land.get(), code, codes, L"19", L"20")
                                       : categoryColor(*land.get(), code, codes, L"21", L"22"));
    } else {
      values.add(landColorKey(*land.get(), theme), colorrefOf(trueColor));
    }
  }
  // Sorting has to come first, because presetColors takes the first and last keys as the lowest
  // and highest values.
  sortByNumber(values);
  presetColors(theme, values);
}

void sortByNumber(ValueColors& values) {
  if (!values.consistent()) return;
  // Reads the key again at each comparison, since swaps move the keys. A key that does not begin
  // with a number counts as 0.
  auto number = [&](int i) { return std::wcstod(values.keys[i].GetString(), nullptr); };
  for (int i = 0; i < values.size(); ++i)
    for (int j = i + 1; j < values.size(); ++j)
      if (number(j) < number(i)) {
        // Key and colour move together, so that an index still names one pair.
        std::swap(values.keys[i], values.keys[j]);
        std::swap(values.colors[i], values.colors[j]);
      }
}

void presetColors(int theme, ValueColors& values) {
  if (!values.consistent() || values.size() == 0) return;
  const ValueTheme* t = valueTheme(theme);
  if (!t) {
    if (values.colors[0] == 0) values.colors[0] = kUnsetGrey;
    return;
  }
  // A gradient needs two ends, so a single value keeps the colour it has.
  if (values.size() < 2) return;
  const double low = std::wcstod(values.keys[0].GetString(), nullptr);
  const double high = std::wcstod(values.keys[values.size() - 1].GetString(), nullptr);
  // Keeps the division below away from a zero range.
  if (std::fabs(high - low) < 0.0001) return;
  // The table's bytes are packed with red highest, the form the HLS conversions take, not as a
  // COLORREF.
  const DWORD start = RgbToHls(DWORD(t->start[0] << 16 | t->start[1] << 8 | t->start[2]));
  const DWORD end = RgbToHls(DWORD(t->end[0] << 16 | t->end[1] << 8 | t->end[2]));
  for (int i = 0; i < values.size(); ++i) {
    // Colours already set are kept, though their values still count for the ends of the range.
    if (values.colors[i] != 0) continue;
    const double value = std::wcstod(values.keys[i].GetString(), nullptr);
    // The place on the gradient follows the value, not the row: among 1.00, 1.50 and 3.00 the
    // middle one lies at 0.25.
    const double tt = std::fabs((value - low) / std::fabs(high - low));
    const DWORD hls =
        packHls(step(hueOf(start), hueOf(end), tt), step(lightnessOf(start), lightnessOf(end), tt),
                step(saturationOf(start), saturationOf(end), tt));
    values.colors[i] = colorrefOfRgbForm(HlsToRgb(hls));
  }
}

// At t = 0 the result has exactly the channels of c0 and at t = 1 those of c1, so truncation
// affects just the steps between.
COLORREF blend(COLORREF c0, COLORREF c1, double t) {
  return RGB(step(redOf(c0), redOf(c1), t), step(greenOf(c0), greenOf(c1), t),
             step(blueOf(c0), blueOf(c1), t));
}

int writeColorScheme(const CString& path, int theme, const ValueColors& values, CString& why) {
  // The scheme is built in memory first, so a failure while storing it leaves the target file
  // untouched.
  CMemFile memory;
  {
    CArchive out(&memory, CArchive::store);
    // readColorScheme reads these fields in the same order and types; a change here needs the same
    // change there.
    out << CString(kSchemeHeader) << theme << values.size();
    for (int i = 0; i < values.size(); ++i) out << values.keys[i] << DWORD(values.colors[i]);
    // Closing flushes the archive's buffer, without which the bytes taken below could be
    // incomplete.
    out.Close();
    if (!out.ok()) return 0;
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  std::wstring reason;
  if (writeFileAtomically(
          path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
          &reason))
    return 1;
  why = reason.c_str();
  return 0;
}

int readColorScheme(const CString& path, int theme, ValueColors& values) {
  values = ValueColors();
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return 0;
  CArchive in(&file, CArchive::load);
  CString header;
  in >> header;
  if (!in.ok() || header.CompareNoCase(kSchemeHeader) != 0) return 0;
  int schemeTheme = -1, count = 0;
  in >> schemeTheme;
  // The theme is checked before any entry is read, because keys of one theme mean nothing on
  // another.
  if (!in.ok() || schemeTheme != theme) return 0;
  in >> count;
  // Entries collect in a local list, so a file that breaks off midway leaves no partial result in
  // values.
  ValueColors read;
  for (int i = 0; i < count && in.ok(); ++i) {
    CString key;
    DWORD color = 0;
    in >> key >> color;
    if (!in.ok()) break;
    // Appended directly rather than through add, so repeated keys stay in the list and colorOf
    // finds the first.
    read.keys.Add(key);
    read.colors.push_back(color);
  }
  // A count beyond the file's bytes leaves the list empty.
  if (!in.ok() || count < 0) return 0;
  values = std::move(read);
  // A well-formed file with a count of zero also returns 0.
  return values.size() > 0 ? 1 : 0;
}

void applyLandColors(const AcDbObjectIdArray& lands, int theme, const ValueColors& values) {
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    // Themes without an index value go by code, which matches the keys loadValueColors gave them.
    const CString key = valueTheme(theme) ? landColorKey(*land.get(), theme) : codeKey(*land.get());
    // A key missing from the list takes colorOf's black, stored as 0xC2000000.
    land->setTrueColor(theme, trueColorOf(values.colorOf(key)));
    land->setViewsolidflg(theme, 1);
    land->setViewrgixflg(theme, 0);
  }
}

namespace {

// One legend item: a box, its solid fill in the colour and the label beside it.
void drawLegendItem(const AcGePoint3d& at, double h, const CString& layer, COLORREF color,
                    const CString& label) {
  // The box hangs down from the point, 5h wide and 1.88h high: with h = 3.5 that is 17.5 by 6.58.
  AcGePoint2dArray corners;
  corners.append(AcGePoint2d(at.x, at.y));
  corners.append(AcGePoint2d(at.x + 5 * h, at.y));
  corners.append(AcGePoint2d(at.x + 5 * h, at.y - 1.88 * h));
  corners.append(AcGePoint2d(at.x, at.y - 1.88 * h));

  auto box = std::make_unique<AcDbPolyline>();
  box->setDatabaseDefaults();
  for (int i = 0; i < corners.length(); ++i) box->addVertexAt(i, corners[i]);
  box->setClosed(true);
  box->setLayer(layer.GetString());
  // Once appended, the entity belongs to the database, so the pointer lets go of it and closes it.
  // If appending fails, the unique_ptr still owns it and deletes it.
  if (M_Append(box.get())) box.release()->close();

  auto fill = std::make_unique<AcDbHatch>();
  fill->setDatabaseDefaults();
  fill->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGeDoubleArray bulges;
  // One bulge per corner, all zero, makes the edges of the loop straight.
  bulges.setLogicalLength(corners.length()).setAll(0.0);
  fill->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges);
  fill->evaluateHatch();
  fill->setLayer(layer.GetString());
  // The fill alone carries the item's colour; the box and the label are given just the layer.
  fill->setColor(AcCmColor(entityColorOf(color)));
  if (M_Append(fill.get())) fill.release()->close();

  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  // The label starts one text height right of the box, its baseline 0.44h above the box's lower
  // edge.
  text->setPosition(AcGePoint3d(at.x + 6 * h, at.y - 1.44 * h, 0));
  text->setHeight(h);
  text->setWidthFactor(1);
  text->setTextString(label);
  text->setLayer(layer.GetString());
  if (M_Append(text.get())) text.release()->close();
}

}  // namespace

int drawLegend(const AcGePoint3d& point, int theme, const ValueColors& values) {
  if (values.size() == 0 || !values.consistent()) return 0;
  // This height stands unless M_GetTextHgt replaces it; the boxes, gaps and title all scale with
  // it.
  double h = 3.5;
  M_GetTextHgt(h);
  const CString layer = M_GetLayerText(L"TX-TUL", 1);
  double y = point.y;
  for (int i = 0; i < values.size(); ++i) {
    // Items rise by 2.5h, which leaves 0.62h between boxes. From y = 100 with h = 3.5 they stand
    // at 100, 108.75 and 117.5, the first entry lowest.
    y = point.y + i * 2.5 * h;
    drawLegendItem(AcGePoint3d(point.x, y, 0), h, layer, values.colors[i],
                   legendLabel(theme, values.keys[i]));
  }
  auto title = std::make_unique<AcDbText>();
  title->setDatabaseDefaults();
  // y still holds the top item's position, so the title goes 3h above it: 128 in that example.
  title->setPosition(AcGePoint3d(point.x + 6 * h, y + 3 * h, 0));
  title->setHeight(2 * h);
  title->setWidthFactor(1);
  title->setTextString(L"图例");
  title->setLayer(layer.GetString());
  if (M_Append(title.get())) title.release()->close();
  return 1;
}

}  // namespace rgix
