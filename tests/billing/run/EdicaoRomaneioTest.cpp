// The Romaneio tab of company 7 (expedition by hand): expedited orders gathered into a new load
// or added to and removed from an existing one, the load's transport typed, and the load saved
// and released for billing, with the checks of overdue clients, freight modalities and loading
// order.
#include <gtest/gtest.h>

#include <memory>

#include "frame/forms/C_Form5.h"
#include "frame/forms/U_ExpedicaoLogin.h"
#include "billing/run/EdicaoRomaneio.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class EdicaoRomaneio : public FaturamentoTest {
 protected:
  EdicaoRomaneio() : FaturamentoTest({true, "MSILVA", 7}) {
    // The registry check of a saved load has tests of its own: here no category asks for it.
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0"
         " WHERE CONSULTA_SIT_CLIENTE_SEFAZ IS NULL");
  }

  std::int64_t Chave(int numero) {
    return Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N",
                  {{"N", numero}})
        .AsInteger();
  }
  void AbreRomaneio() {
    Abre();
    janela->pgcPrincipal->UserSelectTab(janela->tbsRomaneio);
  }
  // Ticks the order's row in a grid of orders.
  void Marca(vcl::TcxGridDBTableView* v, data::TDataSet& ds, int numero) {
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool achou;
      {
        data::TRowPeek peek(ds, v->RecordIndex(r));
        achou = ds.FieldByName("NUMERO_PEDIDO")->AsInteger() == numero;
      }
      if (achou) return v->UserToggleCheck(r, 0);
    }
    ADD_FAILURE() << "order " << numero << " not listed";
  }
  void Adiciona(std::initializer_list<int> numeros) {
    for (int n : numeros) Marca(janela->viewPedidosExpedidos, *janela->Q_PedidosExpedidos, n);
    vcl::UserClick(janela->btnAdicionar);
  }
  std::vector<int> PedidosExpedidos() {
    std::vector<int> v;
    data::TDataSet& ds = *janela->Q_PedidosExpedidos;
    for (int i = 0; i < ds.RecordCount(); ++i) {
      data::TRowPeek peek(ds, i);
      v.push_back(static_cast<int>(ds.FieldByName("NUMERO_PEDIDO")->AsInteger()));
    }
    return v;
  }
  // Order number -> loading order, as the load's grid shows them.
  std::vector<std::pair<int, int>> PedidosDoRomaneio() {
    std::vector<std::pair<int, int>> v;
    data::TDataSet& ds = *janela->Q_Pedido_RomaneioTMP;
    for (int r : janela->viewRomaneio->VisibleRecords()) {
      data::TRowPeek peek(ds, r);
      v.emplace_back(ds.FieldByName("NUMERO_PEDIDO")->AsInteger(),
                     ds.FieldByName("ORDEM_CARREGAMENTO")->AsInteger());
    }
    return v;
  }
  // A code typed into an edit of the transport page, the page's tab clicked only when another
  // page is shown (a click on it takes the focus, and a refused code would be told again).
  // Typed over what the code holds (Ctrl+A: after a refusal the caret stays in it, and an empty
  // text clears it), then left with Tab.
  void DigitaCodigo(vcl::TDBEdit* edit, const std::string& texto) {
    if (janela->pgcRomaneio->ActivePage() != janela->tbsTransporte)
      janela->pgcRomaneio->UserSelectTab(janela->tbsTransporte);
    vcl::UserKey(edit, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(edit, vcl::VK_DELETE);
    else
      edit->UserType(texto);
    vcl::UserKey(edit, vcl::VK_TAB);
  }
  std::int64_t NumeroNovo() {
    return janela->Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  }
  // The save's question, to be followed by what the save asks next.
  void EsperaGravar() {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja liberar o Romaneio para o Faturamento?");
  }
  void Grava() { vcl::UserClick(janela->btnGravaRomaneio); }
  std::string RomaneioDoPedido(int numero) {
    return Texto(
        "SELECT CASE WHEN SEQUENCIAL_ROMANEIO IS NULL THEN 'livre' ELSE"
        " SEQUENCIAL_ROMANEIO || '/' || ORDEM_CARREGAMENTO || '/' ||"
        " USUARIO_INCLUSAO_ROMANEIO END FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N",
        {{"N", numero}});
  }
};

