// The standard layer table (layer keys to layer names, linetypes and colours) and layer helpers.
//
// Colour values: a colour index when the top byte is 0, else the host's complete colour value
// (0xC2RRGGBB for a true colour).
#pragma once

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/symboltable.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

// Reads "layerParm.dat" of the data folder: key, layer name and linetype per row into `rows`,
// the colour into `colours` (both emptied first); a damaged file gives the whole rows before the
// damage and is told. 1 when at least one row was read.
PLANDB_API int M_ReadLayFile(CStringArray& rows, CDWordArray& colours);

// The keys a land-use layer key ("YD-" and a code) takes its colour and linetype from when the
// table has no row of its own, nearest first: "YD-R21" gives "YD-R2", "YD-R". None for any other.
PLANDB_API CStringArray M_LandUseParentKeys(const CString& key);

// Key to layer name, linetype and colour: 1 for a row of the standard layer table (the first
// whose key matches without regard to case), else 0 with the defaults key, "CONTINUOUS", 7. A
// land-use key without a row keeps its own name and takes the linetype and colour of the row of
// its nearest parent key (M_LandUseParentKeys), and gives 1.
PLANDB_API int M_GetLayTxtClrTyp(CString key, CString& layer, CString& linetype,
                                 unsigned long& colour);
// Layer name back to key, linetype and colour; the defaults are the layer name, "CONTINUOUS", 7.
// A land-use layer name without a row falls back on its parents' names as above.
PLANDB_API int M_GetOldLayTxtClrTyp(CString layer, CString& key, CString& linetype,
                                    unsigned long& colour);
// The key of a layer name, or the name itself.
PLANDB_API CString M_GetOldLayerText(CString layer);

// The layer name of a key (the key itself when the table lacks it). With create 1 the layer is
// also made, with the table's colour and linetype, unless it exists (then it is left as it is).
PLANDB_API CString M_GetLayerText(CString key, int create);

// Layer helpers on the working database.
// Makes a layer with the colour and lock state (never current); 0 for an empty or existing name.
PLANDB_API int M_MakeLayer(CString name, unsigned long colour, bool locked);
// Loads the linetype of that name from "acadiso.lin" of the system folder into the working
// drawing (one already there is no error); 1 and its id when the drawing then has it, 0 when
// there is no working drawing or the name is still missing, with why ("FILE: reason") when asked.
PLANDB_API int M_LoadSysLinetype(const CString& name, AcDbObjectId& id, CString* why = nullptr);
// Sets the linetype (loaded as M_LoadSysLinetype does) on the layer when both exist; 1 whenever
// the linetype exists.
PLANDB_API int M_SetLayLineTyle(CString layer, CString linetype);
// The current layer's name: 1, or 0 with "0" when its record does not open (untouched without
// a drawing).
PLANDB_API int M_GetCurLayer(CString& name);
PLANDB_API int M_SetCurLayer(AcDbObjectId layer);
PLANDB_API int M_GetObjLayer(const ads_name entity, CString& layer);
// Moves the entity to an existing layer.
PLANDB_API int M_SetObjLayer(const ads_name entity, CString layer);
// A value above 0xFFFFFF sets the true colour of its three low bytes, else a colour index.
PLANDB_API int M_SetObjColor(const ads_name entity, unsigned long colour);
// Names of an entity's layer and linetype, of a symbol-table record; "" for null.
PLANDB_API CString M_GetEntLayer(const AcDbEntity* entity);
PLANDB_API CString M_GetEntLineType(const AcDbEntity* entity);
PLANDB_API CString M_GetTableName(const AcDbSymbolTableRecord* record);

// Reads "red,green,blue" into the true colour 0xC2RRGGBB: 1, or 0 without two commas or with
// nothing after the second.
PLANDB_API int M_GetColorbyText(CString text, unsigned long& colour);

namespace plandb {
// Forgets the layer table read so far.
void resetLayerTable();
}  // namespace plandb
