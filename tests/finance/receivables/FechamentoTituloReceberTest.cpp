// A receivable title of the demo opened as the host's "Título a Receber" opens it, by its
// sequential: looked at and closed, nothing is asked, whatever kind of title it is; a field the
// clerk changed is asked about before it is lost, and "Não" leaves the title as stored.
#include <functional>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "modules/InicioFatmod.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/MenuHost.h"

namespace {

constexpr const char* kGravarTituloReceber = "Dados alterados. Deseja gravar o registro?";

class FechamentoTituloReceber : public FaturamentoTest {
 protected:
  FechamentoTituloReceber() { IniciaFatmod(); }

  // The first title of company 1 that `condicao` picks (0 when the demo has none).
  std::int64_t Titulo(const std::string& condicao) {
    const rtl::Variant v = Scalar(
        "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER T"
        " WHERE T.CODIGO_EMPRESA = 1 AND " +
        condicao);
    return v.IsNull() ? 0 : v.AsInteger();
  }
  // The title typed into the host's prompt; `passos` work its window before "&Sair".
  void Abre(std::int64_t titulo, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passos) {
    bool aberta = false;
    dialogos.AnswerText(std::to_string(titulo));
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& f) {
      aberta = true;
      auto& j = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
      passos(j);
      vcl::UserClick(j.B_Sair);
    });
    testsupport::MenuHost menu;
    menu.Escolhe("Título a Receber");
    EXPECT_TRUE(aberta) << "title " << titulo;
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  std::string Linha(std::int64_t titulo) {
    return Texto(
        "SELECT NUMERO_TITULO || '|' || VALOR || '|' || NVL(OBSERVACAO, '-')"
        "  FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", titulo}});
  }
};

// Each kind of title the demo keeps, looked at and closed: no question, the row as it was.
TEST_F(FechamentoTituloReceber, ATitleOnlyLookedAtClosesWithoutAsking) {
  const struct {
    const char* tipo;
    const char* condicao;
  } casos[] = {
      {"billed", "T.ORIGEM = 'F'"},
      {"typed", "T.ORIGEM <> 'F' AND T.DATA_BAIXA IS NULL"},
      {"settled", "T.DATA_BAIXA IS NOT NULL"},
      {"in another currency", "T.CODIGO_INDICE <> 1"},
      {"awaiting approval", "T.MANUAL = 1 AND T.SITUACAO_APROVACAO = 'P'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const std::int64_t titulo = Titulo(c.condicao);
    ASSERT_NE(titulo, 0) << "the demo has no such title";
    const std::string antes = Linha(titulo);
    Abre(titulo, [](TF_Titulo_Receber_Novo_Detalhe&) {});
    EXPECT_EQ(Linha(titulo), antes);
  }
}

// A remark typed and the window left: asked, and "Não" keeps the stored title.
TEST_F(FechamentoTituloReceber, ARemarkTypedIsAskedAboutAndNoKeepsTheTitle) {
  const std::int64_t titulo = Titulo("T.ORIGEM <> 'F' AND T.DATA_BAIXA IS NULL");
  ASSERT_NE(titulo, 0);
  const std::string antes = Linha(titulo);
  Abre(titulo, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    ASSERT_TRUE(j.DBMemo_Observacao->Enabled());
    vcl::UserTypeChars(j.DBMemo_Observacao, "Cliente pediu segunda via.");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kGravarTituloReceber);
  });
  EXPECT_EQ(Linha(titulo), antes);
}

}  // namespace
