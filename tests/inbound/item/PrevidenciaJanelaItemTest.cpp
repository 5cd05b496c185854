// The item's tab "Previdência": the retention's tax type and rate, the proposed base, the
// amounts computed and totalled, and the processes that keep part of it from being withheld.
#include <utility>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoPrevidenciaItem.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"

namespace {

using Processos = TF_Nota_Entrada_Detalhe_Item_Processos;

class PrevidenciaJanelaItemTest : public JanelaItemDistribuicao {
 public:
  // The supplier paying on gross revenue (1) or on the payroll (0).
  void Cprb(int flag) {
    Exec(
        "UPDATE ZELTA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = :F"
        " WHERE CODIGO_FORNECEDOR = :C",
        {{"F", flag}, {"C", hostdb::kFornecedorServicoCprbDemo}});
  }
  // The tab brought forward and the retention ticked.
  static void Marca(Janela& j) {
    ASSERT_TRUE(j.PageControl4->UserSelectTab(j.tbPrevidencia));
    vcl::UserClick(j.chkPossuiContribuicao);
    ASSERT_TRUE(j.chkPossuiContribuicao->Checked());
  }
  static double Campo(Janela& j, const char* campo) {
    return j.MainTable->FieldByName(campo)->AsFloat();
  }
  // "Detalhes" clicked: a process of the demo picked and its amount typed; `antes` runs with
  // the new row still unposted.
  void Processo(vcl::TLabel* link, std::int64_t suspensao, const std::string& valor,
                const std::function<void(Processos&)>& antes = {}) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Processos", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<Processos&>(form);
      dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
        int linha = -1;
        for (int r = 0; r < p.DBGrid1->RowCount(); ++r)
          if (p.DBGrid1->CellText(r, 0) == std::to_string(suspensao)) linha = r;
        ASSERT_GE(linha, 0);
        p.DBGrid1->UserClickCell(linha, 0);
        vcl::UserClick(p.B_OK);
      });
      vcl::UserClick(d.b_add_obj_custo_empenho);
      EXPECT_EQ(d.grdProcessosItemEntradaView->CellText(0, 1), "Judicial");
      EXPECT_EQ(d.grdProcessosItemEntradaView->CellText(0, 0).size(), 25u) << "through the mask";
      if (antes) antes(d);
      ASSERT_TRUE(d.grdProcessosItemEntradaView->UserEditCell(0, 5, valor));
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(link);
  }
  std::string Guardados() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT P.TIPO, P.ID_REINF_PROCESSO_SUSPENSAO, P.VALOR FROM "
        "ZELTA_MAT.ITEM_ENTRADA_PROCESSO P"
        " JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = P.SEQUENCIAL_ITEM_ENTRADA"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY P.ID_ITEM_ENTRADA_PROCESSO");
    q.ParamByName("N")->SetValue(Chave(hostdb::kNotaServicoPrevidenciaDemo));
    std::string s;
    for (q.Open(); !q.Eof(); q.Next())
      s += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + "|" +
           q.Fields()[2]->AsString() + ";";
    return s;
  }
};

}  // namespace

