// The bank-instruction window for many titles, driven as a clerk drives it: a species change
// with its local company and account, one answer for several marked titles, the company's
// instruction limit, the confirmation in one transaction, and returns mode with the return's
// pre-sets and its closing check. One host database for the whole program.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Instrucao_Titulo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/StandIns.h"
#include "platform/data/Session.h"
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

struct TDevolucaoTeste : TDevolucaoInstrucao {
  int tipo = 0, liquidacao = 1, indicador = 0;
  std::string composicao = "N";
  double totalDesconto = 0, totalGeral = 0;
  int Tipo() const override { return tipo; }
  int Liquidacao() const override { return liquidacao; }
  bool Classificacao() const override { return false; }
  int Indicador() const override { return indicador; }
  std::string Composicao() const override { return composicao; }
  double TotalDesconto() const override { return totalDesconto; }
  double TotalDesconto2() const override { return 0; }
  double TotalValorIcmsSt() const override { return 0; }
  double TotalGeral() const override { return totalGeral; }
  double DescontoSobrepreco() const override { return 0; }
  rtl::Variant Parametro(const std::string& coluna) const override {
    if (coluna == "codigo_instrucao_integral") return rtl::Variant(2LL);
    if (coluna == "instrucao_integral_deposito") return rtl::Variant(2LL);
    return rtl::Variant();
  }
  rtl::Variant SequencialPedido() const override { return rtl::Variant(700LL); }
  rtl::Variant IdDevolucaoPedido() const override { return rtl::Variant(91LL); }
};

