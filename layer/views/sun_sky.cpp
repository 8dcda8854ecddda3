/*
 * Builds a sun and a sky background and attaches both to the active view. The sun goes first,
 * because the sky stores the sun's id and that id exists only once the view has taken the sun.
 * Both setters pass the same model-space check, so in a layout the sun is refused and no sky is
 * attempted.
 */
#include "layer/views/sun_sky.h"

#include "host/base/clock.h"
#include "host/db/active_view.h"
#include "host/db/background.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/sun.h"
#include "plandb/helpers/drawing_settings.h"

namespace layer {
namespace {

// The working drawing when it shows model space, else null.
AcDbDatabase* modelSpaceDrawing() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  return database && database->tilemode() ? database : nullptr;
}

AcGiSkyParameters skyParameters() {
  AcGiSkyParameters sky;
  sky.illumination = true;
  sky.intensityFactor = 1.0;
  sky.haze = 0.0;
  sky.horizonBlur = 0.1;
  sky.groundColor = 0x808080;
  sky.nightColor = 0x141414;
  sky.aerialPerspective = false;
  sky.redBlueShift = 0.5;
  sky.saturation = 1.0;
  return sky;
}

// 11.5 hours after midnight in milliseconds: 41,400,000, which fits an int.
constexpr int kSunTimeMs = (11 * 3600 + 30 * 60) * 1000;

}  // namespace

bool SetActiveSun(AcDbObject* sun, AcDbObjectId& id) {
  AcDbDatabase* database = modelSpaceDrawing();
  return database && acdbSetActiveSun(database, sun, id) == Acad::eOk;
}

bool SetActiveBackground(AcDbObjectId backgroundId) {
  AcDbDatabase* database = modelSpaceDrawing();
  return database && acdbSetActiveBackground(database, backgroundId) == Acad::eOk;
}

void MakeSkyBackground(AcDbObjectId sunId) {
  auto* sky = new AcDbSkyBackground;
  sky->setSunId(sunId);
  // Any result but 1 means the sky was not filed, so it is still ours to delete.
  if (M_AddEntToDict(ACAD_BACKGROUND_DICTIONARY, L"PXASKYBACK", sky) != 1) {
    delete sky;
    return;
  }
  const AcDbObjectId skyId = sky->objectId();
  sky->close();
  SetActiveBackground(skyId);
}

void MakeSunAndSky() {
  auto* sun = new AcDbSun;
  sun->setDateTime(pxaToday(), kSunTimeMs);
  sun->setDayLightSavingsOn(false);
  sun->setIntensity(2.0);
  sun->setOn(true);
  AcDbObjectId sunId;
  if (!SetActiveSun(sun, sunId)) {
    delete sun;
    return;
  }
  // The sun is still open after being attached, so its sky parameters must be set before close().
  sun->setSkyParameters(skyParameters());
  sun->close();
  MakeSkyBackground(sunId);
}

}  // namespace layer
