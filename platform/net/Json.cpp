#include "platform/net/Json.h"

namespace net {

std::optional<TJson> ParseJson(const std::string& text) {
  TJson value = TJson::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<TJson> ParseJsonObject(const std::string& text) {
  auto value = ParseJson(text);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

std::string JsonText(const TJson& value, bool asciiOnly) {
  return value.dump(-1, ' ', asciiOnly, TJson::error_handler_t::replace);
}

std::string JsonScalarText(const TJson& value) {
  if (value.is_string()) return value.get<std::string>();
  return JsonText(value);
}

}  // namespace net
