#pragma once
// The module started over a fresh host database with one company that types orders, its
// clerk MSILVA, a client of one representative with a valid address, a payment condition with
// an instalment and an active category; orders added by the test. Today is Monday 16/03/2026.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/Modulo.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

namespace pedidoteste {

inline const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct TPedido {
  int chave = 0;
  double emissao = 0;  // days after today
  const char* situacao = "A";
  int fechado = 0;
  int romaneio = 0;
  int cliente = 100;
  int categoria = 1;
  double entrega = -1;  // days after today; < 0 none
  int empresa = 1;
};

}  // namespace pedidoteste

class PedidosTest : public testsupport::HostDatabaseTest {
 public:
  PedidosTest() {
    host_.FixClock(pedidoteste::kHoje + 9.5 / 24);
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
         " 'FRIGORÍFICO SERRA AZUL LTDA')");
    Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
         " DIAS_MAXIMO_ENTREGA) VALUES (1, 0, 'F', 30)");
    if (Scalar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA").AsInteger() == 0)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (90,"
         " 900, 'MARIA SILVA', 1)");
    Exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME,"
         " VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO)"
         " VALUES (1, 90, 'MARIA SILVA', 'MSILVA', 1, 1, 1, 1)");
    Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
         " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (1, 'VENDA', 1, 0)");
    Exec("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4205407,"
         " 'FLORIANÓPOLIS', 'SC')");
    Exec("INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('88000000',"
         " 'RUA DAS GAIVOTAS', 1)");
    Exec("INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
         " SEQUENCIAL_SETOR_VENDA) VALUES (1, 'LITORAL', 3)");
    Cliente(100, 10, "MERCADO BOA VISTA");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (20,"
         " 200, 'JOÃO REPRESENTAÇÕES', 1)");
    Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
         " ID_ENTIDADE) VALUES (1, 'JOÃO REPRESENTAÇÕES', 'JOÃO', 20)");
    Exec("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (100, 1)");
    Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
         " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, 28, '28 DIAS')");
    Exec("INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
         " QUANTIDADE_DIAS) VALUES (1, 1, 28)");
    Exec("INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1,"
         " 'BOLETO', 'BL')");
    Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
         " PESO_LIQUIDO) VALUES (1, '1001', 'PICANHA RESFRIADA', 1)");
    // Price table 10 of the representative, one price for every condition; the collection
    // species and the two categories the tests use are the representative's.
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO) VALUES (1, 'TABELA SUL', 1, 10, 'UN')");
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (1, 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,"
        " ID_ESPECIE_COBRANCA) VALUES (1, 1)");
    for (int categoria : {1, 2})
      Exec(
          "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
          " CODIGO_REPRESENTANTE) VALUES (:C, 1)",
          {{"C", categoria}});
  }
  ~PedidosTest() override {
    if (lista) delete lista;
    vcl::Application->OnException = nullptr;
    FinalizaModulo();
    SetRelogioLocal(nullptr);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = Scalar(sql, binds);
    return v.IsNull() ? "<null>" : v.AsString();
  }

  void Cliente(int codigo, int entidade, const std::string& nome, const char* cep = "88000000") {
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES"
         " (:I, :C, :N, 1, :CEP)",
         {{"I", entidade}, {"C", codigo}, {"N", nome}, {"CEP", cep ? rtl::Variant(cep) : rtl::Variant()}});
    Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, UF, CEP, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA) VALUES (:C, :I, :N,"
         " :N, :CGC, 'SC', :CEP, 1, 1)",
         {{"C", codigo},
          {"I", entidade},
          {"N", nome},
          {"CGC", "12345678000" + std::to_string(100 + codigo % 100)},
          {"CEP", cep ? rtl::Variant(cep) : rtl::Variant()}});
  }

  void Pedido(const pedidoteste::TPedido& p) {
    rtl::Variant romaneio, entrega;
    if (p.romaneio) romaneio = rtl::Variant(static_cast<std::int64_t>(p.romaneio));
    if (p.entrega >= 0) entrega = rtl::Variant(pedidoteste::kHoje + p.entrega);
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO,"
        " SEQUENCIAL_ROMANEIO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO, DATA_ENTREGA,"
        " CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, DATA_CRIACAO, SEQUENCIAL_TABELA_PRECO)"
        " VALUES (:K, :E, :K, :D, :C, :S, :F, :CAT, :R, 1, 1, 1, 1, 'MSILVA', :ENT, 0, 0, :D, 1)",
        {{"K", p.chave},
         {"E", p.empresa},
         {"D", pedidoteste::kHoje + p.emissao},
         {"C", p.cliente},
         {"S", p.situacao},
         {"F", p.fechado},
         {"CAT", p.categoria},
         {"R", romaneio},
         {"ENT", entrega}});
  }
  void Item(int item, int pedido, double quantidade, double preco, int expedido = 0,
            const char* modo = "A") {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, EXPEDIDO, QUANTIDADE_PESO,"
         " TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, QUANTIDADE_EXPEDIDO, QUANTIDADE_ORIGINAL) VALUES"
         " (:I, :P, 1, :Q, :V, :X, :QP, 'P', :M, :QE, :Q)",
         {{"I", item},
          {"P", pedido},
          {"Q", quantidade},
          {"V", preco},
          {"X", expedido},
          {"QP", expedido ? quantidade : 0.0},
          {"M", modo},
          {"QE", expedido ? quantidade : 0.0}});
  }

  // The list created and shown as a clerk opens it.
  void Abre() {
    lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
    lista->Show();
  }
  void Procura(int campo, int operador, const std::string& texto) {
    lista->ComboCampo->UserSelect(campo);
    lista->ComboOperador->UserSelect(operador);
    SobreEscreve(lista->Word_Search, texto);
    vcl::UserClick(lista->B_Localiza);
  }
  std::vector<int> Numeros() {
    std::vector<int> r;
    if (!lista->MainTable->Active()) return r;
    for (lista->MainTable->First(); !lista->MainTable->Eof(); lista->MainTable->Next())
      r.push_back(static_cast<int>(lista->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger()));
    lista->MainTable->First();
    return r;
  }

  // Opens the order from the list in the detail window, runs `f` on it, leaves without saving
  // unless `f` closed the window already.
  void NoDetalhe(int pedido, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& f) {
    if (!lista) Abre();
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    SobreEscreve(lista->Word_Search, std::to_string(pedido));
    vcl::UserClick(lista->B_Localiza);
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
      f(d);
      if (d.ModalResult() != vcl::mrNone) return;
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Altera);
  }

  // The item window shown for the alteration of the order's current item, as the order window
  // shows it; `f` works in it; the clerk then leaves it when `f` has not.
  void NaJanelaDoItem(TF_DigitacaoPedidoDetalhe& d,
                      const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    auto* w = vcl::Create<TF_DigitacaoPedidoDetalheProduto>(&d);
    F_DigitacaoPedidoDetalheProduto = w;
    dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm&) {
      f(*w);
      if (w->ModalResult() == vcl::mrNone) vcl::UserClick(w->B_Sair);
    });
    w->AlteraRegistro(*d.Q_Item_Pedido);
    w->Free();
  }

  // A new order from the list in the detail window: `f` types it; the clerk then empties the
  // client, or its exit would refuse it again, and leaves without saving.
  void NoNovo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& f) {
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
      f(d);
      maos::Sobre(d.DBEdit4, "");
      vcl::UserClick(d.DBEdit1);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo);
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Novo);
  }
  // The clerk types `texto` over what the edit holds (an empty text is a Delete).
  static void SobreEscreve(vcl::TCustomEdit* campo, const std::string& texto) {
    maos::Sobre(campo, texto);
  }
  // The clerk types `texto` into the field and leaves it with Tab.
  static void Digita(vcl::TDBEdit* campo, const std::string& texto) {
    SobreEscreve(campo, texto);
    vcl::UserKey(campo, vcl::VK_TAB);
  }

  testsupport::ScriptedDialogs dialogos;
  TF_DigitacaoPedido* lista = nullptr;
  std::vector<std::string> erros;
};
