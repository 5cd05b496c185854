// The CFOP and ICMS situation decisions of an inbound item as tables: the CFOP kind against the
// note's states, the CFOP exit (credits kept, replaced or cleared, each refusal with what the
// clerk reads), the CFOP search per note, the DIFAL tab, the observation box after a change of
// situation and the retained-ST formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "inbound/item/CfopItemEntrada.h"
#include "platform/data/DB.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using namespace itementrada;
using rtl::Variant;
using vcl::DialogKind;

constexpr const char* kDentro = "Não pode utilizar este CFOP, pois não é de Dentro do Estado!";
constexpr const char* kExterior = "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
constexpr const char* kFora = "Não pode utilizar este CFOP, pois não é Fora do Estado!";

NotaCfopEntrada Nota(const char* ufEmpresa, const char* ufParte, int frete = 0, int pais = 1058) {
  return NotaCfopEntrada{frete, ufEmpresa, ufParte, pais};
}

TEST(CfopItemEntradaKind, KindAgainstTheNotesStates) {
  struct Caso {
    const char* nome;
    NotaCfopEntrada nota;
    const char* tipo;
    const char* mensagem;
  } const casos[] = {
      {"mesmo estado, dentro", Nota("RS", "RS"), "DE", ""},
      {"mesmo estado, fora", Nota("RS", "RS"), "FE", kDentro},
      {"mesmo estado, exterior", Nota("RS", "RS"), "EI", kDentro},
      {"outro estado, fora", Nota("RS", "SC"), "FE", ""},
      {"outro estado, dentro", Nota("RS", "SC"), "DE", kFora},
      {"outro estado, exterior", Nota("RS", "SC"), "EI", kFora},
      {"exterior, importação", Nota("RS", "EX"), "EI", ""},
      {"exterior, fora", Nota("RS", "EX"), "FE", kExterior},
      {"exterior, dentro", Nota("RS", "EX"), "DE", kExterior},
      {"tipo vazio", Nota("RS", "RS"), "", kDentro},
      {"frete não confere estados", Nota("RS", "SC", 1), "DE", ""},
      {"país do IVA não confere", Nota("RS", "SC", 0, kPaisEmpresaIva), "DE", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemTipoCfop(c.nota, c.tipo), c.mensagem);
  }
}

TEST(CfopItemEntradaKind, DifalTabByCfop) {
  struct Caso {
    Variant cfop;
    bool cteDifal, visivel;
  } const casos[] = {
      {Variant(2102.0), false, true},  {Variant(3102.0), false, true},
      {Variant(1102.0), false, false}, {Variant(1102.0), true, true},
      {Variant(), false, false},       {Variant(std::string("2102")), false, true},
      {Variant(5102.0), false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cfop.IsNull() ? std::string("nulo") : c.cfop.AsString());
    EXPECT_EQ(AbaDifalVisivel(c.cfop, c.cteDifal), c.visivel);
  }
}

