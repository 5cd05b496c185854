#include "platform/rtl/Scrambler.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

namespace rtl {

namespace {

constexpr const char* kChavePadrao = "Qv7#Lr2!Tm9$Hx4%Wc8&Zp3*Nd6(Fb1)Ks5+Jg0=Yu?Me@k";
constexpr const char* kMarcaGuardado = "{E}";

std::string Hex2(unsigned v) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  do {
    s.insert(s.begin(), d[v % 16]);
    v /= 16;
  } while (v > 0);
  while (s.size() < 2) s.insert(s.begin(), '0');
  return s;
}

unsigned LeHex(const std::u16string& par) {
  if (par.empty()) throw EConvertError("'' não é um número inteiro válido");
  unsigned v = 0;
  for (char16_t c : par) {
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    if (d < 0) throw EConvertError("'" + Utf16ToUtf8(par) + "' não é um número inteiro válido");
    v = v * 16 + static_cast<unsigned>(d);
  }
  return v;
}

// The key's characters one after the other, from the first again after the last.
class TChave {
 public:
  explicit TChave(const std::string& chave) : chave_(Utf8ToUtf16(chave)) {}
  unsigned Proximo() {
    p_ = p_ < chave_.size() ? p_ + 1 : 1;
    return chave_[p_ - 1];
  }

 private:
  std::u16string chave_;
  size_t p_ = 0;  // position in the key, 1-based once advanced
};

}  // namespace

std::string Scramble(const std::string& text, const std::string& key) {
  TChave chave(key);
  static std::mt19937 gerador(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  unsigned s = std::uniform_int_distribution<unsigned>(0, 255)(gerador);
  std::string out = Hex2(s);
  for (char16_t c : Utf8ToUtf16(text)) {
    s = ((s + c) % 255) ^ chave.Proximo();
    out += Hex2(s);
  }
  return out;
}

std::string Unscramble(const std::string& text, const std::string& key) {
  TChave chave(key);
  const std::u16string t = Utf8ToUtf16(text);
  unsigned v = LeHex(t.substr(0, 2));
  std::u16string out;
  size_t i = 2;  // 0-based start of the pair at the third character
  do {
    unsigned c = LeHex(t.substr(std::min(i, t.size()), 2));
    unsigned d = c ^ chave.Proximo();
    out += static_cast<char16_t>(v < d ? d - v : d + 255 - v);
    v = c;
    i += 2;
  } while (i + 1 < t.size());
  return Utf16ToUtf8(out);
}

std::string ScramblerKey() {
  const char* doAmbiente = std::getenv("ZELTA_CHAVE_EMBARALHAMENTO");
  return doAmbiente && *doAmbiente ? doAmbiente : kChavePadrao;
}

std::string StoredSecret(const std::string& secret) {
  return kMarcaGuardado + Scramble(secret, ScramblerKey());
}

std::string SecretFromStore(const std::string& stored) {
  const std::string marca = kMarcaGuardado;
  if (stored.size() <= marca.size() || stored.compare(0, marca.size(), marca) != 0) return stored;
  try {
    return Unscramble(stored.substr(marca.size()), ScramblerKey());
  } catch (const EConvertError&) {
    return stored;  // a secret that merely begins like a scrambled one
  }
}

}  // namespace rtl
