// The regulatory module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "rgix/commands.h"

#include <vector>

#include "rgix/indexes/area_lists/area_lists_commands.h"
#include "rgix/indexes/index_editor/index_editor_commands.h"
#include "rgix/indexes/index_editor/index_kind_commands.h"
#include "rgix/indexes/index_grid/index_grid_commands.h"
#include "rgix/indexes/reports/reports_commands.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/tables/tables_commands.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/control_lines/control_lines_commands.h"
#include "rgix/lines/current_state/current_state_commands.h"
#include "rgix/lines/hatches/hatches_commands.h"
#include "rgix/lines/index_block_tools/index_block_tools_commands.h"
#include "rgix/lines/no_opening/no_opening_commands.h"
#include "rgix/lines/outlines/outlines_commands.h"
#include "rgix/lines/parcel_panel/parcel_panel_commands.h"
#include "rgix/lines/rain/rain_commands.h"
#include "rgix/lines/road_info/road_info_commands.h"
#include "rgix/lines/setback/setback_commands.h"
#include "rgix/lines/utility_loads/utility_loads_commands.h"
#include "rgix/parcels/attributes/attributes_commands.h"
#include "rgix/parcels/checks/checks_commands.h"
#include "rgix/parcels/codes/codes_commands.h"
#include "rgix/parcels/conversion/conversion_commands.h"
#include "rgix/parcels/display/display_commands.h"
#include "rgix/parcels/facilities/facilities_commands.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/land_merge_commands.h"
#include "rgix/parcels/parcel_tools/numbering_commands.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"
#include "rgix/parcels/street_blocks/street_blocks_commands.h"
#include "rgix/parcels/themes/themes_commands.h"
#include "rgix/sheets/block_edit/block_edit_commands.h"
#include "rgix/sheets/boundary_lines/boundary_lines_commands.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"
#include "rgix/sheets/plotting/plotting_commands.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"

