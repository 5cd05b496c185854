#pragma once
// An order's way from the order list to its invoice on the demo database: a client of a
// representative on a price table of his, the order's header typed this morning, the order list
// searched by number, the item window typed, the closed orders loaded into a new load from the
// list, weighed by the expedition, the load closed at the weighing and billed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "frame/Modulo.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/road/EstradaFixture.h"
#include "tests/finance/Maos.h"
#include "tests/support/MenuHost.h"

class PedidoNaEstrada : public Estrada {
 protected:
  PedidoNaEstrada() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R' WHERE CODIGO_EMPRESA = 1");
    // A client of a representative, with its address, on a table of the representative's.
    cliente = Scalar(
        "SELECT MIN(CR.CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
        " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
        " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CEP IS NOT NULL");
    representante = Scalar(
        "SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"
        " WHERE CODIGO_CLIENTE = :C",
        {{"C", cliente}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE"
               " = :R AND ID_ESPECIE_COBRANCA = 1",
               {{"R", representante}})
            .AsInteger() == 0)
      Exec(
          "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,"
          " ID_ESPECIE_COBRANCA) VALUES (:R, 1)",
          {{"R", representante}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
               " WHERE CODIGO_REPRESENTANTE = :R AND SEQUENCIAL_CATEGORIA_PEDIDO = 2",
               {{"R", representante}})
            .AsInteger() == 0)
      Exec(
          "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
          " CODIGO_REPRESENTANTE) VALUES (2, :R)",
          {{"R", representante}});
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
        " TIPO_PRECO) VALUES (:T, 'TABELA BALCÃO', 973, 'UN')",
        {{"T", kTabela}});
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (:T, :R)",
        {{"T", kTabela}, {"R", representante}});
    Exec(
        "INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
        " VALUES (97, :R)",
        {{"R", representante}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 97 WHERE CODIGO_PRODUTO = '1001'");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO) SELECT 97301, :T, MIN(SEQUENCIAL_PRODUTO), :V FROM"
        " ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001'",
        {{"T", kTabela}, {"V", kPrecoTabela}});
    // The order's header, typed this morning, still without items.
    pedido = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_MODALIDADE_FRETE, ID_ESPECIE_COBRANCA,"
        " USUARIO_DIGITACAO, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR_TOTAL) VALUES (:P, 1, :N, :D, :D,"
        " :C, 'A', 0, 2, 1, 1, 'MSILVA', :R, :T,"
        " (SELECT MIN(CS.SEQUENCIAL_CONDICAO_PAGAMENTO) FROM ZELTA_FIN.CONDICAO_SITUACAO CS"
        "  JOIN ZELTA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = "
        "CS.SEQUENCIAL_SITUACAO_CLIENTE"
        "  WHERE C.CODIGO_CLIENTE = :C), 0)",
        {{"P", pedido},
         {"N", kNumero},
         {"D", hoje + 7.0 / 24},
         {"R", representante},
         {"T", kTabela},
         {"C", cliente}});
  }
  ~PedidoNaEstrada() override {
    if (lista) lista->Free();
    FinalizaModulo();
  }

  // The order list, opened from the host's "Janelas" menu, of `empresa` searched by order
  // number: that number, or from it on.
  void ListaPedidos(std::int64_t numero = kNumero, bool aPartirDele = false, int empresa = 1) {
    testsupport::MenuHost menu;
    menu.Escolhe("Digitação de Pedidos");
    lista = menu.Aberta<TF_DigitacaoPedido>();
    ASSERT_NE(lista, nullptr);
    if (lista->EmpresaLista() != empresa)
      for (int i = 0; i < lista->ComboEmpresa->Items()->Count(); ++i)
        if (static_cast<int>(lista->ComboEmpresa->ItemData(i)) == empresa) {
          lista->ComboEmpresa->UserSelect(i);
        }
    ASSERT_EQ(lista->EmpresaLista(), empresa);
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    if (aPartirDele) lista->ComboOperador->UserSelect(7);  // ">="
    lista->Word_Search->UserType(std::to_string(numero));
    vcl::UserClick(lista->B_Localiza);
  }
  void FechaLista() {
    lista->Free();
    lista = nullptr;
  }
  // The item window: product, price and quantity typed, "&Grava" clicked; a refused item is left.
  static void DigitaItem(TF_DigitacaoPedidoDetalheProduto& w, const std::string& preco) {
    auto digita = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
      maos::Sobre(e, texto);
      vcl::UserClick(proximo);
    };
    digita(w.Codigo_Produto, "1001", w.DBEdit3);
    digita(w.DBEdit3, preco, w.DBEdit2);
    digita(w.DBEdit2, "190", w.Codigo_Produto);
    vcl::UserClick(w.B_Grava);
    if (w.ModalResult() == vcl::mrNone) vcl::UserClick(w.B_Sair);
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
  std::int64_t Carrega(const std::vector<std::int64_t>& numeros, int empresa = 1) {
    ListaPedidos(*std::min_element(numeros.begin(), numeros.end()), numeros.size() > 1, empresa);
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
  // The expedition weighs the order's items, in the order they were typed, and leaves what it
  // weighed to be billed.
  void Pesa(std::int64_t sequencialPedido, const std::vector<double>& pesos, int caixas) {
    data::TQuery itens(&db());
    itens.SetSQLText(
        "SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
        " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
    itens.ParamByName("P")->SetAsInteger(sequencialPedido);
    itens.Open();
    std::vector<rtl::Variant> chaves;
    for (; !itens.Eof(); itens.Next()) chaves.push_back(itens.Fields()[0]->Value());
    ASSERT_EQ(chaves.size(), pesos.size());
    for (std::size_t i = 0; i < pesos.size(); ++i)
      Exec(
          "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :X, QUANTIDADE_PESO = :Q,"
          " QUANTIDADE_FATURAR = :Q, QUANTIDADE_PESO_BRUTO = :Q, EXPEDIDO = 1"
          " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
          {{"X", caixas}, {"Q", pesos[i]}, {"I", chaves[i]}});
  }
  // The load's orders shipped, the load closed at the truck's weighing and billed.
  void FechaEFatura(std::int64_t carga, const std::string& lacre) {
    Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", carga}});
    FechaNaPesagem(carga, lacre, [](TF_Faturamento_Detalhe_Romaneio& d) {
      vcl::UserTypeChars(d.DBEdit2, "2");
      vcl::UserTypeChars(d.DBEdit7, "12");
      vcl::UserClick(d.DBEdit6);
    });
    Fatura(carga);
  }
  // The order, closed, into a new load from the list, its items weighed as `pesos` (one box
  // count for them all), the load billed; the load's key.
  std::int64_t CarregaPesaFatura(const std::vector<double>& pesos, int caixas) {
    const std::int64_t carga = Carrega({kNumero});
    if (carga == 0) return 0;
    Pesa(pedido, pesos, caixas);
    FechaEFatura(carga, "LC-0097301");
    return carga;
  }

  static constexpr int kNumero = 97301;
  static constexpr double kPrecoTabela = 54.90;
  static constexpr std::int64_t kTabela = 97300;
  std::int64_t pedido = 0;
  rtl::Variant cliente, representante;
  TF_DigitacaoPedido* lista = nullptr;
};
