/*
 * Asks for the circle or arc to measure, then for the place of the dimension line, and puts the
 * finished dimension into the current space. The place question works on a dimension that is
 * already built, since Text reads its measurement and both Text and Angle change it directly. The
 * two questions repeat until they have something to return, and the last step takes over ownership
 * of the dimension.
 */
#include "host/commands/dimensions/dim_placement.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace hostcmd {

bool pickCircle(const wchar_t* prompt, AcGePoint3d& center, double& radius, AcDbObjectId* picked) {
  for (;;) {
    ads_name name;
    ads_point at;
    int rc = acedEntSel(prompt, name, at);
    if (rc != RTNORM) return false;
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (auto* circle = AcDbCircle::cast(entity.get())) {
      center = circle->center();
      radius = circle->radius();
    } else if (auto* arc = AcDbArc::cast(entity.get())) {
      center = arc->center();
      radius = arc->radius();
    } else {
      acutPrintf(L"\nObject selected is not a circle or arc.");
      continue;
    }
    // The outputs are written only once the pick proves to be a circle or arc, so a false return
    // leaves them as they were.
    if (picked) *picked = id;
    return true;
  }
}

int askDimensionPlace(AcDbDimension* dimension, const wchar_t* prompt, const wchar_t* keywords,
                      ads_point place, wchar_t (&keyword)[32]) {
  for (;;) {
    std::wstring words = L"Text Angle";
    if (keywords && *keywords) words += std::wstring(L" ") + keywords;
    // Set on each pass because acedInitGet holds only for the next input call.
    acedInitGet(0, words.c_str());
    int rc = acedGetPoint(nullptr, prompt, place);
    if (rc != RTKWORD) return rc;
    acedGetInput(keyword);
    if (std::wstring(keyword) == L"Text") {
      double value = 0;
      std::wstring shown;
      if (dimension->measurement(value) == Acad::eOk)
        dimension->formatMeasurement(shown, value, L"");
      wchar_t text[256] = L"";
      std::wstring question = L"\nEnter dimension text <" + shown + L">: ";
      if (acedGetString(1, question.c_str(), text) != RTNORM) return RTCAN;
      dimension->setDimensionText(text);
    } else if (std::wstring(keyword) == L"Angle") {
      double angle = 0;
      if (acedGetAngle(nullptr, L"\nSpecify angle of dimension text: ", &angle) != RTNORM)
        return RTCAN;
      dimension->setTextRotation(angle);
    } else {
      // A keyword of the caller's own goes back unanswered; the caller acts on it and asks again
      // for the point.
      return RTKWORD;
    }
  }
}

void appendDimension(AcDbDimension* dimension) {
  std::unique_ptr<AcDbDimension> owned(dimension);
  owned->setDatabaseDefaults();
  double value = 0;
  std::wstring shown;
  if (owned->measurement(value) == Acad::eOk) owned->formatMeasurement(shown, value);
  // Releasing hands the dimension over, so its text has to be formatted before this call.
  if (pxaAppendToCurrentSpace(owned.release()).isNull()) return;
  acutPrintf(L"\nDimension text = %ls", shown.c_str());
}

}  // namespace hostcmd
