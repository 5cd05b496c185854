// A receipt by bank as a clerk makes it from the receipt window: the bank window's proposals,
// its field checks and refusals, OK writing one movement and one receipt row per title in one
// step that reads the titles again under their row locks, and the receipt dialog's gross or net
// values, account checks and switches; in return mode the dialog's values reach the work rows
// inside the return's transaction. One host database for the whole program.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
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

using maos::Digita;
using maos::Sobre;

using vcl::DialogKind;
using Banco = TF_Recebimento_Titulo_Banco;
using Detalhe = TF_Recebimento_Titulo_Banco_Detalhe;

class RecebimentoBanco : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (GERA_DOC_SEQUENCIAL_BANCARIO) VALUES (0)");
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_HISTORICO_RECEBIMENTO,"
        " CODIGO_INDICE) VALUES (1, 'Frigorífico Vale do Taquari Ltda', 10, 1)");
    for (auto [codigo, nome] : {std::pair{10, "Supermercados Serrano Ltda"},
                                std::pair{11, "Açougue Boa Carne Ltda"}})
      Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :N)",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (50, 'DUP', 'DUPLICATA')");
    Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (9, 'CARTEIRA')");
    Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)"
        " VALUES (80, 1, '1234', 'LAJEADO CENTRO')");
    for (auto [chave, numero, nome, ativa, empresa] :
         {std::tuple{70, "12345", "MOVIMENTO LAJEADO", "S", 1},
          std::tuple{71, "99999", "CONTA ENCERRADA", "N", 1},
          std::tuple{72, "77777", "MOVIMENTO OUTRA EMPRESA", "S", 2}})
      Exec(
          "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
          " NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, ATIVA)"
          " VALUES (:K, 1, :N, :D, 80, :E, :A)",
          {{"K", chave}, {"N", std::string(numero)}, {"D", std::string(nome)},
           {"A", std::string(ativa)}, {"E", empresa}});
    Exec("INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO VALUES (1, 'DEPÓSITO', 'C')");
    Exec("INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO VALUES (2, 'DÉBITO', 'D')");
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE) VALUES (10, 'RECEBIMENTO DE TÍTULOS',"
        " 1, 0)");
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE) VALUES (20, 'RECEBIMENTO BANCÁRIO',"
        " 1, 1)");
    // Kind 4 receives into its account with its history; kind 5 names neither.
    Exec(
        "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER,"
        " SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA, CODIGO_HISTORICO_BANCARIO,"
        " PERMITE_ALTERAR_HISTORICO) VALUES (4, 'BANCO', 'B', 1, 70, 1, 20, 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
        " VALUES (5, 'BANCO A INFORMAR', 'B', 1)");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER, CANCELAR_LIQUIDACAO) VALUES (1, 'Marta Silva', 'MSILVA', 1, 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_ACRESCIMO1_MULTA,"
        " REC_ACRESCIMO1_MORA) VALUES (1, 301, 1, 1)");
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
  RecebimentoBanco() {
    SetDatabase1(&db());
    for (const char* t : {"ZELTA_FIN.TITULO_RECEBER", "ZELTA_FIN.RECEBIMENTO_TITULO",
                          "ZELTA_FIN.MOVIMENTO_BANCARIO", "ZELTA_FIN.WORK_RECEBIMENTO"})
      Exec(std::string("DELETE FROM ") + t);
    // Title 1 is five days late on the base date; 2 and 3 are on time.
    struct Titulo {
      int chave, cliente;
      const char* numero;
      double valor;
      int mes, dia;
    };
    for (const Titulo& t : {Titulo{1, 10, "DUP-001", 300, 3, 20}, Titulo{2, 10, "DUP-002", 200, 4, 10},
                            Titulo{3, 11, "DUP-003", 150, 4, 15}})
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, ID_ESPECIE_COBRANCA,"
          " SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, MULTA, MORA_DIARIA)"
          " VALUES (:K, 1, 1, :C, :N, :V, 9, 50, :D, 2, 0.1)",
          {{"K", t.chave},
           {"C", t.cliente},
           {"N", std::string(t.numero)},
           {"V", t.valor},
           {"D", rtl::EncodeDate(2026, t.mes, t.dia)}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    janela.reset(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  }
  ~RecebimentoBanco() override {
    janela.reset();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  static int Conta(const std::string& tabela) {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger());
  }
  // The receipt window shown at the base date with the titles gathered by key, one of them
  // current and the others marked, and the write-off kind typed.
  void Recebe(TF_Recebimento_Titulo& j, std::initializer_list<long long> chaves, int tipo) {
    j.Show();
    maos::Data(j.DataBase, rtl::EncodeDate(2026, 3, 25));
    for (long long k : chaves) Digita(j.Edit1, std::to_string(k));
    Digita(j.Edit3, std::to_string(tipo));
    for (long long k : chaves) {
      j.Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(k));
      j.DBGrid3->SelectedRows().Toggle(j.Q_Titulo->GetBookmark(), true);
    }
  }
  // Answers the bank window with `passo` once "&Baixar" opens it.
  void NoBanco(std::function<void(Banco&)> passo) {
    dialogos.Modal("F_Recebimento_Titulo_Banco",
                   [passo](vcl::TForm& f) { passo(static_cast<Banco&>(f)); });
  }
  void NoDetalhe(std::function<void(Detalhe&)> passo) {
    dialogos.Modal("F_Recebimento_Titulo_Banco_Detalhe",
                   [passo](vcl::TForm& f) { passo(static_cast<Detalhe&>(f)); });
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> janela;
  std::vector<std::string> erros;
};


// One title proposes its number, several "DIVERSOS"; OK writes one movement for the net total
// and one receipt row per title, settles them and empties the pending list.
TEST_F(RecebimentoBanco, PropostasEOkGravaMovimentoEUmRecebimentoPorTitulo) {
  NoBanco([&](Banco& b) {
    EXPECT_EQ(b.Caption(), "Recebimento Título");
    EXPECT_EQ(b.Edit_Documento->Text(), "DUP-002");
    EXPECT_EQ(b.Edit_Conta->Text(), "12345");
    EXPECT_EQ(b.Edit_Historico->Text(), "20");
    EXPECT_EQ(b.Label_Historico->Caption(), "RECEBIMENTO BANCÁRIO");
    EXPECT_EQ(b.Edit_Especie->Text(), "1");
    EXPECT_EQ(b.lbTotal->Caption(), "200,00");
    EXPECT_EQ(b.Label_Indice->Caption(), "Real");
    vcl::UserClick(b.B_Cancela);
  });
  Recebe(*janela, {2}, 4);
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 0);

  NoBanco([&](Banco& b) {
    EXPECT_EQ(b.Edit_Documento->Text(), "DIVERSOS");
    // 307.50 (late: fine 6.00 and interest 1.50 in addition 1) + 200.00 + 150.00.
    EXPECT_EQ(b.lbTotal->Caption(), "657,50");
    EXPECT_EQ(b.DBGrid1->DataSource()->DataSet()->RecordCount(), 3);
    testsupport::Screenshot(b, "recebimento-banco");
    vcl::UserClick(b.B_OK);
    EXPECT_EQ(b.Label_NomeConta->Caption(), "MOVIMENTO LAJEADO");
    EXPECT_EQ(b.Label_NomeAgencia->Caption(), "LAJEADO CENTRO");
  });
  Recebe(*janela, {1, 2, 3}, 4);
  vcl::UserClick(janela->b_baixar);
  ASSERT_TRUE(erros.empty()) << erros[0];
  data::TQuery m(&db());
  m.SetSQLText(
      "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_HISTORICO,"
      " CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM, VALOR, CODIGO_EMPRESA, DATA"
      " FROM ZELTA_FIN.MOVIMENTO_BANCARIO");
  m.Open();
  ASSERT_FALSE(m.Eof());
  EXPECT_EQ(m.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 70);
  EXPECT_EQ(m.FieldByName("CODIGO_HISTORICO")->AsInteger(), 20);
  EXPECT_EQ(m.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsInteger(), 1);
  EXPECT_EQ(m.FieldByName("DOCUMENTO")->AsString(), "DIVERSOS");
  EXPECT_EQ(m.FieldByName("ORIGEM")->AsString(), "R");
  EXPECT_DOUBLE_EQ(m.FieldByName("VALOR")->AsFloat(), 657.5);
  EXPECT_EQ(m.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
  EXPECT_EQ(m.FieldByName("DATA")->AsDateTime(), rtl::EncodeDate(2026, 3, 25));
  const rtl::Variant movimento = m.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->Value();
  m.Next();
  EXPECT_TRUE(m.Eof());
  data::TQuery r(&db());
  r.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA,"
      " VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, CONTA_ACRESCIMO1, CONTA_DESCONTO1"
      " FROM ZELTA_FIN.RECEBIMENTO_TITULO ORDER BY SEQUENCIAL_TITULO_RECEBER");
  r.Open();
  std::string linhas;
  for (; !r.Eof(); r.Next()) {
    EXPECT_EQ(r.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsString(), movimento.AsString());
    EXPECT_EQ(r.FieldByName("CODIGO_TIPO_BAIXA")->AsInteger(), 4);
    linhas += r.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + ":" +
              rtl::FormatFloat("0.00", r.FieldByName("VALOR_BRUTO")->AsFloat()) + "/" +
              rtl::FormatFloat("0.00", r.FieldByName("VALOR_LIQUIDO")->AsFloat()) + "/" +
              rtl::FormatFloat("0.00", r.FieldByName("ACRESCIMO1")->AsFloat()) + "/" +
              r.FieldByName("CONTA_ACRESCIMO1")->AsString() + "/" +
              r.FieldByName("CONTA_DESCONTO1")->AsString() + ";";
  }
  // Rows without accounts carry 0.
  EXPECT_EQ(linhas, "1:300,00/307,50/7,50/301/0;2:200,00/200,00/0,00/0/0;3:150,00/150,00/0,00/0/0;");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE DATA_BAIXA IS NULL")
                .AsInteger(),
            0);
  EXPECT_TRUE(janela->Q_Titulo->IsEmpty());
}

