#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "hostdb/demo/DemoData.h"
#include "hostdb/schema/Schema.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/Users.h"
#include "platform/rtl/Scrambler.h"
#include "tests/support/HostDatabase.h"

namespace {

using testsupport::DemoDatabaseTest;
using testsupport::kDemoPassword;

// Check digits of CPF (11 digits) and CNPJ (14 digits), modulus 11.
bool ValidDocument(const std::string& d) {
  auto digit = [&](size_t n, const std::vector<int>& weights) {
    int sum = 0;
    for (size_t i = 0; i < n; ++i) sum += (d[i] - '0') * weights[i];
    int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
  };
  if (d.size() == 11) {
    std::vector<int> w1 = {10, 9, 8, 7, 6, 5, 4, 3, 2}, w2 = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return digit(9, w1) == d[9] - '0' && digit(10, w2) == d[10] - '0';
  }
  if (d.size() == 14) {
    std::vector<int> w1 = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                     w2 = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return digit(12, w1) == d[12] - '0' && digit(13, w2) == d[13] - '0';
  }
  return false;
}

// Check digit of a Rio Grande do Sul state registration (10 digits): weights 2, 9 … 2 over the
// first nine, modulus 11, a remainder below 2 giving 0.
bool ValidRsRegistration(const std::string& ie) {
  if (ie.size() != 10 || ie.find_first_not_of("0123456789") != std::string::npos) return false;
  const int weights[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  for (int i = 0; i < 9; ++i) sum += (ie[i] - '0') * weights[i];
  const int r = sum % 11;
  return (r < 2 ? 0 : 11 - r) == ie[9] - '0';
}

class DemoDataTest : public DemoDatabaseTest {
 protected:
  std::int64_t Count(const std::string& sql) { return hostdb::Scalar(db(), sql).AsInteger(); }
};

TEST_F(DemoDataTest, OneMeatPackerWithConfigurationUsersClientsOrdersAndLoads) {
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT RAMO_ATIVIDADE FROM ZELTA_FIS.EMPRESA").AsString(),
            "FRIG");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA"), 1);
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT ativa_log_auditoria FROM ZELTA.CONFIG_ZELTA").AsInteger(),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME IS NOT NULL"), 3);
  EXPECT_GE(Count("SELECT COUNT(*) FROM ZELTA_FIN.CLIENTE"), 3);
  EXPECT_GE(Count("SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO"), 3);
  // Every order points to an existing client and every item to a product.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P WHERE NOT EXISTS"
                  " (SELECT 1 FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE)"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I WHERE NOT EXISTS"
                  " (SELECT 1 FROM ZELTA_VEN.PRODUTO P"
                  "  WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"),
            0);
  // Loads of every kind the billing list tells apart: with plate, state and seal (ready, billed
  // and authorised, the invoice list's billed and distributed ones, the Estrela branch's
  // load reported to trip monitoring, the in-process company's billed one, company 96's
  // billed load for the freight platform and its delivered one whose CT-e came back, the ready
  // load of the Supplier Pay clients), without a seal, modality 9 with the seal alone and
  // released by closing without plate or seal (of company 1 and of the branch that prints on
  // paper), waiting for a truck, and a cancelled one.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NOT NULL"
                  " AND UF_PLACA IS NOT NULL AND NUMERO_LACRE IS NOT NULL AND SITUACAO <> 'C'"),
            11);
  // Without a seal: the billing demo's one and the four of the manifest demo's day that have a
  // truck.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NOT NULL"
                  " AND UF_PLACA IS NOT NULL AND NUMERO_LACRE IS NULL"),
            5);
  // Collected by the client with the seal alone: company 1's, the paper branch's and the CT-e
  // branch's.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_MODALIDADE_FRETE = 9"
                  " AND PLACA_VEICULO IS NULL AND NUMERO_LACRE IS NOT NULL"),
            3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NULL"
                  " AND USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL"),
            2);
  // One cancelled load of the billing demo, one of the manifests'.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SITUACAO = 'C'"), 2);
  // Orders of the billing demo without a load: one of company 1, four of company 7 (two of
  // them expedited).
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"
                  " AND EXPEDIDO = 1"),
            2);
  // (The day's manifests of the load-manifest demo carry a delivery sector; of the billing
  // demo's loads, five wait for a truck or need none, the paper branch's two and the CT-e
  // branch's one.)
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NULL"
                  " AND ID_SETOR_ENTREGA IS NULL"),
            8);
  // Five orders of the billing demo not on a load and the three of the returned order's company;
  // the orders typed for the day planning besides.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"
                  " AND USUARIO_DIGITACAO IS NULL"),
            8);
  // The order-entry companies' month of orders and the load-building company's day aside.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"
                  " AND FECHADO = 1 AND CODIGO_EMPRESA NOT IN (61, 62, 64)"),
            7);
  // Keys came from the sequences, so the next insert does not collide (the returned order's
  // company and the last loads of the demo keep keys of their own, far above what the sequence
  // gives).
  EXPECT_GT(hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO"),
            Count("SELECT MAX(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO < 65000000"));
}

