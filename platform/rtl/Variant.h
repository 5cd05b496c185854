#pragma once
// One value type for field values, parameters and look-up results:
// null, integer, float, text (UTF-8), date-time or bytes; or empty, the state
// of a variant never given a value, which is not null.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace rtl {

using Bytes = std::vector<std::uint8_t>;

enum class VarType { Null, Integer, Float, Text, DateTime, Bytes, Empty };

// Text of a variant: up to 31 bytes kept inline, longer on the heap. Most
// field values (codes, names, states) fit, so reading a result set does not
// allocate per cell.
class VarText {
 public:
  VarText() noexcept { SetInline(0); }
  VarText(const char* p, size_t n) {
    if (n <= kInline) {
      if (n) std::memcpy(buf_, p, n);
      SetInline(n);
    } else {
      char* h = new char[n];
      std::memcpy(h, p, n);
      heap_.ptr = h;
      heap_.len = n;
      buf_[kTag] = kHeap;
    }
  }
  VarText(const VarText& o) : VarText(o.data(), o.size()) {}
  VarText(VarText&& o) noexcept {
    std::memcpy(static_cast<void*>(this), &o, sizeof *this);
    o.SetInline(0);
  }
  VarText& operator=(const VarText& o) {
    if (this != &o) *this = VarText(o);
    return *this;
  }
  VarText& operator=(VarText&& o) noexcept {
    if (this != &o) {
      Free();
      std::memcpy(static_cast<void*>(this), &o, sizeof *this);
      o.SetInline(0);
    }
    return *this;
  }
  ~VarText() { Free(); }

  const char* data() const { return OnHeap() ? heap_.ptr : buf_; }
  size_t size() const { return OnHeap() ? heap_.len : static_cast<unsigned char>(buf_[kTag]); }
  std::string_view view() const { return {data(), size()}; }
  std::string str() const { return std::string(data(), size()); }
  bool operator==(const VarText& o) const { return view() == o.view(); }

 private:
  static constexpr size_t kTag = 31;
  static constexpr size_t kInline = 31;
  static constexpr char kHeap = static_cast<char>(0xFF);
  bool OnHeap() const { return buf_[kTag] == kHeap; }
  void SetInline(size_t n) { buf_[kTag] = static_cast<char>(n); }
  void Free() {
    if (OnHeap()) delete[] heap_.ptr;
  }
  struct Heap {
    char* ptr;
    size_t len;
  };
  union {
    char buf_[32];
    Heap heap_;
  };
};

class Variant {
 public:
  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(int v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(long v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(long long v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(double v) : v_(v) {}
  Variant(bool v) : v_(static_cast<std::int64_t>(v ? 1 : 0)) {}
  Variant(const char* v) : v_(std::in_place_type<VarText>, v, std::strlen(v)) {}
  Variant(const std::string& v) : v_(std::in_place_type<VarText>, v.data(), v.size()) {}
  explicit Variant(std::string_view v) : v_(std::in_place_type<VarText>, v.data(), v.size()) {}
  Variant(TDateTime v) : v_(v) {}
  Variant(Bytes v) : v_(std::move(v)) {}

  // The empty (unassigned) state; a default-constructed variant is null.
  static Variant Unassigned() {
    Variant v;
    v.v_.emplace<EmptyTag>();
    return v;
  }

  VarType Type() const { return static_cast<VarType>(v_.index()); }
  bool IsNull() const { return v_.index() == 0; }
  bool IsEmpty() const { return Type() == VarType::Empty; }

  // Conversions follow the modules' habits: null (and empty) reads as 0 or "",
  // numbers are written with a decimal comma only by the formatting routines.
  std::int64_t AsInteger() const;  // throws EConvertError on text that is no number
  double AsFloat() const;          // throws EConvertError on text that is no number
  std::string AsString() const;    // dates as dd/mm/yyyy[ hh:nn:ss]
  TDateTime AsDateTime() const;    // throws EConvertError on text that is no date
  bool AsBoolean() const { return AsInteger() != 0; }
  const Bytes& AsBytes() const;  // throws EConvertError when not bytes
  // The text held, without a copy; nothing when the variant holds no text.
  std::optional<std::string_view> TextView() const {
    if (const VarText* t = std::get_if<VarText>(&v_)) return t->view();
    return std::nullopt;
  }

  bool operator==(const Variant& other) const = default;

 private:
  struct EmptyTag {
    bool operator==(const EmptyTag&) const = default;
  };
  std::variant<std::monostate, std::int64_t, double, VarText, TDateTime, Bytes, EmptyTag> v_;
};

}  // namespace rtl
