// Drag sequences: a jig shows an entity while the user moves the cursor and takes the answer.
#pragma once

#include <string>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"
#include "host/rx/resbuf.h"

class AcDbEntity;

// A derived jig acquires input in sampler(), changes its entity in update() and hands the entity
// out in entity(). drag() runs one drag: with a script or a test queue each cursor motion line
// (">x,y") before the next answer is one sample, and the answer is where the user lets go.
class AcEdJig {
 public:
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,  // the sample equals the last one
    kCancel = -4,    // Escape
    kOther = -3,     // other input, with kAcceptOtherInputString
    kNull = -1,      // Enter, with kNullResponseAccepted
    kNormal = 0,
    kKW1,
    kKW2,
    kKW3,
    kKW4,
    kKW5,
    kKW6,
    kKW7,
    kKW8,
    kKW9,  // keyword n of the keyword list
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
    kGovernedByUCSDetect = 0x1000,
    kNoOrthoMode = 0x2000,
  };
  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
    kParallelogram,
    kEntitySelectNoPersp,
    kPkfirstOrGrips,
    kCrosshairDashed,
  };

  AcEdJig() = default;
  virtual ~AcEdJig() = default;

  // Runs the sampler on each cursor motion and then on the answer and, when it moved something,
  // update(), then shows entity() as dragged (pxaDragPreview). The status of the answer's sample,
  // kNoChange counting as kNormal (the user let go where the cursor already was).
  DragStatus drag();
  virtual DragStatus sampler();
  virtual bool update();
  // The entity being dragged; the jig's owner keeps it.
  virtual AcDbEntity* entity() const;
  // Appends entity() to the current space of the working drawing, giving it the current layer,
  // linetype, colour, linetype scale and lineweight where the jig set none; it stays open for the
  // caller to close. Its id, or null when it could not be appended.
  AcDbObjectId append();

  // The prompt of the drag, formatted as printf does.
  void setDispPrompt(const wchar_t* format, ...);
  const wchar_t* dispPrompt() const { return prompt_.c_str(); }
  // The keywords answered as kKW1, kKW2, ... in their order ("U W O A", "Yes No _ Yes No").
  void setKeywordList(const wchar_t* keywords) { keywords_ = keywords ? keywords : L""; }
  const wchar_t* keywordList() const { return keywords_.c_str(); }
  void setSpecialCursorType(CursorType type) { cursor_ = type; }
  CursorType specialCursorType() const { return cursor_; }
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }
  UserInputControls userInputControls() const { return controls_; }

  // Acquire the answer of this drag: a point (from a base point: the rubber band), a distance
  // or an angle (radians; from the base point when a point is given). Enter is kNull only with
  // kNullResponseAccepted; otherwise it is asked again. A cursor motion waiting in the input is
  // a sample (kNormal) without a prompt; a distance or an angle takes one only from a base point.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);

 private:
  template <class Ask>
  DragStatus acquire(Ask ask);
  bool takeCursorSample(AcGePoint3d& cursor);

  std::wstring prompt_;
  std::wstring keywords_;
  CursorType cursor_ = kCrosshair;
  UserInputControls controls_ = static_cast<UserInputControls>(0);
  bool cursorSampled_ = false;  // the last acquire took a cursor motion, not an answer
};

// What the last drag showed: the jig's entity drawn with the dragging flag.
const AcGiDisplayList& pxaDragPreview();

// Drags a selection set: gives each cursor motion waiting in the input, then the point asked
// with the prompt (the keywords and flags of acedInitGet apply), to the callback with an
// identity matrix, which it may turn into the transform the selection is shown with. RTNORM with
// the point in p; RTNONE, RTKWORD or RTCAN as the prompt answered; RTERROR for a name that names no
// set or when the callback answers RTERROR.
int acedDragGen(const ads_name ss, const wchar_t* pmt, int cursor,
                int (*scnf)(ads_point pt, ads_matrix mt), ads_point p);
