// The receipt window of receivable titles as a clerk drives it: titles gathered by key, number,
// bar code, client and period with each refusal shown, the write-off kind and its checks, a
// direct receipt through the receipt dialog with the title read again under its row lock, the
// return mode the returns wizard prepares, and two windows whose work rows stay apart. One host
// database for the whole program.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Liquidados.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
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

TEST(ValoresRecebimento, AcrescimosEDescontosDaLinhaDeTrabalho) {
  const double vencimento = rtl::EncodeDate(2026, 3, 10).Value;
  struct Caso {
    const char* nome;
    TTituloPendente titulo;
    TParametrosRecebimento parametros;
    double dataBase;
    TValoresRecebimento esperado;
  };
  TParametrosRecebimento ambos;
  ambos.acrescimo1Multa = ambos.acrescimo1Mora = true;
  TParametrosRecebimento cruzados;
  cruzados.acrescimo1Multa = cruzados.acrescimo2Multa = cruzados.acrescimo2Mora = true;
  TParametrosRecebimento descontos;
  descontos.desconto1Ate = descontos.desconto2Ate = true;
  descontos.desconto1Abatimento = true;
  const Caso casos[] = {
      {"atrasado, multa e mora no acréscimo 1",
       {1000, 1035, 20, 15, 5, 0, 0, 0},
       ambos,
       vencimento + 5,
       {1000, 1035, 35, 0, 0, 0}},
      {"atrasado, chaves independentes",
       {1000, 1035, 20, 15, 5, 0, 0, 0},
       cruzados,
       vencimento + 5,
       {1000, 1035, 20, 35, 0, 0}},
      {"em dia: nenhum acréscimo",
       {1000, 1000, 20, 15, 0, 0, 0, 0},
       ambos,
       vencimento,
       {1000, 1000, 0, 0, 0, 0}},
      {"no dia do desconto: percentual sobre o bruto e abatimento",
       {800, 900, 0, 0, 0, vencimento, 5, 30},
       descontos,
       vencimento,
       {800, 900, 0, 0, 70, 40}},
      {"um dia depois do desconto: só o abatimento",
       {800, 900, 0, 0, 0, vencimento, 5, 30},
       descontos,
       vencimento + 1,
       {800, 900, 0, 0, 30, 0}},
      {"sem data de desconto: nunca o percentual",
       {800, 800, 0, 0, 0, 0, 5, 0},
       descontos,
       vencimento,
       {800, 800, 0, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    const TValoresRecebimento v = ValoresRecebimento(c.titulo, c.parametros, c.dataBase);
    EXPECT_DOUBLE_EQ(v.bruto, c.esperado.bruto) << c.nome;
    EXPECT_DOUBLE_EQ(v.liquido, c.esperado.liquido) << c.nome;
    EXPECT_DOUBLE_EQ(v.acrescimo1, c.esperado.acrescimo1) << c.nome;
    EXPECT_DOUBLE_EQ(v.acrescimo2, c.esperado.acrescimo2) << c.nome;
    EXPECT_DOUBLE_EQ(v.desconto1, c.esperado.desconto1) << c.nome;
    EXPECT_DOUBLE_EQ(v.desconto2, c.esperado.desconto2) << c.nome;
  }
}

// What the returns wizard's context gives the window: the client and the return's scope.
struct TContextoTeste {
  double cliente = 10;
  int abrangencia = 0;  // 0 "Parcial", 1 "Integral"
  double Cliente() const { return cliente; }
  int Abrangencia() const { return abrangencia; }
};

class RecebimentoTitulo : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    for (auto [codigo, nome] : {std::pair{1, "Frigorífico Vale do Taquari Ltda"},
                                std::pair{3, "Vale do Taquari Filial Lajeado"}})
      Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, :N)",
           {{"C", codigo}, {"N", std::string(nome)}});
    for (auto [codigo, nome] : {std::pair{10, "Supermercados Serrano Ltda"},
                                std::pair{11, "Açougue Boa Carne Ltda"}})
      Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :N)",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (50, 'DUP', 'DUPLICATA')");
    for (auto [id, nome] : {std::pair{7, "COBRANÇA BRADESCO"}, std::pair{9, "CARTEIRA"}})
      Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (:I, :D)",
           {{"I", id}, {"D", std::string(nome)}});
    for (auto [codigo, descricao, tipo] :
         {std::tuple{1, "DINHEIRO", "D"}, std::tuple{2, "DESCONTO EM FOLHA", "F"},
          std::tuple{3, "CANCELAMENTO", "N"}, std::tuple{4, "BANCO", "B"},
          std::tuple{5, "CHEQUE PRÉ", "C"}, std::tuple{6, "CONVERSÃO", "V"},
          std::tuple{7, "PERMUTA", "P"}, std::tuple{8, "SÓ GERÊNCIA", "D"}})
      Exec(
          "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
          " VALUES (:C, :D, :T, 1)",
          {{"C", codigo}, {"D", std::string(descricao)}, {"T", std::string(tipo)}});
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER, CANCELAR_LIQUIDACAO) VALUES (1, 'Marta Silva', 'MSILVA', 1, 1)");
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (70, 'VENDAS')");
    Exec("INSERT INTO ZELTA_FIN.TIPO_BAIXA_USUARIO (CODIGO_TIPO_BAIXA, USERNAME) VALUES (8, 'GERENTE')");
    // Payroll deduction is not for the bank's collection.
    Exec("INSERT INTO ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA VALUES (2, 7)");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_DESCONTO1,"
        " REC_ACRESCIMO1_MULTA, REC_ACRESCIMO1_MORA, REC_DESCONTO1_ABATIMENTO)"
        " VALUES (1, 301, 401, 1, 1, 1)");
    for (auto [codigo, conta, descricao] : {std::tuple{301, 31101, "JUROS RECEBIDOS"},
                                            std::tuple{401, 41101, "DESCONTOS CONCEDIDOS"}})
      Exec(
          "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
          " DESCRICAO) VALUES (:C, 1, :N, :D)",
          {{"C", codigo}, {"N", conta}, {"D", std::string(descricao)}});
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  RecebimentoTitulo() {
    SetDatabase1(&db());
    for (const char* t : {"ZELTA_FIN.TITULO_RECEBER", "ZELTA_FIN.RECEBIMENTO_FATURA",
                          "ZELTA_FIN.WORK_RECEBIMENTO"})
      Exec(std::string("DELETE FROM ") + t);
    // Three open titles of client 10 in company 1 (one of the bank's collection, one late),
    // one of client 11, one of client 10 in company 3, one settled.
    for (const Titulo& t : {Titulo{1, 1, 10, 9, "DUP-001", 300, 3, 20},
                            Titulo{2, 1, 10, 7, "DUP-002", 200, 4, 10},
                            Titulo{3, 1, 10, 9, "DUP-003", 1000, 3, 6},
                            Titulo{4, 1, 11, 9, "DUP-004", 150, 3, 25},
                            Titulo{5, 3, 10, 9, "DUP-005", 80, 3, 25},
                            Titulo{6, 1, 10, 9, "DUP-006", 50, 3, 1}})
      Grava(t);
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = :D, VALOR_RECEBIDO = VALOR"
         " WHERE SEQUENCIAL_TITULO_RECEBER = 6",
         {{"D", rtl::EncodeDate(2026, 3, 2)}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    janela.reset(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  }
  struct Titulo {
    int chave, empresa, cliente, especie;
    const char* numero;
    double valor;
    int mes, dia;
  };
  static void Grava(const Titulo& t) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR,"
        " ID_ESPECIE_COBRANCA, SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, MULTA, MORA_DIARIA,"
        " ABATIMENTO, CODIGO_EMPENHO) VALUES (:K, :E, :E, :C, :N, :B, :V, :S, 50, :D, 2, 0.1, :A, "
        "70)",
        {{"K", t.chave},
         {"E", t.empresa},
         {"C", t.cliente},
         {"N", std::string(t.numero)},
         {"B", "0009" + std::to_string(t.chave)},
         {"V", t.valor},
         {"S", t.especie},
         {"D", rtl::EncodeDate(2026, t.mes, t.dia)},
         {"A", t.chave == 1 ? 10.0 : 0.0}});
  }
  ~RecebimentoTitulo() override {
    janela.reset();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  static void Digita(vcl::TEdit* e, const std::string& texto) { maos::Digita(e, texto); }
  void Criterio(int indice) { janela->ComboBox1->UserSelect(indice); }
  std::string Chaves() {
    std::string s;
    data::TQuery& q = *janela->Q_Titulo;
    if (!q.Active()) return "fechada";
    for (q.First(); !q.Eof(); q.Next())
      s += q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + ";";
    q.First();
    return s;
  }
  static int Conta(const std::string& tabela) {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger());
  }
  // Shown, the base date fixed, titles gathered by key.
  void ComChaves(std::initializer_list<int> chaves) {
    janela->Show();
    maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 25));
    for (int k : chaves) Digita(janela->Edit1, std::to_string(k));
  }
  void Tipo(int codigo) { Digita(janela->Edit3, std::to_string(codigo)); }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> janela;
  std::vector<std::string> erros;
};


