// The item tax checks as decision tables: each tax situation with the validation flag and the
// category's flags against the edits' state, the release boxes, the colours, the message the
// clerk reads and the result; the CFOP and its PIS/COFINS credits; the relieved ICMS; the
// DIFAL form, rate differential, base and value.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hostdb/StandIns.h"
#include "hostdb/standins/Sql.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "platform/data/DB.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using rtl::Variant;
using vcl::DialogKind;

constexpr std::int64_t kCategoriaNormal = 9201;
constexpr std::int64_t kCategoriaRessarcimento = 9202;
constexpr std::int64_t kFornecedorJuridico = 9301;
constexpr std::int64_t kFornecedorFisico = 9302;

class ChecaImpostoTest : public testsupport::HostDatabaseTest {
 protected:
  ChecaImpostoTest() {
    struct {
      const char* cst;
      int tipo, diferimento;
    } const icms[] = {{"000", 1, 0}, {"051", 1, 1}, {"040", 2, 0}, {"090", 2, 0}};
    for (const auto& s : icms)
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
          " DIFERIMENTO, CODIGO_TIPO_TRIBUTACAO) VALUES (:C, 'SITUAÇÃO', :D, :T)",
          {{"C", s.cst}, {"D", s.diferimento}, {"T", s.tipo}});
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " RESSARCIMENTO_ST) VALUES (:C, 'COMPRA', 0)",
        {{"C", kCategoriaNormal}});
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " RESSARCIMENTO_ST) VALUES (:C, 'RESSARCIMENTO DE ST', 1)",
        {{"C", kCategoriaRessarcimento}});
    struct {
      const char* cst;
      const char* operacao;
      int tipo, zero;
    } const ipi[] = {
        {"000", "E", 1, 0}, {"001", "E", 1, 1}, {"003", "E", 2, 0}, {"050", "S", 1, 0}};
    for (const auto& s : ipi)
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO,"
          " OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES (:C, 'IPI', :O,"
          " :T, :Z)",
          {{"C", s.cst}, {"O", s.operacao}, {"T", s.tipo}, {"Z", s.zero}});
    struct {
      const char* cst;
      const char* operacao;
      int tipo, zero, fisica;
    } const pis[] = {{"50", "E", 1, 0, 0}, {"70", "E", 2, 0, 1}, {"73", "E", 1, 1, 1},
                     {"98", "E", 3, 0, 1}, {"99", "E", 4, 0, 1}, {"01", "S", 1, 0, 1}};
    for (const auto& s : pis)
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS,"
          " DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO,"
          " PERMITE_PESSOA_FISICA) VALUES (:C, 'PIS/COFINS', :O, :T, :Z, :F)",
          {{"C", s.cst}, {"O", s.operacao}, {"T", s.tipo}, {"Z", s.zero}, {"F", s.fisica}});

    form = vcl::Create<vcl::TForm>(nullptr);
    item.FieldDefs().Add("ALIQUOTA", data::ftFloat);
    item.FieldDefs().Add("VALOR", data::ftFloat);
    item.FieldDefs().Add("ALIQUOTA_COFINS", data::ftFloat);
    item.FieldDefs().Add("VALOR_COFINS", data::ftFloat);
    item.FieldDefs().Add("DESCRICAO_CREDITO", data::ftString, 200);
    item.CreateDataSet();
    item.Append();
    fonte.SetDataSet(&item);
    aliquota = Edit("ALIQUOTA");
    valor = Edit("VALOR");
    aliquotaCofins = Edit("ALIQUOTA_COFINS");
    valorCofins = Edit("VALOR_COFINS");
    descricao = Edit("DESCRICAO_CREDITO");
    libera = new vcl::TCheckBox(form);
    libera->SetParent(form);
    liberaCofins = new vcl::TCheckBox(form);
    liberaCofins->SetParent(form);
  }
  ~ChecaImpostoTest() override { form->Free(); }

  std::int64_t Exec(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Exec(db(), sql, b);
  }
  vcl::TDBEdit* Edit(const char* campo) {
    auto* e = new vcl::TDBEdit(form);
    e->SetParent(form);
    e->SetDataSource(&fonte);
    e->SetDataField(campo);
    return e;
  }
  void Valores(double a, double v, double ac = 0, double vc = 0) {
    item.FieldByName("ALIQUOTA")->SetAsFloat(a);
    item.FieldByName("VALOR")->SetAsFloat(v);
    item.FieldByName("ALIQUOTA_COFINS")->SetAsFloat(ac);
    item.FieldByName("VALOR_COFINS")->SetAsFloat(vc);
  }
  double Campo(const char* nome) { return item.FieldByName(nome)->AsFloat(); }
  // The look of a value edit: released (writable, light yellow, black) or locked.
  static bool Liberado(vcl::TDBEdit* e) {
    return !e->ReadOnly() && e->Color() == kCorImpostoLiberado &&
           e->Font().Color == kCorFonteImpostoLiberado;
  }
  static bool Bloqueado(vcl::TDBEdit* e) {
    return e->ReadOnly() && e->Color() == kCorImpostoBloqueado &&
           e->Font().Color == kCorFonteImpostoBloqueado;
  }
  // What the clerk was shown, one text ("" for nothing).
  std::string Mostrado() const {
    return dialogos.Shown().empty() ? "" : dialogos.Shown().back().text;
  }
  void Espera(const std::string& mensagem) {
    if (!mensagem.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, mensagem);
  }

  testsupport::ScriptedDialogs dialogos;
  vcl::TForm* form = nullptr;
  data::TMemoryTable item;
  data::TDataSource fonte;
  vcl::TDBEdit *aliquota, *valor, *aliquotaCofins, *valorCofins, *descricao;
  vcl::TCheckBox *libera, *liberaCofins;
};

