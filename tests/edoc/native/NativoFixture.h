#pragma once
// The in-process company: its kit files in a folder of the test's, pointing at the fake tax
// authority, and the manager window of the kit with its waits recorded, never slept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/edoc/Esquemas.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"
#include "platform/edockit/Certificado.h"
#include "platform/rtl/Scrambler.h"


inline std::string LeArquivoTeste(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class NativoTest : public EdocTest, public TKitNativo {
 protected:
  // The demo's company that sends in process, with the demo's certificate as the host program
  // makes it (hostdb::CriaCertificadoDemo); the invoice builders make only its invoices, and
  // the kit's files in this test's folder point at this test's fake authority.
  static constexpr int kEmpresa = 4;
  // The clerk works in that company, as `scripts/run.sh --company 4` starts the host.
  NativoTest() : TKitNativo(db()) {
    SetEmpresa(kEmpresa);
    Configura(2);
  }
  ~NativoTest() override = default;

  TF_eDoc_Nativo* Nativo() {
    IImplementsEdoc* g = nullptr;
    RetornaGerenciadorEdoc(0, g, kEmpresa);
    auto* j = dynamic_cast<TF_eDoc_Nativo*>(g);
    EXPECT_NE(j, nullptr);
    janelas.push_back(j);
    j->Aguarda = [this](int ms) { esperas.push_back(ms); };
    return j;
  }

  // n invoices ready to send, each on a load of its own; their loads go under key 14.
  std::vector<std::int64_t> Notas(int n) {
    std::vector<std::int64_t> notas, romaneios;
    for (int i = 0; i < n; ++i) {
      notas.push_back(hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples, kEmpresa));
      romaneios.push_back(
          Scalar("SELECT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
                 " JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
                 " WHERE NF.ID_NOTA_FISCAL = :N",
                 {{"N", notas.back()}})
              .AsInteger());
    }
    romaneios_ = romaneios;
    PoeNaChave(14, romaneios_);
    return notas;
  }
  // The load tab of the in-process window on the loads under key 14.
  void NaAbaRomaneio(const std::function<void(TF_eDoc_Nativo&)>& passo) {
    PoeNaChave(14, romaneios_);
    auto* j = Nativo();
    dialogos.Modal("F_eDoc_Nativo", [&, j](vcl::TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  std::string Coluna(std::int64_t nota, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", nota}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  std::string Situacao(std::int64_t nota) { return Coluna(nota, "SITUACAO"); }
  std::string Cnpj() {
    return Scalar("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                  {{"E", kEmpresa}})
        .AsString();
  }
  // The company's certificate (PEM), opened as the kit opens it, to check its signatures.
  std::string CertificadoPem() {
    const auto valor = [this](const char* coluna) {
      return Scalar(std::string("SELECT ") + coluna +
                        " FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                    {{"E", kEmpresa}})
          .AsString();
    };
    return edockit::AbreCertificado(valor("CAMINHO_CERTIFICADO"),
                                    rtl::SecretFromStore(valor("SENHA_CERTIFICADO")))
        .CertificadoPem;
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static bool LogTem(TF_eDoc& j, const std::string& parte) {
    return Log(j).find(parte) != std::string::npos;
  }
  static vcl::TColor CorDaLinha(TF_eDoc& j, const std::string& parte) {
    vcl::TStrings* linhas = j.RichProgresso->Lines();
    for (int i = 0; i < linhas->Count(); ++i)
      if (linhas->Get(i).find(parte) != std::string::npos)
        return j.RichProgresso->LineAttributes(i).Color;
    return vcl::clNone;
  }
  struct TProt {
    std::string chave, cStat = "100", xMotivo = "Autorizado o uso da NF-e";
  };
  // A receipt answer of the lot with one protNFe per entry.
  static std::string Recibo(const std::string& cStat, const std::vector<TProt>& prot = {}) {
    std::string r =
        "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><nRec>431000000000077</nRec><cStat>" +
        cStat + "</cStat><xMotivo>" +
        (cStat == "104" ? "Lote processado" : "Lote em processamento") +
        "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:05-03:00</dhRecbto>";
    int i = 0;
    for (const TProt& p : prot)
      r += "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><chNFe>" +
           p.chave + "</chNFe><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><nProt>14324000000" +
           std::to_string(1000 + ++i) + "</nProt><cStat>" + p.cStat + "</cStat><xMotivo>" +
           p.xMotivo + "</xMotivo></infProt></protNFe>";
    return r + "</retConsReciNFe>";
  }

  // The company's mail goes to the fake SMTP server on that port: a port of its own, as tests
  // run side by side, which no demo row can name (the demo's company names no server).
  void Smtp(int porta) {
    Exec(
        "UPDATE ZELTA_NFE.PARAMETROS SET SERVIDOR_SMTP = '127.0.0.1', PORTA_SMTP = :P,"
        " EMAIL_REMETENTE = 'cte@frigovale.com.br', USUARIO_AUT_SMTP = NULL"
        " WHERE CODIGO_EMPRESA = :E",
        {{"P", porta}, {"E", kEmpresa}});
  }
  // The entity's billing addresses ('FA') replaced by these.
  void Emails(std::int64_t entidade, const std::vector<std::string>& enderecos) {
    Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :E", {{"E", entidade}});
    for (const std::string& e : enderecos)
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
          " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
          {{"E", entidade}, {"M", e}});
  }

  std::vector<int> esperas;

 private:
  std::vector<std::int64_t> romaneios_;  // of the invoices made last
};
