// The price-release register: the table price a release starts from, the user's discount
// ranges, and the list driven as a clerk drives it (new release through the detail window,
// the save checks, company box, sort, print and the spreadsheet button), two clerks on two
// connections, and the order window keeping the list hidden for its own life.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "orders/items/LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "platform/data/Session.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using liberacao::TFaixaLiberacao;
using liberacao::TResultadoFaixa;
using vcl::DialogKind;

constexpr const char* kDetalhe = "F_LiberacaoPrecoDetalhe";

// A release as the clerk fills it in the detail window.
struct TLiberacao {
  int tabela = 1;  // key; its number is the key times ten
  double anterior = 100;
  rtl::Variant liberado = 100.0;
  rtl::Variant condicao = 1.0;
  rtl::Variant produto = 1.0;
  double quantidade = 0;
  int variacao = 0;
};

// Company 1 with its clerk MSILVA, company 2 beside it; client 100 (entity 1000) of
// representative 1 (entity 200), condition 1 of the client's situation and condition 2 not
// of it; tables 10 ("UN"), 20 ("CA" with condition 1) and 30 ("UN" by quantity band), each
// pricing the product 1001 at 100.
class LiberacaoPrecoTest : public testsupport::HostDatabaseTest {
 protected:
  LiberacaoPrecoTest() {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
        " 'FRIGORÍFICO SERRA AZUL LTDA')");
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2,"
        " 'FRIGORÍFICO OESTE LTDA')");
    for (int e : {1, 2})
      Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (:E)", {{"E", e}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA").AsInteger() == 0)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (90,"
        " 900, 'MARIA SILVA', 1)");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME,"
        " PERMITE_PREC_FORA_FX_LIBERACAO) VALUES (1, 90, 'MARIA SILVA', 'MSILVA', 0)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA)"
        " VALUES (10, 1000, 'MERCADO BOA VISTA LTDA', 'MERCADO BOA VISTA', 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL,"
        " NOME_FANTAZIA, CGC, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (100, 10,"
        " 'MERCADO BOA VISTA LTDA', 'MERCADO BOA VISTA', '12345678000190', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA)"
        " VALUES (20, 200, 'JOÃO REPRESENTAÇÕES LTDA', 'JOÃO REPRESENTAÇÕES', 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
        " ID_ENTIDADE) VALUES (1, 'JOÃO REPRESENTAÇÕES LTDA', 'JOÃO', 20)");
    Exec(
        "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '28', '28 DIAS')");
    Exec(
        "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, '56', '56 DIAS')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
        " (1, '1001', 'PICANHA RESFRIADA')");
    Tabela(1, "UN", 0, "TABELA SUL");
    Tabela(2, "CA", 0, "TABELA PRAZO");
    Tabela(3, "UN", 1, "TABELA VOLUME");
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1)");
    for (int t : {1, 2, 3})
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
          " SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO) VALUES (:T, :T, 1, 100, 60)",
          {{"T", t}});
  }
  ~LiberacaoPrecoTest() override {
    lista.reset();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Exec(db(), sql, b);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Scalar(db(), sql, b);
  }
  void Tabela(int chave, const char* tipo, int variacao, const char* descricao) {
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
        " TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA, CODIGO_EMPRESA) VALUES (:K, :D, :N, :T, :V, 1)",
        {{"K", chave}, {"D", descricao}, {"N", chave * 10}, {"T", tipo}, {"V", variacao}});
  }
  // A range of the session user; tipo "V" for money, "P" for percent.
  void Faixa(int id, double minimo, double maximo, const char* tipo) {
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO,"
        " PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (:I, :MI, :MA, :T)",
        {{"I", id}, {"MI", minimo}, {"MA", maximo}, {"T", tipo}});
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO)"
        " VALUES (:I, ' MSILVA ')",
        {{"I", id}});
  }
  void PermiteFora(int v) {
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = :V", {{"V", v}});
  }
  void Liberacao(int id, int empresa, double data, int tabela = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
        " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, PRECO_ANTERIOR,"
        " PRECO_LIBERADO, USUARIO) VALUES (:I, :E, 100, 1, :T, 1, 1, :D, 100, 98, 'RSOUZA')",
        {{"I", id}, {"E", empresa}, {"T", tabela}, {"D", rtl::TDateTime(data)}});
  }

  TF_LiberacaoPreco* Lista() {
    lista.reset(vcl::Create<TF_LiberacaoPreco>(nullptr));
    lista->Show();
    return lista.get();
  }
  // The clerk fills the new release's fields and clicks "&Grava"; a refused save is left
  // with the window's close (the pending row is dropped).
  static void Preenche(data::TDataSet& ds, const TLiberacao& l) {
    auto define = [&ds](const char* campo, const rtl::Variant& v) {
      if (ds.State() == data::dsBrowse) ds.Edit();
      ds.FieldByName(campo)->SetValue(v);
    };
    define("CODIGO_CLIENTE", 100.0);
    define("CODIGO_ENTIDADE_CLIENTE", 1000.0);
    define("CODIGO_REPRESENTANTE", 1.0);
    define("CODIGO_ENTIDADE_REPRESENTANTE", 200.0);
    define("SEQUENCIAL_TABELA_PRECO", static_cast<double>(l.tabela));
    define("Número Tabela", static_cast<double>(l.tabela * 10));
    define("VARIACAO_UNIDADE_VENDIDA", static_cast<double>(l.variacao));
    define("SEQUENCIAL_CONDICAO_PAGAMENTO", l.condicao);
    define("SEQUENCIAL_PRODUTO", l.produto);
    define("Preço Anterior", l.anterior);
    define("Preço Liberado", l.liberado);
    define("PESO_MINIMO_LIBERACAO", l.quantidade);
  }
  void NoDetalhe(vcl::TSpeedButton* botao, const std::function<void(TF_LiberacaoPrecoDetalhe&)>& f,
                 const std::string& mensagem = "") {
    dialogos.Modal(kDetalhe, [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
      f(d);
      if (!mensagem.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, mensagem);
      vcl::UserClick(d.B_Grava);
      if (d.ModalResult() == vcl::mrNone) Desiste(d);
    });
    vcl::UserClick(botao);
  }
  // The clerk leaves a refused release without saving it.
  void Desiste(vcl::TForm& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
    d.SetModalResult(vcl::mrCancel);
  }
  void Nova(const TLiberacao& l, const std::string& mensagem = "") {
    NoDetalhe(
        lista->B_Novo, [&](TF_LiberacaoPrecoDetalhe& d) { Preenche(*d.MainTable, l); }, mensagem);
  }
  int Liberacoes() {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO").AsInteger());
  }
  double Numero(const std::string& coluna) {
    return Scalar("SELECT " + coluna +
                  " FROM ZELTA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO DESC")
        .AsFloat();
  }
  std::string Coluna(const std::string& coluna) {
    rtl::Variant v = Scalar("SELECT " + coluna +
                            " FROM ZELTA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO DESC");
    return v.IsNull() ? "<null>" : v.AsString();
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_LiberacaoPreco> lista;
  std::vector<std::string> erros;
};

