// The order picker driven from the manifest detail's "Montagem": filtering, adding with the
// defaulting-client question, removing with renumbering, as the clerk does it.
#include <filesystem>
#include <functional>

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "frame/reports/U_Preview.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Itens_Pedido.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio_Feriado.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/Simulate.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/manifests/Cenario.h"

using namespace vcl;
using cenario::kHoje;

namespace {

class MontagemCargaJanelaTest : public RomaneioTest {
 protected:
  MontagemCargaJanelaTest() {
    Produto(1);
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4311,"
        " 'Lajeado', 'RS')");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
    for (int c : {1, 2, 3}) {
      Cliente(c, "Mercado " + std::to_string(c));
      Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 1 WHERE CODIGO_CLIENTE = :C", {{"C", c}});
    }
    // A manifest that saves: a third-party carrier and an active vehicle.
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ORDEM_CARREGAMENTO_ROMANEIO) VALUES (0)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (500,"
        " 'Transportes Serra Ltda', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
        " ID_ENTIDADE, PLACA_VEICULO, UF_PLACA, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (5, 'Transportes Serra Ltda', '99888777000166', 500, 'IAB1C23', 'RS', 9000, 40)");
    Exec(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
        " ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (7, 'CAMINHAO BAU', 'IXT-4B21', 'RS', 'A', 12000, 45)");
    Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'Rio Grande do Sul')");
    Romaneio({.chave = 10, .veiculo = 7, .transportadora = 5, .tipoTransporte = "TE"});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
    for (int p = 1; p <= 3; ++p) {
      Pedido({.chave = p, .cliente = p, .romaneio = 10, .ordem = p});
      Item(p, {.quantidade = 100, .preco = 20});
    }
    for (int p = 4; p <= 6; ++p) {
      Pedido({.chave = p, .cliente = p - 3, .entrega = p - 5.0});
      Item(p, {.quantidade = 50, .preco = 10});
    }
    Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA");
  }
  // Opens the detail of manifest 10 and the picker from its "Montagem".
  void Monta(const std::function<void(TF_Romaneio_Detalhe_Pedido_Romaneio&)>& passo) {
    TF_Romaneio* f = AbreLista();
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 10));
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      EXPECT_TRUE(detalhe.B_MontagemCarga->Enabled());
      dialogos.Modal("F_Romaneio_Detalhe_Pedido_Romaneio", [&](TForm& p) {
        passo(dynamic_cast<TF_Romaneio_Detalhe_Pedido_Romaneio&>(p));
        p.SetModalResult(mrOk);
      });
      UserClick(detalhe.B_MontagemCarga);
      detalhe.MainTable->Cancel();
      d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }
  std::string Ordens() {
    return Texto(
        "SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ',')"
        " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_ROMANEIO = 10");
  }
};

TEST_F(MontagemCargaJanelaTest, ClerkFiltersAddsAndRemovesOrders) {
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    EXPECT_EQ(f.Caption(), "Montagem do Romaneio 10");
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"6", "5", "4"}));
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(f.Criterio1->Items()->Count(), 10);
    // Criterion "Cliente", client 2: only its order.
    f.Criterio1->UserSelect(3);
    ASSERT_EQ(f.LookupValor1->ItemCount(), 3);
    f.LookupValor1->UserPick(1);
    UserClick(f.b_executa);
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"5"}));
    // Nothing selected: the warning.
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Selecione pelo menos 1 Pedido Disponível");
    UserClick(f.b_adiciona);
    f.tvPedido->UserClickCell(0, 1);
    UserClick(f.b_adiciona);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "5"}));
    EXPECT_TRUE(f.Q_Pedido_Disponivel->IsEmpty());
    EXPECT_FALSE(f.b_adiciona->Enabled());
    Fotografa(f, "montagem_carga");
    // Removing positions 1 and 3: the rest numbered from 1.
    f.tvCarga->UserClickCell(0, 1);
    f.tvCarga->UserClickCell(2, 1, ssCtrl);
    UserClick(f.b_remove);
  });
  EXPECT_EQ(Ordens(), "2:1,5:2");
  EXPECT_EQ(
      Texto("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5"),
      UsuarioAtual());
}

