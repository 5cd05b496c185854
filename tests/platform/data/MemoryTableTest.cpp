#include <gtest/gtest.h>

#include "platform/data/DB.h"

using namespace data;

TEST(MemoryTable, RowsLiveInMemoryWithFieldEventsOnEveryAssignment) {
  TMemoryTable m;
  m.SetName("mItens");
  m.FieldDefs().Add("PRODUTO", ftInteger);
  m.FieldDefs().Add("QTDE", ftFloat);
  m.FieldDefs().Add("DESCRICAO", ftString, 40);
  m.CreateDataSet();
  std::vector<std::string> log;
  m.FieldByName("QTDE")->OnValidate = [&](TField& f) {
    log.push_back("validate " + f.AsString());
    if (f.AsFloat() < 0) throw EDatabaseError("Quantidade negativa");
  };
  m.FieldByName("QTDE")->OnChange = [&](TField& f) { log.push_back("change " + f.AsString()); };

  for (int i = 1; i <= 3; ++i) {
    m.Append();
    m.FieldByName("PRODUTO")->SetAsInteger(i);
    m.FieldByName("QTDE")->SetAsString(std::to_string(i) + ",5");
    m.FieldByName("DESCRICAO")->SetAsString("Item " + std::to_string(i));
    m.Post();
  }
  EXPECT_EQ(m.RecordCount(), 3);
  EXPECT_EQ(log.front(), "validate 1,5");  // read back in the module's own format
  EXPECT_EQ(log[1], "change 1,5");

  m.Edit();
  EXPECT_THROW(m.FieldByName("QTDE")->SetAsFloat(-1), EDatabaseError);
  EXPECT_DOUBLE_EQ(m.FieldByName("QTDE")->AsFloat(), 3.5) << "refused value is not kept";
  m.Cancel();

  ASSERT_TRUE(m.Locate("DESCRICAO", rtl::Variant("item 2"), loCaseInsensitive));
  m.Delete();
  EXPECT_EQ(m.RecordCount(), 2);
  EXPECT_EQ(m.FieldByName("PRODUTO")->AsInteger(), 3);
  EXPECT_THROW(m.FieldByName("PRODUTO")->SetAsString("abc"), EDatabaseError) << "browse state";
  m.Edit();
  EXPECT_THROW(m.FieldByName("PRODUTO")->SetAsString("abc"), rtl::EConvertError);
  m.Cancel();
  m.EmptyTable();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_TRUE(m.Eof());
}

TEST(MemoryTable, PersistentAndCalculatedFields) {
  TMemoryTable m;
  TField* preco = m.AddField("PRECO", ftFloat);
  TField* qtde = m.AddField("QTDE", ftFloat);
  TField* total = m.AddField("TOTAL", ftFloat, 0, fkCalculated);
  preco->SetDisplayFormat(",0.00");
  m.OnCalcFields = [&](TDataSet&) { total->SetAsFloat(preco->AsFloat() * qtde->AsFloat()); };
  m.Open();
  m.Insert();
  preco->SetAsFloat(2.5);
  qtde->SetAsFloat(4);
  m.Post();
  EXPECT_DOUBLE_EQ(total->AsFloat(), 10.0);
  EXPECT_EQ(m.FieldByName("preco")->DisplayFormat(), ",0.00");
  EXPECT_THROW(total->SetAsFloat(1), EDatabaseError);
}

TEST(MemoryTable, RefreshKeepsTheRowsAndThePlace) {
  TMemoryTable m;
  m.FieldDefs().Add("CODIGO", ftInteger);
  m.CreateDataSet();
  for (int i = 1; i <= 3; ++i) {
    m.Append();
    m.FieldByName("CODIGO")->SetAsInteger(i);
    m.Post();
  }
  m.First();
  m.Next();
  int refreshed = 0;
  m.AfterRefresh = [&](TDataSet&) { ++refreshed; };
  m.Refresh();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(m.RecordCount(), 3);
  EXPECT_EQ(m.FieldByName("CODIGO")->AsInteger(), 2);
}
