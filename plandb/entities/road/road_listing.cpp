// The road's listing (LIST): the host's lines, then 19 rows of two labelled columns, the
// cross-section text and the remark; the proxy graphics for older file formats; and the explode
// into plain entities.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_fields.h"
#include "plandb/helpers/filing/list_texts.h"

namespace {

using plandb::filing::quoted;
using plandb::filing::yesNo;
using D = plandb::road::RoadData;

// Reports the road to the user and hands it over as plain entities. subList turns the stored
// fields into labelled cells, adds length, area and total cost computed from M_GetArea, and prints
// them in pairs. Labels of stored fields come from the shared field table through labelOf, whereas
// computed values carry their own. saveAs and subExplode pass on to the proxy helper and to the
// drawing code.
const wchar_t* const kClassNames[] = {L"快速路", L"主干道", L"次干道", L"支路"};
const wchar_t* const kDirectionNames[] = {L"南北向", L"东西向"};
// podusty also picks the pattern in kSlopeStyles, so both tables must keep the same order.
const wchar_t* const kSlopeStyleNames[] = {L"单行无前缀", L"双行无前缀", L"单行加前缀",
                                           L"双行加前缀"};

CString format(const wchar_t* pattern, double value) {
  CString text;
  text.Format(pattern, value);
  return text;
}

// Red sits in the lowest byte. 0xFF8040 therefore lists as R:64 G:128 B:255.
CString colourText(Adesk::UInt32 packed) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>(packed & 0xFF),
              static_cast<int>((packed >> 8) & 0xFF), static_cast<int>((packed >> 16) & 0xFF));
  return text;
}

template <class T>
CString labelOf(T D::*member) {
  // Looks the label up by the member pointer, so a label changed in RoadFields::all changes here
  // as well.
  return CString(plandb::filing::fieldOf<D>(plandb::RoadFields::all, member).label);
}

struct Cell {
  CString label, text;
};

}  // namespace

void AcdbPxaxgRoad::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  const D& d = data();
  double length = 0, area = 0;
  // The length and area rows and the total cost rest on this one call.
  M_GetArea(length, area);
  auto real3 = [](double v) { return format(L"%.3f", v); };
  auto cell = [](auto member, CString text) { return Cell{labelOf(member), std::move(text)}; };
  struct Row {
    Cell left, right;
  };
  // The rows print in this order. The remainders and the mask keep an index inside its name table,
  // so a road type of 5 lists the second name. The hatch angle is stored in radians and shown in
  // degrees, pi / 4 as 45.0000. A cost of 250 on an area of 6000 gives a total of 150.00.
  const Row rows[] = {
      {cell(&D::name, quoted(d.name)), cell(&D::roadtype, quoted(kClassNames[d.roadtype % 4]))},
      {cell(&D::roaddir, quoted(kDirectionNames[d.roaddir & 1])),
       cell(&D::endtxt, quoted(d.endtxt))},
      {cell(&D::hxwidth, real3(d.hxwidth)), cell(&D::cdwidth, real3(d.cdwidth))},
      {cell(&D::gnwidth, real3(d.gnwidth)), {L"道路长度", real3(length)}},
      {{L"道路面积", real3(area)}, cell(&D::patnm, quoted(d.patnm))},
      {cell(&D::patang, format(L"%.4f°", d.patang * 180 / M_PI)),
       cell(&D::patscale, real3(d.patscale))},
      {cell(&D::colorzx, colourText(d.colorzx)), cell(&D::colorbx, colourText(d.colorbx))},
      {cell(&D::roadzxId, M_GetMatName(d.roadzxId)), cell(&D::roadbxId, M_GetMatName(d.roadbxId))},
      {cell(&D::roadhxId, M_GetMatName(d.roadhxId)), cell(&D::sidehgt, real3(d.sidehgt))},
      {cell(&D::layerhxId, M_GetStyleName(d.layerhxId)),
       cell(&D::layerbxId, M_GetStyleName(d.layerbxId))},
      {cell(&D::layerzxId, M_GetStyleName(d.layerzxId)),
       cell(&D::textstyle, M_GetStyleName(d.textstyle))},
      {cell(&D::texthgt, real3(d.texthgt)),
       cell(&D::podusty, quoted(kSlopeStyleNames[d.podusty % 4]))},
      {cell(&D::pillarDist, real3(d.pillarDist)), cell(&D::pillarWid, real3(d.pillarWid))},
      {cell(&D::borderwid, real3(d.borderwid)), cell(&D::borderhgt, real3(d.borderhgt))},
      {cell(&D::viewnameflg, yesNo(d.viewnameflg)), cell(&D::viewsoildflg, yesNo(d.viewsoildflg))},
      {cell(&D::viewpoduflg, yesNo(d.viewpoduflg)), cell(&D::viewcenflg, yesNo(d.viewcenflg))},
      {cell(&D::viewhatchflg, yesNo(d.viewhatchflg)), cell(&D::viewbordflg, yesNo(d.viewbordflg))},
      {cell(&D::viewpillarflg, yesNo(d.viewpillarflg)), cell(&D::outerflg, yesNo(d.outerflg))},
      // The whole road's cost in units of ten thousand.
      {cell(&D::cost, format(L"%.2f", d.cost)),
       {L"总造价(万元)", format(L"%.2f", d.cost * area * 0.0001)}},
  };
  for (const Row& row : rows)
    M_PrintList(row.left.label, row.left.text, row.right.label, row.right.text);
  acutPrintf(L"\n      %ls:  %ls", labelOf(&D::roadpm).GetString(), quoted(d.roadpm).GetString());
  acutPrintf(L"\n      %ls:  %ls\n", labelOf(&D::remark).GetString(), quoted(d.remark).GetString());
  acutPrintf(L"\n");
}

void AcdbPxaxgRoad::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  // The flag is raised around the proxy drawing, so that code running inside can tell it from a
  // normal draw. It goes back to 0, not to an earlier value.
  fields().savingflg = 1;
  plandb::saveAsProxy(*this, mode, st);
  fields().savingflg = 0;
}

Acad::ErrorStatus AcdbPxaxgRoad::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // The null draw context makes primitives such as M_DrawText append entities to the array instead
  // of drawing, and the caller then owns them.
  M_DrawPxaEnt(nullptr, entities, 1);
  return Acad::eOk;
}