// The billing-preference controls stay hidden; the configuration sets them at each showing
// and the available list follows them: with 1 only orders due by the manifest's date.
TEST_F(MontagemCargaJanelaTest, TheConfigurationSetsTheBillingPreferenceFilter) {
  struct Caso {
    rtl::Variant configuracao;
    bool vencidas;
    std::vector<std::string> pedidos;
  };
  for (const Caso& c :
       {Caso{rtl::Variant(), false, {"6", "5", "4"}}, Caso{rtl::Variant(0), false, {"6", "5", "4"}},
        Caso{rtl::Variant(1), true, {"5", "4"}}}) {
    SCOPED_TRACE(c.configuracao.IsNull() ? "null" : c.configuracao.AsString());
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET FILTRO_PREFERENCIA_FAT_CARGA = :V",
         {{"V", c.configuracao}});
    Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
      for (TControl* x :
           std::initializer_list<TControl*>{f.CheckBox2, f.RadioButton1, f.RadioButton2}) {
        EXPECT_FALSE(x->Visible());
        EXPECT_FALSE(x->Enabled());
      }
      EXPECT_EQ(f.CheckBox2->Checked(), c.vencidas);
      EXPECT_EQ(f.RadioButton1->Checked(), c.vencidas);
      EXPECT_FALSE(f.RadioButton2->Checked());
      EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"), c.pedidos);
    });
  }
}

TEST_F(MontagemCargaJanelaTest, RoutedManifestRefusesChangesNamingTheRouter) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");
  Exec(
      "INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
      " SITUACAO_INTEGRACAO) VALUES (1, 1, 'R')");
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    EXPECT_EQ(f.Caption(), "Montagem do Romaneio 10- Integrado pelo Pathfind");
    EXPECT_FALSE(f.b_adiciona->Enabled());
    EXPECT_FALSE(f.b_remove->Enabled());
    // The load list's own menu is off as well: neither a pick nor Ctrl+Del removes anything.
    EXPECT_FALSE(f.miAdicionaPedido->Enabled());
    EXPECT_FALSE(f.miRemove->Enabled());
    const size_t mostrados = dialogos.Shown().size();
    f.tvCarga->UserClickCell(0, 1);
    UserChoose(f.miRemove);
    UserKey(f.grdCarga, VK_DELETE, ssCtrl);
    EXPECT_EQ(dialogos.Shown().size(), mostrados);
    // The removal's own guard, which no hand can reach now, still refuses it.
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já "
                    "foi integrado no Pathfind! Verifique!");
    EXPECT_THROW(f.b_removeClick(nullptr), rtl::EAbort);
  });
  EXPECT_EQ(Ordens(), "1:1,2:2,3:3");
}

// A billed order back with a redelivery bulletin: planned from "Reentregas", given back from
// the load list through its own procedure.
TEST_F(MontagemCargaJanelaTest, ClerkPlansARedeliveryAndGivesItBack) {
  Romaneio({.chave = 20, .dia = -2});
  Pedido({.chave = 7, .cliente = 2, .romaneio = 20, .situacao = "F"});
  Item(7, {.quantidade = 30, .preco = 12});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA, OBSERVACAO_NOTA = 'Entregar"
      " pela doca 2', OBSERVACAO = 'Cliente devolveu por falta de recebedor'"
      " WHERE SEQUENCIAL_PEDIDO = 7");
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA,"
      " SEQUENCIAL_PEDIDO, OPERACAO) VALUES (70, 1, 7, 'R')");
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    ASSERT_TRUE(f.PageControl2->UserSelectTab(f.tsReentregas));
    EXPECT_EQ(Coluna(*f.Q_Reentregas, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(f.memoObservacaoNota->Text(), "Entregar pela doca 2");
    EXPECT_EQ(f.memoObservacao->Text(), "Cliente devolveu por falta de recebedor");
    // "Seleciona Todos" selects nothing on redeliveries.
    UserChoose(f.miSelecionaPedido);
    EXPECT_EQ(f.tvReentrega->SelectedRecordCount(), 0);
    f.tvReentrega->UserClickCell(0, 1);
    UserChoose(f.miAdicionaPedido);
    EXPECT_TRUE(f.Q_Reentregas->IsEmpty());
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "7"}));
    EXPECT_EQ(Coluna(*f.Q_Carga, "DESCRICAO_REENTREGA"),
              (std::vector<std::string>{"Não", "Não", "Não", "Sim"}));
    Fotografa(f, "montagem_carga_reentregas");
    f.tvCarga->UserClickCell(3, 1);
    UserChoose(f.miRemove);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
  });
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7"),
            "20");
  EXPECT_EQ(Ordens(), "1:1,2:2,3:3");
}