class InstrucaoTitulo : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    data::TDatabase& db = host_->Db();
    auto exec = [&db](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110')");
    exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ)"
        " VALUES (3, 'Vale do Taquari Filial Lajeado', '87412356000382')");
    exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    exec("INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_MORA, CALCULO_MULTA) VALUES ('', '')");
    exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (10,"
        " 'Supermercados Serrano Ltda')");
    for (auto [codigo, descricao, campo, complemento, tipo] :
         {std::tuple{40, "ALTERAÇÃO DE ESPÉCIE DE COBRANÇA", "I", 1, "C"},
          std::tuple{6, "ALTERAÇÃO DE VENCIMENTO", "", 1, "D"},
          std::tuple{2, "CONCESSÃO DE ABATIMENTO", "", 1, "N"},
          std::tuple{0, "ENTRADA DE TÍTULO", "", 0, ""}})
      exec(
          "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
          " CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (:C, :D, :M, :P, :T)",
          {{"C", codigo},
           {"D", std::string(descricao)},
           {"M", std::string(campo)},
           {"P", complemento},
           {"T", std::string(tipo)}});
    exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
        " CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA)"
        " VALUES (7, 'COBRANÇA BRADESCO', 'CO', 237, 0.33, 2, 0)");
    exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (8, 'CARTEIRA', 'CA')");
    exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (9, 'COBRANÇA SEM BANCO', 'CO')");
    exec(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
        " COMPLEMENTO, GERA_REMESSA) VALUES (1, 'REMESSA DE TÍTULO', 0, 1)");
    for (auto [chave, codigo, descricao, remessa] :
         {std::tuple{50, "DUP", "DUPLICATA", 1}, std::tuple{51, "NP", "NOTA PROMISSÓRIA", 1},
          std::tuple{52, "CH", "CHEQUE", 0}})
      exec(
          "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
          " DESCRICAO, REMESSA_BANCARIA) VALUES (:S, :C, :D, :R)",
          {{"S", chave},
           {"C", std::string(codigo)},
           {"D", std::string(descricao)},
           {"R", remessa}});
    exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BANCO BRADESCO S.A.')");
    exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (20, 237, '0057', 'ESTRELA')");
    for (auto [conta, numero, empresa] :
         {std::tuple{200, "12345", 1}, std::tuple{201, "67890", 1}, std::tuple{202, "55555", 3}})
      exec(
          "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
          " SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA) VALUES (:C, 237, 20, :N,"
          " :D, :E)",
          {{"C", conta},
           {"N", std::string(numero)},
           {"D", "COBRANÇA " + std::string(numero)},
           {"E", empresa}});
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  InstrucaoTitulo() {
    SetDatabase1(&db());
    for (const char* t :
         {"ZELTA_FIN.INSTRUCAO_TITULO", "ZELTA_FIN.TITULO_RECEBER",
          "ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZELTA.CLAUSULA_IN",
          "ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO", "ZELTA_VEN.ITEM_ROMANEIO", "ZELTA_VEN.ROMANEIO"})
      Exec(std::string("DELETE FROM ") + t);
    // Three open titles of bank 341 and origin "D"; one of another company.
    for (auto [titulo, valor, empresa] : {std::tuple{1, 1000.0, 1}, std::tuple{2, 2000.0, 1},
                                          std::tuple{3, 3000.0, 1}, std::tuple{4, 400.0, 3}})
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, CODIGO_BANCO, ORIGEM, MULTA, MORA_DIARIA,"
          " CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (:T, :E, :E, :N, :V, 341, 'D', 1, 1, 10,"
          " :D)",
          {{"T", titulo},
           {"E", empresa},
           {"N", "DUP-00" + std::to_string(titulo)},
           {"V", valor},
           {"D", rtl::EncodeDate(2026, 4, titulo)}});
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_COBRANCA = NULL");
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    janela.reset(vcl::Create<TF_Instrucao_Titulo>(nullptr));
  }
  ~InstrucaoTitulo() override {
    janela.reset();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  // The window shown, the rebate instruction chosen, the search set to one title number.
  void BuscaPorNumero(const std::string& numero) {
    janela->Show();
    Digita(janela->edInstrucao, "2");
    janela->cbColuna->UserSelect(1);    // the number
    janela->cbOperador->UserSelect(3);  // "="
    Sobre(janela->edPalavra, numero);
  }
  void Marca(std::initializer_list<long long> titulos) {
    for (long long t : titulos) {
      ASSERT_TRUE(janela->Q_Titulo->Locate("Chave", rtl::Variant(t)));
      janela->grdTitulo->SelectedRows().Toggle(janela->Q_Titulo->GetBookmark(), true);
    }
  }
  std::string Linhas() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO,"
        " OBSERVACAO, SEQ_CONTA_CORRENTE FROM ZELTA_FIN.INSTRUCAO_TITULO"
        " ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next())
      s += q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + ":" +
           q.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsString() + ":" +
           q.FieldByName("COMPLEMENTO")->AsString() + ":" +
           q.FieldByName("OBSERVACAO")->AsString() + ":" +
           q.FieldByName("SEQ_CONTA_CORRENTE")->AsString() + ";";
    return s;
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Instrucao_Titulo> janela;
  std::vector<std::string> erros;
};


