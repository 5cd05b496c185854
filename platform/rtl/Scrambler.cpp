#include "platform/rtl/Scrambler.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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

namespace {

constexpr const char* kMarcaCifrado = "{C}";
constexpr size_t kTamanhoChave = 32;
constexpr size_t kTamanhoNonce = 12;
constexpr size_t kTamanhoEtiqueta = 16;
// Binds each ciphertext to its use: a value of another kind made with the same key is refused.
constexpr const char* kContexto = "zelta-segredo-1";

struct Chave {
  unsigned char bytes[kTamanhoChave];
  std::string marca;  // 8 hexadecimal digits of the key's hash: which key a secret needs
};

std::string Hex(const unsigned char* p, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += Hex2(p[i]);
  return s;
}

std::string MarcaDa(const unsigned char* chave) {
  unsigned char h[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  std::string dados = std::string(kContexto) + std::string(reinterpret_cast<const char*>(chave),
                                                           kTamanhoChave);
  EVP_Digest(dados.data(), dados.size(), h, &n, EVP_sha256(), nullptr);
  return Hex(h, 4);
}

std::string PermissoesOctal(mode_t m) {
  char t[8];
  std::snprintf(t, sizeof t, "%04o", static_cast<unsigned>(m & 07777));
  return t;
}

// Reads and checks the key file; the Portuguese reason when it cannot be used.
Chave LeChave(const std::string& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    throw ESecretsKey(errno == ENOENT
                          ? "o arquivo de chave dos segredos " + caminho + " não existe"
                          : "o arquivo de chave dos segredos " + caminho +
                                " não pode ser aberto: " + std::strerror(errno));
  struct stat st {};
  std::string texto;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0) {
    char b[80];
    ssize_t n = ::read(fd, b, sizeof b);
    if (n > 0) texto.assign(b, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!S_ISREG(st.st_mode))
    throw ESecretsKey("o arquivo de chave dos segredos " + caminho + " não é um arquivo comum");
  if ((st.st_mode & 077) != 0)
    throw ESecretsKey("o arquivo de chave dos segredos " + caminho +
                      " pode ser lido por outros usuários (permissões " +
                      PermissoesOctal(st.st_mode) + "); deixe-o só para o seu dono: chmod 600 " +
                      caminho);
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  Chave c{};
  bool ok = texto.size() == 2 * kTamanhoChave;
  for (size_t i = 0; ok && i < kTamanhoChave; ++i) {
    try {
      c.bytes[i] = static_cast<unsigned char>(LeHex(Utf8ToUtf16(texto.substr(2 * i, 2))));
    } catch (const EConvertError&) {
      ok = false;
    }
  }
  if (!ok)
    throw ESecretsKey("o arquivo " + caminho +
                      " não é um arquivo de chave dos segredos (64 dígitos hexadecimais)");
  c.marca = MarcaDa(c.bytes);
  OPENSSL_cleanse(&texto[0], texto.size());
  return c;
}

// The key of the file $ZELTA_CHAVE_SEGREDOS names, read again only when the file is another one
// (replaced, rewritten); nothing when unset.
std::optional<Chave> ChaveEmUso() {
  const char* v = std::getenv(kSecretsKeyVariable);
  if (!v || !*v) return std::nullopt;
  struct stat st {};
  if (::stat(v, &st) != 0) return LeChave(v);  // says why
  const std::string qual = std::string(v) + "|" + std::to_string(st.st_ino) + "|" +
                           std::to_string(st.st_mtim.tv_sec) + "." +
                           std::to_string(st.st_mtim.tv_nsec) + "|" +
                           std::to_string(st.st_mode);
  static std::mutex m;
  static std::map<std::string, Chave> lidas;
  std::lock_guard<std::mutex> trava(m);
  auto it = lidas.find(qual);
  if (it == lidas.end()) it = lidas.emplace(qual, LeChave(v)).first;
  return it->second;
}

const char* const kDigiteDeNovo = " Digite a senha (ou o token) de novo no cadastro.";

std::string Base64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> DeBase64(const std::string& texto) {
  if (texto.empty() || texto.size() % 4 != 0) return std::nullopt;
  std::string out(texto.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(texto.data()),
                                static_cast<int>(texto.size()));
  if (n < 0) return std::nullopt;
  size_t tamanho = static_cast<size_t>(n);
  for (size_t i = texto.size(); i > 0 && texto[i - 1] == '='; --i) --tamanho;
  out.resize(tamanho);
  return out;
}

struct Cifra {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~Cifra() { EVP_CIPHER_CTX_free(ctx); }
};

std::string Cifrado(const std::string& segredo, const Chave& chave) {
  unsigned char nonce[kTamanhoNonce];
  if (RAND_bytes(nonce, sizeof nonce) != 1)
    throw ESecretsKey("o gerador aleatório do sistema não respondeu");
  Cifra c;
  std::string saida(reinterpret_cast<const char*>(nonce), sizeof nonce);
  saida.resize(sizeof nonce + segredo.size() + kTamanhoEtiqueta);
  auto* out = reinterpret_cast<unsigned char*>(saida.data()) + sizeof nonce;
  int n = 0, fim = 0;
  const std::string contexto = kContexto;
  bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, chave.bytes, nonce) &&
            EVP_EncryptUpdate(c.ctx, nullptr, &n,
                              reinterpret_cast<const unsigned char*>(contexto.data()),
                              static_cast<int>(contexto.size())) &&
            EVP_EncryptUpdate(c.ctx, out, &n, reinterpret_cast<const unsigned char*>(segredo.data()),
                              static_cast<int>(segredo.size())) &&
            EVP_EncryptFinal_ex(c.ctx, out + n, &fim) &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTamanhoEtiqueta,
                                out + segredo.size());
  if (!ok) throw ESecretsKey("não foi possível cifrar o segredo");
  return kMarcaCifrado + chave.marca + Base64(saida);
}