// A payable is typed on a note only in its category's title species: each category has one.
TEST_F(DemoDataTest, EveryInboundCategoryNamesItsTitleSpecies) {
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT LISTAGG(SEQUENCIAL_CATEGORIA_ENTRADA, ',') WITHIN GROUP"
                           " (ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA)"
                           " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                           " WHERE SEQUENCIAL_ESPECIE_TITULO IS NULL")
                .AsString(),
            "");
}

// The registrations printed on the documents and sent to the authority pass their state's rule.
TEST_F(DemoDataTest, RioGrandeDoSulRegistrationsCarryValidCheckDigits) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT INSCRICAO_ESTADUAL IE FROM ZELTA_FIS.EMPRESA WHERE UF = 'RS'"
      " UNION ALL SELECT INSCRICAO_ESTADUAL FROM ZELTA_FIN.CLIENTE WHERE UF = 'RS'"
      " UNION ALL SELECT INSCRICAO_ESTADUAL FROM ZELTA_VEN.TRANSPORTADORA WHERE UF = 'RS'");
  int n = 0;
  for (q.Open(); !q.Eof(); q.Next()) {
    if (q.FieldByName("IE")->IsNull()) continue;
    const std::string ie = q.FieldByName("IE")->AsString();
    if (ie.empty() || ie == "ISENTO") continue;
    ++n;
    EXPECT_TRUE(ValidRsRegistration(ie)) << "[" << ie << "]";
  }
  EXPECT_GE(n, 5);
}

// An item is saved only into a warehouse of the note's company that stocks its material: the
// demo's own items pass that check, so the clerk can change and save any of them.
TEST_F(DemoDataTest, EveryInboundItemIsInAWarehouseOfItsCompanyThatStocksItsMaterial) {
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT LISTAGG(N.NOTA_ENTRADA || '/' || I.CODIGO_MATERIAL || '@'"
                           "               || I.CODIGO_ALMOXARIFADO, ',') WITHIN GROUP"
                           " (ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)"
                           " FROM ZELTA_MAT.ITEM_ENTRADA I"
                           " JOIN ZELTA_MAT.NOTA_ENTRADA N"
                           "   ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                           " WHERE I.CODIGO_ALMOXARIFADO IS NOT NULL AND NOT EXISTS ("
                           "   SELECT 1 FROM ZELTA_MAT.V_ALMOXARIFADO V"
                           "     JOIN ZELTA_MAT.ESTOQUE E"
                           "       ON E.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO"
                           "    WHERE V.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
                           "      AND V.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                           "      AND E.CODIGO_MATERIAL = I.CODIGO_MATERIAL)")
                .AsString(),
            "");
}

// An electronic note's species is its model's, spelled as a note booked or typed today gets it:
// the lists and the books group the demo's notes with the clerk's.
TEST_F(DemoDataTest, EveryElectronicInboundNoteHasItsModelsSpecies) {
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT LISTAGG(N.NOTA_ENTRADA || ' ' || N.ESPECIE, ',') WITHIN GROUP"
                           " (ORDER BY N.SEQUENCIAL_NOTA_ENTRADA)"
                           " FROM ZELTA_MAT.NOTA_ENTRADA N"
                           " JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD M"
                           "   ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD"
                           " WHERE (M.CODIGO = '55' AND N.ESPECIE <> 'NFe')"
                           "    OR (M.CODIGO = '57' AND N.ESPECIE <> 'CTe')")
                .AsString(),
            "");
}