// A whole delivery sector added at once; the holiday at its city drawn red and listed; the
// items of an order with a cut.
TEST_F(MontagemCargaJanelaTest, ClerkAddsASectorSeesItsHolidayAndAnOrdersItems) {
  Exec(
      "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO)"
      " VALUES (3, 'S3', 'SETOR NORTE')");
  Exec(
      "INSERT INTO ZELTA_VEN.SETOR_ENTREGA_CIDADE (ID_SETOR_ENTREGA, ID_CIDADE, ORDEM)"
      " VALUES (3, 1, 1)");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_SETOR_ENTREGA = 3 WHERE CODIGO_CLIENTE IN (1, 2)");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 5");
  Exec(
      "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
      " VALUES (1, 4311, :D, 'Aniversário de Lajeado')",
      {{"D", rtl::EncodeDate(1950, 3, 18)}});
  // Order 4: a second item was cut, 50 ordered and 40 to bill.
  Produto(2);
  Item(4, {.produto = 2, .quantidade = 50, .preco = 8, .quantidadeFaturar = 40.0});
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    // Every order of Lajeado has the holiday: red.
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "FERIADO_CIDADE"),
              (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(f.tvPedido->CellStyle(1, 1).FontColor, clRed);
    dialogos.Modal("F_Romaneio_Detalhe_Pedido_Romaneio_Feriado", [&](TForm& j) {
      auto& h = dynamic_cast<TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado&>(j);
      EXPECT_EQ(h.tvFeriado->CellText(0, 0), "18/03/2026");
      EXPECT_EQ(h.tvFeriado->CellText(0, 1), "Lajeado");
      EXPECT_EQ(h.tvFeriado->CellText(0, 2), "Aniversário de Lajeado");
      EXPECT_EQ(h.tvFeriadoCarga->ViewRowCount(), 1);
      Fotografa(h, "montagem_carga_feriados");
      j.SetModalResult(mrOk);
    });
    UserClick(f.b_Feriados);

    ASSERT_TRUE(f.PageControl1->UserSelectTab(f.tsSetor));
    ASSERT_EQ(f.Q_Pedido_Setor->RecordCount(), 2);
    EXPECT_EQ(Coluna(*f.Q_Pedido_Setor, "NOME_SETOR"),
              (std::vector<std::string>{"", "SETOR NORTE"}));
    EXPECT_EQ(Coluna(*f.Q_Pedido_Setor, "QUANTIDADE"), (std::vector<std::string>{"1", "2"}));
    UserChoose(f.miSelecionaSetor);
    EXPECT_EQ(f.tvSetor->SelectedRecordCount(), 2);
    Fotografa(f, "montagem_carga_setor");
    UserClick(f.b_adiciona);
    EXPECT_TRUE(f.Q_Pedido_Setor->IsEmpty());
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "6", "4", "5"}));

    dialogos.Modal("F_Romaneio_Detalhe_Itens_Pedido", [&](TForm& j) {
      auto& itens = dynamic_cast<TF_Romaneio_Detalhe_Itens_Pedido&>(j);
      ASSERT_EQ(itens.Q_Itens_Pedido->RecordCount(), 2);
      EXPECT_EQ(itens.DBGrid1->CellText(1, 5), "10,000");  // "Qtde. Corte"
      EXPECT_EQ(itens.DBGrid1->CellStyle(1, 1).FontColor, clRed);
      EXPECT_EQ(itens.DBGrid1->CellText(0, 5), "0,000");
      Fotografa(itens, "montagem_carga_itens");
      j.SetModalResult(mrOk);
    });
    f.tvCarga->UserDblClickCell(4, 1);
  });
  // Row by row: the sector without name first.
  EXPECT_EQ(Ordens(), "1:1,2:2,3:3,4:5,5:6,6:4");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (4, 5, 6)"
                  " AND USUARIO_INCLUSAO_ROMANEIO = :U",
                  {{"U", UsuarioAtual()}}),
            "3");
}

