/*
 * Supplies what a power line adds to the common pole line: a voltage level with its text, a number
 * of circuits, lower limits for sizes and the data for exploded spans. The setters limit a value
 * before passing it to store. While drawing, the base class calls back for the label, the profile
 * note and the span data.
 */
#include "plandb/entities/pipes/power.h"

#include <algorithm>
#include <array>

#include "plandb/helpers/filing/list_texts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgPower)

namespace {

constexpr double kLeastSize = 0.001;
constexpr Adesk::UInt16 kTenKilovolts = 3;

// The position in this table is what m_volrat holds and what drawings file, so reordering or
// inserting entries would change the voltage of existing lines. Entry 3, counted from 0, is 10kV.
constexpr std::array<const wchar_t*, 15> kVoltages = {
    L"220/380V", L"3kV",   L"6kV",   L"10kV",  L"20kV",  L"35kV",   L"66kV",  L"110kV",
    L"220kV",    L"330kV", L"500kV", L"750kV", L"800kV", L"1000kV", L"1100kV"};

}  // namespace

AcdbPxaxgPower::AcdbPxaxgPower() { m_volrat = kTenKilovolts; }

Acad::ErrorStatus AcdbPxaxgPower::loopnum(Adesk::UInt16& value) const {
  return getField(m_loopnum, value);
}
Acad::ErrorStatus AcdbPxaxgPower::setLoopnum(Adesk::UInt16 value) {
  return store(m_loopnum, value);
}
Acad::ErrorStatus AcdbPxaxgPower::setTexthgt(double value) {
  return store(m_texthgt, std::max(value, kLeastSize));
}
Acad::ErrorStatus AcdbPxaxgPower::setLnscale(double value) {
  return store(m_lnscale, std::max(value, kLeastSize));
}
Acad::ErrorStatus AcdbPxaxgPower::setWaywidth(double value) {
  return store(m_waywidth, std::max(value, 0.0));
}

CString AcdbPxaxgPower::M_GetVolText() const {
  assertReadEnabled();
  return m_volrat < kVoltages.size() ? CString(kVoltages[m_volrat]) : CString();
}

std::span<const wchar_t* const> AcdbPxaxgPower::voltageNames() { return kVoltages; }

const wchar_t* AcdbPxaxgPower::profileNote() const { return L"(注：红线为电力线，绿线为地面线)"; }

// Each pair is an application name and its value. The voltage goes out as text, so level 3 is
// written as 10kV.
std::vector<std::pair<CString, CString>> AcdbPxaxgPower::spanXdata() const {
  using plandb::filing::integer;
  using plandb::filing::real2;
  return {
      {L"name", m_name},
      {L"code", m_code},
      {L"type", m_type},
      {L"volrat", M_GetVolText()},
      {L"waywidth", real2(m_waywidth)},
      {L"loopnum", integer(m_loopnum)},
      {L"linewith", real2(m_linewith)},
      {L"dimtxt", m_dimtxt},
      {L"cost", real2(m_cost)},
      {L"underflg", integer(m_underflg)},
      {L"oldpipe", integer(m_isoldflg)},
      {L"remark", m_remark},
  };
}
