#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/data/DBTables.h"
#include "tests/support/TestDatabase.h"

// The rows of a query: columns joined by '|', rows by ';'.
inline std::string Valores(data::TDatabase& on, const std::string& sql) {
  data::TQuery q(&on);
  q.SetSQLText(sql);
  q.Open();
  std::string s;
  for (; !q.Eof(); q.Next()) {
    if (!s.empty()) s += ";";
    for (int i = 0; i < q.FieldCount(); ++i) s += (i ? "|" : "") + q.Fields().Fields(i)->AsString();
  }
  return s;
}

// A private in-memory database with one small table of clients.
class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseScratchDatabase(db.Params());
    db.Params().SetValue("USER NAME", "zelta");
    db.Open();
    db.Execute(
        "CREATE TABLE CLIENTE (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60) NOT NULL, "
        "LIMITE NUMBER(15,2), CADASTRO DATE)");
    for (int i = 1; i <= 5; ++i) {
      data::TParams p;
      p.CreateParam(data::ftInteger, "C")->SetAsInteger(i);
      p.CreateParam(data::ftString, "N")->SetAsString("Cliente " + std::to_string(i));
      p.CreateParam(data::ftFloat, "L")->SetAsFloat(i * 100.5);
      db.Execute("INSERT INTO CLIENTE (CODIGO, NOME, LIMITE) VALUES (:C, :N, :L)", &p);
    }
  }

  long long Count(data::TDatabase& on, const std::string& where = "1=1") {
    data::TQuery q(&on);
    q.SQL().Add("SELECT COUNT(*) AS N FROM CLIENTE WHERE " + where);
    q.Open();
    return q.FieldByName("N")->AsInteger();
  }

  data::TDatabase db;
};
