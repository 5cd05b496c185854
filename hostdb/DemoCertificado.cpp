#include "hostdb/DemoCertificado.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "hostdb/Passwords.h"
#include "hostdb/Sql.h"

namespace hostdb {

namespace {

constexpr const char* kTitular = "FRIGORIFICO VALE DO TAQUARI LTDA DEMONSTRACAO";
constexpr long kDiasValidade = 365;

struct Libera {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};

void Extensao(X509* cert, int nid, const char* valor) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
  if (!ext) throw std::runtime_error("certificado de demonstração: extensão inválida");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

std::string CriaCertificadoDemo(data::TDatabase& db, const std::string& pasta) {
  std::unique_ptr<EVP_PKEY, Libera> chave(EVP_RSA_gen(2048));
  std::unique_ptr<X509, Libera> cert(X509_new());
  if (!chave || !cert) throw std::runtime_error("certificado de demonstração: falha na chave");
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400L);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kDiasValidade * 86400L);
  X509_set_pubkey(cert.get(), chave.get());
  X509_NAME* sujeito = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(sujeito, "C", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(sujeito, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(kTitular), -1, -1, 0);
  X509_set_issuer_name(cert.get(), sujeito);
  Extensao(cert.get(), NID_basic_constraints, "CA:FALSE");
  Extensao(cert.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
  Extensao(cert.get(), NID_ext_key_usage, "clientAuth");
  if (!X509_sign(cert.get(), chave.get(), EVP_sha256()))
    throw std::runtime_error("certificado de demonstração: falha na assinatura");

  const std::string senha = RandomPassword(24);
  std::unique_ptr<PKCS12, Libera> p12(
      PKCS12_create(senha.c_str(), "demonstracao", chave.get(), cert.get(), nullptr, 0, 0, 0, 0, 0));
  if (!p12) throw std::runtime_error("certificado de demonstração: falha no PKCS#12");

  const std::string arquivo =
      (std::filesystem::absolute(pasta) / "certificado-demonstracao.pfx").string();
  // Owner-only from the start: the key must not be readable by others even for a moment.
  const mode_t antiga = umask(077);
  FILE* f = std::fopen(arquivo.c_str(), "wb");
  umask(antiga);
  if (!f) throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);
  const bool gravou = i2d_PKCS12_fp(f, p12.get()) == 1;
  if (std::fclose(f) != 0 || !gravou)
    throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);

  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA = 1",
       {{"C", arquivo}, {"S", senha}});
  return arquivo;
}

}  // namespace hostdb
