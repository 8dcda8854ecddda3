/*
 * Creates a power or telecom line entity, fills it from the dialog parameters and appends it to
 * the drawing. Both entry points call one template, makeLine, so the two classes differ only in
 * which property takes the count. The pole points first get terrain heights where terrain is
 * found, and the result tells the caller whether the line was added.
 */
#include "pipeline/lines/line_builders.h"

#include <memory>
#include <type_traits>

#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/terrain.h"

namespace pipeline {
namespace {

// Works on a copy, so the caller's points keep their own heights; when no terrain is read, the
// copy is returned unchanged.
AcGePoint3dArray polesOnTerrain(const AcGePoint3dArray& points) {
  AcGePoint3dArray poles = points;
  AcGePoint3dArray terrain;
  if (M_GetLsdData(terrain, 0)) M_CalHgtByPtNoBar(terrain, poles);
  return poles;
}

template <class Line>
int makeLine(const CString& layer, AcDbObjectId linetype, AcDbObjectId style, int textFlag,
             const AcGePoint3dArray& points, AcDbObjectId material, const PoleLineParms& p) {
  auto line = std::make_unique<Line>();
  line->setTexthgt(p.texthgt);
  line->setPolePoints(polesOnTerrain(points));
  line->setPointHeght(p.height);
  line->setLinewith(p.linewith);
  line->setLnscale(p.lnscale);
  line->setLntype(linetype);
  line->setTxtstyId(style);
  line->setTxtlntypeflg(textFlag);
  line->setUnderflg(p.cable);
  // The if constexpr drops this call for the telecom class, whose count goes to setHolenum below.
  if constexpr (std::is_same_v<Line, AcdbPxaxgPower>)
    line->setLoopnum(static_cast<Adesk::UInt16>(p.count));
  line->setDimtxt(p.dimtxt);
  line->setName(p.name);
  line->setCode(p.code);
  line->setType(p.type);
  if constexpr (std::is_same_v<Line, AcdbPxaxgTelec>)
    line->setHolenum(static_cast<Adesk::UInt16>(p.count));
  line->setVolrat(static_cast<Adesk::UInt16>(p.volrat));
  line->setRemark(p.remark);
  line->setCost(0);
  line->setIsoldflg(p.existing);
  line->setViewcodeflg(p.showCode);
  line->setViewtextflg(p.showText);
  line->setWaywidth(p.wayWidth);
  line->setMaterialId(material);
  line->setViewWayflg(p.showWay);
  // The database defaults include the current layer, so the wanted layer has to be set after them.
  line->setDatabaseDefaults();
  line->setLayer(layer);
  // On failure the unique_ptr still owns the line and deletes it. Once appended, the database owns
  // it, so the pointer is released and the line closed, not deleted.
  if (!M_Append(line.get())) return 0;
  line.release()->close();
  return 1;
}

}  // namespace

int M_MakePowerEnt(const CString& layer, AcDbObjectId linetype, AcDbObjectId style, int textFlag,
                   const AcGePoint3dArray& points, AcDbObjectId material,
                   const PoleLineParms& parms) {
  return makeLine<AcdbPxaxgPower>(layer, linetype, style, textFlag, points, material, parms);
}

int M_MakeTelecEnt(const CString& layer, AcDbObjectId linetype, AcDbObjectId style, int textFlag,
                   const AcGePoint3dArray& points, AcDbObjectId material,
                   const PoleLineParms& parms) {
  return makeLine<AcdbPxaxgTelec>(layer, linetype, style, textFlag, points, material, parms);
}

}  // namespace pipeline
