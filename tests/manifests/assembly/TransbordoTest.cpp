// A transshipment manifest: its detail opened from the manifest detail (carrier, vehicle and
// crew defaults), and its order picker moving invoiced orders with their invoices, or adding and
// removing orders.
#include <functional>

#include "manifests/assembly/Transbordo.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Itens_Pedido.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio_Feriado.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Transbordo.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Transbordo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"

using namespace vcl;
using cenario::kHoje;

namespace {

class TransbordoTest : public RomaneioTest {
 protected:
  TransbordoTest() {
    Produto(1);
    for (int c : {1, 2, 3}) Cliente(c, "Mercado " + std::to_string(c));
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ORDEM_CARREGAMENTO_ROMANEIO) VALUES (0)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (500,"
        " 'Transportes Serra Ltda', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
        " ID_ENTIDADE, PLACA_VEICULO, UF_PLACA, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (5, 'Transportes Serra Ltda', '99888777000166', 500, 'IAB1C23', 'RS', 9000, 40)");
    Exec(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA,"
        " UF_PLACA, ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (7, 'CAMINHAO BAU', 'IXT-4B21', 'RS', 'A', 12000, 45)");
    Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'Rio Grande do Sul')");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (601, 'Equipe', 1)");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
        " VALUES (61, 'Ivo Sartori', 601)");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
        " VALUES (62, 'Rui Dalpian', 601)");
    Romaneio({.chave = 10, .veiculo = 7, .transportadora = 5, .tipoTransporte = "TE"});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS', FRETE = 'D',"
        " POSSUI_ROMANEIO_TRANSBORDO = 1, ID_SETOR_ENTREGA = 1");
    Setor(1, "01", "Vale do Taquari");
  }
  // The picker on its own, as the transshipment detail shows it.
  void Picker(int alteraTransbordo,
              const std::function<void(TF_Romaneio_Detalhe_Pedido_Transbordo&)>& passo) {
    auto* f = vcl::Create<TF_Romaneio_Detalhe_Pedido_Transbordo>(nullptr);
    f->RomaneioMestre = 10;
    f->RomaneioTransbordo = 30;
    f->CodigoEmpresa = rtl::Variant(1);
    f->DataSaida = kHoje;
    f->AlteraTransbordo = alteraTransbordo;
    dialogos.Modal("F_Romaneio_Detalhe_Pedido_Transbordo", [&](TForm& j) {
      passo(dynamic_cast<TF_Romaneio_Detalhe_Pedido_Transbordo&>(j));
      j.SetModalResult(mrOk);
    });
    f->ShowModal();
    f->Free();
  }
  std::string Onde(int pedido) {
    return Texto(
        "SELECT P.SEQUENCIAL_ROMANEIO || '/' || NVL(N.SEQUENCIAL_ROMANEIO, 0) FROM"
        " ZELTA_VEN.PEDIDO P LEFT JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO ="
        " P.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  // Typed over what the field holds (an empty text clears it), then left with Tab.
  static void Digita(TDBEdit* e, const std::string& texto) {
    UserKey(e, 'A', ssCtrl);
    if (texto.empty())
      UserKey(e, VK_DELETE);
    else
      e->UserType(texto);
    UserKey(e, VK_TAB);
  }
};

// A new transshipment from the manifest detail: the carrier without a transshipment freight
// method is told so and leaves the plate alone; the vehicle's default crew fills driver,
// deliverer and the empty plate; the row is saved.
TEST_F(TransbordoTest, ClerkCreatesATransshipmentWithTheVehiclesCrew) {
  Exec(
      "INSERT INTO ZELTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA,"
      " CODIGO_ENTREGADOR) VALUES (7, 61, 62)");
  TF_Romaneio* lista = AbreLista();
  ASSERT_TRUE(lista->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 10));
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    ASSERT_TRUE(detalhe.b_incluitransbordo->Enabled());
    dialogos.Modal("F_Romaneio_Detalhe_Transbordo", [&](TForm& j) {
      auto& t = dynamic_cast<TF_Romaneio_Detalhe_Transbordo&>(j);
      EXPECT_EQ(t.Caption(), "Detalhes Romaneio Transbordo");
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Atenção! É necessário configurar o Método de Cálculo Frete Transbordo");
      Digita(t.DBE_Transportadora, "5");
      EXPECT_TRUE(t.MainTable->FieldByName("PLACA_VEICULO")->IsNull());
      EXPECT_EQ(t.MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
                "Transportes Serra Ltda");
      Exec(
          "INSERT INTO ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA (SEQUENCIAL_TRANSPORTADORA,"
          " CODIGO_EMPRESA, ID_CALCULO_TRANSBORDO) VALUES (5, 1, 2)");
      Digita(t.DBE_Transportadora, "5");
      EXPECT_EQ(t.MainTable->FieldByName("PLACA_VEICULO")->AsString(), "IAB1C23");
      // The carrier's plate cleared, the vehicle's comes with its crew.
      Digita(t.DBE_Placa, "");
      Digita(t.DBE_Veiculo, "7");
      auto v = [&](const char* c) { return t.MainTable->FieldByName(c)->AsString(); };
      EXPECT_EQ(v("CODIGO_MOTORISTA") + "/" + v("MOTORISTA_NOME"), "61/Ivo Sartori");
      EXPECT_EQ(v("CODIGO_ENTREGADOR") + "/" + v("ENTREGADOR_NOME"), "62/Rui Dalpian");
      EXPECT_EQ(v("PLACA_VEICULO") + "/" + v("UF_PLACA"), "IXT 4B21/RS");
      EXPECT_EQ(v("VEICULO_DESCRICAO"), "CAMINHAO BAU - IXT-4B21");
      Fotografa(t, "transbordo_detalhe");
      UserClick(t.B_Grava);
    });
    UserClick(detalhe.b_incluitransbordo);
    UserClick(detalhe.B_Sair);
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO_MESTRE || '|' || TRANSBORDO_CARGA || '|' ||"
                  " SEQUENCIAL_TRANSPORTADORA || '|' || CODIGO_MOTORISTA || '|' ||"
                  " CODIGO_ENTREGADOR || '|' || PLACA_VEICULO FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO <> 10"),
            "10|1|5|61|62|IXT 4B21");
}

