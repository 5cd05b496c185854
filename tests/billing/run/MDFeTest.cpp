// The billing window's MDF-e tab: a billed load whose invoices are all issued, listed while it
// has no MDF-e ("Sem MDFe" ticked at start), its MDF-e generated from the tab, the refusals of
// the generation, and the ticked MDF-e handed to a recording e-document manager.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "billing/run/GerenciadorEdocFaturamento.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TeclaSistema.h"

namespace {

using vcl::DialogKind;

class GerenciadorMDFe : public IImplementsEdoc {
 public:
  void parametroControleDataFaturamento(int, const std::string&, int) override {}
  void gerenciarRomaneio() override {}
  void gerenciarCTe() override {}
  void gerenciarMDFe() override {
    if (aoGerenciar) aoGerenciar();
  }
  void gerenciarViagem() override {}
  void gerenciarNFSe(int) override {}
  void gerenciarOrdemCompra(int) override {}
  TNFe gerenciarNFe(int) override { return {}; }
  void fncSetIdentificador(const std::string&) override {}
  void fncSetEmitenteCTe(double) override {}
  data::TQuery* selecionarNFe() override { return nullptr; }
  data::TQuery* selecionarCTe() override { return nullptr; }
  std::function<void()> aoGerenciar;
};

class MDFe : public FaturamentoTest {
 protected:
  MDFe() : mensagens_(MostraMensagensEmDialogos()) {
    DefineGerenciadorEdoc([this](int tipo, double empresa) -> IImplementsEdoc* {
      pedidos.push_back(std::to_string(tipo) + "/" + std::to_string(static_cast<int>(empresa)));
      return &gerenciador;
    });
    gerenciador.aoGerenciar = [this] {
      chave16 = Texto(
          "SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO)"
          " FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 16");
    };
    // A load of carrier 1, billed and issued; carrier 1 issues the MDF-e itself.
    romaneio = Romaneio({.dias = 0});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE SEQUENCIAL_ROMANEIO = "
        ":R",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1"
        " WHERE SEQUENCIAL_TRANSPORTADORA = 1");
    std::int64_t nota = Nota(Pedido(romaneio, "F"), "I");
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"R", romaneio}, {"N", nota}});
  }
  ~MDFe() override {
    DefineGerenciadorEdoc({});
    SetMostraMensagem(mensagens_);
  }
  void AbreAba() {
    Abre();
    janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
    janela->comboPeriodoMDfe->UserSelect(pPersonalizado);
    vcl::UserTypeDate(janela->DataIniMDFe, hoje);
    vcl::UserTypeDate(janela->DataFimMDFe, hoje);
    vcl::UserClick(janela->B_Localiza);
  }
  std::vector<std::int64_t> Listados() {
    std::vector<std::int64_t> r;
    data::TQuery& q = *janela->Q_MDFe;
    if (!q.Active()) return r;
    for (int i : janela->grdMDFeDBTableView1->VisibleRecords()) {
      data::TRowPeek peek(q, i);
      r.push_back(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    }
    return r;
  }
  bool Listado() {
    auto l = Listados();
    return std::find(l.begin(), l.end(), romaneio) != l.end();
  }
  void MarcaLoad() {
    vcl::TcxGridDBTableView* v = janela->grdMDFeDBTableView1;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool achou = false;
      {
        data::TRowPeek peek(*janela->Q_MDFe, v->RecordIndex(r));
        achou = janela->Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio;
      }
      if (achou) {
        v->UserToggleCheck(r, 0);
        return;
      }
    }
    ADD_FAILURE() << "load not listed";
  }

  TMostraMensagem mensagens_;
  GerenciadorMDFe gerenciador;
  std::vector<std::string> pedidos;
  std::string chave16;
  std::int64_t romaneio = 0;
};

