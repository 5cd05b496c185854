#include "platform/edockit/Certificado.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/rtl/Exceptions.h"

namespace edockit {

namespace {

template <class T, void (*F)(T*)>
struct Libera {
  void operator()(T* p) const { F(p); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, Libera<PKCS12, PKCS12_free>>;
using X509Ptr = std::unique_ptr<X509, Libera<X509, X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Libera<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, Libera<BIO, BIO_free_all>>;

void LiberaCadeia(STACK_OF(X509) * s) {
  sk_X509_pop_free(s, X509_free);
}

rtl::TDateTime DataLocal(const ASN1_TIME* t) {
  struct tm utc {};
  ASN1_TIME_to_tm(t, &utc);
  const time_t segundos = timegm(&utc);
  struct tm local {};
  localtime_r(&segundos, &local);
  return rtl::EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec);
}

TCertificado Decifra(std::string pkcs12, const std::string& senha) {
  TCertificado c;
  c.Pkcs12 = std::move(pkcs12);

  const unsigned char* p = reinterpret_cast<const unsigned char*>(c.Pkcs12.data());
  Pkcs12Ptr p12(d2i_PKCS12(nullptr, &p, static_cast<long>(c.Pkcs12.size())));
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* cadeia = nullptr;
  if (!p12 || PKCS12_parse(p12.get(), senha.c_str(), &chave, &cert, &cadeia) != 1 || !cert) {
    if (chave) EVP_PKEY_free(chave);
    if (cert) X509_free(cert);
    if (cadeia) LiberaCadeia(cadeia);
    throw rtl::Exception(
        "Não foi possível abrir o certificado digital (senha incorreta ou arquivo inválido).");
  }
  KeyPtr chavePtr(chave);
  X509Ptr certPtr(cert);
  if (cadeia) LiberaCadeia(cadeia);

  BioPtr pem(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(pem.get(), cert);
  char* dados = nullptr;
  long n = BIO_get_mem_data(pem.get(), &dados);
  c.CertificadoPem.assign(dados, static_cast<size_t>(n));

  unsigned char* der = nullptr;
  const int tamanho = i2d_X509(cert, &der);
  if (tamanho > 0) {
    c.CertificadoDer.assign(reinterpret_cast<char*>(der), static_cast<size_t>(tamanho));
    OPENSSL_free(der);
  }
  char linha[512];
  X509_NAME_oneline(X509_get_subject_name(cert), linha, sizeof linha);
  c.Titular = linha;
  c.ValidoAte = DataLocal(X509_get0_notAfter(cert));
  return c;
}

}  // namespace

std::string ResumoCertificado(const std::string& pkcs12, const std::string& senha) {
  unsigned char resumo[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  std::unique_ptr<EVP_MD_CTX, Libera<EVP_MD_CTX, EVP_MD_CTX_free>> ctx(EVP_MD_CTX_new());
  const unsigned char separador = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), pkcs12.data(), pkcs12.size()) != 1 ||
      EVP_DigestUpdate(ctx.get(), &separador, 1) != 1 ||
      EVP_DigestUpdate(ctx.get(), senha.data(), senha.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), resumo, &tamanho) != 1)
    throw rtl::Exception("Não foi possível ler o certificado digital.");
  return std::string(reinterpret_cast<const char*>(resumo), tamanho);
}

TCertificado AbreCertificado(const std::string& caminho, const std::string& senha) {
  std::ifstream in(caminho, std::ios::binary);
  if (caminho.empty() || !in)
    throw rtl::Exception("Certificado digital não encontrado: " + caminho);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string pkcs12 = bytes.str();
  // The file's key derivation is slow and a lot opens the same file again and again: what
  // opened is kept by the file's bytes with the password, so a replaced file or another
  // password is opened anew, and a wrong password is never kept.
  static std::mutex trava;
  static auto* const abertos = new std::map<std::string, TCertificado>;
  const std::string resumo = ResumoCertificado(pkcs12, senha);
  {
    std::lock_guard<std::mutex> t(trava);
    auto it = abertos->find(resumo);
    if (it != abertos->end()) return it->second;
  }
  TCertificado c = Decifra(std::move(pkcs12), senha);
  std::lock_guard<std::mutex> t(trava);
  if (abertos->size() >= 16) abertos->clear();
  abertos->emplace(resumo, c);
  return c;
}

}  // namespace edockit
