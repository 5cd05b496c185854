#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

class MasterDetailTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.Execute("CREATE TABLE PEDIDO (NUMERO NUMBER(10), CODIGO NUMBER(10))");
    db.Execute("INSERT INTO PEDIDO VALUES (100, 1)");
    db.Execute("INSERT INTO PEDIDO VALUES (101, 1)");
    db.Execute("INSERT INTO PEDIDO VALUES (300, 3)");
  }
};

TEST_F(MasterDetailTest, DetailFollowsTheMasterRecord) {
  TQuery master(&db);
  master.SQL().Add("SELECT CODIGO, NOME FROM CLIENTE ORDER BY CODIGO");
  TDataSource ds(&master);
  TQuery detail(&db);
  detail.SQL().Add("SELECT NUMERO FROM PEDIDO WHERE CODIGO = :CODIGO ORDER BY NUMERO");
  detail.SetDataSource(&ds);
  master.Open();
  ASSERT_TRUE(detail.Active()) << "opening the master opens the detail";
  EXPECT_EQ(detail.RecordCount(), 2);
  master.Next();
  EXPECT_TRUE(detail.IsEmpty());
  master.Locate("CODIGO", rtl::Variant(3));
  EXPECT_EQ(detail.RecordCount(), 1);
  EXPECT_EQ(detail.FieldByName("NUMERO")->AsInteger(), 300);
  EXPECT_EQ(detail.ParamByName("CODIGO")->AsInteger(), 3);
}
