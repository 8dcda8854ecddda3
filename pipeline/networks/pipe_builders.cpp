/*
 * Turns a route into one pipe entity in the drawing. The four public functions differ only in the
 * entity class and the kind row they give makePipe, which does the work. It fixes the wells first,
 * since ground heights and the diameter list depend on them, then copies the parameters into the
 * pipe and appends it.
 */
#include "pipeline/networks/pipe_builders.h"

#include <cmath>
#include <memory>

#include "pipeline/rain/rain_parm_set.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/terrain.h"

namespace pipeline {
namespace {

// Ground heights from the drawing's contour lines and elevation points, when it has any.
void takeTerrainHeights(AcGePoint3dArray& wells) {
  AcGePoint3dArray terrain;
  // Without terrain points the wells keep the heights of the route. With them each height is
  // replaced, and a well outside the terrain gets -1.
  if (M_GetLsdData(terrain, 0)) M_CalHgtByPtNoBar(terrain, wells);
}

// Chosen over the template below for rain pipes, whose wells also need the diameter and a value
// from the rain parameters.
void setWells(AcdbPxaxgRain& pipe, const AcGePoint3dArray& wells, double diameter) {
  pipe.setWellPoints(wells, rainParmSet().w, diameter);
}
// The unused third parameter lets makePipe make the same call for every kind.
template <class Pipe>
void setWells(Pipe& pipe, const AcGePoint3dArray& wells, double) {
  pipe.setWellPoints(wells);
}

// Packs each row into a point: x nominal, y outer, z wall.
AcGePoint3dArray diameterRows(const std::vector<PipeDiaRow>& rows) {
  AcGePoint3dArray list;
  for (const PipeDiaRow& r : rows) list.append(AcGePoint3d(r.nominal, r.outer, r.wall));
  return list;
}

// Returns 1 once the pipe is in the drawing, 0 otherwise.
template <class Pipe>
int makePipe(Network network, const CString& layer, const PipeDrawParms& parms,
             AcDbObjectId linetype, AcDbObjectId textStyle, int txtLinetypeFlag,
             const AcGePoint3dArray& route, AcDbObjectId material) {
  const NetworkKind& kind = networkKind(network);
  AcGePoint3dArray wells = wellPointsOfRoute(route, parms.maxLength, kind.insertsWells);
  takeTerrainHeights(wells);
  const double diameter = chosenDiameter(parms, kind.defaultDiameter);
  // One entry per well, the last included: seven wells at the default give seven times 300.
  AcGeDoubleArray dias;
  for (int i = 0; i < wells.length(); ++i) dias.append(diameter);

  // Owned here until the append succeeds, so the early return deletes the pipe.
  std::unique_ptr<Pipe> pipe(new Pipe);
  pipe->setTexthgt(parms.texthgt);
  setWells(*pipe, wells, diameter);
  pipe->setDialist(diameterRows(parms.dialist));
  pipe->setDias(dias);
  pipe->setMaterialId(material);
  pipe->setLntype(linetype);
  pipe->setTxtstyId(textStyle);
  pipe->setTxtlntypeflg(txtLinetypeFlag == 1 ? 1 : 0);
  pipe->setType(Adesk::UInt16(parms.type));
  pipe->setLinewith(parms.linewith);
  pipe->setLnscale(parms.lnscale);
  pipe->setCost(0);
  pipe->setViewcodeflg(parms.viewcodeflg);
  pipe->setViewtextflg(parms.viewtextflg);
  pipe->setIsoldflg(parms.isoldflg);
  pipe->setViewsectflg(0);
  pipe->setDimtxt(parms.dimtxt);
  pipe->setName(parms.name);
  pipe->setPipemat(parms.pipemat);
  pipe->setRemark(parms.remark);
  pipe->setCode(parms.code);
  pipe->setRoughness(parms.roughness);
  pipe->setLayer(layer.GetString(), true);
  if (!M_Append(pipe.get())) return 0;
  // The database owns the pipe now, so it is released and closed, not deleted.
  pipe.release()->close();
  return 1;
}

}  // namespace

// Each segment adds its start and its cutting points, and the last route point closes the list. An
// empty route gives no wells, a single point gives one.
AcGePoint3dArray wellPointsOfRoute(const AcGePoint3dArray& route, double maxLength, bool insert) {
  AcGePoint3dArray wells;
  for (int i = 0; i + 1 < route.length(); ++i) {
    const AcGePoint3d& a = route[i];
    const AcGePoint3d& b = route[i + 1];
    wells.append(a);
    const double length = a.distanceTo(b);
    // A segment of exactly maxLength stays whole.
    if (!insert || maxLength <= 0 || length <= maxLength) continue;
    // With maxLength 30, a length of 100 gives floor(3.33) + 1 = 4 pieces of 25. An exact multiple
    // is cut once more: 60 gives 3 pieces of 20, not 2 of 30.
    const int pieces = int(std::floor(length / maxLength)) + 1;
    // Starts at 1 and stops before pieces because both ends are added elsewhere; a repeated end
    // would be a second well on the same spot. Height is interpolated along with x and y.
    for (int k = 1; k < pieces; ++k) wells.append(a + (b - a) * (double(k) / pieces));
  }
  if (route.length() > 0) wells.append(route.last());
  return wells;
}

double chosenDiameter(const PipeDrawParms& parms, double defaultDiameter) {
  // With rows 300 and 400, index 1 gives 400, while -1 or 5 gives the default. An empty list, as
  // when no material was found, gives the default too.
  if (parms.diaIndex >= 0 && parms.diaIndex < int(parms.dialist.size()))
    return parms.dialist[std::size_t(parms.diaIndex)].nominal;
  return defaultDiameter;
}

int M_MakeDrainPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                    AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                    AcDbObjectId material) {
  return makePipe<AcdbPxaxgDrain>(Network::kDrain, layer, parms, linetype, textStyle,
                                  txtLinetypeFlag, route, material);
}

int M_MakeRainPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                   AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                   AcDbObjectId material) {
  return makePipe<AcdbPxaxgRain>(Network::kRain, layer, parms, linetype, textStyle, txtLinetypeFlag,
                                 route, material);
}

int M_MakeSewagePipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                     AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                     AcDbObjectId material) {
  return makePipe<AcdbPxaxgSewage>(Network::kSewage, layer, parms, linetype, textStyle,
                                   txtLinetypeFlag, route, material);
}

// The supply row has insertsWells false, so maxLength is ignored and the wells are just the
// route's points; the default diameter is 100 instead of 300.
int M_MakeSupwtPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                    AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                    AcDbObjectId material) {
  return makePipe<AcdbPxaxgSupwt>(Network::kSupply, layer, parms, linetype, textStyle,
                                  txtLinetypeFlag, route, material);
}

}  // namespace pipeline
