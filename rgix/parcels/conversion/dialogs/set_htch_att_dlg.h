// CSetHtchAttDlg: the modeless old-version conversion. While it is open every parcel of its
// drawing is hidden; its button sends "SetHtchAttDlgParm", which turns old hatches with their
// control-index blocks into parcels. Without a window it copies old blocks onto parcels.
#pragma once

#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "rgix/parcels/conversion/old_index_block.h"

class AcDbHatch;

namespace rgix {

class CSetHtchAttDlg : public CAcUiDialog {
 public:
  enum : int { kConvert = 1140 };
  static const DialogTemplate kTemplate;

  CSetHtchAttDlg() : CAcUiDialog(kTemplate) {}

  CString m_fileName;          // the drawing the dialog was opened in
  AcDbObjectIdArray m_hidden;  // the parcels it hid
  OldIndexTables m_tables;     // code table, code map and text height

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override { close(); }
  void OnCancel() override { close(); }

  // Shows the hidden parcels again when the drawing is current, then destroys the window.
  void close();
  // Reads the code table, the drawing's text height and the code map.
  void readTables();
  // The conversion loop of SetHtchAttDlgParm.
  void convertOldHatches();
  // A parcel of the hatch (open for write) and the texts, hidden; 1 when appended.
  int makeLand(const AcDbHatch* hatch, const CStringArray& texts);
  // The assignment loop of LandFromRgix; convertCodes 1 maps old codes to new.
  void assignOldBlocks(int convertCodes);

 private:
  void OnConvert();
};

// The open conversion dialog, or null.
CSetHtchAttDlg* conversionDialog();
// Creates and shows the dialog unless it is open.
void M_ShowSetHtchAttDlg();
// Closes the dialog when it is open (module unload).
void M_DestroySetHtchAttDlg();

}  // namespace rgix
