#include "platform/data/DB.h"
#include "platform/data/Names.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace data {
namespace {

const rtl::Variant kNull;

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitFields(const std::string& keys) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= keys.size()) {
    size_t semi = keys.find(';', start);
    std::string k = Trim(keys.substr(start, semi == std::string::npos ? semi : semi - start));
    if (!k.empty()) out.push_back(k);
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return out;
}

// -1, 0, 1; text compared as text, anything numeric as numbers.
int CompareValues(const rtl::Variant& a, const rtl::Variant& b, bool caseInsensitive) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
  bool aText = a.Type() == rtl::VarType::Text || a.Type() == rtl::VarType::Bytes;
  bool bText = b.Type() == rtl::VarType::Text || b.Type() == rtl::VarType::Bytes;
  if (!aText || !bText) {
    try {
      double x = a.AsFloat(), y = b.AsFloat();
      return x < y ? -1 : (x > y ? 1 : 0);
    } catch (const rtl::EConvertError&) {
    }
  }
  std::string x = a.AsString(), y = b.AsString();
  if (caseInsensitive) {
    x = UpperName(x);
    y = UpperName(y);
  }
  return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

bool KeyMatches(const rtl::Variant& field, const rtl::Variant& key, TLocateOptions opts) {
  bool ci = (opts & loCaseInsensitive) != 0;
  if ((opts & loPartialKey) && !field.IsNull() && key.Type() == rtl::VarType::Text) {
    std::string f = field.AsString(), k = key.AsString();
    if (ci) {
      f = UpperName(f);
      k = UpperName(k);
    }
    return f.compare(0, k.size(), k) == 0;
  }
  if (key.Type() == rtl::VarType::Text && key.AsString().empty()) return field.IsNull();
  return CompareValues(field, key, ci) == 0;
}

}  // namespace

// ------------------------------------------------------------------ errors
EDatabaseError::EDatabaseError(const std::string& message) : rtl::Exception(message) {
  size_t p = message.find("ORA-");
  if (p != std::string::npos) code_ = std::atoi(message.c_str() + p + 4);
}

// ------------------------------------------------------------- field types
rtl::Variant CoerceValue(const rtl::Variant& v, TFieldType t) {
  if (v.IsNull()) return v;
  if (v.IsEmpty()) return rtl::Variant();  // a field has no unassigned state: null
  bool isText = v.Type() == rtl::VarType::Text;
  if (isText && v.AsString().empty() && t != ftUnknown) return rtl::Variant();
  switch (t) {
    case ftUnknown:
      return v;
    case ftString:
    case ftFixedChar:
    case ftMemo:
    case ftOraClob:
      if (isText) return v;
      return rtl::Variant(v.AsString());
    case ftBoolean:
      if (isText) {
        std::string u = UpperName(Trim(v.AsString()));
        if (u == "TRUE" || u == "T") return rtl::Variant(1);
        if (u == "FALSE" || u == "F") return rtl::Variant(0);
      }
      return rtl::Variant(v.AsFloat() != 0.0 ? 1 : 0);
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
      if (v.Type() == rtl::VarType::Integer) return v;
      return rtl::Variant(static_cast<long long>(v.AsInteger()));
    case ftFloat:
    case ftCurrency:
    case ftBCD:
      if (v.Type() == rtl::VarType::Float) return v;
      return rtl::Variant(v.AsFloat());
    case ftDate:
    case ftTime:
    case ftDateTime:
      if (v.Type() == rtl::VarType::DateTime) return v;
      return rtl::Variant(v.AsDateTime());
    case ftBlob:
    case ftGraphic:
    case ftOraBlob:
      if (v.Type() == rtl::VarType::Bytes) return v;
      {
        std::string s = v.AsString();
        return rtl::Variant(rtl::Bytes(s.begin(), s.end()));
      }
  }
  return v;
}

TFieldType FieldTypeFromDecl(const std::string& declType, int* size) {
  std::string d = UpperName(Trim(declType));
  if (size) *size = 0;
  if (d.empty()) return ftUnknown;
  std::string base = d.substr(0, d.find('('));
  base = Trim(base);
  int p = -1, s = -1;
  size_t open = d.find('(');
  if (open != std::string::npos) {
    p = std::atoi(d.c_str() + open + 1);
    size_t comma = d.find(',', open);
    s = comma != std::string::npos ? std::atoi(d.c_str() + comma + 1) : 0;
  }
  if (base == "INTEGER" || base == "INT" || base == "SMALLINT" || base == "BIGINT")
    return ftInteger;
  if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
    if (p < 0 || s > 0) return ftFloat;
    return p <= 18 ? ftInteger : ftFloat;
  }
  if (base == "FLOAT" || base == "REAL" || base == "DOUBLE" || base == "DOUBLE PRECISION")
    return ftFloat;
  if (base == "DATE" || base == "DATETIME" || base.compare(0, 9, "TIMESTAMP") == 0)
    return ftDateTime;
  if (base == "CHAR" || base == "NCHAR") {
    if (size) *size = p > 0 ? p : 1;
    return ftFixedChar;
  }
  if (base.find("CHAR") != std::string::npos || base == "TEXT") {
    if (size) *size = p > 0 ? p : 0;
    return ftString;
  }
  if (base == "CLOB" || base == "NCLOB" || base == "LONG") return ftMemo;
  if (base == "BLOB" || base == "RAW" || base == "LONG RAW") return ftBlob;
  return ftUnknown;
}

