#include <gtest/gtest.h>

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/ContaComandos.h"

using Lookups = DemoLibraryTest;

namespace {

// The reads handed to the engine whose text holds `marca`.
std::function<bool(const std::string&)> LeiturasCom(std::string marca) {
  return [marca = std::move(marca)](const std::string& sql) {
    const std::string texto = rtl::UpperCase(sql);
    return texto.rfind("SELECT", 0) == 0 && texto.find(marca) != std::string::npos;
  };
}

}  // namespace

TEST_F(Lookups, SessionUserCompanyAndClock) {
  EXPECT_EQ(UsuarioAtual(), "MSILVA");
  EXPECT_NE(CodigoUsuarioAtual(), 0);
  EXPECT_EQ(EmpresaAtual().AsInteger(), 1);
  SetEmpresa(7);
  EXPECT_EQ(EmpresaAtual().AsInteger(), 7);
  EXPECT_EQ(DataServidor(), host_.Clock());
  host_.AdvanceClock(0.5);
  EXPECT_EQ(DataServidor(), host_.Clock());
  EXPECT_EQ(NomeInstalacao(), "VALE_TAQUARI");
}

TEST_F(Lookups, CompanyNameAndActivity) {
  EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO VALE DO TAQUARI LTDA");
  EXPECT_EQ(NomeEmpresa(99), "");
  EXPECT_EQ(RamoAtividadeEmpresa(1), "FRIG");
  EXPECT_EQ(RamoAtividadeEmpresa(99), "");
  // "All companies" needs no database at all.
  SetDatabase1(nullptr);
  EXPECT_EQ(NomeEmpresa(0), "<Todas>");
  EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
}

TEST_F(Lookups, LogoOfTheCurrentCompanyOrNothing) {
  EXPECT_FALSE(LogotipoEmpresa().has_value());  // column null
  rtl::Bytes png{0x89, 'P', 'N', 'G', 0, 1, 2};
  Exec("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", {{"L", png}});
  ASSERT_TRUE(LogotipoEmpresa().has_value());
  EXPECT_EQ(*LogotipoEmpresa(), png);
  SetEmpresa(2);  // no such company
  EXPECT_FALSE(LogotipoEmpresa().has_value());
  SetDatabase1(nullptr);  // any failure gives nothing
  EXPECT_FALSE(LogotipoEmpresa().has_value());
}

TEST_F(Lookups, ConfigurationValues) {
  EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").AsInteger(), 0);
  EXPECT_TRUE(LeConfiguracao("CALCULO_MORA").IsNull());
  EXPECT_THROW(LeConfiguracao("COLUNA_QUE_NAO_EXISTE"), data::EDatabaseError);
  // A name is never a way into the statement.
  EXPECT_THROW(LeConfiguracao("1 FROM DUAL; DELETE ZELTA.CONFIG_ZELTA"), data::EDatabaseError);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA").AsInteger(), 1);
  // Each call asks again; an empty table reads as not set.
  Exec("DELETE ZELTA.CONFIG_ZELTA");
  EXPECT_TRUE(LeConfiguracao("ativa_log_auditoria").IsNull());
}

TEST_F(Lookups, ValueByKey) {
  EXPECT_EQ(BuscaValor("ZELTA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", 1).AsString(),
            "FRIG");
  EXPECT_EQ(BuscaValor("ZELTA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", "1").AsString(),
            "FRIG");
  EXPECT_TRUE(BuscaValor("ZELTA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", 1,
                         "RAMO_ATIVIDADE = 'SOAP'")
                  .IsNull());
  EXPECT_TRUE(BuscaValor("ZELTA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", 999).IsNull());
  // A key with a fraction finds its row.
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (3, 1.5, 'um e meio')");
  EXPECT_EQ(BuscaValor("ZELTA.CLAUSULA_IN", "CARACTER", "NUMERO", 1.5).AsString(), "um e meio");
  // The value is bound, never pasted.
  EXPECT_TRUE(
      BuscaValor("ZELTA_FIS.EMPRESA", "RAMO_ATIVIDADE", "RAZAO_SOCIAL", "x' OR '1'='1").IsNull());
  EXPECT_THROW(BuscaValor("ZELTA_FIS.EMPRESA E, ZELTA.USUARIO_BANCO U", "U.HASH_SENHA",
                          "E.CODIGO_EMPRESA", 1),
               data::EDatabaseError);
  EXPECT_THROW(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "1=1 OR CODIGO_EMPRESA", 1),
               data::EDatabaseError);
}