TEST_F(RecebimentoTitulo, AbreNaChaveComAEmpresaAtualEBotoesDesligados) {
  janela->Show();
  EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabPendentes);
  EXPECT_EQ(janela->Criterio(), "Chave");
  EXPECT_EQ(janela->Local(), 1);
  EXPECT_EQ(janela->Empresa(), 0);
  EXPECT_TRUE(janela->Edit1->Visible());
  EXPECT_FALSE(janela->Edit4->Visible());
  EXPECT_FALSE(janela->b_executa->Visible());
  EXPECT_FALSE(janela->b_detalhes->Enabled());
  EXPECT_FALSE(janela->b_baixar->Enabled());
  EXPECT_EQ(janela->DBLookupComboBox2->Text(), "(0) <Todas> ");
  EXPECT_EQ(janela->DBLookupComboBox1->Text(), "(01) Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(janela->permite_cancelar, 1);
  // The base date is the server's day, whatever the workstation's clock says.
  EXPECT_EQ(janela->DataBase->Date(), rtl::DateOf(host_->Clock()));
}

TEST_F(RecebimentoTitulo, ChavesUmaAUmRecusasEMudancaDeCriterio) {
  ComChaves({1, 3, 1});
  EXPECT_EQ(Chaves(), "1;3;");
  EXPECT_EQ(janela->clausula_in_titulo, "1,3");
  EXPECT_TRUE(janela->b_detalhes->Enabled());
  // Unknown, settled, of another local company: refused, the list as it was.
  for (const char* chave : {"99", "6", "5"}) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Título receber inexistente nesta empresa ou já liquidado !");
    Digita(janela->Edit1, chave);
  }
  EXPECT_EQ(Chaves(), "1;3;");
  maos::Sobre(janela->Edit1, "");
  // By number: the settled one is refused; by bank number a settled title is found.
  Criterio(1);
  EXPECT_EQ(Chaves(), "fechada");
  EXPECT_TRUE(janela->Edit4->Visible());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Título receber inexistente nesta empresa ou já liquidado!");
  Digita(janela->Edit4, "DUP-006");
  maos::Sobre(janela->Edit4, "");
  Digita(janela->Edit4, " DUP-002 ");
  EXPECT_EQ(Chaves(), "2;");
  Criterio(4);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Título receber inexistente nesta empresa!");
  Digita(janela->Edit4, "00099");
  maos::Sobre(janela->Edit4, "");
  Digita(janela->Edit4, "00094");
  EXPECT_EQ(Chaves(), "4;");
}