TEST_F(EdicaoRomaneio, ExpeditedOrdersBecomeANewLoadReleasedForBilling) {
  AbreRomaneio();
  EXPECT_EQ(PedidosExpedidos(), (std::vector<int>{7004, 7003}));
  EXPECT_EQ(janela->edtRomaneio->Text(), "Novo");
  EXPECT_FALSE(janela->btnGravaRomaneio->Enabled());
  EXPECT_EQ(janela->viewRomaneio->GetColumnByFieldName("NOME_CLIENTE")->Caption, "Razão Social");
  Adiciona({7004, 7003});
  std::int64_t numero = NumeroNovo();
  EXPECT_EQ(janela->lblNumeroRomaneio->Caption(), "&Romaneio  - " + std::to_string(numero));
  EXPECT_EQ(PedidosDoRomaneio(), (std::vector<std::pair<int, int>>{{7004, 1}, {7003, 2}}));
  EXPECT_TRUE(PedidosExpedidos().empty());
  EXPECT_TRUE(janela->btnGravaRomaneio->Enabled());
  EXPECT_EQ(janela->lblTotaisRomaneio->Caption(),
            "Peso Bruto: 220,000 KG      Valor: 12.076,000      2 Pedidos");
  // The transport: plate typed, the vehicle's crew filled in by the vehicle.
  janela->pgcRomaneio->UserSelectTab(janela->tbsTransporte);
  janela->edtPlaca->UserType("iyq7c35");
  DigitaCodigo(janela->edtVeiculo, "12");
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("MOTORISTA_NOME")->AsString(),
            "Paulo Roberto Alves");
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("ENTREGADOR_NOME")->AsString(),
            "Luiz Fernando Souza");
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("VEICULO_DESCRICAO")->AsString(),
            "SCANIA R450 CARRETA FRIGORIFIC");
  DigitaCodigo(janela->edtTransportadora, "2");
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->AsString(),
            "Frio Sul Logística e Transportes Ltda");
  testsupport::Screenshot(*janela, "Faturamento_Transporte");
  janela->pgcRomaneio->UserSelectTab(janela->tbsDadosRomaneio);
  janela->edtLacre->UserType("LC-7777");
  testsupport::Screenshot(*janela, "Faturamento_Romaneio");
  EsperaGravar();
  Grava();
  EXPECT_EQ(Texto("SELECT EXPEDIDO || '/' || PLACA_VEICULO || '/' || NUMERO_LACRE || '/' ||"
                  " CODIGO_VEICULO || '/' || CODIGO_MOTORISTA || '/' || CODIGO_ENTREGADOR || '/' ||"
                  " SEQUENCIAL_TRANSPORTADORA || '/' || CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", numero}}),
            "1/IYQ7C35/LC-7777/12/102/104/2/7");
  EXPECT_EQ(RomaneioDoPedido(7004), std::to_string(numero) + "/1/MSILVA");
  EXPECT_EQ(RomaneioDoPedido(7003), std::to_string(numero) + "/2/MSILVA");
  EXPECT_EQ(janela->edtRomaneio->Text(), "Novo");
  EXPECT_EQ(janela->lblNumeroRomaneio->Caption(), "&Romaneio");
  EXPECT_EQ(janela->Q_Pedido_RomaneioTMP->RecordCount(), 0);
  // The plate's state is still missing: the load waits in the billing list.
  janela->pgcPrincipal->UserSelectTab(janela->tbsFaturamento);
  EXPECT_EQ(Situacoes()[numero], "P");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EdicaoRomaneio, NothingTickedAddsNothing) {
  AbreRomaneio();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não foi selecionado nenhum pedido para adicionar o Romaneio.");
  vcl::UserClick(janela->btnAdicionar);
  EXPECT_EQ(dialogos.Shown().back().type, vcl::mtWarning);
  EXPECT_EQ(janela->Q_Pedido_RomaneioTMP->RecordCount(), 0);
}

