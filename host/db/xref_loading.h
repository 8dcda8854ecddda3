// Reading a drawing without loading the drawings its external references name: while a scope
// lives on a thread, the drawings that thread reads keep their references unloaded (showing
// nothing), so that a file from elsewhere cannot make the host open other files.
#pragma once

class AcDbXrefLoadingOff {
 public:
  AcDbXrefLoadingOff();
  ~AcDbXrefLoadingOff();
  AcDbXrefLoadingOff(const AcDbXrefLoadingOff&) = delete;
  AcDbXrefLoadingOff& operator=(const AcDbXrefLoadingOff&) = delete;
};

// False while such a scope lives on this thread.
bool acdbXrefLoadingOn();