TEST_F(DemoDataTest, DocumentsCarryValidCheckDigits) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CNPJ DOC FROM ZELTA_FIS.EMPRESA UNION ALL SELECT CGC FROM ZELTA_FIN.CLIENTE"
      " UNION ALL SELECT CPF_CNPJ FROM ZELTA_VEN.ENTIDADE WHERE CPF_CNPJ IS NOT NULL"
      " UNION ALL SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CGC IS NOT NULL");
  q.Open();
  int n = 0;
  for (q.First(); !q.Eof(); q.Next(), ++n)
    EXPECT_TRUE(ValidDocument(q.FieldByName("DOC")->AsString()))
        << "[" << q.FieldByName("DOC")->AsString() << "]";
  EXPECT_GE(n, 5);
}

// Each company of the demo, the group's branches too, is an establishment of its own: a CNPJ no
// other one has, passing its check digits.
TEST_F(DemoDataTest, EveryCompanyHasACnpjOfItsOwn) {
  data::TQuery q(&db());
  q.SetSQLText("SELECT CODIGO_EMPRESA, CNPJ FROM ZELTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
  std::map<std::string, long long> donos;
  for (q.Open(); !q.Eof(); q.Next()) {
    const long long empresa = q.FieldByName("CODIGO_EMPRESA")->AsInteger();
    const std::string cnpj = q.FieldByName("CNPJ")->AsString();
    EXPECT_TRUE(cnpj.size() == 14 && ValidDocument(cnpj)) << empresa << " [" << cnpj << "]";
    const auto [dono, novo] = donos.emplace(cnpj, empresa);
    EXPECT_TRUE(novo) << "empresas " << dono->second << " e " << empresa << ": " << cnpj;
  }
  EXPECT_GE(donos.size(), 10u);
}

TEST_F(DemoDataTest, OrderTotalsAreTheSumOfTheirItems) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P WHERE ABS(P.VALOR_TOTAL -"
                  " (SELECT SUM(I.VALOR_TOTAL) FROM ZELTA_VEN.ITEM_PEDIDO I"
                  "  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) > 0.001"),
            0);
}

TEST_F(DemoDataTest, PasswordsAreStoredOnlyAsSaltedHashes) {
  data::TQuery q(&db());
  q.SetSQLText("SELECT USERNAME, SALT, HASH_SENHA FROM ZELTA.USUARIO_BANCO");
  q.Open();
  std::set<std::string> salts, hashes;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string hash = q.FieldByName("HASH_SENHA")->AsString();
    EXPECT_EQ(hash.find(kDemoPassword), std::string::npos);
    salts.insert(q.FieldByName("SALT")->AsString());
    hashes.insert(hash);
  }
  // Same password, different salts: no two hashes alike.
  EXPECT_EQ(salts.size(), std::size(hostdb::kDemoUsers));
  EXPECT_EQ(hashes.size(), std::size(hostdb::kDemoUsers));
  EXPECT_TRUE(hostdb::CheckUserPassword(db(), "msilva", kDemoPassword));
  EXPECT_FALSE(hostdb::CheckUserPassword(db(), "MSILVA", "outra"));
  EXPECT_FALSE(hostdb::CheckUserPassword(db(), "NINGUEM", kDemoPassword));
}

// A person's generated password has no capitals: the confirmation dialogs hold what is typed
// in small letters, and one with capitals could never be confirmed there.
TEST(SenhaGeradaTest, APersonsPasswordCanBeTypedInTheConfirmationDialogs) {
  for (int vez = 0; vez < 50; ++vez) {
    const std::string senha = hostdb::RandomUserPassword();
    EXPECT_EQ(senha.size(), 12u);
    for (char c : senha) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << senha;
  }
}