std::string Decifrado(const std::string& corpo, const Chave& chave) {
  const std::string ilegivel =
      "A senha guardada está danificada e não pode ser lida." + std::string(kDigiteDeNovo);
  auto bytes = DeBase64(corpo);
  if (!bytes || bytes->size() < kTamanhoNonce + kTamanhoEtiqueta) throw EUnreadableSecret(ilegivel);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes->data());
  const size_t tamanho = bytes->size() - kTamanhoNonce - kTamanhoEtiqueta;
  std::string segredo(tamanho, '\0');
  Cifra c;
  int n = 0, fim = 0;
  const std::string contexto = kContexto;
  unsigned char etiqueta[kTamanhoEtiqueta];
  std::memcpy(etiqueta, p + kTamanhoNonce + tamanho, sizeof etiqueta);
  bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, chave.bytes, p) &&
            EVP_DecryptUpdate(c.ctx, nullptr, &n,
                              reinterpret_cast<const unsigned char*>(contexto.data()),
                              static_cast<int>(contexto.size())) &&
            EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(segredo.data()), &n,
                              p + kTamanhoNonce, static_cast<int>(tamanho)) &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTamanhoEtiqueta, etiqueta) &&
            EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(segredo.data()) + n,
                                &fim) == 1;
  if (!ok) {
    OPENSSL_cleanse(segredo.data(), segredo.size());
    throw EUnreadableSecret(ilegivel);
  }
  return segredo;
}

}  // namespace

void CreateSecretsKeyFile(const std::string& path) {
  unsigned char chave[kTamanhoChave];
  if (::getentropy(chave, sizeof chave) != 0)
    throw ESecretsKey("o gerador aleatório do sistema não respondeu");
  std::string texto = Hex(chave, sizeof chave) + "\n";
  OPENSSL_cleanse(chave, sizeof chave);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    const int e = errno;
    OPENSSL_cleanse(texto.data(), texto.size());
    throw ESecretsKey(e == EEXIST ? "o arquivo de chave dos segredos " + path + " já existe"
                                  : "não foi possível criar o arquivo de chave dos segredos " +
                                        path + ": " + std::strerror(e));
  }
  const bool escrito = ::write(fd, texto.data(), texto.size()) ==
                           static_cast<ssize_t>(texto.size()) &&
                       ::fsync(fd) == 0;
  ::close(fd);
  OPENSSL_cleanse(texto.data(), texto.size());
  if (!escrito) {
    ::unlink(path.c_str());
    throw ESecretsKey("não foi possível gravar o arquivo de chave dos segredos " + path);
  }
}

void UseSecretsKeyFile(const std::string& path) {
  LeChave(path);
  ::setenv(kSecretsKeyVariable, path.c_str(), 1);
}

std::string StoredSecret(const std::string& secret) {
  std::optional<Chave> chave;
  try {
    chave = ChaveEmUso();
  } catch (const ESecretsKey& e) {
    throw ESecretsKey("Não foi possível guardar a senha: " + e.Message() + ".");
  }
  if (!chave)
    throw ESecretsKey(std::string("Não foi possível guardar a senha: a instalação não tem arquivo "
                                  "de chave dos segredos (") +
                      kSecretsKeyVariable + ").");
  return Cifrado(secret, *chave);
}

std::string SecretFromStore(const std::string& stored) {
  const std::string cifrado = kMarcaCifrado;
  if (stored.size() > cifrado.size() + 8 && stored.compare(0, cifrado.size(), cifrado) == 0) {
    std::optional<Chave> chave;
    try {
      chave = ChaveEmUso();
    } catch (const ESecretsKey& e) {
      throw EUnreadableSecret("A senha guardada não pode ser lida: " + e.Message() + "." +
                              kDigiteDeNovo);
    }
    if (!chave)
      throw EUnreadableSecret(
          "A senha guardada não pode ser lida: falta o arquivo de chave dos segredos desta "
          "instalação." +
          std::string(kDigiteDeNovo));
    if (stored.compare(cifrado.size(), 8, chave->marca) != 0)
      throw EUnreadableSecret(
          "A senha guardada foi cifrada com a chave de outra instalação (o banco de dados veio "
          "sem o seu arquivo de chave?) e não pode ser lida aqui." +
          std::string(kDigiteDeNovo));
    return Decifrado(stored.substr(cifrado.size() + 8), *chave);
  }
  const std::string marca = kMarcaGuardado;
  if (stored.size() <= marca.size() || stored.compare(0, marca.size(), marca) != 0) return stored;
  try {
    return Unscramble(stored.substr(marca.size()), ScramblerKey());
  } catch (const EConvertError&) {
    return stored;  // a secret that merely begins like a scrambled one
  }
}

std::optional<std::string> SecretUnderInstallationKey(const std::string& stored) {
  const std::string marca = kMarcaGuardado;
  if (stored.size() <= marca.size() || stored.compare(0, marca.size(), marca) != 0)
    return std::nullopt;
  std::string aberto;
  try {
    aberto = Unscramble(stored.substr(marca.size()), ScramblerKey());
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  std::string novo = StoredSecret(aberto);
  OPENSSL_cleanse(aberto.data(), aberto.size());
  return novo;
}

}  // namespace rtl
