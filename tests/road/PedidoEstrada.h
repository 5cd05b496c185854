#pragma once
// An order's way from the order list to its invoice on the demo database, on the README's orders
// road: its header typed in the order window that "&Novo" opens, the item window typed, the
// order list searched by number, the closed orders loaded into a new load from the list, weighed
// at the company's expedition in the billing window, the load closed at the weighing and billed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/U_Faturamento.h"
#include "frame/Modulo.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/road/EstradaFixture.h"
#include "tests/finance/Maos.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Roteiros.h"

class PedidoNaEstrada : public Estrada {
 protected:
  // The README's orders road: its company, agent, client, category, price table, condition,
  // collection species and product, the demo's.
  PedidoNaEstrada()
      : roteiro(testsupport::Roteiro("Orders")),
        empresa(static_cast<int>(roteiro.Numeros("companies").front())) {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    cliente = roteiro.Numero("client");
    representante = roteiro.Numero("agent");
    produto = std::to_string(roteiro.Numero("product"));
    Sessao(empresa);
  }
  ~PedidoNaEstrada() override {
    if (lista) lista->Free();
    FinalizaModulo();
  }

  // "&Novo" in the order list: the header typed field by field as the README's road types it
  // (for `outroCliente` instead of the road's when given); the item window that opens by itself
  // for the first item is worked by `item`, then `resto` works in the order window. The order's
  // key is kept in `pedido` and its number in `numero`.
  void NovoPedido(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& item,
                  const std::function<void(TF_DigitacaoPedidoDetalhe&)>& resto,
                  std::int64_t outroCliente = 0) {
    ListaDaEmpresa();
    if (!lista) return;
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
      pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
      bool abriuItem = false;
      dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& h) {
        abriuItem = true;
        item(dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(h));
      });
      auto digita = [](vcl::TCustomEdit* e, const std::string& texto) { maos::Digita(e, texto); };
      digita(d.DBEdit1, std::to_string(representante));
      digita(d.DBEdit4, std::to_string(outroCliente ? outroCliente : cliente));
      ASSERT_TRUE(d.Agente_OK && d.Cliente_OK) << erros.size();
      for (auto [campo, rotulo] : {std::pair{d.DBEdit3, "category"},
                                   {d.DBEdit5, "table"},
                                   {d.DBEditCondicao, "condition"},
                                   {d.DBEdit11, "species"}})
        if (campo->Enabled()) digita(campo, std::to_string(roteiro.Numero(rotulo)));
      vcl::UserClick(d.DBEdit12);
      ASSERT_TRUE(abriuItem);
      resto(d);
    });
    vcl::UserClick(lista->B_Novo);
    numero = Scalar("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                    {{"P", pedido}})
                 .AsInteger();
    FechaLista();
  }
  // The clerk's session moved to company `e`, as the host's "--company" opens it.
  void Sessao(int e) {
    empresa = e;
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", empresa}});
  }
  // The order list from the host's "Janelas" menu, on the session's company.
  void ListaDaEmpresa() {
    testsupport::MenuHost menu(empresa);
    menu.Escolhe("Digitação de Pedidos");
    lista = menu.Aberta<TF_DigitacaoPedido>();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->EmpresaLista(), empresa);
  }

  // The order list, opened from the host's "Janelas" menu, searched by order number: that
  // number, or from it on (the road's order when none is given).
  void ListaPedidos(std::int64_t busca = 0, bool aPartirDele = false) {
    ListaDaEmpresa();
    if (!lista) return;
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    if (aPartirDele) lista->ComboOperador->UserSelect(7);  // ">="
    lista->Word_Search->UserType(std::to_string(busca ? busca : numero));
    vcl::UserClick(lista->B_Localiza);
  }
  void FechaLista() {
    if (lista) lista->Free();
    lista = nullptr;
  }
  // The item window: the product, sold by the kilo ("Quilos"), its price and quantity typed,
  // "&Grava" clicked; a refused item is left.
  static void DigitaItem(TF_DigitacaoPedidoDetalheProduto& w, const std::string& produto,
                         const std::string& preco, const std::string& quantidade) {
    auto digita = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
      maos::Sobre(e, texto);
      vcl::UserClick(proximo);
    };
    digita(w.Codigo_Produto, produto, w.DBEdit3);
    w.dbRgTipoUnidadeMedida->UserSelect(1);
    digita(w.DBEdit3, preco, w.DBEdit2);
    digita(w.DBEdit2, quantidade, w.Codigo_Produto);
    vcl::UserClick(w.B_Grava);
    if (w.ModalResult() == vcl::mrNone) vcl::UserClick(w.B_Sair);
  }
  // The road's product at `preco`, 190 kg of it.
  void DigitaItem(TF_DigitacaoPedidoDetalheProduto& w, const std::string& preco) const {
    DigitaItem(w, produto, preco, "190");
  }
  // "&Fechar" in the order's window: the order is closed and the window with it. A window still
  // open is left without saving.
  static void FechaPedido(TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
    if (d.ModalResult() != vcl::mrNone) return;
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  }

  // "&Gerar Romaneio" from the list: the closed orders of `numeros` ticked into a new load and
  // sent to expedition; the load's key, 0 when none was made.
  std::int64_t Carrega(const std::vector<std::int64_t>& numeros) {
    ListaPedidos(*std::min_element(numeros.begin(), numeros.end()), numeros.size() > 1);
    if (!lista) return 0;
    dialogos.Modal("F_AdicionaPedidoRomaneio", [&](vcl::TForm& f) {
      auto& j = static_cast<TF_AdicionaPedidoRomaneio&>(f);
      data::TDataSet& d = *j.DBGrid1->DataSource()->DataSet();
      std::vector<int> linhas;
      int linha = 0;
      for (d.First(); !d.Eof(); d.Next(), ++linha)
        if (std::count(numeros.begin(), numeros.end(), d.FieldByName("NUMERO_PEDIDO")->AsInteger()))
          linhas.push_back(linha);
      d.First();
      ASSERT_EQ(linhas.size(), numeros.size());
      for (int l : linhas) j.DBGrid1->UserClickCell(l, 0, vcl::ssCtrl);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja gerar um novo romaneio?");
      vcl::UserClick(j.b_Adiciona);
      FechaConsultaSefaz();
      vcl::UserClick(j.b_enviar);
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(lista->B_Carregamento);
    FechaLista();
    const rtl::Variant r = Scalar(
        "SELECT MAX(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :E"
        " AND NUMERO_PEDIDO = :N",
        {{"E", empresa}, {"N", numeros.front()}});
    return r.IsNull() ? 0 : r.AsInteger();
  }
  // The expedition of the order's company weighs its items, in the order they were typed, in
  // the billing window the host opens on that company (its "Expedição" tab): each item's boxes
  // (units) and kilos typed, "&Concluir Expedição" "Sim".
  void Pesa(std::int64_t sequencialPedido, const std::vector<double>& pesos,
            const std::vector<int>& caixas) {
    ASSERT_EQ(pesos.size(), caixas.size());
    // The clerk's computer keeps the server's time, as the host's does.
    SetRelogioLocal([] { return DataServidor(); });
    vcl::TForm* principal = nullptr;
    dialogos.Modal("F_Faturamento", [&](vcl::TForm& g) {
      auto& f = dynamic_cast<TF_Faturamento&>(g);
      EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
      f.edtPedidoExpedicao->UserType(std::to_string(sequencialPedido));
      vcl::UserKey(f.edtPedidoExpedicao, vcl::VK_RETURN);
      EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), static_cast<int>(pesos.size()));
      for (std::size_t i = 0;
           i < pesos.size() && i < static_cast<std::size_t>(f.Q_Item_Pedido->RecordCount()); ++i) {
        const int linha = static_cast<int>(i);
        vcl::Application->Dispatch(f.viewPedidoExpedicao, [&] {
          f.viewPedidoExpedicao->UserEditCell(linha, 4, std::to_string(caixas[i]));
        });
        vcl::Application->Dispatch(f.viewPedidoExpedicao, [&] {
          f.viewPedidoExpedicao->UserEditCell(linha, 5, rtl::FloatToStr(pesos[i]));
        });
      }
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                      "Deseja concluir a expedição do pedido?");
      vcl::UserClick(f.btnConcluirExpedicao);
      f.SetModalResult(vcl::mrCancel);
    });
    ExecutaJanelaPrincipal(principal, CriaFaturamento, true);
    SetRelogioLocal(nullptr);
  }
  void Pesa(std::int64_t sequencialPedido, const std::vector<double>& pesos, int caixas) {
    Pesa(sequencialPedido, pesos, std::vector<int>(pesos.size(), caixas));
  }
  // The load of the expedited orders closed at the truck's weighing with the carrier and truck
  // that came for it; `confere` looks at the load's detail before it is closed.
  void Fecha(std::int64_t carga, const std::string& lacre,
             const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& confere = {}) {
    // The billing clerk's host opens on the office's company; she picks the load's in the
    // billing window.
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    FechaNaPesagem(carga, lacre, [&](TF_Faturamento_Detalhe_Romaneio& d) {
      vcl::UserTypeChars(d.DBEdit2, "2");
      vcl::UserTypeChars(d.DBEdit7, "12");
      vcl::UserClick(d.DBEdit6);
      if (confere) confere(d);
    });
  }
  // The load closed at the truck's weighing and billed.
  void FechaEFatura(std::int64_t carga, const std::string& lacre) {
    Fecha(carga, lacre);
    Fatura(carga);
  }
  // The order, closed, into a new load from the list, its items weighed as `pesos` (one box
  // count for them all), the load billed; the load's key.
  std::int64_t CarregaPesaFatura(const std::vector<double>& pesos, int caixas) {
    return CarregaPesaFatura(pesos, std::vector<int>(pesos.size(), caixas));
  }
  std::int64_t CarregaPesaFatura(const std::vector<double>& pesos, const std::vector<int>& caixas) {
    const std::int64_t carga = Carrega({numero});
    if (carga == 0) return 0;
    Pesa(pedido, pesos, caixas);
    FechaEFatura(carga, "LC-" + std::to_string(numero));
    return carga;
  }

  const testsupport::TRoteiro& roteiro;
  int empresa;
  std::int64_t cliente = 0, representante = 0;
  std::string produto;
  std::int64_t pedido = 0, numero = 0;
  TF_DigitacaoPedido* lista = nullptr;
};
