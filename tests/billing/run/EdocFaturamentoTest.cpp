// The billing tab's "&eDoc": the ticked billed or authorised loads, with their transshipment
// children, handed to the e-document manager under key 14; a load not billed refuses at its
// row in grid order. The manager is a recording one.
#include <gtest/gtest.h>

#include <functional>

#include "billing/run/GerenciadorEdocFaturamento.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

using vcl::DialogKind;

class GerenciadorGravado : public IImplementsEdoc {
 public:
  void parametroControleDataFaturamento(int p, const std::string& data, int empresa) override {
    chamadas.push_back("parametroControleDataFaturamento " + std::to_string(p) + " " + data + " " +
                       std::to_string(empresa));
  }
  void gerenciarRomaneio() override {
    chamadas.push_back("gerenciarRomaneio");
    if (aoGerenciar) aoGerenciar();
  }
  void gerenciarCTe() override { chamadas.push_back("gerenciarCTe"); }
  void gerenciarMDFe() override { chamadas.push_back("gerenciarMDFe"); }
  void gerenciarViagem() override { chamadas.push_back("gerenciarViagem"); }
  void gerenciarNFSe(int) override { chamadas.push_back("gerenciarNFSe"); }
  void gerenciarOrdemCompra(int) override { chamadas.push_back("gerenciarOrdemCompra"); }
  TNFe gerenciarNFe(int) override {
    chamadas.push_back("gerenciarNFe");
    return {};
  }
  void fncSetIdentificador(const std::string&) override {}
  void fncSetEmitenteCTe(double) override {}
  data::TQuery* selecionarNFe() override { return nullptr; }
  data::TQuery* selecionarCTe() override { return nullptr; }

  std::vector<std::string> chamadas;
  std::function<void()> aoGerenciar;
};

class EdocFaturamento : public FaturamentoTest {
 protected:
  EdocFaturamento() : mensagens_(MostraMensagensEmDialogos()) {
    DefineGerenciadorEdoc([this](int tipo, double empresa) -> IImplementsEdoc* {
      pedidos.push_back(std::to_string(tipo) + "/" + std::to_string(static_cast<int>(empresa)));
      return &gerenciador;
    });
    gerenciador.aoGerenciar = [this] { chave14 = Chave14(); };
    // A billed master with a billed transshipment child, a load ready but not billed, and an
    // authorised load, created in that order.
    mestre = Romaneio({.dias = 0});
    Nota(Pedido(mestre, "F"), "G");
    filho = Romaneio({.dias = 0, .mestre = mestre, .transbordo = 1});
    Nota(Pedido(filho, "F"), "G");
    apto = Romaneio({.dias = 0});
    Pedido(apto, "A");
    autorizado = Romaneio({.dias = 0});
    Nota(Pedido(autorizado, "F"), "I");
  }
  ~EdocFaturamento() override {
    DefineGerenciadorEdoc({});
    SetMostraMensagem(mensagens_);
  }
  std::vector<long long> Chave14() {
    std::vector<long long> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14 ORDER BY NUMERO");
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }

  TMostraMensagem mensagens_;
  GerenciadorGravado gerenciador;
  std::vector<std::string> pedidos;
  std::vector<long long> chave14;
  std::int64_t mestre = 0, filho = 0, apto = 0, autorizado = 0;
};

TEST_F(EdocFaturamento, BilledLoadsAndTheirChildrenGoToTheManagerAndTheListIsReread) {
  Abre();
  PeriodoDoDia(0);
  EXPECT_TRUE(janela->b_eDoc->Enabled());
  EXPECT_TRUE(janela->eDoc1->Enabled());
  EXPECT_EQ(Situacoes()[mestre], "F");
  EXPECT_EQ(Situacoes()[autorizado], "I");
  Marca(mestre);
  Marca(autorizado);
  janela->SetexibindoNotasPaineis(1);
  vcl::UserClick(janela->b_eDoc);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(pedidos, std::vector<std::string>{"0/1"});
  EXPECT_EQ(gerenciador.chamadas, std::vector<std::string>{"gerenciarRomaneio"});
  EXPECT_EQ(chave14, (std::vector<long long>{mestre, filho, autorizado}));
  EXPECT_EQ(janela->exibindoNotasPaineis(), 0);
  // The list was read again: the ticks are gone.
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 0);
}

TEST_F(EdocFaturamento, ALoadNotBilledRefusesAtItsRowKeepingTheLoadsBeforeIt) {
  Abre();
  PeriodoDoDia(0);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione um romaneio para continuar.");
  vcl::UserClick(janela->b_eDoc);
  Marca(mestre);
  Marca(apto);
  Marca(autorizado);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para continuar todos os romaneios selecionados devem estar na situação "
                  "\"Faturado\" ou \"Autorizado\".");
  vcl::UserClick(janela->b_eDoc);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(pedidos.empty());
  // The list shows the newest load first: the authorised load was met before the refusal.
  std::vector<long long> antes;
  for (auto [n, tipo] : Lista()) {
    if (n == apto) break;
    if (n == mestre || n == autorizado) antes.push_back(n);
  }
  EXPECT_EQ(antes, std::vector<long long>{autorizado});
  EXPECT_EQ(Chave14(), antes);
}

TEST_F(EdocFaturamento, WithTheBillingDayControlTheManagerGetsTheDayFirst) {
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1"
      " WHERE CODIGO_EMPRESA = 1");
  Abre();
  PeriodoDoDia(0);
  ASSERT_EQ(janela->FparametroControleDataFaturamento, 1);
  Marca(autorizado);
  vcl::UserClick(janela->b_eDoc);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(gerenciador.chamadas.size(), 2u);
  EXPECT_EQ(gerenciador.chamadas[0],
            "parametroControleDataFaturamento 1 " +
                rtl::FormatDateTime("dd/mm/yyyy", janela->AdrockDateTimeEdit3_new->Date()) + " 1");
  EXPECT_EQ(gerenciador.chamadas[1], "gerenciarRomaneio");
}

}  // namespace