TEST_F(RecebimentoTitulo, PeriodoEClienteComMes) {
  janela->Show();
  Criterio(3);
  EXPECT_TRUE(janela->b_executa->Visible());
  maos::Data(janela->DataInicial, rtl::EncodeDate(2026, 4, 1));
  maos::Data(janela->DataFinal, rtl::EncodeDate(2026, 3, 1));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Data Inicial não pode ser maior que Data Final !");
  vcl::UserClick(janela->b_executa);
  EXPECT_TRUE(janela->DataInicial->Empty());
  EXPECT_EQ(Chaves(), "fechada");
  maos::Data(janela->DataInicial, rtl::EncodeDate(2026, 3, 1));
  maos::Data(janela->DataFinal, rtl::EncodeDate(2026, 3, 31));
  vcl::UserClick(janela->b_executa);
  EXPECT_EQ(Chaves(), "1;3;4;");

  Criterio(2);
  EXPECT_EQ(Chaves(), "fechada");
  vcl::UserClick(janela->b_executa);  // code 0: the list stays closed
  EXPECT_EQ(Chaves(), "fechada");
  Digita(janela->Edit2, "10");
  EXPECT_EQ(janela->Label_Codigo->Caption(), "Supermercados Serrano Ltda");
  Digita(janela->Edit_Mes, "0");
  EXPECT_EQ(Chaves(), "1;2;3;");
  Digita(janela->Edit_Mes, "4");
  EXPECT_EQ(Chaves(), "2;");
}

