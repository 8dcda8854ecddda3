// The four kinds of network the drawing commands make, with their fixed differences and the
// defaults of what each remembers.
#pragma once

#include <array>

#include "host/base/cstring.h"

namespace pipeline {

// Kind codes of the pipe dialogs.
enum PipeKindCode : int { kSupplyKind = 0, kRainKind = 1, kSewageKind = 2, kDrainKind = 3 };

// Rows of the kind table, in the order of the command names: Drain, Rain, Sewg, Supwt.
enum class Network : int { kDrain, kRain, kSewage, kSupply };

struct NetworkKind {
  const wchar_t* title;  // of the drawing parameters dialog
  int kindCode;
  const wchar_t* layerKey;
  const wchar_t* renderMaterial;
  const wchar_t* fallbackLinetype;  // when the text-linetype code is empty
  double defaultDiameter;           // when no diameter of the list is chosen
  bool insertsWells;                // on segments longer than the maximum length
  // Defaults of the remembered values.
  const wchar_t* name;
  const wchar_t* pipemat;
  double roughness;
  int viewcodeflg;
  const wchar_t* txtLinetype;
};

inline constexpr std::array<NetworkKind, 4> kNetworkKinds{{
    {L"绘雨污合流管线", kDrainKind, L"GX-PSX", L"雨污合流管线", L"GX_YW", 300, true, L"雨污合流管",
     L"II级钢筋混凝土管", 0.014, 1, L"P"},
    {L"绘雨水管线", kRainKind, L"GX-YSX", L"雨水管线", L"GX_YS", 300, true, L"雨水管",
     L"II级钢筋混凝土管", 0.013, 1, L"Y"},
    {L"绘污水管线", kSewageKind, L"GX-WSX", L"污水管线", L"GX_WS", 300, true, L"污水管",
     L"II级钢筋混凝土管", 0.014, 1, L"W"},
    {L"绘给水管线", kSupplyKind, L"GX-GSX", L"给水管线", L"GX_GS", 100, false, L"给水管",
     L"球墨铸铁管", 110.0, 0, L"J"},
}};

inline const NetworkKind& networkKind(Network n) { return kNetworkKinds[std::size_t(n)]; }

}  // namespace pipeline