// ------------------------------------------------------------------ table price

TEST_F(LiberacaoPrecoTest, PrecoTabelaPorFaixaDescontoEAcrescimoDaCondicao) {
  // Table 30 prices by band: up to 10 at -2, up to 50 at -5, beyond at the sixth band (-9);
  // the discount of 10 % counts only for the bands.
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PRECO SET FAIXA1 = 10, FAIXA2 = 50, FAIXA3 = 80, FAIXA4 = 90,"
      " FAIXA5 = 100, FAIXA6 = 120, VLR_DESCONTO_FAIXA = -2, VLR_DESCONTO_FAIXA2 = -5,"
      " VLR_DESCONTO_FAIXA3 = -6, VLR_DESCONTO_FAIXA4 = -7, VLR_DESCONTO_FAIXA5 = -8,"
      " VLR_DESCONTO_FAIXA6 = -9, PERMITE_DESCONTO = 1, DESCONTO = 10"
      " WHERE ID_ITEM_PRECO IN (1, 3)");
  // Table 20 adds 3 % for condition 1 and takes off a limit of 1.5 %, to one decimal.
  Exec(
      "UPDATE ZELTA_VEN.TABELA_PRECO_CONDICAO SET ACRESCIMO = 3, LIMITE_DESCONTO = 1.5,"
      " PRECISAO = 1");
  struct TCaso {
    int tabela;
    double condicao, quantidade, preco;
  } casos[] = {
      {3, 1, 5, 88},     // band 1: 90 - 2
      {3, 1, 10, 88},    // the bound belongs to its band
      {3, 1, 10.5, 85},  // band 2
      {3, 1, 95, 82},    // band 5
      {3, 1, 500, 81},   // past the fifth: the sixth
      {1, 1, 500, 100},  // no bands: the undiscounted price
      {2, 1, 0, 101.5},  // 100 + 3.0 - 1.5
      {2, 2, 0, 100},    // no condition row: nothing added or taken
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tabela) + "/" + std::to_string(c.quantidade));
    auto p = liberacao::PrecoTabelaProduto(db(), c.tabela, 1.0, c.condicao, c.quantidade);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->PRECO, c.preco);
    EXPECT_DOUBLE_EQ(p->PRECO_ORIGINAL, 100);
    EXPECT_DOUBLE_EQ(p->PRECO_CUSTO, 60);
  }
  // Band 2 unset ends the bands at the first.
  Exec("UPDATE ZELTA_VEN.ITEM_PRECO SET FAIXA2 = NULL WHERE ID_ITEM_PRECO = 3");
  EXPECT_DOUBLE_EQ(liberacao::PrecoTabelaProduto(db(), 3, 1.0, 1.0, 500)->PRECO, 88);
  EXPECT_FALSE(liberacao::PrecoTabelaProduto(db(), 1, 2.0, 1.0, 0).has_value());
  EXPECT_FALSE(liberacao::PrecoTabelaProduto(db(), rtl::Variant(), 1.0, 1.0, 0).has_value());
}

