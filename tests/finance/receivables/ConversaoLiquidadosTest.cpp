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
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/StandIns.h"
#include "platform/print/Report.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/HostSuite.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using vcl::DialogKind;

class ConversaoLiquidados : public testsupport::HostSuite {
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
  static int Conta(const std::string& tabela, const std::string& onde = "1 = 1") {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM " + tabela + " WHERE " + onde).AsInteger());
  }
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) { maos::Digita(e, texto); }
  // Titles gathered by key and the conversion kind chosen.
  void Converte(std::initializer_list<int> chaves) {
    janela->Show();
    maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 25));
    for (int k : chaves) Digita(janela->Edit1, std::to_string(k));
    data::TQuery& q = *janela->Q_Titulo;
    for (q.First(); !q.Eof(); q.Next())
      janela->DBGrid3->SelectedRows().Toggle(q.GetBookmark(), true);
    q.First();
    Digita(janela->Edit3, "6");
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

  // The receipts of the settled tab as the receipt windows leave them, all on 25/03/2026: a
  // bank movement of three titles (100, 200, 300), a direct receipt of 80, a cheque of 150 and
  // a conversion of 40 and 60 into two new titles.
  void Liquidados() {
    const rtl::TDateTime dia = rtl::EncodeDate(2026, 3, 25);
    Exec("INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, DOCUMENTO,"
         " VALOR, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO) VALUES (501, :D, 'DIVERSOS', 600, 12, 3)",
         {{"D", dia}});
    for (auto [titulo, valor] : {std::pair{1007, 100.0}, std::pair{1008, 200.0}, std::pair{1009, 300.0}})
      Exec("INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
           " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
           " VALUES (501, :T, 4, :V, :V, :D)",
           {{"T", titulo}, {"V", valor}, {"D", dia}});
    Exec("INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
         " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
         " VALUES (601, 1010, 1, 80, 80, :D)",
         {{"D", dia}});
    Exec("INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
         " NUMERO_CHEQUE, VALOR) VALUES (701, 1, 11, '000123', 150)");
    Exec("INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,"
         " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
         " VALUES (801, 1011, 5, 150, 150, :D)",
         {{"D", dia}});
    Exec("INSERT INTO ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"
         " ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (901, 801, 701)");
    Exec("INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA,"
         " CODIGO_CLIENTE) VALUES (1, :D, 10)",
         {{"D", dia}});
    for (auto [titulo, valor, vencimento] :
         {std::tuple{1020, 60.0, 15}, std::tuple{1021, 40.0, 30}})
      Exec("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
           " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, SEQUENCIAL_ESPECIE_TITULO,"
           " DATA_VENCIMENTO, DATA_EMISSAO, ORIGEM) VALUES (:K, 1, 1, 10, :N, :V, 51, :DV, :D, 'D')",
           {{"K", titulo},
            {"N", "NP-" + std::to_string(titulo)},
            {"V", valor},
            {"DV", rtl::EncodeDate(2026, 4, vencimento)},
            {"D", dia}});
    int item = 1;
    for (auto [origem, destino] : {std::pair<rtl::Variant, rtl::Variant>{1012LL, {}},
                                   {1013LL, {}}, {{}, 1020LL}, {{}, 1021LL}})
      Exec("INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,"
           " SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)"
           " VALUES (:I, 1, :O, :DE)",
           {{"I", item++}, {"O", origem}, {"DE", destino}});
    for (auto [chave, titulo, valor] : {std::tuple{602, 1012, 40.0}, std::tuple{603, 1013, 60.0}})
      Exec("INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
           " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
           " VALUES (:K, :T, 6, :V, :V, :D)",
           {{"K", chave}, {"T", titulo}, {"V", valor}, {"D", dia}});
    for (int t : {1007, 1008, 1009, 1010, 1011, 1012, 1013})
      Exec("BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;", {{"T", t}});
  }
  // The settled tab of March run.
  TAbaRecebimentosLiquidados& Aba() {
    if (!janela->Visible()) janela->Show();
    janela->PageControl1->UserSelectTab(janela->TabLiquidados);
    TAbaRecebimentosLiquidados& a = *janela->Liquidados;
    maos::Data(a.DataInicial, rtl::EncodeDate(2026, 3, 1));
    maos::Data(a.DataFinal, rtl::EncodeDate(2026, 3, 31));
    vcl::UserClick(a.SpeedButton1);
    return a;
  }
  static bool Aberto(int titulo) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER ="
                  " :T AND DATA_BAIXA IS NULL AND NVL(VALOR_RECEBIDO, 0) = 0",
                  {{"T", titulo}})
               .AsInteger() == 1;
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> janela;
  std::vector<std::string> erros;
};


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
    // Insert on the destination grid adds, as the button does.
    vcl::UserKey(c.DBGridDestino, vcl::VK_INSERT);
    EXPECT_EQ(c.lbTotalDestino->Caption(), "500,00");
    testsupport::Screenshot(f, "conversao");
    // The current new title as a promissory note, before the conversion is recorded.
    vcl::UserClick(c.b_imprime);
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
  std::vector<std::string> nota;
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    for (const print::TReportPage& p : static_cast<TF_Preview&>(f).ppViewer1->Document().Pages)
      for (const print::TReportItem& i : p.Items)
        if (i.Name == "VALOR" || i.Name == "MES_VENCIMENTO") nota.push_back(i.Text);
    f.SetModalResult(vcl::mrCancel);
  });
  Converte({1001, 1002});
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(primeiro, 500);
  EXPECT_DOUBLE_EQ(segundo, 300);
  EXPECT_EQ(nota, (std::vector<std::string>{"Abril", "R$300,00"}));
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
    // The searches: commitments of the revenue groups only; species by F3 in its field.
    vcl::UserClick(d.b_empenho);
    EXPECT_EQ(t.FieldByName("CODIGO_EMPENHO")->AsInteger(), 70);
    EXPECT_EQ(t.FieldByName("DESCRICAO_EMPENHO")->AsString(), "VENDAS");
    vcl::UserKey(d.DBEditEspecie, vcl::VK_F3);
    EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE")->AsString(), "DUP");
    EXPECT_EQ(t.FieldByName("DESCRICAO_ESPECIE_TITULO")->AsString(), "DUPLICATA");
    // A commitment outside the revenue groups is refused.
    maos::Sobre(d.DBEditEmpenho, "80");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
    maos::Sobre(d.DBEditEmpenho, "70");
    maos::Sobre(d.DBEditValor, "100");
    // A discount date without a discount does not stay.
    t.FieldByName("DATA_DESCONTO")->SetAsDateTime(rtl::EncodeDate(2026, 4, 1));
    vcl::UserClick(d.DBEditDataDesconto);
    EXPECT_TRUE(t.FieldByName("DATA_DESCONTO")->IsNull());
    EXPECT_FALSE(d.DBEditDataDesconto->Enabled());
    testsupport::Screenshot(f, "conversao-detalhe");
    vcl::UserClick(d.B_Grava);
  });
  for (const char* escolha : {"70", "DUP"})
    dialogos.Modal("F_PesquisaGlobal", [escolha](vcl::TForm& pf) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(pf);
      EXPECT_EQ(p.Query->RecordCount(), std::string(escolha) == "70" ? 1 : 2);
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(std::string(escolha) == "70"
                                                             ? rtl::Variant(70LL)
                                                             : rtl::Variant(std::string(escolha)))));
      vcl::UserClick(p.B_OK);
    });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                  "Operacionais' !");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !");
  Converte({1003});
  vcl::UserClick(janela->b_baixar);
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
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA", "CODIGO_TIPO_BAIXA = 6"), 0);
}

