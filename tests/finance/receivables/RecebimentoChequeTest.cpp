// Receipts by post-dated cheque as a clerk drives them from the receipt window: cheques typed or
// read from a serial reader (a pseudo-terminal here), the totals that must match, one receipt
// per title linked to every cheque, the one-cheque rule, and a receipt that leaves no cheque
// behind when it is cancelled or fails. One host database for the whole suite.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/LeituraCheque.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/HostSuite.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TerminalPar.h"

namespace {

using vcl::DialogKind;

// A magnetic line as the reader gives it, separators and all: bank 237, agency 1520, cheque
// 004881, account 048812.
const std::string kLinha = "<23715208<0180048812>000000488124:";

TEST(LeituraCheque, LinhaDeTrintaCaracteresComDigitosOndeSeLe) {
  const auto l = LeLinhaCheque(kLinha);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->banco, "237");
  EXPECT_EQ(l->agencia, "1520");
  EXPECT_EQ(l->cheque, "004881");
  EXPECT_EQ(l->conta, "048812");
  // Characters 8-11, 18-23 and 30 are kept only in the whole line.
  EXPECT_EQ(l->codigoBarra, "237152080180048812000000488124");
  struct Caso {
    const char* nome;
    std::string linha;
  };
  const Caso recusadas[] = {
      {"29 caracteres", "23715208018004881200000048812"},
      {"31 caracteres", "2371520801800488120000004881245"},
      {"letra no banco", "2A7152080180048812000000488124"},
      {"letra na agência", "237152X80180048812000000488124"},
      {"letra no cheque", "237152080180X48812000000488124"},
      {"letra na conta", "2371520801800488120000004A8124"},
      {"controle no meio",
       "23715208\x01"
       "180048812000000488124"},
      {"vazia", ""},
  };
  for (const Caso& c : recusadas) EXPECT_FALSE(LeLinhaCheque(c.linha)) << c.nome;
  // Letters where nothing is read stay in the line; the reader's noise goes.
  EXPECT_TRUE(LeLinhaCheque("2371520X0180048812ABCDE0488124"));
  EXPECT_TRUE(LeLinhaCheque("?!237Ç1520801800ç48812000000488124"));
}

