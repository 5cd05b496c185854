// The certificate and transit-permit printouts driven from the certificate dialog as a clerk
// does: document kind, parameters, memo, preview or print; the sheets they fill on each form.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "hostdb/StandIns.h"
#include "platform/print/TextPage.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/certificados/Certificados.h"
#include "tests/finance/Maos.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

template <void (*R)(TDialogo&)>
void Exporta(TDialogo** d) {
  certificados::Executa(d, R);
}

struct TMembroTeste {
  const char* nome;
  void (*exporta)(TDialogo**);
  int tipo;  // 0 permit, 1 certificate
};

#define MEMBRO(nome, rotina, tipo) {nome, &Exporta<rotina>, tipo}
const TMembroTeste kMembros[] = {
    MEMBRO("ex_impressao_certificado_sanitario_kestrun", ImprimeCertificadoSanitarioKestrun, 1),
    MEMBRO("ex_impressao_certificado_sanitario_kestrunnorte",
           ImprimeCertificadoSanitarioKestrunNorte, 1),
    MEMBRO("ex_impressao_certificado_sanitario_halvorn", ImprimeCertificadoSanitarioHalvorn, 1),
    MEMBRO("ex_impressao_certificado_sanitario_glavin", ImprimeCertificadoSanitarioGlavin, 1),
    MEMBRO("ex_impressao_certificado_sanitario_corvane", ImprimeCertificadoSanitarioCorvane, 1),
    MEMBRO("ex_impressao_certificado_sanitario_corvane_feston",
           ImprimeCertificadoSanitarioCorvaneFeston, 1),
    MEMBRO("ex_impressao_certificado_sanitario_corvane_tessul",
           ImprimeCertificadoSanitarioCorvaneTessul, 1),
    MEMBRO("ex_ImpressaoCertificadoSanitarioCorvaneCardom",
           ImprimeCertificadoSanitarioCorvaneCardom, 1),
    MEMBRO("ex_impressao_certificado_sanitario_marvex", ImprimeCertificadoSanitarioMarvex, 1),
    MEMBRO("ex_impressao_certificado_sanitario_runegat", ImprimeCertificadoSanitarioRunegat, 1),
    MEMBRO("ex_impressao_certificado_sanitario_rissom", ImprimeCertificadoSanitarioRissom, 1),
    MEMBRO("ex_impressao_certificado_sanitario_wendrel", ImprimeCertificadoSanitarioWendrel, 1),
    MEMBRO("ex_impressao_certificado_sanitario_varnel", ImprimeCertificadoSanitarioVarnel, 1),
    MEMBRO("ex_impressao_certificado_sanitario_vest_agro", ImprimeCertificadoSanitarioVestagro, 1),
    MEMBRO("ex_impressao_certificado_sanitario_avulso_zqvbeef",
           ImprimeCertificadoSanitarioZQVBeef, 1),
    MEMBRO("ex_impressao_certificado_sanitario_xqh_alimentos",
           ImprimeCertificadoSanitarioXQHAlimentos, 1),
    MEMBRO("ex_impressao_guia_transito_kestrun", ImprimeGuiaTransitoKestrun, 0),
    MEMBRO("ex_impressao_guia_transito_dolmar", ImprimeGuiaTransitoDolmar, 0),
    MEMBRO("ex_ImpressaoGuiaTransitoGlavin", ImprimeGuiaTransitoGlavin, 0),
    MEMBRO("ex_impressao_guia_transito_corvane", ImprimeGuiaTransitoCorvane, 0),
    MEMBRO("ex_impressao_guia_transito_corvane_feston", ImprimeGuiaTransitoCorvaneFeston, 0),
    MEMBRO("ex_ImpressaoGuiaTransitoCorvaneCardom", ImprimeGuiaTransitoCorvaneCardom, 0),
    MEMBRO("ex_impressao_guia_transito_pandril", ImprimeGuiaTransitoPandril, 0),
    MEMBRO("ex_impressaoGuiaTransitoZorvel", ImprimeGuiaTransitoZorvel, 0),
    MEMBRO("ex_impressao_guia_transito_zorvel_plenar", ImprimeGuiaTransitoZorvelPlenar, 0),
    MEMBRO("ex_impressao_guia_transito_cardom", ImprimeGuiaTransitoCardom, 0),
    MEMBRO("ex_impressao_guia_transito_wendrel", ImprimeGuiaTransitoWendrel, 0),
    MEMBRO("ex_impressao_guia_transito_vest_agro", ImprimeGuiaTransitoVestagro, 0),
    MEMBRO("ex_impressao_guia_transito_avulso_zqvbeef", ImprimeGuiaTransitoZQVBeef, 0),
    MEMBRO("ex_impressao_guia_transito_xqh_alimentos", ImprimeGuiaTransitoXQHAlimentos, 0),
};
#undef MEMBRO