TEST_F(MDFe, TheLoadWithoutMdfeGetsItsMdfeAndTheManagerGetsIt) {
  AbreAba();
  EXPECT_TRUE(janela->cbSemMDFe->Checked());
  EXPECT_FALSE(janela->cbMDFeAbertos->Checked());
  ASSERT_TRUE(Listado());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não foi selecionado um Romaneio para gerar o MDFe.");
  vcl::UserClick(janela->btnGerarMDFe);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione um romaneio para continuar!");
  vcl::UserClick(janela->b_eDocMDFe);
  // Without MDF-e the manager is refused.
  MarcaLoad();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "diferente de \"Sem MDFe\"");
  vcl::UserClick(janela->b_eDocMDFe);
  EXPECT_TRUE(pedidos.empty());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Operação concluída.");
  vcl::UserClick(janela->btnGerarMDFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::string id = Texto(
      "SELECT ID_MDFE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", romaneio}});
  ASSERT_NE(id, "<null>");
  EXPECT_FALSE(Listado()) << "only loads without MDF-e are ticked to show";
  vcl::UserClick(janela->cbMDFeAbertos);
  ASSERT_TRUE(Listado());
  janela->Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio)));
  EXPECT_EQ(janela->Q_MDFe->FieldByName("SITUACAO_DESCRICAO")->AsString(), "Aberto");
  EXPECT_EQ(janela->Q_MDFe->FieldByName("ESPECIE")->AsString(), "MDF");
  testsupport::Screenshot(*janela, "Faturamento_MDFe_Aberto");
  // A second generation is refused; the manager gets the MDF-e under key 16.
  MarcaLoad();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  vcl::UserClick(janela->btnGerarMDFe);
  janela->SetexibindoNotasPaineis(1);
  vcl::UserClick(janela->b_eDocMDFe);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(pedidos, std::vector<std::string>{"2/1"});
  EXPECT_EQ(chave16, id);
  EXPECT_EQ(janela->exibindoNotasPaineis(), 0);
}

// Another workstation generates the load's MDF-e after this list was read: the load is read
// again under its lock and refused, one MDF-e in all.
TEST_F(MDFe, AnMdfeGeneratedMeanwhileByAnotherWorkstationIsNotGeneratedAgain) {
  AbreAba();
  MarcaLoad();
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "BEGIN ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:R, 1); END;",
                 {{"R", romaneio}});
    outra->Commit();
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  vcl::UserClick(janela->btnGerarMDFe);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "1");
  EXPECT_FALSE(Database1().InTransaction());
}

// Two workstations generate the MDF-e of two loads of one company at once: the second waits
// for the company's numbers and takes the next one.
TEST_F(MDFe, TwoLoadsOfOneCompanyAtOnceNeverShareAnMdfeNumber) {
  const std::int64_t outro = Romaneio({.dias = 0});
  const std::int64_t nota = Nota(Pedido(outro, "F"), "I");
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"R", outro}, {"N", nota}});
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  db().StartTransaction();
  hostdb::Exec(db(), "BEGIN ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:R, 1); END;",
               {{"R", romaneio}});
  std::string erro;
  std::thread estacao([&] {
    try {
      outra->StartTransaction();
      hostdb::Exec(*outra, "BEGIN ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:R, 1); END;",
                   {{"R", outro}});
      outra->Commit();
    } catch (const std::exception& e) {
      erro = e.what();
      if (outra->InTransaction()) outra->Rollback();
    }
  });
  // Long enough for the other to reach the company's lock before this one commits.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  db().Commit();
  estacao.join();
  EXPECT_EQ(erro, "");
  EXPECT_EQ(Texto("SELECT COUNT(DISTINCT NUMERO_MDFE) || '/' || COUNT(*) FROM ZELTA_FIS.MDFE"
                  " WHERE SEQUENCIAL_ROMANEIO IN (:A, :B)",
                  {{"A", romaneio}, {"B", outro}}),
            "2/2");
  EXPECT_THROW(Exec("INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SERIE, NUMERO_MDFE)"
                    " SELECT ID_MDFE + 1000, CODIGO_EMPRESA, SERIE, NUMERO_MDFE FROM ZELTA_FIS.MDFE"
                    " WHERE SEQUENCIAL_ROMANEIO = :A",
                    {{"A", outro}}),
               data::EDatabaseError);
}

