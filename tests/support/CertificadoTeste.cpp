#include "tests/support/CertificadoTeste.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "hostdb/Demo.h"

namespace testsupport {

namespace {

void Grava(const std::string& arquivo, const std::string& conteudo) {
  FILE* f = std::fopen(arquivo.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + arquivo);
  const bool gravou = std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size();
  if (std::fclose(f) != 0 || !gravou) throw std::runtime_error("cannot write " + arquivo);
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

  const hostdb::TCertificadoDescartavel ca =
      hostdb::CriaCertificadoDescartavel("AC ZELTA TESTE", 1, 3650, true);
  const hostdb::TCertificadoDescartavel empresa =
      hostdb::CriaCertificadoDescartavel(titular, 2, diasValidade, false, &ca);
  Grava(ca_, ca.CertificadoPem);
  Grava(cert_, empresa.CertificadoPem);
  Grava(pfx_, hostdb::EmpacotaPkcs12(empresa, senha_, "empresa", {&ca}));
  validoAte_ = empresa.ValidoAteUtc;
}

TCertificadoTeste::~TCertificadoTeste() {
  std::error_code ec;
  std::filesystem::remove_all(pasta_, ec);
}

}  // namespace testsupport