// ------------------------------------------------------------ block cache
namespace {

// Blocks of datasets already gone, for the next dataset of the thread: a
// window that makes its list's query anew on every search takes the blocks of
// the last one instead of faulting fresh pages in. Bounded, oldest out first.
struct SpareBlocks {
  static constexpr size_t kMaxBytes = size_t(256) << 20;
  std::vector<TBlockCache::Block> blocks;
  size_t bytes = 0;
  ~SpareBlocks();
  void Keep(const TBlockCache::Block& b) {
    if (b.bytes > kMaxBytes) {
      ::operator delete(b.p, std::align_val_t(b.align));
      return;
    }
    blocks.push_back(b);
    bytes += b.bytes;
    size_t drop = 0;
    while (bytes > kMaxBytes) {
      const TBlockCache::Block& old = blocks[drop++];
      bytes -= old.bytes;
      ::operator delete(old.p, std::align_val_t(old.align));
    }
    blocks.erase(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  void* Take(size_t size, size_t align) {
    for (size_t i = blocks.size(); i-- > 0;) {
      if (blocks[i].bytes == size && blocks[i].align == align) {
        void* p = blocks[i].p;
        bytes -= size;
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i));
        return p;
      }
    }
    return nullptr;
  }
};

// Plain, so it can still be read by a dataset that outlives the thread's spares
// (a static one at exit): its blocks then go straight back to the system.
thread_local bool spareBlocksGone = false;

SpareBlocks::~SpareBlocks() {
  for (const TBlockCache::Block& b : blocks) ::operator delete(b.p, std::align_val_t(b.align));
  spareBlocksGone = true;
}

SpareBlocks* Spares() {
  if (spareBlocksGone) return nullptr;
  thread_local SpareBlocks spares;
  return &spares;
}

}  // namespace

TBlockCache::~TBlockCache() {
  SpareBlocks* spares = Spares();
  for (const Block& b : free_) {
    if (spares)
      spares->Keep(b);
    else
      ::operator delete(b.p, std::align_val_t(b.align));
  }
}

void* TBlockCache::do_allocate(size_t bytes, size_t align) {
  for (size_t i = 0; i < free_.size(); ++i) {
    if (free_[i].bytes == bytes && free_[i].align == align) {
      void* p = free_[i].p;
      free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
      return p;
    }
  }
  if (SpareBlocks* spares = Spares())
    if (void* p = spares->Take(bytes, align)) return p;
  return ::operator new(bytes, std::align_val_t(align));
}

void TBlockCache::do_deallocate(void* p, size_t bytes, size_t align) {
  free_.push_back(Block{p, bytes, align});
}

// -------------------------------------------------------------- parameters
void TParam::SetValue(const rtl::Variant& v) {
  if (type_ == ftUnknown) {
    switch (v.Type()) {
      case rtl::VarType::Integer:
        type_ = ftInteger;
        break;
      case rtl::VarType::Float:
        type_ = ftFloat;
        break;
      case rtl::VarType::Text:
        type_ = ftString;
        break;
      case rtl::VarType::DateTime:
        type_ = ftDateTime;
        break;
      case rtl::VarType::Bytes:
        type_ = ftBlob;
        break;
      case rtl::VarType::Null:
      case rtl::VarType::Empty:
        break;
    }
    value_ = v.IsEmpty() ? rtl::Variant() : v;
    return;
  }
  value_ = CoerceValue(v, type_);
}

rtl::Bytes TParam::AsBytes() const {
  if (value_.Type() == rtl::VarType::Bytes) return value_.AsBytes();
  std::string s = value_.AsString();
  return rtl::Bytes(s.begin(), s.end());
}

void TParam::SetAsString(const std::string& v) {
  type_ = ftString;
  value_ = v.empty() ? rtl::Variant() : rtl::Variant(v);
}
void TParam::SetAsInteger(std::int64_t v) {
  type_ = ftInteger;
  value_ = rtl::Variant(static_cast<long long>(v));
}
void TParam::SetAsFloat(double v) {
  type_ = ftFloat;
  value_ = rtl::Variant(v);
}
void TParam::SetAsCurrency(double v) {
  type_ = ftCurrency;
  value_ = rtl::Variant(v);
}
void TParam::SetAsDateTime(rtl::TDateTime v) {
  type_ = ftDateTime;
  value_ = rtl::Variant(v);
}
void TParam::SetAsDate(rtl::TDateTime v) {
  type_ = ftDate;
  value_ = rtl::Variant(rtl::DateOf(v));
}
void TParam::SetAsBoolean(bool v) {
  type_ = ftBoolean;
  value_ = rtl::Variant(v ? 1 : 0);
}
void TParam::SetAsBlob(const rtl::Bytes& v) {
  type_ = ftBlob;
  value_ = rtl::Variant(v);
}
void TParam::SetAsMemo(const std::string& v) {
  type_ = ftMemo;
  value_ = v.empty() ? rtl::Variant() : rtl::Variant(v);
}

void TParam::Assign(const TParam& other) {
  type_ = other.type_;
  paramType_ = other.paramType_;
  value_ = other.value_;
}

TParams::TParams(const TParams& other) {
  *this = other;
}

TParams& TParams::operator=(const TParams& other) {
  if (this == &other) return *this;
  items_.clear();
  for (const auto& p : other.items_) items_.push_back(std::make_unique<TParam>(*p));
  return *this;
}

TParam* TParams::FindParam(const std::string& name) const {
  std::string n = (!name.empty() && name[0] == ':') ? name.substr(1) : name;
  for (const auto& p : items_)
    if (SameName(p->Name(), n)) return p.get();
  return nullptr;
}

TParam* TParams::ParamByName(const std::string& name) const {
  TParam* p = FindParam(name);
  if (!p) throw EDatabaseError("Parameter '" + name + "' not found");
  return p;
}

TParam* TParams::CreateParam(TFieldType type, const std::string& name, TParamType paramType) {
  items_.push_back(std::make_unique<TParam>(name, type, paramType));
  return items_.back().get();
}

void TParams::AssignValues(const TParams& source) {
  for (const auto& p : items_)
    if (TParam* s = source.FindParam(p->Name())) p->Assign(*s);
}

// ------------------------------------------------------------------ fields
TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType type, int size, TFieldKind kind)
    : dataSet_(dataSet), name_(std::move(fieldName)), type_(type), size_(size), kind_(kind) {}

const rtl::Variant& TField::NullValue() {
  return kNull;
}