namespace rgix {
namespace {

// Holds the module's commands as a constant table and hands it out in two views. Each row ties a
// command name to the function that runs it and to its flags. fullCommandTable gives the table as
// it stands, while commandTable gives only the rows that have a handler, filtered once and kept
// for later calls. Both return spans, so callers read storage owned here and copy nothing. A new
// command needs its row here and the header declaring its handler above; both views then pick it
// up, and its place among the rows is its place in either view.
constexpr PxaCommandRow kCommands[] = {
    {L"outrgixf", &outrgixf, ACRX_CMD_MODAL},
    {L"outrgixl", &outrgixl, ACRX_CMD_MODAL},
    {L"outallf", &outallf, ACRX_CMD_MODAL},
    {L"outalll", &outalll, ACRX_CMD_MODAL},
    {L"chgcode", &chgcode, ACRX_CMD_MODAL},
    {L"chgkind", &chgkind, ACRX_CMD_MODAL},
    {L"rgixview", &rgixview, ACRX_CMD_MODAL},
    {L"rgixscale", &rgixscale, ACRX_CMD_MODAL},
    {L"hatchline", &hatchline, ACRX_CMD_MODAL},
    {L"hatcharea", &hatcharea, ACRX_CMD_MODAL},
    {L"plinearea", &plinearea, ACRX_CMD_MODAL},
    {L"calarea", &calarea, ACRX_CMD_MODAL},
    {L"mycalc", &mycalc, ACRX_CMD_MODAL},
    {L"mdrag", &mdrag, ACRX_CMD_MODAL},
    {L"psld", &psld, ACRX_CMD_MODAL},
    {L"setdef", &setdef, ACRX_CMD_MODAL},
    {L"tuzevalu", &tuzevalu, ACRX_CMD_MODAL},
    {L"insxref", &insxref, ACRX_CMD_MODAL},
    {L"clipxref", &clipxref, ACRX_CMD_MODAL},
    {L"insTuze", &insTuze, ACRX_CMD_MODAL},
    {L"updatuze", &updatuze, ACRX_CMD_MODAL},
    {L"insclip", &insclip, ACRX_CMD_MODAL},
    {L"addarea", &addarea, ACRX_CMD_MODAL},
    {L"blkbound", &blkbound, ACRX_CMD_MODAL},
    {L"grenarea", &grenarea, ACRX_CMD_MODAL},
    {L"ydarea", &ydarea, ACRX_CMD_MODAL},
    {L"budareaout", &budareaout, ACRX_CMD_MODAL},
    {L"HtchCount", &HtchCount, ACRX_CMD_MODAL},
    {L"SinTongji", &SinTongji, ACRX_CMD_MODAL},
    {L"ExcelOutRgix", &ExcelOutRgix, ACRX_CMD_MODAL},
    {L"DrawSheet", &DrawSheet, ACRX_CMD_MODAL},
    {L"ChgGridSheet", &ChgGridSheet, ACRX_CMD_MODAL},
    {L"ChgSingleGrid", &ChgSingleGrid, ACRX_CMD_MODAL},
    {L"MergeGrid", &MergeGrid, ACRX_CMD_MODAL},
    {L"UnMergeGrid", &UnMergeGrid, ACRX_CMD_MODAL},
    {L"MultGridEidt", &MultGridEidt, ACRX_CMD_MODAL},
    {L"GridColInsFt", &GridColInsFt, ACRX_CMD_MODAL},
    {L"GridColInsBk", &GridColInsBk, ACRX_CMD_MODAL},
    {L"GridColDel", &GridColDel, ACRX_CMD_MODAL},
    {L"GridRowInsFt", &GridRowInsFt, ACRX_CMD_MODAL},
    {L"GridRowInsBk", &GridRowInsBk, ACRX_CMD_MODAL},
    {L"GridRowDel", &GridRowDel, ACRX_CMD_MODAL},
    {L"ExcelOutPHB", &ExcelOutPHB, ACRX_CMD_MODAL},
    {L"FillTfBiao", &FillTfBiao, ACRX_CMD_MODAL},
    {L"MakeYDSolid", &MakeYDSolid, ACRX_CMD_MODAL},
    {L"YdSolid", &YdSolid, ACRX_CMD_MODAL},
    {L"CopyPlotSty", &CopyPlotSty, ACRX_CMD_MODAL},
    {L"PlotStyToDat", &PlotStyToDat, ACRX_CMD_MODAL},
    {L"SetSchool", &SetSchool, ACRX_CMD_MODAL},
    {L"DrwSmallRd", &DrwSmallRd, ACRX_CMD_MODAL},
    {L"ChkPlnInt", &ChkPlnInt, ACRX_CMD_MODAL},
    {L"XrefToBlk", &XrefToBlk, ACRX_CMD_MODAL},
    {L"ClipBlk", &ClipBlk, ACRX_CMD_MODAL},
    {L"TuZeKzb", &TuZeKzb, ACRX_CMD_MODAL},
    {L"UpdatKzb", &UpdatKzb, ACRX_CMD_MODAL},
    {L"SetxzInfo", &SetxzInfo, ACRX_CMD_MODAL},
    {L"XZGride", &XZGride, ACRX_CMD_MODAL},
    {L"OldRgix", &OldRgix, ACRX_CMD_MODAL},
    {L"WordShuiOut", WordShuiOut, ACRX_CMD_MODAL},
    {L"wordschlout", wordschlout, ACRX_CMD_MODAL},
    {L"wordgrenout", wordgrenout, ACRX_CMD_MODAL},
    {L"wordparkout", wordparkout, ACRX_CMD_MODAL},
    {L"WordHospOut", WordHospOut, ACRX_CMD_MODAL},
    {L"WordTiYuOut", WordTiYuOut, ACRX_CMD_MODAL},
    {L"WordPowOut", WordPowOut, ACRX_CMD_MODAL},
    {L"WordS2Out", WordS2Out, ACRX_CMD_MODAL},
    {L"WordOutT", WordOutT, ACRX_CMD_MODAL},
    {L"WordOutU4", WordOutU4, ACRX_CMD_MODAL},
    {L"WordOutU2", WordOutU2, ACRX_CMD_MODAL},
    {L"WordOutU9", WordOutU9, ACRX_CMD_MODAL},
    {L"WordOutC7", WordOutC7, ACRX_CMD_MODAL},
    {L"ExcelShuiOut", ExcelShuiOut, ACRX_CMD_MODAL},
    {L"Excelschlout", Excelschlout, ACRX_CMD_MODAL},
    {L"Excelgrenout", Excelgrenout, ACRX_CMD_MODAL},
    {L"Excelparkout", Excelparkout, ACRX_CMD_MODAL},
    {L"ExcelHospOut", ExcelHospOut, ACRX_CMD_MODAL},
    {L"ExcelTiYuOut", ExcelTiYuOut, ACRX_CMD_MODAL},
    {L"ExcelPowOut", ExcelPowOut, ACRX_CMD_MODAL},
    {L"ExcelS2Out", ExcelS2Out, ACRX_CMD_MODAL},
    {L"ExcelOutT", ExcelOutT, ACRX_CMD_MODAL},
    {L"ExcelOutU4", ExcelOutU4, ACRX_CMD_MODAL},
    {L"ExcelOutU2", ExcelOutU2, ACRX_CMD_MODAL},
    {L"ExcelOutU9", ExcelOutU9, ACRX_CMD_MODAL},
    {L"ExcelOutC7", ExcelOutC7, ACRX_CMD_MODAL},
    {L"RdWordGrid", &RdWordGrid, ACRX_CMD_MODAL},
    {L"GetRgixInfo", &GetRgixInfo, ACRX_CMD_MODAL},
    {L"InsRgixCode", &InsRgixCode, ACRX_CMD_MODAL},
    {L"YDDataInfo", &YDDataInfo, ACRX_CMD_MODAL},
    {L"InstBlkRgix", &InstBlkRgix, ACRX_CMD_MODAL},
    {L"OpenBlkEdit", &OpenBlkEdit, ACRX_CMD_MODAL},
    {L"RgixArrow", &RgixArrow, ACRX_CMD_MODAL},
    {L"RdOutGrid", &RdOutGrid, ACRX_CMD_MODAL},
    {L"RainCal", &RainCal, ACRX_CMD_MODAL},
    {L"SetTuzeParm", &SetTuzeParm, ACRX_CMD_MODAL},
    {L"MakeLayout", &MakeLayout, ACRX_CMD_MODAL},
    {L"VportShow", &VportShow, ACRX_CMD_MODAL},
    {L"LockVport", &LockVport, ACRX_CMD_MODAL},
    {L"ListVport", &ListVport, ACRX_CMD_MODAL},
    {L"layoutTuze", &layoutTuze, ACRX_CMD_MODAL},
    {L"ChgVpSpace", &ChgVpSpace, ACRX_CMD_MODAL},
    {L"LinkRgix", &LinkRgix, ACRX_CMD_MODAL},
    {L"UpdatRgix", &UpdatRgix, ACRX_CMD_MODAL},
    {L"ChgVportSc", &ChgVportSc, ACRX_CMD_MODAL},
    {L"LineToTable", &LineToTable, ACRX_CMD_MODAL},
    {L"LinkExcelTab", &LinkExcelTab, ACRX_CMD_MODAL},
    {L"UpdateTable", &UpdateTable, ACRX_CMD_MODAL},
    {L"GetOldGride", &GetOldGride, ACRX_CMD_MODAL},
    {L"LinkSinTable", &LinkSinTable, ACRX_CMD_MODAL},
    {L"ChgGridStyle", &ChgGridStyle, ACRX_CMD_MODAL},
    {L"LandAddInPln", &LandAddInPln, ACRX_CMD_MODAL},
    {L"LandOutPline", &LandOutPline, ACRX_CMD_MODAL},
    {L"ChgLandrgix", &ChgLandrgix, ACRX_CMD_MODAL},
    {L"HatchToLand", &HatchToLand, ACRX_CMD_MODAL},
    {L"MakeStreetLine", &MakeStreetLine, ACRX_CMD_MODAL},
    {L"M_StreetLine", &M_StreetLine, ACRX_CMD_MODAL},
    {L"MkLayoutAuto", &MkLayoutAuto, ACRX_CMD_MODAL},
    {L"AutoPlotTuze", &AutoPlotTuze, ACRX_CMD_MODAL},
    {L"TzLayOption", &TzLayOption, ACRX_CMD_MODAL},
    {L"TzAutoDivide", &TzAutoDivide, ACRX_CMD_MODAL},
    {L"VportToBlock", &VportToBlock, ACRX_CMD_MODAL},
    {L"ChgBlkName", &ChgBlkName, ACRX_CMD_MODAL},
    {L"SetTzHideLay", &SetTzHideLay, ACRX_CMD_MODAL},
    {L"MakePxaVportA", &MakePxaVportA, ACRX_CMD_MODAL},
    {L"M_hideObjParm", &M_hideObjParm, ACRX_CMD_MODAL},
    {L"UpdatTzRgix", &UpdatTzRgix, ACRX_CMD_MODAL},
    {L"ChgPxaVportSc", &ChgPxaVportSc, ACRX_CMD_MODAL},
    {L"PxaVportToBlk", &PxaVportToBlk, ACRX_CMD_MODAL},
    {L"MakePxaVportM", &MakePxaVportM, ACRX_CMD_MODAL},
    {L"PxaVportShow", &PxaVportShow, ACRX_CMD_MODAL},
    {L"AddHideSubEnt", &AddHideSubEnt, ACRX_CMD_MODAL},
    {L"trianglePline", &trianglePline, ACRX_CMD_MODAL},
    {L"PolygonUnion", &PolygonUnion, ACRX_CMD_MODAL},
    {L"PxaVportSTLn", &PxaVportSTLn, ACRX_CMD_MODAL},
    {L"SetCodeLand", &SetCodeLand, ACRX_CMD_MODAL},
    {L"YdZareaDlgParm", &YdZareaDlgParm, ACRX_CMD_MODAL},
    {L"ShowPxaLand", &ShowPxaLand, ACRX_CMD_MODAL},
    {L"ShowLandBorder", &ShowLandBorder, ACRX_CMD_MODAL},
    {L"ShowLandName", &ShowLandName, ACRX_CMD_MODAL},
    {L"chgLandPline", &chgLandPline, ACRX_CMD_MODAL},
    {L"LandMerge", &LandMerge, ACRX_CMD_MODAL},
    {L"LandDivide", &LandDivide, ACRX_CMD_MODAL},
    {L"LandAutoIndex", &LandAutoIndex, ACRX_CMD_MODAL},
    {L"LandRgixScale", &LandRgixScale, ACRX_CMD_MODAL},
    {L"BalanceTableOut", &BalanceTableOut, ACRX_CMD_MODAL},
    {L"LandRgixOut", &LandRgixOut, ACRX_CMD_MODAL},
    {L"LandSchoolOut", &LandSchoolOut, ACRX_CMD_MODAL},
    {L"LandWaterOut", &LandWaterOut, ACRX_CMD_MODAL},
    {L"LandExTrafOut", &LandExTrafOut, ACRX_CMD_MODAL},
    {L"LandComParkOut", &LandComParkOut, ACRX_CMD_MODAL},
    {L"LandComTrafOut", &LandComTrafOut, ACRX_CMD_MODAL},
    {L"LandHospitalOut", &LandHospitalOut, ACRX_CMD_MODAL},
    {L"LandGymOut", &LandGymOut, ACRX_CMD_MODAL},
    {L"LandPowerOut", &LandPowerOut, ACRX_CMD_MODAL},
    {L"LandEnvirOut", &LandEnvirOut, ACRX_CMD_MODAL},
    {L"LandProtectOut", &LandProtectOut, ACRX_CMD_MODAL},
    {L"LandHistoryOut", &LandHistoryOut, ACRX_CMD_MODAL},
    {L"LandGreenOut", &LandGreenOut, ACRX_CMD_MODAL},
    {L"LandPlazaOut", &LandPlazaOut, ACRX_CMD_MODAL},
    {L"LandVillageOut", &LandVillageOut, ACRX_CMD_MODAL},
    {L"LandWelfareOut", &LandWelfareOut, ACRX_CMD_MODAL},
    {L"WaterRgixOut", &WaterRgixOut, ACRX_CMD_MODAL},
    {L"PowerRgixOut", &PowerRgixOut, ACRX_CMD_MODAL},
    {L"TelecRgixOut", &TelecRgixOut, ACRX_CMD_MODAL},
    {L"GasRgixOut", &GasRgixOut, ACRX_CMD_MODAL},
    {L"LandSetShare", &LandSetShare, ACRX_CMD_MODAL},
    {L"MakeSyslayOut", &MakeSyslayOut, ACRX_CMD_MODAL},
    {L"CvtOldHatch", &CvtOldHatch, ACRX_CMD_MODAL},
    {L"SetHtchAttDlgParm", &SetHtchAttDlgParm, ACRX_CMD_MODAL},
    {L"SetLandName", &SetLandName, ACRX_CMD_MODAL},
    {L"ChgPaperName", &ChgPaperName, ACRX_CMD_MODAL},
    {L"ShowLandSolid", &ShowLandSolid, ACRX_CMD_MODAL},
    {L"ShowLandCode", &ShowLandCode, ACRX_CMD_MODAL},
    {L"ShowLandCircle", &ShowLandCircle, ACRX_CMD_MODAL},
    {L"ShowLandAir", &ShowLandAir, ACRX_CMD_MODAL},
    {L"ShowLandShare", &ShowLandShare, ACRX_CMD_MODAL},
    {L"ShowLandPat", &ShowLandPat, ACRX_CMD_MODAL},
    {L"ShowLandLink", &ShowLandLink, ACRX_CMD_MODAL},
    {L"ShowLandRgix", &ShowLandRgix, ACRX_CMD_MODAL},
    {L"ChgLandMulColor", &ChgLandMulColor, ACRX_CMD_MODAL},
    {L"ChgLandColor", &ChgLandColor, ACRX_CMD_MODAL},
    {L"ChgLandDim", &ChgLandDim, ACRX_CMD_MODAL},
    {L"ChgLandBlkSc", &ChgLandBlkSc, ACRX_CMD_MODAL},
    {L"ChgLandPat", &ChgLandPat, ACRX_CMD_MODAL},
    {L"ChgLandzScale", &ChgLandzScale, ACRX_CMD_MODAL},
    {L"ChgLandLineWid", &ChgLandLineWid, ACRX_CMD_MODAL},
    {L"ChgLandUnName", &ChgLandUnName, ACRX_CMD_MODAL},
    {L"ChgLandUnType", &ChgLandUnType, ACRX_CMD_MODAL},
    {L"ChgLandUnSize", &ChgLandUnSize, ACRX_CMD_MODAL},
    {L"ChgLandCtInfo", &ChgLandCtInfo, ACRX_CMD_MODAL},
    {L"ChgLandTxt", &ChgLandTxt, ACRX_CMD_MODAL},
    {L"ChgLandMinHgt", &ChgLandMinHgt, ACRX_CMD_MODAL},
    {L"ChgLandScale", &ChgLandScale, ACRX_CMD_MODAL},
    {L"ChgLandYdType", &ChgLandYdType, ACRX_CMD_MODAL},
    {L"ChgLandRegType", &ChgLandRegType, ACRX_CMD_MODAL},
    {L"ChgLandClass", &ChgLandClass, ACRX_CMD_MODAL},
    {L"ChgLandSerRad", &ChgLandSerRad, ACRX_CMD_MODAL},
    {L"ChgLandPrice", &ChgLandPrice, ACRX_CMD_MODAL},
    {L"ChgLandElev", &ChgLandElev, ACRX_CMD_MODAL},
    {L"ChgLandRdArea", &ChgLandRdArea, ACRX_CMD_MODAL},
    {L"ChgLandGnArea", &ChgLandGnArea, ACRX_CMD_MODAL},
    {L"ChgLandOldFlg", &ChgLandOldFlg, ACRX_CMD_MODAL},
    {L"ChgLandPCode", &ChgLandPCode, ACRX_CMD_MODAL},
    {L"ChgLandSchool", &ChgLandSchool, ACRX_CMD_MODAL},
    {L"ChgLandHospital", &ChgLandHospital, ACRX_CMD_MODAL},
    {L"ChgLandWaste", &ChgLandWaste, ACRX_CMD_MODAL},
    {L"ChgLandFirePro", &ChgLandFirePro, ACRX_CMD_MODAL},
    {L"ChgLandStopPlc", &ChgLandStopPlc, ACRX_CMD_MODAL},
    {L"ChgLandGasSta", &ChgLandGasSta, ACRX_CMD_MODAL},
    {L"ChgLandGasfire", &ChgLandGasfire, ACRX_CMD_MODAL},
    {L"ChgLandTraffic", &ChgLandTraffic, ACRX_CMD_MODAL},
    {L"ChgLandWater", &ChgLandWater, ACRX_CMD_MODAL},
    {L"ChgLandPower", &ChgLandPower, ACRX_CMD_MODAL},
    {L"ChgLandTelec", &ChgLandTelec, ACRX_CMD_MODAL},
    {L"ChgLandParkSpc", &ChgLandParkSpc, ACRX_CMD_MODAL},
    {L"ChgLandPerHome", &ChgLandPerHome, ACRX_CMD_MODAL},
    {L"ChgLandPerpeo", &ChgLandPerpeo, ACRX_CMD_MODAL},
    {L"LandParkSpace", &LandParkSpace, ACRX_CMD_MODAL},
    {L"LandBikeSpace", &LandBikeSpace, ACRX_CMD_MODAL},
    {L"LandPeople", &LandPeople, ACRX_CMD_MODAL},
    {L"LandTraffic", &LandTraffic, ACRX_CMD_MODAL},
    {L"ChgTuzhi", &ChgTuzhi, ACRX_CMD_MODAL},
    {L"LandPrice", &LandPrice, ACRX_CMD_MODAL},
    {L"SetPlotPline", &SetPlotPline, ACRX_CMD_MODAL},
    {L"DelLayout", &DelLayout, ACRX_CMD_MODAL},
    {L"VportLayOff", &VportLayOff, ACRX_CMD_MODAL},
    {L"GetBackLine", &GetBackLine, ACRX_CMD_MODAL},
    {L"GetOutLine", &GetOutLine, ACRX_CMD_MODAL},
    {L"SetLandDef", &SetLandDef, ACRX_CMD_MODAL},
    {L"PxaDir", &PxaDir, ACRX_CMD_MODAL},
    {L"makePxaVort", &makePxaVort, ACRX_CMD_MODAL},
    {L"SingLayout", &SingLayout, ACRX_CMD_MODAL},
    {L"DrawRedLine", &DrawRedLine, ACRX_CMD_MODAL},
    {L"DrawGreenLine", &DrawGreenLine, ACRX_CMD_MODAL},
    {L"DrawBlueLine", &DrawBlueLine, ACRX_CMD_MODAL},
    {L"DrawVioletLine", &DrawVioletLine, ACRX_CMD_MODAL},
    {L"DrawYellowLine", &DrawYellowLine, ACRX_CMD_MODAL},
    {L"DrawGrayLine", &DrawGrayLine, ACRX_CMD_MODAL},
    {L"ChgLandTxtSty", &ChgLandTxtSty, ACRX_CMD_MODAL},
    {L"ResetLandColor", &ResetLandColor, ACRX_CMD_MODAL},
    {L"AddMLandDlg", &AddMLandDlg, ACRX_CMD_MODAL},
    {L"MakeMLandDlg", &MakeMLandDlg, ACRX_CMD_MODAL},
    {L"LinkMLand", &LinkMLand, ACRX_CMD_MODAL},
    {L"ChgMLandView", &ChgMLandView, ACRX_CMD_MODAL},
    {L"ChgMLandPrm", &ChgMLandPrm, ACRX_CMD_MODAL},
    {L"ChgMLandOpt", &ChgMLandOpt, ACRX_CMD_MODAL},
    {L"ChgMLandPat", &ChgMLandPat, ACRX_CMD_MODAL},
    {L"MakeNoOutLn", &MakeNoOutLn, ACRX_CMD_MODAL},
    {L"LandCheck", &LandCheck, ACRX_CMD_MODAL},
    {L"BackLineParm", &BackLineParm, ACRX_CMD_MODAL},
    {L"ExitLineParm", &ExitLineParm, ACRX_CMD_MODAL},
    {L"FindLand", &FindLand, ACRX_CMD_MODAL},
    {L"LandCheckParm", &LandCheckParm, ACRX_CMD_MODAL},
    {L"LandFromRgix", &LandFromRgix, ACRX_CMD_MODAL},
    {L"LandArea", &LandArea, ACRX_CMD_MODAL},
    {L"LandBudAreaOut", &LandBudAreaOut, ACRX_CMD_MODAL},
    {L"LandXZGrid", &LandXZGrid, ACRX_CMD_MODAL},
    {L"GetLandStr", &GetLandStr, ACRX_CMD_MODAL},
    {L"aaa1", &aaa1, ACRX_CMD_MODAL},
};

}  // namespace

// Includes rows whose handler is null, so a caller must test the handler before calling it. The
// span takes its length from the array, so no count has to be kept when rows are added or removed.
// The array is a constant with static storage, which keeps the span usable for as long as the
// module is loaded.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

// Gives the rows that can be run, in the order of kCommands. Positions here match those in
// fullCommandTable only as far as no row has been left out before them: if the second of three
// rows had no handler, the third would be at index 2 there and at index 1 here. Match rows of the
// two views by name, not by index.
std::span<const PxaCommandRow> commandTable() {
  // Built by the first call and reused by later ones; the language makes other threads wait while
  // it is being built. Filtering once is enough because kCommands is constant, so a handler cannot
  // appear or vanish between calls. The vector must stay static, because the returned span points
  // into it and a plain local would be gone on return. It must also stay const: adding a row later
  // could move the elements and leave spans already handed out pointing at freed memory.
  static const std::vector<PxaCommandRow> built = [] {
    std::vector<PxaCommandRow> rows;
    // Rows are copied in table order, so the filter drops entries without reordering the rest.
    // Only the handler is tested, not the name or the flags. A handler written with & and one
    // written as a bare function name give the same pointer, so both spellings in the table are
    // treated alike.
    for (const PxaCommandRow& row : kCommands)
      if (row.handler) rows.push_back(row);
    // The lambda's result initialises the static vector directly, so no span can refer to the
    // local rows: spans are made only after this has finished. If memory runs out while building,
    // the exception reaches the caller, the vector counts as not built and the next call tries
    // again.
    return rows;
  }();
  // Converts to a pointer and a length without copying rows. The vector is destroyed with the
  // module's other static objects, so a span obtained here must not be read during or after that
  // teardown.
  return built;
}

}  // namespace rgix