const TMembroTeste& Membro(const std::string& nome) {
  for (const TMembroTeste& m : kMembros)
    if (nome == m.nome) return m;
  throw std::runtime_error("membro desconhecido " + nome);
}

constexpr int kProdutos = 25;
constexpr double kNota = 97001;  // the invoice's key
constexpr int kNumero = 777;     // its number, the only "777" of a page

// One database for the program, with edible and inedible products; each test's invoice and
// settings are rolled back.
class CertificadosTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::HostDatabase::Options o;
    o.demoData = true;
    host_ = new testsupport::HostDatabase(o);
    data::TDatabase& db = host_->Db();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ENDERECO,"
                 " NUMERO) VALUES (97001, 'MERCADO BOM PRECO LTDA', 'PORTO ALEGRE', 'RS',"
                 " 'AV. SERTORIO', '100')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ENDERECO,"
                 " NUMERO) VALUES (97002, 'ATACADO SUL LTDA', 'PELOTAS', 'RS', 'RUA XV', '15')");
    for (int comestivel = 0; comestivel <= 1; ++comestivel)
      for (int i = 1; i <= kProdutos; ++i) {
        char codigo[16], nome[40];
        std::snprintf(codigo, sizeof codigo, "CE%d%02d", comestivel, i);
        std::snprintf(nome, sizeof nome, "PRODUTO %s %02d", comestivel ? "CARNE" : "FARINHA", i);
        hostdb::Exec(db,
                     "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
                     " DESCRICAO_CERTIFICADO, COMESTIVEL, ESPECIE_VOLUME) VALUES (:S, :C, :D, :D, :E,"
                     " 'CAIXA')",
                     {{"S", 97000 + comestivel * 100 + i}, {"C", std::string(codigo)},
                      {"D", std::string(nome)}, {"E", comestivel}});
      }
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }

  CertificadosTest() {
    SetDatabase1(&db());
    db().StartTransaction();
    Exec("UPDATE ZELTA_FIS.EMPRESA SET SIF = '1234', ESTABELECIMENTO_ORIGEM = 'FRIGORIFICO VALE'"
         " WHERE CODIGO_EMPRESA = 1");
    Nota(kNota, kNumero, 97001);
    dialogo = vcl::Create<TDialogo>(nullptr);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = dialogo;
    dialogo->NotaSaida = kNota;
    dialogo->NumeroNota = kNumero;
    dialogo->CodigoEmpresa = 1;
    for (const TMembroTeste& m : kMembros)
      exportacoes_.push_back(std::make_unique<testsupport::ExportacaoDeTeste>(m.nome, m.exporta));
    colocacoes_ = certificados::SetGanchoColocacao(
        [this](const certificados::TColocacao& c) { colocados.push_back(c); });
  }
  ~CertificadosTest() override {
    certificados::SetGanchoColocacao(colocacoes_);
    exportacoes_.clear();
    F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
    dialogo->Free();
    db().Rollback();
    SetDatabase1(nullptr);
  }

  static data::TDatabase& db() { return host_->Db(); }
  static std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  static void Nota(double chave, int numero, int cliente) {
    Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
         " SITUACAO, CODIGO_CLIENTE, DATA_EMISSAO) VALUES (:K, 1, :N, 'I', :C, :D)",
         {{"K", chave}, {"N", numero}, {"C", cliente}, {"D", rtl::EncodeDate(2026, 3, 16)}});
  }
  // n item groups of one kind of product, 10 kg and 2 units each.
  void Itens(int n, int comestivel = 1, double chave = kNota) {
    for (int i = 1; i <= n; ++i) {
      char codigo[16];
      std::snprintf(codigo, sizeof codigo, "CE%d%02d", comestivel, i);
      Exec("INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
           " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO,"
           " CODIGO_UNIDADE_MEDIDA) VALUES (:S, :N, :P, 'item', 2, 10, 'KG')",
           {{"S", static_cast<int>(chave) * 100 + comestivel * 50 + i}, {"N", chave},
            {"P", std::string(codigo)}});
    }
  }
  void Configura(const std::string& nome, const std::string& calculo = "") {
    const bool guia = Membro(nome).tipo == 0;
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_GUIA_TRANSITO = :G,"
         " IMPRIME_CERTIFICADO_INSPECAO = :C, CALCULO_FATURAMENTO = :F",
         {{"G", guia ? nome : std::string()}, {"C", guia ? std::string() : nome}, {"F", calculo}});
  }
  // The dialog opened afresh from the invoice, as each print opens it.
  void Abre() {
    if (dialogo->Visible()) dialogo->Hide();
    dialogo->Show();
  }
  // The clerk's print: the dialog opened, its fields typed (`campos`), the kind, the memo, then
  // the print or the preview button.
  void Imprime(int tipo, const std::string& memo = "", bool preview = false,
               const std::function<void(TDialogo&)>& campos = {}) {
    Abre();
    if (campos) campos(*dialogo);
    vcl::UserReplaceText(dialogo->Memo1, memo);
    if (tipo >= 0) dialogo->rgTipoDocumento->UserSelect(tipo);
    vcl::UserClick(preview ? dialogo->B_Visualiza : dialogo->B_Imprime);
  }
  const std::vector<print::TTextPage>& Paginas() const { return dialogo->RDprint1.Paginas(); }

  TDialogo* dialogo = nullptr;
  testeimpressao::Impressora impressora;
  testsupport::ScriptedDialogs dialogos;
  std::vector<certificados::TColocacao> colocados;

 private:
  static testsupport::HostDatabase* host_;
  std::vector<std::unique_ptr<testsupport::ExportacaoDeTeste>> exportacoes_;
  std::function<void(const certificados::TColocacao&)> colocacoes_;
};