TEST_F(RecebimentoTitulo, TipoDeBaixaRecusas) {
  ComChaves({1});
  EXPECT_FALSE(janela->b_baixar->Enabled());
  Tipo(1);
  EXPECT_TRUE(janela->b_baixar->Enabled());
  // Typed over and not left: Alt+B presses "&Baixar" without leaving the type.
  maos::Sobre(janela->Edit3, "0");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Tipo de baixa inválida !");
  vcl::UserKey(janela->Edit3, 'B', vcl::ssAlt);
  EXPECT_FALSE(janela->b_baixar->Enabled());
  Tipo(1);
  EXPECT_TRUE(janela->b_baixar->Enabled());
  EXPECT_EQ(janela->Label_TipoBaixa->Caption(), "DINHEIRO");
  // Unknown, or kept for another user: silently off.
  for (int codigo : {99, 8}) {
    Tipo(codigo);
    EXPECT_FALSE(janela->b_baixar->Enabled()) << codigo;
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                  "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
  Tipo(7);
  EXPECT_FALSE(janela->b_baixar->Enabled());
  EXPECT_EQ(Conta("ZELTA_FIN.WORK_RECEBIMENTO"), 0);
}

TEST_F(RecebimentoTitulo, EspecieProibidaTambemNaLinhaCorrente) {
  ComChaves({2});
  Tipo(2);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) "
                  "título(s): DUP-002!");
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.WORK_RECEBIMENTO"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 0);
}

TEST_F(RecebimentoTitulo, SemParametrosFinanceiros) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_EMPRESA = 2 WHERE CODIGO_EMPRESA = 1");
  ComChaves({1});
  Tipo(1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! É preciso configurar a tabela de parâmetros financeiros!");
  vcl::UserClick(janela->b_baixar);
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_EMPRESA = 1 WHERE CODIGO_EMPRESA = 2");
  EXPECT_EQ(Conta("ZELTA_FIN.WORK_RECEBIMENTO"), 0);
}

