#pragma once
// JSON with members kept in the order they were written.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace net {

using TJson = nlohmann::ordered_json;

// The parsed value, or nothing when the text is not valid JSON.
std::optional<TJson> ParseJson(const std::string& text);
// Only a JSON object; anything else (arrays, scalars, bad text) gives nothing.
std::optional<TJson> ParseJsonObject(const std::string& text);

// Compact text; with asciiOnly every character beyond 7 bits is written as \uXXXX.
std::string JsonText(const TJson& value, bool asciiOnly = false);

// A scalar's text: a string's contents, numbers, true, false and null as their literal text;
// objects and arrays as compact JSON.
std::string JsonScalarText(const TJson& value);

}  // namespace net
