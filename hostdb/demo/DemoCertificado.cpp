#include "hostdb/demo/DemoCertificado.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "hostdb/demo/CertificadoDescartavel.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

namespace {

constexpr const char* kTitular = "FRIGORIFICO VALE DO TAQUARI LTDA DEMONSTRACAO";
constexpr long kDiasValidade = 365;

}  // namespace

std::string CriaCertificadoDemo(data::TDatabase& db, const std::string& pasta) {
  const TCertificadoDescartavel certificado =
      CriaCertificadoDescartavel(kTitular, 1, kDiasValidade, false);
  const std::string senha = RandomPassword(24);
  const std::string pkcs12 = EmpacotaPkcs12(certificado, senha, "demonstracao");

  const std::string arquivo =
      (std::filesystem::absolute(pasta) / "certificado-demonstracao.pfx").string();
  // Owner-only from the start: the key must not be readable by others even for a moment.
  const mode_t antiga = umask(077);
  FILE* f = std::fopen(arquivo.c_str(), "wb");
  umask(antiga);
  if (!f) throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);
  const bool gravou = std::fwrite(pkcs12.data(), 1, pkcs12.size(), f) == pkcs12.size();
  if (std::fclose(f) != 0 || !gravou)
    throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);

  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA = 1",
       {{"C", arquivo}, {"S", rtl::StoredSecret(senha)}});
  // The companies that transmit in process sign with it too.
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA <> 1 AND NVL(MENSAGEIRO, 'N') <> 'M'",
       {{"C", arquivo}, {"S", rtl::StoredSecret(senha)}});
  return arquivo;
}

}  // namespace hostdb
