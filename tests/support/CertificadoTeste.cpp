#include "tests/support/CertificadoTeste.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

EVP_PKEY* NovaChave() {
  EVP_PKEY* chave = EVP_RSA_gen(2048);
  if (!chave) throw std::runtime_error("RSA key generation failed");
  return chave;
}

void Extensao(X509* cert, X509* emissor, int nid, const char* valor) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

X509* NovoCertificado(EVP_PKEY* chave, const char* nome, X509* emissor, EVP_PKEY* chaveEmissor,
                      long serial, long diasValidade, bool autoridade) {
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert), -86400L);
  X509_gmtime_adj(X509_getm_notAfter(cert), diasValidade * 86400L);
  X509_set_pubkey(cert, chave);
  X509_NAME* sujeito = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(sujeito, "C", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(sujeito, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
  X509_set_issuer_name(cert, emissor ? X509_get_subject_name(emissor) : sujeito);
  X509* quemAssina = emissor ? emissor : cert;
  if (autoridade) {
    Extensao(cert, quemAssina, NID_basic_constraints, "critical,CA:TRUE");
    Extensao(cert, quemAssina, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    Extensao(cert, quemAssina, NID_basic_constraints, "CA:FALSE");
    Extensao(cert, quemAssina, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    Extensao(cert, quemAssina, NID_ext_key_usage, "clientAuth");
  }
  X509_sign(cert, chaveEmissor ? chaveEmissor : chave, EVP_sha256());
  return cert;
}

void GravaPem(const std::string& arquivo, X509* cert) {
  FILE* f = std::fopen(arquivo.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + arquivo);
  PEM_write_X509(f, cert);
  std::fclose(f);
}

}  // namespace

TCertificadoTeste::TCertificadoTeste(int diasValidade, std::string senha, std::string titular)
    : senha_(std::move(senha)) {
  std::string modelo = (std::filesystem::temp_directory_path() / "zelta-cert.XXXXXX").string();
  if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp failed");
  pasta_ = modelo;
  pfx_ = pasta_ + "/empresa.pfx";
  ca_ = pasta_ + "/autoridade.pem";
  cert_ = pasta_ + "/empresa.pem";

  EVP_PKEY* chaveCa = NovaChave();
  X509* ca = NovoCertificado(chaveCa, "AC ZELTA TESTE", nullptr, nullptr, 1, 3650, true);
  EVP_PKEY* chave = NovaChave();
  X509* cert = NovoCertificado(chave, titular.c_str(), ca, chaveCa, 2, diasValidade, false);

  GravaPem(ca_, ca);
  GravaPem(cert_, cert);
  STACK_OF(X509)* cadeia = sk_X509_new_null();
  sk_X509_push(cadeia, ca);
  PKCS12* p12 = PKCS12_create(senha_.c_str(), "empresa", chave, cert, cadeia, 0, 0, 0, 0, 0);
  sk_X509_free(cadeia);
  if (!p12) throw std::runtime_error("PKCS12_create failed");
  FILE* f = std::fopen(pfx_.c_str(), "wb");
  i2d_PKCS12_fp(f, p12);
  std::fclose(f);
  PKCS12_free(p12);

  struct tm t {};
  ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &t);
  validoAte_ = texto;

  X509_free(cert);
  X509_free(ca);
  EVP_PKEY_free(chave);
  EVP_PKEY_free(chaveCa);
}

TCertificadoTeste::~TCertificadoTeste() {
  std::error_code ec;
  std::filesystem::remove_all(pasta_, ec);
}

}  // namespace testsupport
