#pragma once
// Salted password hashes of the stand-in's database users (PBKDF2-HMAC-SHA256).
#include <string>

namespace hostdb {

struct PasswordHash {
  std::string salt;  // hex
  std::string hash;  // hex
  int iterations = 0;
};

// A new random salt and the hash of password under it.
PasswordHash HashPassword(const std::string& password);
// Recomputes the hash with the stored salt and compares in constant time.
bool VerifyPassword(const std::string& password, const PasswordHash& stored);
// A random password of letters and digits (demo users without a given one).
std::string RandomPassword(int length = 12);

}  // namespace hostdb
