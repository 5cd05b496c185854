// The CT-e text layout from small fixture CT-e: the three layout versions against golden files
// (ZELTA_UPDATE_GOLDEN rewrites them), and the rules of the CTe block by payer, tax situation,
// environment and substitution.
#include <gtest/gtest.h>

#include "edoc/manager/TX2CTe.h"
#include "edoc/manager/TX2NFe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/Exceptions.h"
#include "tests/edoc/Gabarito.h"
#include "tests/support/HostDatabase.h"

namespace {

class TX2CTe : public testsupport::DemoDatabaseTest {
 protected:
  TX2CTe() {
    SetDatabase1(&db());
    gerador.Log = [this](const std::string& t, vcl::TColor) { log.push_back(t); };
  }
  ~TX2CTe() override { SetDatabase1(nullptr); }

  void Parametros(const std::string& sets) {
    hostdb::Exec(db(), "UPDATE ZELTA_NFE.PARAMETROS SET " + sets + " WHERE CODIGO_EMPRESA = 1");
  }
  std::string Gera(std::int64_t cte) {
    TCTe c;
    c.id_cte = static_cast<std::int32_t>(cte);
    c.chave_acesso =
        hostdb::Scalar(db(), "SELECT CHAVE_ACESSO FROM ZELTA_FIS.CTE WHERE ID_CTE = :C",
                       {{"C", cte}})
            .AsString();
    gerador.gerarTX2CTe(c);
    return c.CTe.Text();
  }
  // The value of a field line, "-" when there is none.
  static std::string Valor(const std::string& texto, const std::string& nome) {
    const size_t p = ("\n" + texto).find("\n" + nome + "=");
    if (p == std::string::npos) return "-";
    const size_t inicio = p + nome.size() + 1;
    return texto.substr(inicio, texto.find('\n', inicio) - inicio);
  }

