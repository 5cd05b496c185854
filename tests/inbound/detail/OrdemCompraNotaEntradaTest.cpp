// The purchase orders an inbound note delivers, driven as a clerk from the header's "Ordem
// Compra" group: the order typed or searched in "Detalhes Ordem Compra", its checks, the items
// the database makes of it and the totals it gives the note; the fuelling and cattle orders the
// note settles and the requester.
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class OrdemCompraTest : public NotasEntradaTest {
 public:
  OrdemCompraTest() {
    nota = hostdb::CriaNotaAguardandoOrdensDemo(db());
  }
  void VariasOrdens(int permite) {
    Exec(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = :P"
        " WHERE CODIGO_EMPRESA = 1",
        {{"P", permite}});
  }
  std::string Campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) {
    const rtl::Variant v = d.MainTable->FieldByName(c)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // "Adicionar" of the orders group; `dialogo` drives "Detalhes Ordem Compra".
  void AdicionaOrdem(TF_Nota_Entrada_Detalhe_Novo& d,
                     const std::function<void(TF_Nota_Entrada_Detalhe_Ordem_Novo&)>& dialogo) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Ordem_Novo", [&](vcl::TForm& f) {
      auto& o = dynamic_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo&>(f);
      dialogo(o);
      if (o.ModalResult() != vcl::mrNone) return;
      o.Cancela();
      o.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_add_ordem);
  }
  // The search answered with its first row; what it offered in its first column.
  void EscolhePrimeira(std::vector<std::string>& oferecidas) {
    dialogos.Modal("F_PesquisaGlobal5", [&oferecidas](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidas.push_back(q.Fields()[0]->AsString());
      q.First();
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
  }
  static void DigitaOrdem(TF_Nota_Entrada_Detalhe_Ordem_Novo& o, const std::string& texto) {
    o.DBEdit1->UserType(texto);
    vcl::UserKey(o.DBEdit1, vcl::VK_TAB);
  }
  std::int64_t Ligacoes() {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE"
               " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", nota}})
        .AsInteger();
  }
  std::int64_t Itens() {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}})
        .AsInteger();
  }
  // The purchase category asks for one of its header groups.
  void CategoriaExige(const char* flag) {
    Exec(std::string("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + flag +
             " = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"C", hostdb::kCategoriaCompraDemo}});
  }
  std::int64_t nota = 0;
};

}  // namespace