TEST_F(EdicaoRomaneio, AClientWithOverdueTitlesIsLeftOutUnlessSomeoneWithTheRightReleasesIt) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 7");
  std::int64_t cliente = Scalar(
                             "SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO"
                             " WHERE NUMERO_PEDIDO = 7003")
                             .AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
      " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO,"
      " CODIGO_CLIENTE)"
      " VALUES (ZELTA_FIN.SQ_TITULO_RECEBER.NEXTVAL, 7, 7, '009911-1', 1, 500, :V, :C)",
      {{"V", hoje - 20}, {"C", cliente}});
  AbreRomaneio();
  Adiciona({7004, 7003});
  std::int64_t numero = NumeroNovo();
  std::string pergunta = "O cliente " + std::to_string(cliente) +
                         " - \"Distribuidora de Carnes Serra Gaúcha Ltda\" possui título vencido"
                         " desde 24/02/2026. Confirma a inclusão deste pedido no Romaneio?";
  EsperaGravar();
  dialogos.Expect(DialogKind::MessageBox, vcl::mrNo, pergunta);
  Grava();
  EXPECT_EQ(dialogos.Shown()[1].caption, ".:Aviso:.");
  EXPECT_EQ(RomaneioDoPedido(7004), std::to_string(numero) + "/1/MSILVA");
  EXPECT_EQ(RomaneioDoPedido(7003), "livre");

  // Added again to the saved load: confirmed by someone without the right, then by one with it.
  janela->ComboRomaneio->UserPick(1);
  ASSERT_EQ(janela->edtRomaneio->Text(), std::to_string(numero));
  Adiciona({7003});
  EXPECT_EQ(RomaneioDoPedido(7003), std::to_string(numero) + "/2/MSILVA");
  auto confirma = [&](const char* usuario) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "possui título vencido");
    dialogos.Modal("F_Login_Confirmacao", [usuario](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Login_Confirmacao&>(form);
      vcl::UserKey(f.Usuario, 'A', vcl::ssCtrl);  // over the user the dialog proposes
      vcl::UserTypeChars(f.Usuario, usuario);
      vcl::UserTypeChars(f.Senha, testsupport::kDemoPassword);
      vcl::UserClick(f.B_OK);
    });
  };
  EsperaGravar();
  confirma("RSOUZA");
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                  "O usuário informado não possue permissão para incluir Cliente Inadimplente"
                  " na Montagem de Romaneio!");
  Grava();
  EXPECT_EQ(RomaneioDoPedido(7003), std::to_string(numero) + "/2/MSILVA");
  Exec(
      "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_CLIENTE_DEV_ROMANEIO = 1"
      " WHERE USERNAME = 'RSOUZA'");
  janela->ComboRomaneio->UserPick(1);
  EsperaGravar();
  confirma("RSOUZA");
  Grava();
  EXPECT_EQ(RomaneioDoPedido(7003), std::to_string(numero) + "/2/RSOUZA");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Which titles make a client overdue for the load: unsettled (no write-off date, whatever the
// payment date says) and held by the load's company as local company.
TEST_F(EdicaoRomaneio, OverdueTitlesAreTheUnsettledOnesOfTheLocalCompany) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 7");
  const rtl::Variant cliente =
      Scalar("SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 7003");
  struct Caso {
    const char* nome;
    int empresa, local;
    bool pago, baixado;
    bool vencido;
  };
  for (const Caso& c : {Caso{"aberto, empresa local", 1, 7, false, false, true},
                        Caso{"pago mas não baixado", 7, 7, true, false, true},
                        Caso{"baixado sem data de pagamento", 7, 7, false, true, false},
                        Caso{"de outra empresa local", 7, 1, false, false, false}}) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
    Exec("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO,"
         " CODIGO_CLIENTE, DATA_PAGAMENTO, DATA_BAIXA)"
         " VALUES (ZELTA_FIN.SQ_TITULO_RECEBER.NEXTVAL, :E, :L, '009912-1', 1, 500, :V, :C,"
         " :P, :B)",
         {{"E", c.empresa},
          {"L", c.local},
          {"V", hoje - 20},
          {"C", cliente},
          {"P", c.pago ? rtl::Variant(hoje - 2) : rtl::Variant()},
          {"B", c.baixado ? rtl::Variant(hoje - 2) : rtl::Variant()}});
    std::optional<rtl::TDateTime> v = VencimentoMaisAntigoCliente(rtl::Variant(7), cliente);
    EXPECT_EQ(v.has_value(), c.vencido);
    if (v) {
      EXPECT_EQ(rtl::DateToStr(*v), rtl::DateToStr(hoje - 20));
    }
  }
}