// Inside the returns wizard's transaction the conversion is a save point of it: Cancela takes
// back the new titles and leaves the wizard's work; OK records without committing.
TEST_F(ConversaoLiquidados, NoModoDevolucaoAConversaoEhUmPassoDaTransacaoDoAssistente) {
  struct Devolucao : TDevolucaoRecebimento {
    double Cliente() const override { return 11; }
    bool Integral() const override { return false; }
  } devolucao;
  janela->PreparaDevolucao(devolucao);
  db().StartTransaction();
  // The wizard's own work so far.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CIDADE = 'Estrela' WHERE CODIGO_CLIENTE = 11");
  dialogos.Modal("F_Recebimento_Titulo_Conversao", [&](vcl::TForm& f) {
    auto& c = Conversao(f);
    vcl::UserClick(c.b_adiciona);
    EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 1);
    vcl::UserClick(c.B_Cancela);
  });
  NovoDestino(150, 15);
  dialogos.Modal("F_Recebimento_Titulo_Conversao", [&](vcl::TForm& f) {
    auto& c = Conversao(f);
    vcl::UserClick(c.b_adiciona);
    vcl::UserClick(c.B_OK);
  });
  NovoDestino(150, 20);
  janela->Show();
  ASSERT_TRUE(janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(1003)));
  Digita(janela->Edit3, "6");
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.CLIENTE", "CIDADE = 'Estrela'"), 1);
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER", "CODIGO_CLIENTE = 11"), 1);
  db().Rollback();
  EXPECT_EQ(Conta("ZELTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.CLIENTE", "CIDADE = 'Estrela'"), 0);
}