class RecebimentoCheque : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda')");
    for (auto [codigo, nome] :
         {std::pair{10, "Supermercados Serrano Ltda"}, std::pair{11, "Açougue Boa Carne Ltda"}})
      Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :N)",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (50, 'DUP', 'DUPLICATA')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (60, 'CH', 'CHEQUE PRÉ-DATADO')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)"
        " VALUES (9, 'CARTEIRA')");
    for (auto [codigo, nome] :
         {std::pair{237, "BANCO BRADESCO S.A."}, std::pair{1, "BANCO DO BRASIL S.A."}})
      Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (:C, :N)",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)"
        " VALUES (31, 237, '1520', 'LAJEADO')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, ATIVA)"
        " VALUES (20, 237, '4455-1', 'CHEQUES A DEPOSITAR', 31, 1, 'S')");
    Exec(
        "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER,"
        " SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA)"
        " VALUES (5, 'CHEQUE PRÉ', 'C', 1, 20, 0)");
    Exec(
        "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER,"
        " PERMITE_ALTERAR_CONTA) VALUES (6, 'CHEQUE SEM CONTA', 'C', 1, 1)");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Marta Silva', 'MSILVA', 1)");
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (70, 'VENDAS')");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_CHEQUE)"
        " VALUES (1, 60)");
    if (Scalar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA").AsInteger() == 0)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (UTILIZA_LEITOR_CHEQUE) VALUES (0)");
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  RecebimentoCheque() {
    SetDatabase1(&db());
    for (const char* t : {"ZELTA_FIN.TITULO_RECEBER", "ZELTA_FIN.WORK_RECEBIMENTO",
                          "ZELTA_FIN.CHEQUE_PRE", "ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE",
                          "ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE", "ZELTA_PCP.PARAMETRO_BALANCA"})
      Exec(std::string("DELETE FROM ") + t);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LEITOR_CHEQUE = 0");
    struct Titulo {
      int chave, cliente;
      const char* numero;
      double valor;
    };
    for (const Titulo& t : {Titulo{1, 10, "DUP-101", 150}, Titulo{2, 10, "DUP-102", 60},
                            Titulo{3, 10, "DUP-103", 40}, Titulo{4, 11, "DUP-104", 100}})
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, ID_ESPECIE_COBRANCA,"
          " SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, CODIGO_EMPENHO, CODIGO_REPRESENTANTE)"
          " VALUES (:K, 1, 1, :C, :N, :V, 9, 50, :D, 70, 8)",
          {{"K", t.chave},
           {"C", t.cliente},
           {"N", std::string(t.numero)},
           {"V", t.valor},
           {"D", rtl::EncodeDate(2026, 3, 30)}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    janela.reset(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  }
  ~RecebimentoCheque() override {
    janela.reset();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  static int Conta(const std::string& tabela, data::TDatabase& banco = db()) {
    return static_cast<int>(hostdb::Scalar(banco, "SELECT COUNT(*) FROM " + tabela).AsInteger());
  }
  // Typed over what the field holds and left with Tab.
  static void Digita(vcl::TForm&, vcl::TCustomEdit* e, const std::string& texto) {
    maos::Digita(e, texto);
  }
  // The titles gathered by key, the cheque kind chosen and "&Baixar" pressed: the cheque window
  // opens on their work rows and `passo` drives it.
  void Baixa(std::initializer_list<int> chaves,
             std::function<void(TF_Recebimento_Titulo_Cheque&)> passo, int tipo = 5) {
    janela->Show();
    maos::Data(janela->DataBase, rtl::EncodeDate(2026, 3, 25));
    for (int k : chaves) {
      maos::Sobre(janela->Edit1, std::to_string(k));
      vcl::UserClick(janela->Edit3);
    }
    maos::Sobre(janela->Edit3, std::to_string(tipo));
    vcl::UserClick(janela->Edit1);
    // Every title gathered is marked.
    if (chaves.size() > 1) {
      for (janela->Q_Titulo->First(); !janela->Q_Titulo->Eof(); janela->Q_Titulo->Next())
        janela->DBGrid3->SelectedRows().SetCurrentRowSelected(true);
      janela->Q_Titulo->First();
    }
    dialogos.Modal("F_Recebimento_Titulo_Cheque",
                   [&](vcl::TForm& f) { passo(static_cast<TF_Recebimento_Titulo_Cheque&>(f)); });
    vcl::UserClick(janela->b_baixar);
  }
  // A cheque typed in the detail: `valor` empty keeps what the detail proposed.
  void Cheque(TF_Recebimento_Titulo_Cheque& c, const std::string& valor,
              std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&)> antes = {}) {
    dialogos.Modal("F_Recebimento_Titulo_Cheque_Detalhe", [&, valor, antes](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      if (antes) antes(d);
      Digita(d, d.DBEditBanco, "237");
      Digita(d, d.DBEditAgencia, "1520");
      Digita(d, d.DBEditConta, "048812");
      Digita(d, d.DBEditCheque, std::to_string(4881 + c.Q_Cheque_Pre->RecordCount()));
      if (!valor.empty()) Digita(d, d.DBEditValor, valor);
      Digita(d, d.DBEditVencimentoOriginal, "15/04/2026");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(c.SpeedButton1);
  }
  std::vector<double> Links() {
    std::vector<double> v;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT R.SEQUENCIAL_TITULO_RECEBER, L.SEQUENCIAL_CHEQUE_PRE"
        " FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L"
        " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE"
        " ORDER BY R.SEQUENCIAL_TITULO_RECEBER, L.SEQUENCIAL_CHEQUE_PRE");
    q.Open();
    for (; !q.Eof(); q.Next()) v.push_back(q.Fields()[0]->AsFloat());
    return v;
  }
  static bool Liquidado(int titulo) {
    return !Scalar(
                "SELECT DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER"
                " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                {{"T", titulo}})
                .IsNull();
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> janela;
  std::vector<std::string> erros;
};


// 150.00 paid by 100.00 and 50.00: the first cheque proposes the total, the second nothing;
// OK writes one receipt linked to both cheques and settles the title.
TEST_F(RecebimentoCheque, UmTituloPorDoisChequesUmRecebimentoEDoisVinculos) {
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    EXPECT_EQ(c.EditConta->Text(), "4455-1");
    EXPECT_TRUE(c.EditConta->ReadOnly());
    EXPECT_EQ(c.lbTotal->Caption(), "Total: 150,00");
    Cheque(c, "100,00", [](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      EXPECT_EQ(d.DBEditValor->Text(), "150,00");
      EXPECT_EQ(d.DBEditCliente->Text(), "10");
      EXPECT_EQ(d.LabelCliente->Caption(), "Supermercados Serrano Ltda");
      EXPECT_EQ(d.Label_Empenho->Caption(), "Empenho");
      EXPECT_FALSE(d.b_configurar->Visible());
    });
    Cheque(c, "50,00", [](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      EXPECT_EQ(d.DBEditValor->Text(), "");
      testsupport::Screenshot(d, "recebimento-cheque-detalhe");
    });
    EXPECT_TRUE(c.SpeedButton1->Enabled());
    EXPECT_EQ(c.lbTotalCheques->Caption(), "Total Cheques: 150,00");
    testsupport::Screenshot(c, "recebimento-cheque");
    // Saved but not yet received: another clerk sees no cheque.
    auto outra = db().OpenSecondConnection();
    EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE", *outra), 0);
    vcl::UserClick(c.B_OK);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 1);
  EXPECT_EQ(Links(), (std::vector<double>{1, 1}));
  EXPECT_TRUE(Liquidado(1));
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, VALOR, VENCIMENTO, VENCIMENTO_ORIGINAL,"
      " CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_CONTA_CORRENTE, DATA,"
      " TIPO_PESSOA, NUMERO_COBRANCA, CODIGO_REPRESENTANTE, SEQUENCIAL_AGENCIA,"
      " SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO FROM ZELTA_FIN.CHEQUE_PRE"
      " ORDER BY SEQUENCIAL_CHEQUE_PRE");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsInteger(), 237);
  EXPECT_EQ(q.FieldByName("NUMERO_CONTA")->AsString(), "048812");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 100);
  EXPECT_EQ(q.FieldByName("VENCIMENTO")->AsDateTime().Value, rtl::EncodeDate(2026, 4, 15).Value);
  EXPECT_EQ(q.FieldByName("DATA")->AsDateTime().Value, rtl::EncodeDate(2026, 3, 25).Value);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 20);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_AGENCIA")->AsInteger(), 31);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 60);
  EXPECT_EQ(q.FieldByName("CODIGO_REPRESENTANTE")->AsInteger(), 8);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO")->AsInteger(), 70);
  EXPECT_EQ(q.FieldByName("TIPO_PESSOA")->AsString(), "F");
  EXPECT_EQ(q.FieldByName("NUMERO_COBRANCA")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);

  // Undoing the receipt takes its cheques and reopens the title.
  const rtl::Variant cheque = Scalar("SELECT MAX(SEQUENCIAL_CHEQUE_PRE) FROM ZELTA_FIN.CHEQUE_PRE");
  Exec("BEGIN zelta_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre); END;",
       {{"sequencial_cheque_pre", cheque}});
  EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"), 0);
  EXPECT_FALSE(Liquidado(1));
}

