#pragma once
// Datasets, fields, parameters and data sources with the names the business
// code uses (Delphi's DB unit).
//
// Accessor style, the same on every class of platform/data:
//   read   X()            Q_Romaneio->FieldByName("CODIGO")->AsInteger()
//   write  SetX(value)    Q->ParamByName("CODIGO")->SetAsInteger(10)
//   events public std::function members named as in Delphi:
//          Q->BeforePost = [](TDataSet& ds) { ... };
// Field, parameter and dataset objects are owned by their dataset and handed
// out as raw pointers that stay valid while the dataset keeps its fields
// (until its SQL or persistent fields change).
// Errors raise EDatabaseError with the message the user would see.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

namespace data {

// The database's own message ("ORA-00001: unique constraint (...) violated")
// or the dataset's ("Q_Romaneio: Field 'X' not found").
class EDatabaseError : public rtl::Exception {
 public:
  explicit EDatabaseError(const std::string& message);
  // A message without an Oracle number in front, with the number to report.
  EDatabaseError(const std::string& message, int code) : rtl::Exception(message), code_(code) {}
  // Oracle error number read from a leading "ORA-nnnnn", 0 when none.
  int ErrorCode() const { return code_; }

 private:
  int code_ = 0;
};

enum TFieldType {
  ftUnknown,
  ftString,
  ftFixedChar,
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftOraBlob,
  ftOraClob,
};

// Inline: the row readers ask these for every cell.
inline bool IsIntegerType(TFieldType t) {
  return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftBoolean;
}
inline bool IsFloatType(TFieldType t) {
  return t == ftFloat || t == ftCurrency || t == ftBCD;
}
inline bool IsDateType(TFieldType t) {
  return t == ftDate || t == ftTime || t == ftDateTime;
}
inline bool IsBlobType(TFieldType t) {
  return t == ftBlob || t == ftMemo || t == ftGraphic || t == ftOraBlob || t == ftOraClob;
}
// Converts a value to the storage form of a field/param type (text to number,
// number to text...). Throws rtl::EConvertError on text that does not fit.
rtl::Variant CoerceValue(const rtl::Variant& v, TFieldType t);
// Field type of a declared column type: NUMBER(p,0)/INTEGER -> integer,
// NUMBER -> float, DATE -> date-time, VARCHAR2/CHAR -> string, BLOB, CLOB.
TFieldType FieldTypeFromDecl(const std::string& declType, int* size = nullptr);

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };
enum TFieldKind { fkData, fkCalculated };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
// How a resolver uses a field when it writes a row back (Delphi's provider flags).
enum TProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = unsigned;
using TLocateOptions = unsigned;

class TDataSet;
class TDataSource;

// ---------------------------------------------------------------- parameters
class TParam {
 public:
  TParam(std::string name, TFieldType type = ftUnknown, TParamType paramType = ptInput)
      : name_(std::move(name)), type_(type), paramType_(paramType) {}

  const std::string& Name() const { return name_; }
  TFieldType DataType() const { return type_; }
  void SetDataType(TFieldType t) { type_ = t; }
  TParamType ParamType() const { return paramType_; }
  void SetParamType(TParamType t) { paramType_ = t; }

  const rtl::Variant& Value() const { return value_; }
  void SetValue(const rtl::Variant& v);  // keeps DataType, or takes it from v
  bool IsNull() const { return value_.IsNull(); }
  void Clear() { value_ = rtl::Variant(); }

  std::string AsString() const { return value_.AsString(); }
  std::int64_t AsInteger() const { return value_.AsInteger(); }
  double AsFloat() const { return value_.AsFloat(); }
  double AsCurrency() const { return value_.AsFloat(); }
  rtl::TDateTime AsDateTime() const { return value_.AsDateTime(); }
  bool AsBoolean() const { return value_.AsBoolean(); }
  rtl::Bytes AsBytes() const;

  void SetAsString(const std::string& v);
  void SetAsInteger(std::int64_t v);
  void SetAsFloat(double v);
  void SetAsCurrency(double v);
  void SetAsDateTime(rtl::TDateTime v);
  void SetAsDate(rtl::TDateTime v);
  void SetAsBoolean(bool v);
  void SetAsBlob(const rtl::Bytes& v);
  void SetAsMemo(const std::string& v);

  // Value and data type (and param type) of another param.
  void Assign(const TParam& other);

 private:
  std::string name_;
  TFieldType type_;
  TParamType paramType_;
  rtl::Variant value_;
};

