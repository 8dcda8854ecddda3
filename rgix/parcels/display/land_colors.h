// Parcel colouring by index values: the value key of a parcel on a theme, the list of values
// with their colours, its preset gradients, the colour scheme file, and the colours written into
// the parcels or drawn as a legend.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/gi/color.h"
#include "host/win/arrays.h"

class AcdbPxaLand;

namespace plandb {
class LandCodeTable;
}

namespace rgix {

// The values met among the parcels in list order, with their colours (COLORREF layout). The two
// are used only while their lengths agree.
struct ValueColors {
  CStringArray keys;
  std::vector<COLORREF> colors;
  bool consistent() const { return keys.GetSize() == int(colors.size()); }
  int size() const { return keys.GetSize(); }
  // Appends the key and colour unless the key is there already (case ignored).
  void add(const CString& key, COLORREF color);
  // The colour of the first equal key (case ignored); black when none.
  COLORREF colorOf(const CString& key) const;
};

// A parcel colour (method byte 0xC2, then red, green, blue) as COLORREF, and back.
COLORREF colorrefOf(Adesk::UInt32 trueColor);
Adesk::UInt32 trueColorOf(COLORREF color);
// A COLORREF as a host true colour.
AcCmEntityColor entityColorOf(COLORREF color);

// The text under which a parcel's colour is listed on the theme: its index value on themes 6, 7,
// 19, 20 and 21, its land-use code (with a mixed parcel's second code) on the others.
CString landColorKey(const AcdbPxaLand& land, int theme);
// The heading of the value column, and a legend item's label.
CString valueHeading(int theme);
CString legendLabel(int theme, const CString& key);

// The values and colours of the parcels on the theme, sorted by number, unset colours preset.
void loadValueColors(const AcDbObjectIdArray& lands, int theme, const plandb::LandCodeTable& codes,
                     ValueColors& values);
// Orders the entries by the number read from their keys, keeping the order met among equals.
void sortByNumber(ValueColors& values);
// Fills unset colours from the theme's gradient (or the first entry's grey on other themes).
void presetColors(int theme, ValueColors& values);
// The colour t (0..1) of the way from c0 to c1, each channel's step truncated.
COLORREF blend(COLORREF c0, COLORREF c1, double t);

// The scheme file: header "landcolor", theme, count, then key and colour pairs. Written through a
// temporary file: 0 with the reason when it cannot be written.
int writeColorScheme(const CString& path, int theme, const ValueColors& values, CString& why);
// Reads a scheme made for the theme into `values` (emptied first); a file of another kind or
// theme, or one cut short, leaves it empty. 1 when entries were read.
int readColorScheme(const CString& path, int theme, ValueColors& values);

// Writes each parcel's colour for the theme, with its fill on and its index block off there.
void applyLandColors(const AcDbObjectIdArray& lands, int theme, const ValueColors& values);
// Draws the legend with its items upward from the point; 0 when there is nothing to draw.
int drawLegend(const AcGePoint3d& point, int theme, const ValueColors& values);

}  // namespace rgix