// A late title paid in cash: the dialog shows the priced work row, the clerk adds a note and
// saves; the receipt is written, the title settled and gone from the list.
TEST_F(RecebimentoTitulo, AVistaPeloDialogoLiquidaOTitulo) {
  ComChaves({3, 1});
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(3LL));
  Tipo(1);
  dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    EXPECT_EQ(d.DBEditLiquido->Text(), "1.039,00");
    // 19 days late: fine 2 % (20.00) and interest 0.1 % a day (19.00) in addition 1.
    EXPECT_EQ(d.DBEditAcrescimo1->Text(), "39,00");
    d.DBMemoObservacao->UserType("pago no caixa");
    testsupport::Screenshot(f, "recebimento-dialogo");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1,"
      " CONTA_ACRESCIMO1, DESCONTO1, CONTA_DESCONTO1, OBSERVACAO FROM ZELTA_FIN.RECEBIMENTO_FATURA");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 3);
  EXPECT_EQ(q.FieldByName("CODIGO_TIPO_BAIXA")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_BRUTO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), 1039);
  EXPECT_DOUBLE_EQ(q.FieldByName("ACRESCIMO1")->AsFloat(), 39);
  EXPECT_EQ(q.FieldByName("CONTA_ACRESCIMO1")->AsInteger(), 301);
  EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO1")->AsFloat(), 0);
  EXPECT_EQ(q.FieldByName("CONTA_DESCONTO1")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), "pago no caixa");
  EXPECT_FALSE(
      Scalar("SELECT DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3")
          .IsNull());
  EXPECT_EQ(Chaves(), "1;");
}

TEST_F(RecebimentoTitulo, DialogoFechadoSemGravarNaoGravaRecebimento) {
  ComChaves({1});
  Tipo(3);
  dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe", [&](vcl::TForm& f) {
    vcl::UserClick(static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f).B_Sair);
  });
  // Leaving recomputes the net value (the abatement comes off), a change the clerk declines.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Dados alterados. Deseja gravar o registro?");
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.WORK_RECEBIMENTO"), 1);
  EXPECT_EQ(Chaves(), "1;");
}

// Another clerk, on a connection of his own, settles the title while the dialog is open; a
// gross value raised above what is open is refused too. Nothing is written either time.
TEST_F(RecebimentoTitulo, RelidoSobBloqueioNaoRecebeDuasVezesNemAlemDoAberto) {
  ComChaves({1});
  Tipo(1);
  dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    d.DBEditBruto->UserType("300,01");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(janela->b_baixar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("O valor bruto do título DUP-001 é maior que o valor em aberto"),
            std::string::npos)
      << erros[0];
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 0);

  auto outra = db().OpenSecondConnection();
  dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe", [&](vcl::TForm& f) {
    hostdb::Exec(*outra,
                 "INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
                 " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, DATA)"
                 " VALUES (900, 1, 1, 300, SYSDATE)");
    hostdb::Exec(*outra, "BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(1); END;");
    vcl::UserClick(static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f).B_Grava);
  });
  vcl::UserClick(janela->b_baixar);
  ASSERT_EQ(erros.size(), 2u);
  EXPECT_NE(erros[1].find("O título DUP-001 já foi liquidado"), std::string::npos) << erros[1];
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_FATURA"), 1);
}

// Return mode as the returns wizard prepares it: the client's titles of every local company
// listed at once; a full return receives at zero without accounts.
TEST_F(RecebimentoTitulo, ModoDevolucaoIntegral) {
  TContextoTeste contexto;
  contexto.abrangencia = 1;
  janela->PreparaDevolucao(TDevolucaoRecebimentoDe<TContextoTeste>(contexto));
  dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe", [&](vcl::TForm& f) {
    auto& dlg = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    EXPECT_EQ(dlg.DBEditAcrescimo1->Text(), "0,00");
    EXPECT_EQ(dlg.DBEditLiquido->Text(), "0,00");
    vcl::UserClick(dlg.B_Grava);
  });
  janela->Show();
  EXPECT_EQ(janela->DataBase->Date(), rtl::DateOf(host_->Clock()));
  EXPECT_EQ(Chaves(), "1;2;3;5;");
  EXPECT_EQ(janela->Label_Codigo->Caption(), "Supermercados Serrano Ltda");
  EXPECT_FALSE(janela->ComboBox1->Enabled());
  EXPECT_FALSE(janela->Edit2->Enabled());
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(2LL));
  Tipo(3);
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_BRUTO + VALOR_LIQUIDO + ACRESCIMO1 + DESCONTO1"
                          " FROM ZELTA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 2")
                       .AsFloat(),
                   0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.RECEBIMENTO_FATURA"
                   " WHERE CONTA_ACRESCIMO1 IS NOT NULL AND CONTA_ACRESCIMO1 <> 0")
                .AsInteger(),
            0);
}

