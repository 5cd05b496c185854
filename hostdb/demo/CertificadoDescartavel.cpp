#include "hostdb/demo/CertificadoDescartavel.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace hostdb {

namespace {

struct Libera {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(PKCS12* p) const { PKCS12_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};
using Chave = std::unique_ptr<EVP_PKEY, Libera>;
using Certificado = std::unique_ptr<X509, Libera>;
using Bio = std::unique_ptr<BIO, Libera>;

[[noreturn]] void Falha(const std::string& etapa) {
  throw std::runtime_error("certificado descartável: falha " + etapa);
}

std::string Texto(BIO* bio) {
  char* dados = nullptr;
  long n = BIO_get_mem_data(bio, &dados);
  return std::string(dados, static_cast<size_t>(n));
}

Bio Leitura(const std::string& pem) {
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) Falha("na leitura");
  return bio;
}

Chave LeChave(const std::string& pem) {
  Bio bio = Leitura(pem);
  Chave chave(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  if (!chave) Falha("na leitura da chave");
  return chave;
}

Certificado LeCertificado(const std::string& pem) {
  Bio bio = Leitura(pem);
  Certificado cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!cert) Falha("na leitura do certificado");
  return cert;
}

void Extensao(X509* cert, X509* emissor, int nid, const char* valor) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
  if (!ext) Falha("na extensão");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

TCertificadoDescartavel CriaCertificadoDescartavel(const std::string& titular, long serial,
                                                   long diasValidade, bool autoridade,
                                                   const TCertificadoDescartavel* emissor) {
  Chave chave(EVP_RSA_gen(2048));
  Certificado cert(X509_new());
  if (!chave || !cert) Falha("na chave");
  Certificado certEmissor;
  Chave chaveEmissor;
  if (emissor) {
    certEmissor = LeCertificado(emissor->CertificadoPem);
    chaveEmissor = LeChave(emissor->ChavePem);
  }
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400L);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), diasValidade * 86400L);
  X509_set_pubkey(cert.get(), chave.get());
  X509_NAME* sujeito = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(sujeito, "C", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(sujeito, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(titular.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert.get(), emissor ? X509_get_subject_name(certEmissor.get()) : sujeito);
  X509* quemAssina = emissor ? certEmissor.get() : cert.get();
  if (autoridade) {
    Extensao(cert.get(), quemAssina, NID_basic_constraints, "critical,CA:TRUE");
    Extensao(cert.get(), quemAssina, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    Extensao(cert.get(), quemAssina, NID_basic_constraints, "CA:FALSE");
    Extensao(cert.get(), quemAssina, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    Extensao(cert.get(), quemAssina, NID_ext_key_usage, "clientAuth");
  }
  if (!X509_sign(cert.get(), emissor ? chaveEmissor.get() : chave.get(), EVP_sha256()))
    Falha("na assinatura");

  TCertificadoDescartavel c;
  Bio bioChave(BIO_new(BIO_s_mem())), bioCert(BIO_new(BIO_s_mem()));
  if (!bioChave || !bioCert ||
      !PEM_write_bio_PrivateKey(bioChave.get(), chave.get(), nullptr, nullptr, 0, nullptr,
                                nullptr) ||
      !PEM_write_bio_X509(bioCert.get(), cert.get()))
    Falha("na gravação");
  c.ChavePem = Texto(bioChave.get());
  c.CertificadoPem = Texto(bioCert.get());
  struct tm t {};
  ASN1_TIME_to_tm(X509_get0_notAfter(cert.get()), &t);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &t);
  c.ValidoAteUtc = texto;
  return c;
}

std::string EmpacotaPkcs12(const TCertificadoDescartavel& certificado, const std::string& senha,
                           const std::string& nome,
                           const std::vector<const TCertificadoDescartavel*>& cadeia) {
  Chave chave = LeChave(certificado.ChavePem);
  Certificado cert = LeCertificado(certificado.CertificadoPem);
  std::unique_ptr<STACK_OF(X509), Libera> outros;
  if (!cadeia.empty()) {
    outros.reset(sk_X509_new_null());
    for (const TCertificadoDescartavel* c : cadeia)
      sk_X509_push(outros.get(), LeCertificado(c->CertificadoPem).release());
  }
  std::unique_ptr<PKCS12, Libera> p12(PKCS12_create(senha.c_str(), nome.c_str(), chave.get(),
                                                    cert.get(), outros.get(), 0, 0, 0, 0, 0));
  if (!p12) Falha("no PKCS#12");
  Bio bio(BIO_new(BIO_s_mem()));
  if (!bio || i2d_PKCS12_bio(bio.get(), p12.get()) != 1) Falha("no PKCS#12");
  return Texto(bio.get());
}

}  // namespace hostdb