class TParams {
 public:
  TParams() = default;
  TParams(const TParams& other);
  TParams& operator=(const TParams& other);

  int Count() const { return static_cast<int>(items_.size()); }
  TParam* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
  TParam& operator[](int i) const { return *Items(i); }
  // Names compare case-insensitively, with or without a leading ':'.
  TParam* FindParam(const std::string& name) const;
  TParam* ParamByName(const std::string& name) const;  // throws "Parameter 'X' not found"
  TParam* CreateParam(TFieldType type, const std::string& name, TParamType paramType = ptInput);
  void Clear() { items_.clear(); }
  // Copies value and type of every same-named param of source.
  void AssignValues(const TParams& source);

 private:
  std::vector<std::unique_ptr<TParam>> items_;
};

// -------------------------------------------------------------------- fields
class TField {
 public:
  TField(TDataSet* dataSet, std::string fieldName, TFieldType type, int size = 0,
         TFieldKind kind = fkData);
  virtual ~TField() = default;
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  TDataSet* DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return name_; }
  TFieldType DataType() const { return type_; }
  TFieldKind FieldKind() const { return kind_; }
  int Size() const { return size_; }
  int Index() const { return index_; }  // position among the dataset's fields
  bool IsBlob() const { return IsBlobType(type_); }
  // Assigned since the current edit or insert began (blob change marks).
  bool Modified() const { return modified_; }
  bool Calculated() const { return kind_ == fkCalculated; }

  // Value of the current record.
  inline const rtl::Variant& Value() const;
  void SetValue(const rtl::Variant& v);
  // Value when the record was read (cached updates: before the first change).
  rtl::Variant OldValue() const;
  // The value the database now holds, taken as if the record had been read with it: the
  // current record shows it, and it is neither a change to write nor undone by Cancel (for a
  // column a statement of the program's own wrote while the record was being edited).
  void SetReadValue(const rtl::Variant& v);
  rtl::Variant NewValue() const { return Value(); }
  bool IsNull() const;
  void Clear() { SetValue(rtl::Variant()); }

  std::string AsString() const;
  std::int64_t AsInteger() const;
  double AsFloat() const;
  double AsCurrency() const { return AsFloat(); }
  rtl::TDateTime AsDateTime() const;
  bool AsBoolean() const;
  rtl::Bytes AsBytes() const;
  const rtl::Variant& AsVariant() const { return Value(); }

  void SetAsString(const std::string& v);
  void SetAsInteger(std::int64_t v);
  void SetAsFloat(double v);
  void SetAsCurrency(double v) { SetAsFloat(v); }
  void SetAsDateTime(rtl::TDateTime v);
  void SetAsBoolean(bool v);
  void SetAsBytes(const rtl::Bytes& v);
  void SetAsVariant(const rtl::Variant& v) { SetValue(v); }

  // Text shown and typed in controls (OnGetText/OnSetText when set). The
  // DisplayFormat/EditFormat patterns are applied by the controls, which own
  // the number formatting.
  std::string Text() const;
  void SetText(const std::string& v);
  std::string DisplayText() const;

  const std::string& DisplayLabel() const { return label_.empty() ? name_ : label_; }
  void SetDisplayLabel(const std::string& v) { label_ = v; }
  const std::string& DisplayFormat() const { return displayFormat_; }
  // An open dataset's controls show the new format at once.
  void SetDisplayFormat(const std::string& v);
  const std::string& EditFormat() const { return editFormat_; }
  void SetEditFormat(const std::string& v) { editFormat_ = v; }
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& v) { editMask_ = v; }
  int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : size_; }
  void SetDisplayWidth(int v) { displayWidth_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool Required() const { return required_; }
  void SetRequired(bool v) { required_ = v; }
  TProviderFlags ProviderFlags() const { return providerFlags_; }
  void SetProviderFlags(TProviderFlags v) { providerFlags_ = v; }
  int Tag = 0;

  // Fired on every assignment while editing: OnValidate before the value is
  // kept (raise to refuse it), OnChange after.
  std::function<void(TField&)> OnValidate;
  std::function<void(TField&)> OnChange;
  std::function<void(TField&, std::string& text, bool displayText)> OnGetText;
  std::function<void(TField&, const std::string& text)> OnSetText;

 private:
  friend class TDataSet;
  static const rtl::Variant& NullValue();
  TDataSet* dataSet_;
  std::string name_;
  TFieldType type_;
  int size_;
  TFieldKind kind_;
  int index_ = -1;
  std::string label_, displayFormat_, editFormat_, editMask_;
  int displayWidth_ = 0;
  bool readOnly_ = false, visible_ = true, required_ = false;
  bool modified_ = false;
  TProviderFlags providerFlags_ = pfInUpdate | pfInWhere;
};