// Each check of the bank window as the clerk meets it; nothing is written by any of them.
TEST_F(RecebimentoBanco, ChecagensDaJanelaNadaGravam) {
  NoBanco([&](Banco& b) {
    // A kind without account opens with an empty one, and the company's history.
    EXPECT_EQ(b.Edit_Conta->Text(), "");
    EXPECT_EQ(b.Edit_Historico->Text(), "10");
    EXPECT_TRUE(b.Edit_Especie->ReadOnly());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número de Conta Corrente Inválido !");
    vcl::UserClick(b.B_OK);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número de Conta Corrente Inválido !");
    Digita(b.Edit_Conta, "99999");  // closed account
    // Another company's account: taken only while accounts are not limited to the local
    // company, and never by a kind kept to other accounts.
    Digita(b.Edit_Conta, "77777");
    EXPECT_EQ(b.Label_NomeConta->Caption(), "MOVIMENTO OUTRA EMPRESA");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EMPRESA_LOCAL = 1");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número de Conta Corrente Inválido !");
    Digita(b.Edit_Conta, "77777");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EMPRESA_LOCAL = 0");
    Exec("INSERT INTO ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE VALUES (5, 70)");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número de Conta Corrente Inválido !");
    Digita(b.Edit_Conta, "77777");
    Exec("DELETE FROM ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE");
    // The search offers the active accounts; the one chosen is checked as if typed.
    dialogos.Modal("F_PesquisaGlobal", [](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      EXPECT_EQ(p.Query->RecordCount(), 2);
      ASSERT_TRUE(p.Query->Locate("Conta", rtl::Variant(std::string("12345"))));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(b.b_conta);
    EXPECT_EQ(b.Edit_Conta->Text(), "12345");
    EXPECT_EQ(b.Label_NomeConta->Caption(), "MOVIMENTO LAJEADO");
    EXPECT_EQ(b.Label_CodigoBanco->Caption(), "1");
    EXPECT_EQ(b.Label_CodigoAgencia->Caption(), "1234");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Histórico Inexistente !");
    Digita(b.Edit_Historico, "");
    EXPECT_EQ(b.Label_Historico->Caption(), "-");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Falta Dados !");
    vcl::UserClick(b.B_OK);
    // A history that is no number is unknown: no kind, and OK stops before writing.
    Digita(b.Edit_Historico, "2O");
    EXPECT_EQ(b.Label_Historico->Caption(), "");
    EXPECT_EQ(b.Edit_Especie->Text(), "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Falta Dados !");
    vcl::UserClick(b.B_OK);
    // Typed over a known history and not left (OK takes no focus): OK finds it no number.
    Digita(b.Edit_Historico, "10");
    Sobre(b.Edit_Historico, "2O");
    EXPECT_EQ(b.Edit_Especie->Text(), "1");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Histórico Inexistente !");
    vcl::UserClick(b.B_OK);
    Digita(b.Edit_Historico, "10");
    EXPECT_EQ(b.Label_Historico->Caption(), "RECEBIMENTO DE TÍTULOS");
    // The date emptied and left.
    vcl::UserKey(b.DataMovimento, 'A', vcl::ssCtrl);
    vcl::UserKey(b.DataMovimento, vcl::VK_DELETE);
    vcl::UserKey(b.DataMovimento, vcl::VK_TAB);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Falta Dados !");
    vcl::UserClick(b.B_OK);
    vcl::UserClick(b.B_Cancela);
  });
  Recebe(*janela, {2}, 5);
  vcl::UserClick(janela->b_baixar);
  EXPECT_TRUE(erros.empty()) << erros[0];
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 0);
}