// The document-manager password is the company's own, not the users', and the row keeps it
// scrambled; the window hands the server the password itself (the e-document tests' cookie).
TEST_F(DemoDataTest, TheManagersPasswordIsItsOwnAndKeptScrambled) {
  const std::string guardada =
      hostdb::Scalar(db(), "SELECT EDOC_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
          .AsString();
  EXPECT_EQ(guardada.find(testsupport::kDemoEdocPassword), std::string::npos) << guardada;
  EXPECT_EQ(guardada.find(kDemoPassword), std::string::npos) << guardada;
  EXPECT_EQ(rtl::SecretFromStore(guardada), testsupport::kDemoEdocPassword);

  // Without one given, a fresh one: never the users' password.
  testsupport::HostDatabase outro;
  hostdb::LoadDemoData(outro.Db(), kDemoPassword);
  const std::string sorteada = rtl::SecretFromStore(
      hostdb::Scalar(outro.Db(),
                     "SELECT EDOC_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
          .AsString());
  EXPECT_GE(sorteada.size(), 16u);
  EXPECT_NE(sorteada, kDemoPassword);
  EXPECT_NE(sorteada, testsupport::kDemoEdocPassword);
}

// An access key as the tax authority takes it: 44 digits, the last the modulus-11 digit of the
// others (weights 2 to 9 from the right; a remainder below 2 gives 0).
bool ChaveValida(const std::string& chave) {
  if (chave.size() != 44 || chave.find_first_not_of("0123456789") != std::string::npos)
    return false;
  int soma = 0, peso = 2;
  for (int i = 42; i >= 0; --i) {
    soma += (chave[i] - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return chave[43] - '0' == (resto < 2 ? 0 : 11 - resto);
}

TEST(ChaveValidaTest, TakesOnlyFortyFourDigitsWithTheirCheckDigit) {
  struct Caso {
    const char* chave;
    bool valida;
  } casos[] = {
      {"35190114200166000187550010000000071123456784", true},
      {"35190114200166000187550010000000071123456786", false},
      {"3519011420016600018755001000000007112345678", false},
      {"CFe3519011420016600018755001000000007112345", false},
  };
  for (const auto& c : casos) EXPECT_EQ(ChaveValida(c.chave), c.valida) << c.chave;
}

// Every column of the schema that holds an access key (CHAVE... of 44 characters).
std::vector<std::pair<std::string, std::string>> ColunasDeChave() {
  std::vector<std::pair<std::string, std::string>> colunas;
  const std::regex tabela(R"(CREATE TABLE ([A-Z_]+\.[A-Z_]+) \()");
  const std::regex coluna(R"((?:^|[\s,(])(CHAVE[A-Z_]*) VARCHAR2\(44\))");
  const std::regex alter(R"(ALTER TABLE ([A-Z_]+\.[A-Z_]+) ADD (CHAVE[A-Z_]*) VARCHAR2\(44\))");
  for (const hostdb::SchemaObject& o : hostdb::AllSchemaObjects()) {
    const std::string ddl(o.ddl);
    std::smatch m;
    if (std::regex_search(ddl, m, alter)) {
      colunas.emplace_back(m[1], m[2]);
    } else if (std::regex_search(ddl, m, tabela)) {
      const std::string nome = m[1];
      for (std::sregex_iterator c(ddl.begin(), ddl.end(), coluna), fim; c != fim; ++c)
        colunas.emplace_back(nome, (*c)[1]);
    }
  }
  return colunas;
}

// Every access key the demo holds passes the authority's rule, so no window or fake is ever
// handed one the authority would refuse.
TEST_F(DemoDataTest, EveryAccessKeyHasFortyFourDigitsAndItsCheckDigit) {
  const auto colunas = ColunasDeChave();
  ASSERT_FALSE(colunas.empty());
  std::set<std::string> vistas;
  for (const auto& [tabela, coluna] : colunas) {
    data::TQuery q(&db());
    q.SetSQLText("SELECT " + coluna + " CHAVE FROM " + tabela + " WHERE " + coluna +
                 " IS NOT NULL");
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string chave = q.FieldByName("CHAVE")->AsString();
      vistas.insert(tabela + "." + coluna);
      EXPECT_TRUE(ChaveValida(chave)) << tabela << "." << coluna << ": " << chave;
    }
  }
  // The shop's coupons and the company's NF-e are among them.
  EXPECT_TRUE(vistas.count("ZELTA_PDV.CUPOM.CHAVE_ACESSO"));
  EXPECT_TRUE(vistas.count("ZELTA_NFE.NOTA_FISCAL.CHAVE_ACESSO"));
}

// A counter below an invoice it covers would hand out that invoice's number again: every
// company's row stands at or above its highest invoice, every series counter at or above the
// highest of its species and series (NF and NFE being one counter), and the next number of each
// series the demo's invoices use is a new one.
TEST_F(DemoDataTest, CountersStandAboveTheInvoicesTheyNumber) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S"
                  " WHERE S.SEQUENCIA_NOTA < (SELECT MAX(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                  "  WHERE N.CODIGO_EMPRESA = S.CODIGO_EMPRESA)"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.NOTA_SAIDA > 0"
                  " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S"
                  "  WHERE S.CODIGO_EMPRESA = N.CODIGO_EMPRESA)"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S"
                  " WHERE S.SEQUENCIA_NOTA < (SELECT MAX(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                  "  WHERE N.CODIGO_EMPRESA = S.CODIGO_EMPRESA AND N.SERIE = S.SERIE"
                  "  AND DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE)"
                  "      = DECODE(S.ESPECIE, 'NF', 'NFE', S.ESPECIE))"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
                  " WHERE ESPECIE = 'NF'"),
            0);
  data::TQuery series(&db());
  series.SetSQLText(
      "SELECT DISTINCT CODIGO_EMPRESA, ESPECIE, SERIE FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE NOTA_SAIDA > 0 AND CODIGO_EMPRESA IS NOT NULL AND ESPECIE IS NOT NULL"
      " AND SERIE IS NOT NULL ORDER BY 1, 2, 3");
  series.Open();
  for (; !series.Eof(); series.Next()) {
    const rtl::Variant empresa = series.FieldByName("CODIGO_EMPRESA")->Value();
    const rtl::Variant especie = series.FieldByName("ESPECIE")->Value();
    const rtl::Variant serie = series.FieldByName("SERIE")->Value();
    const std::int64_t numero = hostdb::ProximoNumeroNotaSaida(db(), empresa, especie, serie);
    EXPECT_EQ(hostdb::Scalar(db(),
                             "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                             " AND SERIE = :S AND NOTA_SAIDA >= :N"
                             " AND DECODE(ESPECIE, 'NF', 'NFE', ESPECIE)"
                             "     = DECODE(:ESPECIE, 'NF', 'NFE', :ESPECIE)",
                             {{"E", empresa}, {"S", serie}, {"N", numero}, {"ESPECIE", especie}})
                  .AsInteger(),
              0)
        << "company " << empresa.AsString() << ", species " << especie.AsString() << ", series "
        << serie.AsString() << ": next number " << numero;
  }
}