TEST_F(EdicaoRomaneio, OrdersOfDifferentFreightModalitiesAreNotMixedAndNothingIsSaved) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 7");
  AbreRomaneio();
  Adiciona({7004, 7003});
  std::int64_t numero = NumeroNovo();
  EsperaGravar();
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                  "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com "
                  "Modalidades de Frete diferentes. Verifique!");
  Grava();
  EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", numero}})
                .AsInteger(),
            0);
  EXPECT_EQ(RomaneioDoPedido(7003), "livre");
  EXPECT_EQ(RomaneioDoPedido(7004), "livre");
  // The clerk can still mend the load.
  EXPECT_TRUE(janela->btnGravaRomaneio->Enabled());
  EXPECT_EQ(PedidosDoRomaneio().size(), 2u);
}

TEST_F(EdicaoRomaneio, ACompanyThatDeliversInReverseGetsTheLoadingOrderReversed) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1 WHERE CODIGO_EMPRESA = 7");
  AbreRomaneio();
  Adiciona({7004, 7003});
  EsperaGravar();
  Grava();
  EXPECT_EQ(RomaneioDoPedido(7004).substr(RomaneioDoPedido(7004).find('/')), "/2/MSILVA");
  EXPECT_EQ(RomaneioDoPedido(7003).substr(RomaneioDoPedido(7003).find('/')), "/1/MSILVA");
}

TEST_F(EdicaoRomaneio, WithoutTheCompanysSalesParametersTheLoadIsNotSaved) {
  AbreRomaneio();
  Adiciona({7004});
  std::int64_t numero = NumeroNovo();
  // Removed in the sales parameters program while the load was being put together.
  Exec("DELETE FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 7");
  EsperaGravar();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "É necessário configurar o tipo da ordem do romaneio \rno programa de "
                  "parâmetros de vendas. ");
  Grava();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", numero}})
                .AsInteger(),
            0);
  EXPECT_EQ(RomaneioDoPedido(7004), "livre");
}