rtl::Variant TField::OldValue() const {
  const TRecordBuffer* rec = dataSet_ ? dataSet_->ActiveBuffer() : nullptr;
  if (!rec || index_ < 0) return rtl::Variant();
  size_t i = static_cast<size_t>(index_);
  if (!rec->Old.empty()) return rec->Old[i];
  if (dataSet_->State() == dsEdit && i < dataSet_->editBackup_.size())
    return dataSet_->editBackup_[i];
  if (rec->Status == usInserted) return rtl::Variant();
  return i < rec->Values.size() ? rec->Values[i] : rtl::Variant();
}

void TField::SetReadValue(const rtl::Variant& v) {
  TRecordBuffer* rec = dataSet_ ? dataSet_->ActiveBuffer() : nullptr;
  if (!rec || index_ < 0) return;
  const size_t i = static_cast<size_t>(index_);
  const rtl::Variant valor = CoerceValue(v, type_);
  if (i < rec->Values.size()) rec->Values[i] = valor;
  if (i < rec->Old.size()) rec->Old[i] = valor;
  if (dataSet_->State() == dsEdit && i < dataSet_->editBackup_.size())
    dataSet_->editBackup_[i] = valor;
  dataSet_->FieldRead(*this);
}

bool TField::IsNull() const {
  return Value().IsNull();
}
std::string TField::AsString() const {
  return Value().AsString();
}
std::int64_t TField::AsInteger() const {
  return Value().AsInteger();
}
double TField::AsFloat() const {
  return Value().AsFloat();
}
rtl::TDateTime TField::AsDateTime() const {
  return Value().AsDateTime();
}
bool TField::AsBoolean() const {
  const rtl::Variant& v = Value();
  if (v.Type() == rtl::VarType::Text) {
    std::string u = UpperName(Trim(v.AsString()));
    if (u == "TRUE" || u == "T" || u == "S") return true;
    if (u == "FALSE" || u == "F" || u == "N") return false;
  }
  return v.AsFloat() != 0.0;
}
rtl::Bytes TField::AsBytes() const {
  const rtl::Variant& v = Value();
  if (v.Type() == rtl::VarType::Bytes) return v.AsBytes();
  std::string s = v.AsString();
  return rtl::Bytes(s.begin(), s.end());
}

void TField::SetValue(const rtl::Variant& v) {
  if (!dataSet_) throw EDatabaseError("Field '" + name_ + "' has no dataset");
  dataSet_->FieldChanged(*this, v);
}
void TField::SetAsString(const std::string& v) {
  SetValue(rtl::Variant(v));
}
void TField::SetAsInteger(std::int64_t v) {
  SetValue(rtl::Variant(static_cast<long long>(v)));
}
void TField::SetAsFloat(double v) {
  SetValue(rtl::Variant(v));
}
void TField::SetAsDateTime(rtl::TDateTime v) {
  SetValue(rtl::Variant(v));
}
void TField::SetAsBoolean(bool v) {
  SetValue(rtl::Variant(v ? 1 : 0));
}
void TField::SetAsBytes(const rtl::Bytes& v) {
  SetValue(rtl::Variant(v));
}

std::string TField::Text() const {
  std::string t = AsString();
  if (OnGetText) OnGetText(const_cast<TField&>(*this), t, false);
  return t;
}

void TField::SetText(const std::string& v) {
  if (OnSetText)
    OnSetText(*this, v);
  else
    SetAsString(v);
}

void TField::SetDisplayFormat(const std::string& v) {
  if (v == displayFormat_) return;
  displayFormat_ = v;
  if (dataSet_ && dataSet_->Active()) dataSet_->FieldShownAnew(*this);
}

std::string TField::DisplayText() const {
  // A display format shapes numbers and dates as grids and labels show them (a computed
  // column takes the type of the value it holds).
  const rtl::Variant& v = Value();
  std::string t;
  if (displayFormat_.empty() || v.IsNull())
    t = AsString();
  else if (IsDateType(type_) || v.Type() == rtl::VarType::DateTime)
    t = rtl::FormatDateTime(displayFormat_, AsDateTime());
  else if (IsIntegerType(type_) || IsFloatType(type_) || v.Type() == rtl::VarType::Integer ||
           v.Type() == rtl::VarType::Float)
    t = rtl::FormatFloat(displayFormat_, AsFloat());
  else
    t = AsString();
  if (OnGetText) OnGetText(const_cast<TField&>(*this), t, true);
  return t;
}

TField* TFields::FindField(const std::string& name) const {
  for (TField* f : items_)
    if (SameName(f->FieldName(), name)) return f;
  return nullptr;
}

void TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
  items_.push_back(TFieldDef{name, type, size, required});
}

int TFieldDefs::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (SameName(items_[i].Name, name)) return static_cast<int>(i);
  return -1;
}

// ------------------------------------------------------------ data links
TDataLink::~TDataLink() {
  SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* source) {
  if (source_ == source) return;
  if (source_) {
    auto& l = source_->links_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
  }
  source_ = source;
  if (source_) source_->links_.push_back(this);
  ActiveChanged();
}

TDataSet* TDataLink::DataSet() const {
  return source_ ? source_->DataSet() : nullptr;
}
bool TDataLink::Active() const {
  return DataSet() && DataSet()->Active();
}
bool TDataLink::Editing() const {
  return DataSet() && DataSet()->Editing();
}

TDataSource::~TDataSource() {
  // The source's own handlers belong to a window that may be going too; only the controls
  // are told, as the source leaves them.
  OnDataChange = nullptr;
  OnStateChange = nullptr;
  OnUpdateData = nullptr;
  if (dataSet_) {
    auto& s = dataSet_->sources_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    dataSet_ = nullptr;
  }
  std::vector<TDataLink*> links = std::move(links_);
  links_.clear();
  for (TDataLink* l : links) l->source_ = nullptr;
  for (TDataLink* l : links) l->ActiveChanged();
}