// The key goes as text in the module's format, so a text column holding a
// number or date written that way is found by the number or date; columns of
// numbers and dates still find their own values.
TEST_F(Lookups, ValueByKeyComparesTheKeyAsText) {
  for (const char* linha :
       {"(1, '1,5', NULL, NULL)", "(2, '1.25', NULL, NULL)", "(3, '17/12/2026', NULL, NULL)",
        "(4, '7', NULL, NULL)", "(5, NULL, 2.5, NULL)",
        "(6, NULL, NULL, TO_DATE('18/12/2026', 'DD/MM/YYYY'))"})
    Exec(std::string("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, CARACTER, NUMERO, DATA) VALUES ") +
         linha);
  struct Caso {
    const char* coluna;
    rtl::Variant chave;
    rtl::Variant achada;  // CHAVE of the row found, null for none
  } casos[] = {
      {"CARACTER", 1.5, 1},
      {"CARACTER", 1.25, rtl::Variant()},  // '1.25' is not the text of 1,25
      {"CARACTER", rtl::EncodeDate(2026, 12, 17), 3},
      {"CARACTER", 7, 4},
      {"CARACTER", "1,5", 1},
      {"NUMERO", 2.5, 5},
      {"NUMERO", 2, rtl::Variant()},
      {"DATA", rtl::EncodeDate(2026, 12, 18), 6},
      {"DATA", rtl::EncodeDate(2026, 12, 17), rtl::Variant()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.coluna) + " " + c.chave.AsString());
    rtl::Variant v = BuscaValor("ZELTA.CLAUSULA_IN", "CHAVE", c.coluna, c.chave);
    EXPECT_EQ(v.IsNull(), c.achada.IsNull());
    if (!c.achada.IsNull()) {
      EXPECT_EQ(v.AsInteger(), c.achada.AsInteger());
    }
  }
}

// What a key column holds is asked once per connection, however its names are written; DDL
// the connection runs makes it ask again, so a table made anew with its key of another type is
// read as it now is. (Each table is named in other letters: the connection's statements
// prepared before its DDL keep their old columns, which would hide what this asks.)
TEST_F(Lookups, ValueByKeyLearnsTheKeyColumnOncePerConnection) {
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, '1,5')");
  testsupport::ComandosQue tipo(LeiturasCom("WHERE 1 = 0"));
  EXPECT_EQ(BuscaValor("ZELTA.CLAUSULA_IN", "CHAVE", "CARACTER", 1.5).AsInteger(), 1);
  const int primeira = tipo.n;
  EXPECT_GT(primeira, 0);
  EXPECT_EQ(BuscaValor("zelta.clausula_in ", "CHAVE", " caracter", 1.5).AsInteger(), 1);
  EXPECT_TRUE(BuscaValor("ZELTA.CLAUSULA_IN", "CHAVE", "CARACTER", 2.5).IsNull());
  EXPECT_EQ(tipo.n, primeira);

  struct Caso {
    const char* tabela;  // the key column CHAVE as created
    const char* linha;
    const char* nome;  // how the look-up names the table and its key
    const char* chave;
  } casos[] = {
      {"CREATE TABLE ZELTA.TESTE_CHAVE (CHAVE NUMBER(10,2), VALOR NUMBER(5))",
       "INSERT INTO ZELTA.TESTE_CHAVE (CHAVE, VALOR) VALUES (1.5, 1)", "ZELTA.TESTE_CHAVE",
       "CHAVE"},
      // A number bound as it is would not find the text "1,5".
      {"CREATE TABLE ZELTA.TESTE_CHAVE (CHAVE VARCHAR2(10), VALOR NUMBER(5))",
       "INSERT INTO ZELTA.TESTE_CHAVE (CHAVE, VALOR) VALUES ('1,5', 2)", "zelta.teste_chave",
       "chave"},
      {"CREATE TABLE ZELTA.TESTE_CHAVE (CHAVE NUMBER(10,2), VALOR NUMBER(5))",
       "INSERT INTO ZELTA.TESTE_CHAVE (CHAVE, VALOR) VALUES (1.5, 3)", "Zelta.Teste_Chave",
       "Chave"},
  };
  int valor = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    if (valor > 0) Exec("DROP TABLE ZELTA.TESTE_CHAVE");
    Exec(c.tabela);
    Exec(c.linha);
    ++valor;
    EXPECT_EQ(BuscaValor(c.nome, "VALOR", c.chave, 1.5).AsInteger(), valor);
    EXPECT_EQ(BuscaValor(c.nome, "VALOR", c.chave, 1.5).AsInteger(), valor);
  }
  // A connection opened anew asks again.
  const int antes = tipo.n;
  auto outra = db().OpenSecondConnection();
  SetDatabase1(outra.get());
  EXPECT_EQ(BuscaValor("ZELTA.TESTE_CHAVE", "VALOR", "CHAVE", 1.5).AsInteger(), 3);
  EXPECT_GT(tipo.n, antes);
  SetDatabase1(&db());
}

