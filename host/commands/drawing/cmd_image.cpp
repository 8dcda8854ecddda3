// IMAGE: attaches a picture file as a raster image (its definition filed once per file in the
// image dictionary) and detaches a definition with every image that shows it.
#include <cmath>
#include <string>

#include "host/base/paths.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/commands/files/file_prompt.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/findfile.h"
#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {


// The name the definition of the file is filed under: the file's name without its extension,
// with "_2", "_3" ... after it when another file holds that name already.
std::wstring definitionName(const AcDbDictionary& dictionary, const std::wstring& path) {
  // The extension is cut at the last dot, so "plan.v2.png" gives "plan.v2". A dot in first place
  // is kept, because cutting there would leave an empty name.
  CString stem = fileNameOf(path.c_str());
  if (const int dot = stem.ReverseFind(L'.'); dot > 0) stem = stem.Left(dot);
  std::wstring name = stem.GetString();
  // Each try starts from the stem again, not from the last try: with "plan" and "plan_2" taken the
  // result is "plan_3".
  for (int n = 2; dictionary.has(name.c_str()); ++n) name = std::wstring(stem.GetString()) + L"_" + std::to_wstring(n);
  return name;
}

// The definition of the file: the one filed for it already, else a new one, loaded.
AcDbObjectId definitionOf(const std::wstring& path) {
  // Returns a null id on any failure, which attachImage takes as the end of the command. The
  // dictionary is opened for write from the start because a new definition may have to be filed in
  // it.
  AcDbObjectId dictionaryId;
  if (AcDbRasterImageDef::createImageDictionary(pxaWorkingDatabase(), dictionaryId) != Acad::eOk)
    return {};
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  if (!dictionary) return {};
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  // The paths are compared exactly, so the same file reached by a path in other letter case counts
  // as another file and gets a numbered name.
  for (; it && !it->done(); it->next())
    if (Opened<AcDbRasterImageDef> def(it->objectId(), AcDb::kForRead);
        def && def->activeFileName() == path)
      return it->objectId();
  auto definition = std::make_unique<AcDbRasterImageDef>();
  definition->setSourceFileName(path.c_str());
  // Loading comes before filing, so a picture that cannot be read leaves no entry behind; the
  // unique_ptr frees the definition on return.
  if (Acad::ErrorStatus es = definition->load(); es != Acad::eOk) {
    pxaTellFileFailure(L"Cannot attach", path, L"it is no picture this program reads.");
    return {};
  }
  AcDbObjectId id;
  if (dictionary->setAt(definitionName(*dictionary.get(), path).c_str(), definition.get(), id) !=
      Acad::eOk)
    return {};
  // Once filed, the definition belongs to the database: it must be closed here and no longer
  // deleted, hence the release.
  definition.release()->close();
  return id;
}

// The picture's width along its bottom edge is the scale; its height keeps the proportions.
bool placeImage(AcDbObjectId definition, const AcGePoint3d& at, double scale, double degrees) {
  // These sizes stand when the definition cannot be opened, and give a square image.
  AcGeVector2d pixels(1, 1);
  if (Opened<AcDbRasterImageDef> def(definition, AcDb::kForRead); def) pixels = def->size();
  const double ratio = pixels.x > 0 ? pixels.y / pixels.x : 1;
  const double a = degrees * M_PI / 180;
  // u runs along the bottom edge and v is u turned by 90 degrees and multiplied by the ratio. A
  // picture of 200 by 100 pixels at scale 10 and angle 0 has ratio 0.5, so u is (10, 0, 0) and v
  // is (0, 5, 0).
  const AcGeVector3d u(scale * std::cos(a), scale * std::sin(a), 0);
  const AcGeVector3d v(-scale * ratio * std::sin(a), scale * ratio * std::cos(a), 0);
  auto image = std::make_unique<AcDbRasterImage>();
  image->setDatabaseDefaults();
  image->setImageDefId(definition);
  // The image is still owned by the unique_ptr here, so a refused orientation frees it; ownership
  // is given up only in the append below.
  if (!image->setOrientation(at, u, v)) return false;
  return !pxaAppendToCurrentSpace(image.release()).isNull();
}