// Numbered by the movement key: the document proposed is the key the movement is written with,
// and a number already used for the kind and account is refused.
TEST_F(RecebimentoBanco, DocumentoSequencialEDocumentoUsado) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET GERA_DOC_SEQUENCIAL_BANCARIO = 1");
  std::string proposto;
  NoBanco([&](Banco& b) {
    proposto = b.Edit_Documento->Text();
    EXPECT_EQ(proposto, rtl::FormatFloat("0", b.seq_movimento_bancario));
    vcl::UserClick(b.B_OK);
  });
  Recebe(*janela, {2}, 4);
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM ZELTA_FIN.MOVIMENTO_BANCARIO"
                   " WHERE DOCUMENTO = :D",
                   {{"D", proposto}})
                .AsString(),
            proposto);
  NoBanco([&](Banco& b) {
    EXPECT_NE(b.Edit_Documento->Text(), proposto);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !");
    Digita(b.Edit_Documento, proposto);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "ATENÇÃO: Já existe este nº de documento");
    vcl::UserClick(b.B_OK);
    vcl::UserClick(b.B_Cancela);
  });
  Recebe(*janela, {3}, 4);
  vcl::UserClick(janela->b_baixar);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET GERA_DOC_SEQUENCIAL_BANCARIO = 0");
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 1);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 1);
}