TEST(CfopItemEntradaKind, ObservationBoxAfterASituationChange) {
  using A = ObservacaoLivrosNaSaida::Acao;
  struct Caso {
    const char* nome;
    const char* situacaoNota;
    bool habilitaCheck, mudou;
    const char *anterior, *tipoAnterior, *tipoNovo;
    bool habilitada;
    A acao;
    bool marcada;
  } const casos[] = {
      {"tributada para isenta", "A", false, true, "000", "1", "2", true, A::Clique, false},
      {"isenta para tributada", "A", false, true, "040", "2", "1", true, A::Marca, true},
      {"isenta para tributada, 090 liberado", "A", true, true, "040", "2", "1", false, A::Marca,
       false},
      {"sem situação anterior", "A", false, true, "", "", "2", true, A::Clique, false},
      {"tributada para tributada", "A", false, true, "000", "1", "1", true, A::Nada, false},
      {"isenta para isenta", "A", false, true, "040", "2", "4", true, A::Nada, false},
      {"sem mudança", "A", false, false, "000", "1", "1", true, A::Nada, false},
      {"nota fechada", "F", false, true, "000", "1", "2", false, A::Nada, false},
      {"situação da nota vazia não é fechada", "", false, true, "000", "1", "2", true, A::Clique,
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ObservacaoLivrosNaSaida r = ObservacaoLivrosSaidaSituacao(
        c.situacaoNota, c.habilitaCheck, c.mudou, c.anterior, c.tipoAnterior, c.tipoNovo);
    EXPECT_EQ(r.habilitada, c.habilitada);
    EXPECT_EQ(r.acao, c.acao);
    if (r.acao == A::Marca) {
      EXPECT_EQ(r.marcada, c.marcada);
    }
  }
}

TEST(CfopItemEntradaKind, RetainedFormatsGiveTheStValue) {
  struct Caso {
    Variant formato;
    bool retido;
  } const casos[] = {{Variant(1), true},
                     {Variant(2.0), true},
                     {Variant(3), false},
                     {Variant(0), false},
                     {Variant(), false}};
  for (const Caso& c : casos) EXPECT_EQ(StRetidoEhValorSt(c.formato), c.retido);
}

class CfopItemEntradaTest : public testsupport::HostDatabaseTest {
 protected:
  CfopItemEntradaTest() {
    struct {
      int codigo;
      const char* tipo;
      const char* nome;
      const char* operacao;
    } const cfops[] = {
        {1102, "DE", "COMPRA PARA COMERCIALIZAÇÃO", "E"},
        {1949, "DE", "OUTRA ENTRADA NÃO ESPECIFICADA", "E"},
        {2102, "FE", "COMPRA PARA COMERCIALIZAÇÃO DE OUTRO ESTADO", "E"},
        {3102, "EI", "COMPRA PARA COMERCIALIZAÇÃO DO EXTERIOR", "E"},
        {5102, "DE", "VENDA DE MERCADORIA ADQUIRIDA", "S"},
        {1556, "DE", "COMPRA DE MATERIAL PARA USO OU CONSUMO", "E"},
    };
    for (const auto& c : cfops)
      Exec(
          "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
          " DESCRICAO, NOME, OPERACAO) VALUES (:C, :T, :N, :N, :O)",
          {{"C", c.codigo}, {"T", c.tipo}, {"N", c.nome}, {"O", c.operacao}});
    for (const auto& [codigo, descricao] : std::vector<std::pair<const char*, const char*>>{
             {"01", "AQUISIÇÃO DE BENS PARA REVENDA"},
             {"02", "AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO"},
             {"13", "OUTRAS OPERAÇÕES COM DIREITO A CRÉDITO"}})
      Exec(
          "INSERT INTO ZELTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES"
          " (:C, :D)",
          {{"C", codigo}, {"D", descricao}});
    for (const auto& [codigo, descricao] : std::vector<std::pair<const char*, const char*>>{
             {"101", "ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO"},
             {"106", "CRÉDITO PRESUMIDO DA AGROINDÚSTRIA - MERCADO INTERNO TRIBUTADO"}})
      Exec(
          "INSERT INTO ZELTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES"
          " (:C, :D)",
          {{"C", codigo}, {"D", descricao}});
    // 1102 allows two bases and two types, entered largest first; 1949 a base and no type;
    // 1556 nothing.
    for (const auto& [cfop, base] : std::vector<std::pair<int, const char*>>{
             {1102, "13"}, {1102, "02"}, {1102, "01"}, {1949, "13"}, {2102, "02"}, {3102, "02"}})
      Exec(
          "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO,"
          " CODIGO_BASE_CREDITO) VALUES (:C, :B)",
          {{"C", cfop}, {"B", base}});
    for (const auto& [cfop, tipo] : std::vector<std::pair<int, const char*>>{
             {1102, "106"}, {1102, "101"}, {2102, "101"}, {3102, "106"}})
      Exec(
          "INSERT INTO ZELTA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO,"
          " CODIGO_TIPO_CREDITO) VALUES (:C, :T)",
          {{"C", cfop}, {"T", tipo}});
  }
  void Exec(const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); }
  static std::string Txt(const Variant& v) { return v.IsNull() ? "<nulo>" : v.AsString(); }

  testsupport::ScriptedDialogs dialogos;
};

TEST_F(CfopItemEntradaTest, SmallestConfiguredCredits) {
  struct Caso {
    double cfop;
    bool linha;
    const char *base, *tipo;
  } const casos[] = {
      {1102, true, "01", "101"}, {1949, true, "13", "<nulo>"}, {1556, false, "", ""},
      {3102, true, "02", "106"}, {9999, false, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cfop);
    const auto r = BaseCreditoCfop(db(), c.cfop);
    ASSERT_EQ(r.has_value(), c.linha);
    if (!r) continue;
    EXPECT_EQ(Txt(r->base), c.base);
    EXPECT_EQ(Txt(r->tipo), c.tipo);
  }
  const auto r = BaseCreditoCfop(db(), 1102);
  EXPECT_EQ(Txt(r->descricaoBase), "AQUISIÇÃO DE BENS PARA REVENDA");
  EXPECT_EQ(Txt(r->descricaoTipo), "ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO");
}