void TDataSource::DataSetDestroyed() {
  dataSet_ = nullptr;
  // By index: a control may let go of the source while being told.
  for (size_t i = 0; i < links_.size(); ++i) links_[i]->ActiveChanged();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet_ == dataSet) return;
  if (dataSet_) {
    auto& s = dataSet_->sources_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->sources_.push_back(this);
  Notify(Event::Active, 0, nullptr);
}

void TDataSource::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Notify(Event::Active, 0, nullptr);
}

TDataSetState TDataSource::State() const {
  return (dataSet_ && enabled_) ? dataSet_->State() : dsInactive;
}

void TDataSource::Edit() {
  if (AutoEdit && dataSet_ && dataSet_->State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::Notify(Event e, int info, TField* field) {
  if (!enabled_ && e != Event::Active) return;
  for (size_t i = 0; i < links_.size(); ++i) {
    TDataLink* l = links_[i];
    switch (e) {
      case Event::Active:
        l->ActiveChanged();
        break;
      case Event::Changed:
        l->DataSetChanged();
        break;
      case Event::Scrolled:
        l->DataSetScrolled(info);
        break;
      case Event::Record:
        l->RecordChanged(field);
        break;
      case Event::State:
        l->EditingChanged();
        break;
      case Event::UpdateData:
        l->UpdateData();
        break;
    }
  }
  switch (e) {
    case Event::Active:
    case Event::State:
      if (OnStateChange) OnStateChange(*this);
      if (e == Event::Active && OnDataChange) OnDataChange(*this, nullptr);
      break;
    case Event::Changed:
    case Event::Scrolled:
    case Event::Record:
      if (OnDataChange) OnDataChange(*this, field);
      break;
    case Event::UpdateData:
      if (OnUpdateData) OnUpdateData(*this);
      break;
  }
}

// ----------------------------------------------------------------- dataset
TDataSet::TDataSet() = default;

TDataSet::~TDataSet() {
  // The controls bound through the sources show no data from here on.
  std::vector<TDataSource*> sources = std::move(sources_);
  sources_.clear();
  for (TDataSource* s : sources) s->DataSetDestroyed();
  FreeRecords();  // the arena frees memory, not what the values own
}

void TDataSet::Error(const std::string& text) const {
  throw EDatabaseError(name_.empty() ? text : name_ + ": " + text);
}

void TDataSet::DataEvent(TDataSource::Event e, int info, TField* field) {
  if (disableCount_ > 0) {
    pendingChange_ = true;
    return;
  }
  // By index: a listener may detach itself while being told.
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Notify(e, info, field);
}

void TDataSet::SetState(TDataSetState s) {
  if (state_ == s) return;
  bool activeChanged = (state_ == dsInactive) != (s == dsInactive);
  state_ = s;
  DataEvent(activeChanged ? TDataSource::Event::Active : TDataSource::Event::State);
}

void TDataSet::Open() {
  if (Active()) return;
  DoNotify(BeforeOpen);
  FreeRecords();
  nextId_ = 1;
  view_.clear();
  cur_ = -1;
  modified_ = false;
  try {
    InternalOpen();
  } catch (...) {
    FreeRecords();
    KeepPersistentFieldsOnly();
    throw;
  }
  if (hasCalcFields_)
    for (auto& r : store_) CalculateFields(*r);
  BuildView();
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  SetState(dsBrowse);
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterOpen);
  if (!IsEmpty()) DoNotify(AfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  DoNotify(BeforeClose);
  if (state_ == dsEdit || state_ == dsInsert) {
    inserting_ = nullptr;
  }
  InternalClose();
  view_.clear();
  FreeRecords();
  cur_ = -1;
  bof_ = eof_ = true;
  modified_ = false;
  KeepPersistentFieldsOnly();
  SetState(dsInactive);
  DoNotify(AfterClose);
}

void TDataSet::Refresh() {
  if (!Active()) return;
  CheckBrowseMode();
  DoNotify(BeforeRefresh);
  if (!RefetchesOnRefresh()) {
    DataEvent(TDataSource::Event::Changed);
    DoNotify(AfterRefresh);
    return;
  }
  TBookmark b = GetBookmark();
  int old = cur_;
  FreeRecords();
  cur_ = -1;
  nextId_ = 1;
  try {
    InternalOpen();
  } catch (...) {
    FreeRecords();
    bof_ = eof_ = true;
    DataEvent(TDataSource::Event::Changed);
    throw;
  }
  if (hasCalcFields_)
    for (TRecordBuffer* r : store_) CalculateFields(*r);
  BuildView();
  // The same place in the new rows: the bookmark of a fetched row is its place.
  int i = b.Valid() ? IndexOfId(b.Id) : -1;
  if (i < 0) i = std::min(std::max(old, 0), static_cast<int>(view_.size()) - 1);
  cur_ = view_.empty() ? -1 : i;
  bof_ = eof_ = view_.empty();
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterRefresh);
}

void TDataSet::KeepPersistentFieldsOnly() {
  fields_.items_.clear();
  for (auto& f : persistent_) {  // declared fields stay reachable while closed
    f->index_ = static_cast<int>(fields_.items_.size());
    fields_.items_.push_back(f.get());
  }
}

TField* TDataSet::FindField(const std::string& name) const {
  return fields_.FindField(name);
}

TField* TDataSet::FieldByName(const std::string& name) const {
  TField* f = fields_.FindField(name);
  if (!f) Error("Field '" + name + "' not found");
  return f;
}

TField* TDataSet::AddField(const std::string& name, TFieldType type, int size, TFieldKind kind) {
  if (Active()) Error("Cannot perform this operation on an open dataset");
  boundValid_ = false;
  persistent_.push_back(std::make_unique<TField>(this, name, type, size, kind));
  TField* f = persistent_.back().get();
  f->index_ = static_cast<int>(fields_.items_.size());
  fields_.items_.push_back(f);  // reachable by name before open, as declared
  return f;
}

const std::vector<int>& TDataSet::BindColumns(const std::vector<ColumnInfo>& columns) {
  if (boundValid_ && columns == boundColumns_) {  // reopened with the same layout
    fields_.items_.assign(boundFields_.begin(), boundFields_.end());
    return boundSlots_;
  }
  boundValid_ = false;
  fields_.items_.clear();
  hasCalcFields_ = false;
  for (auto& f : persistent_) {
    f->index_ = static_cast<int>(fields_.items_.size());
    fields_.items_.push_back(f.get());
    if (f->kind_ == fkCalculated) hasCalcFields_ = true;
  }
  std::vector<std::unique_ptr<TField>> keep;
  std::vector<int> slots;
  slots.reserve(columns.size());
  for (const ColumnInfo& c : columns) {
    TField* f = nullptr;
    for (auto& p : persistent_)
      if (p->kind_ == fkData && SameName(p->name_, c.Name)) f = p.get();
    if (!f) {
      for (auto& d : dynamic_)
        if (d && d->name_ == c.Name) {
          d->type_ = c.Type;
          d->size_ = c.Size;
          keep.push_back(std::move(d));
          break;
        }
      if (keep.empty() || keep.back()->name_ != c.Name)
        keep.push_back(std::make_unique<TField>(this, c.Name, c.Type, c.Size));
      f = keep.back().get();
      if (fields_.FindField(c.Name)) {  // duplicate column name: later one is hidden
        slots.push_back(-1);
        continue;
      }
      f->index_ = static_cast<int>(fields_.items_.size());
      fields_.items_.push_back(f);
    } else if (f->type_ == ftUnknown) {
      f->type_ = c.Type;
    }
    slots.push_back(f->index_);
  }
  for (auto& p : persistent_)
    if (p->kind_ == fkData && std::find(slots.begin(), slots.end(), p->index_) == slots.end())
      Error("Field '" + p->name_ + "' not found");
  dynamic_ = std::move(keep);
  boundColumns_ = columns;
  boundSlots_ = std::move(slots);
  boundFields_ = fields_.items_;
  boundValid_ = true;
  return boundSlots_;
}

constexpr std::uint64_t kInsertedIds = std::uint64_t(1) << 48;

void TDataSet::ClearFieldModified() {
  for (TField* f : fields_.items_) f->modified_ = false;
}

TRecordBuffer* TDataSet::NewRecord(bool inserted) {
  // The record and its values in one block: one arena call a row.
  static_assert(sizeof(TRecordBuffer) % alignof(rtl::Variant) == 0 &&
                alignof(TRecordBuffer) >= alignof(rtl::Variant));
  const size_t n = fields_.items_.size();
  void* mem =
      arena_.allocate(sizeof(TRecordBuffer) + n * sizeof(rtl::Variant), alignof(TRecordBuffer));
  auto* r = new (mem) TRecordBuffer(&arena_);
  made_.push_back(r);
  r->Values.AdoptNulls(reinterpret_cast<rtl::Variant*>(r + 1), n);
  r->Id = inserted ? kInsertedIds + nextInsertId_++ : nextId_++;
  return r;
}

void TDataSet::FreeRecords() {
  store_.clear();
  deleted_.clear();
  view_.clear();
  for (TRecordBuffer* r : made_) r->~TRecordBuffer();
  made_.clear();
  arena_.release();
}

TRecordBuffer& TDataSet::AppendRow() {
  TRecordBuffer* r = NewRecord();
  store_.push_back(r);
  return *r;
}

void TDataSet::ReserveRows(size_t n) {
  store_.reserve(n);
}

void TDataSet::CalculateFields(TRecordBuffer& rec) {
  if (!hasCalcFields_) return;
  for (TField* f : fields_.items_)
    if (f->kind_ == fkCalculated) rec.Values[static_cast<size_t>(f->index_)] = rtl::Variant();
  if (!OnCalcFields) return;
  TRecordBuffer* prevRec = calcRecord_;
  TDataSetState prevState = state_;
  calcRecord_ = &rec;
  state_ = dsCalcFields;
  try {
    OnCalcFields(*this);
  } catch (...) {
    calcRecord_ = prevRec;
    state_ = prevState;
    throw;
  }
  calcRecord_ = prevRec;
  state_ = prevState;
}

bool TDataSet::PassesFilter(TRecordBuffer& rec) {
  if (!filtered_) return true;
  if (!filter_.empty()) {
    // FIELD op value [AND ...]
    std::string text = filter_;
    std::string u = UpperName(text);
    size_t start = 0;
    while (start < text.size()) {
      size_t andPos = u.find(" AND ", start);
      std::string cond =
          Trim(text.substr(start, andPos == std::string::npos ? andPos : andPos - start));
      start = andPos == std::string::npos ? text.size() : andPos + 5;
      static const char* ops[] = {"<>", "<=", ">=", "=", "<", ">"};
      size_t opPos = std::string::npos;
      std::string op;
      for (const char* o : ops) {
        size_t p = cond.find(o);
        if (p != std::string::npos && (opPos == std::string::npos || p < opPos ||
                                       (p == opPos && std::string(o).size() > op.size()))) {
          opPos = p;
          op = o;
        }
      }
      if (opPos == std::string::npos) Error("Invalid filter: " + filter_);
      std::string name = Trim(cond.substr(0, opPos));
      if (name.size() > 1 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
      std::string val = Trim(cond.substr(opPos + op.size()));
      TField* f = FieldByName(name);
      const rtl::Variant& fv = std::as_const(rec.Values)[static_cast<size_t>(f->index_)];
      rtl::Variant key;
      bool partial = false;
      if (val.size() >= 2 && val.front() == '\'' && val.back() == '\'') {
        std::string s;
        for (size_t i = 1; i + 1 < val.size(); ++i) {
          s += val[i];
          if (val[i] == '\'' && val[i + 1] == '\'') ++i;
        }
        if (!s.empty() && s.back() == '*') {
          partial = true;
          s.pop_back();
        }
        key = rtl::Variant(s);
      } else if (UpperName(val) != "NULL") {
        key = rtl::Variant(val);
      }
      bool ok;
      if (partial && (op == "=" || op == "<>")) {
        bool m = KeyMatches(
            fv, key, FilterCaseInsensitive ? (loPartialKey | loCaseInsensitive) : loPartialKey);
        ok = (op == "=") == m;
      } else {
        int c = (key.IsNull() || (key.Type() == rtl::VarType::Text && key.AsString().empty()))
                    ? (fv.IsNull() ? 0 : 1)
                    : CompareValues(fv, key, FilterCaseInsensitive);
        if (op == "=")
          ok = c == 0;
        else if (op == "<>")
          ok = c != 0;
        else if (op == "<")
          ok = c < 0;
        else if (op == ">")
          ok = c > 0;
        else if (op == "<=")
          ok = c <= 0;
        else
          ok = c >= 0;
      }
      if (!ok) return false;
    }
  }
  if (OnFilterRecord) {
    bool accept = true;
    TRecordBuffer* prevRec = calcRecord_;
    TDataSetState prevState = state_;
    calcRecord_ = &rec;
    state_ = dsFilter;
    try {
      OnFilterRecord(*this, accept);
    } catch (...) {
      calcRecord_ = prevRec;
      state_ = prevState;
      throw;
    }
    calcRecord_ = prevRec;
    state_ = prevState;
    return accept;
  }
  return true;
}

void TDataSet::BuildView() {
  view_.clear();
  view_.reserve(store_.size());
  if (!filtered_) {
    view_ = store_;
    return;
  }
  for (TRecordBuffer* r : store_)
    if (PassesFilter(*r)) view_.push_back(r);
}

void TDataSet::Resync(bool keepPosition) {
  std::uint64_t id = (keepPosition && ActiveBuffer()) ? ActiveBuffer()->Id : 0;
  int old = cur_;
  BuildView();
  int i = id ? IndexOfId(id) : -1;
  if (i < 0) i = std::min(std::max(old, 0), static_cast<int>(view_.size()) - 1);
  cur_ = view_.empty() ? -1 : i;
  bof_ = cur_ <= 0;
  eof_ = view_.empty();
  DataEvent(TDataSource::Event::Changed);
}

int TDataSet::IndexOfId(std::uint64_t id) const {
  for (size_t i = 0; i < view_.size(); ++i)
    if (view_[i]->Id == id) return static_cast<int>(i);
  return -1;
}

void TDataSet::SetFilter(const std::string& text) {
  filter_ = text;
  if (Active() && filtered_) {
    CheckBrowseMode();
    Resync(true);
    First();
  }
}

void TDataSet::SetFiltered(bool v) {
  if (filtered_ == v) return;
  filtered_ = v;
  if (Active()) {
    CheckBrowseMode();
    Resync(true);
    First();
  }
}

// Navigation
void TDataSet::First() {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  CheckBrowseMode();
  DoNotify(BeforeScroll);
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterScroll);
}

void TDataSet::Last() {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  CheckBrowseMode();
  DoNotify(BeforeScroll);
  cur_ = static_cast<int>(view_.size()) - 1;
  eof_ = true;
  bof_ = view_.empty();
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterScroll);
}

