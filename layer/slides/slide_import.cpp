#include "layer/slides/slide_import.h"

#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/ed/command.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "layer/slides/slide_reader.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/points.h"

namespace layer {
namespace {

// The slide point (x, y) is the UCS point (x, y, 0).
void MakeSlideLine(SpaceAppender& space, const UcsToWorld& world, SlidePoint from, SlidePoint to,
                   const CString& layerName) {
  const ads_point start = {double(from.x), double(from.y), 0};
  const ads_point end = {double(to.x), double(to.y), 0};
  M_MakeLine(space, layerName, world(start), world(end));
}

void SetSlideColour(int index) {
  CString text;
  text.Format(L"%d", index);
  M_SetSysVar(L"CECOLOR", text);
}

// Lines go to the current space, held open between fills. The vertices of a fill go to one SOLID
// command, ended as the marker's count asks: one empty answer after an even count of at least
// four, two after any other.
class SlideDrawing : public SlideSink {
 public:
  SlideDrawing(const CString& layerName, std::size_t size) : layer_(layerName) {
    acedSetStatusBarProgressMeter(L"正在处理", 0, int(size));
  }
  ~SlideDrawing() override { acedRestoreStatusBar(); }

  void line(SlidePoint from, SlidePoint to) override {
    MakeSlideLine(space_, world_, from, to, layer_);
  }
  void fillVertex(SlidePoint vertex) override { fill_.push_back(vertex); }
  void fillMarker() override {
    const std::size_t k = fill_.size();
    if (k == 0) return;
    ResbufChain answers(acutBuildList(RTSTR, L"_.SOLID", 0));
    resbuf* tail = answers.get();
    for (const SlidePoint& p : fill_) {
      const ads_point point = {double(p.x), double(p.y), 0};
      tail = tail->rbnext = acutBuildList(RT3DPOINT, point, 0);
    }
    const int empties = k % 2 == 0 && k >= 4 ? 1 : 2;
    for (int i = 0; i < empties; ++i) tail = tail->rbnext = acutBuildList(RTSTR, L"", 0);
    space_.close();  // the command appends the solid itself
    acedCmd(answers.get());
    fill_.clear();
  }
  void colour(int index) override {
    if (index != 0) SetSlideColour(index);
  }
  bool carryOn(std::size_t consumed) override {
    acedSetStatusBarProgressMeterPos(int(consumed));
    return !acedUsrBrk();
  }

 private:
  CString layer_;
  SpaceAppender space_;
  UcsToWorld world_;
  std::vector<SlidePoint> fill_;
};

}  // namespace

void ImportSlide(const CString& path, const CString& layerName) {
  std::string file;
  std::wstring why;
  if (!readWholeFile(path, file, &why))
    return M_ReportFailure(L"\n文件打开出错!", M_FileReason(path, why.c_str()));
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                            file.size());
  const SlideRead read = checkSlide(bytes);
  if (read != SlideRead::kRead)
    return M_ReportFailure(
        read == SlideRead::kWrongLevel ? L"\n幻灯片文件版本号不对!" : L"\n无效的幻灯片文件!",
        M_FileReason(path, acgiSlideReadReason(read)));
  plandb::SavedModes modes;
  SlideDrawing drawing(layerName, bytes.size());
  readSlide(bytes, drawing);
}

}  // namespace layer