// Invoice mode: ticked invoices move with their orders to the transshipment manifest and back;
// a redelivery planned on the parent is not offered.
TEST_F(TransbordoTest, InvoicesMoveWithTheirOrdersAndBack) {
  Romaneio({.chave = 30, .mestre = 10, .transbordo = 1});
  for (int p = 1; p <= 5; ++p) {
    Pedido({.chave = p, .cliente = p % 3 + 1, .romaneio = 10, .situacao = "F"});
    Item(p, {.quantidade = 10, .preco = 10});
    Nota(10, p, "I");
  }
  Pedido({.chave = 6, .cliente = 1, .romaneio = 10, .situacao = "F", .reentrega = 1});
  Nota(9, 6, "I");
  Controle(6, 9, 10, "P");
  Picker(1, [&](TF_Romaneio_Detalhe_Pedido_Transbordo& f) {
    EXPECT_EQ(f.Caption(), "Transbordo de Notas Autorizadas");
    EXPECT_FALSE(f.tsAvulso->TabVisible());
    // The invoice tab alone fills the window: no bar, legend, load list or totals.
    EXPECT_FALSE(f.pnlBarra->Visible());
    EXPECT_FALSE(f.gbCarga->Visible());
    EXPECT_EQ(f.PageControl1->Height(), 660);
    EXPECT_EQ(f.gbDisponiveis->Caption(), " Romaneio 10 - Notas Fiscais Disponíveis ");
    EXPECT_EQ(f.gbTransferidas->Caption(), " Romaneio 30 (Novo Romaneio) - Notas Transferidas ");
    ASSERT_EQ(Coluna(*f.Q_NotasDisponiveis, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! É ncessário selecionar ao menos um pedido para realizar o "
                    "Transbordo.");
    UserClick(f.B_AdicionaNovoRomaneio);
    f.tvDisponiveis->UserToggleCheck(0, 0);
    f.tvDisponiveis->UserToggleCheck(1, 0);
    EXPECT_EQ(f.contaNotasDisponiveis(), 2);
    UserClick(f.B_InverteDisponiveis);
    EXPECT_EQ(f.contaNotasDisponiveis(), 3);
    UserClick(f.B_AdicionaNovoRomaneio);
    EXPECT_EQ(Coluna(*f.Q_NotasDisponiveis, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Coluna(*f.Q_NotasTransferidas, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"3", "4", "5"}));
    Fotografa(f, "transbordo_notas");
    f.tvTransferidas->UserToggleCheck(1, 0);
    UserClick(f.B_RemoveNovoRomaneio);
    EXPECT_EQ(Coluna(*f.Q_NotasTransferidas, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"3", "5"}));
  });
  EXPECT_EQ(Onde(3), "30/30");
  EXPECT_EQ(Onde(4), "10/10");
  EXPECT_EQ(Onde(1), "10/10");
}