// The loading order typed in its window: a taken position renumbers the orders after it; a
// frigorific company cannot leave with two orders at one position; the listing follows it.
TEST_F(MontagemCargaJanelaTest, ClerkRenumbersTheLoadingOrderAndListsIt) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10 WHERE SEQUENCIAL_PEDIDO = 4");
  for (auto [pedido, ordem] : {std::pair{1, 1}, {2, 3}, {3, 7}, {4, 9}})
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P",
         {{"O", ordem}, {"P", pedido}});
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm& j) {
      auto& o = dynamic_cast<TF_Romaneio_Detalhe_Ordem_Carregamento&>(j);
      EXPECT_EQ(Coluna(*o.Q_Pedido_Romaneio, "ORDEM_CARREGAMENTO"),
                (std::vector<std::string>{"1", "3", "7", "9"}));
      // Order 1 to position 3, taken by order 2: renumbered from there.
      dialogos.Expect(DialogKind::MessageDlg, mrYes,
                      "Existe outro pedido com esta mesma ordem (Pedido: 1002), deseja "
                      "reorganizar o mesmo e o(s) demais subsequente(s) ?");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Pedidos reorganizados !");
      o.cxgOrdemCarregamento->UserEditCell(0, 0, "3");
      o.Q_Pedido_Romaneio->Post();
      EXPECT_EQ(Ordens(), "1:3,2:4,3:5,4:6");
      // Order 2 to position 3 as well, answering No: both stay at 3 and the window stays open.
      dialogos.Expect(DialogKind::MessageDlg, mrNo, "Existe outro pedido com esta mesma ordem");
      o.cxgOrdemCarregamento->UserEditCell(1, 0, "3");
      o.Q_Pedido_Romaneio->Post();
      dialogos.Expect(DialogKind::MessageBox, mrOk,
                      "Existem várias Ordens de Carregamento na Posição \"3\" !\r\rCorrija as "
                      "ordens antes de Confirmar ou sair da Tela.");
      bool pode = true;
      o.FormCloseQuery(nullptr, pode);
      EXPECT_FALSE(pode);
      o.cxgOrdemCarregamento->UserEditCell(1, 0, "4");
      o.Q_Pedido_Romaneio->Post();
      pode = true;
      o.FormCloseQuery(nullptr, pode);
      EXPECT_TRUE(pode);
      Fotografa(o, "ordem_carregamento");
      // The listing in loading order.
      dialogos.Modal("F_Preview", [&](TForm& p) {
        auto& pre = dynamic_cast<TF_Preview&>(p);
        ASSERT_GE(pre.ppViewer1->PageCount(), 1);
        const std::string texto = pre.ppViewer1->Document().Pages[0].AllText();
        EXPECT_NE(texto.find("Listagem Detalhes Ordem Carregamento"), std::string::npos);
        EXPECT_NE(texto.find("Romaneio: 10"), std::string::npos);
        EXPECT_LT(texto.find("1001"), texto.find("1002"));
        EXPECT_LT(texto.find("1002"), texto.find("1003"));
        EXPECT_LT(texto.find("1003"), texto.find("1004"));
        EXPECT_NE(texto.find("TOTAL"), std::string::npos);
        Fotografa(p, "ordem_carregamento_relatorio");
        p.SetModalResult(mrOk);
      });
      UserClick(o.B_Visualiza);
      EXPECT_TRUE(o.UltimoRelatorio.Pages.size() == 1);
      j.SetModalResult(mrOk);
    });
    UserClick(f.b_ordem);
  });
  EXPECT_EQ(Ordens(), "1:3,2:4,3:5,4:6");
}