TEST_F(ConversaoLiquidados, ListaAsQuatroOrigensComTotaisEDetalhes) {
  Liquidados();
  TAbaRecebimentosLiquidados& a = Aba();
  data::TQuery& b = *a.Q_Baixa;
  // The converted titles' receipts show once, as their conversion worth its new titles.
  EXPECT_EQ(Coluna(b, "ESPECIE"), "T I T;3;P R E;CONV.;");
  EXPECT_EQ(Coluna(b, "VALOR"), "80;600;150;100;");
  EXPECT_EQ(Coluna(b, "DESCRICAO_HISTORICO"),
            "DINHEIRO;RECEBIMENTO DE TÍTULOS;CHEQUE PRÉ;CONVERSÃO DE TÍTULOS;");
  EXPECT_EQ(a.Quantidade(), 4);
  EXPECT_EQ(a.lbValorTotal->Caption(), "930,00");
  struct Caso {
    const char* chave;
    int valor;
    TTipoLiquidado tipo;
    const char* titulos;
    bool modifica, cancelaTitulo, imprime;
  };
  for (const Caso& c : {Caso{"TITULO", 1010, TTipoLiquidado::Direto, "DUP-10;", true, false, false},
                        Caso{"MOVIMENTO_BANCARIO", 501, TTipoLiquidado::Banco,
                             "DUP-7;DUP-8;DUP-9;", true, true, false},
                        Caso{"CHEQUE_PRE", 701, TTipoLiquidado::Cheque, "DUP-11;", true, false,
                             false},
                        Caso{"SEQUENCIAL_RECEBIMENTO_FATURA", 1, TTipoLiquidado::Conversao,
                             "DUP-12;DUP-13;", false, false, true}}) {
    ASSERT_TRUE(b.Locate(c.chave, rtl::Variant(c.valor))) << c.chave;
    EXPECT_EQ(a.TipoLinha(), c.tipo) << c.chave;
    ASSERT_NE(a.Detalhe(), nullptr) << c.chave;
    EXPECT_EQ(Coluna(*a.Detalhe(), "NUMERO_TITULO"), c.titulos) << c.chave;
    EXPECT_EQ(a.b_modifica->Enabled(), c.modifica) << c.chave;
    EXPECT_EQ(a.SpeedButton2->Enabled(), c.cancelaTitulo) << c.chave;
    EXPECT_EQ(a.B_Imprime->Visible(), c.imprime) << c.chave;
    EXPECT_TRUE(a.b_cancelar->Enabled()) << c.chave;
  }
  testsupport::Screenshot(*janela, "recebimento-liquidados");
  // The kind filter: bank only.
  a.cbTipoBaixa->UserSelect(2);
  vcl::UserClick(a.SpeedButton1);
  EXPECT_EQ(Coluna(b, "MOVIMENTO_BANCARIO"), "501;");

  // The conversion's promissory notes: one per new title, each with its settled list.
  std::vector<std::string> numeros, datas, referente;
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    const print::TReportDocument& doc = static_cast<TF_Preview&>(f).ppViewer1->Document();
    for (const print::TReportPage& p : doc.Pages)
      for (const print::TReportItem& i : p.Items) {
        if (i.Name == "NUMERO_TITULO") numeros.push_back(i.Text);
        if (i.Name == "Linha1ValorExtenso") datas.push_back(i.Text);
        if (i.Name == "lbReferente") referente.push_back(i.Text);
      }
    f.SetModalResult(vcl::mrCancel);
  });
  a.cbTipoBaixa->UserSelect(0);
  vcl::UserClick(a.SpeedButton1);
  ASSERT_TRUE(b.Locate("SEQUENCIAL_RECEBIMENTO_FATURA", rtl::Variant(1)));
  vcl::UserClick(a.B_Imprime);
  EXPECT_EQ(numeros, (std::vector<std::string>{"NP-1020", "NP-1021"}));
  ASSERT_EQ(datas.size(), 2u);
  EXPECT_EQ(datas[0].rfind("sessenta reais * *", 0), 0u) << datas[0];
  EXPECT_EQ(datas[1].substr(datas[1].size() - 3), "* *");
  EXPECT_EQ(referente.size(), 2u);
}

