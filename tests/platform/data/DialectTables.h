#pragma once
// The clients and orders the dialect tests read, written as the modules
// write DDL and rows; one copy for the session tests and the raw SQLite ones.
#include <string>

// db: anything with Exec(oracleSql).
template <class Db>
void CreateDialectTables(Db& db) {
  for (const char* ddl :
       {"CREATE TABLE ZELTA_VEN.CLIENTE (CODIGO NUMBER(10) NOT NULL, NOME VARCHAR2(60 BYTE), "
        "CIDADE VARCHAR2(40), LIMITE NUMBER(15,2), CADASTRO DATE DEFAULT SYSDATE, "
        "CONSTRAINT PK_CLIENTE PRIMARY KEY (CODIGO) USING INDEX TABLESPACE ZELTA_IDX) "
        "TABLESPACE ZELTA_DAT",
        "CREATE TABLE zelta_ven.pedido (NUMERO NUMBER(10) PRIMARY KEY, CLIENTE NUMBER(10) "
        "REFERENCES ZELTA_VEN.CLIENTE (CODIGO), VALOR NUMBER(15,2), EMISSAO DATE, "
        "SITUACAO VARCHAR2(1), OBS CLOB, ANEXO BLOB)",
        "CREATE INDEX ZELTA_VEN.IX_PEDIDO_CLIENTE ON ZELTA_VEN.PEDIDO (CLIENTE)",
        "CREATE SEQUENCE ZELTA_VEN.SQ_PEDIDO START WITH 100 INCREMENT BY 1 NOCACHE",
        "CREATE SEQUENCE ZELTA.SQ_LOG_ZELTA"})
    db.Exec(ddl);
  db.Exec(
      "INSERT INTO ZELTA_VEN.CLIENTE (CODIGO, NOME, CIDADE, LIMITE, CADASTRO) VALUES "
      "(1, 'AÇOUGUE BOI GORDO', 'Goiânia', 1000.5, TO_DATE('01/12/2026', 'DD/MM/YYYY'))");
  db.Exec("INSERT INTO ZELTA_VEN.CLIENTE (CODIGO, NOME) VALUES (2, 'Frigorífico Sul')");
  db.Exec(
      "INSERT INTO ZELTA_VEN.CLIENTE (CODIGO, NOME, CIDADE, LIMITE) VALUES (3, "
      "'mercado ávila', 'Anápolis', 250)");
  for (const char* p : {"(10, 1, 100.25, TO_DATE('16/12/2026 10:30', 'DD/MM/YYYY HH24:MI'), 'A')",
                        "(11, 1, 50, TO_DATE('17/12/2026 08:00', 'DD/MM/YYYY HH24:MI'), 'C')",
                        "(12, 3, 75.5, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 'A')"})
    db.Exec(std::string("INSERT INTO ZELTA_VEN.PEDIDO (NUMERO, CLIENTE, VALOR, EMISSAO, "
                        "SITUACAO) VALUES ") +
            p);
}
