#include "hostdb/standins/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace hostdb {

namespace {

constexpr int kIterations = 10000;  // enough for a stand-in, quick in tests
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

std::string ToHex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

std::vector<unsigned char> FromHex(const std::string& s) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<unsigned char> out;
  if (s.size() % 2) return out;
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = nibble(s[i]), lo = nibble(s[i + 1]);
    if (hi < 0 || lo < 0) return {};
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return out;
}

std::vector<unsigned char> Derive(const std::string& password,
                                  const std::vector<unsigned char>& salt, int iterations) {
  std::vector<unsigned char> out(kHashBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                        out.data()) != 1)
    throw std::runtime_error("PBKDF2 falhou");
  return out;
}

void RandomBytes(unsigned char* p, int n) {
  if (RAND_bytes(p, n) != 1) throw std::runtime_error("gerador aleatório indisponível");
}

}  // namespace

PasswordHash HashPassword(const std::string& password) {
  std::vector<unsigned char> salt(kSaltBytes);
  RandomBytes(salt.data(), kSaltBytes);
  auto h = Derive(password, salt, kIterations);
  return {ToHex(salt.data(), salt.size()), ToHex(h.data(), h.size()), kIterations};
}

bool VerifyPassword(const std::string& password, const PasswordHash& stored) {
  auto salt = FromHex(stored.salt);
  auto expected = FromHex(stored.hash);
  if (salt.empty() || expected.size() != kHashBytes || stored.iterations <= 0) return false;
  auto h = Derive(password, salt, stored.iterations);
  return CRYPTO_memcmp(h.data(), expected.data(), kHashBytes) == 0;
}

namespace {

std::string RandomFrom(std::string_view alphabet, int length) {
  const unsigned n = static_cast<unsigned>(alphabet.size());
  std::string s;
  while (static_cast<int>(s.size()) < length) {
    unsigned char b;
    RandomBytes(&b, 1);
    if (b < 256 - 256 % n) s += alphabet[b % n];  // no modulo bias
  }
  return s;
}

}  // namespace

std::string RandomPassword(int length) {
  return RandomFrom("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789", length);
}

std::string RandomUserPassword(int length) {
  return RandomFrom("abcdefghijkmnpqrstuvwxyz23456789", length);
}

}  // namespace hostdb