TEST_F(LiberacaoPrecoTest, TabelaPorCondicaoUsaALinhaDaCondicao) {
  Tabela(4, "CO", 0, "TABELA CONDIÇÃO");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
      " SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (4, 4, 1, 1, 90)");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
      " SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (5, 4, 1, 2, 95)");
  EXPECT_DOUBLE_EQ(liberacao::PrecoTabelaProduto(db(), 4, 1.0, 2.0, 0)->PRECO, 95);
  EXPECT_DOUBLE_EQ(liberacao::PrecoTabelaProduto(db(), 4, 1.0, 1.0, 0)->PRECO, 90);
  // The condition-validity rule: "CO" by an item priced under the condition, "CA" by its
  // list, "UN" for any condition of the client's situation.
  Exec(
      "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 2)");
  EXPECT_TRUE(liberacao::CondicaoValida(db(), 100.0, 4.0, 2.0));
  EXPECT_TRUE(liberacao::CondicaoValida(db(), 100.0, 2.0, 1.0));
  EXPECT_FALSE(liberacao::CondicaoValida(db(), 100.0, 2.0, 2.0));
  EXPECT_TRUE(liberacao::CondicaoValida(db(), 100.0, 1.0, 2.0));
  EXPECT_FALSE(liberacao::CondicaoValida(db(), 100.0, 1.0, 3.0));
}

// ------------------------------------------------------------------ ranges

TEST_F(LiberacaoPrecoTest, FaixasTentadasPorOrdemDoMinimo) {
  const std::vector<TFaixaLiberacao> pv{{0, 2, "P"}, {1, 5, "V"}};
  const std::vector<TFaixaLiberacao> vp{{0, 2, "V"}, {1, 2.5, "P"}};
  struct TCaso {
    std::vector<TFaixaLiberacao> faixas;
    bool permite;
    double anterior, liberado;
    TResultadoFaixa resultado;
    std::string mensagem;
  } casos[] = {
      {{}, false, 100, 100, TResultadoFaixa::SemDesconto, ""},
      {{}, false, 100, 101, TResultadoFaixa::SemDesconto, ""},
      {{},
       false,
       100,
       97,
       TResultadoFaixa::Recusada,
       "Usuário não tem permissão para liberação de preço."},
      {{}, true, 100, 97, TResultadoFaixa::ForaFaixa, ""},
      {pv, false, 100, 98.5, TResultadoFaixa::DentroFaixa, ""},  // 1,5 % in the first
      {pv, false, 100, 97, TResultadoFaixa::DentroFaixa, ""},    // 3,00 in the second
      {pv, false, 100, 94, TResultadoFaixa::Recusada,
       "Usuário não tem permissão de liberação de preço de R$ 94,0000"},
      {vp, false, 100, 96.5, TResultadoFaixa::Recusada,
       "Usuário não tem permissão de liberação de preço de 3,5%"},
      {vp, true, 100, 96.5, TResultadoFaixa::ForaFaixa, ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::to_string(c.liberado));
    int perguntas = 0;
    const liberacao::TVerificacaoFaixa v =
        liberacao::VerificaFaixa(c.anterior, c.liberado, c.faixas, [&] {
          ++perguntas;
          return c.permite;
        });
    EXPECT_EQ(v.Resultado, c.resultado);
    EXPECT_EQ(v.Mensagem, c.mensagem);
    // The permission is asked only when no range matched.
    EXPECT_EQ(perguntas,
              c.resultado == TResultadoFaixa::Recusada || c.resultado == TResultadoFaixa::ForaFaixa
                  ? 1
                  : 0);
  }
}