TEST_F(InstrucaoTitulo, TrocaDeEspecieComEmpresaLocalEContaEmUmaTransacao) {
  TF_Instrucao_Titulo& j = *janela;
  j.Show();
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 4);
  EXPECT_EQ(rtl::UpperCase(j.cbColuna->Text()), "FAVORECIDO");
  EXPECT_EQ(j.cbOperador->Text(), "Contendo");
  EXPECT_FALSE(j.B_Confirmar->Enabled());
  Digita(j.edInstrucao, "40");
  EXPECT_EQ(j.lbInstrucao->Caption(), "ALTERAÇÃO DE ESPÉCIE DE COBRANÇA");
  EXPECT_TRUE(j.edEspecie->Enabled());
  Digita(j.edEspecie, "7");
  EXPECT_TRUE(j.pnConta->Visible());
  EXPECT_TRUE(j.pnMultaMora->Visible());
  EXPECT_EQ(j.lbMora->Caption(), "0,33");
  EXPECT_EQ(j.lbMulta->Caption(), "2,00");
  // The account checks, in order.
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Informe a Empresa Local!");
  EXPECT_FALSE(j.VerificaConta(false));
  EXPECT_EQ(dialogos.Shown().back().caption, ".:: Atenção ::.");
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Empresa Local não cadastrada!");
  Digita(j.edEmpresaLocal, "55");
  EXPECT_EQ(j.ActiveControl(), j.edEmpresaLocal);
  Digita(j.edEmpresaLocal, "1");
  EXPECT_EQ(j.lbEmpresaLocal->Caption(), "Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 3);  // the local company's titles
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Conta Corrente não Informada!");
  EXPECT_FALSE(j.VerificaConta(false));
  Sobre(j.edConta, "55555");
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                  "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
  EXPECT_FALSE(j.VerificaConta(false));
  // From the button both accounts of the local company are offered.
  dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
    EXPECT_EQ(p.Query->RecordCount(), 2);
    ASSERT_TRUE(p.Query->Locate("Chave", rtl::Variant(201LL)));
    vcl::UserClick(p.B_OK);
  });
  vcl::UserClick(j.b_conta);
  EXPECT_EQ(j.edConta->Text(), "67890");
  EXPECT_EQ(j.lbBanco->Caption(), "237 - BANCO BRADESCO S.A.");
  EXPECT_EQ(j.lbAgencia->Caption(), "0057 - ESTRELA");
  // One title: the species code as complement, "." as observation, no dialog.
  ASSERT_TRUE(j.Q_Titulo->Locate("Chave", rtl::Variant(1LL)));
  vcl::UserClick(j.B_Adiciona);
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_EQ(j.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), "7");
  EXPECT_EQ(j.lbTotal->Caption(), "1000,00");
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 2);  // the title left the list
  testsupport::Screenshot(j, "instrucao_titulo");
  // A failed insert leaves nothing: the key the line takes is already used.
  const long long proxima =
      Scalar("SELECT ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL FROM DUAL").AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (:C, 4, 2)",
      {{"C", proxima + 1}});
  vcl::UserClick(j.B_Confirmar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);  // the pending list stays
  EXPECT_EQ(Linhas(), "4:2:::;");
  EXPECT_EQ(Scalar("SELECT MULTA FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                .AsFloat(),
            1);
  // Confirmed: the instruction written and the fine and interest of bank 237's species.
  Exec("DELETE FROM ZELTA_FIN.INSTRUCAO_TITULO");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Operação confirmada !");
  vcl::UserClick(j.B_Confirmar);
  EXPECT_EQ(Linhas(), "1:40:7:.:201;");
  EXPECT_EQ(rtl::FormatFloat("0.00", Scalar("SELECT MORA_DIARIA FROM ZELTA_FIN.TITULO_RECEBER"
                                            " WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                                         .AsFloat()),
            "3,30");
  EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
  EXPECT_EQ(j.edInstrucao->Text(), "");
  EXPECT_FALSE(j.pnConta->Visible());
  EXPECT_FALSE(j.B_Confirmar->Enabled());
}

TEST_F(InstrucaoTitulo, DoisMarcadosPerguntamUmaVezELimiteDaEmpresa) {
  TF_Instrucao_Titulo& j = *janela;
  j.Show();
  Digita(j.edInstrucao, "6");
  EXPECT_FALSE(j.edEspecie->Enabled());
  Marca({2, 3});
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
    EXPECT_EQ(d.edComplemento->EditMask(), "99/99/0000");
    EXPECT_FALSE(d.dtData->Enabled());
    d.edComplemento->UserType("31/02/2026");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Data inválida. Por favor, verifique!");
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(f.ModalResult(), vcl::mrNone);
    Sobre(d.edComplemento, "30/04/2026");
    d.meObservacao->UserType("Prorrogado a pedido do cliente");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(j.B_Adiciona);
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_EQ(j.Q_Instrucao->RecordCount(), 2);
  for (j.Q_Instrucao->First(); !j.Q_Instrucao->Eof(); j.Q_Instrucao->Next()) {
    EXPECT_EQ(j.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), "30/04/2026");
    EXPECT_EQ(j.Q_Instrucao->FieldByName("OBSERVACAO")->AsString(),
              "Prorrogado a pedido do cliente");
    EXPECT_TRUE(j.Q_Instrucao->FieldByName("ID_ESPECIE_COBRANCA")->IsNull());
  }
  EXPECT_EQ(j.lbTotal->Caption(), "5000,00");
  // "Remove" takes exactly the current line and its value.
  j.Q_Instrucao->First();
  vcl::UserClick(j.B_Remove);
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_EQ(j.lbTotal->Caption(), rtl::FormatFloat("0.00", 5000 - 2000));
  // A sort by a field of the list; anything else is refused.
  j.OrdenaTitulos("Valor");
  EXPECT_NE(j.Q_Titulo->SQL().Text().find("ORDER BY \"Valor\""), std::string::npos);
  j.OrdenaTitulos("Valor\" DESC, (SELECT 1");
  EXPECT_EQ(j.Q_Titulo->SQL().Text().find("SELECT 1"), std::string::npos);
  // A company limit of 0 offers only codes up to 0.
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_COBRANCA = 0");
  dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
    p.Query->ParamByName("WordSearch")->SetAsString("%");
    p.Query->Open();
    EXPECT_EQ(p.Query->RecordCount(), 1);
    EXPECT_EQ(p.Query->FieldByName("Código")->AsInteger(), 0);
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(j.b_instrucao);
  EXPECT_TRUE(erros.empty());
}

TEST_F(InstrucaoTitulo, PesquisarEIncluirAcumulaOsTitulosAchados) {
  TF_Instrucao_Titulo& j = *janela;
  BuscaPorNumero("DUP-003");
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
    d.edComplemento->UserType("-5");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Não são permitidos valores negativos!");
    vcl::UserClick(d.B_OK);
    Sobre(d.edComplemento, "15");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(j.B_PesquisarIncluir);
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_EQ(j.Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 3);
  EXPECT_TRUE(j.Q_Titulo->IsEmpty());  // the one found is pending now
  // A second search adds its title to those found before.
  Sobre(j.edPalavra, "DUP-002");
  dialogos.Modal("F_Instrucao_Titulo_Detalhe",
                 [&](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
  vcl::UserClick(j.B_PesquisarIncluir);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0").AsInteger(), 2);
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 1);
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);  // Cancel drops the line
  EXPECT_TRUE(erros.empty());
}

TEST_F(InstrucaoTitulo, PeriodoDeVencimentoIncluiOUltimoDia) {
  TF_Instrucao_Titulo& j = *janela;
  j.Show();
  vcl::UserClick(j.cbPeriodo);
  EXPECT_TRUE(j.dtInicial->Visible());
  maos::Data(j.dtInicial, rtl::EncodeDate(2026, 4, 2));
  maos::Data(j.dtFinal, rtl::EncodeDate(2026, 4, 3));
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_VENCIMENTO + 0.5"
      " WHERE SEQUENCIAL_TITULO_RECEBER = 3");
  vcl::UserClick(j.B_Pesquisar);
  std::vector<long long> chaves;
  for (j.Q_Titulo->First(); !j.Q_Titulo->Eof(); j.Q_Titulo->Next())
    chaves.push_back(j.Q_Titulo->FieldByName("Chave")->AsInteger());
  std::sort(chaves.begin(), chaves.end());
  EXPECT_EQ(chaves, (std::vector<long long>{2, 3}));
  testsupport::Screenshot(j, "instrucao_titulo_periodo");
  EXPECT_TRUE(erros.empty());
}

