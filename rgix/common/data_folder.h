// Files and library blocks of the data folder of the current code standard: the parcel display
// defaults and the block definitions brought in from library drawings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "host/ge/acarray.h"
#include "plandb/helpers/data_files.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

// Bytes of LandView.dat: ten int32 display flags, then the outline width as a double.
inline constexpr const wchar_t* kLandViewFile = L"LandView.dat";
inline constexpr int kLandViewFlags = 10;
inline constexpr int kLandViewBytes = kLandViewFlags * 4 + 8;
// The display flag of the code text, which a parcel always keeps when it shows nothing else.
inline constexpr int kCodeTextFlag = 7;
// The flags that show a parcel at all: colour fill, pattern, outline, index block, code text.
inline constexpr int kLandViewShowing[] = {1, 2, 3, 5, kCodeTextFlag};

// The facility symbol library of the data folder.
inline constexpr const wchar_t* kSymbolLibrary = L"公建符号库.dwg";

// The enabler's data-folder files, under the module's names too.
using ::M_GetDataFilePath;
using ::M_NoDataFolderReason;
using ::M_WriteDataFile;
// The block definition blockName of the working drawing, made from the data folder's drawing
// `file` when missing; 1 with its id, else 0 and, when asked, why ("FILE: reason").
int M_InsertDataBlock(CString file, CString blockName, AcDbObjectId& id, CString* why = nullptr);
// Defines (or defines again) blockName in the working drawing from the drawing file's model
// space; 1 with its id, 0 with nothing changed when the file cannot be read or the insert fails.
int M_InsertDrawingAsBlock(CString path, CString blockName, AcDbObjectId& id);
// The five index-block definitions in their table order, a null id where one fails; always 1.
int M_LoadIndexBlocks(AcDbObjectIdArray& ids);
// The ten display defaults and the outline width of LandView.dat; 1 when the file was read. A
// damaged file (not its 48 bytes) is told, kept as LandView.dat.damaged and reads as missing:
// without the file only the code text shows.
int M_ReadLandView(AcArray<Adesk::UInt8>& flags, double& width);
// The same, telling nothing.
plandb::ParameterFileRead readLandView(AcArray<Adesk::UInt8>& flags, double& width);
// Writes the ten display flags and the outline width to LandView.dat whole, through a temporary
// file; 1 when written, else 0 with the reason in `why`.
int M_WriteLandView(const int (&flags)[kLandViewFlags], double width, std::wstring& why);
// Switches the layer "Defpoints" off; 1 when it was found.
int M_SetDefpointsOff();
// The block definition blockName of the working drawing, brought in from the library drawing
// when missing; 1 with its id when it exists afterwards.
int M_GetBlockFromDwg(CString blockName, CString drawingPath, AcDbObjectId& id);
// The working drawing's blocks of those names in list order, each brought in from the facility
// symbol library when missing; a name that neither holds is left out.
AcDbObjectIdArray symbolBlocks(std::span<const CString> names);

}  // namespace rgix
