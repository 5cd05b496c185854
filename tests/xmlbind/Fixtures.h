#pragma once
// Reading the fixture documents of these tests.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace xmlbind_test {

inline std::string Fixture(const std::string& name) {
  const char* root = std::getenv("ZELTA_SOURCE_DIR");
  std::string path = std::string(root ? root : ".") + "/tests/xmlbind/fixtures/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces every occurrence of from by to.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace xmlbind_test