TEST_F(InstrucaoTitulo, PastasFechadasListamTitulosDeCargasBaixadasAindaNaoRemetidos) {
  // Title, title species, collection species, load settled: 1 and 3 qualify; 2 already has an
  // instruction that goes in a remittance; 4 is a cheque; 5 is on a load still open; 6 is
  // collected in wallet.
  Exec(
      "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_BAIXA)"
      " VALUES (900, 1, :D, :D)",
      {{"D", rtl::EncodeDate(2026, 3, 20)}});
  Exec(
      "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA)"
      " VALUES (901, 1, :D)",
      {{"D", rtl::EncodeDate(2026, 3, 21)}});
  for (auto [titulo, especie, cobranca, romaneio] :
       {std::tuple{1, 50, 7, 900}, std::tuple{2, 50, 7, 900}, std::tuple{3, 51, 7, 900},
        std::tuple{4, 52, 7, 900}, std::tuple{5, 50, 7, 901}, std::tuple{6, 50, 8, 900}}) {
    if (titulo > 4)
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, CODIGO_CLIENTE)"
          " VALUES (:T, 1, 1, :N, 100, 10)",
          {{"T", titulo}, {"N", "DUP-00" + std::to_string(titulo)}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = :E,"
        " ID_ESPECIE_COBRANCA = :C WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"E", especie}, {"C", cobranca}, {"T", titulo}});
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (:T, :T, :P)",
        {{"T", titulo}, {"P", 800 + titulo}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_PEDIDO) VALUES (:T, :R, :P)",
        {{"T", titulo}, {"R", romaneio}, {"P", 800 + titulo}});
  }
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (1, 2, 1)");
  // An instruction that does not go to the bank does not take a title out.
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (2, 3, 6)");
  TF_Instrucao_Titulo& j = *janela;
  j.Show();
  auto chaves = [&j] {
    std::vector<long long> c;
    for (j.Q_Titulo->First(); !j.Q_Titulo->Eof(); j.Q_Titulo->Next())
      c.push_back(j.Q_Titulo->FieldByName("Chave")->AsInteger());
    std::sort(c.begin(), c.end());
    return c;
  };
  EXPECT_FALSE(j.cbEspecieTitulo->Visible());
  vcl::UserClick(j.cbPastasFechadas);
  EXPECT_TRUE(j.cbEspecieTitulo->Visible());
  EXPECT_FALSE(j.cbEspecieTitulo->Checked());
  EXPECT_FALSE(j.edEspecieTitulo->Enabled());
  EXPECT_FALSE(j.b_especieTitulo->Enabled());
  vcl::UserClick(j.B_Pesquisar);
  EXPECT_EQ(chaves(), (std::vector<long long>{1, 3}));
  ASSERT_TRUE(j.Q_Titulo->Locate("Chave", rtl::Variant(3LL)));
  EXPECT_EQ(j.Q_Titulo->FieldByName("Especie")->AsString(), "NP");
  EXPECT_EQ(j.Q_Titulo->FieldByName("Favorecido")->AsString(), "Supermercados Serrano Ltda");
  // "Período" and the closed folders exclude each other.
  vcl::UserClick(j.cbPeriodo);
  EXPECT_FALSE(j.cbPastasFechadas->Checked());
  EXPECT_FALSE(j.cbEspecieTitulo->Visible());
  vcl::UserClick(j.cbPastasFechadas);
  EXPECT_FALSE(j.cbPeriodo->Checked());
  EXPECT_FALSE(j.dtInicial->Visible());
  // Narrowed to one title species, looked up by its search.
  vcl::UserClick(j.cbEspecieTitulo);
  EXPECT_TRUE(j.edEspecieTitulo->Enabled());
  EXPECT_EQ(j.edEspecieTitulo->Color(), vcl::clWindow);
  dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
    ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant("NP")));
    EXPECT_EQ(p.Query->FieldByName("Descrição")->AsString(), "NOTA PROMISSÓRIA");
    vcl::UserClick(p.B_OK);
  });
  vcl::UserKey(j.edEspecieTitulo, vcl::VK_F3);
  EXPECT_EQ(j.edEspecieTitulo->Text(), "NP");
  EXPECT_EQ(j.lbEspecieTitulo->Caption(), "NOTA PROMISSÓRIA");
  vcl::UserClick(j.B_Pesquisar);
  EXPECT_EQ(chaves(), (std::vector<long long>{3}));
  Digita(j.edEspecieTitulo, "DUP");
  EXPECT_EQ(j.lbEspecieTitulo->Caption(), "DUPLICATA");
  vcl::UserClick(j.B_Pesquisar);
  EXPECT_EQ(chaves(), (std::vector<long long>{1}));
  // Money as the clerk reads it.
  EXPECT_EQ(j.Q_Titulo->FieldByName("Valor")->DisplayText(), "1.000,00");
  EXPECT_EQ(j.Q_Titulo->FieldByName("VALOR_ABERTO")->DisplayText(), "1.000,00");
  testsupport::Screenshot(j, "instrucao_titulo_pastas");
  // The list stays over the closed folders while lines are added and removed.
  Digita(j.edInstrucao, "0");
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
    EXPECT_EQ(d.edComplemento->Text(), ".");
    EXPECT_FALSE(d.edComplemento->Enabled());
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(j.B_Adiciona);
  EXPECT_TRUE(j.Q_Titulo->IsEmpty());
  vcl::UserClick(j.B_Remove);
  EXPECT_EQ(chaves(), (std::vector<long long>{1}));
  EXPECT_TRUE(erros.empty());
}