// Another clerk moves an order while the clerk ticks its invoice: that invoice and its order stay
// where they are and are named; the other ticked invoice moves.
TEST_F(TransbordoTest, InvoicesOfOrdersAnotherClerkMovedMeanwhileStay) {
  Romaneio({.chave = 30, .mestre = 10, .transbordo = 1});
  Romaneio({.chave = 40});
  for (int p = 1; p <= 2; ++p) {
    Pedido({.chave = p, .cliente = p, .romaneio = 10, .situacao = "F"});
    Nota(10, p, "I");
  }
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 5000 + SEQUENCIAL_PEDIDO");
  Picker(1, [&](TF_Romaneio_Detalhe_Pedido_Transbordo& f) {
    f.tvDisponiveis->UserToggleCheck(0, 0);
    f.tvDisponiveis->UserToggleCheck(1, 0);
    OutroUsuario(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO = 1");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "\rNota 5001 (pedido 1001): está no romaneio 40, já faturado.");
    UserClick(f.B_AdicionaNovoRomaneio);
    EXPECT_EQ(Coluna(*f.Q_NotasTransferidas, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"2"}));
    // Back: an invoice cancelled meanwhile stays.
    f.tvTransferidas->UserToggleCheck(0, 0);
    OutroUsuario("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "\rNota 5002 (pedido 1002): a nota não está mais emitida.");
    UserClick(f.B_RemoveNovoRomaneio);
  });
  EXPECT_EQ(Onde(1), "40/10");
  EXPECT_EQ(Onde(2), "30/30");
}

// Orders mode: without a selection the add takes the focused order; a remove needs one; a
// delivery sector goes on whole.
TEST_F(TransbordoTest, OrdersModeAddsTheFocusedOrderAndRefusesAnEmptyRemove) {
  Romaneio({.chave = 30, .mestre = 10, .transbordo = 1});
  Exec(
      "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4311,"
      " 'Lajeado', 'RS')");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 1");
  for (int p = 7; p <= 8; ++p) {
    Pedido({.chave = p, .cliente = p - 6, .entrega = p - 9.0});
    Item(p, {.quantidade = 10, .preco = 10});
  }
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA");
  Picker(0, [&](TF_Romaneio_Detalhe_Pedido_Transbordo& f) {
    EXPECT_EQ(f.Caption(), "Pedidos");
    EXPECT_FALSE(f.tsNotas->TabVisible());
    EXPECT_EQ(f.pnlRomaneio->Caption(), "Romaneio 30");
    ASSERT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"8", "7"}));
    f.tvPedido->UserClickCell(1, 1);
    UserClick(f.b_adiciona);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"7"}));
    Fotografa(f, "transbordo_pedidos");
    dialogos.Expect(DialogKind::MessageBox, mrOk,
                    "Selecione pelo menos 1 pedido para ser removido da carga!");
    UserClick(f.b_remove);
    f.tvCarga->UserClickCell(0, 0);
    UserClick(f.b_remove);
    EXPECT_TRUE(f.Q_Carga->IsEmpty());
    // A whole sector: both orders of the city go on the transshipment manifest.
    ASSERT_TRUE(f.PageControl1->UserSelectTab(f.tsSetor));
    ASSERT_EQ(f.Q_Pedido_Setor->RecordCount(), 1);
    f.tvSetor->UserClickCell(0, 0);
    Fotografa(f, "transbordo_setor");
    UserClick(f.b_adiciona);
    EXPECT_TRUE(f.Q_Pedido_Setor->IsEmpty());
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"7", "8"}));
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 30"), "2");
}

// A failure while an invoice moves leaves its order where it was; moves done before stay.
TEST_F(TransbordoTest, AFailedInvoiceUpdateLeavesItsOrderWhereItWas) {
  Romaneio({.chave = 30, .mestre = 10, .transbordo = 1});
  for (int p = 1; p <= 2; ++p) {
    Pedido({.chave = p, .cliente = p, .romaneio = 10, .situacao = "F"});
    Nota(10, p, "I");
  }
  auto nota = [&](int pedido) {
    return Scalar(
               "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO"
               " = :P",
               {{"P", pedido}})
        .AsInteger();
  };
  TransfereNotas({{1, nota(1), "1"}}, 10, 30);
  // The invoice table cannot take the manifest any more: the next row fails half-way.
  Exec("ALTER TABLE ZELTA_MAT.NOTA_SAIDA RENAME COLUMN SEQUENCIAL_ROMANEIO TO ROMANEIO_FORA");
  EXPECT_ANY_THROW(TransfereNotas({{2, nota(2), "2"}}, 10, 30));
  Exec("ALTER TABLE ZELTA_MAT.NOTA_SAIDA RENAME COLUMN ROMANEIO_FORA TO SEQUENCIAL_ROMANEIO");
  EXPECT_EQ(Onde(1), "30/30");
  EXPECT_EQ(Onde(2), "10/10");
}