class TFields {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TField* Fields(int i) const { return items_.at(static_cast<size_t>(i)); }
  TField* operator[](int i) const { return Fields(i); }
  TField* FindField(const std::string& name) const;  // case-insensitive, nullptr if absent
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  friend class TDataSet;
  std::vector<TField*> items_;
};

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;
  bool Required = false;
};

class TFieldDefs {
 public:
  void Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const TFieldDef& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  int IndexOf(const std::string& name) const;
  const std::vector<TFieldDef>& Items() const { return items_; }

 private:
  std::vector<TFieldDef> items_;
};

// ------------------------------------------------------------ record buffers
// Keeps the blocks a dataset's arena gives back, so that reopening a query
// reuses the memory of the last open instead of asking the system again; the
// blocks of a dataset destroyed go to the next dataset of the same thread.
class TBlockCache : public std::pmr::memory_resource {
 public:
  ~TBlockCache() override;
  struct Block {
    void* p;
    size_t bytes, align;
  };

 private:
  void* do_allocate(size_t bytes, size_t align) override;
  void do_deallocate(void* p, size_t bytes, size_t align) override;
  bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override {
    return this == &o;
  }
  std::vector<Block> free_;
};

// A row's values, one per field, in a block of its dataset's arena. The arena
// gives nothing back before the dataset closes, so there is no growth path: a
// row that needs more room than it has takes a new block.
class TRowValues {
 public:
  explicit TRowValues(std::pmr::memory_resource* arena) : arena_(arena) {}
  TRowValues(const TRowValues&) = delete;
  TRowValues& operator=(const TRowValues& o) {
    if (this != &o) assign(o.begin(), o.end());
    return *this;
  }
  ~TRowValues() { Destroy(); }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  // A way to write a value may own memory from then on.
  rtl::Variant* data() {
    owning_ = true;
    return p_;
  }
  const rtl::Variant* data() const { return p_; }
  rtl::Variant& operator[](size_t i) {
    owning_ = true;
    return p_[i];
  }
  const rtl::Variant& operator[](size_t i) const { return p_[i]; }
  rtl::Variant* begin() {
    owning_ = true;
    return p_;
  }
  rtl::Variant* end() {
    owning_ = true;
    return p_ + n_;
  }
  const rtl::Variant* begin() const { return p_; }
  const rtl::Variant* end() const { return p_ + n_; }
  // The row was just read, and its values own memory outside the arena or none: a list's rows
  // of short texts and numbers are then let go without being read again.
  void Read(bool owning) { owning_ = owning; }

  void clear() {
    Destroy();
    n_ = 0;
  }
  // n null values in the room at p, taken for this row (a row made empty).
  void AdoptNulls(rtl::Variant* p, size_t n) {
    if (n_ == 0) owning_ = false;
    p_ = p;
    cap_ = n;
    for (; n_ < n; ++n_) std::construct_at(p_ + n_);
  }
  template <class It>
  void assign(It first, It last) {
    clear();
    owning_ = true;
    Room(static_cast<size_t>(std::distance(first, last)));
    for (; first != last; ++first, ++n_) std::construct_at(p_ + n_, *first);
  }

 private:
  void Room(size_t n) {
    if (n <= cap_) return;
    p_ = static_cast<rtl::Variant*>(
        arena_->allocate(n * sizeof(rtl::Variant), alignof(rtl::Variant)));
    cap_ = n;
  }
  // Only text and bytes own memory outside the arena; the rest need no destructor.
  void Destroy() {
    if (!owning_) return;
    for (size_t i = 0; i < n_; ++i) {
      rtl::VarType t = p_[i].Type();
      if (t == rtl::VarType::Text || t == rtl::VarType::Bytes) std::destroy_at(p_ + i);
    }
  }
  std::pmr::memory_resource* arena_;
  rtl::Variant* p_ = nullptr;
  size_t n_ = 0, cap_ = 0;
  bool owning_ = true;  // false: no value owns memory outside the arena
};

// One row held in memory. Old holds the values read from the database while
// a cached change is pending (empty otherwise).
// Rows live in their dataset's arena until it closes.
struct TRecordBuffer {
  explicit TRecordBuffer(std::pmr::memory_resource* arena) : Values(arena), Old(arena) {}
  TRowValues Values;
  TRowValues Old;
  TUpdateStatus Status = usUnmodified;
  std::uint64_t Id = 0;
};