constexpr const char* kAliquotaIcms = "A alíquota de ICMS deve ser maior que zero.";
constexpr const char* kValorIcms = "O valor de ICMS deve ser maior que zero.";

// ICMS: situation x validation flag x the category's transfer and special-regime flags.
TEST_F(ChecaImpostoTest, IcmsDecisionTable) {
  struct Caso {
    const char* nome;
    const char* cst;
    bool validar;
    int transferencia, regime;
    std::int64_t categoria;
    double aliquota, valor;
    bool marcada;
    // expected
    const char* mensagem;
    bool resultado, aliquotaHabilitada, caixaHabilitada, valorLiberado;
  } const casos[] = {
      {"tributada, valores informados", "000", true, 0, 0, kCategoriaNormal, 12, 120, true, "",
       true, true, true, true},
      {"tributada sem alíquota", "000", true, 0, 0, kCategoriaNormal, 0, 0, false, kAliquotaIcms,
       true, true, true, false},
      {"tributada sem valor", "000", true, 0, 0, kCategoriaNormal, 12, 0, false, kValorIcms, true,
       true, true, false},
      {"diferida, valor 0", "051", true, 0, 0, kCategoriaNormal, 12, 0, false, "", true, true, true,
       false},
      {"ressarcimento de ST não exige", "000", true, 0, 0, kCategoriaRessarcimento, 0, 0, false, "",
       true, true, true, false},
      {"sem validar não exige", "000", false, 0, 0, kCategoriaNormal, 0, 0, true, "", true, true,
       true, true},
      {"isenta ao digitar", "040", false, 0, 0, kCategoriaNormal, 12, 120, true, "", true, false,
       false, false},
      {"isenta ao gravar", "040", true, 0, 0, kCategoriaNormal, 12, 120, true, "", true, true,
       false, false},
      {"090 em transferência", "090", false, 1, 0, kCategoriaNormal, 12, 120, true, "", true, true,
       true, true},
      {"090 em regime especial, caixa desmarcada", "090", true, 0, 1, kCategoriaNormal, 12, 120,
       false, "", true, true, true, false},
      {"isenta em transferência", "040", true, 1, 0, kCategoriaNormal, 12, 120, true, "", true,
       false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Valores(c.aliquota, c.valor);
    aliquota->SetEnabled(true);
    libera->SetEnabled(true);
    libera->SetChecked(c.marcada);
    Espera(c.mensagem);
    EXPECT_EQ(ValidaCstIcmsEntrada(db(), c.cst, c.validar, aliquota, c.transferencia, valor, libera,
                                   std::to_string(c.categoria), c.regime),
              c.resultado);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(aliquota->Enabled(), c.aliquotaHabilitada);
    if (!c.aliquotaHabilitada) {
      EXPECT_EQ(aliquota->Color(), vcl::clMenu);
      EXPECT_EQ(Campo("ALIQUOTA"), 0);
      EXPECT_EQ(Campo("VALOR"), 0);
    } else {
      EXPECT_EQ(aliquota->Color(), vcl::clWindow);
      EXPECT_EQ(Campo("ALIQUOTA"), c.aliquota);
    }
    EXPECT_EQ(libera->Enabled(), c.caixaHabilitada);
    EXPECT_EQ(libera->Checked(), c.marcada && c.caixaHabilitada);
    EXPECT_TRUE(c.valorLiberado ? Liberado(valor) : Bloqueado(valor));
    dialogos.Clear();
  }
}

// An unregistered situation stops everything else; without a box, only the rate edit moves.
TEST_F(ChecaImpostoTest, IcmsUnregisteredAndWithoutBox) {
  Valores(12, 120);
  aliquota->SetEnabled(false);
  valor->SetReadOnly(false);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
  EXPECT_FALSE(ValidaCstIcmsEntrada(db(), "999", true, aliquota, 0, valor, libera, "abc", 0));
  EXPECT_FALSE(aliquota->Enabled());
  EXPECT_EQ(Campo("VALOR"), 120);
  EXPECT_EQ(dialogos.Shown().front().type, vcl::mtError);

  EXPECT_TRUE(ValidaCstIcmsEntrada(db(), "000", false, aliquota, 0, valor, nullptr, "", 0));
  EXPECT_TRUE(aliquota->Enabled());
  EXPECT_FALSE(valor->ReadOnly());
}

// IPI: situation x validation flag.
TEST_F(ChecaImpostoTest, IpiDecisionTable) {
  struct Caso {
    const char* nome;
    const char* cst;
    bool validar;
    double aliquota, valor;
    const char* mensagem;
    bool resultado;
    std::optional<bool> aliquotaHabilitada, caixaHabilitada;  // nothing: left as it was
  } const casos[] = {
      {"tributada", "000", true, 5, 50, "", true, true, true},
      {"tributada sem alíquota",
       "000",
       true,
       0,
       0,
       "A alíquota de IPI deve ser maior que zero.",
       false,
       {},
       {}},
      {"tributada sem valor",
       "000",
       true,
       5,
       0,
       "O valor de IPI deve ser maior que zero.",
       false,
       {},
       {}},
      {"alíquota zero ao gravar", "001", true, 0, 0, "", true, true, true},
      {"alíquota zero ao digitar", "001", false, 5, 50, "", true, false, true},
      {"não tributada", "003", false, 5, 50, "", true, false, false},
      {"não tributada ao gravar", "003", true, 0, 0, "", true, true, false},
      {"de saída",
       "050",
       true,
       5,
       50,
       "Código Situação Tributária de IPI informado não é de operações de entrada.",
       false,
       {},
       {}},
      {"não cadastrada",
       "999",
       true,
       5,
       50,
       "Código Situação Tributária de IPI não cadastrado.",
       false,
       {},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Valores(c.aliquota, c.valor);
    aliquota->SetEnabled(true);
    libera->SetEnabled(true);
    libera->SetChecked(true);
    Liberado(valor);
    Espera(c.mensagem);
    EXPECT_EQ(ValidaCstIpiEntrada(db(), c.cst, c.validar, aliquota, valor, libera), c.resultado);
    EXPECT_EQ(dialogos.Pending(), 0);
    if (c.aliquotaHabilitada) {
      EXPECT_EQ(aliquota->Enabled(), *c.aliquotaHabilitada);
      EXPECT_EQ(Campo("ALIQUOTA"), *c.aliquotaHabilitada ? c.aliquota : 0);
      EXPECT_EQ(Campo("VALOR"), *c.aliquotaHabilitada ? c.valor : 0);
    } else {
      EXPECT_TRUE(aliquota->Enabled());
      EXPECT_TRUE(libera->Checked());
    }
    if (c.caixaHabilitada) {
      EXPECT_EQ(libera->Enabled(), *c.caixaHabilitada);
      EXPECT_EQ(libera->Checked(), *c.caixaHabilitada);
      EXPECT_TRUE(*c.caixaHabilitada ? Liberado(valor) : Bloqueado(valor));
    }
    dialogos.Clear();
  }
}

// PIS/COFINS: situation x validation flag x the two rates and values.
TEST_F(ChecaImpostoTest, PisCofinsDecisionTable) {
  constexpr const char* kAliquota = "A alíquota de PIS/Cofins deve ser maior que zero.";
  constexpr const char* kValor = "O valor de PIS/Cofins deve ser maior que zero.";
  struct Caso {
    const char* nome;
    const char* cst;
    bool validar;
    double pis, cofins, valorPis, valorCofins;
    const char* mensagem;
    bool resultado;
    std::optional<bool> habilitados;  // the four edits; nothing: left as they were
    bool caixas;
  } const casos[] = {
      {"tributada", "50", true, 1.65, 7.6, 16.5, 76, "", true, true, true},
      {"PIS 1,65 e COFINS 0", "50", true, 1.65, 0, 16.5, 0, kAliquota, false, {}, true},
      {"PIS 0", "50", true, 0, 7.6, 0, 76, kAliquota, false, {}, true},
      {"valor de COFINS 0", "50", true, 1.65, 7.6, 16.5, 0, kValor, false, {}, true},
      {"sem validar", "50", false, 0, 0, 0, 0, "", true, true, true},
      {"sem crédito", "70", true, 1.65, 7.6, 16.5, 76, "", true, false, false},
      {"alíquota zero", "73", true, 1.65, 7.6, 16.5, 76, "", true, false, true},
      {"outras entradas", "98", true, 0, 0, 0, 0, "", true, true, true},
      {"outro tipo: recusa calada", "99", true, 1.65, 7.6, 16.5, 76, "", false, {}, false},
      {"de saída",
       "01",
       true,
       1.65,
       7.6,
       16.5,
       76,
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada.",
       false,
       {},
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Valores(c.pis, c.valorPis, c.cofins, c.valorCofins);
    for (vcl::TDBEdit* e : {aliquota, valor, aliquotaCofins, valorCofins}) e->SetEnabled(true);
    for (vcl::TCheckBox* b : {libera, liberaCofins}) {
      b->SetEnabled(true);
      b->SetChecked(true);
    }
    Espera(c.mensagem);
    EXPECT_EQ(ValidaCstPisCofinsEntrada(db(), c.cst, c.validar, aliquota, aliquotaCofins, valor,
                                        valorCofins, liberaCofins, libera),
              c.resultado);
    EXPECT_EQ(dialogos.Pending(), 0);
    for (vcl::TDBEdit* e : {aliquota, valor, aliquotaCofins, valorCofins}) {
      EXPECT_EQ(e->Enabled(), c.habilitados.value_or(true));
      if (c.habilitados == false) {
        EXPECT_EQ(e->Field()->AsFloat(), 0);
      }
    }
    for (auto [b, v] : {std::pair{libera, valor}, std::pair{liberaCofins, valorCofins}}) {
      EXPECT_EQ(b->Enabled(), c.caixas);
      EXPECT_EQ(b->Checked(), c.caixas);
      EXPECT_TRUE(c.caixas ? Liberado(v) : Bloqueado(v));
    }
    dialogos.Clear();
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Código Situação Tributária de PIS/Cofins não cadastrado.");
  EXPECT_FALSE(ValidaCstPisCofinsEntrada(db(), "77", true, aliquota, aliquotaCofins, valor,
                                         valorCofins, nullptr, nullptr));
}

// The release of a value by its box, and by the base and rate it is computed from.
TEST_F(ChecaImpostoTest, ReleaseBoxes) {
  libera->SetChecked(true);
  EXPECT_TRUE(HabilitaEditPorCheck(valor, libera));
  EXPECT_TRUE(Liberado(valor));
  libera->SetChecked(false);
  EXPECT_TRUE(HabilitaEditPorCheck(valor, libera));
  EXPECT_TRUE(Bloqueado(valor));
  valor->SetReadOnly(false);
  EXPECT_TRUE(HabilitaEditPorCheck(valor, nullptr));
  EXPECT_FALSE(valor->ReadOnly());

  struct Caso {
    double base, aliquota;
    bool marcada, habilitada;
  } const casos[] = {
      {100, 0, true, false}, {0, 5, true, false}, {100, 5, true, true}, {100, 5, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.base << " " << c.aliquota << " " << c.marcada);
    // The base in one edit, the rate in another.
    Valores(c.base, 0, c.aliquota, 0);
    libera->SetEnabled(true);
    libera->SetChecked(c.marcada);
    EXPECT_TRUE(HabilitaCheckPorValores(aliquota, aliquotaCofins, valor, libera));
    EXPECT_EQ(libera->Enabled(), c.habilitada);
    EXPECT_EQ(libera->Checked(), c.marcada && c.habilitada);
    EXPECT_TRUE(c.marcada && c.habilitada ? Liberado(valor) : Bloqueado(valor));
  }
}

TEST_F(ChecaImpostoTest, CfopAndItsCredits) {
  Exec(
      "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
      " DESCRICAO, OPERACAO) VALUES (1101, 'CO', 'COMPRA PARA INDUSTRIALIZAÇÃO', 'E')");
  Exec(
      "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
      " DESCRICAO, OPERACAO) VALUES (5101, 'VE', 'VENDA', 'S')");
  Exec(
      "INSERT INTO ZELTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES"
      " ('101', 'ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO')");
  Exec(
      "INSERT INTO ZELTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES"
      " ('106', 'CRÉDITO PRESUMIDO DA AGROINDÚSTRIA')");
  Exec(
      "INSERT INTO ZELTA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO)"
      " VALUES (1101, '101')");
  Exec(
      "INSERT INTO ZELTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES"
      " ('02', 'AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO')");
  Exec(
      "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO)"
      " VALUES (1101, '02')");

  struct Caso {
    double cfop;
    const char* mensagem;
  } const cfops[] = {
      {1101, ""},
      {5101, "O CFOP informado não é de Entrada! Por favor, verifique! "},
      {9999, "É necessário informar um CFOP válido! Por favor verifique!"},
  };
  for (const Caso& c : cfops) {
    SCOPED_TRACE(c.cfop);
    Espera(c.mensagem);
    EXPECT_EQ(ValidaCfopEntrada(db(), c.cfop), std::string(c.mensagem).empty());
    EXPECT_EQ(dialogos.Pending(), 0);
  }

  struct Credito {
    bool tipo;
    const char* codigo;
    const char* descricao;  // nullptr: refused
  } const creditos[] = {
      {true, "101", "ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO"},
      {true, "", nullptr},
      {true, "106", nullptr},  // a type of its own, not allowed for the CFOP
      {false, "02", "AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO"},
      {false, "01", nullptr},
  };
  for (const Credito& c : creditos) {
    SCOPED_TRACE(c.codigo);
    item.FieldByName("DESCRICAO_CREDITO")->SetAsString("ANTERIOR");
    if (!c.descricao)
      dialogos.Expect(
          DialogKind::MessageDlg, vcl::mrOk,
          std::string(c.tipo ? "Tipo" : "Base") + " de Crédito não permitido para o CFOP 1101! ");
    const bool ok = c.tipo ? ValidaTipoCreditoCfop(db(), descricao, 1101, c.codigo)
                           : ValidaBaseCreditoCfop(db(), descricao, 1101, c.codigo);
    EXPECT_EQ(ok, c.descricao != nullptr);
    if (c.descricao) {
      EXPECT_EQ(item.FieldByName("DESCRICAO_CREDITO")->AsString(), c.descricao);
    } else {
      EXPECT_TRUE(item.FieldByName("DESCRICAO_CREDITO")->IsNull());
    }
    EXPECT_EQ(dialogos.Pending(), 0);
  }
}

TEST_F(ChecaImpostoTest, PisCofinsOfANaturalPersonSupplier) {
  for (auto [codigo, tipo] :
       {std::pair{kFornecedorJuridico, "J"}, std::pair{kFornecedorFisico, "F"}}) {
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
        " TIPO_ENTIDADE) VALUES (:I, :I, 'FORNECEDOR', :T, :T)",
        {{"I", codigo}, {"T", tipo}});
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
        " VALUES (:C, 'FORNECEDOR', :C)",
        {{"C", codigo}});
  }
  struct Caso {
    std::int64_t fornecedor;
    const char* cst;
    bool aceita;
  } const casos[] = {{kFornecedorFisico, "50", false},
                     {kFornecedorFisico, "70", true},
                     {kFornecedorJuridico, "50", true},
                     {9399, "50", true},                // no such supplier
                     {kFornecedorFisico, "44", true}};  // no such situation
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.fornecedor << " " << c.cst);
    if (!c.aceita)
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\r"
                      "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro"
                      " de Situação Tributária de Pis/Cofins.");
    EXPECT_EQ(ValidaCstPisCofinsPessoaFisica(db(), c.cst, c.fornecedor), c.aceita);
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  ASSERT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_EQ(dialogos.Shown()[0].caption, "..:: Atenção ::..");
}

