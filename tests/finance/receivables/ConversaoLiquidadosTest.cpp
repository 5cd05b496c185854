// The conversion of receivable titles and the settled tab of the receipt window, as a clerk
// drives them: new titles proposed from what is left, saved as steps of the window's
// transaction and recorded with the conversion in one go; the period's receipts of the four
// sources with their reversals, account changes and promissory notes. One host database for
// the whole program; the bank and cheque receipts the settled tab lists are written as rows.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Liquidados.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_Preview.h"
#include "hostdb/Sql.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using vcl::DialogKind;

class ConversaoLiquidados : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CIDADE, UF)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110', 'Estrela', 'RS')");
    for (auto [codigo, nome] : {std::pair{10, "Supermercados Serrano Ltda"},
                                std::pair{11, "Açougue Boa Carne Ltda"}})
      Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF)"
           " VALUES (:C, :N, 'Lajeado', 'RS')",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (50, 'DUP', 'DUPLICATA')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (51, 'NPR', 'NOTA PROMISSÓRIA')");
    for (auto [codigo, descricao, tipo] :
         {std::tuple{1, "DINHEIRO", "D"}, std::tuple{4, "BANCO", "B"},
          std::tuple{5, "CHEQUE PRÉ", "C"}, std::tuple{6, "CONVERSÃO", "V"}})
      Exec(
          "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
          " VALUES (:C, :D, :T, 1)",
          {{"C", codigo}, {"D", std::string(descricao)}, {"T", std::string(tipo)}});
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER, CANCELAR_LIQUIDACAO) VALUES (1, 'Marta Silva', 'MSILVA', 1, 1)");
    Exec("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
         " VALUES (1, 'Receitas', 'R')");
    Exec("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
         " VALUES (2, 'Despesas', 'D')");
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
         " VALUES (70, 'VENDAS', 1)");
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
         " VALUES (80, 'FRETES', 2)");
    Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA)"
         " VALUES (5001, 1, 3101)");
    Exec("INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO)"
         " VALUES (12, 'RECEBIMENTO DE TÍTULOS')");
    Exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_DESCONTO1)"
         " VALUES (1, 5001, 5001)");
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  ConversaoLiquidados() {
    SetDatabase1(&db());
    for (const char* t :
         {"ZELTA_FIN.TITULO_RECEBER", "ZELTA_FIN.RECEBIMENTO_FATURA", "ZELTA_FIN.WORK_RECEBIMENTO",
          "ZELTA_FIN.CONVERSAO_TITULO_RECEBER", "ZELTA_FIN.ITEM_CONVERSAO_RECEBER",
          "ZELTA_FIN.MOVIMENTO_BANCARIO", "ZELTA_FIN.RECEBIMENTO_TITULO",
          "ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE", "ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE",
          "ZELTA_FIN.CHEQUE_PRE"})
      Exec(std::string("DELETE FROM ") + t);
    // Titles 1001 and 1002 of client 10, 1003 of client 11; 1007 to 1013 take the settled
    // receipts. The keys stay clear of the new titles' sequence.
    for (auto [chave, cliente, valor] :
         {std::tuple{1, 10, 300.0}, std::tuple{2, 10, 200.0}, std::tuple{3, 11, 150.0},
          std::tuple{7, 10, 100.0}, std::tuple{8, 10, 200.0}, std::tuple{9, 10, 300.0},
          std::tuple{10, 10, 80.0}, std::tuple{11, 11, 150.0}, std::tuple{12, 10, 40.0},
          std::tuple{13, 10, 60.0}})
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, SEQUENCIAL_ESPECIE_TITULO,"
          " DATA_VENCIMENTO, DATA_EMISSAO, CODIGO_EMPENHO, ID_ESPECIE_COBRANCA)"
          " VALUES (:K, 1, 1, :C, :N, :V, 50, :D, :D, 70, NULL)",
          {{"K", 1000 + chave},
           {"C", cliente},
           {"N", "DUP-" + std::to_string(chave)},
           {"V", valor},
           {"D", rtl::EncodeDate(2026, 3, 20)}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    janela.reset(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  }
  ~ConversaoLiquidados() override {
    janela.reset();
    if (db().InTransaction()) db().Rollback();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  static data::TDatabase& db() { return host_->Db(); }
  static void Exec(const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); }
  static rtl::Variant Scalar(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Scalar(db(), sql, b);
  }
  static int Conta(const std::string& tabela, const std::string& onde = "1 = 1") {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM " + tabela + " WHERE " + onde).AsInteger());
  }
  void Digita(vcl::TWinControl* e, const std::string& texto, vcl::TWinControl* proximo) {
    vcl::TForm* f = e->ParentForm();
    f->SetActiveControl(e);
    vcl::UserTypeChars(e, texto);
    vcl::Application->Dispatch(proximo, [&] { f->SetActiveControl(proximo); });
  }
  // Titles gathered by key and the conversion kind chosen.
  void Converte(std::initializer_list<int> chaves) {
    janela->Show();
    janela->DataBase->SetDate(rtl::EncodeDate(2026, 3, 25));
    for (int k : chaves) Digita(janela->Edit1, std::to_string(k), janela->Edit3);
    data::TQuery& q = *janela->Q_Titulo;
    for (q.First(); !q.Eof(); q.Next())
      janela->DBGrid3->SelectedRows().Toggle(q.GetBookmark(), true);
    q.First();
    Digita(janela->Edit3, "6", janela->Edit1);
  }
  // A new destination title saved in the detail with this value and due date; `proposto`
  // receives what the detail proposed.
  void NovoDestino(double valor, int dia, double* proposto = nullptr) {
    dialogos.Modal("F_Recebimento_Titulo_Conversao_Detalhe", [this, valor, dia, proposto](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
      data::TDataSet& t = *d.DBEditValor->Field()->DataSet();
      if (proposto) *proposto = t.FieldByName("VALOR")->AsFloat();
      t.FieldByName("VALOR")->SetAsFloat(valor);
      t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(rtl::EncodeDate(2026, 4, dia));
      t.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(rtl::EncodeDate(2026, 4, dia));
      vcl::UserClick(d.B_Grava);
      for (const auto& e : erros) ADD_FAILURE() << e;
    });
  }
  TF_Recebimento_Titulo_Conversao& Conversao(vcl::TForm& f) {
    return static_cast<TF_Recebimento_Titulo_Conversao&>(f);
  }
  std::string Coluna(data::TDataSet& q, const char* campo) {
    std::string s;
    for (q.First(); !q.Eof(); q.Next()) s += q.FieldByName(campo)->AsString() + ";";
    q.First();
    return s;
  }

  static testsupport::HostDatabase* host_;
  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> janela;
  std::vector<std::string> erros;
};

testsupport::HostDatabase* ConversaoLiquidados::host_ = nullptr;

TEST_F(ConversaoLiquidados, PropoeORestanteEGravaUmaConversaoComSeusItens) {
  double primeiro = 0, segundo = 0;
  int antesDoOk = -1, outraVe = -1;
  dialogos.Modal("F_Recebimento_Titulo_Conversao", [&](vcl::TForm& f) {
    auto& c = Conversao(f);
    EXPECT_EQ(c.lbCliente->Caption(), "10 - Supermercados Serrano Ltda");
    EXPECT_EQ(c.Q_Origem->RecordCount(), 2);
    EXPECT_EQ(c.lbTotalOrigem->Caption(), "500,00");
    EXPECT_TRUE(c.Q_Titulo_Destino->IsEmpty());
    vcl::UserClick(c.b_adiciona);
    data::TDataSet& d = *c.Q_Titulo_Destino;
    EXPECT_EQ(d.FieldByName("CODIGO_ESPECIE")->AsString(), "NPR");
    EXPECT_EQ(d.FieldByName("NUMERO_TITULO")->AsString(),
              d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString());
    EXPECT_EQ(d.FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(d.FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    vcl::UserClick(c.b_adiciona);
    EXPECT_EQ(c.lbTotalDestino->Caption(), "500,00");
    testsupport::Screenshot(f, "conversao");
    // Saved in the window's transaction: another session does not see them yet.
    antesDoOk = Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'");
    auto outra = db().OpenSecondConnection();
    outraVe = static_cast<int>(
        hostdb::Scalar(*outra, "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE ORIGEM = 'D'")
            .AsInteger());
    vcl::UserClick(c.B_OK);
  });
  NovoDestino(200, 15, &primeiro);
  NovoDestino(300, 30, &segundo);
  Converte({1001, 1002});
  janela->b_baixar->Click();
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(primeiro, 500);
  EXPECT_DOUBLE_EQ(segundo, 300);
  EXPECT_EQ(antesDoOk, 2);
  EXPECT_EQ(outraVe, 0);
  EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER", "CODIGO_CLIENTE = 10"), 1);
  EXPECT_EQ(Conta("ZELTA_FIN.ITEM_CONVERSAO_RECEBER", "SEQUENCIAL_TITULO_ORIGEM IN (1001, 1002)"), 2);
  EXPECT_EQ(Conta("ZELTA_FIN.ITEM_CONVERSAO_RECEBER I",
                  "EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_RECEBER T WHERE T.ORIGEM = 'D'"
                  " AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO)"),
            2);
  EXPECT_EQ(Scalar("SELECT SUM(VALOR) FROM ZELTA_FIN.TITULO_RECEBER WHERE ORIGEM = 'D'").AsFloat(),
            500);
  // The origin titles settled by receipts of the conversion kind.
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA", "CODIGO_TIPO_BAIXA = 6"), 2);
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER",
                  "SEQUENCIAL_TITULO_RECEBER IN (1001, 1002) AND DATA_BAIXA IS NOT NULL"),
            2);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(ConversaoLiquidados, RecusasNaoGravamNadaECancelaDesfazOsNovosTitulos) {
  dialogos.Modal("F_Recebimento_Titulo_Conversao", [&](vcl::TForm& f) {
    auto& c = Conversao(f);
    vcl::UserClick(c.b_exclui_origem);
    EXPECT_TRUE(c.Q_Origem->IsEmpty());
    vcl::UserClick(c.B_OK);
    vcl::UserClick(c.b_adiciona);
    EXPECT_EQ(c.Q_Titulo_Destino->RecordCount(), 1);
    vcl::UserClick(c.B_OK);
    EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
    EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 1);
    vcl::UserClick(c.B_Cancela);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Dados inválidos ! Processo Cancelado.");
  dialogos.Modal("F_Recebimento_Titulo_Conversao_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
    data::TDataSet& t = *d.DBEditValor->Field()->DataSet();
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR")->AsFloat(), 0);  // nothing left to convert
    // A commitment outside the revenue groups is refused.
    t.FieldByName("CODIGO_EMPENHO")->SetAsFloat(80);
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
    t.FieldByName("CODIGO_EMPENHO")->SetAsFloat(70);
    t.FieldByName("VALOR")->SetAsFloat(100);
    // A discount date without a discount does not stay.
    t.FieldByName("DATA_DESCONTO")->SetAsDateTime(rtl::EncodeDate(2026, 4, 1));
    d.DataDescontoEnter(d.DBEditDataDesconto);
    EXPECT_TRUE(t.FieldByName("DATA_DESCONTO")->IsNull());
    EXPECT_FALSE(d.DBEditDataDesconto->Enabled());
    testsupport::Screenshot(f, "conversao-detalhe");
    vcl::UserClick(d.B_Grava);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                  "Operacionais' !");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !");
  Converte({1003});
  janela->b_baixar->Click();
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 0);
  EXPECT_FALSE(db().InTransaction());
}

// A title settled by another session while the conversion is open: OK refuses the whole
// conversion naming it, and the window stays open until Cancela takes the new title away.
TEST_F(ConversaoLiquidados, TituloLiquidadoNoMeioTempoRecusaAConversao) {
  dialogos.Modal("F_Recebimento_Titulo_Conversao", [&](vcl::TForm& f) {
    auto& c = Conversao(f);
    vcl::UserClick(c.b_adiciona);
    auto outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
                 " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, DATA)"
                 " VALUES (900, 1001, 1, 300, SYSDATE)");
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 300, DATA_BAIXA = SYSDATE,"
                 " CODIGO_TIPO_BAIXA = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 1001");
    vcl::UserClick(c.B_OK);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("O título DUP-1 já foi liquidado por outro recebimento"),
              std::string::npos)
        << erros[0];
    EXPECT_EQ(c.ModalResult(), vcl::mrNone);
    EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
    EXPECT_EQ(Conta("ZELTA_FIN.ITEM_CONVERSAO_RECEBER"), 0);
    vcl::UserClick(c.B_Cancela);
  });
  NovoDestino(500, 15);
  Converte({1001, 1002});
  janela->b_baixar->Click();
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA", "CODIGO_TIPO_BAIXA = 6"), 0);
}

}  // namespace