TEST_F(ConversaoLiquidados, CancelarUmTituloDoBancoMantemASomaDosOutrosEOUltimoApagaOMovimento) {
  Liquidados();
  TAbaRecebimentosLiquidados& a = Aba();
  data::TQuery& b = *a.Q_Baixa;
  ASSERT_TRUE(b.Locate("MOVIMENTO_BANCARIO", rtl::Variant(501)));
  ASSERT_TRUE(a.Q_Recebimento->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(1008)));
  vcl::UserClick(a.SpeedButton2);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.MOVIMENTO_BANCARIO"
                          " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 501")
                       .AsFloat(),
                   400);
  EXPECT_TRUE(Aberto(1008));
  // The list shows the movement's new value at once.
  EXPECT_EQ(b.FieldByName("MOVIMENTO_BANCARIO")->AsInteger(), 501);
  EXPECT_DOUBLE_EQ(b.FieldByName("VALOR")->AsFloat(), 400);
  EXPECT_EQ(Coluna(*a.Q_Recebimento, "NUMERO_TITULO"), "DUP-7;DUP-9;");
  for (int titulo : {1007, 1009}) {
    ASSERT_TRUE(b.Locate("MOVIMENTO_BANCARIO", rtl::Variant(501)));
    ASSERT_TRUE(a.Q_Recebimento->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(titulo)));
    vcl::UserClick(a.SpeedButton2);
  }
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 0);
  EXPECT_FALSE(b.Locate("MOVIMENTO_BANCARIO", rtl::Variant(501)));
  EXPECT_TRUE(Aberto(1007) && Aberto(1009));
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(ConversaoLiquidados, CancelarARecebimentoInteiroDeCadaOrigem) {
  Liquidados();
  TAbaRecebimentosLiquidados& a = Aba();
  data::TQuery& b = *a.Q_Baixa;
  // "No" leaves it as it was.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja Realmente Cancelar a Baixa ?");
  ASSERT_TRUE(b.Locate("TITULO", rtl::Variant(1010)));
  vcl::UserClick(a.b_cancelar);
  EXPECT_EQ(a.Quantidade(), 4);
  for (const char* chave : {"TITULO", "CHEQUE_PRE", "SEQUENCIAL_RECEBIMENTO_FATURA",
                            "MOVIMENTO_BANCARIO"}) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja Realmente Cancelar a Baixa ?");
    b.First();
    while (!b.Eof() && b.FieldByName(chave)->AsFloat() == 0) b.Next();
    ASSERT_FALSE(b.Eof()) << chave;
    vcl::UserClick(a.b_cancelar);
    EXPECT_TRUE(erros.empty()) << chave << ": " << erros.front();
  }
  EXPECT_EQ(a.Quantidade(), 0);
  EXPECT_FALSE(a.b_cancelar->Enabled());
  EXPECT_FALSE(a.b_modifica->Enabled());
  for (int t : {1007, 1008, 1009, 1010, 1011, 1012, 1013}) EXPECT_TRUE(Aberto(t)) << t;
  for (const char* t : {"ZELTA_FIN.RECEBIMENTO_FATURA", "ZELTA_FIN.RECEBIMENTO_TITULO",
                        "ZELTA_FIN.MOVIMENTO_BANCARIO", "ZELTA_FIN.CHEQUE_PRE",
                        "ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE", "ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE",
                        "ZELTA_FIN.CONVERSAO_TITULO_RECEBER", "ZELTA_FIN.ITEM_CONVERSAO_RECEBER"})
    EXPECT_EQ(Conta(t), 0) << t;
  // The conversion's new titles went with it.
  EXPECT_EQ(Conta("ZELTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER IN (1020, 1021)"), 0);
}