// Two receipt windows of one user take the same title: the second OK is refused and its window
// cancelled leaves nothing; a gross value raised above what is open is refused too.
TEST_F(RecebimentoBanco, SegundaJanelaEBrutoAcimaDoAbertoRecusados) {
  std::unique_ptr<TF_Recebimento_Titulo> outra(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  NoBanco([&](Banco& b) {
    NoBanco([&](Banco& b2) { vcl::UserClick(b2.B_OK); });
    vcl::UserClick(outra->b_baixar);
    ASSERT_TRUE(erros.empty()) << erros[0];
    vcl::UserClick(b.B_OK);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], "O título DUP-001 já foi liquidado por outro recebimento. Nada foi gravado.");
    vcl::UserClick(b.B_Cancela);
  });
  Recebe(*outra, {1}, 4);
  Recebe(*janela, {1, 2}, 4);
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 1);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 1);
  EXPECT_TRUE(Scalar("SELECT DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = 2").IsNull());

  NoBanco([&](Banco& b) {
    NoDetalhe([&](Detalhe& d) {
      d.DBEditBruto->UserType("200,01");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(b.b_modifica);
    EXPECT_EQ(b.lbTotal->Caption(), "200,01");
    vcl::UserClick(b.B_OK);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_NE(erros[1].find("O valor bruto do título DUP-002 é maior que o valor em aberto (200,00)"),
              std::string::npos)
        << erros[1];
    vcl::UserClick(b.B_Cancela);
  });
  Recebe(*janela, {2}, 4);
  vcl::UserClick(janela->b_baixar);
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 1);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 1);
}