TEST_F(ChecaImpostoTest, RelievedIcms) {
  struct Caso {
    double base, aliquota, reducao, icms, desonerado;
  } const casos[] = {
      {1000, 12, 0, 120.00, 0.00},     {1000, 12, 100, 0.00, 120.00},
      {1000, 12, 33.33, 80.00, 40.00}, {312.5, 1, 0, 3.12, 0.00},  // 3.125: halves to even
      {337.5, 1, 0, 3.38, 0.00},                                   // 3.375
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.base << " " << c.aliquota << " " << c.reducao);
    double icms = -1, desonerado = -1;
    CalculaIcmsDesonerado(c.base, c.aliquota, c.reducao, icms, desonerado);
    EXPECT_DOUBLE_EQ(icms, c.icms);
    EXPECT_DOUBLE_EQ(desonerado, c.desonerado);
  }
}

// The DIFAL form: the best ICMS rule while automatic rules are on, then the NCM's exception,
// then the supplier's form, which may be empty; "U" only when none of them has a row.
TEST_F(ChecaImpostoTest, DifalForm) {
  constexpr std::int64_t kMaterial = 9501, kNcm = 9601, kCategoria = kCategoriaNormal;
  Exec(
      "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
      " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (:I, '48191000', '4819.10.00')",
      {{"I", kNcm}});
  Exec(
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_CLASSIFICACAO_FISCAL)"
      " VALUES (:M, 'CAIXA DE PAPELÃO', :C)",
      {{"M", kMaterial}, {"C", kNcm}});
  Exec(
      "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (:F,"
      " 'PAPELÃO PAULISTA')",
      {{"F", kFornecedorJuridico}});
  Exec("DELETE FROM ZELTA.CONFIG_ZELTA");
  Exec(
      "INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO)"
      " VALUES (1, :D)",
      {{"D", rtl::EncodeDate(2026, 1, 1)}});
  const rtl::TDateTime entrada = rtl::EncodeDateTime(2026, 3, 16, 10, 0, 0);
  auto forma = [&](const char* cst = "000", std::int64_t fornecedor = kFornecedorJuridico,
                   std::int64_t natureza = 2) {
    return RetornaFormaCalculoDifal(db(), cst, "SP", "RS", fornecedor, kMaterial, kCategoria,
                                    natureza, 0, kNcm, 2101, entrada);
  };
  auto regra = [&](std::int64_t id, Variant natureza, Variant ncm, Variant cst, const char* difal) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO,"
        " ID_CLASSIFICACAO_FISCAL, CODIGO_SITUACAO_TRIBUTARIA, DIFAL_FORMA_CALCULO,"
        " DATA_INICIAL) VALUES (:I, :C, 'SP', 'RS', :N, :F, :S, :D, :DI)",
        {{"I", id},
         {"C", kCategoria},
         {"N", natureza},
         {"F", ncm},
         {"S", cst},
         {"D", difal},
         {"DI", rtl::EncodeDate(2026, 1, 1)}});
  };

  // No rule, an NCM without exception, a supplier with no form: empty, not "U".
  EXPECT_EQ(forma(), "");
  EXPECT_EQ(forma("000", 9399), "U");  // nothing has a row
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'U'");
  EXPECT_EQ(forma(), "U");
  Exec(
      "UPDATE ZELTA_FIS.CLASSIFICACAO_FISCAL SET POSSUI_EXCECAO_REGRA_DIFAL = 1,"
      " FORMA_CALCULO_DIFAL = 'D'");
  EXPECT_EQ(forma(), "D");
  // Rules: the one filling more selectors first; a rule of another situation does not count.
  regra(1, Variant(), Variant(), "0", "U");
  EXPECT_EQ(forma(), "U");
  regra(2, Variant(std::int64_t{2}), Variant(), Variant(), "D");
  EXPECT_EQ(forma(), "D");
  regra(3, Variant(std::int64_t{2}), Variant(kNcm), "020", "U");
  EXPECT_EQ(forma("000"), "D");
  EXPECT_EQ(forma("020"), "U");
  // Another nature given: the rule of nature 2 does not match; none given: every rule does.
  EXPECT_EQ(forma("000", kFornecedorJuridico, 3), "U");
  EXPECT_EQ(forma("000", kFornecedorJuridico, 0), "D");
  // Without the unified note the rules take no part.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0");
  EXPECT_EQ(forma("020"), "D");
  Exec("UPDATE ZELTA_FIS.CLASSIFICACAO_FISCAL SET POSSUI_EXCECAO_REGRA_DIFAL = 0");
  EXPECT_EQ(forma("020"), "U");
}

