/*
 * Turns a kind number into a selection filter, held as two parallel arrays of codes and texts, and
 * runs it over the drawing. Two constant tables drive it: one lists layers, types and block names
 * for each kind, the other the parcel types a few kinds take besides. SelectKindEntities relies on
 * the filter alone, built by BuildKindFilter. SelectKindParcels selects by type without a layer,
 * then opens each hit and lets ParcelOfKind decide, because the type name does not settle the
 * kind.
 */
#include "gisexport/planning/selection/kind_selection.h"

#include <vector>

#include "gisexport/common/filtered_selection.h"
#include "gisexport/planning/areas/parcel_areas.h"
#include "host/db/opened.h"
#include "plandb/helpers/layers.h"

namespace gisexport::planning {
namespace {

using Words = std::vector<const wchar_t*>;

// The filter of a kind: layer keys ("any" when empty), entity types, a block name or null.
struct KindFilter {
  // Looked up by value, so the order of the rows has no meaning.
  int id;
  // Standard keys, not layer names; AddFilterItem translates them when the filter is built.
  Words layerKeys;
  Words types;
  // Read only for rows that have layer keys, so a block name in a row without them would be
  // ignored.
  const wchar_t* block;
};

// clang-format off
const std::vector<KindFilter>& kindFilters() {
  // Several kinds share one filter on purpose: 20, 25, 30, 34, 38 and 42 all take every INSERT on
  // KZ-ZBF, and 22 and 23 the same index blocks. What a selected entity gives for its kind is
  // therefore settled after the selection, not here.
  static const std::vector<KindFilter> filters = {
    {1, {}, {L"hatch"}, nullptr},  // XZLAND
    {2, {L"HX-DWJ", L"HX-YDJ", L"HX-XZJ"}, {L"LWPOLYLINE"}, nullptr},  // XZUNIT
    {3, {L"TX-DM", L"TX-TXT"}, {L"TEXT", L"MTEXT"}, nullptr},  // XZPLAC
    {4, {L"DL-ZX"}, {L"LINE", L"CIRCLE", L"ARC", L"LWPOLYLINE", L"POLYLINE"}, nullptr},  // ROADZX
    {5, {L"DL-HX", L"DL-BX", L"DL-LX"}, {L"LINE", L"CIRCLE", L"ARC", L"LWPOLYLINE", L"POLYLINE"}, nullptr},  // RDOTHR
    {6, {L"DL-QIAO"}, {L"LINE", L"CIRCLE", L"ARC", L"LWPOLYLINE", L"POLYLINE"}, nullptr},  // BRIDGE
    {7, {L"DM-ZB"}, {L"INSERT", L"PXA_ZB"}, nullptr},  // ZBLINE
    {8, {L"DM-ZB"}, {L"INSERT", L"PXA_ZB"}, nullptr},  // ZBTEXT
    {9, {L"DM-BG"}, {L"INSERT"}, L"室外标高"},  // HGTLNS
    {10, {L"DM-BG"}, {L"INSERT"}, L"室外标高"},  // HGTTXT
    {11, {L"DM-ARC"}, {L"DIMENSION"}, nullptr},  // RADTXT
    {12, {L"DM-ARC"}, {L"DIMENSION"}, nullptr},  // RADLNS
    {13, {L"DM-DIM"}, {L"DIMENSION"}, nullptr},  // WIDTXT
    {14, {L"DM-DIM"}, {L"DIMENSION"}, nullptr},  // WIDLNS
    {15, {L"DM-POD"}, {L"TEXT"}, nullptr},  // PODUTX
    {16, {L"DM-POD"}, {L"INSERT"}, L"箭头"},  // PODULN
    {17, {L"TX-DL"}, {L"TEXT", L"MTEXT"}, nullptr},  // RDNAME
    {18, {}, {L"hatch"}, nullptr},  // GHLAND
    {19, {L"TX-DM", L"TX-TXT"}, {L"TEXT", L"MTEXT"}, nullptr},  // GHPLAC
    {20, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // GSHARE
    {21, {L"HX-GHX"}, {L"LWPOLYLINE"}, nullptr},  // HXLINE
    {22, {L"KZ-KZB"}, {L"INSERT"}, L"控制指标"},  // RGIXLN
    {23, {L"KZ-KZB"}, {L"INSERT"}, L"控制指标"},  // RGIXTX
    {24, {L"HX-DKX"}, {L"LWPOLYLINE"}, nullptr},  // DKLINE
    {25, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // TUKFUH
    {26, {L"GX-GSX", L"GX-GSXZ"}, {L"LWPOLYLINE"}, nullptr},  // GSLINE
    {27, {L"GX-YSX", L"GX-WSX", L"GX-PSX", L"GX-YSXZ", L"GX-WSXZ", L"GX-PSXZ"}, {L"LWPOLYLINE"}, nullptr},  // PSLINE
    {28, {L"GX-PSJQ", L"GX-PSJX"}, {L"LWPOLYLINE"}, nullptr},  // PSQUJX
    {29, {L"GX-JCJ", L"GX-GSX", L"GX-GSXZ", L"GX-YSX", L"GX-WSX", L"GX-PSX", L"GX-YSXZ", L"GX-WSXZ", L"GX-PSXZ"}, {L"CIRCLE"}, nullptr},  // JIANCJ
    {30, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // GSPONT
    {31, {L"GX-PSDM", L"GX-GSX", L"GX-YSX", L"GX-WSX", L"GX-PSX", L"GX-GSXZ", L"GX-YSXZ", L"GX-WSXZ", L"GX-PSXZ", L"GX-PSJQ", L"GX-PSJX"}, {L"TEXT", L"MTEXT"}, nullptr},  // GPSDIM
    {32, {L"GX-DLX", L"GX-DLXZ", L"GX-DLLD"}, {L"LWPOLYLINE"}, nullptr},  // DIANLI
    {33, {L"GX-DLZL"}, {L"LWPOLYLINE"}, nullptr},  // GAOYAZ
    {34, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // DLPONT
    {35, {L"GX-DXX", L"GX-DXXZ"}, {L"LWPOLYLINE"}, nullptr},  // DIANXN
    {36, {L"GX-DXTD"}, {L"LWPOLYLINE"}, nullptr},  // WEIBOT
    {37, {L"GX-DXQY"}, {L"LWPOLYLINE"}, nullptr},  // XINGQU
    {38, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // DXPONT
    {39, {L"GX-DLDM", L"GX-DXDM", L"GX-DLX", L"GX-DLXZ", L"GX-DLLD", L"GX-DXX", L"GX-DXXZ", L"GX-RQX", L"GX-RQXZ", L"GX-RLX", L"GX-RLXZ", L"GX-DXTD", L"GX-DLZL"}, {L"TEXT", L"MTEXT"}, nullptr},  // DLXDIM
    {40, {L"GX-RQX", L"GX-RQXZ"}, {L"LWPOLYLINE"}, nullptr},  // RANQIX
    {41, {L"GX-RLX", L"GX-RLXZ"}, {L"LWPOLYLINE"}, nullptr},  // RELIXN
    {42, {L"KZ-ZBF"}, {L"INSERT"}, nullptr},  // RRPONT
    {43, {L"XG-BUD", L"XG-XZB"}, {L"LWPOLYLINE", L"PXA_BUILDING"}, nullptr},  // BUDLNS
    {44, {L"XG-BUD", L"XG-XZB"}, {L"HATCH", L"PXA_BUILDING"}, nullptr},  // BUDPOL
    {45, {}, {L"LINE", L"CIRCLE", L"ARC", L"POLYLINE", L"SPLINE", L"ELLIPSE", L"LWPOLYLINE"}, nullptr},  // FZLINE
    {46, {}, {L"TEXT", L"MTEXT"}, nullptr},  // FZTEXT
    {47, {}, {L"HATCH"}, nullptr},  // FZHTCH
    {48, {}, {L"INSERT"}, nullptr},  // FZBLKS
    {49, {}, {L"DIMENSION"}, nullptr},  // FZDIMS
    {50, {L"DX-DIX"}, {L"TEXT", L"MTEXT"}, nullptr},  // DXTEXT
    {51, {L"DX-DIX"}, {L"LINE", L"CIRCLE", L"ARC", L"POLYLINE", L"SPLINE", L"ELLIPSE", L"LWPOLYLINE"}, nullptr},  // DXLINE
    {52, {L"DX-DIX"}, {L"INSERT"}, nullptr},  // DXBLCK
    {53, {L"DX-DIX"}, {L"HATCH"}, nullptr},  // DXPOLY
    {54, {L"YD-CODE"}, {L"TEXT"}, nullptr},  // CODTXT
    {55, {L"YD-CODE"}, {L"LWPOLYLINE"}, nullptr},  // CODLIN
    {56, {L"DL-TLX"}, {L"LINE", L"ARC", L"POLYLINE", L"LWPOLYLINE"}, nullptr},  // RAILWY
    {57, {L"XG-JGZ"}, {L"PXA_LINE"}, nullptr},  // FXLINE
    {58, {}, {L"TEXT", L"MTEXT"}, nullptr},  // INDXPT
    {59, {}, {L"LINE", L"CIRCLE", L"ARC", L"POLYLINE", L"SPLINE", L"ELLIPSE", L"LWPOLYLINE"}, nullptr},  // INDXLN
    {60, {}, {L"HATCH"}, nullptr},  // INDXRG
    {61, {}, {L"IMAGE"}, nullptr},  // TIFFDX
  };
  return filters;
}
// clang-format on

// The DXF names of the system's parcels and street blocks, by the kinds that take them.
struct KindParcels {
  // A kind without a row here takes no parcels.
  int id;
  Words types;
};

// Kinds 18, 22 and 23 name the same types, and PXA_LAND also serves kind 1, so the rows only
// narrow the candidates for ParcelOfKind.
const std::vector<KindParcels>& kindParcels() {
  static const std::vector<KindParcels> parcels = {
      {1, {L"PXA_LAND"}},
      {18, {L"PXA_LAND", L"PXAMLAND"}},
      {22, {L"PXA_LAND", L"PXAMLAND"}},
      {23, {L"PXA_LAND", L"PXAMLAND"}},
  };
  return parcels;
}

// One item, or several between "<OR" and "OR>".
void addFilterPart(int code, const Words& words, AcGeIntArray& codes, CStringArray& texts) {
  // The list must not be empty: no words would fall through and leave an OR group with nothing in
  // it.
  if (words.size() == 1) return AddFilterItem(code, words.front(), codes, texts);
  // Code -4 marks a grouping operator and each opening needs its closing item. Two words such as
  // TEXT and MTEXT take four items: "<OR", TEXT, MTEXT, "OR>".
  AddFilterItem(-4, L"<OR", codes, texts);
  for (const wchar_t* word : words) AddFilterItem(code, word, codes, texts);
  AddFilterItem(-4, L"OR>", codes, texts);
}

}  // namespace

void AddFilterItem(int code, CString text, AcGeIntArray& codes, CStringArray& texts) {
  // Only code 8 is translated; type names, block names and operators go in as written. Both arrays
  // grow by one on each call, so a code and its text keep the same index.
  texts.Add(code == 8 ? M_GetLayerText(text, 0) : text);
  codes.append(code);
}

bool BuildKindFilter(int kindId, AcGeIntArray& codes, CStringArray& texts) {
  // Refused before anything is appended, so the caller's arrays stay as they were.
  if (kindId < 1 || kindId > 61) return false;
  for (const KindFilter& filter : kindFilters()) {
    if (filter.id != kindId) continue;
    // With no layer condition the types stand alone and need no AND group: kind 47 gives the
    // single item 0 "HATCH".
    if (filter.layerKeys.empty()) {
      addFilterPart(0, filter.types, codes, texts);
      return true;
    }
    // Kind 9 becomes five items: "<AND", the layer of DM-BG, INSERT, the block name, "AND>". Kind
    // 3 becomes ten, as its two layers and its two types each bring an OR group of four.
    AddFilterItem(-4, L"<AND", codes, texts);
    addFilterPart(8, filter.layerKeys, codes, texts);
    addFilterPart(0, filter.types, codes, texts);
    if (filter.block) AddFilterItem(2, filter.block, codes, texts);
    AddFilterItem(-4, L"AND>", codes, texts);
    return true;
  }
  return false;
}

int SelectKindEntities(int kindId, AcDbObjectIdArray& ids) {
  AcGeIntArray codes;
  CStringArray texts;
  if (!BuildKindFilter(kindId, codes, texts)) return 0;
  return SelectFilteredEntities(codes, texts, ids) ? 1 : 0;
}

int SelectKindParcels(int kindId, AcDbObjectIdArray& ids) {
  for (const KindParcels& kind : kindParcels()) {
    if (kind.id != kindId) continue;
    AcGeIntArray codes;
    CStringArray texts;
    addFilterPart(0, kind.types, codes, texts);
    // Kept apart from ids, so that candidates ParcelOfKind refuses never reach the caller.
    AcDbObjectIdArray selected;
    // The result is not needed: with nothing selected the loop does not run and 0 is returned.
    SelectFilteredEntities(codes, texts, selected);
    int appended = 0;
    for (AcDbObjectId id : selected) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      // An entity that cannot be opened is passed over, and the rest are still tried.
      if (!entity || !ParcelOfKind(kindId, entity.get())) continue;
      ids.append(id);
      appended = 1;
    }
    return appended;
  }
  return 0;
}

}  // namespace gisexport::planning