void TDataSet::Next() {
  MoveBy(1);
}
void TDataSet::Prior() {
  MoveBy(-1);
}

int TDataSet::MoveBy(int distance) {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  CheckBrowseMode();
  int moved = 0;
  DoNotify(BeforeScroll);
  if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
    bof_ = eof_ = false;
    int n = static_cast<int>(view_.size());
    int target = cur_ + distance;
    if (target >= n) {
      target = n - 1;
      eof_ = true;
    }
    if (target < 0) {
      target = 0;
      bof_ = true;
    }
    if (n == 0) {
      target = -1;
      bof_ = eof_ = true;
    }
    moved = target - cur_;
    cur_ = target;
    if (moved != 0) DataEvent(TDataSource::Event::Scrolled, moved);
    DoNotify(AfterScroll);
  }
  return moved;
}

void TDataSet::MoveTo(int index, bool fireEvents) {
  CheckBrowseMode();
  if (fireEvents) DoNotify(BeforeScroll);
  cur_ = index;
  bof_ = eof_ = false;
  DataEvent(TDataSource::Event::Changed);
  if (fireEvents) DoNotify(AfterScroll);
}

void TDataSet::SetRecNo(int recNo) {
  if (recNo < 1 || recNo > RecordCount() || recNo == RecNo()) return;
  MoveTo(recNo - 1, true);
}