TEST_F(InstrucaoTitulo, TeclasDosMenusDaJanelaEDoDetalhe) {
  TF_Instrucao_Titulo& j = *janela;
  j.Show();
  Digita(j.edInstrucao, "6");
  ASSERT_TRUE(j.Q_Titulo->Locate("Chave", rtl::Variant(2LL)));
  // Esc in the detail cancels the line; Insert confirms it.
  dialogos.Modal("F_Instrucao_Titulo_Detalhe",
                 [&](vcl::TForm& f) { vcl::UserKey(&f, vcl::VK_ESCAPE); });
  vcl::UserKey(j.grdTitulo, vcl::VK_INSERT);
  EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
    d.edComplemento->UserType("30/04/2026");
    vcl::UserKey(d.edComplemento, vcl::VK_INSERT);
  });
  vcl::UserKey(j.grdTitulo, vcl::VK_INSERT);
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_EQ(j.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), "30/04/2026");
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 3);
  // Ctrl+Del takes the line back; with none left the item does nothing.
  vcl::UserKey(j.grdInstrucao, vcl::VK_DELETE, vcl::ssCtrl);
  EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 4);
  EXPECT_FALSE(j.B_Remove->Enabled());
  vcl::UserKey(j.grdInstrucao, vcl::VK_DELETE, vcl::ssCtrl);
  EXPECT_EQ(j.lbTotal->Caption(), "0,00");
  EXPECT_TRUE(erros.empty());
}

