#pragma once
// The in-process company's kit: its files in a folder of the test's own, pointing at the fake
// tax authority, which takes the test certificate; the temporary files go there too. Or the
// demo's own certificate and kit files, as the host program makes them.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "hostdb/StandIns.h"
#include "hostdb/demo/DemoCertificado.h"
#include "tests/edoc/Esquemas.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"

class TKitNativo {
 public:
  TKitNativo() : TKitNativo(false) {}
  // The demo as the host program makes it beside its database (hostdb::CriaCertificadoDemo):
  // the demo's certificate in its companies' parameters and the kit's files in this folder,
  // read as the host reads them. Only the port is this fake's, which, as the demo's authority,
  // takes any client certificate (the demo's is its own issuer) and is trusted by its copy.
  explicit TKitNativo(data::TDatabase& db) : TKitNativo(true) {
    hostdb::CriaCertificadoDemo(db, pasta, sefaz.Porta());
    std::filesystem::copy_file(sefaz.CertificadoServidor(),
                               pasta + "/" + hostdb::kArquivoCertificadoAutoridadeDemo,
                               std::filesystem::copy_options::overwrite_existing);
    ComoNoHost();
  }
  ~TKitNativo() {
    if (tmpAntigo_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", tmpAntigo_.c_str(), 1);
    SetPastaConfiguracaoKit(pastaAntiga_);
    F_eDoc_Nativo = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  TKitNativo(const TKitNativo&) = delete;
  TKitNativo& operator=(const TKitNativo&) = delete;

  void Configura(int tentativas, int intervalo = 3000) {
    std::ofstream(pasta + "/nfeConfig.ini")
        << sefaz.Configuracao("DiretorioXmlDestinatario=" + pasta + "/xml\nDiretorioEsquemas=" +
                              PastaEsquemas() + "\nDiretorioTemplates=" + pasta + "/modelos/\n")
        << "\n[NFe]\nIntervaloConsulta=" << intervalo << "\nNumeroTentativas=" << tentativas
        << "\n";
    // The CT-e and MDF-e components leave their authorised documents beside the NF-e's.
    for (const char* arquivo : {"/cteConfig.ini", "/mdfeConfig.ini"})
      std::ofstream(pasta + arquivo)
          << sefaz.Configuracao("DiretorioXmlDestinatario=" + pasta + "/xml\n");
  }
  // The kit read from the company's own configuration, as the host reads it (the demo's,
  // TDemoNoHost), instead of this folder's.
  void ComoNoHost() { SetPastaConfiguracaoKit(pastaAntiga_); }

  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz;
  std::string pasta;

 private:
  explicit TKitNativo(bool qualquerCertificado)
      : sefaz(qualquerCertificado ? std::string() : certificado.ArquivoAutoridade()) {
    std::string modelo = (std::filesystem::temp_directory_path() / "zelta-nativo.XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    pastaAntiga_ = SetPastaConfiguracaoKit(pasta);
    std::filesystem::create_directories(pasta + "/tmp");
    const char* tmp = std::getenv("TMPDIR");
    tmpAntigo_ = tmp ? tmp : "";
    setenv("TMPDIR", (pasta + "/tmp/").c_str(), 1);
    Configura(2);
    sefaz.SimulaAutorizacao();
  }

  std::string pastaAntiga_;
  std::string tmpAntigo_;
};