TEST_F(ChecaImpostoTest, DifalRateBaseAndValue) {
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(db(), Variant(12.0), Variant(7.0)), 5);
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(db(), Variant(7.0), Variant(12.0)), 5);
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(db(), Variant(), Variant(7.0)), 7);
  struct Caso {
    const char* forma;
    double mercadoria, diferencial, origem, interna;
    bool liberada;
    double informada, base, valor;
  } const casos[] = {
      {"U", 1000, 10, 7, 17, false, 0, 1000, 100},
      {"", 1000, 10, 7, 17, false, 0, 1000, 100},
      {"U", 1000, 10, 7, 17, true, 800, 800, 80},
      // (1000 - 70) / 0.83 = 1120.48; 1120.48 x 17 % - 70 = 120.48
      {"D", 1000, 10, 7, 17, false, 0, 1120.48, 120.48},
      {"D", 1000, 10, 7, 17, true, 1100, 1100, 117},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.forma << " " << c.liberada);
    double base = -1, valor = -1;
    CalculaDifal(db(), c.forma, c.mercadoria, c.diferencial, c.origem, c.interna, c.liberada,
                 c.informada, base, valor);
    EXPECT_DOUBLE_EQ(base, c.base);
    EXPECT_DOUBLE_EQ(valor, c.valor);
  }
}

}  // namespace