testsupport::HostDatabase* CertificadosTest::host_ = nullptr;

// A sheet in short: item lines, observation lines (the memo is typed with '#'), the line of
// "CONTINUA..." and the line of the closing block (the invoice number).
std::string Resumo(const print::TTextPage& p) {
  std::vector<int> itens, obs;
  int continua = 0, bloco = 0;
  for (int l = 1; l <= p.Linhas(); ++l) {
    const std::string t = p.TextoLinha(l);
    if (t.find("PRODUTO") != std::string::npos) itens.push_back(l);
    if (t.find('#') != std::string::npos) obs.push_back(l);
    if (t.find("CONTINUA...") != std::string::npos) continua = l;
    if (t.find(std::to_string(kNumero)) != std::string::npos && !bloco) bloco = l;
  }
  auto faixa = [](const char* r, const std::vector<int>& v) {
    if (v.empty()) return std::string(r) + "-";
    return std::string(r) + std::to_string(v.front()) + "-" + std::to_string(v.back());
  };
  return faixa("I", itens) + " " + faixa("O", obs) + " C" +
         (continua ? std::to_string(continua) : "-") + " B" + std::to_string(bloco);
}

std::string Resumo(const std::vector<print::TTextPage>& paginas) {
  std::string r;
  for (const print::TTextPage& p : paginas) r += (r.empty() ? "" : " | ") + Resumo(p);
  return r;
}

int ItensDaPagina(const print::TTextPage& p) {
  int n = 0;
  for (int l = 1; l <= p.Linhas(); ++l)
    if (p.TextoLinha(l).find("PRODUTO") != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST_F(CertificadosTest, EveryConfiguredNameBindsAndPrintsFromTheDialog) {
  Itens(3);
  for (const TMembroTeste& m : kMembros) {
    SCOPED_TRACE(m.nome);
    Configura(m.nome);
    for (bool preview : {true, false}) {
      impressora.impressos.clear();
      impressora.previstos.clear();
      Imprime(m.tipo, "CARGA LACRADA", preview, [](TDialogo& d) {
        maos::Digita(d.edSerie, "2");
        maos::Digita(d.edVias, "4");
        maos::Digita(d.edNumeroLacre, "L-558");
        maos::Digita(d.edMeioTransporte, "CAMINHAO");
        maos::Digita(d.edPlaca, "ABC1D23");
        vcl::UserTypeDate(d.AdrockDateTimeEdit3, rtl::EncodeDateTime(1899, 12, 30, 14, 5, 0));
      });
      EXPECT_TRUE(impressora.mensagens.empty());
      ASSERT_EQ(impressora.previstos.size(), preview ? 1u : 0u);
      ASSERT_EQ(impressora.impressos.size(), preview ? 0u : 1u);
      const auto& paginas = preview ? impressora.previstos[0] : impressora.impressos[0];
      ASSERT_EQ(paginas.size(), 1u);
      EXPECT_EQ(ItensDaPagina(paginas[0]), 3);
      std::string todo;
      for (int l = 1; l <= paginas[0].Linhas(); ++l) todo += paginas[0].TextoLinha(l) + "\n";
      EXPECT_NE(todo.find(std::to_string(kNumero)), std::string::npos);
      EXPECT_NE(todo.find("L-558"), std::string::npos);
    }
  }
  // A name that differs only in letter case does not bind.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_CERTIFICADO_INSPECAO ="
       " 'ex_impressao_certificado_sanitario_Kestrun'");
  impressora.mensagens.clear();
  Imprime(1);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0],
            "Não foi possível executar a impressão do(s) certificado(s) sanitário!");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_GUIA_TRANSITO = 'EX_IMPRESSAO_GUIA_TRANSITO_KESTRUN'");
  impressora.mensagens.clear();
  Imprime(0);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0],
            "Não foi possível executar a impressão da(s) guia(s) de transito!");
}