// Without positions the listing follows the column the clerk clicked.
TEST_F(MontagemCargaJanelaTest, WithoutPositionsTheListingFollowsTheClickedColumn) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Zeta Carnes Ltda' WHERE CODIGO_CLIENTE = 1");
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm& j) {
      auto& o = dynamic_cast<TF_Romaneio_Detalhe_Ordem_Carregamento&>(j);
      o.cxgOrdemCarregamento->UserClickTitle(4);  // "Razão Social"
      dialogos.Modal("F_Preview", [&](TForm& p) { p.SetModalResult(mrOk); });
      UserClick(o.B_Visualiza);
      const std::string texto = o.UltimoRelatorio.Pages.at(0).AllText();
      EXPECT_LT(texto.find("1002"), texto.find("1003"));
      EXPECT_LT(texto.find("1003"), texto.find("1001"));
      j.SetModalResult(mrOk);
    });
    UserClick(f.b_ordem);
  });
}

// The receiving time stands beside the delivery sector when the company requires it, else after
// the value to bill; "&Imprime" goes to the printer or, when the clerk chooses one, to a file.
TEST_F(MontagemCargaJanelaTest, TheLoadingOrderPlacesTheReceivingTimeAndPrintsToAFile) {
  struct Caso {
    int obriga;
    const char* antes;  // the column the receiving time follows
  };
  for (Caso c : {Caso{0, "VALOR_TOTAL_FATURAR"}, Caso{1, "DESCRICAO_SETOR_ENTREGA"}}) {
    SCOPED_TRACE(c.obriga);
    auto* o = vcl::Create<TF_Romaneio_Detalhe_Ordem_Carregamento>(nullptr);
    o->numero_romaneio = 10;
    o->v_obriga_inf_horario_recebimento = c.obriga;
    o->CodigoEmpresa = rtl::Variant(1);
    dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm&) {
      TDBGrid* g = o->cxgOrdemCarregamento;
      int horario = -1;
      for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Columns(i)->FieldName == "HORARIO_RECEBIMENTO") horario = i;
      ASSERT_GT(horario, 0);
      EXPECT_EQ(g->Columns(horario - 1)->FieldName, c.antes);
      EXPECT_EQ(g->ColumnCount(), 13);
      if (c.obriga == 1) Fotografa(*o, "ordem_carregamento_horario");
      o->SetModalResult(mrOk);
    });
    o->ShowModal();
    o->Free();
  }
  const std::string pasta = testing::TempDir() + "ordem_carregamento_" + std::to_string(getpid());
  std::filesystem::create_directories(pasta);
  const std::string pdf = pasta + "/ordem.pdf";
  std::vector<int> impressas;
  print::TReportPrinter anterior =
      print::SetReportPrinter([&](const print::TReportDocument&, const std::string&, int copias) {
        impressas.push_back(copias);
      });
  auto* o = vcl::Create<TF_Romaneio_Detalhe_Ordem_Carregamento>(nullptr);
  o->numero_romaneio = 10;
  o->CodigoEmpresa = rtl::Variant(1);
  dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm&) {
    dialogos.AnswerPrint(2);
    UserClick(o->B_Imprime);
    dialogos.AnswerPrint(1, pdf);
    UserClick(o->B_Imprime);
    o->SetModalResult(mrOk);
  });
  o->ShowModal();
  o->Free();
  print::SetReportPrinter(anterior);
  EXPECT_EQ(impressas, (std::vector<int>{2}));
  const std::string texto = CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(texto.find("Listagem Detalhes Ordem Carregamento"), std::string::npos) << texto;
  EXPECT_LT(texto.find("1001"), texto.find("1003"));
  std::filesystem::remove_all(pasta);
}

