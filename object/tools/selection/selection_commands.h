// The handlers of the selection, visibility, view and extended data commands; their names and
// flags stand in object/commands.cpp.
#pragma once

namespace object {

void seltxt();
void selpln();
void selhtch();
void SelEnt();
void EaseEnt();
void SelEntbyPln();
void hideent();
void showent();
void showall();
void hideall();
void undelall();
void dwOrder();
void zoomx();
void zoomd();
void zoomz();
void zoome();
void zoomp();
void mylist();
void delxdata();
void addxdata();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kPickReference = L"\n选择参照实体或[多选(M)]:";
inline constexpr const wchar_t* kSetKind =
    L"构造实体集类型[同层(0)/同类(1)/同层及同类(2)/同色(3)/同层同色(4)]";
inline constexpr const wchar_t* kSelectReferences = L"选择多个参照实体:";
inline constexpr const wchar_t* kSelectOrAll = L"选取实体[回车全选]:";
inline constexpr const wchar_t* kPickKindToErase = L"\n选择需删除的同类实体中的任一实体:";
inline constexpr const wchar_t* kSelectBoundaryPline = L"\n选择边界多段线:";
inline constexpr const wchar_t* kSelectToStripXdata = L"\n选择需删除扩展信息的实体:";
inline constexpr const wchar_t* kXdataApplication = L"\n输入索引名:";
inline constexpr const wchar_t* kXdataValue = L"\n输入扩展信息:";
inline constexpr const wchar_t* kSelectToAddXdata = L"\n选择需添加扩展信息的实体:";
inline constexpr const wchar_t* kSelEntPrompts[] = {kPickReference, kSetKind, kSelectReferences,
                                                    kSelectOrAll};
inline constexpr const wchar_t* kEaseEntPrompts[] = {kPickKindToErase};
inline constexpr const wchar_t* kSelEntByPlnPrompts[] = {kSelectBoundaryPline};
inline constexpr const wchar_t* kDelXdataPrompts[] = {kSelectToStripXdata};
inline constexpr const wchar_t* kAddXdataPrompts[] = {kXdataApplication, kXdataValue,
                                                      kSelectToAddXdata};

}  // namespace object