// Bank, cheque and conversion hand their work rows over; two windows never see each other's.
TEST_F(RecebimentoTitulo, VariosTitulosEJanelasComLinhasProprias) {
  std::vector<std::string> entregues;
  janela->JanelaRecebimento = [&](TF_Recebimento_Titulo& j, const std::string& tipo) {
    std::string s = tipo + ":";
    for (j.Q_Recebimento_Titulo->First(); !j.Q_Recebimento_Titulo->Eof();
         j.Q_Recebimento_Titulo->Next())
      s += j.Q_Recebimento_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + ";";
    entregues.push_back(s);
  };
  janela->Show();
  maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 25));
  Criterio(3);
  maos::Data(janela->DataInicial, rtl::EncodeDate(2026, 3, 1));
  maos::Data(janela->DataFinal, rtl::EncodeDate(2026, 4, 30));
  vcl::UserClick(janela->b_executa);
  ASSERT_EQ(Chaves(), "1;2;3;4;");
  Tipo(4);
  auto marca = [&](long long chave) {
    ASSERT_TRUE(janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(chave)));
    janela->DBGrid3->SelectedRows().Toggle(janela->Q_Titulo->GetBookmark(), true);
  };
  marca(1);
  marca(3);
  vcl::UserClick(janela->b_baixar);
  ASSERT_EQ(entregues.size(), 1u);
  EXPECT_EQ(entregues[0], "B:1;3;");
  EXPECT_EQ(janela->lbTotal->Caption(), "Total: 1.346,50");

  // A second window of the same user, on titles of two clients for a conversion.
  std::unique_ptr<TF_Recebimento_Titulo> outra(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  outra->Show();
  outra->ComboBox1->UserSelect(3);
  maos::Data(outra->DataInicial, rtl::EncodeDate(2026, 3, 1));
  maos::Data(outra->DataFinal, rtl::EncodeDate(2026, 4, 30));
  vcl::UserClick(outra->b_executa);
  maos::Digita(outra->Edit3, "6");
  for (long long chave : {1LL, 4LL}) {
    outra->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(chave));
    outra->DBGrid3->SelectedRows().Toggle(outra->Q_Titulo->GetBookmark(), true);
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "ATENÇÃO: Os titulos devem ser do mesmo cliente !");
  vcl::UserClick(outra->b_baixar);
  EXPECT_EQ(entregues.size(), 1u);
  janela->AbreTrabalho();
  EXPECT_EQ(janela->Q_Recebimento_Titulo->RecordCount(), 2);
  outra->AbreTrabalho();
  EXPECT_EQ(outra->Q_Recebimento_Titulo->RecordCount(), 2);
  EXPECT_NE(outra->id_recebimento, janela->id_recebimento);
  testsupport::Screenshot(*janela, "recebimento-pendentes");
}

// Criterion "Chave" with kind "B": the current title is always taken, with the marked ones, and
// the species check covers every title taken.
TEST_F(RecebimentoTitulo, ChaveComBancoTomaACorrenteEOsMarcados) {
  std::vector<std::string> entregues;
  janela->JanelaRecebimento = [&](TF_Recebimento_Titulo& j, const std::string&) {
    std::string s;
    for (j.Q_Recebimento_Titulo->First(); !j.Q_Recebimento_Titulo->Eof();
         j.Q_Recebimento_Titulo->Next())
      s += j.Q_Recebimento_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + ";";
    entregues.push_back(s);
  };
  ComChaves({1, 3, 4});
  Tipo(4);
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(3LL));
  vcl::UserClick(janela->b_baixar);
  for (long long chave : {1LL, 4LL}) {
    janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(chave));
    janela->DBGrid3->SelectedRows().Toggle(janela->Q_Titulo->GetBookmark(), true);
  }
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(3LL));
  vcl::UserClick(janela->b_baixar);
  ASSERT_EQ(entregues.size(), 2u);
  EXPECT_EQ(entregues[0], "3;");
  EXPECT_EQ(entregues[1], "1;3;4;");

  // A marked title of the bank's collection refuses payroll deduction's letter too.
  Exec("INSERT INTO ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA VALUES (4, 7)");
  Digita(janela->Edit1, "2");
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(2LL));
  janela->DBGrid3->SelectedRows().Toggle(janela->Q_Titulo->GetBookmark(), true);
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(1LL));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "título(s): DUP-002!");
  vcl::UserClick(janela->b_baixar);
  Exec("DELETE FROM ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA WHERE CODIGO_TIPO_BAIXA = 4");
  EXPECT_EQ(entregues.size(), 2u);
  EXPECT_EQ(Conta("ZELTA_FIN.WORK_RECEBIMENTO"), 0);
}