// Enter at the point, scale or angle prompt (RTNONE) keeps the value set before it; Escape ends
// the command without an image.
void attachImage() {
  std::wstring answer;
  if (!pxaAskFileName(L"\nEnter name of image file to attach: ", answer) || answer.empty()) return;
  wchar_t found[1024];
  if (acedFindFile(answer.c_str(), found) != RTNORM) {
    pxaTellFileFailure(L"Cannot attach", answer, L"the file is not found.");
    return pxaFailCommand();
  }
  // The definition is made from the path that was found, not from the text typed, since
  // definitionOf recognises a file by its path. A picture that fails to load ends the command
  // before anything is asked about its place.
  const AcDbObjectId definition = definitionOf(found);
  if (definition.isNull()) return pxaFailCommand();
  ads_point at = {0, 0, 0};
  acedInitGet(0, nullptr);
  if (int rc = acedGetPoint(nullptr, L"\nSpecify insertion point <0,0>: ", at);
      rc != RTNORM && rc != RTNONE)
    return;
  ads_real scale = 1;
  // These flags hold for the next prompt only, so the rotation asked afterwards may be zero or
  // negative.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  if (int rc = acedGetReal(L"\nSpecify scale factor <1>: ", &scale); rc != RTNORM && rc != RTNONE)
    return;
  // A plain number is asked, not an angle, so it is in degrees whatever the angle units are;
  // placeImage converts it to radians.
  ads_real degrees = 0;
  if (int rc = acedGetReal(L"\nSpecify rotation angle <0>: ", &degrees);
      rc != RTNORM && rc != RTNONE)
    return;
  if (!placeImage(definition, pxaToPoint(at), scale, degrees)) pxaFailCommand();
}

// Erases the definition of that name, every image that shows it, and its dictionary entry.
bool detachNamed(const std::wstring& name) {
  // The order matters: the definition's reactors lead to the images, so they are gathered while
  // the definition still exists, then the images are erased, then the entry is removed and the
  // definition erased last.
  const AcDbObjectId dictionaryId = AcDbRasterImageDef::imageDictionary(pxaWorkingDatabase());
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  AcDbObjectId definitionId;
  if (!dictionary || dictionary->getAt(name.c_str(), definitionId) != Acad::eOk) return false;
  std::vector<AcDbObjectId> reactors;
  if (Opened<AcDbRasterImageDef> def(definitionId, AcDb::kForRead); def)
    reactors = def->getPersistentReactors();
  for (AcDbObjectId reactor : reactors) {
    AcDbObjectId image;
    // An image is not a reactor of the definition itself; it owns a reactor object, so the owner
    // is what gets opened. A reactor with another kind of owner fails the typed open and is passed
    // over.
    if (Opened<AcDbObject> r(reactor, AcDb::kForRead); r) image = r->ownerId();
    if (Opened<AcDbRasterImage> shown(image, AcDb::kForWrite); shown) shown->erase();
  }
  dictionary->remove(definitionId);
  if (Opened<AcDbRasterImageDef> def(definitionId, AcDb::kForWrite); def) def->erase();
  return true;
}

void detachImages() {
  wchar_t text[1024];
  // The 1 lets the answer contain spaces, which names taken from file names may have.
  if (acedGetString(1, L"\nEnter list of images to detach: ", text) != RTNORM) return;
  const std::wstring names = text;
  // Splits at commas. For "plan,site" the first comma is at 4, giving "plan" and start 5; no other
  // is found, so the end, 9, serves as the comma, giving "site" and start 10, which ends the loop.
  // Spaces around a comma stay part of the name.
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t comma = names.find(L',', start);
    if (comma == std::wstring::npos) comma = names.size();
    const std::wstring name = names.substr(start, comma - start);
    start = comma + 1;
    // Two commas in a row, a comma at the end or an empty answer give an empty name, which is
    // passed over silently.
    if (name.empty()) continue;
    if (detachNamed(name))
      acutPrintf(L"\nImage %ls detached.", name.c_str());
    else
      acutPrintf(L"\nImage %ls not found.", name.c_str());
  }
}

}  // namespace

namespace hostcmd {

void imageCommand() {
  if (!pxaWorkingDatabase()) return;
  acedInitGet(0, L"Attach Detach");
  wchar_t option[32] = L"Attach";
  const int rc = acedGetKword(L"\nEnter image option [Detach/Attach] <Attach>: ", option);
  if (rc != RTNORM && rc != RTNONE) return;
  // Whatever is not Detach attaches, so Enter takes the default shown in the prompt.
  if (rxEqualNoCase(option, L"Detach"))
    detachImages();
  else
    attachImage();
}

}  // namespace hostcmd
