#pragma once
// The clerk's day on the demo database: the billing window as the module opens it, the load
// billing detail as registered at start-up, the demo's document-manager server on loopback, the
// slips' files in a folder of the test's own, and the money invariants to end each scenario with.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/U_Nota_Faturada.h"
#include "edoc/manager/ConsultaClienteSefaz.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/routines/Mensagens.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/demo/DemoData.h"
#include "modules/InicioFatmod.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "platform/net/NetLog.h"
#include "tests/road/Invariantes.h"
#include "tests/support/MenuHost.h"
#include "tests/support/SegredosDemo.h"

class Estrada : public FaturamentoTest {
 protected:
  // The session on the company the host was started with (`--company`), company 1 by default.
  explicit Estrada(int empresa = 1)
      : FaturamentoTest({true, "MSILVA", empresa}), mensagens_(MostraMensagensEmDialogos()) {
    // The slips' files go to a folder of the test's own.
    char modelo[] = "/tmp/zelta-estrada-XXXXXX";
    pasta = ::mkdtemp(modelo);
    const char* anterior = std::getenv("TMPDIR");
    tmpAnterior_ = anterior ? anterior : "";
    ::setenv("TMPDIR", pasta.c_str(), 1);
    logAnterior_ = net::SetLogSink([linhas = logRede_](net::TLogLevel, const std::string& linha) {
      linhas->push_back(linha);
    });
    RegistraFaturamentoDetalheRomaneio();
    // Every opener and check the host's start-up registers, the registry check of a load's
    // clients among them.
    IniciaFatmod();
    // The demo's document-manager server as the run command starts it, checking the demo's
    // password. Its port is the one difference: each test has its own so that parallel tests do
    // not collide, and the demo's companies are pointed at it.
    testsupport::RoteiroManagerDemo(manager);
    testsupport::EsperaSenhaManagerDemo(manager, testsupport::kDemoEdocPassword);
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE EDOC_PORTA = :DEMO",
         {{"P", std::to_string(manager.Porta())},
          {"DEMO", std::to_string(hostdb::kPortaManagerDemo)}});
  }
  ~Estrada() override {
    net::SetLogSink(logAnterior_);
    RegistraDetalheRomaneio({});
    SetMostraMensagem(mensagens_);
    // "&eDoc" leaves the manager windows it made with the application; they go with the test.
    for (int i = vcl::Application->ComponentCount() - 1; i >= 0; --i)
      if (auto* j = dynamic_cast<TF_eDoc*>(vcl::Application->Components(i))) j->Free();
    F_eDoc = nullptr;
    if (tmpAnterior_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", tmpAnterior_.c_str(), 1);
    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
  }

  // Sending a load to expedition checks its clients at the taxpayer registry: the check's
  // window, answered by the demo's registry, ends with every client enabled and is closed.
  void FechaConsultaSefaz() {
    dialogos.Modal("F_ExpedicaoNovoConsultaClienteSefaz", [](vcl::TForm& f) {
      auto& c = static_cast<TF_ConsultaClienteSefaz&>(f);
      EXPECT_FALSE(c.bloqueado) << c.sMsg;
      EXPECT_EQ(c.qtdeNaoConsultado, 0) << c.redtResultado->Text();
      vcl::UserClick(c.B_Sair);
    });
  }

  // The text of a PDF given as bytes.
  std::string TextoPdf(const rtl::Bytes& pdf) {
    const std::string arquivo = pasta + "/texto-" + std::to_string(++pdfs_) + ".pdf";
    {
      std::ofstream f(arquivo, std::ios::binary);
      f.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    }
    return CommandOutput("pdftotext -layout '" + arquivo + "' -");
  }

 public:
  // The money invariants on the loads the scenario worked on.
  // And no secret of the demo in clear in any column of any table, in the files the road wrote
  // or in the network log.
  void Invariantes(const std::vector<std::int64_t>& romaneios) {
    estrada::VerificaInvariantes(db(), romaneios);
    for (const std::string& onde :
         testsupport::SegredosEmClaro(db(), testsupport::SegredosDaDemo(db()), {pasta}, *logRede_))
      ADD_FAILURE() << "segredo da demonstração em claro: " << onde;
  }

  // The days since the load's date.
  int DiasAtras(std::int64_t romaneio) {
    return static_cast<int>(
        hoje - rtl::DateOf(Scalar("SELECT DATA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO"
                                  " = :R",
                                  {{"R", romaneio}})
                               .AsDateTime()));
  }
  // The list on the load's day, the load ticked, "Faturar" clicked and confirmed.
  void Fatura(std::int64_t romaneio) {
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
    vcl::UserClick(janela->b_faturar);
  }
  // In the load billing detail of the load's company: today's weighing picked (the newest, or
  // the one of the truck whose plate the clerk types in the search), `pesos` typing what the
  // weighbridge gave, the seal typed, the load closed and saved.
  void FechaNaPesagem(std::int64_t romaneio, const std::string& lacre,
                      const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& pesos,
                      const std::string& placa = {}) {
    Abre();
    const int empresa = static_cast<int>(
        Scalar("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
            .AsInteger());
    const rtl::Variant escolhida = janela->combo_empresas->KeyValue();
    if (escolhida.IsNull() || escolhida.AsInteger() != empresa) Escolhe(empresa);
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      dialogos.Modal("", [&placa](vcl::TForm& form) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(form);
        if (!placa.empty()) {
          // The one row left is taken at once.
          vcl::UserTypeChars(p.Word_Search, placa);
          vcl::UserClick(p.B_Localiza);
          return;
        }
        p.Query->First();  // today's, the newest
        vcl::UserClick(p.B_OK);
      });
      vcl::UserClick(d.btn_pesagem);
      pesos(d);
      vcl::UserTypeChars(d.DBEdit6, lacre);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja fechar o Romaneio? ");
      vcl::UserClick(d.btnEncerrar);
      vcl::UserClick(d.B_Grava);
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(janela->b_fechamento);
  }
  // The column of the detail's item grid that shows `campo`.
  static int ColunaItens(TF_Faturamento_Detalhe_Romaneio& d, const std::string& campo) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int c = 0;
    while (v->VisibleColumns(c)->FieldName != campo) ++c;
    return c;
  }
  // The load ticked and "&eDoc" clicked: the manager window sends whatever it lists.
  void EnviaNFe(std::int64_t romaneio) {
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_eDoc", [](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_eDoc&>(f);
      vcl::UserClick(j.btnEnvia);
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(janela->b_eDoc);
  }

  // Only the load ticked in the billing window's list, as the clerk leaves it.
  void SoMarcada(std::int64_t romaneio) {
    vcl::TcxGridDBTableView* v = janela->cxGrid1DBTableView1;
    const int coluna = LinhaDaCarga(romaneio).second;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool marcada = false, esta = false;
      {
        data::TRowPeek peek(*janela->Q_Romaneio, v->RecordIndex(r));
        marcada = janela->Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() == 1;
        esta = janela->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio;
      }
      if (marcada != esta) v->UserToggleCheck(r, coluna);
    }
  }
  // The billed-invoice list of the load ticked in the billing window, opened from the host's
  // "Janelas" menu ("Notas Faturadas"); `passos` walk it before "&Sair".
  void NotasFaturadas(std::int64_t romaneio,
                      const std::function<void(TF_Nota_Faturada_Lista&)>& passos) {
    SoMarcada(romaneio);
    bool aberta = false;
    dialogos.Modal("F_Nota_Faturada", [&](vcl::TForm& f) {
      aberta = true;
      auto& lista = dynamic_cast<TF_Nota_Faturada_Lista&>(f);
      EXPECT_EQ(lista.Caption(), "Notas Faturadas  -  Romaneio: " + std::to_string(romaneio));
      passos(lista);
      vcl::UserClick(lista.B_Sair);
      if (lista.ModalResult() == vcl::mrNone) lista.SetModalResult(vcl::mrCancel);
    });
    testsupport::MenuHost menu;
    menu.Escolhe("Notas Faturadas");
    EXPECT_TRUE(aberta) << "the list did not open on load " << romaneio;
  }

  testsupport::FakeManagerEdoc manager;
  std::string pasta;

 private:
  TMostraMensagem mensagens_;
  std::string tmpAnterior_;
  int pdfs_ = 0;
  // What the network layer logged while the road ran.
  std::shared_ptr<std::vector<std::string>> logRede_ = std::make_shared<std::vector<std::string>>();
  net::TLogSink logAnterior_;
};
