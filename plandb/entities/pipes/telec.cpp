/*
 * Supplies what sets the telecom line apart from other pole lines, its label, profile note and
 * span xdata, with the hole count kept in the inherited m_loopnum.
 */
#include "plandb/entities/pipes/telec.h"

#include "plandb/helpers/filing/list_texts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgTelec)

Acad::ErrorStatus AcdbPxaxgTelec::holenum(Adesk::UInt16& value) const {
  return getField(m_loopnum, value);
}
Acad::ErrorStatus AcdbPxaxgTelec::setHolenum(Adesk::UInt16 value) {
  return store(m_loopnum, value);
}

CString AcdbPxaxgTelec::defaultLabel() const {
  CString text;
  // The 16-bit count is cast because %d takes an int; 4 gives 4孔.
  text.Format(L"%d孔", static_cast<int>(m_loopnum));
  return text;
}

const wchar_t* AcdbPxaxgTelec::profileNote() const { return L"(注：红线为电讯线，绿线为地面线)"; }

std::vector<std::pair<CString, CString>> AcdbPxaxgTelec::spanXdata() const {
  using plandb::filing::integer;
  using plandb::filing::real2;
  // Numbers become text here; volrat goes out bare, so 0 gives "0" without a unit.
  return {
      {L"name", m_name},
      {L"code", m_code},
      {L"type", m_type},
      {L"volrat", integer(m_volrat)},
      {L"waywidth", real2(m_waywidth)},
      {L"holenum", integer(m_loopnum)},
      {L"linewith", real2(m_linewith)},
      {L"dimtxt", m_dimtxt},
      {L"cost", real2(m_cost)},
      {L"underflg", integer(m_underflg)},
      {L"oldpipe", integer(m_isoldflg)},
      {L"remark", m_remark},
  };
}
