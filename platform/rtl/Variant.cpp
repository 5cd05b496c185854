#include "platform/rtl/Variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {
namespace {

double ParseNumber(const std::string& s) {
  std::string t;
  for (char c : s) t += (c == ',') ? '.' : c;
  size_t b = t.find_first_not_of(' ');
  size_t e = t.find_last_not_of(' ');
  if (b == std::string::npos) throw EConvertError("'" + s + "' não é um número válido");
  t = t.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0') throw EConvertError("'" + s + "' não é um número válido");
  return v;
}

// A whole number a 64-bit integer holds, or the conversion error.
std::int64_t WholeNumber(double v, const std::string& shown) {
  if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0))
    throw EConvertError("'" + shown + "' não é um número inteiro válido");
  return static_cast<std::int64_t>(v);
}

}  // namespace

std::int64_t Variant::AsInteger() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Empty:
      return 0;
    case VarType::Integer:
      return std::get<std::int64_t>(v_);
    case VarType::Float:
      return WholeNumber(std::round(std::get<double>(v_)), FloatToStr(std::get<double>(v_)));
    case VarType::Text: {
      double v = ParseNumber(std::get<VarText>(v_).str());
      if (v != std::trunc(v))
        throw EConvertError("'" + std::get<VarText>(v_).str() + "' não é um número inteiro válido");
      return WholeNumber(v, std::get<VarText>(v_).str());
    }
    case VarType::DateTime:
      return WholeNumber(std::get<TDateTime>(v_).Value, FloatToStr(std::get<TDateTime>(v_).Value));
    case VarType::Bytes:
      break;
  }
  throw EConvertError("Could not convert variant to integer");
}

double Variant::AsFloat() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Empty:
      return 0.0;
    case VarType::Integer:
      return static_cast<double>(std::get<std::int64_t>(v_));
    case VarType::Float:
      return std::get<double>(v_);
    case VarType::Text:
      return ParseNumber(std::get<VarText>(v_).str());
    case VarType::DateTime:
      return std::get<TDateTime>(v_).Value;
    case VarType::Bytes:
      break;
  }
  throw EConvertError("Could not convert variant to float");
}

std::string Variant::AsString() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Empty:
      return "";
    case VarType::Integer:
      return std::to_string(std::get<std::int64_t>(v_));
    case VarType::Float:
      return FloatToStr(std::get<double>(v_));
    case VarType::Text:
      return std::get<VarText>(v_).str();
    case VarType::DateTime:
      return DateTimeToStr(std::get<TDateTime>(v_));
    case VarType::Bytes: {
      const Bytes& b = std::get<Bytes>(v_);
      return std::string(b.begin(), b.end());
    }
  }
  return "";
}

TDateTime Variant::AsDateTime() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Empty:
      return TDateTime(0);
    case VarType::Integer:
      return TDateTime(static_cast<double>(std::get<std::int64_t>(v_)));
    case VarType::Float:
      return TDateTime(std::get<double>(v_));
    case VarType::Text:
      return StrToDateTime(std::get<VarText>(v_).str());
    case VarType::DateTime:
      return std::get<TDateTime>(v_);
    case VarType::Bytes:
      break;
  }
  throw EConvertError("Could not convert variant to date");
}

const Bytes& Variant::AsBytes() const {
  if (Type() != VarType::Bytes) throw EConvertError("Could not convert variant to bytes");
  return std::get<Bytes>(v_);
}

}  // namespace rtl