bool TDataSet::Locate(const std::string& keyFields, const std::vector<rtl::Variant>& values,
                      TLocateOptions options) {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  CheckBrowseMode();
  std::vector<std::string> names = SplitFields(keyFields);
  if (names.size() != values.size()) Error("Locate: wrong number of key values");
  std::vector<size_t> idx;
  for (const auto& n : names) idx.push_back(static_cast<size_t>(FieldByName(n)->index_));
  DoNotify(BeforeScroll);
  for (size_t i = 0; i < view_.size(); ++i) {
    bool ok = true;
    for (size_t k = 0; k < idx.size() && ok; ++k)
      ok = KeyMatches(std::as_const(view_[i]->Values)[idx[k]], values[k], options);
    if (ok) {
      cur_ = static_cast<int>(i);
      bof_ = eof_ = false;
      DataEvent(TDataSource::Event::Changed);
      DoNotify(AfterScroll);
      return true;
    }
  }
  return false;
}

rtl::Variant TDataSet::Lookup(const std::string& keyFields, const std::vector<rtl::Variant>& values,
                              const std::string& resultField) {
  std::vector<std::string> names = SplitFields(keyFields);
  if (names.size() != values.size()) Error("Lookup: wrong number of key values");
  std::vector<size_t> idx;
  for (const auto& n : names) idx.push_back(static_cast<size_t>(FieldByName(n)->index_));
  size_t res = static_cast<size_t>(FieldByName(resultField)->index_);
  for (const TRecordBuffer* r : view_) {
    bool ok = true;
    for (size_t k = 0; k < idx.size() && ok; ++k) ok = KeyMatches(r->Values[idx[k]], values[k], 0);
    if (ok) return r->Values[res];
  }
  return rtl::Variant();
}