TEST_F(MDFe, ACarrierIssuingInTheCompanysNameNeedsTheCompanysOwnCarrier) {
  Exec(
      "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0"
      " WHERE SEQUENCIAL_TRANSPORTADORA = 1");
  Exec(
      "UPDATE ZELTA_VEN.TRANSPORTADORA SET CGC = NULL WHERE CGC IN"
      " (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  const std::string nome = Texto(
      "SELECT RAZAO_SOCIAL FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1");
  AbreAba();
  MarcaLoad();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não é possível gerar o MDFe porque a transportadora \"1 - " + nome +
                      "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e "
                      "não foi encontrada uma transportadora com o mesmo CNPJ cadastrado.");
  vcl::UserClick(janela->btnGerarMDFe);
  EXPECT_EQ(Texto("SELECT ID_MDFE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "<null>");
}

TEST_F(MDFe, AMasterLoadIsListedOnlyWhenEveryInvoiceOfItsOrdersIsIssued) {
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
      " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (3, 'REMESSA SEM VALOR FISCAL', 1)");
  auto carga = [this](std::int64_t mestre = 0) {
    std::int64_t r = Romaneio({.dias = 0, .mestre = mestre});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 1"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", r}});
    return r;
  };
  std::int64_t filho = 0;
  struct Caso {
    const char* nome;
    std::function<std::int64_t()> monta;
    bool listado;
  };
  const Caso casos[] = {
      {"orders billed, no invoice yet",
       [&] {
         std::int64_t r = carga();
         Pedido(r, "F");
         return r;
       },
       true},
      {"a cancelled load, its orders still to bill",
       [&] {
         std::int64_t r = carga();
         Pedido(r, "F");
         Exec("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = :R",
              {{"R", r}});
         return r;
       },
       false},
      {"issued, cancelled and denied invoices",
       [&] {
         std::int64_t r = carga();
         std::int64_t p = Pedido(r, "F");
         for (const char* s : {"I", "C", "R"}) Nota(p, s);
         return r;
       },
       true},
      {"one invoice still to issue",
       [&] {
         std::int64_t r = carga();
         Nota(Pedido(r, "F"), "I");
         Nota(Pedido(r, "F"), "G");
         return r;
       },
       false},
      {"a document without fiscal value needs no issue",
       [&] {
         std::int64_t r = carga();
         Nota(Pedido(r, "F", 10, 1, 3), "G");
         return r;
       },
       true},
      {"a manual invoice does not count",
       [&] {
         std::int64_t r = carga();
         std::int64_t n = Nota(Pedido(r, "F"), "G");
         Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
              {{"N", n}});
         return r;
       },
       true},
      {"a child load's invoice to issue holds its master",
       [&] {
         std::int64_t r = carga();
         Nota(Pedido(r, "F"), "I");
         filho = carga(r);
         Nota(Pedido(filho, "F"), "G");
         return r;
       },
       false},
      {"an invoice issued for the order by a remittance order",
       [&] {
         std::int64_t r = carga();
         std::int64_t p = Pedido(r, "F");
         Nota(p, "I");
         Nota(Pedido(0, "F"), "G", p);
         return r;
       },
       false},
      {"nothing left to bill",
       [&] {
         std::int64_t r = carga();
         Nota(Pedido(r, "F", 0), "I");
         return r;
       },
       false},
  };
  std::vector<std::int64_t> cargas;
  for (const Caso& c : casos) cargas.push_back(c.monta());
  AbreAba();
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::vector<std::int64_t> listados = Listados();
  auto listado = [&](std::int64_t r) {
    return std::find(listados.begin(), listados.end(), r) != listados.end();
  };
  for (size_t i = 0; i < cargas.size(); ++i)
    EXPECT_EQ(listado(cargas[i]), casos[i].listado) << casos[i].nome;
  EXPECT_FALSE(listado(filho)) << "a child load is never listed on its own";
}

// The demo's day: its cancelled load of carrier 1 is not offered an MDF-e, the day's others are.
// Dates typed at the keyboard, then "&Localiza": the tab lists the loads of the days typed,
// "De" typed alone included.
TEST_F(MDFe, DatesTypedAtTheKeyboardChangeTheList) {
  AbreAba();
  ASSERT_TRUE(Listado());
  auto digita = [&](vcl::TcxDateEdit* data, rtl::TDateTime dia) {
    testsupport::TeclaDoSistema(data, 'A', vcl::ssCtrl);
    testsupport::DigitaDoSistema(data, rtl::FormatDateTime("dd/mm/yyyy", dia));
  };
  digita(janela->DataFimMDFe, hoje + 1);
  digita(janela->DataIniMDFe, hoje + 1);
  vcl::UserClick(janela->B_Localiza);
  EXPECT_FALSE(Listado());
  digita(janela->DataIniMDFe, hoje);
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(rtl::DateToStr(janela->DataIniMDFe->Date()), rtl::DateToStr(hoje));
  EXPECT_TRUE(Listado());
  testsupport::Screenshot(*janela, "Faturamento_MDFe_Datas");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(MDFe, TheDemosCancelledLoadIsNotListed) {
  const std::int64_t cancelada =
      Scalar("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = 1"
             " AND SITUACAO = 'C' AND SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND TRUNC(DATA) = :D",
             {{"D", hoje}})
          .AsInteger();
  ASSERT_GT(cancelada, 0);
  AbreAba();
  ASSERT_TRUE(erros.empty()) << erros.front();
  auto l = Listados();
  EXPECT_EQ(std::find(l.begin(), l.end(), cancelada), l.end());
  EXPECT_TRUE(Listado());
}

}  // namespace
