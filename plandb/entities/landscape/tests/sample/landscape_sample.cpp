/*
 * Builds four landscape entities and appends them to the model space of a given database. A
 * builder returns a heap entity that belongs to no drawing yet, and addAll passes it straight to
 * sample_parts::append, which closes it or, on failure, deletes it, so the pointer is not to be
 * used afterwards. The picture definition is made first, because the lawn needs its id.
 */
#include "plandb/entities/landscape/tests/sample/landscape_sample.h"

#include <algorithm>
#include <string>

#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/pergola.h"
#include "plandb/entities/landscape/tests/sample/sample_parts.h"

namespace landscape_sample {

namespace {

using sample_parts::bulges;
using sample_parts::points;

// One bulge per point, all straight; n has to equal the length of the point list beside it.
AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

// The grass picture, named as a drawing made on another workstation names it.
AcDbObjectId grassPicture(AcDbDatabase& db, const wchar_t* file) {
  std::wstring path = file;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return sample_parts::definePicture(db, L"grass", path.c_str());
}

AcDbEntity* pergola() {
  auto* frame = new AcdbPxaxgFrame;
  // Bulges go with points by index: 0.35 on the chord of 40 gives an arc 7 deep (0.35 x 20).
  frame->setPline(points({{0, 0}, {40, 0}}), bulges({0.35, 0}));
  frame->setWidth(3);
  frame->setDist(0.6);
  frame->setViewSingleFlg(0);
  frame->setViewSpolarFlg(0);
  return frame;
}

AcDbEntity* lawn(AcDbObjectId picture) {
  auto* green = new AcdbPxaxgGreen;
  green->setPline(points({{0, 20}, {40, 20}, {40, 45}, {10, 50}, {0, 40}}),
                  bulges({0, 0, 0.2, 0, 0}));
  green->setName(L"中心草坪");
  green->setImageDefId(picture);
  green->M_SetImageClip();
  return green;
}

AcDbEntity* bandedBelt() {
  auto* green = new AcdbPxaxgGreen;
  green->setPline(points({{50, 20}, {90, 20}, {90, 50}, {50, 50}}), bulges({0, 0.25, 0, 0}));
  green->setName(L"北侧绿带");
  green->setViewimageflg(0);
  green->setViewFlatflg(0);
  green->setPatnm(L"GRASS");
  green->setPatscale(3);
  green->setRed1(120), green->setGreen1(200), green->setBlue1(90);
  green->setRed2(40), green->setGreen2(120), green->setBlue2(40);
  green->setGradientnm(1);
  green->setElev(0.3);
  green->setCost(0.012);
  return green;
}

AcDbEntity* paving() {
  auto* ground = new AcdbPxaxgGround;
  ground->addPline(points({{50, -30}, {100, -30}, {100, 5}, {50, 5}}), zeros(4));
  ground->addPline(points({{58, -22}, {68, -22}, {68, -12}, {58, -12}}), zeros(4));
  // Bulge 0.4 swells the two 12-long edges outward by 2.4, to y -22.4 and -1.6, which keeps this
  // hole inside the outer outline's -30 to 5.
  ground->addPline(points({{80, -20}, {92, -20}, {92, -4}, {80, -4}}), bulges({0.4, 0, 0.4, 0}));
  ground->setName(L"入口广场");
  ground->setPatnm(L"AR-HBONE");
  ground->setPatscale(2);
  ground->setHatchColor1(0xC8D2DC);
  ground->setHatchColor2(0x8C96A0);
  ground->setViewimageflg(0);
  ground->setCost(180);
  return ground;
}

}  // namespace

void addAll(AcDbDatabase& db, const wchar_t* picture) {
  sample_parts::append(db, pergola(), 30);
  sample_parts::append(db, lawn(grassPicture(db, picture)), 3);
  sample_parts::append(db, bandedBelt(), 94);
  sample_parts::append(db, paving(), 8);
}

}  // namespace landscape_sample
