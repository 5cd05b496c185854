// The vertical record grid: one row per field of the current record, hidden rows left out,
// a row's pattern over the field's own, and the values following the dataset as it moves,
// changes and closes.
#include <gtest/gtest.h>

#include "platform/vcl/Forms.h"
#include "platform/vcl/cxVGrid.h"

using namespace vcl;

namespace {

class CxVGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    tabela.FieldDefs().Add("CODIGO", data::ftInteger);
    tabela.FieldDefs().Add("ALIQUOTA", data::ftFloat);
    tabela.FieldDefs().Add("INICIO", data::ftDateTime);
    tabela.FieldDefs().Add("NOME", data::ftString, 60);
    tabela.CreateDataSet();
    struct {
      int codigo;
      double aliquota;
      const char* nome;
    } const linhas[] = {{1, 12, "COMPRA DE INSUMOS"}, {2, 1234.5, "TRANSFERÊNCIA"}};
    for (const auto& l : linhas) {
      tabela.Append();
      tabela.FieldByName("CODIGO")->SetAsInteger(l.codigo);
      tabela.FieldByName("ALIQUOTA")->SetAsFloat(l.aliquota);
      tabela.FieldByName("INICIO")->SetAsDateTime(rtl::EncodeDateTime(2026, 3, l.codigo, 8, 5, 0));
      tabela.FieldByName("NOME")->SetAsString(l.nome);
      tabela.Post();
    }
    tabela.First();
    fonte.SetDataSet(&tabela);
    grade = new TcxDBVerticalGrid(form);
    grade->SetParent(form);
    grade->SetBounds(0, 0, 300, 200);
    grade->AddRow("Código", "CODIGO");
    grade->AddRow("Alíquota", "ALIQUOTA", ",0.00;-,0.00");
    grade->AddRow("Início", "INICIO", "dd/mm/yyyy hh:mm");
    grade->AddRow("Código oculto", "CODIGO", "", false);
    grade->AddRow("Nome", "NOME");
    grade->AddRow("Sem campo", "NADA");
    grade->SetDataSource(&fonte);
  }
  void TearDown() override { form->Free(); }

  TForm* form = nullptr;
  data::TMemoryTable tabela;
  data::TDataSource fonte;
  TcxDBVerticalGrid* grade = nullptr;
};

TEST_F(CxVGridTest, ShowsTheCurrentRecordRowByRow) {
  EXPECT_EQ(grade->ShownCaptions(),
            (std::vector<std::string>{"Código", "Alíquota", "Início", "Nome", "Sem campo"}));
  EXPECT_EQ(grade->ShownTexts(),
            (std::vector<std::string>{"1", "12,00", "01/03/2026 08:05", "COMPRA DE INSUMOS", ""}));
  EXPECT_EQ(grade->TextOf("Código oculto"), "");
  tabela.Next();
  EXPECT_EQ(grade->TextOf("Alíquota"), "1.234,50");
  EXPECT_EQ(grade->TextOf("Início"), "02/03/2026 08:05");
  tabela.Edit();
  tabela.FieldByName("NOME")->SetAsString("DEVOLUÇÃO");
  EXPECT_EQ(grade->TextOf("Nome"), "DEVOLUÇÃO");
  tabela.FieldByName("ALIQUOTA")->SetValue(rtl::Variant());
  EXPECT_EQ(grade->TextOf("Alíquota"), "");
  tabela.Cancel();
  // The field's own pattern where the row has none.
  tabela.FieldByName("CODIGO")->SetDisplayFormat("000");
  EXPECT_EQ(grade->TextOf("Código"), "002");
}

TEST_F(CxVGridTest, EmptyOrClosedDatasetLeavesTheValuesEmpty) {
  tabela.Close();
  for (const std::string& t : grade->ShownTexts()) EXPECT_EQ(t, "");
  EXPECT_EQ(grade->ShownCaptions().size(), 5u);
  tabela.Open();
  while (!tabela.IsEmpty()) tabela.Delete();
  for (const std::string& t : grade->ShownTexts()) EXPECT_EQ(t, "");
}

}  // namespace
