// The demo's bank instructions as the title's tab shows them, and the host's routines the
// instructions and the title history read.
#include "finance/receivables/AbaInstrucoesTituloReceber.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"

namespace {

class InstrucoesDemo : public testsupport::DemoDatabaseTest {
 protected:
  InstrucoesDemo() { SetDatabase1(&db()); }
  ~InstrucoesDemo() override { SetDatabase1(nullptr); }
};

TEST_F(InstrucoesDemo, TheInstructionsSentInARemittanceCannotBeRemoved) {
  data::TQuery titulo(&db());
  titulo.SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.* FROM ZELTA_FIN.TITULO_RECEBER T"
      " WHERE EXISTS (SELECT 1 FROM ZELTA_FIN.INSTRUCAO_TITULO I"
      " WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)");
  titulo.Open();
  ASSERT_EQ(titulo.RecordCount(), 1);
  auto* janela = vcl::Create<vcl::TForm>(nullptr);
  janela->SetCaption("Instruções");
  janela->SetClientWidth(900);
  janela->SetClientHeight(240);
  auto* barra = new vcl::TToolBar(janela);
  barra->SetParent(janela);
  barra->SetAlign(vcl::alTop);
  auto* aba = new vcl::TPanel(janela);
  aba->SetParent(janela);
  aba->SetAlign(vcl::alClient);
  aba->SetCaption("");
  THospedeiroInstrucoes h;
  h.Titulo = &titulo;
  TAbaInstrucoesTituloReceber instrucoes(janela, aba, barra, janela, h);
  instrucoes.AbreInstrucoes();
  data::TQuery& q = *instrucoes.Q_Instrucao;
  ASSERT_EQ(q.RecordCount(), 3);
  std::vector<std::string> remessas;
  std::vector<bool> exclui;
  for (q.First(); !q.Eof(); q.Next()) {
    remessas.push_back(q.FieldByName("NUMERO_REMESSA")->AsString());
    exclui.push_back(instrucoes.b_del_instrucao->Enabled());
  }
  EXPECT_EQ(remessas, (std::vector<std::string>{"118", "118", ""}));
  EXPECT_EQ(exclui, (std::vector<bool>{false, false, true}));
  q.First();
  testsupport::Screenshot(*janela, "instrucao_demo");
  janela->Free();
}

TEST_F(InstrucoesDemo, TheHostRoutinesAnswerForTheSessionUser) {
  data::TDatabase& d = db();
  hostdb::Exec(d,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA,"
               " USERNAME) VALUES (9, 'MSILVA')");
  hostdb::Exec(d,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA,"
               " USERNAME) VALUES (10, 'OUTRO')");
  struct TCaso {
    int instrucao;
    long long permissao;
  };
  // Open to everyone, restricted to the user, restricted to someone else.
  for (const TCaso& c : {TCaso{1, 1}, {9, 1}, {10, 0}}) {
    EXPECT_EQ(hostdb::Scalar(d,
                             "SELECT ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:I)"
                             " FROM DUAL",
                             {{"I", c.instrucao}})
                  .AsInteger(),
              c.permissao)
        << c.instrucao;
  }
  EXPECT_EQ(hostdb::Scalar(d, "SELECT COUNT(*) FROM ALL_USERS WHERE USERNAME = 'MSILVA'").AsInteger(), 1);

  const std::int64_t titulo =
      hostdb::Scalar(d, "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER")
          .AsInteger();
  hostdb::Exec(
      d, "INSERT INTO ZELTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO) VALUES (77, 'Simples')");
  hostdb::Exec(d,
               "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
               " CODIGO_CARTEIRA) VALUES (770, 'Carteira simples', 'CO', 77)");
  EXPECT_TRUE(hostdb::Scalar(d, "SELECT ZELTA_FIN.CARTEIRA_ATUAL(-1) FROM DUAL").IsNull());
  hostdb::Exec(d,
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 770"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", titulo}});
  EXPECT_EQ(hostdb::Scalar(d, "SELECT ZELTA_FIN.CARTEIRA_ATUAL(:T) FROM DUAL", {{"T", titulo}})
                .AsInteger(),
            77);

  const char* transacao = "SELECT ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(:T, :K) FROM DUAL";
  EXPECT_TRUE(hostdb::Scalar(d, transacao, {{"T", titulo}, {"K", std::string("BAI")}}).IsNull());
  for (int codigo : {5001, 5003})
    hostdb::Exec(d,
                 "INSERT INTO ZELTA_FIN.TRANSACAO_BAIXA_TITULO (SEQUENCIAL_TITULO_RECEBER,"
                 " TIPO_BAIXA, CODIGO_TRANSACAO) VALUES (:T, 'BAI', :C)",
                 {{"T", titulo}, {"C", codigo}});
  EXPECT_EQ(hostdb::Scalar(d, transacao, {{"T", titulo}, {"K", std::string("BAI")}}).AsInteger(),
            5003);
  EXPECT_TRUE(hostdb::Scalar(d, transacao, {{"T", titulo}, {"K", std::string("PRE")}}).IsNull());
}

}  // namespace
