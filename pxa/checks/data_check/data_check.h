// The whole-drawing data check: the checker that appends numbered lines to a report, its layer
// checks, the item selections, the presence checks and the checks with rules of their own.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace pxa {

// 1 when the layer name is exempt from the layer-name check.
int isExemptLayer(const CString& name);
// 1 for a coordinate mark (the counter then grows) or a light polyline of exactly two vertices.
int isCoordinateMark(AcDbObjectId id, int& counter);
// 1 for a block reference or a closed light polyline of exactly four vertices.
int isFrameShape(AcDbObjectId id);
// The names quoted and joined: the first alone, "、" before the middle ones, "和" before the
// last of two or more.
CString quotedNameList(const CStringArray& names);
// The slope value of a slope text: the cut after its first "%" (at position 1 or later), then what
// follows the first "=", else the first blank, else all of it; empty when there is none.
CString slopeValue(const CString& text);
// The number a text reads as a decimal from its start (0 when it holds none).
double leadingNumber(const CString& text);

class CAllDataChk {
 public:
  CAllDataChk();

  int checkLayerNames(CString& report, unsigned& line);
  int checkLayerColours(CString& report, unsigned& line);
  int reportIfEmpty(AcDbObjectIdArray ids, CString name, CString& report, unsigned& line);

  void addFilterItem(int code, const CString& text, AcGeIntArray& codes, CStringArray& texts);
  int selectItem(int item, AcDbObjectIdArray& ids);
  // The presence check of an item whose table row has a report name.
  int checkPresence(int item, CString& report, unsigned& line);

  int checkRoadCentreLines(CString& report, unsigned& line);
  int checkCoordinateMarks(CString& report, unsigned& line);
  int checkRoadSlopes(CString& report, unsigned& line);
  int checkParcelHatches(CString& report, unsigned& line);
  int checkLandCodes(CString& report, unsigned& line);
  int checkFrames(CString& report, unsigned& line);
  int checkControlIndexes(CString& report, unsigned& line);
  int checkIndexBlock(AcDbObjectId id, CString& list);

  // The checks of the category in their order: the common ones, then the category's own.
  void runChecks(int category, CString& report, unsigned& line);

 private:
  CString m_prefix;
};

}  // namespace pxa
