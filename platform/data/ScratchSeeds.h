#pragma once
// What scratch databases of one kind start with: prepare fills a template database once
// (once per server schema on the server, once per key on the embedded engine), and every
// scratch database of that kind is a copy of it. prepare gets the template's location (a
// server URI or a file) with no other connection open on it. The key names the kind and
// what prepare puts in: letters, digits and "_", at most 28. A key "stem__mark" is one
// version of the stem's template: making it drops the stem's templates with other marks.
#include <functional>
#include <string>

namespace data {

using ScratchSeedPrepare = std::function<void(const std::string& location)>;

void RegisterScratchSeed(const std::string& key, ScratchSeedPrepare prepare);
// Throws EDatabaseError for a key never registered.
ScratchSeedPrepare FindScratchSeed(const std::string& key);

// The embedded engine: fills the new scratch file at path from the template of key.
void CopyScratchSeedFile(const std::string& key, const std::string& path);

}  // namespace data
