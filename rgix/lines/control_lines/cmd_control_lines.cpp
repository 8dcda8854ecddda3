// The six control-line commands: each draws on its own layer with its own remembered text and
// width.
#include "plandb/helpers/layers.h"
#include "rgix/lines/control_lines/control_lines.h"
#include "rgix/lines/control_lines/control_lines_commands.h"
#include "rgix/lines/control_lines/control_lines_memory.h"

namespace rgix {
namespace {

// The line name is put into the question for the linetype text; the layer key is looked up for the
// layer to draw on.
struct ControlLineKind {
  const wchar_t* lineName;
  const wchar_t* layerKey;
};
// The order must match the indexes passed by the Draw functions below and the slots of the
// remembered settings.
constexpr ControlLineKind kKinds[kControlLineKinds] = {
    {L"红线", L"HX-WXR"}, {L"绿线", L"HX-WXG"}, {L"蓝线", L"HX-WXB"},
    {L"紫线", L"HX-WXP"}, {L"黄线", L"HX-WXY"}, {L"灰线", L"HX-WXH"},
};

void drawControlLine(int kind) {
  // Taken by reference, so that answers to L and W last until the next run of the same command.
  ControlLineSettings& memory = controlLinesMemory().controlLines[kind];
  M_DrawControlLine(M_GetLayerText(kKinds[kind].layerKey, 1), kKinds[kind].lineName, memory.text,
                    memory.width);
}

}  // namespace

void DrawRedLine() { drawControlLine(0); }
void DrawGreenLine() { drawControlLine(1); }
void DrawBlueLine() { drawControlLine(2); }
void DrawVioletLine() { drawControlLine(3); }
void DrawYellowLine() { drawControlLine(4); }
void DrawGrayLine() { drawControlLine(5); }

}  // namespace rgix