// Inside a unit of work the configuration row is read once: another clerk's change in the
// middle is seen by the next unit, and a column the row lacks still fails as the database
// fails it.
TEST_F(Lookups, ConfigurationReadOnceForAUnitOfWork) {
  auto outro = db().OpenSecondConnection();
  testsupport::ComandosQue leituras(LeiturasCom("CONFIG_ZELTA"));
  {
    TConfiguracaoDaOperacao operacao;
    EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").AsInteger(), 0);
    const int primeira = leituras.n;
    EXPECT_GT(primeira, 0);
    hostdb::Exec(*outro, "UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 1");
    {
      TConfiguracaoDaOperacao dentro;  // a step of the same unit
      EXPECT_EQ(LeConfiguracao(" ATIVA_LOG_AUDITORIA").AsInteger(), 0);
      EXPECT_TRUE(LeConfiguracao("CALCULO_MORA").IsNull());
      EXPECT_EQ(LeConfiguracao(db(), "ativa_log_auditoria").AsInteger(), 0);
    }
    EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").AsInteger(), 0);
    EXPECT_EQ(leituras.n, primeira);
    EXPECT_THROW(LeConfiguracao("COLUNA_QUE_NAO_EXISTE"), data::EDatabaseError);
    EXPECT_THROW(LeConfiguracao("1 FROM DUAL; DELETE ZELTA.CONFIG_ZELTA"), data::EDatabaseError);
    // Another session of the same unit reads its own row.
    EXPECT_EQ(LeConfiguracao(*outro, "ativa_log_auditoria").AsInteger(), 1);
  }
  EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").AsInteger(), 1);
  {
    TConfiguracaoDaOperacao seguinte;
    EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").AsInteger(), 1);
    // An empty table reads as not set, as outside a unit.
    hostdb::Exec(*outro, "DELETE ZELTA.CONFIG_ZELTA");
  }
  TConfiguracaoDaOperacao vazia;
  EXPECT_TRUE(LeConfiguracao("ativa_log_auditoria").IsNull());
  EXPECT_THROW(LeConfiguracao("COLUNA_QUE_NAO_EXISTE"), data::EDatabaseError);
}