// Marks a record; stays valid while the record exists (across filters,
// inserts and deletes of other records). A row read from the database is
// marked by its place in the result, so after a reopen the bookmark finds the
// row at the same place, as the host's driver does.
struct TBookmark {
  std::uint64_t Id = 0;
  bool Valid() const { return Id != 0; }
  auto operator<=>(const TBookmark&) const = default;
};

// ---------------------------------------------------------- data-aware links
// Observers of a dataset through a data source (grids, edits, detail queries).
class TDataLink {
 public:
  TDataLink() = default;
  virtual ~TDataLink();
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;
  bool Active() const;   // the dataset is open
  bool Editing() const;  // the dataset is in edit or insert state

  // Opened or closed.
  virtual void ActiveChanged() {}
  // Many rows changed at once (open, refresh, post, cancel, delete, filter,
  // EnableControls).
  virtual void DataSetChanged() {}
  // The current record moved by distance rows.
  virtual void DataSetScrolled(int /*distance*/) {}
  // A field of the current record changed (field == nullptr: the whole record).
  virtual void RecordChanged(TField* /*field*/) {}
  // Entered or left edit/insert.
  virtual void EditingChanged() {}
  // Before post: a control writes its pending text into its field.
  virtual void UpdateData() {}

 private:
  friend class TDataSource;
  TDataSource* source_ = nullptr;
};

class TDataSource {
 public:
  TDataSource() = default;
  explicit TDataSource(TDataSet* dataSet) { SetDataSet(dataSet); }
  ~TDataSource();
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool AutoEdit = true;
  TDataSetState State() const;
  // Puts the dataset in edit state when AutoEdit allows (controls call this on a keystroke).
  void Edit();

  std::function<void(TDataSource&, TField*)> OnDataChange;
  std::function<void(TDataSource&)> OnStateChange;
  std::function<void(TDataSource&)> OnUpdateData;

 private:
  friend class TDataSet;
  friend class TDataLink;
  enum class Event { Active, Changed, Scrolled, Record, State, UpdateData };
  void Notify(Event e, int info, TField* field);
  // The dataset is being destroyed: the source forgets it and tells its controls.
  void DataSetDestroyed();

  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  std::vector<TDataLink*> links_;
};

// ------------------------------------------------------------------- dataset
class TDataSet {
 public:
  TDataSet();
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  int Tag = 0;

