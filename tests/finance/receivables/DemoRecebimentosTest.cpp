// The receipts demo as the clerk finds it: the write-off kinds of all six letters, and the open
// titles of the receipts company received by bank from the receipt window.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

namespace {

class DemoRecebimentos : public testsupport::DemoDatabaseTest {
 protected:
  DemoRecebimentos() {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~DemoRecebimentos() override {
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  std::vector<std::string> erros;
};

TEST_F(DemoRecebimentos, SeisLetrasETitulosRecebidosPorBanco) {
  data::TQuery k(&db());
  k.SetSQLText("SELECT DISTINCT TIPO FROM ZELTA_FIN.TIPO_BAIXA WHERE RECEBER = 1 ORDER BY TIPO");
  k.Open();
  std::string letras;
  for (; !k.Eof(); k.Next()) letras += k.FieldByName("TIPO")->AsString();
  EXPECT_EQ(letras, "BCDFNV");

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Recebimento_Titulo> j(vcl::Create<TF_Recebimento_Titulo>(nullptr));
  j->Show();
  const std::string empresa = "(" + std::to_string(hostdb::kEmpresaRecebimentos) + ")";
  for (int i = 0; i < j->DBLookupComboBox1->Items()->Count(); ++i)
    if (j->DBLookupComboBox1->Items()->Get(i).starts_with(empresa)) {
      j->DBLookupComboBox1->UserSelect(i);
      break;
    }
  ASSERT_EQ(j->Local(), hostdb::kEmpresaRecebimentos);
  j->ComboBox1->UserSelect(3);  // "Período"
  maos::Data(j->DataInicial, rtl::DateOf(db().Now()) - 30);
  maos::Data(j->DataFinal, rtl::DateOf(db().Now()) + 60);
  vcl::UserClick(j->b_executa);
  data::TQuery& t = *j->Q_Titulo;
  std::vector<std::string> numeros;
  for (t.First(); !t.Eof(); t.Next()) {
    numeros.push_back(t.FieldByName("NUMERO_TITULO")->AsString());
    j->DBGrid3->SelectedRows().Toggle(t.GetBookmark(), true);
  }
  std::sort(numeros.begin(), numeros.end());
  EXPECT_EQ(numeros, (std::vector<std::string>{"RP-0001", "RP-0002", "RP-0003", "RP-0004"}));
  // The kind enables "Baixar" once it is left.
  maos::Digita(j->Edit3, "1");
  dialogos.Modal("F_Recebimento_Titulo_Banco", [&](vcl::TForm& f) {
    auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
    EXPECT_EQ(b.Edit_Documento->Text(), "DIVERSOS");
    EXPECT_EQ(b.Label_Historico->Caption(), "LIQUIDAÇÃO DE COBRANÇA");
    EXPECT_FALSE(b.Edit_Conta->Text().empty());
    vcl::UserClick(b.B_OK);
  });
  vcl::UserClick(j->b_baixar);
  ASSERT_TRUE(erros.empty()) << erros[0];
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_FIN.RECEBIMENTO_TITULO R"
                           " JOIN ZELTA_FIN.MOVIMENTO_BANCARIO M"
                           "   ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO"
                           " WHERE M.CODIGO_EMPRESA = :E AND M.ORIGEM = 'R'",
                           {{"E", hostdb::kEmpresaRecebimentos}})
                .AsInteger(),
            4);
}

}  // namespace
