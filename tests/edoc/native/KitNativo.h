#pragma once
// The in-process company's kit: its files in a folder of the test's own, pointing at the fake
// tax authority, which signs with the test certificate; the temporary files go there too.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/Esquemas.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"

class TKitNativo {
 public:
  TKitNativo() : sefaz(certificado.ArquivoAutoridade()) {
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
  // The company signs with the test certificate and sends in process (company 1 of the demo
  // sends through the document manager; the invoice builders make only its invoices).
  void EmpresaNoKit(data::TDatabase& db, int empresa) {
    hostdb::Exec(db,
                 "UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = NULL, CAMINHO_CERTIFICADO = :C,"
                 " SENHA_CERTIFICADO = :S WHERE CODIGO_EMPRESA = :E",
                 {{"C", certificado.ArquivoPfx()},
                  {"S", rtl::StoredSecret(certificado.Senha())},
                  {"E", empresa}});
  }

  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz;
  std::string pasta;

 private:
  std::string pastaAntiga_;
  std::string tmpAntigo_;
};
