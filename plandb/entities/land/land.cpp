/*
 * Sets up a parcel's display defaults for each theme and decides which theme is current. One
 * constant table holds the theme names and defaults; the constructor copies the defaults into
 * seven parallel member arrays indexed by theme, and M_CheckTrueColors tells whether those arrays
 * still agree and a theme fits them. The current theme comes from the parcel's view type in model
 * space and from the layout's name elsewhere.
 */
#include "plandb/entities/land/land.h"

#include <array>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/resbuf.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaLand)

namespace {

constexpr Adesk::UInt32 kGrey = 0xC2DCDCDC;
constexpr Adesk::UInt32 kWhite = 0xC2FFFFFF;

// One theme: its name (the layout name) and the defaults of its per-theme entries.
struct ThemeRow {
  const wchar_t* name;
  Adesk::UInt32 colour;
  Adesk::UInt8 outline, rgix, solid, code, name_text, share;
};

// A row's position is its theme index, so moving a row changes which theme an existing view type
// selects. A row too few would compile and leave a null name at the end.
constexpr std::array<ThemeRow, AcdbPxaLand::kThemeCount> kThemes = {{
    {L"模型", kGrey, 1, 0, 1, 0, 1, 0},  {L"道路", kGrey, 1, 0, 1, 0, 1, 0},
    {L"用地", 0, 1, 0, 1, 1, 1, 1},      {L"指标", kWhite, 1, 1, 1, 0, 1, 1},
    {L"设施", kGrey, 1, 0, 1, 0, 1, 1},  {L"绿地", 0, 1, 0, 1, 0, 1, 0},
    {L"强度", 0, 1, 0, 1, 0, 1, 0},      {L"高度", 0, 1, 0, 1, 0, 1, 0},
    {L"住宅", kGrey, 1, 0, 1, 0, 1, 0},  {L"功能", kGrey, 1, 0, 1, 0, 1, 0},
    {L"景观", kGrey, 1, 0, 1, 0, 1, 0},  {L"给水", kWhite, 1, 1, 1, 0, 1, 0},
    {L"雨水", kGrey, 1, 0, 1, 0, 1, 0},  {L"污水", kGrey, 1, 0, 1, 0, 1, 0},
    {L"电力", kWhite, 1, 1, 1, 0, 1, 0}, {L"通信", kWhite, 1, 1, 1, 0, 1, 0},
    {L"燃气", kWhite, 1, 1, 1, 0, 1, 0}, {L"环卫", kGrey, 1, 0, 1, 0, 1, 0},
    {L"安置", 0, 1, 0, 1, 0, 1, 0},      {L"人口", 0, 1, 0, 1, 0, 1, 0},
    {L"绿率", 0, 1, 0, 1, 0, 1, 0},      {L"密度", 0, 1, 0, 1, 0, 1, 0},
    {L"三维", kGrey, 1, 0, 1, 0, 1, 0},
}};

// The name of the active layout (CTAB); empty when it cannot be read.
std::wstring activeLayoutName() {
  resbuf value{};
  if (acedGetVar(L"CTAB", &value) != RTNORM || value.restype != RTSTR || !value.resval.rstring)
    return {};
  std::wstring name = value.resval.rstring;
  delete[] value.resval.rstring;
  return name;
}

}  // namespace

AcdbPxaLand::AcdbPxaLand() { M_SetTrueColorData(); }

AcdbPxaLand::~AcdbPxaLand() = default;

void AcdbPxaLand::M_SetTrueColorData() {
  CStringArray names;
  M_GetLayoutTxts(names);
  // The arrays are emptied first, so that a repeated call gives 23 entries again and not 46.
  m_trueColor.removeAll();
  m_viewoutlineflg.removeAll();
  m_viewrgixflg.removeAll();
  m_viewsolidflg.removeAll();
  m_viewcodflg.removeAll();
  m_viewnamtxtflg.removeAll();
  m_viewshareflg.removeAll();
  for (int i = 0; i < names.GetSize(); ++i) {
    // The index stays in range because M_GetLayoutTxts adds exactly one name per table row.
    const ThemeRow& row = kThemes[i];
    m_trueColor.append(row.colour);
    m_viewoutlineflg.append(row.outline);
    m_viewrgixflg.append(row.rgix);
    m_viewsolidflg.append(row.solid);
    m_viewcodflg.append(row.code);
    m_viewnamtxtflg.append(row.name_text);
    m_viewshareflg.append(row.share);
  }
}

int AcdbPxaLand::M_CheckTrueColors(int theme) const {
  const int n = m_trueColor.length();
  if (n <= 0 || m_viewoutlineflg.length() != n || m_viewrgixflg.length() != n ||
      m_viewsolidflg.length() != n || m_viewcodflg.length() != n || m_viewnamtxtflg.length() != n ||
      m_viewshareflg.length() != n)
    return 0;
  // With 23 entries, themes 0 to 22 pass and 23 fails.
  return theme >= 0 && theme < n ? 1 : 0;
}

void AcdbPxaLand::M_GetLayoutTxts(CStringArray& names) const {
  names.RemoveAll();
  for (const ThemeRow& row : kThemes) names.Add(CString(row.name));
}

int AcdbPxaLand::M_GetLayoutTheme(const wchar_t* layoutName) {
  if (!layoutName) return 0;
  // Row 0 needs no comparison, since a layout with its name gets 0 from the fallback anyway.
  for (int i = 1; i < kThemeCount; ++i)
    if (rxEqualNoCase(layoutName, kThemes[i].name)) return i;
  return 0;
}

int AcdbPxaLand::M_GetCurLayout() const {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  // Tilemode is on in model space. In a layout the name decides: "用地" gives 2, while an unreadable
  // or unmatched name gives 0.
  if (db->tilemode()) return m_viewType;
  return M_GetLayoutTheme(activeLayoutName().c_str());
}