TEST_F(CertificadosTest, RefusesWithoutAKindOrRowsAndAMixedEdibleInvoice) {
  Configura("ex_impressao_certificado_sanitario_corvane");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe o tipo de Documento para imprimir!");
  Imprime(-1);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Não há produtos para imprimir!");
  Imprime(1);
  // Edible and inedible products on one invoice: refused before anything is printed.
  Itens(2, 1);
  Itens(2, 0);
  for (const char* nome : {"ex_impressao_certificado_sanitario_corvane",
                           "ex_impressao_guia_transito_dolmar",
                           "ex_impressao_certificado_sanitario_glavin"}) {
    SCOPED_TRACE(nome);
    Configura(nome);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "comestíveis e não comestíveis");
    Imprime(Membro(nome).tipo);
    EXPECT_TRUE(impressora.impressos.empty());
    EXPECT_FALSE(dialogo->RDprint1.Aberto());
  }
  // Without a dialog an export does nothing.
  TDialogo* nenhum = nullptr;
  Membro("ex_impressao_guia_transito_corvane").exporta(&nenhum);
  Membro("ex_impressao_guia_transito_corvane").exporta(nullptr);
  EXPECT_TRUE(impressora.impressos.empty());
}

TEST_F(CertificadosTest, APrintoutThatStopsLeavesNoHalfDocument) {
  Itens(20);
  Configura("ex_impressao_certificado_sanitario_kestrun");
  // The database fails once the printout has filled its first sheet.
  int chamadas = 0;
  auto antes = certificados::SetGanchoColocacao([&](const certificados::TColocacao& c) {
    if (c.Pagina == 2 && ++chamadas == 1) throw rtl::Exception("falha do banco");
  });
  dialogos.Expect(DialogKind::Exception, mrOk, "falha do banco");
  Imprime(1);
  certificados::SetGanchoColocacao(antes);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_TRUE(impressora.previstos.empty());
  EXPECT_FALSE(dialogo->RDprint1.Aberto());
}