TEST_F(Lookups, ValuesByKeyAsParams) {
  auto p = BuscaValores("ZELTA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL,LOGOTIPO",
                        "CODIGO_EMPRESA", 1);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Count(), 3);
  EXPECT_EQ((*p)[0].Name(), "CODIGO_EMPRESA");
  EXPECT_EQ((*p)[0].DataType(), data::ftInteger);
  EXPECT_EQ((*p)[0].ParamType(), data::ptInputOutput);
  EXPECT_EQ((*p)[0].AsString(), "1");
  EXPECT_EQ((*p)[1].Name(), "RAZAO_SOCIAL");
  EXPECT_EQ((*p)[1].AsString(), "Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ((*p)[2].AsString(), "");  // null reads as empty text
  // Every value is held as text, whatever its column's type.
  for (int i = 0; i < p->Count(); ++i) EXPECT_EQ((*p)[i].Value().Type(), rtl::VarType::Text) << i;
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO, DATA) VALUES (9, 1.5, :D)",
       {{"D", rtl::EncodeDate(2026, 12, 17)}});
  auto q = BuscaValores("ZELTA.CLAUSULA_IN", "NUMERO, DATA", "CHAVE", 9);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ((*q)[0].Value(), rtl::Variant("1,5"));
  EXPECT_EQ((*q)[0].DataType(), data::ftFloat);
  EXPECT_EQ((*q)[1].Value(), rtl::Variant("17/12/2026"));
  EXPECT_EQ((*q)[1].DataType(), data::ftDateTime);
  EXPECT_EQ(BuscaValores("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 55), nullptr);
  EXPECT_THROW(
      BuscaValores("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL, (SELECT 1 FROM DUAL)", "CODIGO_EMPRESA", 1),
      data::EDatabaseError);
}

TEST_F(Lookups, NextValueOfASequence) {
  std::int64_t a = ProximoSequencial("  ZELTA.SQ_PREFERENCIA_USUARIO ");
  EXPECT_EQ(ProximoSequencial("ZELTA.SQ_PREFERENCIA_USUARIO"), a + 1);
  struct Caso {
    const char* nome;
    const char* mensagem;
  } casos[] = {
      {" ZELTA.SQ_NAO_EXISTE  ", "Sequence ZELTA.SQ_NAO_EXISTE não existe!"},
      {"ZELTA.SQ_X FROM DUAL; --", "Sequence ZELTA.SQ_X FROM DUAL; -- não existe!"},
      {"", "Sequence  não existe!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      ProximoSequencial(c.nome);
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
}

TEST_F(Lookups, OpenQueryBelongsToTheCaller) {
  auto q = AbreQuery("SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
  ASSERT_TRUE(q->Active());
  EXPECT_EQ(q->Fields()[0]->AsInteger(), 1);
}

TEST_F(Lookups, ActiveEntity) {
  std::int64_t id = Scalar("SELECT MIN(ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE").AsInteger();
  EXPECT_EQ(EntidadeAtiva(id), 1);
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = :ID", {{"ID", id}});
  EXPECT_EQ(EntidadeAtiva(id), 0);
  EXPECT_EQ(EntidadeAtiva(999999), 0);
}

TEST_F(Lookups, PackageMessage) {
  EXPECT_EQ(MensagemErroPacote("ORA-20001: Cliente bloqueado\nORA-06512: at line 1"),
            "Cliente bloqueado");
  db().StoredCode().Register("ZELTA.PKG_ERRO.MENSAGEM_PKG",
                             [](data::StoredCall&) { return rtl::Variant("   "); });
  EXPECT_EQ(MensagemErroPacote("ORA-00001: unique constraint"), "ORA-00001: unique constraint");
}

TEST_F(Lookups, IntegrationResource) {
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES"
      " (1, 'Plataforma de Frete Rota', 'https://frete.example/api')");
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES"
      " (2, 'Monitoramento Sem Url', NULL)");
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
      " NOME_RECURSO) VALUES (1, 1, 'ENVIA_NFE')");
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
      " NOME_RECURSO) VALUES (2, 2, 'ENVIA_VIAGEM')");
  struct Caso {
    const char* api;
    const char* recurso;
    bool esperado;
  } casos[] = {
      {"frete", "envia_nfe", true},
      {"Plataforma de Frete Rota", "ENVIA_NFE", true},
      {"frete", "ENVIA", false},
      {"pedido", "ENVIA_NFE", false},
      {"Monitoramento", "ENVIA_VIAGEM", false},  // no URL
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.api) + "/" + c.recurso);
    EXPECT_EQ(RecursoIntegracaoHabilitado(c.api, c.recurso), c.esperado);
  }
}

TEST_F(Lookups, SessionParametersAreReadAndDeletedWithoutCommit) {
  Exec(
      "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES"
      " ('*BDE*SERVER NAME', 'ZELTAPRD', 2)");
  Exec(
      "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES"
      " ('*BDE*USER NAME', 'MSILVA', 1)");
  Exec(
      "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES"
      " ('*BDE*LANGUAGE', '3', 3)");
  Exec("INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('PROGRAMA', 'X', 0)");
  db().StartTransaction();
  EXPECT_EQ(ParametrosSessaoBanco(), "USER NAME=MSILVA\r\nSERVER NAME=ZELTAPRD\r\nLANGUAGE=3");
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 1);
  db().Rollback();  // the host settles the deletion
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 4);
}
