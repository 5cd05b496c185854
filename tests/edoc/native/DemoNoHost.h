#pragma once
// The demo as the host program creates it beside its database and the servers scripts/run.sh
// starts beside it: the certificate and the kit's configuration (hostdb::CriaCertificadoDemo),
// the suppliers' files for the XML import, and the document manager with the tax authority
// (testsupport::TServidoresDemo, the routine zelta_gerenciador_demo runs) over that folder.
// Only the ports differ: free ones, as tests run side by side.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/demo/DemoCertificado.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "platform/rtl/SysUtils.h"

class TDemoNoHost {
 public:
  explicit TDemoNoHost(data::TDatabase& db)
      : pasta(CriaPasta()), servidores(pasta, "", 0, 0) {
    // What the host program does once the demo database exists (host/main.cpp).
    hostdb::CriaCertificadoDemo(db, pasta, servidores.autoridade->Sefaz().Porta());
    arquivos = hostdb::EscreveXmlsImportacaoDemo(pasta, rtl::Now());
    anteriores = hostdb::EscreveXmlsGeracoesAnterioresDemo(pasta, rtl::Now());
  }
  ~TDemoNoHost() {
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  TDemoNoHost(const TDemoNoHost&) = delete;
  TDemoNoHost& operator=(const TDemoNoHost&) = delete;

  testsupport::FakeSefaz& Sefaz() { return servidores.autoridade->Sefaz(); }
  std::string Arquivo(const std::string& nome) const {
    return (std::filesystem::path(pasta) / hostdb::kPastaXmlImportacaoDemo / nome).string();
  }

  const std::string pasta;
  testsupport::TServidoresDemo servidores;
  std::vector<hostdb::TArquivoXmlDemo> arquivos;  // the XML import's, in the README's order
  std::vector<hostdb::TArquivoXmlDemo> anteriores;  // those of the older layouts, likewise

 private:
  static std::string CriaPasta() {
    std::string modelo = (std::filesystem::temp_directory_path() / "zelta-demo.XXXXXX").string();
    return mkdtemp(modelo.data());
  }
};