// A receipt cancelled meanwhile by another clerk is reported, and nothing else changes.
TEST_F(ConversaoLiquidados, RecebimentoJaCanceladoPorOutroUsuario) {
  Liquidados();
  TAbaRecebimentosLiquidados& a = Aba();
  ASSERT_TRUE(a.Q_Baixa->Locate("TITULO", rtl::Variant(1010)));
  auto outra = db().OpenSecondConnection();
  hostdb::Exec(*outra, "DELETE FROM ZELTA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 601");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja Realmente Cancelar a Baixa ?");
  vcl::UserClick(a.b_cancelar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("cancelado ou alterado por outro usuário"), std::string::npos) << erros[0];
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 2);
}

TEST_F(ConversaoLiquidados, SemDireitoDeCancelarOsDoisBotoesFicamDesligados) {
  Liquidados();
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0 WHERE USERNAME = 'MSILVA'");
  TAbaRecebimentosLiquidados& a = Aba();
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1 WHERE USERNAME = 'MSILVA'");
  ASSERT_TRUE(a.Q_Baixa->Locate("MOVIMENTO_BANCARIO", rtl::Variant(501)));
  EXPECT_FALSE(a.b_cancelar->Enabled());
  EXPECT_FALSE(a.SpeedButton2->Enabled());
  EXPECT_TRUE(a.b_modifica->Enabled());
}

TEST_F(ConversaoLiquidados, ModificaAsContasDeUmRecebimento) {
  Liquidados();
  TAbaRecebimentosLiquidados& a = Aba();
  struct Caso {
    const char* chave;
    int valor, titulo;
    const char* tabela;
  };
  for (const Caso& c : {Caso{"MOVIMENTO_BANCARIO", 501, 1009, "ZELTA_FIN.RECEBIMENTO_TITULO"},
                        Caso{"TITULO", 1010, 1010, "ZELTA_FIN.RECEBIMENTO_FATURA"},
                        Caso{"CHEQUE_PRE", 701, 1011, "ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"}}) {
    ASSERT_TRUE(a.Q_Baixa->Locate(c.chave, rtl::Variant(c.valor))) << c.chave;
    ASSERT_TRUE(a.Detalhe()->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(c.titulo)));
    dialogos.Modal("F_Recebimento_Titulo_Contas", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Contas&>(f);
      maos::Sobre(d.EditContaAcrescimo1, "3101");
      maos::Sobre(d.EditContaDesconto1, "9999");  // unknown: no account
      if (c.titulo == 1009) testsupport::Screenshot(f, "recebimento-contas");
      vcl::UserClick(d.B_OK);
    });
    vcl::UserClick(a.b_modifica);
    EXPECT_TRUE(erros.empty()) << c.chave << ": " << erros.front();
    const std::string onde = "SEQUENCIAL_TITULO_RECEBER = " + std::to_string(c.titulo);
    EXPECT_EQ(Conta(c.tabela, onde + " AND CONTA_ACRESCIMO1 = 5001 AND CONTA_DESCONTO1 IS NULL"),
              1)
        << c.tabela;
    EXPECT_EQ(Conta(c.tabela, "CONTA_ACRESCIMO1 IS NOT NULL"), 1) << c.tabela;
  }
}

// In return mode a reversal is a step of the wizard's transaction: it commits nothing.
TEST_F(ConversaoLiquidados, NoModoDevolucaoOCancelamentoNaoGrava) {
  Liquidados();
  struct Devolucao : TDevolucaoRecebimento {
    double Cliente() const override { return 10; }
    bool Integral() const override { return false; }
  } devolucao;
  janela->PreparaDevolucao(devolucao);
  db().StartTransaction();
  janela->Show();
  TAbaRecebimentosLiquidados& a = Aba();
  ASSERT_TRUE(a.Q_Baixa->Locate("TITULO", rtl::Variant(1010)));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja Realmente Cancelar a Baixa ?");
  vcl::UserClick(a.b_cancelar);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA = 601"), 0);
  db().Rollback();
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA = 601"), 1);
}

}  // namespace
