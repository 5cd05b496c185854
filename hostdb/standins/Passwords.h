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
// A random password of letters and digits (secrets the system keeps for itself).
std::string RandomPassword(int length = 12);
// A random password of small letters and digits, for people: the dialogs that confirm a
// person hold what is typed in small letters, so a password with capitals could not be
// typed there.
std::string RandomUserPassword(int length = 12);

}  // namespace hostdb