// Member, rows and memo against the sheets they give: item lines, observation lines,
// "CONTINUA..." and the closing block, sheet by sheet.
TEST_F(CertificadosTest, SheetsOfEachFamily) {
  struct Caso {
    const char* nome;
    int linhas;
    int memo;  // characters '#'
    int comestivel;
    const char* folhas;
    const char* calculo = "";
  } casos[] = {
      // Row lists closed by the dialog's blocks.
      {"ex_impressao_certificado_sanitario_varnel", 10, 0, 1, "I12-21 O- C- B23"},
      {"ex_impressao_certificado_sanitario_varnel", 10, 1, 1,
       "I12-21 O- C21 B23 | I- O12-12 C- B23"},
      {"ex_impressao_certificado_sanitario_varnel", 3, 253, 1, "I12-14 O16-18 C- B23"},
      {"ex_impressao_certificado_sanitario_varnel", 3, 0, 1, "I13-15 O- C- B23", "METODO_C"},
      {"ex_impressaoGuiaTransitoZorvel", 12, 0, 1, "I12-22 O- C22 B23 | I12-12 O- C- B23"},
      {"ex_impressaoGuiaTransitoZorvel", 12, 0, 1, "I11-22 O- C- B23", "METODO_C"},
      {"ex_impressao_guia_transito_zorvel_plenar", 12, 0, 1, "I11-22 O- C- B24"},
      {"ex_impressao_guia_transito_zorvel_plenar", 12, 253, 1,
       "I11-22 O- C22 B24 | I- O11-13 C- B24"},
      {"ex_impressao_guia_transito_pandril", 10, 240, 1, "I14-23 O- C23 B24 | I- O14-16 C- B24"},
      {"ex_impressao_certificado_sanitario_wendrel", 5, 150, 1, "I15-19 O20-21 C- B38"},
      {"ex_impressao_certificado_sanitario_wendrel", 22, 0, 1, "I15-36 O- C- B38"},
      {"ex_impressao_guia_transito_wendrel", 23, 0, 1, "I15-36 O- C36 B38 | I15-15 O- C- B38"},
      // Row lists with their own closing block.
      {"ex_impressao_certificado_sanitario_glavin", 3, 0, 1, "I15-17 O- C- B25"},
      {"ex_impressao_certificado_sanitario_glavin", 3, 0, 0, "I12-14 O- C- B25"},
      {"ex_impressao_guia_transito_vest_agro", 17, 10, 1, "I14-29 O- C29 B31 | I14-14 O15-15 C- B31"},
      {"ex_impressao_certificado_sanitario_xqh_alimentos", 11, 10, 1,
       "I12-22 O- C23 B24 | I- O12-12 C- B24"},
      // Mid-size certificates.
      {"ex_impressao_certificado_sanitario_kestrun", 12, 0, 1, "I11-22 O- C- B24"},
      {"ex_impressao_certificado_sanitario_kestrun", 12, 1, 1,
       "I11-22 O- C22 B24 | I- O11-11 C- B24"},
      {"ex_impressao_certificado_sanitario_kestrun", 13, 0, 1,
       "I11-22 O- C22 B24 | I11-11 O- C- B24"},
      {"ex_impressao_certificado_sanitario_kestrun", 3, 127, 1, "I11-13 O15-16 C- B24"},
      {"ex_impressao_certificado_sanitario_kestrun", 3, 253, 1, "I11-13 O15-17 C- B24"},
      {"ex_impressao_certificado_sanitario_runegat", 11, 0, 1,
       "I12-21 O- C22 B24 | I12-12 O- C- B24"},
      // The Kestrun permit's fitted observation (the rule, then "Obs:" and the memo).
      {"ex_impressao_guia_transito_kestrun", 7, 0, 1, "I12-18 O- C- B27"},
      {"ex_impressao_guia_transito_kestrun", 15, 0, 1, "I12-26 O- C- B27"},
      {"ex_impressao_guia_transito_kestrun", 13, 100, 1, "I12-24 O26-26 C- B27"},
      {"ex_impressao_guia_transito_kestrun", 20, 100, 1, "I12-24 O26-26 C- B27 | I12-18 O20-20 C- B27"},
      {"ex_impressao_guia_transito_kestrun", 7, 127, 1, "I12-18 O20-21 C- B27"},
      {"ex_impressao_guia_transito_kestrun", 12, 127, 1, "I12-23 O25-26 C- B27"},
      // An observation text of 126 * 2 + 1 characters: its third line holds the last one.
      {"ex_impressao_guia_transito_kestrun", 7, 123, 1, "I12-18 O20-21 C- B27"},
      {"ex_impressao_guia_transito_kestrun", 12, 123, 1, "I12-23 O25-26 C- B27"},
      // Halvorn.
      {"ex_impressao_certificado_sanitario_halvorn", 10, 100, 1, "I11-20 O22-22 C- B24"},
      {"ex_impressao_certificado_sanitario_halvorn", 11, 100, 1,
       "I11-20 O22-22 C23 B24 | I11-11 O13-13 C- B24"},
      // Edible and inedible layouts: R - K, R and R + 1 items, and the observation's sizes.
      {"ex_impressao_certificado_sanitario_corvane", 17, 1, 1, "I16-32 O33-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 18, 1, 1,
       "I16-32 O33-33 C- B35 | I16-16 O33-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 19, 1, 1,
       "I16-32 O33-33 C- B35 | I16-17 O33-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 18, 0, 1, "I16-33 O- C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 5, 120, 1, "I16-20 O33-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 5, 121, 1, "I16-20 O32-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 5, 953, 1, "I16-20 O26-33 C- B35"},
      // Longer than the area: cut to its eight chunks.
      {"ex_impressao_certificado_sanitario_corvane", 5, 1500, 1, "I16-20 O26-33 C- B35"},
      {"ex_impressao_certificado_sanitario_corvane", 14, 0, 0, "I19-32 O- C- B34"},
      {"ex_impressao_certificado_sanitario_rissom", 14, 0, 0, "I18-31 O- C- B34"},
      // The large permits.
      {"ex_impressao_guia_transito_corvane", 15, 200, 0, "I17-31 O32-33 C- B35"},
      {"ex_impressao_guia_transito_corvane", 15, 0, 0, "I17-31 O- C- B35"},
      {"ex_impressao_guia_transito_corvane", 20, 0, 1, "I17-34 O- C- B36 | I17-18 O- C- B36"},
      {"ex_impressao_guia_transito_corvane", 20, 100, 1,
       "I17-33 O34-34 C- B36 | I17-19 O34-34 C- B36"},
      {"ex_impressao_guia_transito_dolmar", 3, 131, 1, "I17-19 O30-30 C- B33"},
      {"ex_impressao_guia_transito_dolmar", 3, 132, 1, "I17-19 O29-30 C- B33"},
      {"ex_impressao_guia_transito_cardom", 13, 0, 1, "I15-26 O- C- B27 | I15-15 O- C- B27"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.linhas) + " linhas, memo " +
                 std::to_string(c.memo) + (c.comestivel ? " comestível" : " não comestível"));
    Exec("DELETE FROM ZELTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", kNota}});
    Itens(c.linhas, c.comestivel);
    Configura(c.nome, c.calculo);
    impressora.impressos.clear();
    Imprime(Membro(c.nome).tipo, std::string(static_cast<size_t>(c.memo), '#'));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    EXPECT_EQ(Resumo(impressora.impressos[0]), c.folhas);
    // Each sheet's totals are its own rows'.
    for (const print::TTextPage& p : impressora.impressos[0]) {
      const std::string peso = rtl::FormatFloat(",0.000", 10.0 * ItensDaPagina(p));
      bool achou = false;
      for (int l = 1; l <= p.Linhas(); ++l)
        if (p.TextoLinha(l).find(std::to_string(kNumero)) != std::string::npos)
          achou = achou || p.TextoLinha(l).find(peso) != std::string::npos;
      const std::string nome = c.nome;
      const bool semTotais = nome.find("wendrel") != std::string::npos ||
                             nome.find("kestrunnorte") != std::string::npos ||
                             nome.find("marvex") != std::string::npos ||
                             nome.find("runegat") != std::string::npos;
      if (!semTotais) {
        EXPECT_TRUE(achou) << "sem o total " << peso << "\n" << print::TextoPagina(p, 1);
      }
    }
  }
}

