// The observation editor of the e-document managers, driven through a small stand-in manager
// that hands over the selected documents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "billing/run/U_eDocObservacao.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/Screenshot.h"

namespace {

// The manager's side: the selection queries the editor asks for.
class GerenciadorTeste : public IImplementsEdoc {
 public:
  explicit GerenciadorTeste(data::TDatabase& db) : db_(db) {}
  void parametroControleDataFaturamento(int, const std::string&, int) override {}
  void gerenciarRomaneio() override {}
  void gerenciarCTe() override {}
  void gerenciarMDFe() override {}
  void gerenciarViagem() override {}
  void gerenciarNFSe(int) override {}
  void gerenciarOrdemCompra(int) override {}
  TNFe gerenciarNFe(int) override { return {}; }
  void fncSetIdentificador(const std::string&) override {}
  void fncSetEmitenteCTe(double) override {}
  data::TQuery* selecionarNFe() override { return Abre(nfe, "ID_NOTA_FISCAL"); }
  data::TQuery* selecionarCTe() override { return Abre(cte, "ID_CTE"); }

  std::vector<std::int64_t> nfe, cte;

 private:
  data::TQuery* Abre(const std::vector<std::int64_t>& chaves, const std::string& coluna) {
    std::string sql;
    for (std::int64_t c : chaves)
      sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT ") + std::to_string(c) +
             " " + coluna + " FROM DUAL";
    selecao_ = std::make_unique<data::TQuery>(&db_);
    selecao_->SetSQLText(sql + " ORDER BY 1");
    selecao_->Open();
    return selecao_.get();
  }
  data::TDatabase& db_;
  std::unique_ptr<data::TQuery> selecao_;
};

class EdocObservacao : public testsupport::HostDatabaseTest {
 protected:
  EdocObservacao() : gerenciador(db()) {
    SetDatabase1(&db());
    for (int i = 0; i < 2; ++i) {
      hostdb::Exec(db(),
                   "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL,"
                   " OBSERVACOES_CORPO) VALUES (:N, :ID, :O)",
                   {{"N", 880001 + i}, {"ID", 770001 + i}, {"O", std::string(i ? "Segunda" : "Primeira")}});
      hostdb::Exec(db(),
                   "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)"
                   " VALUES (:N, :ID)",
                   {{"N", 880001 + i}, {"ID", 770001 + i}});
      hostdb::Exec(db(), "INSERT INTO ZELTA_FIS.CTE (ID_CTE) VALUES (:ID)", {{"ID", 660001 + i}});
    }
    texto = std::make_unique<data::TQuery>(&db());
    texto->SetSQLText(
        "SELECT OBSERVACOES_CORPO OBSERVACOES FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 770001");
    texto->SetCachedUpdates(true);
    texto->Open();
    fonte = std::make_unique<data::TDataSource>();
    fonte->SetDataSet(texto.get());
  }
  ~EdocObservacao() override { SetDatabase1(nullptr); }

  // Opens the editor as a manager does and answers it with `passo`.
  void Edita(const std::string& tipo, const std::string& situacao,
             std::function<void(TF_eDocObservacao&)> passo) {
    auto* d = vcl::Create<TF_eDocObservacao>(nullptr);
    d->prc_set_situacaoDocumento(situacao);
    d->prc_set_tipoObservacao(tipo);
    d->prc_set_database(&db());
    d->prc_set_dsObservacoes(fonte.get());
    d->prc_set_telaEdoc(&gerenciador);
    dialogos.Modal("F_eDocObservacao", [&](vcl::TForm& f) { passo(static_cast<TF_eDocObservacao&>(f)); });
    d->ShowModal();
    d->Free();
  }
  std::string Texto(const std::string& sql) {
    rtl::Variant v = hostdb::Scalar(db(), sql);
    return v.IsNull() ? "<null>" : v.AsString();
  }

  GerenciadorTeste gerenciador;
  std::unique_ptr<data::TQuery> texto;
  std::unique_ptr<data::TDataSource> fonte;
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(EdocObservacao, WritesTheTextIntoEverySelectedDocumentOfItsKind) {
  struct Caso {
    const char* tipo;
    const char* consulta;  // what the first and second documents hold afterwards
  };
  const Caso casos[] = {
      {"ns", "SELECT MIN(OBSERVACOES_CORPO) || '|' || MAX(OBSERVACOES_CORPO) FROM ZELTA_MAT.NOTA_SAIDA"
             " WHERE ID_NOTA_FISCAL IN (770001, 770002)"},
      {"ne", "SELECT MIN(OBSERVACOES_ADICIONAIS) || '|' || MAX(OBSERVACOES_ADICIONAIS)"
             " FROM ZELTA_MAT.NOTA_ENTRADA WHERE ID_NOTA_FISCAL IN (770001, 770002)"},
      {"ct", "SELECT MIN(OBSERVACOES_GERAIS) || '|' || MAX(OBSERVACOES_GERAIS) FROM ZELTA_FIS.CTE"
             " WHERE ID_CTE IN (660001, 660002)"},
  };
  gerenciador.nfe = {770001, 770002};
  gerenciador.cte = {660001, 660002};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    const std::string doc = std::string(c.tipo) == "ct" ? "CTe" : "NFe";
    Edita(c.tipo, "A", [&](TF_eDocObservacao& d) {
      EXPECT_EQ(d.DBMemo1->Text(), "Primeira");
      EXPECT_FALSE(d.DBMemo1->ReadOnly());
      EXPECT_EQ(d.DBMemo1->SelStart(), 8);  // after "Primeira", ready to add to it
      testsupport::Screenshot(d, "F_eDocObservacao");
      vcl::UserKey(d.DBMemo1, 'A', vcl::ssCtrl);  // the clerk replaces the whole text
      d.DBMemo1->UserType("Entrega pela doca 3");
      dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes,
                      "Existe mais de uma " + doc + " selecionada");
      vcl::UserClick(d.B_Grava);
    });
    EXPECT_EQ(Texto(c.consulta), "Entrega pela doca 3|Entrega pela doca 3");
    texto->CancelUpdates();
  }
}

TEST_F(EdocObservacao, NoWritesNothingAndAFailureRollsBackAll) {
  gerenciador.nfe = {770001, 770002};
  Edita("ns", "C", [&](TF_eDocObservacao& d) {
    EXPECT_TRUE(d.DBMemo1->ReadOnly());
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrNo, "Existe mais de uma NFe");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT MAX(OBSERVACOES_CORPO) FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 770002"),
            "Segunda");
  // The second write breaks a unique index the test adds: the first one is rolled back too.
  hostdb::Exec(db(),
               "CREATE UNIQUE INDEX ZELTA_MAT.IX_TESTE_OBSERVACAO ON ZELTA_MAT.NOTA_SAIDA"
               " (OBSERVACOES_CORPO)");
  Edita("ns", "A", [&](TF_eDocObservacao& d) {
    d.DBMemo1->UserType(" alterada");
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Existe mais de uma NFe");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Problemas ao gravar Observações!\r");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT MIN(OBSERVACOES_CORPO) || '|' || MAX(OBSERVACOES_CORPO)"
                  " FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL IN (770001, 770002)"),
            "Primeira|Segunda");
  EXPECT_NE(dialogos.Shown().back().text.find("ORA-"), std::string::npos);
  EXPECT_FALSE(db().InTransaction());
}

}  // namespace