TEST_F(PrevidenciaJanelaItemTest, TheTaxTypeGivesTheCprbRateOnlyToASupplierPayingOnRevenue) {
  struct {
    int cprb;
    double aliquota;
  } casos[] = {{1, 3.5}, {0, 11}};
  for (const auto& c : casos) {
    Cprb(c.cprb);
    NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
      Marca(j);
      Digita(j.edtTipoImposto, std::to_string(hostdb::kImpostoPrevidenciaDemo));
      EXPECT_EQ(j.txtTipoImposto->Caption(), "INSS RETENÇÃO PREVIDENCIÁRIA - REINF");
      EXPECT_EQ(Campo(j, "PREV_ALIQUOTA"), c.aliquota) << c.cprb;
      EXPECT_EQ(Campo(j, "PREV_ALIQUOTA_15_ANOS"), 12);
      EXPECT_TRUE(j.edtPrincipalAliq->ReadOnly()) << "the type allows no other rate";
    });
  }
  // Another retention's type is not one of the social-security retention.
  NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
    Marca(j);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro "
                    "de Tipo Imposto!");
    Digita(j.edtTipoImposto, "21");
    EXPECT_TRUE(j.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->IsNull());
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(PrevidenciaJanelaItemTest, TickingProposesTheBaseLessTheNoteDiscountUnlessItIsIgnored) {
  struct {
    bool semDesconto;
    double base;
  } casos[] = {{false, 970}, {true, 1020}};
  for (const auto& c : casos)
    NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
      if (c.semDesconto) vcl::UserClick(j.cbNaoConsideraDesconto);
      ASSERT_EQ(j.cbNaoConsideraDesconto->Checked(), c.semDesconto);
      EXPECT_FALSE(j.edtPrevBaseCalculo->Enabled()) << "unticked, nothing is typed";
      Marca(j);
      EXPECT_EQ(Campo(j, "PREV_BASE_CALCULO"), c.base);
      EXPECT_TRUE(j.edtPrevBaseCalculo->Enabled());
      EXPECT_TRUE(j.chkLiberaRetencaoPrincipal->Enabled());
    });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(PrevidenciaJanelaItemTest, RetentionLessSubcontractorsAndProcessesIsTotalledAndSaved) {
  Cprb(0);
  NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
    Marca(j);
    Digita(j.edtTipoImposto, std::to_string(hostdb::kImpostoPrevidenciaDemo));
    Digita(j.edtPrevBaseCalculo, "1000");
    EXPECT_EQ(Campo(j, "PREV_RETENCAO_PRINCIPAL"), 110);
    Digita(j.edtPrincipalSub, "10");
    // A process of 0 is refused and the dialog stays; 20 is kept.
    Processo(j.lblPrevProcessoPrincipal, hostdb::kSuspensaoLiminarDemo, "20", [&](Processos& d) {
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "O valor retido não foi informado");
      vcl::UserClick(d.B_Sair);
      EXPECT_EQ(d.ModalResult(), vcl::mrNone);
      testsupport::Screenshot(d, "item_entrada_processos_retencao");
    });
    EXPECT_EQ(Campo(j, "PREV_VALOR_PROCESSO_PRINCIPAL"), 20);
    EXPECT_EQ(Campo(j, "PREV_TOTAL_PRINCIPAL"), 80);
    testsupport::Screenshot(j, "item_entrada_previdencia_principal");
    ASSERT_TRUE(j.PageControlRetencao->UserSelectTab(j.tbAdicional));
    Digita(j.edt15Anos, "250");
    EXPECT_EQ(Campo(j, "PREV_RETENCAO_ADICIONAL"), 30);
    Processo(j.lblPrevProcessoAdicional, hostdb::kSuspensaoDepositoDemo, "5");
    EXPECT_EQ(Campo(j, "PREV_TOTAL_ADICIONAL"), 25);
    EXPECT_EQ(Campo(j, "PREV_TOTAL_GERAL"), 105);
    testsupport::Screenshot(j, "item_entrada_previdencia");
    // Saved only with the service's classification too.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço "
                    "do item da Nota de Entrada!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(j.ModalResult(), vcl::mrNone);
    Digita(j.edtTipoServico, std::to_string(hostdb::kServicoLimpezaDemo));
    EXPECT_EQ(j.txtTipoServico->Caption(), "Limpeza, conservação ou zeladoria");
    vcl::UserClick(j.B_Grava);
  });
  for (auto [campo, valor] :
       {std::pair{"PREV_TOTAL_PRINCIPAL", 80}, std::pair{"PREV_TOTAL_ADICIONAL", 25},
        std::pair{"PREV_TOTAL_GERAL", 105}})
    EXPECT_EQ(Scalar(std::string("SELECT ") + campo +
                         " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", Chave(hostdb::kNotaServicoPrevidenciaDemo)}})
                  .AsFloat(),
              valor)
        << campo;
  EXPECT_EQ(Guardados(), "P|" + std::to_string(hostdb::kSuspensaoLiminarDemo) + "|20;A|" +
                             std::to_string(hostdb::kSuspensaoDepositoDemo) + "|5;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(PrevidenciaJanelaItemTest, AReleasedAmountKeepsWhatWasTypedUntilTheReleaseIsWithdrawn) {
  Cprb(0);
  NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
    Marca(j);
    Digita(j.edtTipoImposto, std::to_string(hostdb::kImpostoPrevidenciaDemo));
    EXPECT_EQ(Campo(j, "PREV_RETENCAO_PRINCIPAL"), 106.7) << "11 % of 970";
    EXPECT_TRUE(j.edtPrincipalRetApurada->ReadOnly());
    vcl::UserClick(j.chkLiberaRetencaoPrincipal);
    ASSERT_FALSE(j.edtPrincipalRetApurada->ReadOnly());
    Digita(j.edtPrincipalRetApurada, "100");
    EXPECT_EQ(Campo(j, "PREV_TOTAL_GERAL"), 100);
    Digita(j.edtPrevBaseCalculo, "1000");
    EXPECT_EQ(Campo(j, "PREV_RETENCAO_PRINCIPAL"), 100) << "the typed amount stays";
    vcl::UserClick(j.chkLiberaRetencaoPrincipal);
    EXPECT_EQ(Campo(j, "PREV_RETENCAO_PRINCIPAL"), 110);
    EXPECT_EQ(Campo(j, "PREV_TOTAL_GERAL"), 110);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(PrevidenciaJanelaItemTest, ABranchListsTheProcessesOfItsHeadCompanyOnly) {
  // A process of company 3, which company 1 is no branch of, kept on the same item.
  Exec(
      "INSERT INTO ZELTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, NUMERO_PROCESSO,"
      " CODIGO_TIPO_PROCESSO) VALUES (69709, 3, '50678909520244047107', 2)");
  Exec(
      "INSERT INTO ZELTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO,"
      " ID_REINF_PROCESSO, CODIGO_INDICATIVO_SUSPENSAO) VALUES (69719, 69709, '01')");
  for (auto [id, suspensao] : {std::pair{69791, hostdb::kSuspensaoDepositoDemo},
                               std::pair<int, std::int64_t>{69792, 69719}})
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO,"
        " SEQUENCIAL_ITEM_ENTRADA, TIPO, ID_REINF_PROCESSO_SUSPENSAO, VALOR)"
        " SELECT :I, SEQUENCIAL_ITEM_ENTRADA, 'P', :S, 7 FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"I", id}, {"S", suspensao}, {"N", Chave(hostdb::kNotaServicoPrevidenciaDemo)}});
  NoItem(hostdb::kNotaServicoPrevidenciaDemo, [&](Janela& j) {
    Marca(j);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Processos", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<Processos&>(form);
      EXPECT_EQ(d.Caption(), "Valores não retidos por Processos Administrativos/Judiciais");
      ASSERT_EQ(d.grdProcessosItemEntradaView->ViewRowCount(), 1);
      EXPECT_EQ(d.grdProcessosItemEntradaView->CellText(0, 3),
                "Depósito Judicial do Montante Integral");
      EXPECT_EQ(d.grdProcessosItemEntradaView->FooterSummaryText(0), "R$ 7,00");
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(j.lblPrevProcessoPrincipal);
    EXPECT_EQ(Campo(j, "PREV_VALOR_PROCESSO_PRINCIPAL"), 7);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}