  // Opening and closing
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool v) { v ? Open() : Close(); }
  TDataSetState State() const { return state_; }
  // In edit or insert state: a row is being changed.
  bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }
  // Re-reads the rows keeping the current position (the same place in the
  // result); no open or close events, BeforeRefresh/AfterRefresh instead.
  virtual void Refresh();

  // Fields
  TFields& Fields() { return fields_; }
  const TFields& Fields() const { return fields_; }
  int FieldCount() const { return fields_.Count(); }
  TField* FieldByName(const std::string& name) const;  // throws "<name>: Field 'X' not found"
  TField* FindField(const std::string& name) const;
  rtl::Variant FieldValues(const std::string& name) const { return FieldByName(name)->Value(); }
  // A persistent field declared before open; data fields bind to the
  // same-named column, calculated fields are filled by OnCalcFields.
  TField* AddField(const std::string& name, TFieldType type, int size = 0,
                   TFieldKind kind = fkData);

  // Navigation
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);  // returns how far it moved
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return view_.empty(); }
  int RecordCount() const { return static_cast<int>(view_.size()); }
  int RecNo() const { return cur_ + 1; }  // 1-based; 0 when empty
  void SetRecNo(int recNo);
  // keyFields "A;B"; one value per field. Moves and returns true when found.
  bool Locate(const std::string& keyFields, const std::vector<rtl::Variant>& values,
              TLocateOptions options = 0);
  bool Locate(const std::string& keyField, const rtl::Variant& value, TLocateOptions options = 0) {
    return Locate(keyField, std::vector<rtl::Variant>{value}, options);
  }
  // Value of resultField in the first record matching, without moving; null when none.
  rtl::Variant Lookup(const std::string& keyFields, const std::vector<rtl::Variant>& values,
                      const std::string& resultField);

  TBookmark GetBookmark() const;
  void GotoBookmark(const TBookmark& b);
  bool BookmarkValid(const TBookmark& b) const;
  void FreeBookmark(const TBookmark&) {}
  int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;

  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // Editing
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  // Post or cancel a pending edit (what a scroll does first).
  void CheckBrowseMode();
  // Asks the data-aware controls to write their pending text into the fields.
  void UpdateRecord();
  bool Modified() const { return modified_; }
  bool CanModify() const;
  // Takes a value the database now holds into the current row as if it had been read so: the
  // row is not marked changed, and a cancelled edit keeps it.
  void TakeStoredValue(TField* field, const rtl::Variant& v);
  bool ReadOnly = false;
  // Status of the current record in the update cache.
  TUpdateStatus UpdateStatus() const;

  // Client-side filter: OnFilterRecord and/or Filter text of the form
  // "FIELD = value [AND FIELD = 'text' ...]" (also <>, <, >, <=, >=).
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& text);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool v);
  bool FilterCaseInsensitive = false;

  // Events
  std::function<void(TDataSet&)> BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  std::function<void(TDataSet&)> BeforeScroll, AfterScroll;
  std::function<void(TDataSet&)> BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
  std::function<void(TDataSet&)> BeforePost, AfterPost, BeforeCancel, AfterCancel;
  std::function<void(TDataSet&)> BeforeDelete, AfterDelete, OnNewRecord, OnCalcFields;
  std::function<void(TDataSet&)> BeforeRefresh, AfterRefresh;
  std::function<void(TDataSet&, bool& accept)> OnFilterRecord;

  // Rows as a grid paints them, without moving: index is 0-based among the
  // visible rows (TRowPeek below lets the fields read one).
  TRecordBuffer* RecordAt(int index) const {
    return index >= 0 && index < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(index)]
                                                                : nullptr;
  }

  // The current record (nullptr when none). For subclasses and data links.
  TRecordBuffer* ActiveBuffer() const {
    if (calcRecord_) return calcRecord_;
    if (cur_ < 0 || cur_ >= static_cast<int>(view_.size())) return nullptr;
    return view_[static_cast<size_t>(cur_)];
  }

  // Grids read the rows they paint without moving the cursor: between PeekRow
  // and EndPeek the fields show row `index` (0-based, in view order).
  void PeekRow(int index);
  void EndPeek();
  TBookmark BookmarkAt(int index) const;
  int IndexOfBookmark(const TBookmark& b) const;  // view index; -1 when not visible

 protected:
  // Subclass hooks. InternalOpen fills the fields and the rows.
  virtual void InternalOpen() = 0;
  // False for datasets whose rows exist only in memory: Refresh then only redraws.
  virtual bool RefetchesOnRefresh() const { return true; }
  virtual void InternalClose() {}
  // Keeps a posted record: raise to refuse (the record stays in edit).
  virtual void InternalPost(TRecordBuffer& rec, bool inserted);
  virtual void InternalDelete(TRecordBuffer& rec);
  virtual bool InternalCanModify() const { return true; }

  // For InternalOpen: declare the columns (persistent fields are matched by
  // name) and append rows whose Values follow the column order given.
  struct ColumnInfo {
    std::string Name;
    TFieldType Type = ftUnknown;
    int Size = 0;
    bool operator==(const ColumnInfo&) const = default;
  };
  // Returns, per column, the field slot its values go to.
  const std::vector<int>& BindColumns(const std::vector<ColumnInfo>& columns);
  // A new, empty row with a slot per field; caller fills Values[slot].
  TRecordBuffer& AppendRow();
  void ReserveRows(size_t n);
  // Rows kept for the cache after a cached delete.
  std::vector<TRecordBuffer*>& DeletedRows() { return deleted_; }
  std::vector<TRecordBuffer*>& Rows() { return store_; }
  // Rebuild the visible list after the rows changed behind the cursor.
  void Resync(bool keepPosition = true);
  void DataEvent(TDataSource::Event e, int info = 0, TField* field = nullptr);
  // Values of the record before the current edit began.
  const std::vector<rtl::Variant>& EditBackup() const { return editBackup_; }
  // Persistent data fields as columns (memory datasets without field definitions).
  std::vector<ColumnInfo> PersistentColumns() const;
  void CalculateFields(TRecordBuffer& rec);
  [[noreturn]] void Error(const std::string& text) const;

 private:
  friend class TField;
  friend class TDataSource;
  friend class TRowPeek;
  void SetState(TDataSetState s);
  void FieldChanged(TField& f, const rtl::Variant& v);
  void FieldRead(TField& f);  // the controls show a value TField::SetReadValue took
  // The field's controls show it again (its display format changed).
  void FieldShownAnew(TField& f);
  bool PassesFilter(TRecordBuffer& rec);
  void BuildView();
  void MoveTo(int index, bool fireEvents);
  int IndexOfId(std::uint64_t id) const;
  void DoNotify(std::function<void(TDataSet&)>& ev) {
    if (ev) ev(*this);
  }
  void BeginInsertAppend(bool append);

  std::string name_;
  TDataSetState state_ = dsInactive;
  TFields fields_;
  std::vector<std::unique_ptr<TField>> persistent_;  // kept across opens
  std::vector<std::unique_ptr<TField>> dynamic_;     // made from the columns, reused
  bool hasCalcFields_ = false;
  bool wasActive_ = false;
  TRecordBuffer* NewRecord(bool inserted = false);
  void ClearFieldModified();
  void KeepPersistentFieldsOnly();
  void FreeRecords();
  std::vector<TRecordBuffer*> store_;
  std::vector<TRecordBuffer*> deleted_;
  std::vector<TRecordBuffer*> made_;  // every record since open, destroyed on close
  alignas(std::max_align_t) unsigned char arenaSeed_[2048];
  TBlockCache blocks_;
  std::pmr::monotonic_buffer_resource arena_{arenaSeed_, sizeof arenaSeed_, &blocks_};
  std::vector<ColumnInfo> boundColumns_;
  std::vector<int> boundSlots_;
  std::vector<TField*> boundFields_;
  bool boundValid_ = false;
  std::vector<TRecordBuffer*> view_;
  int cur_ = -1;
  bool bof_ = true, eof_ = true;
  std::uint64_t nextId_ = 1;        // fetched rows: 1, 2, 3... again on each open
  std::uint64_t nextInsertId_ = 1;  // rows added in memory (above kInsertedIds)
  bool modified_ = false;
  std::vector<rtl::Variant> editBackup_;
  TRecordBuffer* inserting_ = nullptr;
  TRecordBuffer* calcRecord_ = nullptr;  // record a filter, OnCalcFields or a peek looks at
  bool peeking_ = false;
  std::string filter_;
  bool filtered_ = false;
  int disableCount_ = 0;
  bool pendingChange_ = false;
  std::vector<TDataSource*> sources_;
};

