// Land parcels made from hatches: from the parcel values a hatch carries as xdata, or from the
// land-use code its layer names.
#pragma once

#include "host/db/hatch.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "plandb/helpers/land_codes/land_codes.h"

class AcdbPxaLand;

namespace rgix {

// One conversion's settings, with the display defaults of LandView.dat read once.
class HatchConversion {
 public:
  HatchConversion(AcDbObjectId textStyleId, double textHeight,
                  const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                  const CStringArray& oldNewMap, int keepOldCodes);
  // M_HatchToLand of the hatch at `position` of the selection; on 0 `why`, when given, says why.
  int convert(AcDbHatch* hatch, int position, CString* why = nullptr) const;

 private:
  AcDbObjectId textStyleId_;
  double textHeight_;
  const AcDbObjectIdArray& indexBlockIds_;
  const plandb::LandCodeTable& codes_;
  const CStringArray& oldNewMap_;
  int keepOldCodes_;
  AcArray<Adesk::UInt8> flags_;
  double lineWidth_ = 0;
};

// Makes one parcel from the hatch (open for writing) and appends it to the current space; 1 when
// appended. indexBlockIds are the five of M_LoadIndexBlocks; oldNewMap holds rows of old code,
// old name, new code; position is the hatch's place in the selection from 0; keepOldCodes 0
// translates old codes.
int M_HatchToLand(AcDbHatch* hatch, AcDbObjectId textStyleId, double textHeight,
                  const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                  const CStringArray& oldNewMap, int position, int keepOldCodes);
// Sets what a new parcel shows and draws with: text height and style, outline width, the five
// index-block definitions (scaled by the text height), flag 0 and the ten display flags of
// LandView.dat (those that take a theme, for theme 0).
void setParcelDisplay(AcdbPxaLand& land, AcDbObjectId textStyleId, double textHeight,
                      double lineWidth, const AcDbObjectIdArray& blocks,
                      const AcArray<Adesk::UInt8>& flags);
// Makes a parcel of the code row `row` (its code, name, pattern and default indexes) with the
// outline and number given, the display flags in LandView.dat's order and the line width, and
// appends it to the current space; 1 when appended.
int M_MakeCodeRowLand(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                      const CString& number, const plandb::LandCodeTable& codes, int row,
                      AcDbObjectId textStyleId, double textHeight,
                      const AcDbObjectIdArray& indexBlockIds, const AcArray<Adesk::UInt8>& flags,
                      double lineWidth);
// The new code of the first map row whose old code equals `code` (case ignored); 1 when a row
// matched, else the code is left as it was.
int M_OldCodeToNew(const CStringArray& map, CString& code);
// Emptied, then the symbol block of each facility name of the ";"-separated text, brought in from
// the data folder's symbol library when the drawing lacks it; 1 when any id was added.
int M_GetShareBlockIds(const CString& names, AcDbObjectIdArray& ids);

}  // namespace rgix