TEST_F(EdicaoRomaneio, AnExistingLoadTakesAndLosesOrdersAtOnce) {
  AbreRomaneio();
  // The chooser: "Novo", then the company's loads still to bill.
  ASSERT_GE(janela->ComboRomaneio->ItemCount(), 2);
  EXPECT_EQ(janela->ComboRomaneio->ItemText(0), "Novo");
  EXPECT_EQ(janela->ComboRomaneio->ItemText(1),
            "20  -  16/03/2026  -  1 pedido(s)  -  Montado na expedição.");
  janela->ComboRomaneio->UserPick(1);
  EXPECT_EQ(janela->edtRomaneio->Text(), "20");
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("OBSERVACOES")->AsString(), "Montado na expedição.");
  EXPECT_EQ(PedidosDoRomaneio().size(), 1u);
  Adiciona({7003});
  EXPECT_EQ(RomaneioDoPedido(7003), "20/2/MSILVA");
  EXPECT_EQ(PedidosDoRomaneio().back(), (std::pair<int, int>{7003, 2}));
  // Moved up: the loading orders swap.
  janela->Q_Pedido_RomaneioTMP->Locate("NUMERO_PEDIDO", rtl::Variant(7003));
  vcl::UserClick(janela->btnOrdemUp);
  EXPECT_EQ(PedidosDoRomaneio().front(), (std::pair<int, int>{7003, 1}));
  Marca(janela->viewRomaneio, *janela->Q_Pedido_RomaneioTMP, 7003);
  vcl::UserClick(janela->btnRemover);
  EXPECT_EQ(RomaneioDoPedido(7003), "livre");
  EXPECT_EQ(PedidosDoRomaneio().size(), 1u);
  EXPECT_EQ(PedidosDoRomaneio().front().second, 1);
  EXPECT_EQ(PedidosExpedidos(), (std::vector<int>{7004, 7003}));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja cancelar a liberação do Romaneio?");
  vcl::UserClick(janela->btnCancelaRomaneio);
  EXPECT_EQ(janela->edtRomaneio->Text(), "Novo");
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  EXPECT_FALSE(janela->edtLacre->Enabled());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Another clerk, on a connection of their own, changes an order after this clerk's lists were
// read: it neither joins nor leaves the load, and the clerk is told.
TEST_F(EdicaoRomaneio, AnOrderChangedByAnotherClerkMeanwhileStaysAsTheyLeftIt) {
  auto naOutraEstacao = [this](const char* sql) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, sql);
    outra->Commit();
  };
  AbreRomaneio();
  janela->ComboRomaneio->UserPick(1);
  ASSERT_EQ(janela->edtRomaneio->Text(), "20");
  // Put on another load meanwhile: it does not join this one.
  naOutraEstacao("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 12 WHERE NUMERO_PEDIDO = 7004");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! O pedido 7004 foi alterado por outro usuário depois que a lista foi "
                  "lida e ficou como ele o deixou.");
  Adiciona({7004});
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 7004"),
            "12");
  EXPECT_EQ(PedidosDoRomaneio().size(), 1u);
  // Billed after joining: it does not leave it.
  Adiciona({7003});
  ASSERT_EQ(RomaneioDoPedido(7003), "20/2/MSILVA");
  naOutraEstacao("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE NUMERO_PEDIDO = 7003");
  Marca(janela->viewRomaneio, *janela->Q_Pedido_RomaneioTMP, 7003);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! O pedido 7003 foi alterado por outro usuário depois que a lista foi "
                  "lida e ficou como ele o deixou.");
  vcl::UserClick(janela->btnRemover);
  EXPECT_EQ(RomaneioDoPedido(7003), "20/2/MSILVA");
  EXPECT_EQ(PedidosDoRomaneio().size(), 2u);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(EdicaoRomaneio, OrdersOfTheClientsOwnAgentGoInALoadOfTheirOwn) {
  std::int64_t entidade = Scalar(
                              "SELECT C.ID_ENTIDADE FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.PEDIDO P"
                              " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                              "   AND P.NUMERO_PEDIDO = 7003")
                              .AsInteger();
  Exec(
      "INSERT INTO ZELTA_VEN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO)"
      " VALUES (1, 'REPRESENTANTE DO CLIENTE', 'R')");
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, ID_ENTIDADE,"
      " ID_TIPO_COMISSAO) VALUES (2, 'Serra Carnes (própria)', :E, 1)",
      {{"E", entidade}});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 2, CODIGO_EQUIPE_VENDA = 1"
      " WHERE NUMERO_PEDIDO = 7003");
  AbreRomaneio();
  // Alone it is skipped without a question.
  Adiciona({7003});
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  EXPECT_TRUE(dialogos.Shown().empty());
  // With another order the clerk is told it stays out, and may stop there.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Ao continuar, os pedidos 7003 não serão incluidos no romaneio.");
  Adiciona({7003, 7004});
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "os pedidos 7003 não serão incluidos");
  vcl::UserClick(janela->btnAdicionar);  // both still ticked
  EXPECT_EQ(PedidosDoRomaneio(), (std::vector<std::pair<int, int>>{{7004, 1}}));
}

TEST_F(EdicaoRomaneio, AnInactiveOrUnknownVehicleIsRefused) {
  AbreRomaneio();
  Adiciona({7004});
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
  DigitaCodigo(janela->edtVeiculo, "14");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Atenção! Veículo não localizado. Verifique!");
  DigitaCodigo(janela->edtVeiculo, "99");
  EXPECT_TRUE(janela->Q_RomaneioTMP->FieldByName("VEICULO_DESCRICAO")->IsNull());
  EXPECT_TRUE(janela->edtVeiculo->Focused());
  DigitaCodigo(janela->edtVeiculo, "");
  // A carrier of an inactive entity is named but refused.
  Exec(
      "UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE ="
      " (SELECT ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 2)");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! Essa Transportadora encontra-se inativada no Sistema.");
  DigitaCodigo(janela->edtTransportadora, "2");
  EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
}