// Two titles and one cheque of their total: one receipt per title, each linked to the cheque,
// and no second cheque offered. A cheque of 99.999 matches 100.00 once formatted.
TEST_F(RecebimentoCheque, DoisTitulosUmChequeEArredondamentoDosTotais) {
  Baixa({2, 3}, [&](TF_Recebimento_Titulo_Cheque& c) {
    ASSERT_EQ(c.QuantidadeTrabalho(), 2);
    EXPECT_TRUE(c.SpeedButton1->Enabled());
    Cheque(c, "99,99");
    EXPECT_FALSE(c.SpeedButton1->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !");
    vcl::UserClick(c.B_OK);
    EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
    c.Q_Cheque_Pre->Edit();
    c.Q_Cheque_Pre->FieldByName("VALOR")->SetAsFloat(99.999);
    c.Q_Cheque_Pre->Post();
    vcl::UserClick(c.B_OK);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Links(), (std::vector<double>{2, 3}));
  EXPECT_TRUE(Liquidado(2));
  EXPECT_TRUE(Liquidado(3));
}

// Taking a cheque out offers Adiciona again; taking a title out leaves its work row out of the
// receipt, and one title then takes two cheques.
TEST_F(RecebimentoCheque, ExcluiChequeETituloAntesDoOk) {
  Baixa({1, 2}, [&](TF_Recebimento_Titulo_Cheque& c) {
    EXPECT_EQ(c.lbTotal->Caption(), "Total: 210,00");
    Cheque(c, "");
    EXPECT_FALSE(c.SpeedButton1->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(c.SpeedButton3);
    EXPECT_TRUE(c.Q_Cheque_Pre->IsEmpty());
    EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 0);
    EXPECT_TRUE(c.SpeedButton1->Enabled());
    ASSERT_TRUE(
        janela->Q_Recebimento_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(2LL)));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(c.b_exclui);
    EXPECT_EQ(c.QuantidadeTrabalho(), 1);
    EXPECT_EQ(c.lbTotal->Caption(), "Total: 150,00");
    Cheque(c, "100,00");
    EXPECT_TRUE(c.SpeedButton1->Enabled());
    Cheque(c, "50,00");
    vcl::UserClick(c.B_OK);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Links(), (std::vector<double>{1, 1}));
  EXPECT_TRUE(Liquidado(1));
  EXPECT_FALSE(Liquidado(2));
}

// An original due date before today is told and the focus goes back to it; a later one gives
// the due date; the bank's and species' names follow their codes.
TEST_F(RecebimentoCheque, VencimentosENomesDoCheque) {
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    dialogos.Modal("F_Recebimento_Titulo_Cheque_Detalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      data::TDataSet& q = *c.Q_Cheque_Pre;
      EXPECT_EQ(d.DBEditEspecie->Text(), "CH");
      EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE")->AsString(), "CHEQUE PRÉ-DATADO");
      Digita(d, d.DBEditBanco, "1");
      EXPECT_EQ(q.FieldByName("BANCO")->AsString(), "BANCO DO BRASIL S.A.");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Data de vencimento não pode ser menor que a data atual!");
      Digita(d, d.DBEditVencimentoOriginal, "15/03/2026");
      EXPECT_EQ(d.ActiveControl(), d.DBEditVencimentoOriginal);
      EXPECT_TRUE(q.FieldByName("VENCIMENTO")->IsNull());
      Digita(d, d.DBEditVencimentoOriginal, "16/04/2026");
      EXPECT_EQ(q.FieldByName("VENCIMENTO")->AsDateTime().Value,
                rtl::EncodeDate(2026, 4, 16).Value);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(c.SpeedButton1);
    EXPECT_TRUE(c.Q_Cheque_Pre->IsEmpty());
    vcl::UserClick(c.B_Cancela);
  });
  EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 0);
}