TBookmark TDataSet::GetBookmark() const {
  TRecordBuffer* r = (cur_ >= 0 && cur_ < static_cast<int>(view_.size()))
                         ? view_[static_cast<size_t>(cur_)]
                         : nullptr;
  return TBookmark{r ? r->Id : 0};
}

void TDataSet::GotoBookmark(const TBookmark& b) {
  int i = b.Valid() ? IndexOfId(b.Id) : -1;
  if (i < 0) Error("Record not found");
  MoveTo(i, true);
}

bool TDataSet::BookmarkValid(const TBookmark& b) const {
  return b.Valid() && IndexOfId(b.Id) >= 0;
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
  int x = IndexOfId(a.Id), y = IndexOfId(b.Id);
  return x < y ? -1 : (x > y ? 1 : 0);
}

void TDataSet::DisableControls() {
  if (disableCount_++ == 0) {
    pendingChange_ = false;
    wasActive_ = Active();
  }
}

void TDataSet::EnableControls() {
  if (disableCount_ == 0) return;
  if (--disableCount_ == 0 && pendingChange_) {
    pendingChange_ = false;
    if (wasActive_ != Active())
      DataEvent(TDataSource::Event::Active);
    else
      DataEvent(TDataSource::Event::Changed);
  }
}

// Editing
bool TDataSet::CanModify() const {
  return !ReadOnly && InternalCanModify();
}

TUpdateStatus TDataSet::UpdateStatus() const {
  TRecordBuffer* r = ActiveBuffer();
  return r ? r->Status : usUnmodified;
}

void TDataSet::CheckBrowseMode() {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  if (state_ == dsEdit || state_ == dsInsert) {
    DataEvent(TDataSource::Event::UpdateData);
    if (modified_)
      Post();
    else
      Cancel();
  }
}

void TDataSet::UpdateRecord() {
  if (state_ == dsEdit || state_ == dsInsert) DataEvent(TDataSource::Event::UpdateData);
}

void TDataSet::Edit() {
  if (state_ == dsEdit || state_ == dsInsert) return;
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  if (view_.empty()) {
    Insert();
    return;
  }
  if (!CanModify()) Error("Cannot modify a read-only dataset");
  DoNotify(BeforeEdit);
  const auto& vals = ActiveBuffer()->Values;
  editBackup_.assign(vals.begin(), vals.end());
  ClearFieldModified();
  modified_ = false;
  SetState(dsEdit);
  DataEvent(TDataSource::Event::Record);
  DoNotify(AfterEdit);
}

void TDataSet::BeginInsertAppend(bool append) {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  CheckBrowseMode();
  if (!CanModify()) Error("Cannot modify a read-only dataset");
  DoNotify(BeforeInsert);
  DoNotify(BeforeScroll);
  TRecordBuffer* raw = NewRecord(true);
  raw->Status = usInserted;
  ClearFieldModified();
  int pos = append ? static_cast<int>(view_.size()) : std::max(cur_, 0);
  if (append || view_.empty()) {
    store_.push_back(raw);
  } else {
    TRecordBuffer* before = view_[static_cast<size_t>(pos)];
    store_.insert(std::find(store_.begin(), store_.end(), before), raw);
  }
  view_.insert(view_.begin() + pos, raw);
  cur_ = pos;
  inserting_ = raw;
  bof_ = eof_ = false;
  SetState(dsInsert);
  modified_ = false;
  try {
    DoNotify(OnNewRecord);
  } catch (...) {
    Cancel();
    throw;
  }
  modified_ = false;
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterInsert);
  DoNotify(AfterScroll);
}

void TDataSet::Insert() {
  BeginInsertAppend(false);
}
void TDataSet::Append() {
  BeginInsertAppend(true);
}

void TDataSet::Post() {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  DataEvent(TDataSource::Event::UpdateData);
  if (state_ != dsEdit && state_ != dsInsert) return;
  DoNotify(BeforePost);
  TRecordBuffer* rec = ActiveBuffer();
  for (TField* f : fields_.items_)
    if (f->required_ && f->kind_ == fkData && rec->Values[static_cast<size_t>(f->index_)].IsNull())
      Error("Field '" + f->DisplayLabel() + "' must have a value");
  bool inserted = state_ == dsInsert;
  InternalPost(*rec, inserted);
  CalculateFields(*rec);
  inserting_ = nullptr;
  editBackup_.clear();
  modified_ = false;
  ClearFieldModified();
  SetState(dsBrowse);
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterPost);
}

void TDataSet::InternalPost(TRecordBuffer& rec, bool) {
  rec.Status = usUnmodified;
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  DoNotify(BeforeCancel);
  if (state_ == dsInsert && inserting_) {
    TRecordBuffer* raw = inserting_;
    view_.erase(std::remove(view_.begin(), view_.end(), raw), view_.end());
    store_.erase(std::remove(store_.begin(), store_.end(), raw), store_.end());
    inserting_ = nullptr;
    if (cur_ >= static_cast<int>(view_.size())) cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = view_.empty();
    bof_ = view_.empty() || cur_ == 0;
  } else if (TRecordBuffer* rec = ActiveBuffer()) {
    if (!editBackup_.empty()) rec->Values.assign(editBackup_.begin(), editBackup_.end());
  }
  editBackup_.clear();
  modified_ = false;
  ClearFieldModified();
  SetState(dsBrowse);
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterCancel);
}

void TDataSet::InternalDelete(TRecordBuffer&) {}