TEST_F(EdicaoRomaneio, TheCarrierIsChosenInTheSearchDialog) {
  AbreRomaneio();
  Adiciona({7004});
  dialogos.Modal("", [](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
    int linha = 0;
    for (f.Query->First(); !f.Query->Eof(); f.Query->Next(), ++linha)
      if (f.Query->Fields()[1]->AsInteger() == 1) break;
    f.DBGrid1->UserClickCell(linha, 0);
    vcl::UserClick(f.B_OK);
  });
  janela->pgcRomaneio->UserSelectTab(janela->tbsTransporte);
  vcl::UserClick(janela->b_transportadora);
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 1);
  EXPECT_EQ(janela->Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->AsString(),
            "Transportes Rota Sul Ltda");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The employee row of the session user is matched by the exact name: "M_SILVA" is not
// "MXSILVA".
class DireitoDoUsuario : public FaturamentoTest {
 protected:
  DireitoDoUsuario() : FaturamentoTest({true, "M_SILVA", 7}) {}
};

TEST_F(DireitoDoUsuario, TheEmployeeRowIsTheUsersOwnNotOneLikeIt) {
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_PEDIDOS)"
      " VALUES (901, 'Outra Pessoa', 'MXSILVA', 1)");
  EXPECT_FALSE(PermiteAlterarPedidos());
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_PEDIDOS)"
      " VALUES (902, 'Maria Silva', 'M_SILVA', 1)");
  EXPECT_TRUE(PermiteAlterarPedidos());
}

// The clients of a saved load are checked at the taxpayer registry: a blocked one keeps the
// load from being released; one that could not be consulted passes only with an authorised
// user's password.
TEST_F(EdicaoRomaneio, TheRegistryCheckStopsABlockedClientAndReleasesAnUnconsultedOne) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'L', EXPEDIDO = 0"
       " WHERE SEQUENCIAL_ROMANEIO = 20");
  // The load's own client is a natural person; the one added is a company, blocked.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE IN"
       " (SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 20)");
  const std::int64_t cliente =
      Scalar("SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 7003").AsInteger();
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '11111111000191', UF = 'RS'"
       " WHERE CODIGO_CLIENTE = :C",
       {{"C", cliente}});
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO) VALUES (990001, :C, SYSDATE, 'B')",
       {{"C", cliente}});
  AbreRomaneio();
  janela->ComboRomaneio->UserPick(1);
  ASSERT_EQ(janela->edtRomaneio->Text(), "20");
  Adiciona({7003});
  auto fechaConsulta = [this] {
    dialogos.Modal("F_ExpedicaoNovoConsultaClienteSefaz", [](vcl::TForm& f) {
      vcl::UserClick(static_cast<TF_Single_Form5&>(f).B_Sair);
    });
  };
  EsperaGravar();
  fechaConsulta();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "OPERAÇÃO NÃO PERMITIDA! O Romaneio (20) possui Cliente(s) Bloqueado(s). \r" +
                      std::to_string(cliente));
  Grava();
  EXPECT_EQ(Texto("SELECT EXPEDIDO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 20"), "0");
  EXPECT_FALSE(Database1().InTransaction());

  // Not consulted (the company has no e-document parameters): released with the password.
  Exec("UPDATE ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE SET TIPO = 'L' WHERE ID_HISTORICO_BLOQUEIO = 990001");
  Exec("DELETE FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 7");
  EsperaGravar();
  fechaConsulta();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                  "Romaneio para Expedição?");
  dialogos.Modal("F_ExpedicaoLogin", [](vcl::TForm& f) {
    auto& login = static_cast<TF_ExpedicaoLogin&>(f);
    login.Senha->UserType(testsupport::kDemoPassword);
    vcl::UserClick(login.B_OK);
  });
  Grava();
  EXPECT_EQ(Texto("SELECT EXPEDIDO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 20"), "1");
  EXPECT_EQ(Texto("SELECT SITUACAO_SEFAZ_EXPEDICAO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 7003"),
            "N");
}

}  // namespace