TEST_F(LiberacaoPrecoTest, FaixasDoUsuarioDaSessao) {
  Faixa(1, 1, 5, "V");
  Faixa(2, 0, 2, "P");
  Exec(
      "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO,"
      " PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (3, 0, 50, 'P')");
  Exec(
      "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO)"
      " VALUES (3, 'RSOUZA')");
  const auto faixas = liberacao::FaixasUsuario(db());
  ASSERT_EQ(faixas.size(), 2u);
  EXPECT_EQ(faixas[0].tipo, "P");
  EXPECT_EQ(faixas[1].tipo, "V");
  EXPECT_FALSE(liberacao::PermiteForaFaixa(db()));
  PermiteFora(1);
  EXPECT_TRUE(liberacao::PermiteForaFaixa(db()));
}

// ------------------------------------------------------------------ the register

TEST_F(LiberacaoPrecoTest, GravaConformeFaixasEPermissao) {
  struct TCaso {
    const char* nome;
    bool faixas;
    int permite;
    double liberado;
    std::string mensagem;  // the refusal; empty: saved
    int foraAlcada;
  } casos[] = {
      {"igual ao anterior sem faixa", false, 0, 100, "", 0},
      {"acima do anterior sem faixa", false, 0, 104.5, "", 0},
      {"abaixo sem faixa nem permissão", false, 0, 97,
       "Usuário não tem permissão para liberação de preço.", 0},
      {"abaixo sem faixa com permissão", false, 1, 97, "", 1},
      {"3 % erra a faixa de percentual e cai na de valor", true, 0, 97, "", 0},
      {"fora das faixas, a última de valor", true, 0, 90,
       "Usuário não tem permissão de liberação de preço de R$ 90,0000", 0},
      {"fora das faixas com permissão", true, 1, 90, "", 1},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.LIBERACAO_PRECO");
    Exec("DELETE FROM ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER");
    Exec("DELETE FROM ZELTA_VEN.FAIXA_LIBERACAO_PRECO");
    if (c.faixas) {
      Faixa(1, 0, 2, "P");
      Faixa(2, 1, 5, "V");
    }
    PermiteFora(c.permite);
    Lista();
    TLiberacao l;
    l.liberado = c.liberado;
    Nova(l, c.mensagem);
    EXPECT_EQ(dialogos.Pending(), 0);
    if (!c.mensagem.empty()) {
      EXPECT_EQ(Liberacoes(), 0);
      EXPECT_TRUE(lista->MainTable->IsEmpty());
      continue;
    }
    ASSERT_EQ(Liberacoes(), 1);
    EXPECT_DOUBLE_EQ(Numero("LIBERADO_PRECO_FORA_ALCADA"), c.foraAlcada);
    EXPECT_EQ(Coluna("USUARIO"), "MSILVA");
    EXPECT_DOUBLE_EQ(Numero("CODIGO_EMPRESA"), 1);
    EXPECT_DOUBLE_EQ(Scalar("SELECT PRECO_LIBERADO FROM ZELTA_VEN.LIBERACAO_PRECO").AsFloat(),
                     c.liberado);
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(LiberacaoPrecoTest, ChecagensDepoisDaFaixaValemTambemDentroDela) {
  // Every case lies within the user's range: the table, condition and quantity checks run
  // all the same.
  Faixa(1, 0, 50, "P");
  struct TCaso {
    const char* nome;
    TLiberacao l;
    std::string mensagem;
  } casos[] = {
      {"tabela inexistente",
       [] {
         TLiberacao l;
         l.tabela = 7;
         l.liberado = 95.0;
         return l;
       }(),
       "Tabela de Preço não existente ou não permitida para a empresa selecionada! "},
      {"condição fora da tabela CA",
       [] {
         TLiberacao l;
         l.tabela = 2;
         l.condicao = 2.0;
         l.liberado = 95.0;
         return l;
       }(),
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
      {"tabela por faixa sem quantidade",
       [] {
         TLiberacao l;
         l.tabela = 3;
         l.variacao = 1;
         l.liberado = 95.0;
         return l;
       }(),
       "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor "
       "verifique."},
      {"tabela por faixa sem quantidade, sem desconto",
       [] {
         TLiberacao l;
         l.tabela = 3;
         l.variacao = 1;
         l.liberado = 100.0;
         return l;
       }(),
       "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor "
       "verifique."},
      {"sem produto",
       [] {
         TLiberacao l;
         l.produto = rtl::Variant();
         return l;
       }(),
       "Não foi informado o produto. Por favor, verifique!"},
      {"sem preço liberado",
       [] {
         TLiberacao l;
         l.liberado = rtl::Variant();
         return l;
       }(),
       "Não foi informado o Preço Liberado. Por favor, verifique!"},
  };
  Lista();
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    Nova(c.l, c.mensagem);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Liberacoes(), 0);
  }
  // The inactive parties are refused before anything else.
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 20");
  Nova(TLiberacao{},
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ");
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
  Nova(TLiberacao{},
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ");
  EXPECT_EQ(Liberacoes(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(LiberacaoPrecoTest, TabelaUNGravaSemCondicaoEFaixaComQuantidade) {
  Lista();
  TLiberacao un;
  un.liberado = 101.0;
  Nova(un);
  ASSERT_EQ(Liberacoes(), 1);
  EXPECT_EQ(Coluna("SEQUENCIAL_CONDICAO_PAGAMENTO"), "<null>");
  // A new release takes its previous price and cost from the table, whatever was shown.
  EXPECT_DOUBLE_EQ(Numero("PRECO_CUSTO_ANTERIOR"), 60);

  Exec(
      "UPDATE ZELTA_VEN.ITEM_PRECO SET FAIXA1 = 10, VLR_DESCONTO_FAIXA = -4"
      " WHERE ID_ITEM_PRECO = 3");
  TLiberacao faixa;
  faixa.tabela = 3;
  faixa.variacao = 1;
  faixa.quantidade = 8;
  faixa.anterior = 96;  // what the detail showed for 8 units
  faixa.liberado = 99.0;
  Nova(faixa);
  ASSERT_EQ(Liberacoes(), 2);
  EXPECT_DOUBLE_EQ(Numero("PRECO_ANTERIOR"), 96);
  EXPECT_DOUBLE_EQ(Numero("PESO_MINIMO_LIBERACAO"), 8);

  // A condition of a "CA" table it lists is kept.
  TLiberacao ca;
  ca.tabela = 2;
  ca.liberado = 100.0;
  Nova(ca);
  ASSERT_EQ(Liberacoes(), 3);
  EXPECT_DOUBLE_EQ(Numero("SEQUENCIAL_CONDICAO_PAGAMENTO"), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(LiberacaoPrecoTest, NovaLiberacaoComValoresIniciaisEMetodoC) {
  Liberacao(1, 1, rtl::EncodeDate(2026, 3, 10).Value, 2);
  Liberacao(2, 1, rtl::EncodeDate(2026, 3, 12).Value, 1);
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET CANCELADO = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  struct TCaso {
    const char* metodo;
    bool haLiberacao;
    std::string tabela;  // copied table number, "<null>" for none
  } casos[] = {
      {"METODO_O", true, "<null>"},
      {"METODO_C", true, "20"},  // the newest release of a table not cancelled
      {"METODO_C", false, "<null>"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + (c.haLiberacao ? " com" : " sem"));
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :M", {{"M", c.metodo}});
    if (!c.haLiberacao) Exec("UPDATE ZELTA_VEN.LIBERACAO_PRECO SET CODIGO_EMPRESA = 2");
    Lista();
    dialogos.Modal(kDetalhe, [&](vcl::TForm& form) {
      data::TDataSet& ds = *dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form).MainTable;
      EXPECT_EQ(ds.State(), data::dsInsert);
      EXPECT_GT(ds.FieldByName("ID_LIBERACAO_PRECO")->AsFloat(), 0);
      EXPECT_EQ(ds.FieldByName("CODIGO_EMPRESA")->AsFloat(), 1);
      EXPECT_EQ(ds.FieldByName("Data")->AsDateTime().Value, rtl::EncodeDate(2026, 3, 16).Value);
      EXPECT_EQ(ds.FieldByName("Usuário Liberação")->AsString(), "MSILVA");
      for (const char* campo : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
        EXPECT_EQ(ds.FieldByName(campo)->AsFloat(), 0) << campo;
      const rtl::Variant tabela = ds.FieldByName("Número Tabela")->Value();
      EXPECT_EQ(tabela.IsNull() ? "<null>" : tabela.AsString(), c.tabela);
      const rtl::Variant cliente = ds.FieldByName("Cliente")->Value();
      EXPECT_EQ(cliente.IsNull(), c.tabela == "<null>");
      if (!cliente.IsNull()) {
        EXPECT_EQ(cliente.AsString(), "MERCADO BOA VISTA");
        EXPECT_EQ(ds.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->AsFloat(), 200);
        EXPECT_EQ(ds.FieldByName("Condição Pagamento")->AsString(), "28 DIAS");
      }
      Desiste(form);
    });
    vcl::UserClick(lista->B_Novo);
  }
  EXPECT_EQ(Liberacoes(), 2);
}

TEST_F(LiberacaoPrecoTest, ListaDaEmpresaOrdenaImprimeEAbrePlanilha) {
  Liberacao(1, 1, rtl::EncodeDate(2026, 3, 10).Value);
  Liberacao(2, 1, rtl::EncodeDate(2026, 3, 12).Value);
  Liberacao(3, 1, rtl::EncodeDate(2026, 3, 12).Value);
  Liberacao(4, 2, rtl::EncodeDate(2026, 3, 14).Value);
  Exec("UPDATE ZELTA_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = 90 + ID_LIBERACAO_PRECO");
  TF_LiberacaoPreco* l = Lista();
  auto chaves = [l] {
    std::vector<int> r;
    for (l->MainTable->First(); !l->MainTable->Eof(); l->MainTable->Next())
      r.push_back(static_cast<int>(l->MainTable->FieldByName("ID_LIBERACAO_PRECO")->AsInteger()));
    l->MainTable->First();
    return r;
  };
  EXPECT_EQ(l->CodigoEmpresa(), 1);
  EXPECT_EQ(chaves(), (std::vector<int>{3, 2, 1}));
  ASSERT_EQ(l->DBGrid1->VisibleColumnCount(), 6);
  EXPECT_EQ(l->DBGrid1->CellText(0, 0), "12/03/2026");
  EXPECT_EQ(l->DBGrid1->CellText(0, 1), "MERCADO BOA VISTA");
  EXPECT_EQ(l->DBGrid1->CellText(0, 2), "PICANHA RESFRIADA");
  EXPECT_EQ(l->DBGrid1->CellText(0, 3), "100,0000");
  EXPECT_EQ(l->DBGrid1->CellText(0, 4), "93,0000");
  EXPECT_EQ(l->DBGrid1->CellText(0, 5), "JOÃO REPRESENTAÇÕES");
  EXPECT_EQ(l->MainTable->FieldByName("VENDA_LIBERADA")->AsFloat(), 1);  // null read as 1
  testsupport::Screenshot(*l, "F_LiberacaoPreco");

  // The title "Liberado" sorts by the released price.
  l->DBGrid1->UserClickTitle(4);
  EXPECT_EQ(chaves(), (std::vector<int>{1, 2, 3}));

  // The company box: the other company's releases only.
  int indice = -1;
  for (int i = 0; i < l->DBLookupComboBox1->ItemCount(); ++i)
    if (l->DBLookupComboBox1->ItemText(i) == "(02) FRIGORÍFICO OESTE LTDA") indice = i;
  ASSERT_GE(indice, 0);
  l->DBLookupComboBox1->UserPick(indice);
  EXPECT_EQ(chaves(), (std::vector<int>{4}));
  EXPECT_EQ(l->Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat(), 2);

  std::vector<TPedidoListagem> listagens;
  TListagemHook anterior =
      SetListagemHook([&](const TPedidoListagem& p) { listagens.push_back(p); });
  vcl::UserClick(l->B_Print);
  SetListagemHook(anterior);
  ASSERT_EQ(listagens.size(), 1u);
  EXPECT_EQ(listagens[0].Grid, l->DBGrid1);
  EXPECT_EQ(listagens[0].Titulo, "Listagem Liberação de Preço");

  // "Planilha de Liberação" opens the spreadsheet and reads the list again afterwards, in
  // the order the clerk chose (the released price).
  Liberacao(5, 2, rtl::EncodeDate(2026, 3, 15).Value);
  dialogos.Modal("F_LiberacaoPrecoProduto", [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
  vcl::UserClick(l->SpeedButton1);
  EXPECT_EQ(chaves(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(LiberacaoPrecoTest, AlteraEExcluiPelaLista) {
  Liberacao(1, 1, rtl::EncodeDate(2026, 3, 12).Value);
  Faixa(1, 0, 5, "P");
  TF_LiberacaoPreco* l = Lista();
  // An existing release: only the released price changes; its previous price stays.
  NoDetalhe(l->B_Altera, [](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    d.MainTable->FieldByName("Preço Liberado")->SetAsFloat(96);
  });
  EXPECT_DOUBLE_EQ(Numero("PRECO_LIBERADO"), 96);
  EXPECT_DOUBLE_EQ(Numero("PRECO_ANTERIOR"), 100);
  EXPECT_DOUBLE_EQ(Numero("LIBERADO_PRECO_FORA_ALCADA"), 0);
  EXPECT_EQ(Coluna("USUARIO"), "MSILVA");
  // Beyond the range and without the permission the change is refused.
  NoDetalhe(
      l->B_Altera,
      [](TF_LiberacaoPrecoDetalhe& d) {
        d.MainTable->FieldByName("Preço Liberado")->SetAsFloat(80);
      },
      "Usuário não tem permissão de liberação de preço de 20%");
  EXPECT_DOUBLE_EQ(Numero("PRECO_LIBERADO"), 96);

  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes);
  vcl::UserClick(l->B_Exclui);
  EXPECT_EQ(Liberacoes(), 0);
  EXPECT_TRUE(l->MainTable->IsEmpty());
  EXPECT_FALSE(l->B_Exclui->Enabled());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The clerk types a release of 97 against the table's 100 through the detail window: 3 %
// misses the percentage range and 3,00 lies within the value range, so it is saved inside the
// ranges; then 90 is refused in the value range's words.
TEST_F(LiberacaoPrecoTest, BalconistaDigitaALiberacaoNoDetalhe) {
  Faixa(1, 0, 2, "P");
  Faixa(2, 1, 5, "V");
  TF_LiberacaoPreco* l = Lista();
  auto digita = [](vcl::TDBEdit* campo, const std::string& texto) { maos::Digita(campo, texto); };
  auto tipo = [&](const std::string& preco, const std::string& recusa) {
    dialogos.Modal(kDetalhe, [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
      digita(d.edtCodigoRepresentante, "200");
      digita(d.edtCodigoCliente, "1000");
      digita(d.edtNumeroTabela, "10");
      digita(d.edtCodigoProduto, "1001");
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 100);
      if (!recusa.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
      digita(d.edtPrecoLiberado, preco);
      if (!recusa.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
      testsupport::Screenshot(d, "F_LiberacaoPrecoDetalhe_" + preco);
      vcl::UserClick(d.B_Grava);
      if (d.ModalResult() == vcl::mrNone) Desiste(d);
    });
    vcl::UserClick(l->B_Novo);
  };
  tipo("97", "");
  ASSERT_EQ(Liberacoes(), 1);
  EXPECT_DOUBLE_EQ(Numero("PRECO_LIBERADO"), 97);
  EXPECT_DOUBLE_EQ(Numero("LIBERADO_PRECO_FORA_ALCADA"), 0);
  EXPECT_EQ(Coluna("SEQUENCIAL_CONDICAO_PAGAMENTO"), "<null>");
  tipo("90", "Usuário não tem permissão de liberação de preço de R$ 90,0000");
  EXPECT_EQ(Liberacoes(), 1);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Two clerks on two connections: each new release takes its own number; a release the other
// clerk deleted meanwhile is reported, not silently lost or written again.
TEST_F(LiberacaoPrecoTest, DoisBalconistas) {
  TF_LiberacaoPreco* a = Lista();
  auto segunda = std::make_unique<data::TDatabase>();
  segunda->Params().SetValue("DATABASE NAME", db().GetSession().Location());
  segunda->Params().SetValue("USER NAME", "MSILVA");
  segunda->Open();
  hostdb::RegisterStandIns(*segunda);
  SetDatabase1(segunda.get());
  std::unique_ptr<TF_LiberacaoPreco> b(vcl::Create<TF_LiberacaoPreco>(nullptr));
  b->Show();
  NoDetalhe(b->B_Novo, [](TF_LiberacaoPrecoDetalhe& d) { Preenche(*d.MainTable, TLiberacao{}); });
  SetDatabase1(&db());
  // The first clerk's list works with its own detail window.
  NoDetalhe(a->B_Novo, [](TF_LiberacaoPrecoDetalhe& d) { Preenche(*d.MainTable, TLiberacao{}); });
  EXPECT_EQ(Liberacoes(), 2);
  EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT ID_LIBERACAO_PRECO) FROM ZELTA_VEN.LIBERACAO_PRECO")
                .AsInteger(),
            2);

  // The second clerk deletes the first clerk's release, which the first then alters.
  hostdb::Exec(*segunda, "DELETE FROM ZELTA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :I",
               {{"I", a->MainTable->FieldByName("ID_LIBERACAO_PRECO")->Value()}});
  NoDetalhe(a->B_Altera, [](TF_LiberacaoPrecoDetalhe& d) {
    d.MainTable->FieldByName("Preço Liberado")->SetAsFloat(101);
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "Esta liberação de preço foi excluída por outro usuário. Atualize a lista.");
  erros.clear();
  EXPECT_EQ(Liberacoes(), 1);
  b.reset();
}

}  // namespace

// ------------------------------------------------------------------ the order window

class LiberacaoPrecoPedidoTest : public PedidosTest {};

// The order window keeps the release list hidden, owned by it, for its own life; the list
// made its detail window, which reaches it through the global.
TEST_F(LiberacaoPrecoPedidoTest, JanelaDoPedidoCriaEOcultaALista) {
  Pedido({.chave = 1});
  TF_LiberacaoPreco* vista = nullptr;
  NoDetalhe(1, [&](TF_DigitacaoPedidoDetalhe& d) {
    vista = d.ListaLiberacaoPreco;
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(F_LiberacaoPreco, vista);
    EXPECT_EQ(vista->Owner(), &d);
    EXPECT_FALSE(vista->Visible());
    ASSERT_NE(F_LiberacaoPrecoDetalhe, nullptr);
    EXPECT_EQ(F_LiberacaoPrecoDetalhe->Owner(), vista);
    // What the order window does for an item: the order's company in the box, then search.
    vista->DBLookupComboBox1->SetKeyValue(rtl::Variant(1.0));
    vista->B_LocalizaClick(vista->B_Localiza);
    EXPECT_TRUE(vista->MainTable->Active());
  });
  EXPECT_EQ(F_LiberacaoPreco, nullptr);
  EXPECT_EQ(F_LiberacaoPrecoDetalhe, nullptr);
}

// ------------------------------------------------------------------ demo

class LiberacaoPrecoDemoTest : public testsupport::DemoDatabaseTest {
 protected:
  LiberacaoPrecoDemoTest() { SetDatabase1(&db()); }
  ~LiberacaoPrecoDemoTest() override { SetDatabase1(nullptr); }
};

// The demo clerk releases within a percentage and a value range, and no further; the order
// company's list shows the demo releases, one made outside the ranges by the other clerk.
TEST_F(LiberacaoPrecoDemoTest, FaixasDaBalconistaEListaDaEmpresa) {
  EXPECT_EQ(liberacao::VerificaFaixaUsuario(db(), 32.90, 32.40).Resultado,
            TResultadoFaixa::DentroFaixa);
  EXPECT_EQ(liberacao::VerificaFaixaUsuario(db(), 100, 97).Resultado, TResultadoFaixa::DentroFaixa);
  const liberacao::TVerificacaoFaixa fora = liberacao::VerificaFaixaUsuario(db(), 32.90, 27);
  EXPECT_EQ(fora.Resultado, TResultadoFaixa::Recusada);
  EXPECT_EQ(fora.Mensagem, "Usuário não tem permissão de liberação de preço de R$ 27,0000");

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_LiberacaoPreco> l(vcl::Create<TF_LiberacaoPreco>(nullptr));
  l->Show();
  // The clerk picks the order company by its name.
  const std::string nome =
      "(" + std::to_string(hostdb::kEmpresaPedidosRegiao) + ") " +
      hostdb::Scalar(db(), "SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                     {{"E", hostdb::kEmpresaPedidosRegiao}})
          .AsString();
  int empresa = 0;
  while (empresa < l->DBLookupComboBox1->ItemCount() &&
         l->DBLookupComboBox1->ItemText(empresa) != nome)
    ++empresa;
  ASSERT_LT(empresa, l->DBLookupComboBox1->ItemCount());
  l->DBLookupComboBox1->UserPick(empresa);
  EXPECT_EQ(l->DBLookupComboBox1->KeyValue().AsInteger(), hostdb::kEmpresaPedidosRegiao);
  vcl::UserClick(l->B_Localiza);
  ASSERT_EQ(l->MainTable->RecordCount(), 2);
  // Newest first: today's release within the clerk's range, then yesterday's beyond both.
  EXPECT_EQ(l->MainTable->FieldByName("Usuário Liberação")->AsString(), "MSILVA");
  EXPECT_EQ(l->MainTable->FieldByName("LIBERADO_PRECO_FORA_ALCADA")->AsFloat(), 0);
  EXPECT_EQ(l->MainTable->FieldByName("Número Tabela")->AsFloat(), 961);
  l->MainTable->Next();
  EXPECT_EQ(l->MainTable->FieldByName("Usuário Liberação")->AsString(), "RSOUZA");
  EXPECT_EQ(l->MainTable->FieldByName("LIBERADO_PRECO_FORA_ALCADA")->AsFloat(), 1);
}