// A billed manifest whose invoices may not move opens its transshipment with every edit
// read-only and every button off but "Sair"; the next opening, once the manifest allows the
// move, is editable again.
TEST_F(TransbordoTest, ABilledManifestShowsItsTransshipmentReadOnly) {
  Romaneio({.chave = 30, .mestre = 10, .transbordo = 1});
  // Billed (an invoice on the manifest) and none printed: the invoices may not move.
  Pedido({.chave = 1, .cliente = 1, .romaneio = 10, .situacao = "F"});
  Nota(10, 1, "F");
  TF_Romaneio* lista = AbreLista();
  ASSERT_TRUE(lista->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 10));
  struct Caso {
    int alteraTransbordo;
    bool editavel;
  };
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    ASSERT_TRUE(detalhe.b_alteratransbordo->Enabled());
    for (Caso c : {Caso{0, false}, Caso{1, true}}) {
      SCOPED_TRACE(c.alteraTransbordo);
      detalhe.MainTable->FieldByName("ALTERA_TRANSBORDO")->SetAsInteger(c.alteraTransbordo);
      dialogos.Modal("F_Romaneio_Detalhe_Transbordo", [&](TForm& j) {
        auto& t = dynamic_cast<TF_Romaneio_Detalhe_Transbordo&>(j);
        for (TDBEdit* e : {t.DBE_Transportadora, t.DBE_Veiculo, t.DBE_Placa, t.DBE_Motorista,
                           t.DBE_Entregador, t.DBE_Entregador2})
          EXPECT_EQ(e->ReadOnly(), !c.editavel) << e->Name();
        for (TControl* b : std::initializer_list<TControl*>{
                 t.B_Grava, t.B_Transportadora, t.B_Veiculo, t.B_Motorista, t.B_Montagem})
          EXPECT_EQ(b->Enabled(), c.editavel) << b->Name();
        EXPECT_TRUE(t.B_Sair->Enabled());
        if (!c.editavel) Fotografa(t, "transbordo_somente_leitura");
        j.SetModalResult(mrCancel);
      });
      UserClick(detalhe.b_alteratransbordo);
    }
    detalhe.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  });
  UserClick(lista->B_Altera);
}