// Opening the window commits nothing of its caller's transaction.
TEST_F(RecebimentoTitulo, AbrirNaoConfirmaATransacaoDoChamador) {
  janela.reset();
  db().StartTransaction();
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = 999 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  janela.reset(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  janela->Show();
  EXPECT_TRUE(db().InTransaction());
  db().Rollback();
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")
          .AsFloat(),
      300);
}

// A new base date reprices the list; the settled tab turns "&Detalhes" off and back.
TEST_F(RecebimentoTitulo, DataBaseEAbas) {
  ComChaves({1});
  EXPECT_EQ(janela->Q_Titulo->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 307.5);
  maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 30));
  EXPECT_DOUBLE_EQ(janela->Q_Titulo->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 309);
  EXPECT_TRUE(janela->b_detalhes->Enabled());
  janela->PageControl1->UserSelectTab(janela->TabLiquidados);
  EXPECT_FALSE(janela->b_detalhes->Enabled());
  janela->PageControl1->UserSelectTab(janela->TabPendentes);
  EXPECT_TRUE(janela->b_detalhes->Enabled());
}

TEST_F(RecebimentoTitulo, OrdemDaColunaFicaNaAtualizacao) {
  ComChaves({1, 3, 4});
  janela->DBGrid3->UserClickTitle(6);  // "Valor"
  EXPECT_EQ(Chaves(), "4;1;3;");
  maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 30));
  EXPECT_EQ(Chaves(), "4;1;3;");
  EXPECT_DOUBLE_EQ(janela->Q_Titulo->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 153.75);
}

// However the titles were written or updated, the list shows them by key until the clerk sorts.
TEST_F(RecebimentoTitulo, PendentesPelaChaveQualquerQueSejaAOrdemDeGravacao) {
  Grava({9, 1, 11, 9, "DUP-009", 90, 3, 10});
  Grava({8, 1, 11, 9, "DUP-008", 70, 3, 12});
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100"
      " WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  janela->Show();
  Criterio(3);
  maos::Data(janela->DataInicial, rtl::EncodeDate(2026, 3, 1));
  maos::Data(janela->DataFinal, rtl::EncodeDate(2026, 3, 31));
  vcl::UserClick(janela->b_executa);
  EXPECT_EQ(Chaves(), "1;3;4;8;9;");
  janela->DBGrid3->UserClickTitle(5);  // "Vencimento"
  EXPECT_EQ(Chaves(), "3;9;8;1;4;");
  vcl::UserClick(janela->b_executa);
  EXPECT_EQ(Chaves(), "1;3;4;8;9;");
}

TEST_F(RecebimentoTitulo, DetalhesSomenteLeitura) {
  ComChaves({3});
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
    EXPECT_EQ(d.DBEdit_Numero->Text(), "DUP-003");
    EXPECT_FALSE(d.DBEdit_Numero->Enabled() && !d.DBEdit_Numero->ReadOnly());
    EXPECT_TRUE(d.B_Sair->Enabled());
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(janela->b_detalhes);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Chaves(), "3;");
}

}  // namespace