TEST_F(CfopItemEntradaTest, CfopExit) {
  const std::string semCredito1949 =
      "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza "
      "de Operação, para o CFOP 1949! Por favor, verifique!";
  const std::string semCredito1556 =
      "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza "
      "de Operação, para o CFOP 1556! Por favor, verifique!";
  struct Caso {
    const char* nome;
    NotaCfopEntrada nota;
    double anterior;
    Variant cfop;
    const char *baseAntes, *tipoAntes;
    SaidaCfop saida;
    std::string mensagem;
    const char *base, *tipo, *descricao;  // "<nulo>" for an empty field
  } const casos[] = {
      {"CFOP novo toma o menor código", Nota("RS", "RS"), 0, Variant(1102.0), nullptr, nullptr,
       SaidaCfop::Aceita, "", "01", "101", "COMPRA PARA COMERCIALIZAÇÃO"},
      {"mesmo CFOP mantém a base escolhida", Nota("RS", "RS"), 1102, Variant(1102.0), "13", "106",
       SaidaCfop::Aceita, "", "13", "106", "COMPRA PARA COMERCIALIZAÇÃO"},
      {"mesmo CFOP preenche o tipo vazio", Nota("RS", "RS"), 1102, Variant(1102.0), "13", nullptr,
       SaidaCfop::Aceita, "", "13", "101", "COMPRA PARA COMERCIALIZAÇÃO"},
      {"outro CFOP troca a base escolhida", Nota("RS", "SC"), 1102, Variant(2102.0), "13", "106",
       SaidaCfop::Aceita, "", "02", "101", "COMPRA PARA COMERCIALIZAÇÃO DE OUTRO ESTADO"},
      {"base sem tipo recusada e créditos limpos", Nota("RS", "RS"), 1102, Variant(1949.0), "01",
       "101", SaidaCfop::Recusada, semCredito1949, "<nulo>", "<nulo>", "ANTERIOR"},
      {"sem crédito algum", Nota("RS", "RS"), 0, Variant(1556.0), "01", "101", SaidaCfop::Recusada,
       semCredito1556, "<nulo>", "<nulo>", "ANTERIOR"},
      {"CFOP de saída", Nota("RS", "RS"), 0, Variant(5102.0), "01", "101", SaidaCfop::Recusada,
       "O CFOP informado não é de Entrada! Por favor, verifique! ", "01", "101", "ANTERIOR"},
      {"CFOP não cadastrado", Nota("RS", "RS"), 0, Variant(1999.0), nullptr, nullptr,
       SaidaCfop::Recusada, "É necessário informar um CFOP válido! Por favor verifique!", "<nulo>",
       "<nulo>", "ANTERIOR"},
      {"dentro do estado com CFOP de fora", Nota("RS", "RS"), 0, Variant(2102.0), nullptr, nullptr,
       SaidaCfop::Recusada, kDentro, "02", "101", "ANTERIOR"},
      {"outro estado com CFOP de dentro", Nota("RS", "SC"), 0, Variant(1102.0), nullptr, nullptr,
       SaidaCfop::Recusada, kFora, "01", "101", "ANTERIOR"},
      {"exterior com CFOP de fora", Nota("RS", "EX"), 0, Variant(2102.0), nullptr, nullptr,
       SaidaCfop::Recusada, kExterior, "02", "101", "ANTERIOR"},
      {"exterior com importação", Nota("RS", "EX"), 0, Variant(3102.0), nullptr, nullptr,
       SaidaCfop::Aceita, "", "02", "106", "COMPRA PARA COMERCIALIZAÇÃO DO EXTERIOR"},
      // A freight note takes any entry CFOP and, unlike before, shows its name too.
      {"frete não confere estados e descreve", Nota("RS", "RS", 1), 0, Variant(2102.0), nullptr,
       nullptr, SaidaCfop::Aceita, "", "02", "101", "COMPRA PARA COMERCIALIZAÇÃO DE OUTRO ESTADO"},
      {"país do IVA não pede créditos", Nota("RS", "SC", 0, kPaisEmpresaIva), 0, Variant(1556.0),
       nullptr, nullptr, SaidaCfop::Aceita, "", "<nulo>", "<nulo>",
       "COMPRA DE MATERIAL PARA USO OU CONSUMO"},
      {"país do IVA recusa CFOP inexistente", Nota("RS", "RS", 0, kPaisEmpresaIva), 0,
       Variant(1999.0), nullptr, nullptr, SaidaCfop::Recusada, "CFOP inexistente !", "<nulo>",
       "<nulo>", "ANTERIOR"},
      {"CFOP vazio", Nota("RS", "RS"), 1102, Variant(), "01", "101", SaidaCfop::Vazia, "", "01",
       "101", "ANTERIOR"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ItemCfopEntrada item;
    item.cfop = c.cfop;
    item.descricao = Variant(std::string("ANTERIOR"));
    if (c.baseAntes) {
      item.credito.base = Variant(std::string(c.baseAntes));
      item.credito.descricaoBase = Variant(std::string("ESCOLHIDA"));
    }
    if (c.tipoAntes) {
      item.credito.tipo = Variant(std::string(c.tipoAntes));
      item.credito.descricaoTipo = Variant(std::string("ESCOLHIDO"));
    }
    if (!c.mensagem.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    EXPECT_EQ(SaiCfopItemEntrada(db(), c.nota, c.anterior, item), c.saida);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(dialogos.Shown().size(), c.mensagem.empty() ? 0u : 1u);
    EXPECT_EQ(Txt(item.credito.base), c.base);
    EXPECT_EQ(Txt(item.credito.tipo), c.tipo);
    EXPECT_EQ(Txt(item.descricao), c.descricao);
    if (c.saida == SaidaCfop::Vazia) {
      EXPECT_TRUE(item.cfop.IsNull());
    }
    // A kept code keeps its description; a code taken brings the CFOP's.
    if (c.baseAntes && std::string(c.base) == c.baseAntes) {
      EXPECT_EQ(Txt(item.credito.descricaoBase), "ESCOLHIDA");
    } else if (std::string(c.base) == "01") {
      EXPECT_EQ(Txt(item.credito.descricaoBase), "AQUISIÇÃO DE BENS PARA REVENDA");
    } else if (std::string(c.base) == "<nulo>") {
      EXPECT_TRUE(item.credito.descricaoBase.IsNull());
    }
    dialogos.Clear();
  }
}

TEST_F(CfopItemEntradaTest, SearchListsTheCfopsTheNoteMayTake) {
  struct Caso {
    const char* nome;
    NotaCfopEntrada nota;
    std::vector<double> codigos;  // by name
  } const casos[] = {
      {"frete: toda entrada", Nota("RS", "SC", 1), {1556, 1102, 2102, 3102, 1949}},
      {"mesmo estado", Nota("RS", "RS"), {1556, 1102, 1949}},
      {"exterior", Nota("RS", "EX"), {3102}},
      {"outro estado", Nota("RS", "SC"), {2102}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    data::TQuery q(&db());
    q.SetSQLText(SqlPesquisaCfopEntrada(c.nota));
    q.Open();
    EXPECT_EQ(q.Fields()[0]->FieldName(), "Descrição");
    EXPECT_EQ(q.Fields()[1]->FieldName(), "Código");
    std::vector<double> lidos;
    for (q.First(); !q.Eof(); q.Next()) lidos.push_back(q.Fields()[1]->AsFloat());
    EXPECT_EQ(lidos, c.codigos);
  }
}

TEST_F(CfopItemEntradaTest, SituationAndRetainedFormats) {
  Exec(
      "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
      " DIFERIMENTO, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 0, 1)");
  Exec(
      "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
      " DIFERIMENTO) VALUES ('041', 'NÃO TRIBUTADA', 0)");
  struct Caso {
    const char* cst;
    bool cadastrada;
    const char *descricao, *tipoTexto;
    int tipo;
  } const casos[] = {{"000", true, "TRIBUTADA INTEGRALMENTE", "1", 1},
                     {"041", true, "NÃO TRIBUTADA", "", 0},
                     {"999", false, "", "", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    const SituacaoIcmsEntrada s = ConsultaSituacaoIcms(db(), c.cst);
    EXPECT_EQ(s.cadastrada, c.cadastrada);
    EXPECT_EQ(s.descricao, c.descricao);
    EXPECT_EQ(s.tipoTributacao, c.tipoTexto);
    EXPECT_EQ(s.tipo, c.tipo);
  }

  for (int f : {2, 1, 3})
    Exec("INSERT INTO ZELTA_FIS.FORMATO_ICMS_ST_RETIDO (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", f}, {"D", "FORMATO " + std::to_string(f)}});
  data::TQuery q(&db());
  q.SetSQLText(SqlFormatoIcmsStRetido());
  q.Open();
  std::vector<std::string> codigos;
  for (q.First(); !q.Eof(); q.Next()) {
    codigos.push_back(Txt(q.FieldByName("CODIGO")->Value()));
    EXPECT_EQ(q.FieldByName("DESCRICAO")->IsNull(), codigos.size() == 1);
  }
  EXPECT_EQ(codigos, (std::vector<std::string>{"<nulo>", "1", "2", "3"}));
}

TEST_F(CfopItemEntradaTest, ClearedObservationPrintsNothing) {
  ObservacaoLivrosItem obs{Variant(1),     Variant(std::string("020")),
                           Variant(12.0),  Variant(5.0),
                           Variant(100.0), Variant(12.0)};
  LimpaObservacaoLivros(obs);
  EXPECT_EQ(obs.imprime.AsInteger(), 0);
  EXPECT_TRUE(obs.cst.IsNull());
  for (const Variant* v : {&obs.aliquota, &obs.aliquotaReducao, &obs.base, &obs.valor})
    EXPECT_EQ(v->AsFloat(), 0);
}

}  // namespace