// Orders mode from the transshipment detail's "&Montagem": the criteria, the holiday colour and
// list, "Pedidos Montados" offering the parent's orders, items and loading order of the
// transshipment manifest, and the totals of its own weight panel after each add and remove.
TEST_F(TransbordoTest, ClerkAssemblesATransshipmentWithCriteriaHolidaysAndTotals) {
  Romaneio(
      {.chave = 30, .mestre = 10, .transbordo = 1, .transportadora = 5, .tipoTransporte = "TE"});
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA (SEQUENCIAL_TRANSPORTADORA,"
      " CODIGO_EMPRESA, ID_CALCULO_TRANSBORDO) VALUES (5, 1, 2)");
  Exec(
      "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4311,"
      " 'Lajeado', 'RS')");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 1");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E', DIAS_MAXIMO_ENTREGA = 5");
  Exec(
      "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
      " VALUES (1, 4311, :D, 'Aniversário de Lajeado')",
      {{"D", rtl::EncodeDate(1950, 3, 18)}});
  // 7 and 8 free, 9 on the parent, 11 already on the transshipment manifest.
  for (int p = 7; p <= 8; ++p) Pedido({.chave = p, .cliente = p - 6, .entrega = p - 9.0});
  Pedido({.chave = 9, .cliente = 3, .romaneio = 10});
  Pedido({.chave = 11, .cliente = 3, .romaneio = 30});
  for (int p : {7, 8, 9, 11}) Item(p, {.quantidade = 10, .preco = 10});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA");
  TF_Romaneio* lista = AbreLista();
  ASSERT_TRUE(lista->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 10));
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    dialogos.Modal("F_Romaneio_Detalhe_Transbordo", [&](TForm& j) {
      auto& t = dynamic_cast<TF_Romaneio_Detalhe_Transbordo&>(j);
      dialogos.Modal("F_Romaneio_Detalhe_Pedido_Transbordo", [&](TForm& p) {
        auto& f = dynamic_cast<TF_Romaneio_Detalhe_Pedido_Transbordo&>(p);
        EXPECT_EQ(f.Caption(), "Pedidos");
        EXPECT_FALSE(f.tsNotas->TabVisible());
        EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
                  (std::vector<std::string>{"8", "7"}));
        EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"11"}));
        EXPECT_NE(f.Label_Totais->Caption().find("Capacidade: 9.000,00 kg"), std::string::npos)
            << f.Label_Totais->Caption();
        EXPECT_NE(f.Label_Totais->Caption().find("Entregas: 1"), std::string::npos);
        // Every order of Lajeado has the holiday: red, and listed for both lists.
        EXPECT_EQ(f.tvPedido->CellStyle(1, 1).FontColor, clRed);
        dialogos.Modal("F_Romaneio_Detalhe_Pedido_Romaneio_Feriado", [&](TForm& h) {
          auto& w = dynamic_cast<TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado&>(h);
          EXPECT_EQ(w.tvFeriado->CellText(0, 0), "18/03/2026");
          EXPECT_EQ(w.tvFeriadoCarga->ViewRowCount(), 1);
          h.SetModalResult(mrOk);
        });
        UserClick(f.b_Feriados);
        // Criterion "Cliente", client 2: its order alone; added as the focused row.
        EXPECT_EQ(f.Criterios.Criterio1->Items()->Count(), 10);
        f.Criterios.Criterio1->UserSelect(3);
        ASSERT_EQ(f.Criterios.LookupValor1->ItemCount(), 2);
        f.Criterios.LookupValor1->UserPick(1);
        UserClick(f.Criterios.b_executa);
        ASSERT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
                  (std::vector<std::string>{"8"}));
        UserClick(f.b_adiciona);
        EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"8", "11"}));
        EXPECT_EQ(f.Q_Carga->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), "8");
        EXPECT_NE(f.Label_Totais->Caption().find("Entregas: 2"), std::string::npos);
        // Without the filter, "Pedidos Montados" offers the parent's order with its manifest.
        UserClick(f.Criterios.CheckBox1);
        ASSERT_TRUE(f.PageControl2->UserSelectTab(f.tsMontados));
        EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
                  (std::vector<std::string>{"9"}));
        EXPECT_TRUE(f.tvPedido->GetColumnByFieldName("ROMANEIO")->Visible());
        EXPECT_EQ(f.tvPedido->CellText(0, 0), "10");
        Fotografa(f, "transbordo_pedidos_montados");
        // The items and the loading order of the transshipment manifest.
        dialogos.Modal("F_Romaneio_Detalhe_Itens_Pedido", [&](TForm& i) {
          auto& itens = dynamic_cast<TF_Romaneio_Detalhe_Itens_Pedido&>(i);
          EXPECT_EQ(itens.Q_Itens_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->AsString(), "8");
          EXPECT_EQ(itens.Q_Itens_Pedido->RecordCount(), 1);
          i.SetModalResult(mrOk);
        });
        UserClick(f.B_Itens);
        dialogos.Modal("F_Romaneio_Detalhe_Ordem_Carregamento", [&](TForm& o) {
          auto& ordem = dynamic_cast<TF_Romaneio_Detalhe_Ordem_Carregamento&>(o);
          EXPECT_EQ(ordem.numero_romaneio, 30);
          EXPECT_EQ(Coluna(*ordem.Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO"),
                    (std::vector<std::string>{"8", "11"}));
          o.SetModalResult(mrOk);
        });
        UserClick(f.b_ordem);
        // Removing order 11: its row leaves the list, the available list stands on it.
        ASSERT_TRUE(f.PageControl2->UserSelectTab(f.tsDisponiveis));
        f.tvCarga->UserClickCell(1, 0);
        UserClick(f.b_remove);
        EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"8"}));
        EXPECT_EQ(f.Q_Pedido_Disponivel->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), "11");
        EXPECT_NE(f.Label_Totais->Caption().find("Entregas: 1"), std::string::npos);
        p.SetModalResult(mrOk);
      });
      UserClick(t.B_Montagem);
      EXPECT_EQ(Coluna(*t.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"8"}));
      j.SetModalResult(mrCancel);
    });
    UserClick(detalhe.b_alteratransbordo);
    detalhe.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(Texto("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY"
                  " SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 30"),
            "8");
}

}  // namespace