// The receipt dialog from the bank window: net mode, the accounts an amount needs, the
// switches of the financial parameters, and a work row taken out of the receipt.
TEST_F(RecebimentoBanco, DialogoLiquidoContasChavesEExclusao) {
  Exec(
      "UPDATE ZELTA_FIN.PARAMETROS SET REC_ACRESCIMO2_PERMITE_VALOR = 0,"
      " REC_DESCONTO2_PERMITE_CONTA = 0 WHERE CODIGO_EMPRESA = 1");
  NoBanco([&](Banco& b) {
    b.DBGrid1->DataSource()->DataSet()->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(2LL));
    NoDetalhe([&](Detalhe& d) {
      EXPECT_EQ(d.Caption(), "Detalhes Recebimento Título");
      EXPECT_TRUE(d.DBEditBruto->Enabled());
      EXPECT_FALSE(d.DBEditLiquido->Enabled());
      EXPECT_FALSE(d.DBEditData->Enabled());
      EXPECT_FALSE(d.B_Novo->Enabled());
      EXPECT_FALSE(d.DBEditAcrescimo2->Enabled());
      EXPECT_TRUE(d.DBEditContaCA2->Enabled());
      EXPECT_FALSE(d.DBEditContaCD2->Enabled());
      EXPECT_FALSE(d.b_cd2->Enabled());
      EXPECT_TRUE(d.DBEditDesconto2->Enabled());
      // An addition of a cent needs its account; one of 0 does not.
      d.DBEditAcrescimo1->UserType("0,01");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Falta Conta Acréscimo 1 !");
      vcl::UserClick(d.B_Grava);
      EXPECT_TRUE(d.MainTable->Editing());
      // An account number that is none of the company's is no account either.
      d.DBEditContaCA1->UserType("99");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Falta Conta Acréscimo 1 !");
      vcl::UserClick(d.B_Grava);
      vcl::UserClick(d.RB_Liquido);
      EXPECT_FALSE(d.DBEditBruto->Enabled());
      EXPECT_TRUE(d.DBEditLiquido->Enabled());
      d.DBEditLiquido->UserType("100,00");
      d.DBEditAcrescimo1->UserType("5,00");
      Digita(d.DBEditContaCA1, "31101");
      EXPECT_EQ(d.Label_CA1->Caption(), "JUROS RECEBIDOS");
      d.DBEditDesconto1->UserType("2,00");
      d.DBEditContaCD1->UserType("41101");
      testsupport::Screenshot(d, "recebimento-banco-detalhe");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(b.b_modifica);
    ASSERT_TRUE(erros.empty()) << erros[0];
    EXPECT_EQ(b.lbTotal->Caption(), "407,50");
    b.DBGrid1->DataSource()->DataSet()->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(1LL));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(b.b_exclui);
    EXPECT_EQ(b.lbTotal->Caption(), "100,00");
    vcl::UserClick(b.B_OK);
  });
  Recebe(*janela, {1, 2}, 4);
  vcl::UserClick(janela->b_baixar);
  Exec(
      "UPDATE ZELTA_FIN.PARAMETROS SET REC_ACRESCIMO2_PERMITE_VALOR = 1,"
      " REC_DESCONTO2_PERMITE_CONTA = 1 WHERE CODIGO_EMPRESA = 1");
  ASSERT_TRUE(erros.empty()) << erros[0];
  data::TQuery r(&db());
  r.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DESCONTO1,"
      " CONTA_ACRESCIMO1, CONTA_DESCONTO1 FROM ZELTA_FIN.RECEBIMENTO_TITULO");
  r.Open();
  ASSERT_FALSE(r.Eof());
  EXPECT_EQ(r.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(r.FieldByName("VALOR_BRUTO")->AsFloat(), 97);
  EXPECT_DOUBLE_EQ(r.FieldByName("VALOR_LIQUIDO")->AsFloat(), 100);
  EXPECT_EQ(r.FieldByName("CONTA_ACRESCIMO1")->AsInteger(), 301);
  EXPECT_EQ(r.FieldByName("CONTA_DESCONTO1")->AsInteger(), 401);
  r.Next();
  EXPECT_TRUE(r.Eof());
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.MOVIMENTO_BANCARIO").AsFloat(), 100);
  // Title 1, taken out, stays open.
  EXPECT_TRUE(Scalar("SELECT DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = 1").IsNull());
}

// Return mode: what the dialog confirms reaches the work rows inside the return's transaction,
// the bank receipt is recorded with those values as a step of it, and the return's rollback
// undoes everything.
TEST_F(RecebimentoBanco, ModoDevolucaoValoresConfirmadosNaTransacaoDaDevolucao) {
  struct Contexto {
    double Cliente() const { return 10; }
    int Abrangencia() const { return 0; }
  } contexto;
  janela->PreparaDevolucao(TDevolucaoRecebimentoDe<Contexto>(contexto));
  janela->Show();
  db().StartTransaction();
  NoBanco([&](Banco& b) {
    NoDetalhe([&](Detalhe& d) {
      EXPECT_TRUE(d.devolucao);
      d.DBEditBruto->UserType("150,00");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(b.b_modifica);
    EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_BRUTO FROM ZELTA_FIN.WORK_RECEBIMENTO"
                            " WHERE ID_RECEBIMENTO_ANDAMENTO = :ID",
                            {{"ID", static_cast<double>(janela->id_recebimento)}})
                         .AsFloat(),
                     150);
    EXPECT_TRUE(db().InTransaction());
    vcl::UserClick(b.B_OK);
  });
  janela->Q_Titulo->Locate("SEQUENCIAL_TITULO_RECEBER", rtl::Variant(2LL));
  Digita(janela->Edit3, "4");
  vcl::UserClick(janela->b_baixar);
  ASSERT_TRUE(erros.empty()) << erros[0];
  EXPECT_TRUE(db().InTransaction());
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_BRUTO FROM ZELTA_FIN.RECEBIMENTO_TITULO").AsFloat(), 150);
  db().Rollback();
  EXPECT_EQ(Conta("ZELTA_FIN.MOVIMENTO_BANCARIO"), 0);
  EXPECT_EQ(Conta("ZELTA_FIN.RECEBIMENTO_TITULO"), 0);
}

}  // namespace