// Cancela after two saved cheques leaves none; so does OK failing after its receipt rows,
// which undoes only itself and keeps the window open.
TEST_F(RecebimentoCheque, CancelaOuFalhaNoOkNaoDeixaCheque) {
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Cheque(c, "100,00");
    Cheque(c, "50,00");
    EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 2);
    c.DepoisDeGravar = [] { throw rtl::Exception("falha simulada"); };
    vcl::UserClick(c.B_OK);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], "falha simulada");
    EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
    EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 2);
    EXPECT_TRUE(c.Visible());
    vcl::UserClick(c.B_Cancela);
  });
  EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"), 0);
  EXPECT_FALSE(Liquidado(1));
  EXPECT_FALSE(db().InTransaction());
}

// Another clerk settles the title while the cheques are typed: OK refuses naming it and writes
// nothing; the kind without an account refuses a new cheque until one is given.
TEST_F(RecebimentoCheque, TituloLiquidadoNoMeioEContaInvalida) {
  auto outra = db().OpenSecondConnection();
  // The other clerk's receipt lands after the titles were gathered (on the embedded engine no
  // other connection writes while the cheque window holds its transaction).
  janela->JanelaRecebimento = [&](TF_Recebimento_Titulo& j, const std::string&) {
    hostdb::Exec(*outra,
                 "INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
                 " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, DATA)"
                 " VALUES (900, 1, 5, 150, SYSDATE)");
    hostdb::Exec(*outra, "BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(1); END;");
    RecebimentoPorCheque(j);
  };
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Cheque(c, "");
    vcl::UserClick(c.B_OK);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("O título DUP-101 já foi liquidado"), std::string::npos) << erros[0];
    vcl::UserClick(c.B_Cancela);
  });
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.CHEQUE_PRE"), 0);
  Exec("DELETE FROM ZELTA_FIN.RECEBIMENTO_FATURA");
  janela->JanelaRecebimento = [](TF_Recebimento_Titulo& j, const std::string&) {
    RecebimentoPorCheque(j);
  };
  Baixa(
      {4},
      [&](TF_Recebimento_Titulo_Cheque& c) {
        EXPECT_EQ(c.EditConta->Text(), "");
        EXPECT_FALSE(c.EditConta->ReadOnly());
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número de Conta Corrente Inválido !");
        vcl::UserClick(c.SpeedButton1);
        EXPECT_TRUE(c.Q_Cheque_Pre->IsEmpty());
        maos::Sobre(c.EditConta, "4455-1");
        Cheque(c, "");
        vcl::UserClick(c.B_OK);
      },
      6);
  EXPECT_TRUE(Liquidado(4));
}