TEST_F(OrdemCompraTest, AServicesOrderTypedWithBlanksGivesItsItemAndTotalsAndASecondIsRefused) {
  VariasOrdens(0);
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.b_add_ordem->Enabled());
    AdicionaOrdem(d, [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
      EXPECT_EQ(o.Caption(), "Detalhes Ordem Compra");
      DigitaOrdem(o, "  OC-62001 ");
      EXPECT_EQ(o.Edit4->Text(), "1.770,00");
      EXPECT_FALSE(o.Edit1->Text().empty());
      testsupport::Screenshot(o, "nota_entrada_ordem_compra");
      vcl::UserClick(o.B_Grava);
    });
    EXPECT_EQ(Ligacoes(), 1);
    EXPECT_EQ(Itens(), 1) << "the order's item made by the database";
    // It carries a credit its CFOP allows, or its first save would be refused.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA I"
                     " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N"
                     "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.BASE_CREDITO_CFOP B"
                     "                WHERE B.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"
                     "                  AND B.CODIGO_BASE_CREDITO = I.CODIGO_BASE_CREDITO)"
                     "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.TIPO_CREDITO_CFOP T"
                     "                WHERE T.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"
                     "                  AND T.CODIGO_TIPO_CREDITO = I.CODIGO_TIPO_CREDITO)",
                     {{"N", nota}})
                  .AsInteger(),
              1);
    // Services only: no goods, the services value, and discount and expenses overwritten by
    // the order's (the company does not take the order's discount).
    EXPECT_EQ(Campo(d, "TOTAL_PRODUTOS"), "0");
    EXPECT_EQ(Campo(d, "VALOR_SERVICO"), "1800");
    EXPECT_EQ(Campo(d, "DESCONTOS"), "0");
    EXPECT_EQ(Campo(d, "DESPESAS_ACESSORIAS"), "20");
    EXPECT_EQ(d.viewOrdemCompra->ViewRowCount(), 1);
    testsupport::Screenshot(d, "nota_entrada_ordens_compra");
    // One order per note only: refused when the command starts.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Existem itens lançados");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "não permite Várias Ordens de Compra para a mesma nota fiscal");
    vcl::UserClick(d.b_add_ordem);
  });
  EXPECT_EQ(Ligacoes(), 1);
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, TheDialogShowsTheOrderInRealsAtTheIssueDateOrUnconvertedWithoutARate) {
  struct Caso {
    const char* nome;
    const char* cotacao;  // the dollar's value at the note's issue date, "" none
    const char* valor;
  } casos[] = {{"cotado", "5.25", "1.417,50"}, {"zero", "0", "270,00"}, {"sem", "", "270,00"}};
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.INDICE_VALOR WHERE CODIGO_INDICE = 2");
    if (*c.cotacao)
      Exec(
          "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
          " SELECT 2, DATA_EMISSAO, :V FROM ZELTA_MAT.NOTA_ENTRADA"
          " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
          {{"V", std::stod(c.cotacao)}, {"N", nota}});
    NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      AdicionaOrdem(d, [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
        DigitaOrdem(o, "OC-62002");
        EXPECT_EQ(o.Edit4->Text(), c.valor);
      });
    });
  }
  EXPECT_EQ(Ligacoes(), 0);
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, AnUnknownOrderAndOneIssuedAfterTheNoteWhereTheCategoryChecksIt) {
  Exec(
      "UPDATE ZELTA_MAT.ORDEM_COMPRA SET DATA_EMISSAO = (SELECT DATA_EMISSAO + 1"
      " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)"
      " WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = :O",
      {{"N", nota}, {"O", hostdb::kOrdemDolarDemo}});
  struct Caso {
    int valida;
    bool aceita;
  } casos[] = {{0, true}, {1, false}};
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valida);
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = :V"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"V", c.valida}, {"C", hostdb::kCategoriaCompraDemo}});
    Exec("DELETE FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    Exec("DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
    NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      AdicionaOrdem(d, [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        "Ordem de Compra não cadastrada ou já baixada!");
        DigitaOrdem(o, "OC-99999");
        EXPECT_EQ(o.DBEdit1->Text(), "");
        DigitaOrdem(o, "OC-62002");
        if (!c.aceita)
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                          "não pode ser maior que a emissão da nota");
        vcl::UserClick(o.B_Grava);
        if (!c.aceita) {
          EXPECT_EQ(o.ModalResult(), vcl::mrNone) << "the dialog stays open";
        }
      });
    });
    EXPECT_EQ(Ligacoes(), c.aceita ? 1 : 0);
    EXPECT_EQ(Itens(), c.aceita ? 2 : 0) << "no items of an order whose link was refused";
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, RemovingTheOrderGivesItsReceivedQuantitiesBack) {
  VariasOrdens(1);
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    AdicionaOrdem(d, [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
      DigitaOrdem(o, "OC-62002");
      vcl::UserClick(o.B_Grava);
    });
    ASSERT_EQ(Ligacoes(), 1);
    Exec(
        "UPDATE ZELTA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = QUANTIDADE"
        " WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
        {{"O", hostdb::kOrdemDolarDemo}});
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.b_exclui_ordem);
    EXPECT_EQ(d.viewOrdemCompra->ViewRowCount(), 0);
  });
  EXPECT_EQ(Ligacoes(), 0);
  EXPECT_EQ(Scalar("SELECT SUM(QUANTIDADE_RECEBIDA) FROM ZELTA_MAT.ITEM_COMPRA"
                   " WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
                   {{"O", hostdb::kOrdemDolarDemo}})
                .AsFloat(),
            0);
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, OnlyFreeFuellingOrdersOfTheSupplierAreOfferedAndLinked) {
  // One of the supplier's orders already settled by another note.
  Exec(
      "INSERT INTO ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO,"
      " CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, SEQUENCIAL_NOTA_ENTRADA)"
      " VALUES (62003, 62003, :V, :F, :N)",
      {{"V", hostdb::kViagemAbastecimentoDemo},
       {"F", hostdb::kFornecedorEntradaDemo},
       {"N", Chave(45101)}});
  CategoriaExige("EXIGE_ORDEM_ABASTECIMENTO");
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.gbOrdemAbastecimento->Visible());
    std::vector<std::string> oferecidas;
    EscolhePrimeira(oferecidas);
    vcl::UserClick(d.btnAdicionaOrdemAbastecimento);
    EXPECT_EQ(oferecidas, std::vector<std::string>{"62001"});
    EXPECT_EQ(d.viewOrdemAbastecimento->ViewRowCount(), 1);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja remover a Ordem de Abastecimento selecionada?");
    vcl::UserClick(d.btnExcluiOrdemAbastecimento);
    EXPECT_EQ(d.viewOrdemAbastecimento->ViewRowCount(), 0);
  });
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO"
                     " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :K",
                     {{"K", hostdb::kAbastecimentoLivreDemo}})
                  .IsNull());
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, AFuellingOrderLinkedMeanwhileOnAnotherConnectionIsRefused) {
  CategoriaExige("EXIGE_ORDEM_ABASTECIMENTO");
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
      // While the clerk looks at the offer, another workstation takes the order for its note.
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :N"
                   " WHERE CODIGO_ORDEM_ABASTECIMENTO = :C AND SEQUENCIAL_NOTA_ENTRADA IS NULL",
                   {{"N", Chave(45101)}, {"C", hostdb::kAbastecimentoLivreDemo}});
      outra->Commit();
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "já foi vinculada a outra nota ou cancelada");
    vcl::UserClick(d.btnAdicionaOrdemAbastecimento);
    EXPECT_EQ(d.viewOrdemAbastecimento->ViewRowCount(), 0);
  });
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO"
                   " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :K",
                   {{"K", hostdb::kAbastecimentoLivreDemo}})
                .AsInteger(),
            Chave(45101));
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, CattleOrdersOfTotalZeroAreNotOffered) {
  Exec(
      "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
      " DATA_EMISSAO, VALOR_TOTAL, ID_PECUARISTA) VALUES (62002, 1, SYSDATE, 0, :P)",
      {{"P", hostdb::kOrdemGadoDemo}});
  CategoriaExige("EXIGE_ORDEM_COMPRA_ANIMAIS");
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.groupOrdemCompraAnimais->Visible());
    std::vector<std::string> oferecidas;
    EscolhePrimeira(oferecidas);
    vcl::UserClick(d.btnAdicionaOc);
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"62001", "863501"}));
    EXPECT_EQ(d.viewOrdCompAnimais->ViewRowCount(), 1);
    EXPECT_EQ(d.viewOrdCompAnimais->CellText(0, 1), "JOÃO CARLOS WEBER");
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}})
                .AsInteger(),
            1);
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, ARequesterWhoseEntityIsInactiveIsRefused) {
  // The requester panel shows where purchases go through the workflow without an order (the
  // demo's purchase category demands none).
  Exec("DELETE FROM ZELTA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1");
  Exec(
      "INSERT INTO ZELTA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO)"
      " VALUES (62001, 1, 1)");
  const std::int64_t entidade = 8000000 + hostdb::kFornecedorInativoEntradaDemo;
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME)"
      " VALUES (62001, :E, 'ANA PAULA FERREIRA')",
      {{"E", entidade}});
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = :E", {{"E", entidade}});
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GroupBox1->Visible());
    ASSERT_TRUE(d.panel_Solicitante->Visible());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Esse Solicitante encontra-se inativado no Sistema");
    Digita(d.DBEdit35, "62001");
    EXPECT_EQ(Campo(d, "NOME"), "ANA PAULA FERREIRA");
    EXPECT_TRUE(d.DBEdit35->Focused()) << "the focus stays on the requester";
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(OrdemCompraTest, TheItemsHistoryShowsTheOrderItemAndEveryNoteDeliveringTheOrder) {
  Abre();
  // An earlier note of the supplier delivered part of the same order.
  Exec("INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
       " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " SELECT 862901, :N, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"
       "   FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :O",
       {{"N", Chave(45101)}, {"O", hostdb::kOrdemServicosDemo}});
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_FALSE(d.b_Historico_OC->Visible()) << "no order delivered yet";
    AdicionaOrdem(d, [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
      DigitaOrdem(o, "OC-62001");
      vcl::UserClick(o.B_Grava);
    });
    ASSERT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
    ASSERT_TRUE(d.b_Historico_OC->Visible());
    std::vector<std::int64_t> notas;
    dialogos.Modal("F_Nota_Entrada_Detalhe_OC_Novo", [&](vcl::TForm& f) {
      auto& h = dynamic_cast<TF_Nota_Entrada_Detalhe_OC_Novo&>(f);
      EXPECT_EQ(h.Caption(), "Notas de Entrada vinculadas ao Item da Ordem de Compra");
      EXPECT_EQ(h.lblMaterial->Caption().substr(0, 8),
                std::to_string(hostdb::kMaterialServicoDemo) + " - ");
      data::TQuery& i = *d.Q_ItensOrdemCompra;
      EXPECT_EQ(i.FieldByName("ANO_NUMERO_ORDEM_COMPRA")->AsString(),
                "2026/" + std::to_string(hostdb::kOrdemServicosDemo));
      EXPECT_EQ(i.FieldByName("QUANTIDADE_SALDO")->AsFloat(),
                i.FieldByName("QUANTIDADE")->AsFloat() -
                    i.FieldByName("QUANTIDADE_RECEBIDA")->AsFloat());
      for (h.Q_Notas->First(); !h.Q_Notas->Eof(); h.Q_Notas->Next())
        notas.push_back(h.Q_Notas->FieldByName("NOTA_ENTRADA")->AsInteger());
      testsupport::Screenshot(h, "nota_entrada_historico_oc");
      vcl::UserClick(h.B_Sair);
    });
    vcl::UserClick(d.b_Historico_OC);
    EXPECT_EQ(notas, (std::vector<std::int64_t>{hostdb::kNotaOrdensDemo, 45101}));
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}
