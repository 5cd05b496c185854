// The inbound road on the demo: a purchase note with its item and an income tax withheld (the
// item and the tax line inserted by the fixture, as the tax tab's windows are another
// developer's), its value distributed and then its payable typed through the note's financial
// tab and the payables windows, and the carrier's freight note (entered before the cost system
// started) paid by its plan; both end with the inbound invariants.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/C_Form.h"
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

class PagamentoNotaEntradaEstrada : public NotasEntradaTest {
 protected:
  PagamentoNotaEntradaEstrada() { RegistraTituloPagarDetalhe(); }
  ~PagamentoNotaEntradaEstrada() override { SetCriaTituloPagarDetalhe({}); }

  void NoFinanceiro(std::int64_t numero,
                    const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    if (lista) {
      lista->Free();
      lista = nullptr;
      F_Nota_Entrada_Novo = nullptr;
    }
    Abre();
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      f(d);
    });
  }
};

TEST_F(PagamentoNotaEntradaEstrada, APurchaseAndAFreightNoteArePaidAsOwed) {
  const std::int64_t compra = Chave(45101), frete = Chave(3301);
  // Income tax of 30,00 withheld from the supplier, which makes no payable of its own here.
  if (Scalar("SELECT COUNT(*) FROM ZELTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = 20")
          .AsInteger() == 0)
    Exec("INSERT INTO ZELTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (20, 'IRRF')");
  Exec(
      "UPDATE ZELTA_FIS.TIPO_IMPOSTO SET RETENCAO_FONTE = 1, GERA_TITULO_PAGAR = 0"
      " WHERE CODIGO_TIPO_IMPOSTO = 20");
  Exec(
      "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
      " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES ((SELECT NVL(MAX(ID_TRIBUTACAO_ENTRADA), 0)"
      " + 1 FROM ZELTA_MAT.TRIBUTACAO_ENTRADA), :N, 20, 1, 1101, 2000, 1.5, 30, 'M')",
      {{"N", compra}});
  const double total =
      Scalar("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
             {{"N", compra}})
          .AsFloat();

  // The cost system starts on the purchase's entry day, the chart in the commitment mode.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 0, UTILIZA_OBJETO_CUSTO_ENTRADA = 1,"
       " DATA_SISTEMA_CUSTO_NE = (SELECT DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
       {{"N", compra}});

  // The purchase: its whole value distributed first, which unlocks the payables; the
  // supplier's advances are offered and none is taken; the title typed.
  double proposto = -1;
  NoFinanceiro(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GrCusto->Visible());
    EXPECT_FALSE(d.b_add_vencimento->Enabled());
    dialogos.Modal("F_Nota_Entrada_Detalhe_Custo_Novo", [&](vcl::TForm& f) {
      auto& l = dynamic_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(f);
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), total);
      Digita(l.DBEdit2, std::to_string(hostdb::kContaSemObjetoDemo));
      Digita(l.DBEdit1, std::to_string(hostdb::kObjetoAdministrativoDemo));
      vcl::UserClick(l.B_Grava);
      EXPECT_NE(l.ModalResult(), vcl::mrNone);
      if (l.ModalResult() == vcl::mrNone) {
        l.Cancela();
        l.SetModalResult(vcl::mrCancel);
      }
    });
    vcl::UserClick(d.b_AdicionaCusto);
    EXPECT_DOUBLE_EQ(d.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 0);
    ASSERT_TRUE(d.b_add_vencimento->Enabled());
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento",
                   [](vcl::TForm& f) { vcl::UserClick(dynamic_cast<TF_Single_Form&>(f).B_Sair); });
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
      proposto = F_Titulo_Pagar->Q_TituloPagar->FieldByName("VALOR")->AsFloat();
      for (vcl::TDBDateEdit* e : {j.DBDateEdit2, j.DBDateEdit3}) {
        vcl::UserTypeDate(e, rtl::EncodeDate(2026, 4, 15));
        vcl::UserKey(e, vcl::VK_TAB);
      }
      vcl::UserClick(j.B_Grava);
    });
    vcl::UserClick(d.b_add_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
  });
  EXPECT_DOUBLE_EQ(proposto, total - 30);

  // The freight note: the carrier's three parcels in one step.
  NoFinanceiro(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserClick(d.b_add_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 3);
  });

  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {compra, frete}), std::vector<std::string>{});
}

}  // namespace