void TDataSet::Delete() {
  if (!Active()) Error("Cannot perform this operation on a closed dataset");
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (view_.empty()) Error("Cannot perform this operation on an empty dataset");
  if (!CanModify()) Error("Cannot modify a read-only dataset");
  DataEvent(TDataSource::Event::UpdateData);
  DoNotify(BeforeDelete);
  DoNotify(BeforeScroll);
  TRecordBuffer* rec = ActiveBuffer();
  if (state_ == dsEdit && !editBackup_.empty())
    rec->Values.assign(editBackup_.begin(), editBackup_.end());
  InternalDelete(*rec);
  store_.erase(std::find(store_.begin(), store_.end(), rec));
  view_.erase(view_.begin() + cur_);
  if (rec->Status == usDeleted) deleted_.push_back(rec);
  if (cur_ >= static_cast<int>(view_.size())) cur_ = static_cast<int>(view_.size()) - 1;
  bof_ = view_.empty() || cur_ == 0;
  eof_ = view_.empty();
  editBackup_.clear();
  modified_ = false;
  SetState(dsBrowse);
  DataEvent(TDataSource::Event::Changed);
  DoNotify(AfterDelete);
  DoNotify(AfterScroll);
}

void TDataSet::FieldShownAnew(TField& f) {
  DataEvent(TDataSource::Event::Record, 0, &f);
}

void TDataSet::TakeStoredValue(TField* field, const rtl::Variant& v) {
  TRecordBuffer* rec = ActiveBuffer();
  if (!field || !rec || field->kind_ != fkData || peeking_) return;
  const auto i = static_cast<size_t>(field->index_);
  const rtl::Variant valor = CoerceValue(v, field->type_);
  rec->Values[i] = valor;
  if (i < rec->Old.size()) rec->Old[i] = valor;
  if (Editing() && i < editBackup_.size()) editBackup_[i] = valor;
  if (hasCalcFields_) CalculateFields(*rec);
  FieldShownAnew(*field);
}

void TDataSet::FieldRead(TField& f) {
  DataEvent(TDataSource::Event::Record, 0, &f);
}

void TDataSet::FieldChanged(TField& f, const rtl::Variant& v) {
  if (state_ == dsCalcFields || state_ == dsFilter) {
    if (state_ == dsCalcFields && f.kind_ == fkCalculated && calcRecord_)
      calcRecord_->Values[static_cast<size_t>(f.index_)] = CoerceValue(v, f.type_);
    else
      Error("Field '" + f.name_ + "' cannot be modified");
    return;
  }
  if (state_ != dsEdit && state_ != dsInsert) Error("Dataset not in edit or insert mode");
  if (peeking_) Error("Field '" + f.name_ + "' cannot be modified while another row is read");
  if (f.readOnly_) Error("Field '" + f.DisplayLabel() + "' cannot be modified");
  TRecordBuffer* rec = ActiveBuffer();
  if (!rec) Error("Dataset not in edit or insert mode");
  rtl::Variant& slot = rec->Values[static_cast<size_t>(f.index_)];
  rtl::Variant before = slot;
  slot = CoerceValue(v, f.type_);
  if (f.OnValidate) {
    try {
      f.OnValidate(f);
    } catch (...) {
      slot = before;
      throw;
    }
  }
  if (f.kind_ == fkData) modified_ = true;
  f.modified_ = true;
  if (hasCalcFields_ && f.kind_ == fkData) CalculateFields(*rec);
  if (f.OnChange) f.OnChange(f);
  DataEvent(TDataSource::Event::Record, 0, &f);
}

// ---------------------------------------------------------- memory dataset
std::vector<TDataSet::ColumnInfo> TDataSet::PersistentColumns() const {
  std::vector<ColumnInfo> cols;
  for (const auto& f : persistent_)
    if (f->kind_ == fkData) cols.push_back(ColumnInfo{f->name_, f->type_, f->size_});
  return cols;
}

void TMemoryTable::InternalOpen() {
  if (defs_.Count() == 0) {
    BindColumns(PersistentColumns());
    return;
  }
  std::vector<ColumnInfo> cols;
  for (const TFieldDef& d : defs_.Items()) cols.push_back(ColumnInfo{d.Name, d.DataType, d.Size});
  BindColumns(cols);
  for (const TFieldDef& d : defs_.Items())
    if (d.Required) FieldByName(d.Name)->SetRequired(true);
}

void TMemoryTable::EmptyTable() {
  if (!Active()) return;
  Cancel();
  Rows().clear();
  DeletedRows().clear();
  Resync(false);
  First();
}

void TMemoryTable::SortOnFields(const std::string& fields) {
  if (!Active()) return;
  CheckBrowseMode();
  std::vector<int> slots;
  std::size_t inicio = 0;
  while (inicio <= fields.size()) {
    std::size_t fim = fields.find(';', inicio);
    if (fim == std::string::npos) fim = fields.size();
    const std::string nome = rtl::Trim(fields.substr(inicio, fim - inicio));
    if (!nome.empty()) slots.push_back(FieldByName(nome)->Index());
    inicio = fim + 1;
  }
  auto menor = [](const rtl::Variant& a, const rtl::Variant& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && !b.IsNull();
    if (a.Type() == rtl::VarType::Text || b.Type() == rtl::VarType::Text)
      return a.AsString() < b.AsString();
    return a.AsFloat() < b.AsFloat();
  };
  std::stable_sort(Rows().begin(), Rows().end(),
                   [&](const TRecordBuffer* x, const TRecordBuffer* y) {
                     for (int s : slots) {
                       const rtl::Variant& a = x->Values[static_cast<std::size_t>(s)];
                       const rtl::Variant& b = y->Values[static_cast<std::size_t>(s)];
                       if (menor(a, b)) return true;
                       if (menor(b, a)) return false;
                     }
                     return false;
                   });
  Resync(false);
  First();
}

void TDataSet::PeekRow(int index) {
  calcRecord_ = (index >= 0 && index < static_cast<int>(view_.size()))
                    ? view_[static_cast<size_t>(index)]
                    : nullptr;
}

void TDataSet::EndPeek() {
  calcRecord_ = nullptr;
}

TBookmark TDataSet::BookmarkAt(int index) const {
  if (index < 0 || index >= static_cast<int>(view_.size())) return TBookmark{};
  return TBookmark{view_[static_cast<size_t>(index)]->Id};
}

int TDataSet::IndexOfBookmark(const TBookmark& b) const {
  return b.Valid() ? IndexOfId(b.Id) : -1;
}

}  // namespace data
