// CRecordset: the rows of one table of a CDatabase, bound member by member through a derived
// class's DoFieldExchange (RFX_Long, RFX_Int, RFX_Text, RFX_Double). The statement is
// "SELECT * FROM table" or the table's name; the filter is "column=integer" and the sort a list of
// "column [asc|desc]"; each runs as a prepared statement with bound values, any other form is
// refused. Membership is fixed at Open and Requery (rows added here join at the end); values are
// read when a row becomes current. Failures show the framework's database error box and return
// FALSE.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/framework_types.h"

class CDatabase;
class CFieldExchange;

constexpr UINT AFX_DB_USE_DEFAULT_TYPE = 0xFFFFFFFF;

class CRecordset {
 public:
  enum OpenType { dynaset = 0, snapshot = 1, forwardOnly = 2, dynamic = 3 };
  enum OpenOptions { none = 0x0, readOnly = 0x4, appendOnly = 0x8 };

  explicit CRecordset(CDatabase* database = nullptr);
  virtual ~CRecordset();
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  virtual BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr,
                    DWORD options = none);
  virtual void Close();
  BOOL IsOpen() const;
  // Runs the statement again with the current filter and sort; the first row becomes current.
  virtual BOOL Requery();

  void MoveFirst();
  void MoveNext();
  void MovePrev();
  void MoveLast();
  BOOL IsBOF() const;
  BOOL IsEOF() const;
  // The rows of the recordset that are not deleted.
  long GetRecordCount() const;

  BOOL CanAppend() const;
  BOOL CanUpdate() const;
  // AddNew: every member null until set. Edit: the current row's members. Update writes the
  // members changed since; a new row gets its key from the database and joins the recordset.
  void AddNew();
  void Edit();
  BOOL Update();
  void CancelUpdate();
  // Deletes the current row; move to another afterwards.
  void Delete();
  BOOL IsDeleted() const;

  // A member's null state; a null field names every bound member.
  void SetFieldNull(void* field, BOOL null = TRUE);
  BOOL IsFieldNull(void* field) const;

  virtual CString GetDefaultConnect();
  virtual CString GetDefaultSQL();
  virtual void DoFieldExchange(CFieldExchange* fx);

  CString m_strFilter;
  CString m_strSort;
  UINT m_nFields = 0;
  UINT m_nDefaultType = snapshot;
  CDatabase* m_pDatabase = nullptr;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

enum class FieldKind { kLong, kInt, kText, kDouble };

// Collects the bound members of a recordset.
class CFieldExchange {
 public:
  struct Binding {
    CString column;  // without its brackets
    FieldKind kind;
    void* member;
    int maxLength;  // texts
  };
  void bind(LPCTSTR column, FieldKind kind, void* member, int maxLength = 0);
  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  std::vector<Binding> bindings_;
};

void RFX_Long(CFieldExchange* fx, LPCTSTR column, LONG& value);
void RFX_Int(CFieldExchange* fx, LPCTSTR column, int& value);
// Texts are kept to maxLength characters both ways.
void RFX_Text(CFieldExchange* fx, LPCTSTR column, CString& value, int maxLength = 255);
void RFX_Double(CFieldExchange* fx, LPCTSTR column, double& value);