  TGeradorTX2CTe gerador{db()};
  std::vector<std::string> log;
};

TEST_F(TX2CTe, EachLayoutVersionMatchesItsGoldenFile) {
  hostdb::TCTeDemo c;
  c.Veiculos = 2;
  c.Motoristas = 2;
  c.Papel = 3;
  const std::int64_t cte = hostdb::CriaCTeDemo(db(), c);
  hostdb::Exec(db(),
               "INSERT INTO ZELTA_FIS.CTE_VALE_PEDAGIO (ID_CTE_VALE_PEDAGIO, ID_CTE,"
               " CNPJ_FORNECEDOR, NUMERO_COMPRA, CNPJ_PAGADOR)"
               " VALUES (1, :C, '1234567000199', '778899', '87412356000110')",
               {{"C", cte}});
  const struct {
    const char* versao;
    const char* arquivo;
  } casos[] = {{"4.00", "cte_400.tx2"}, {"3.00", "cte_300.tx2"}, {"2.00", "cte_200.tx2"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.versao);
    Parametros(std::string("VERSAO_CTE_MODAL = '") + caso.versao + "'");
    const std::string texto = Gera(cte);
    EXPECT_EQ(texto, Gabarito(caso.arquivo, texto));
    // Without the switch the technical responsible's code and hash stay out.
    EXPECT_EQ(Valor(texto, "idCSRT_475"), "-");
    EXPECT_EQ(Valor(texto, "hashCSRT_476"), "-");
  }
  EXPECT_TRUE(log.empty());
  // With it, the hash of the code and the CT-e's own key.
  Parametros(
      "ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = '01',"
      " CSRT_RESP_TECNICO = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO'");
  const std::string texto = Gera(cte);
  EXPECT_EQ(Valor(texto, "idCSRT_475"), "01");
  EXPECT_EQ(Valor(texto, "hashCSRT_476"),
            hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", hostdb::ChaveCTeDemo(1)));
}

TEST_F(TX2CTe, TheCTeBlockFollowsPayerTaxSituationEnvironmentAndSubstitution) {
  // The payer's taxpayer flag by its role.
  struct CasoPapel {
    int papel;
    bool naoContribuinte;
    const char* indIEToma;
    const char* toma36;
    const char* toma38;
  } papeis[] = {
      {0, false, "1", "0", "-"},  // the sender, with a registration number
      {3, false, "2", "3", "-"},  // the addressee, "ISENTO"
      {4, false, "1", "-", "4"},  // another payer, with its identification
      {0, true, "9", "0", "-"},   // not an ICMS taxpayer
  };
  int numero = 10;
  for (const CasoPapel& p : papeis) {
    SCOPED_TRACE(p.papel);
    hostdb::TCTeDemo c;
    c.Numero = ++numero;
    c.Papel = p.papel;
    const std::int64_t cte = hostdb::CriaCTeDemo(db(), c);
    hostdb::Exec(db(),
                 "UPDATE ZELTA_VEN.ENTIDADE SET CONTRIBUINTE_ICMS = :F"
                 " WHERE NOME = 'FRIGORIFICO REMETENTE LTDA'",
                 {{"F", p.naoContribuinte ? 0 : 1}});
    const std::string t = Gera(cte);
    EXPECT_EQ(Valor(t, "indIEToma_1406"), p.indIEToma);
    EXPECT_EQ(Valor(t, "toma_36"), p.toma36);
    EXPECT_EQ(Valor(t, "toma_38"), p.toma38);
    EXPECT_EQ(Valor(t, "xNome_42"), p.papel == 4 ? "OUTRO TOMADOR LTDA" : "-");
  }
  hostdb::Exec(db(), "UPDATE ZELTA_VEN.ENTIDADE SET CONTRIBUINTE_ICMS = 1");

  // The ICMS group by tax situation and start state; none in the simplified regime.
  struct CasoIcms {
    const char* cst;
    const char* uf;
    bool simples;
    const char* campo;
  } icms[] = {{"00", "RS", false, "cst_609"}, {"20", "RS", false, "cst_613"},
              {"45", "RS", false, "cst_618"}, {"60", "RS", false, "cst_619"},
              {"90", "RS", false, "cst_624"}, {"90", "SP", false, "cst_630"},
              {"00", "RS", true, "indSN_635"}};
  const char* grupos[] = {"cst_609", "cst_613", "cst_618", "cst_619", "cst_624", "cst_630"};
  for (const CasoIcms& k : icms) {
    SCOPED_TRACE(std::string(k.cst) + k.uf + (k.simples ? " simples" : ""));
    Parametros(k.simples ? "SIMPLES_NACIONAL_CTE = 1" : "SIMPLES_NACIONAL_CTE = 0");
    hostdb::TCTeDemo c;
    c.Numero = ++numero;
    c.Cst = k.cst;
    c.UfInicio = k.uf;
    const std::string t = Gera(hostdb::CriaCTeDemo(db(), c));
    for (const char* g : grupos) {
      EXPECT_EQ(Valor(t, g) != "-", std::string(g) == k.campo) << g;
    }
    EXPECT_EQ(Valor(t, "indSN_635"), k.simples ? "1" : "-");
  }
  Parametros("SIMPLES_NACIONAL_CTE = 0");

  // The parties' names in homologation.
  const std::string semValor = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  struct CasoAmbiente {
    int ambiente;
    const char* versao;
    std::string xNome202;
  } ambientes[] = {{2, "4.00", "FRIGORIFICO REMETENTE LTDA"},
                   {2, "3.00", semValor},
                   {1, "4.00", "DISTRIBUIDORA DESTINO LTDA"}};
  hostdb::TCTeDemo base;
  base.Numero = ++numero;
  const std::int64_t cte = hostdb::CriaCTeDemo(db(), base);
  for (const CasoAmbiente& a : ambientes) {
    SCOPED_TRACE(std::to_string(a.ambiente) + " " + a.versao);
    Parametros("AMBIENTE_CTE = " + std::to_string(a.ambiente) + ", VERSAO_CTE_MODAL = '" +
               a.versao + "'");
    const std::string t = Gera(cte);
    EXPECT_EQ(Valor(t, "xNome_202"), a.xNome202);
    EXPECT_EQ(Valor(t, "xNome_168"), "-");  // no dispatcher
  }
  Parametros("AMBIENTE_CTE = 2, VERSAO_CTE_MODAL = '4.00'");

  // A substitute names the CT-e it replaces; a change of payer is flagged.
  hostdb::TCTeDemo substituto;
  substituto.Numero = ++numero;
  substituto.TipoCTe = 3;
  substituto.Substituido = cte;
  substituto.Papel = 3;
  std::string t = Gera(hostdb::CriaCTeDemo(db(), substituto));
  EXPECT_EQ(Valor(t, "chcte_452"), hostdb::ChaveCTeDemo(base.Numero));
  EXPECT_EQ(Valor(t, "indAlteraToma_1412"), "1");
  substituto.Numero = ++numero;
  substituto.Papel = 0;
  t = Gera(hostdb::CriaCTeDemo(db(), substituto));
  EXPECT_EQ(Valor(t, "indAlteraToma_1412"), "-");
  EXPECT_EQ(Valor(t, "nfat_637"), std::to_string(numero));

  // The interstate difference only with a rate at the destination.
  hostdb::TCTeDemo difal;
  difal.Numero = ++numero;
  difal.AliquotaUfFim = 17;
  t = Gera(hostdb::CriaCTeDemo(db(), difal));
  EXPECT_EQ(Valor(t, "pICMSUFFim_678"), "17.00");
  EXPECT_EQ(Valor(Gera(cte), "pICMSUFFim_678"), "-");
}

TEST_F(TX2CTe, ABlankKeyIsRefusedAndAPayerWithoutAddressIsLogged) {
  hostdb::TCTeDemo c;
  c.EmailPagador = "";
  const std::int64_t cte = hostdb::CriaCTeDemo(db(), c);
  std::string t = Gera(cte);
  EXPECT_NE(t.find("emaildestinatario=\n"), std::string::npos);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "Email não enviado ao Remetente");
  EXPECT_EQ(log[2].rfind("Remetente: ", 0), 0u);
  hostdb::Exec(db(), "UPDATE ZELTA_FIS.CTE SET CHAVE_ACESSO = NULL WHERE ID_CTE = :C",
               {{"C", cte}});
  try {
    Gera(cte);
    ADD_FAILURE() << "blank key accepted";
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

TEST_F(TX2CTe, TheTagCheckNamesEachFault) {
  struct Caso {
    const char* ajuste;
    int veiculos;
    const char* falha;  // empty: passes
  } casos[] = {
      {"", 1, ""},
      {"", 0, "ERRO CTE: 7. É necessário informar um veículo."},
      {"UPDATE ZELTA_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1234567 WHERE ID_CTE = :C", 1,
       "capacidade do veículo"},
      {"UPDATE ZELTA_FIS.CTE_VEICULO SET UF = 'XX' WHERE ID_CTE = :C", 1, "UF da placa"},
      {"UPDATE ZELTA_FIS.CTE SET BASE_ICMS = NULL WHERE ID_CTE = :C", 1, "base de cálculo"},
      {"UPDATE ZELTA_FIS.CTE SET CST_ICMS = '20', PERCENTUAL_REDUCAO_BC = 0 WHERE ID_CTE = :C", 1,
       "redução"},
      {"UPDATE ZELTA_FIS.CTE SET CST_ICMS = '60', VALOR_ICMS_ST_RETIDO = NULL WHERE ID_CTE = :C", 1,
       "ICMS ST retido"},
  };
  int numero = 100;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.falha);
    hostdb::TCTeDemo c;
    c.Numero = ++numero;
    c.Veiculos = caso.veiculos;
    const std::int64_t cte = hostdb::CriaCTeDemo(db(), c);
    if (*caso.ajuste) hostdb::Exec(db(), caso.ajuste, {{"C", cte}});
    log.clear();
    EXPECT_EQ(gerador.validarTagsCTe("7", static_cast<double>(cte)), !*caso.falha);
    if (*caso.falha) {
      ASSERT_FALSE(log.empty());
      EXPECT_NE(log.front().find(caso.falha), std::string::npos) << log.front();
    }
  }
}

}  // namespace