TEST_F(CertificadosTest, DiversosIsDecidedOncePerDialog) {
  Itens(1);
  Configura("ex_impressao_certificado_sanitario_runegat");
  Imprime(1);
  // One item group compares the row with itself.
  EXPECT_TRUE(dialogo->ChecouDiversos);
  EXPECT_FALSE(dialogo->ImprimeDiversos);
  EXPECT_EQ(dialogo->Consignatario_Ini, "MERCADO BOM PRECO LTDA");
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(impressora.impressos[0][0].TextoLinha(26).find("DIVERSOS"), std::string::npos);

  // Kestrun hands no totals over but still its first row: a single invoice never gives
  // "DIVERSOS", whatever the dialog printed before.
  Configura("ex_impressao_certificado_sanitario_kestrun");
  dialogo->ChecouDiversos = false;
  dialogo->Consignatario_Ini = "OUTRO CLIENTE";
  dialogo->Destino_Ini = "OUTRA - SC";
  Imprime(1);
  EXPECT_FALSE(dialogo->ImprimeDiversos);

  // Once decided in a dialog, a later print keeps the decision.
  dialogo->ImprimeDiversos = true;
  Configura("ex_impressao_certificado_sanitario_runegat");
  Imprime(1);
  EXPECT_TRUE(dialogo->ImprimeDiversos);
  ASSERT_EQ(impressora.impressos.size(), 3u);
  EXPECT_NE(impressora.impressos[2][0].TextoLinha(26).find("DIVERSOS"), std::string::npos);
  EXPECT_NE(impressora.impressos[2][0].TextoLinha(29).find("DIVERSOS"), std::string::npos);
}