class LeitorCheque : public RecebimentoCheque {
 protected:
  void Leitor(const std::string& tipo, const std::string& porta) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LEITOR_CHEQUE = 1");
    // A pseudo-terminal has no parity bit: "Nenhum" there.
    Exec(
        "INSERT INTO ZELTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR,"
        " PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,"
        " PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (:C, :E, :T, :P, 9600, 8, 1, 'Nenhum',"
        " 'Nenhum')",
        {{"C", EmpresaAtual()},
         {"E", rtl::AnsiUpperCase(NomeEstacao())},
         {"T", tipo},
         {"P", porta}});
  }
  static std::string Pacote(const std::string& linha) { return "\x02<" + linha + ":\x03"; }
  testsupport::TerminalPar terminal;
};

// The reader's packets fill bank, agency, cheque and account; a short one is refused and fills
// nothing; one arriving while another window is active is ignored.
TEST_F(LeitorCheque, PacotesDoLeitorSerial) {
  Leitor("S", terminal.Escravo());
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    dialogos.Modal("F_Recebimento_Titulo_Cheque_Detalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      data::TDataSet& q = *c.Q_Cheque_Pre;
      ASSERT_TRUE(d.ComPort1->Connected());
      EXPECT_EQ(d.ComPort1->BaudRate(), vcl::br9600);
      EXPECT_EQ(d.ComPort1->DataBits(), vcl::dbEight);
      EXPECT_TRUE(d.b_configurar->Visible());
      EXPECT_EQ(d.ComLed1->Hint(), "Leitor Ativado");
      EXPECT_TRUE(d.DBEditBanco->ReadOnly());
      EXPECT_TRUE(d.DBEditCodBarra->ReadOnly());
      EXPECT_TRUE(d.b_codbarra->Enabled());
      // 29 characters once cleaned.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Quantidade de caracteres inválida para o código de barras !");
      terminal.Envia(Pacote("<23715208<0180048812>00000048812:"));
      EXPECT_TRUE(testsupport::ProcessaAte([&] { return dialogos.Pending() == 0; }));
      EXPECT_TRUE(q.FieldByName("CODIGO_BANCO")->IsNull());
      EXPECT_TRUE(q.FieldByName("CODIGO_BARRA")->IsNull());
      // Another window in front: the reading is not this cheque's.
      d.WindowActivated(false);
      terminal.Envia(Pacote(kLinha));
      EXPECT_TRUE(testsupport::ProcessaAte([&] { return d.ComDataPacket1->Buffer().empty(); }));
      for (int i = 0; i < 20; ++i) vcl::Application->ProcessMessages();
      EXPECT_TRUE(q.FieldByName("CODIGO_BANCO")->IsNull());
      d.WindowActivated(true);
      terminal.Envia("ruído" + Pacote(kLinha));
      EXPECT_TRUE(
          testsupport::ProcessaAte([&] { return !q.FieldByName("CODIGO_BARRA")->IsNull(); }));
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsInteger(), 237);
      EXPECT_EQ(q.FieldByName("BANCO")->AsString(), "BANCO BRADESCO S.A.");
      EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA")->AsString(), "1520");
      EXPECT_EQ(q.FieldByName("NUMERO_CHEQUE")->AsString(), "004881");
      EXPECT_EQ(q.FieldByName("NUMERO_CONTA")->AsString(), "048812");
      EXPECT_EQ(q.FieldByName("CODIGO_BARRA")->AsString(), "237152080180048812000000488124");
      Digita(d, d.DBEditVencimentoOriginal, "15/04/2026");
      testsupport::Screenshot(d, "recebimento-cheque-leitor");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(c.SpeedButton1);
    vcl::UserClick(c.B_OK);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT CODIGO_BARRA FROM ZELTA_FIN.CHEQUE_PRE").AsString(),
            "237152080180048812000000488124");
  EXPECT_TRUE(Liquidado(1));
}

