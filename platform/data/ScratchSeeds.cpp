#include "platform/data/ScratchSeeds.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

#include <unistd.h>

#include "platform/data/DB.h"

namespace data {

namespace {

std::mutex seedsMutex;
std::map<std::string, ScratchSeedPrepare>& Seeds() {
  static std::map<std::string, ScratchSeedPrepare> seeds;
  return seeds;
}

}  // namespace

void RegisterScratchSeed(const std::string& key, ScratchSeedPrepare prepare) {
  // The key becomes part of a database name: 63 characters in all on the server.
  bool plain = !key.empty() && key.size() <= 28 &&
               std::all_of(key.begin(), key.end(), [](char c) {
                 return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
               });
  if (!plain) throw EDatabaseError("Invalid scratch seed key: " + key);
  std::lock_guard<std::mutex> lock(seedsMutex);
  Seeds()[key] = std::move(prepare);
}

ScratchSeedPrepare FindScratchSeed(const std::string& key) {
  std::lock_guard<std::mutex> lock(seedsMutex);
  auto it = Seeds().find(key);
  if (it == Seeds().end()) throw EDatabaseError("Unknown scratch seed: " + key);
  return it->second;
}

void CopyScratchSeedFile(const std::string& key, const std::string& path) {
  namespace fs = std::filesystem;
  ScratchSeedPrepare prepare = FindScratchSeed(key);
  fs::path target(path);
  // A template belongs to one build of one program: what the engine makes of the schema's
  // statements changes with the code as well. A new build drops its program's older ones.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  auto stamp = fs::last_write_time(exe, ec).time_since_epoch().count();
  std::string program = std::to_string(std::hash<std::string>{}(exe.string()) % 1000000007);
  // A key "stem__mark" replaces the templates of its stem with other marks.
  size_t cut = key.find("__");
  std::string stem = cut == std::string::npos ? key : key.substr(0, cut);
  std::string mark = cut == std::string::npos ? "" : "-" + key.substr(cut + 2);
  std::string prefix = "zelta-seed-" + stem + "-" + program + "-";
  fs::path tpl = target.parent_path() / (prefix + std::to_string(stamp) + mark + ".db");
  if (!fs::exists(tpl, ec)) {
    for (const auto& e : fs::directory_iterator(target.parent_path(), ec)) {
      std::string name = e.path().filename().string();
      if (name.starts_with(prefix) && name.ends_with(".db")) fs::remove(e.path(), ec);
    }
    // Made aside and renamed in whole: processes starting together each make one, and the
    // last rename wins with the same content.
    fs::path fresh = tpl;
    fresh += "." + std::to_string(::getpid()) + ".new";
    try {
      prepare(fresh.string());
      fs::rename(fresh, tpl);
    } catch (const fs::filesystem_error&) {
      for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(fresh.string() + suffix, ec);
    } catch (...) {
      for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(fresh.string() + suffix, ec);
      throw;
    }
  }
  try {
    fs::copy_file(tpl, target, fs::copy_options::overwrite_existing);
  } catch (const fs::filesystem_error&) {
    // Another process's template vanished under us (a newer build's clean-up, a racing
    // rename): this database is prepared in place instead.
    fs::remove(target, ec);
    prepare(path);
  }
}

}  // namespace data