TEST_F(CertificadosTest, FormsFacts) {
  // The Cardom year stands at column 143, on its page.
  Itens(2);
  Configura("ex_impressao_guia_transito_cardom");
  Imprime(0);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const print::TTextPage& cardom = impressora.impressos[0][0];
  EXPECT_GE(cardom.Colunas(), 144);
  EXPECT_EQ(cardom.Celula(40, 143).Ch + cardom.Celula(40, 144).Ch, "26");
  EXPECT_NE(cardom.TextoLinha(15).find("CE101/1234"), std::string::npos);

  // Halvorn follows the button: print goes to the printer, preview to the preview.
  Configura("ex_impressao_certificado_sanitario_halvorn");
  impressora.impressos.clear();
  Imprime(1, "", false);
  EXPECT_EQ(impressora.impressos.size(), 1u);
  EXPECT_TRUE(impressora.previstos.empty());
  Imprime(1, "", true);
  EXPECT_EQ(impressora.previstos.size(), 1u);

  // Marvex shows the brand on a one-sheet certificate.
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET MARCA = 'BOI FORTE' WHERE SEQUENCIAL_NOTA_SAIDA = :K",
       {{"K", kNota}});
  Configura("ex_impressao_certificado_sanitario_marvex");
  impressora.impressos.clear();
  Imprime(1);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_NE(impressora.impressos[0][0].TextoLinha(27).find("BOI FORTE"), std::string::npos);

  // Runegat's own page.
  Configura("ex_impressao_certificado_sanitario_runegat");
  impressora.impressos.clear();
  Imprime(1);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(impressora.impressos[0][0].Colunas(), 94);
  EXPECT_EQ(impressora.impressos[0][0].FontePadrao(), print::S10cpp);
}

TEST_F(CertificadosTest, NothingIsWrittenAndEveryTextStaysOnItsPage) {
  Itens(20);
  // What a printout that wrote would change: the invoice's state and number, the invoices,
  // the form numbers.
  auto estado = [] {
    return testeimpressao::Texto(db(), "SELECT SITUACAO || '/' || NOTA_SAIDA"
                                       " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 97001") +
           testeimpressao::Texto(db(), "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA") +
           testeimpressao::Texto(db(),
                                 "SELECT SUM(SEQUENCIA_NOTA) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA");
  };
  const std::string antes = estado();
  const std::string memo = std::string(300, '#');
  std::vector<std::string> fora;
  for (const TMembroTeste& m : kMembros) {
    Configura(m.nome);
    colocados.clear();
    impressora.impressos.clear();
    Imprime(m.tipo, memo);
    ASSERT_EQ(impressora.impressos.size(), 1u) << m.nome;
    const auto& paginas = impressora.impressos[0];
    for (size_t i = 0; i < colocados.size(); ++i) {
      const certificados::TColocacao& c = colocados[i];
      const print::TTextPage& p = paginas.at(static_cast<size_t>(c.Pagina - 1));
      const int fim = c.Coluna + rtl::Length(c.Texto) - 1;
      if (c.Linha < 1 || c.Linha > p.Linhas() || c.Coluna < 1 || fim > p.Colunas())
        fora.push_back(std::string(m.nome) + " fora da página " + std::to_string(c.Linha) + ":" +
                       std::to_string(c.Coluna) + " " + c.Texto.substr(0, 20));
      for (size_t j = 0; j < i; ++j) {
        const certificados::TColocacao& o = colocados[j];
        if (o.Pagina != c.Pagina || o.Linha != c.Linha || c.Texto.empty() || o.Texto.empty())
          continue;
        const int fimO = o.Coluna + rtl::Length(o.Texto) - 1;
        // A later text may stand on the blanks of an earlier one, never on its characters.
        const int de = std::max(c.Coluna, o.Coluna), ate = std::min(fim, fimO);
        const std::string sob = rtl::Copy(o.Texto, de - o.Coluna + 1, ate - de + 1);
        if (de <= ate && !rtl::Trim(sob).empty())
          fora.push_back(std::string(m.nome) + " sobreposto " + std::to_string(c.Linha) + ":" +
                         std::to_string(c.Coluna) + " " + c.Texto.substr(0, 20) + " a " +
                         o.Texto.substr(0, 20));
      }
    }
  }
  EXPECT_TRUE(fora.empty()) << [&] {
    std::string s;
    for (const std::string& f : fora) s += f + "\n";
    return s;
  }();
  EXPECT_EQ(estado(), antes);
}

