// imgpath, instimg, loadimg, unldimg, copyimg and clipimg: raster images pointed to another
// folder, attached in a row, shown or hidden, their files copied, and clipped.
#include "host/base/paths.h"
#include "host/db/rasterimage.h"
#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/images/image_tools.h"
#include "vexo/furniture/images/images_commands.h"
#include "vexo/furniture/utilities/browse_folder.h"

namespace vexo {
namespace {

// The chooser reads pairs of description and patterns parted by bars, and a double bar ends the
// list.
constexpr wchar_t kImageFilter[] =
    L"所有图像文件|*.bmp;*.rle;*.dib;*.rst;*.gp4;*.mil;*.cal;*.cg4;*.flc;*.fli;*.bil;*.gif;*.ig4;"
    L"*.igs;*.jpg;*.jpeg;*.pcx;*.pct;*.png;*.rlc;*.tga;*.tif;*.tiff|所有文件(*.*)|*.*||";
// Step from one attached image to the next in widths of the image, which leaves a gap of a fifth
// of its width.
constexpr double kImageGap = 1.2;

// The images the user selects; false when nothing was selected.
bool selectImages(AcDbObjectIdArray& images) {
  const wchar_t* prompts[2] = {kPickImages, L""};
  // The filter lets only raster images into the selection, so callers can pass the ids on without
  // checking their type.
  ResbufChain filter(acutBuildList(RTDXF0, L"IMAGE", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  images = pxaSelectionSetIds(selection.name());
  return !images.isEmpty();
}

// A folder the user chooses, with a trailing separator; false on cancel.
bool chooseImageFolder(const wchar_t* title, CString& folder) {
  if (!BrowseForFolder(title, folder)) return false;
  // Either kind of separator is accepted, so a folder such as a drive root that already ends in
  // one does not get a second.
  if (folder.Right(1) != L"\\" && folder.Right(1) != L"/") folder += L"/";
  return true;
}

// The source file of the image's definition; empty for anything else.
CString imageFile(AcDbObjectId image) {
  // An entity that is not an image leaves the definition id null; the second opening then fails as
  // well and the result is empty.
  AcDbObjectId definition;
  if (Opened<AcDbRasterImage> opened(image, AcDb::kForRead); opened)
    definition = opened->imageDefId();
  Opened<AcDbRasterImageDef> def(definition, AcDb::kForRead);
  return def ? CString(def->sourceFileName()) : CString();
}

AcDbObjectId lastAttachedImage() {
  ads_name last;
  AcDbObjectId id;
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

}  // namespace

void imgpath() {
  AcDbObjectIdArray images;
  if (!selectImages(images)) return;
  CString folder;
  if (!chooseImageFolder(L"请选择图像所在文件夹:", folder)) return;
  for (AcDbObjectId image : images) RepathImage(image, folder);
}

// Attaches the chosen files from left to right along y = 0, each hidden once its width has been
// read. Images of width 100 and 50 start at x = 0 and 120, and a third would start at 180.
void instimg() {
  CFileDialog chooser(TRUE, L"jpg", nullptr,
                      OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kImageFilter);
  if (chooser.DoModal() != IDOK) return;
  int count = 0;
  {
    plandb::SavedModes modes;
    ads_point at = {0, 0, 0};
    for (POSITION pos = chooser.GetStartPosition(); pos;) {
      // A break ends the loop but undoes nothing: the images attached so far stay and are counted
      // in the last message.
      if (acedUsrBrk()) break;
      const CString path = chooser.GetNextPathName(pos);
      acutPrintf(L"\r正在插入%ls", path.GetString());
      // A missing file is reported and passed over; it is not counted and leaves no hole in the
      // row.
      if (!M_HasFile(path)) {
        acutPrintf(L"\n找不到图像文件%ls", path.GetString());
        continue;
      }
      acedCommand(RTSTR, L"_.image", RTSTR, L"attach", RTSTR, path.GetString(), RTPOINT, at,
                  RTREAL, 1.0, RTREAL, 0.0, RTNONE);
      ++count;
      // The command returns no id, so the new image is taken as the last entity, which holds only
      // until something else is added.
      const AcDbObjectId image = lastAttachedImage();
      double width = 0;
      if (GetImageWidth(image, width)) at[0] += kImageGap * width;
      SetImageDisplay(image, kImageShow, false);
    }
  }
  // The return to the line start and the trailing blanks write over the longer progress text with
  // the file path.
  acutPrintf(L"\r共插入了%d个图像.                      ", count);
}

void loadimg() { SetSelectedImagesDisplay(kImageShow, true); }

void unldimg() { SetSelectedImagesDisplay(kImageShow, false); }

// Copies the source files and leaves the images pointing to where they were; imgpath is the
// command that changes their folder.
void copyimg() {
  AcDbObjectIdArray images;
  if (!selectImages(images)) return;
  CString folder;
  if (!chooseImageFolder(L"将图像复制到:", folder)) return;
  acedSetStatusBarProgressMeter(L"正在处理", 0, images.length());
  int copied = 0;
  for (int i = 0; i < images.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    const CString source = imageFile(images[i]);
    if (source.IsEmpty()) continue;
    // Only the file name is kept: C:/a/x.jpg copied to D:/b/ becomes D:/b/x.jpg. A copy that fails
    // is just not counted.
    if (copyFile(source, folder + M_GetFileName(source), false)) ++copied;
  }
  // A break leaves only the loop, so the status bar is given back in that case too.
  acedRestoreStatusBar();
  // The first number is the files copied, the second the images selected, so a difference shows
  // skipped or failed ones.
  acutPrintf(L"\n已复制%d(%d)个图像文件.", copied, images.length());
}

// Takes the clip outline either from two opposite corners or, with the keyword P, from a curve
// already drawn; both ways fill the same polygon.
void clipimg() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickImage, picked, at) != RTNORM) return;
  AcDbObjectId image;
  acdbGetObjectId(image, picked);
  acedInitGet(0, L"P p");
  ads_point first;
  const int rc = acedGetPoint(nullptr, kClipFirstPoint, first);
  AcGePoint2dArray polygon;
  if (rc == RTKWORD) {
    ads_name curve;
    AcDbObjectId curveId;
    // Nothing has been changed yet, so a missed pick or a curve that gives no polygon leaves the
    // old clip in place.
    if (acedEntSel(kPickClipPolygon, curve, at) != RTNORM ||
        acdbGetObjectId(curveId, curve) != Acad::eOk || !GetCurvePolygon(curveId, polygon))
      return;
  } else if (rc == RTNORM) {
    ads_point second;
    if (acedGetCorner(first, kClipSecondPoint, second) != RTNORM) return;
    // Goes round the rectangle and repeats the first corner to close it: (0, 0) and (4, 3) give
    // (0, 0), (4, 0), (4, 3), (0, 3), (0, 0).
    for (const auto& [x, y] : {std::pair{first[0], first[1]}, {second[0], first[1]},
                               {second[0], second[1]}, {first[0], second[1]},
                               {first[0], first[1]}})
      polygon.append(AcGePoint2d(x, y));
  } else {
    return;
  }
  SetImageClip(image, polygon);
}

}  // namespace vexo
