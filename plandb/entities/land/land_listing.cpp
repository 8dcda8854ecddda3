/*
 * Prints the parcel's properties as a two-column table after the base entity's own listing. The
 * current layout is fetched and checked first, because it selects the index block, the display
 * flags and the colour that are shown. The totals are then worked out in one go, and a fixed array
 * of rows is filled from them and from the plain fields, whose labels and formats come from the
 * field table. Last, the rows are printed in array order.
 */
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_fields.h"
#include "plandb/entities/land/land_texts.h"
#include "plandb/helpers/filing/print_list.h"

namespace {

using plandb::filing::integer;
using plandb::filing::pointText;
using plandb::filing::quoted;
using plandb::filing::real3;
using plandb::filing::yesNo;
using plandb::land::regionText;

// Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight; bits above these are
// ignored. 0xF7EDC5 gives R:247 G:237 B:197.
CString rgb(Adesk::UInt32 colour) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>((colour >> 16) & 0xFF),
              static_cast<int>((colour >> 8) & 0xFF), static_cast<int>(colour & 0xFF));
  return text;
}

}  // namespace

void AcdbPxaLand::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  const int t = M_GetCurLayout();
  // t indexes the flag and colour arrays below, so a theme that fails the check ends the listing
  // with only the base part printed.
  if (!M_CheckTrueColors(t)) return;

  const plandb::land::Totals totals = plandb::land::totalsOf(*this);

  // The index block and its point of the theme.
  AcDbObjectId block = m_rgixBlockId;
  AcGePoint3d blockPoint = m_rgixpt;
  // Themes 11, 14, 15 and 16 have a block and point of their own; the others keep the pair set
  // above. The comma puts both assignments under the one condition, so block and point stay
  // matched.
  if (t == 11) block = m_waterBlkId, blockPoint = m_waterpt;
  if (t == 14) block = m_powerBlkId, blockPoint = m_powerpt;
  if (t == 15) block = m_telecBlkId, blockPoint = m_telecpt;
  if (t == 16) block = m_gasBlockId, blockPoint = m_gasfirept;

  CStringArray themes;
  M_GetLayoutTxts(themes);
  CString viewText;
  // Names the stored view type, not t. The remainder wraps a type of kThemeCount or more round to
  // the start of the list.
  viewText.Format(L"按%s显示", themes[m_viewType % kThemeCount]);
  CString telecText;
  // Rounded to a whole number of lines: 12.6 prints as 13.
  telecText.Format(L"%.0f", totals.telec);

  // A labelled value: a plain field's from the table, or one worked out here.
  struct Cell {
    // Only pointed to, so the string must outlive the row; here it is a literal or a label from
    // the field table.
    const wchar_t* label;
    CString text;
  };
  using L = AcdbPxaLand;
  // Takes a pointer to member and is generic because the members differ in type. A field needs an
  // entry in AcdbPxaLandFields to be listed this way.
  auto field = [this](auto member) {
    const auto& f = AcdbPxaLandFields::of(member);
    return Cell{f.label, plandb::filing::listText(*this, f)};
  };
  struct Row {
    Cell left, right;
  };
  // To add a value, place it where it should print. The cells come to an odd number, so the last
  // row is filled up with an empty one.
  const Row rows[] = {
      {field(&L::m_landIndex), field(&L::m_landCode)},
      {field(&L::m_landName), field(&L::m_secondCode)},
      {field(&L::m_landScale), field(&L::m_unitName)},
      {field(&L::m_unitType), field(&L::m_unitSize)},
      {field(&L::m_plex1), field(&L::m_plex2)},
      {field(&L::m_perBike), {L"自行车位(个)", integer(totals.bikes)}},
      {field(&L::m_perCar), {L"机动车位(个)", integer(totals.cars)}},
      {{L"配套公建", quoted(totals.shareStr)}, field(&L::m_landElev)},
      {{L"总面积(㎡)", real3(totals.totalArea)}, {L"用地面积(㎡)", real3(totals.landArea)}},
      {{L"道路面积(㎡)", real3(totals.roadArea)}, field(&L::m_greenArea)},
      {{L"总建筑面积(㎡)", real3(totals.budArea)}, field(&L::m_caseRate)},
      {field(&L::m_buldRate), field(&L::m_greenRate)},
      {field(&L::m_maxHeight), field(&L::m_minHeight)},
      {field(&L::m_backDistE), field(&L::m_backDistS)},
      {field(&L::m_backDistW), field(&L::m_backDistN)},
      {{L"主出入口", quoted(totals.outStr)}, field(&L::m_landType)},
      {field(&L::m_serverRad), field(&L::m_classValue)},
      {{L"地区类型", quoted(CString(regionText(m_regionType)))}, field(&L::m_contrlTxt)},
      {field(&L::m_powerParm), field(&L::m_powerScale)},
      {{L"用电容量(kW)", real3(totals.power)}, field(&L::m_powerCode)},
      {field(&L::m_telecParm), {L"电信容量(线)", telecText}},
      {field(&L::m_waterParm), {L"用水量(m³/d)", real3(totals.water)}},
      {field(&L::m_gasfireParm), {L"用气量(万m³/a)", real3(totals.gasFire)}},
      {field(&L::m_trafficParm), {L"交通流量(pcu/h)", real3(totals.traffic)}},
      {field(&L::m_perHome), {L"总户数(户)", integer(totals.homes)}},
      {field(&L::m_perPeop), {L"总人数(人)", integer(totals.people)}},
      {{L"人口密度(人/万㎡)", real3(totals.peopleRate)}, field(&L::m_htchPatnm)},
      {field(&L::m_patAngle), field(&L::m_patScale)},
      {{L"指标块名称", M_GetStyleName(block)}, {L"指标位置点", pointText(blockPoint)}},
      {field(&L::m_blockScale), field(&L::m_basept)},
      {{L"字体式样", M_GetStyleName(m_textStyId)}, field(&L::m_textHeight)},
      {field(&L::m_price), {L"总地价(万元)", real3(totals.price)}},
      {field(&L::m_zaxesScale), field(&L::m_remark)},
      {{L"显示类型", viewText}, field(&L::m_oldflg)},
      {{L"显示地块线", yesNo(m_viewoutlineflg[t])}, field(&L::m_viewholeflg)},
      {{L"显示指标块", yesNo(m_viewrgixflg[t])}, field(&L::m_viewpatflg)},
      {{L"显示颜色填充", yesNo(m_viewsolidflg[t])}, {L"显示用地代码", yesNo(m_viewcodflg[t])}},
      {{L"显示名称", yesNo(m_viewnamtxtflg[t])}, field(&L::m_viewcirflg)},
      {field(&L::m_viewlinklnflg), {L"显示公共设施", yesNo(m_viewshareflg[t])}},
      {{L"颜色", rgb(m_trueColor[t])}, field(&L::m_sharept)},
      {field(&L::m_lineWidth), {L"", CString()}},
  };
  for (const Row& row : rows)
    M_PrintList(CString(row.left.label), row.left.text, CString(row.right.label), row.right.text);
  acutPrintf(L"\n");
}
