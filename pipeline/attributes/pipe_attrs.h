// Reading and writing one attribute of a pipe run by its number, per kind, and the command body
// that changes it on the first picked run.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "pipeline/networks/pipe_kinds.h"

class AcDbEntity;
namespace plandb {
class PipeRun;
}

namespace pipeline {

// The name prompt of each kind, asked when a command gives no prompt of its own.
inline constexpr const wchar_t* kDrainName = L"输入雨污合流管管线名称";
inline constexpr const wchar_t* kRainName = L"输入雨水管线名称";
inline constexpr const wchar_t* kSewageName = L"输入污水管线名称";
inline constexpr const wchar_t* kSupplyName = L"输入给水管线名称";

// How a value is asked: 0 text, 1 integer, 2 real.
enum AttrInput : int { kTextInput = 0, kIntegerInput = 1, kRealInput = 2 };

// The entity as a run of the kind, or null.
plandb::PipeRun* asPipeOfKind(AcDbEntity* entity, Network kind);
// The kind's selection of pipes (single 1: one pick or one window).
int selectPipesOfKind(Network kind, int single, AcDbObjectIdArray& ids);

// Fills the text (nos. 0 to 3), the real (4, 6 to 9) or the integer (10 the shape; 14 to 16 the
// opposite of the flag: 1 when it is off). 0 when the run does not open as the kind or the
// number is above 17.
int M_GetPipeAttr(Network kind, AcDbObjectId id, int number, CString& text, int& integer,
                  double& real);
// Writes the text, the real, the integer as 16 bits (10) or its low 8 bits as the flag (14 to 16).
int M_SetPipeAttr(Network kind, AcDbObjectId id, int number, const CString& text, int integer,
                  double real);
// Picks runs of the kind, reads the attribute of the first, asks the new value with the current
// one as default and writes it: 1 when written.
int M_ChgPipeAttr(Network kind, int number, AttrInput input, const CString& prompt);

// The same under each kind's name.
int M_GetDrainAttr(AcDbObjectId id, int number, CString& text, int& integer, double& real);
int M_GetRainAttr(AcDbObjectId id, int number, CString& text, int& integer, double& real);
int M_GetSewageAttr(AcDbObjectId id, int number, CString& text, int& integer, double& real);
int M_GetSupwtAttr(AcDbObjectId id, int number, CString& text, int& integer, double& real);
int M_SetDrainAttr(AcDbObjectId id, int number, const CString& text, int integer, double real);
int M_SetRainAttr(AcDbObjectId id, int number, const CString& text, int integer, double real);
int M_SetSewageAttr(AcDbObjectId id, int number, const CString& text, int integer, double real);
int M_SetSupwtAttr(AcDbObjectId id, int number, const CString& text, int integer, double real);
int M_ChgDrainAttr(int number, int input, const CString& prompt);
int M_ChgRainAttr(int number, int input, const CString& prompt);
int M_ChgSewageAttr(int number, int input, const CString& prompt);
int M_ChgSupwtAttr(int number, int input, const CString& prompt);

}  // namespace pipeline