// Insert adds the typed title as leaving the edit does, by key and by number.
TEST_F(RecebimentoTitulo, InsereTitulosPeloMenu) {
  ComChaves({});
  janela->Edit1->UserType("3");
  vcl::UserKey(janela->Edit1, vcl::VK_INSERT);
  EXPECT_EQ(Chaves(), "3;");
  EXPECT_EQ(janela->ActiveControl(), janela->Edit1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Título receber inexistente nesta empresa ou já liquidado !");
  maos::Sobre(janela->Edit1, "99");
  vcl::UserKey(janela->Edit1, vcl::VK_INSERT);
  EXPECT_EQ(Chaves(), "3;");
  maos::Sobre(janela->Edit1, "");
  Criterio(1);
  janela->Edit4->UserType("DUP-004");
  vcl::UserKey(janela->Edit4, vcl::VK_INSERT);
  EXPECT_EQ(Chaves(), "4;");
}

// F9 runs the list only where its button is shown; Esc on the settled tab closes the window.
TEST_F(RecebimentoTitulo, ExecutaConsultaEFechaPeloMenu) {
  janela->Show();
  maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 25));
  vcl::UserKey(janela->Edit1, vcl::VK_F9);
  EXPECT_EQ(Chaves(), "fechada");
  Criterio(3);
  maos::Data(janela->DataInicial, rtl::EncodeDate(2026, 3, 1));
  maos::Data(janela->DataFinal, rtl::EncodeDate(2026, 3, 31));
  vcl::UserKey(janela->DataFinal, vcl::VK_F9);
  EXPECT_EQ(Chaves(), "1;3;4;");

  janela->PageControl1->UserSelectTab(janela->TabLiquidados);
  TAbaRecebimentosLiquidados& l = *janela->Liquidados;
  l.SpeedButton1->SetVisible(false);
  vcl::UserKey(l.DataFinal, vcl::VK_F9);
  EXPECT_FALSE(l.Q_Baixa->Active());
  l.SpeedButton1->SetVisible(true);
  vcl::UserKey(l.DataFinal, vcl::VK_F9);
  EXPECT_TRUE(l.Q_Baixa->Active());
  EXPECT_TRUE(erros.empty());
  vcl::UserKey(l.DataFinal, vcl::VK_ESCAPE);
  EXPECT_FALSE(janela->Visible());
}

// The current row and the marked ones are written in white on the highlight.
TEST_F(RecebimentoTitulo, LinhasSelecionadasEmBranco) {
  ComChaves({1, 3, 4});
  janela->DBGrid3->SetOptions(janela->DBGrid3->Options() | vcl::dgMultiSelect);
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(4LL));
  janela->DBGrid3->SelectedRows().Toggle(janela->Q_Titulo->GetBookmark(), true);
  janela->Q_Titulo->First();
  for (int coluna : {1, 4}) {
    EXPECT_EQ(janela->DBGrid3->CellStyle(0, coluna).FontColor, vcl::clWhite);
    EXPECT_NE(janela->DBGrid3->CellStyle(1, coluna).FontColor, vcl::clWhite);
    EXPECT_EQ(janela->DBGrid3->CellStyle(2, coluna).FontColor, vcl::clWhite);
  }
  testsupport::Screenshot(*janela, "recebimento-pendentes-marcada");
}

// "Empresa" follows "Local" on close-up and on leaving it, except towards a date.
TEST_F(RecebimentoTitulo, EmpresaSegueOLocal) {
  janela->Show();
  janela->DBLookupComboBox1->UserSelect(1);
  EXPECT_EQ(janela->Empresa(), 3);
  struct Caso {
    vcl::TWinControl* destino;
    double empresa;
  };
  for (const Caso& c : {Caso{janela->DataBase, 0}, Caso{janela->Liquidados->DataInicial, 0},
                        Caso{janela->Edit1, 1}}) {
    SCOPED_TRACE(c.destino->Name());
    janela->DBLookupComboBox1->UserSelect(0);
    janela->DBLookupComboBox2->UserSelect(0);
    vcl::UserClick(janela->DBLookupComboBox1);
    vcl::UserClick(c.destino);
    EXPECT_EQ(janela->Empresa(), c.empresa);
  }
}