// Two clerks on two connections: each one's gathered titles are its session's own, and a title
// the other clerk settles after it was listed stops the confirmation with nothing written.
TEST_F(InstrucaoTitulo, OutroCaixaLiquidaOTituloAntesDaConfirmacao) {
  TF_Instrucao_Titulo& j = *janela;
  BuscaPorNumero("DUP-001");
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    static_cast<TF_Instrucao_Titulo_Detalhe&>(f).edComplemento->UserType("10");
    vcl::UserClick(static_cast<TF_Instrucao_Titulo_Detalhe&>(f).B_OK);
  });
  vcl::UserClick(j.B_PesquisarIncluir);
  ASSERT_EQ(j.Q_Instrucao->RecordCount(), 1);

  auto segunda = std::make_unique<data::TDatabase>();
  segunda->Params().SetValue("DATABASE NAME", db().GetSession().Location());
  segunda->Params().SetValue("USER NAME", "RSOUZA");
  segunda->Open();
  segunda->SetClock([] { return host_->Clock(); });
  hostdb::RegisterStandIns(*segunda);
  SetDatabase1(segunda.get());
  {
    std::unique_ptr<TF_Instrucao_Titulo> outra(vcl::Create<TF_Instrucao_Titulo>(nullptr));
    outra->Show();  // empties this session's gathered keys only
    EXPECT_EQ(hostdb::Scalar(*segunda, "SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0")
                  .AsInteger(),
              0);
    EXPECT_EQ(outra->Q_Titulo->RecordCount(), 4);
  }
  segunda->StartTransaction();
  hostdb::Exec(*segunda,
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = :D"
               " WHERE SEQUENCIAL_TITULO_RECEBER = 1",
               {{"D", rtl::EncodeDate(2026, 3, 16)}});
  segunda->Commit();
  SetDatabase1(&db());
  segunda->Close();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0").AsInteger(), 1);

  vcl::UserClick(j.B_Confirmar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0],
            "O título DUP-001 foi liquidado ou excluído por outro usuário. Nenhuma instrução foi"
            " gravada.");
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(InstrucaoTitulo, DevolucaoPreDefineInstrucaoComplementoEFechamento) {
  for (int titulo : {1, 2})
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (:T, :T, 700)",
        {{"T", titulo}});
  TDevolucaoTeste d;
  d.tipo = 1;
  d.liquidacao = 0;
  d.totalGeral = 1500;  // beyond title 1's open value
  d.totalDesconto = 900;
  TF_Instrucao_Titulo& j = *janela;
  // As the returns wizard opens it.
  j.devolucao = true;
  j.dadosDevolucao = &d;
  j.Q_Titulo->Close();
  j.Q_Titulo->SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\","
      " T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO,"
      " T.NUMERO_TITULO_BANCO, 'SERRANO' \"Favorecido\","
      " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
      " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      " AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  j.Q_Titulo->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(700);
  j.Q_Titulo->Open();
  j.Show();
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 2);
  // A species not sent electronically, a partial return of kind 1: the partial deposit
  // instruction is not set, the integral one is what the double answers for a settlement 1.
  d.liquidacao = 1;
  Digita(j.edInstrucao, "40");
  Digita(j.edEspecie, "8");
  EXPECT_EQ(j.edInstrucao->Text(), "2");
  EXPECT_EQ(j.lbInstrucao->Caption(), "CONCESSÃO DE ABATIMENTO");
  d.liquidacao = 0;
  j.edEspecie->SetEnabled(false);
  ASSERT_TRUE(j.Q_Titulo->Locate("Chave", rtl::Variant(1LL)));
  dialogos.Modal("F_Instrucao_Titulo_Detalhe", [&](vcl::TForm& f) {
    auto& dd = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
    // The return's total is above the title's open value: capped.
    EXPECT_EQ(dd.edComplemento->Text(), "1000");
    vcl::UserClick(dd.B_OK);
  });
  vcl::UserClick(j.B_Adiciona);
  EXPECT_EQ(dialogos.Pending(), 0);
  // Inside the wizard's transaction.
  db().StartTransaction();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Operação confirmada !");
  vcl::UserClick(j.B_Confirmar);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO"
                   " WHERE ID_DEVOLUCAO_PEDIDO = 91")
                .AsInteger(),
            1);
  EXPECT_EQ(j.Q_Titulo->RecordCount(), 1);  // the instructed title left the list
  // Closing: 1000 instructed against a return of 900; No deletes the order's instructions.
  d.liquidacao = 1;
  d.tipo = 0;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Valor da Instrução (R$ 1.000,00) não confere com o Valor Total da Devolução"
                  " (R$ 900,00). Deseja Continuar!");
  EXPECT_FALSE(j.FechaDevolucao());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO").AsInteger(), 0);
  db().Rollback();
  EXPECT_TRUE(erros.empty());
}

}  // namespace