// "Pedidos Montados": the orders of other manifests, grouped by manifest; one moves over.
TEST_F(MontagemCargaJanelaTest, ClerkMovesAnOrderFromAnotherManifest) {
  Romaneio({.chave = 20});
  Pedido({.chave = 7, .cliente = 2, .romaneio = 20, .ordem = 1});
  Item(7, {.quantidade = 30, .preco = 12});
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    ASSERT_TRUE(f.PageControl2->UserSelectTab(f.tsMontados));
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"7"}));
    ASSERT_EQ(f.tvPedido->ViewRowCount(), 2);
    EXPECT_TRUE(f.tvPedido->IsGroupRow(0));
    EXPECT_NE(f.tvPedido->GroupRowText(0).find("20"), std::string::npos);
    Fotografa(f, "montagem_carga_montados");
    f.tvPedido->UserClickCell(1, 1);
    UserClick(f.b_adiciona);
    EXPECT_TRUE(f.Q_Pedido_Disponivel->IsEmpty());
  });
  EXPECT_EQ(Ordens(), "1:1,2:2,3:3,7:4");
}

// Another clerk changes orders the picker lists before the clerk acts on them: an order taken
// meanwhile stays where the other clerk put it and is named; the rest goes through.
TEST_F(MontagemCargaJanelaTest, OrdersAnotherClerkMovedMeanwhileAreLeftAndNamed) {
  Romaneio({.chave = 20});
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    ASSERT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"6", "5", "4"}));
    f.tvPedido->UserClickCell(0, 1);
    f.tvPedido->UserClickCell(1, 1, ssCtrl);
    OutroUsuario(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 20, ORDEM_CARREGAMENTO = 1"
        " WHERE SEQUENCIAL_PEDIDO = 6");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "\rPedido 1006: está no romaneio 20.");
    UserClick(f.b_adiciona);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "5"}));

    // Removing positions 1 and 2 while another clerk took order 2 to manifest 20.
    f.tvCarga->UserClickCell(0, 1);
    f.tvCarga->UserClickCell(1, 1, ssCtrl);
    OutroUsuario(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 20, ORDEM_CARREGAMENTO = 2"
        " WHERE SEQUENCIAL_PEDIDO = 2");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "\rPedido 1002: está no romaneio 20.");
    UserClick(f.b_remove);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"3", "5"}));

    // The loading-order window: an order another clerk took away keeps what that clerk wrote.
    dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm& j) {
      auto& o = dynamic_cast<TF_Romaneio_Detalhe_Ordem_Carregamento&>(j);
      ASSERT_EQ(Coluna(*o.Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO"),
                (std::vector<std::string>{"3", "5"}));
      OutroUsuario(
          "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 20, ORDEM_CARREGAMENTO = 3"
          " WHERE SEQUENCIAL_PEDIDO = 3");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Pedido 1003: está no romaneio 20.");
      o.cxgOrdemCarregamento->UserEditCell(0, 0, "7");
      o.Q_Pedido_Romaneio->Post();
      EXPECT_EQ(Coluna(*o.Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"5"}));
      j.SetModalResult(mrOk);
    });
    UserClick(f.b_ordem);
  });
  EXPECT_EQ(Ordens(), "5:2");
  EXPECT_EQ(Texto("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ',')"
                  " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_ROMANEIO = 20"),
            "2:2,3:3,6:1");

  // A manifest cancelled by another clerk while the picker was open takes nothing.
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    f.tvPedido->UserClickCell(0, 1);
    OutroUsuario("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 10");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! O romaneio 10 foi cancelado por outro usuário depois que a lista "
                    "foi lida. Nada foi gravado.");
    UserClick(f.b_adiciona);
  });
  EXPECT_EQ(Ordens(), "5:2");
}

}  // namespace