// A reader that types ("L"): a line of 29 characters is refused when the field is left, and the
// cheque cannot be saved with it.
TEST_F(LeitorCheque, LinhaDigitadaCurtaRecusada) {
  Leitor("L", "");
  Baixa({1}, [&](TF_Recebimento_Titulo_Cheque& c) {
    dialogos.Modal("F_Recebimento_Titulo_Cheque_Detalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      EXPECT_FALSE(d.ComPort1->Connected());
      EXPECT_FALSE(d.DBEditCodBarra->ReadOnly());
      EXPECT_FALSE(d.b_codbarra->Enabled());
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Quantidade de caracteres inválida para o código de barras !");
      Digita(d, d.DBEditCodBarra, "23715208018004881200000048812");
      EXPECT_TRUE(c.Q_Cheque_Pre->FieldByName("CODIGO_BANCO")->IsNull());
      // The save stops on the same line, told once.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Quantidade de caracteres inválida para o código de barras !");
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(c.Q_Cheque_Pre->State(), data::dsInsert);
      maos::Sobre(d.DBEditCodBarra, "");
      Digita(d, d.DBEditCodBarra, "237152080180048812000000488124");
      EXPECT_EQ(c.Q_Cheque_Pre->FieldByName("NUMERO_CONTA")->AsString(), "048812");
      Digita(d, d.DBEditVencimentoOriginal, "15/04/2026");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(c.SpeedButton1);
    EXPECT_EQ(c.Q_Cheque_Pre->RecordCount(), 1);
    vcl::UserClick(c.B_OK);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_TRUE(Liquidado(1));
}

// The cheque's due date is VENCIMENTO: a database of an older build gets it under that name
// with its rows, and the overdue check of a client reads a returned cheque by it.
TEST_F(RecebimentoCheque, VencimentoRenomeadoELidoPeloClienteInadimplente) {
  Exec("DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME = 'ZELTA_FIN.CHEQUE_PRE.VENCIMENTO#RENOMEADA'");
  db().Execute("ALTER TABLE ZELTA_FIN.CHEQUE_PRE RENAME COLUMN VENCIMENTO TO DATA_VENCIMENTO");
  Exec(
      "INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
      " VALOR, DATA_VENCIMENTO) VALUES (500, 1, 11, 90, :V)",
      {{"V", rtl::EncodeDate(2026, 3, 2)}});
  EXPECT_EQ(hostdb::CreateSchema(db()), 1);
  EXPECT_EQ(Scalar("SELECT VENCIMENTO FROM ZELTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 500")
                .AsDateTime()
                .Value,
            rtl::EncodeDate(2026, 3, 2).Value);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  if (Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsInteger() == 0)
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, VALIDA_CLIENTE_DEV_ROMANEIO)"
        " VALUES (1, 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.MOTIVO_DEVOLUCAO (ID_MOTIVO_DEVOLUCAO, DESCRICAO)"
      " VALUES (11, 'SEM FUNDOS')");
  Exec(
      "INSERT INTO ZELTA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE,"
      " SEQUENCIAL_CHEQUE_PRE, TIPO_MOVIMENTO, ID_MOTIVO_DEVOLUCAO) VALUES (500, 500, 2, 11)");
  const auto vencido = VencimentoMaisAntigoCliente(rtl::Variant(1), rtl::Variant(11));
  ASSERT_TRUE(vencido);
  EXPECT_EQ(vencido->Value, rtl::EncodeDate(2026, 3, 2).Value);
  Exec("DELETE FROM ZELTA_FIN.MOVIMENTO_CHEQUE_PRE");
  Exec("DELETE FROM ZELTA_FIN.MOTIVO_DEVOLUCAO");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 0");
}

}  // namespace