TEST_F(DemoDataTest, SecondConnectionChecksTheTypedUserAndPassword) {
  rtl::TStringList params = db().Params();
  params.SetValue("USER NAME", "RSOUZA");
  params.SetValue("PASSWORD", kDemoPassword);
  auto ok = db().OpenSecondConnection(&params);
  EXPECT_EQ(ok->UserName(), "RSOUZA");

  params.SetValue("PASSWORD", "errada");
  try {
    db().OpenSecondConnection(&params);
    FAIL() << "wrong password accepted";
  } catch (const data::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 1017);
  }
}

TEST(DemoDataLoadTest, DatesFollowTheSessionClock) {
  testsupport::HostDatabase host;
  host.FixClock(rtl::EncodeDateTime(2027, 1, 10, 15, 0, 0));
  hostdb::LoadDemoData(host.Db(), kDemoPassword);
  EXPECT_EQ(
      hostdb::Scalar(host.Db(), "SELECT TO_CHAR(MAX(DATA), 'DD/MM/YYYY') FROM ZELTA_VEN.ROMANEIO")
          .AsString(),
      "10/01/2027");
  EXPECT_EQ(hostdb::Scalar(host.Db(), "SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') FROM DUAL")
                .AsString(),
            "10/01/2027 15:00");
}

}  // namespace

namespace {

// The master database's demo order is reached through the link beside the local demo data.
TEST(DemoMasterTest, TheMasterHoldsAnOrderWithShippedBoxes) {
  testsupport::HostDatabase host(testsupport::HostDatabase::Options{true, "MSILVA", 1, true});
  data::TDatabase& db = host.Db();
  db.PrepareMasterDatabase([](data::TDatabase& m) { hostdb::LoadMasterDemoData(m); });
  EXPECT_EQ(
      hostdb::Scalar(db,
                     "SELECT C.RAZAO_SOCIAL || '/' || COUNT(*) FROM ZELTA_VEN.PEDIDO@MASTER P,"
                     " ZELTA_FIN.CLIENTE@MASTER C, ZELTA_VEN.ITEM_PEDIDO@MASTER I,"
                     " ZELTA_VEN.ITEM_PEDIDO_LOTE@MASTER L"
                     " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                     " AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                     " AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                     " AND P.SEQUENCIAL_PEDIDO = 900001 GROUP BY C.RAZAO_SOCIAL")
          .AsString(),
      "SUPERMERCADO MATRIZ CENTRO LTDA/2");
  // Not a local order.
  EXPECT_TRUE(hostdb::Scalar(db, "SELECT 1 FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 900001")
                  .IsNull());
}

}  // namespace