// The closing blocks' own rules, one fact each.
TEST_F(CertificadosTest, ClosingBlockRules) {
  Itens(2);
  struct Ambiente {
    const char* nome;
    std::string antes;
    explicit Ambiente(const char* n, const char* valor) : nome(n) {
      if (const char* v = std::getenv(n)) antes = v;
      ::setenv(n, valor, 1);
    }
    ~Ambiente() {
      if (antes.empty())
        ::unsetenv(nome);
      else
        ::setenv(nome, antes.c_str(), 1);
    }
  };
  if (testeimpressao::Texto(db(), "SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3") == "0")
    Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'KESTRUN NORTE S.A.')");
  else
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'KESTRUN NORTE S.A.' WHERE CODIGO_EMPRESA = 3");
  const std::string remetente = testeimpressao::Texto(
      db(), "SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  Ambiente planta("ZELTA_PLANTA_KESTRUN", remetente.c_str());
  Ambiente razao("ZELTA_RAZAO_SOCIAL_KESTRUN", "KESTRUN ALIMENTOS LTDA");
  Ambiente registro("ZELTA_REGISTRO_GLAVIN", "REG. MAPA 0001");

  struct Caso {
    const char* nome;
    std::function<void(TDialogo&)> campos;
    int linha;
    const char* esperado;  // a text the line holds
    const char* ausente = nullptr;  // a text it must not hold
    bool sif = false;               // the company asks for the SIF number
  } casos[] = {
      {"ex_impressao_guia_transito_corvane", [](TDialogo& d) { maos::Digita(d.edSerie, "1"); },
       36, "777                           3"},
      {"ex_impressao_guia_transito_dolmar", [](TDialogo& d) { maos::Digita(d.edSerie, "1"); }, 33,
       "777                    1"},
      {"ex_impressao_certificado_sanitario_corvane_tessul", [](TDialogo&) {}, 48, "XXXXXX"},
      // The SIF field shows when the company asks for it.
      {"ex_impressao_certificado_sanitario_corvane", [](TDialogo& d) { maos::Digita(d.EdtSif, "999"); },
       41, "SIF - 999", nullptr, true},
      {"ex_impressao_guia_transito_cardom", [](TDialogo& d) { maos::Digita(d.EdtSif, "999"); }, 31,
       "SIF - 1234", nullptr, true},
      {"ex_impressao_certificado_sanitario_corvane",
       [](TDialogo& d) {
         maos::Digita(d.edMeioTransporte, "");
         maos::Digita(d.edPlaca, "ABC1D23");
       },
       43, "ROD: ABC1D23"},
      {"ex_impressao_certificado_sanitario_corvane", [](TDialogo& d) { maos::Digita(d.edGrau1, "-18"); },
       35, "-18 GRAUS"},
      {"ex_impressao_certificado_sanitario_corvane", [](TDialogo& d) { maos::Digita(d.edGrau1, "0"); },
       35, "777", "GRAUS"},
      // The plant named in the installation sends as company 3, the firm ships.
      {"ex_impressao_certificado_sanitario_kestrun", [](TDialogo&) {}, 26, "KESTRUN NORTE S.A."},
      {"ex_impressao_certificado_sanitario_kestrun", [](TDialogo&) {}, 28, "KESTRUN ALIMENTOS LTDA"},
      // No brand: the firm's registration text.
      {"ex_impressao_certificado_sanitario_glavin", [](TDialogo&) {}, 28, "REG. MAPA 0001"},
      // The ZQV permit of edible products: the dialog's flag picks the second layout.
      {"ex_impressao_guia_transito_avulso_zqvbeef", [](TDialogo&) {}, 29, "777"},
      // Runegat: no seal time leaves its line empty.
      {"ex_impressao_certificado_sanitario_runegat", [](TDialogo&) {}, 30, "", ":"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " linha " + std::to_string(c.linha));
    Configura(c.nome);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = :S WHERE CODIGO_EMPRESA = 1",
         {{"S", c.sif ? rtl::Variant(1) : rtl::Variant()}});
    impressora.impressos.clear();
    Imprime(Membro(c.nome).tipo, "", false, c.campos);
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const std::string linha = impressora.impressos[0][0].TextoLinha(c.linha);
    EXPECT_NE(linha.find(c.esperado), std::string::npos) << linha;
    if (c.ausente) {
      EXPECT_EQ(linha.find(c.ausente), std::string::npos) << linha;
    }
  }
}
