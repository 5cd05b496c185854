#pragma once
// The demo company's database as the module's shared session, with a fake document-manager
// server in place of the company's, every dialog scripted, and helpers that open the manager
// window on documents of the demo.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/StandIns.h"
#include "hostdb/demo/DemoData.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

class EdocTest : public testsupport::DemoDatabaseTest {
 protected:
  EdocTest() {
    SetDatabase1(&db());
    antigaFalha_ = SetRegistraFalha([this](const std::string& t) { falhas.push_back(t); });
    antigoLog_ =
        net::SetLogSink([this](net::TLogLevel, const std::string& t) { logRede += t + "\n"; });
    // The fake's own port in place of the demo server's, so that tests side by side do not
    // share one server.
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE EDOC_PORTA = :DEMO",
         {{"P", std::to_string(manager.Porta())},
          {"DEMO", std::to_string(hostdb::kPortaManagerDemo)}});
    manager.EsperaCookie(CookieDemo());
    ScriptPadrao();
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~EdocTest() override {
    vcl::Application->OnException = nullptr;
    for (TF_eDoc* j : janelas) j->Free();
    F_eDoc = nullptr;
    net::SetLogSink(antigoLog_);
    SetRegistraFalha(antigaFalha_);
    SetDatabase1(nullptr);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }

  static std::string CookieDemo() {
    return std::string(
               "ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI&usuario=faturamento"
               "&senha=") +
           testsupport::kDemoEdocPassword + ";";
  }

  // A server in normal mode, homologation, with a certificate good for another 400 days.
  void ScriptPadrao() {
    manager.RespondeCom("nfe/modo", [this](const testsupport::TPedidoManager& p) {
      if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
      if (p.Consulta.find("Modo=") == 0) {
        modoServidor = p.Consulta.substr(5);  // the server keeps the mode it took
        return manager.ModoAlterado(modoServidor);
      }
      return testsupport::FakeManagerEdoc::Configuracao(
          {{"ModoOperacao", modoServidor}, {"NumeroAutomatico", "0"}});
    });
    manager.RespondeCom("nfe/status", [this](const testsupport::TPedidoManager&) {
      return manager.Status("Homologação", modoServidor);
    });
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  // The clerk ticks (or unticks) the row of a document in a tab's list with a click on its box
  // (the list's first column).
  static void MarcaNaLista(vcl::TcxGridDBTableView* lista, data::TDataSet& q, const char* chave,
                           std::int64_t id, int marca) {
    ASSERT_TRUE(q.Locate(chave, rtl::Variant(id)));
    if (q.FieldByName("SEL")->AsInteger() != marca)
      lista->UserToggleCheck(lista->FocusedRow(), 0);
    EXPECT_EQ(q.FieldByName("SEL")->AsInteger(), marca);
  }
  // The clerk picks a transmission mode in the window's box and answers Yes to the change;
  // `aviso` is what the window then tells her (nothing when empty).
  void EscolheModo(TF_eDoc& j, int entrada,
                   const std::string& aviso = "Modo de Emissão alterado com sucesso para") {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja realmente mudar o Modo de Transmissão?");
    if (!aviso.empty()) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, aviso);
    j.comboModo->UserSelect(entrada);
  }

  // The demo company's logo: a plain picture of that colour.
  void PoeLogotipo(Qt::GlobalColor cor) {
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(cor);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1",
         {{"L", rtl::Bytes(png.begin(), png.end())}});
  }

  TF_eDoc* Janela() {
    auto* j = vcl::Create<TF_eDoc>(nullptr);
    janelas.push_back(j);
    return j;
  }

  // A window whose server access is configured for the demo company's first load.
  TF_eDoc* JanelaConfigurada() {
    auto* j = Janela();
    PoeNaChave(14, {RomaneiosComNotas()[0]});
    j->Q_Romaneio->Open();
    j->setarParametrosEDoc();
    return j;
  }

  // The loads of the company's invoices, in order.
  std::vector<std::int64_t> RomaneiosComNotas(int empresa = 1) {
    std::vector<std::int64_t> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
        "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
        " WHERE NS.CODIGO_EMPRESA = :E ORDER BY 1");
    q.ParamByName("E")->SetAsInteger(empresa);
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }
  std::int64_t PrimeiraNota(int empresa = 1) {
    return Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM ZELTA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :E",
                  {{"E", empresa}})
        .AsInteger();
  }
  void PoeNaChave(int chave, const std::vector<std::int64_t>& valores) {
    Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C", {{"C", chave}});
    for (std::int64_t v : valores)
      Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:C, :V)",
           {{"C", chave}, {"V", v}});
  }
  std::int64_t NaChave(int chave) {
    return Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C", {{"C", chave}})
        .AsInteger();
  }
  // The requests to a path whose query holds a part.
  int Pedidos(const std::string& caminho, const std::string& parte = "") {
    int n = 0;
    for (const auto& p : manager.Pedidos(caminho)) n += p.Consulta.find(parte) != std::string::npos;
    return n;
  }
  static void Fecha(vcl::TForm& f) { vcl::UserClick(static_cast<TF_eDoc&>(f).B_Sair); }

  testsupport::FakeManagerEdoc manager;
  testsupport::ScriptedDialogs dialogos;
  std::string modoServidor = "Normal";
  std::vector<std::string> erros;
  std::vector<std::string> falhas;
  std::string logRede;
  std::vector<TF_eDoc*> janelas;

 private:
  TRegistraFalha antigaFalha_;
  net::TLogSink antigoLog_;
};