inline const rtl::Variant& TField::Value() const {
  const TRecordBuffer* rec = dataSet_ ? dataSet_->ActiveBuffer() : nullptr;
  if (!rec || index_ < 0 || static_cast<size_t>(index_) >= rec->Values.size()) return NullValue();
  return rec->Values[static_cast<size_t>(index_)];
}

// Lets the fields of a dataset read another visible row for a while (a grid
// painting its rows, OnGetText included); nothing moves and no event fires.
// Fields cannot be assigned meanwhile.
class TRowPeek {
 public:
  TRowPeek(TDataSet& ds, int index) : ds_(ds), prev_(ds.calcRecord_), wasPeeking_(ds.peeking_) {
    TRecordBuffer* r = ds.RecordAt(index);
    if (!r) throw EDatabaseError("Record not found");
    ds.calcRecord_ = r;
    ds.peeking_ = true;
  }
  ~TRowPeek() {
    ds_.calcRecord_ = prev_;
    ds_.peeking_ = wasPeeking_;
  }
  TRowPeek(const TRowPeek&) = delete;
  TRowPeek& operator=(const TRowPeek&) = delete;

 private:
  TDataSet& ds_;
  TRecordBuffer* prev_;
  bool wasPeeking_;
};

// ------------------------------------------------------------ memory dataset
// Rows kept in memory only (RxMemoryData, client datasets): field definitions,
// insert/edit/delete, locate, filter, the same events as a query.
class TMemoryTable : public TDataSet {
 public:
  TFieldDefs& FieldDefs() { return defs_; }
  // Opens with no rows (the definitions, or the persistent fields when none).
  void CreateDataSet() { Open(); }
  // Removes every row, keeps the table open.
  void EmptyTable();
  // Puts the rows in the order of the fields ("A;B"), nulls first, equal rows as they were;
  // no field event fires. The cursor goes to the first row.
  void SortOnFields(const std::string& fields);

 protected:
  void InternalOpen() override;
  // The rows live here and nowhere else: refreshing only redraws them.
  bool RefetchesOnRefresh() const override { return false; }

 private:
  TFieldDefs defs_;
};

}  // namespace data
