// The look-up lists of the XML import's item cells as the clerk gets them: per kind the
// columns, what is offered and in which order, the column the search starts on; the CFOP list
// by the supplier's CFOP and the parties' states; and the shared dialog worked by the clerk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"

namespace {

using namespace importacaoxml;
using Textos = std::vector<std::string>;

class PesquisasImportacaoXml : public ItensImportacaoTest {
 public:
  PesquisasImportacaoXml() {
    // Ledger accounts: the group's own (69201), those listed for a group without one (69202;
    // 69203 is inactive), and every active one of a group allowing any.
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (69201, 'DESPESAS', 'D')");
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (69202, 'RECEITAS', 'R')");
    for (auto [conta, ativo, grupo] :
         {std::tuple{69201, 1, 69201}, {69202, 1, 69201}, {69203, 0, 69201}, {69204, 1, 69202}})
      Exec(
          "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, CODIGO_GRUPO_EMPENHO)"
          " VALUES (:C, :D, :A, :G)",
          {{"C", conta}, {"D", "CONTA " + std::to_string(conta)}, {"A", ativo}, {"G", grupo}});
    for (auto [grupo, conta, todas] :
         {std::tuple{1, rtl::Variant(69201), 0}, {2, rtl::Variant(), 0}, {3, rtl::Variant(), 1}})
      Exec(
          "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO, CODIGO_EMPENHO,"
          " PERMITE_TODAS_CONTAS_CONSUMO) VALUES (692, :G, 'GRUPO', :C, :T)",
          {{"G", grupo}, {"C", conta}, {"T", todas}});
    for (int conta : {69202, 69203})
      Exec(
          "INSERT INTO ZELTA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO,"
          " CODIGO_EMPENHO) VALUES (692, 2, :C)",
          {{"C", conta}});
  }
  void Grupo(int material, int grupo) {
    Exec(
        "UPDATE ZELTA_MAT.MATERIAL SET CODIGO_FAMILIA = 692, CODIGO_GRUPO = :G"
        " WHERE CODIGO_MATERIAL = :M",
        {{"G", grupo}, {"M", material}});
  }
  // An order of year 2026 of the supplier with one item of the material.
  void Ordem(int numero, int material) {
    Exec(
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
        " NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_FORNECEDOR) VALUES (:N, 1, :N, 2026, :F)",
        {{"N", numero}, {"F", kMesmoEstado}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
        " CODIGO_MATERIAL) VALUES (:N, :N, :M)",
        {{"N", numero}, {"M", material}});
  }
  Textos Codigos(int kind, const ContextoItem& c) { return Abre(MontaPesquisa(kind, c)).Coluna(0); }
};

TEST_F(PesquisasImportacaoXml, EachKindListsItsColumnsFiltersAndOrder) {
  struct Caso {
    const char* nome;
    int kind;
    std::function<void(ContextoItem&)> ajuste;
    Textos colunas;
    int colunaPadrao;
    Textos oferecidos;  // the fixture's codes among the first column, in order
  };
  Ordem(69201, 69203);
  Grupo(69201, 1);
  NoBoletim(69201, 69203);
  const std::vector<Caso> casos = {
      {"materiais sem ordem",
       psMaterial,
       [](ContextoItem&) {},
       {"Código Material", "Código Produto", "Descrição"},
       3,
       {"69201", "69203"}},
      {"boletim exigido sem boletim escolhido",
       psMaterial,
       [](ContextoItem& c) { c.solicita_boletim_ocorrencia = 1; },
       {"Código Material", "Código Produto", "Descrição"},
       3,
       {"69201", "69203"}},
      {"boletim escolhido: só os materiais dele",
       psMaterial,
       [](ContextoItem& c) {
         c.solicita_boletim_ocorrencia = 1;
         c.idBoletimOcorrencia = 69201;
       },
       {"Código Material", "Código Produto", "Descrição"},
       3,
       {"69203"}},
      {"boletim da linha sem a categoria pedir",
       psMaterial,
       [](ContextoItem& c) { c.idBoletimOcorrencia = 69201; },
       {"Código Material", "Código Produto", "Descrição"},
       3,
       {"69201", "69203"}},
      {"materiais da ordem primeiro",
       psMaterial,
       [](ContextoItem& c) { c.ordensCompra = {"2026/69201"}; },
       // The data layer hands an alias of plain letters back in capitals.
       {"Código", "ORDEM COMPRA", "Descrição"},
       2,
       {"69203", "69201", "69203"}},
      {"ICMS", psIcms, [](ContextoItem&) {}, {"Código", "Descrição"}, 2, {}},
      {"IPI", psIpi, [](ContextoItem&) {}, {"Código", "Descrição"}, 2, {}},
      {"PIS/COFINS", psCofins, [](ContextoItem&) {}, {"Código", "Descrição"}, 2, {}},
      {"almoxarifados da empresa com estoque",
       psAlmoxarifado,
       [](ContextoItem& c) { c.ProdutoPara = "69203"; },
       {"Código", "Descrição"},
       2,
       {"69204", "69205"}},
      {"item sem material: nenhum almoxarifado",
       psAlmoxarifado,
       [](ContextoItem&) {},
       {"Código", "Descrição"},
       2,
       {}},
      {"fornecedores", psFornecedor, [](ContextoItem&) {}, {"Código", "Razão Social"}, 2, {}},
      {"unidades das conversões",
       psUnidade,
       [](ContextoItem& c) { c.ProdutoPara = "69201"; },
       {"Código", "Descrição"},
       2,
       {}},
      {"conta do grupo",
       psContaContabil,
       [](ContextoItem& c) { c.ProdutoPara = "69201"; },
       {"Conta Contábil", "Descrição"},
       2,
       {"69201"}},
      {"material sem grupo: nenhuma conta",
       psContaContabil,
       [](ContextoItem& c) { c.ProdutoPara = "69203"; },
       {"Conta Contábil", "Descrição"},
       2,
       {}},
      {"notas de remessa",
       psNotaRemessa,
       [](ContextoItem& c) { c.ProdutoPara = "69201"; },
       {"Nota Saída", "Data Saída"},
       2,
       {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ContextoItem c = Contexto();
    caso.ajuste(c);
    const ListaPesquisa lista = MontaPesquisa(caso.kind, c);
    const Oferta o = Abre(lista);
    EXPECT_EQ(o.colunas, caso.colunas);
    EXPECT_EQ(lista.colunaPadrao, caso.colunaPadrao);
    EXPECT_EQ(DaFaixa(o.Coluna(0)), caso.oferecidos);
  }
  EXPECT_EQ(Codigos(psUnidade,
                    [] {
                      ContextoItem c = Contexto();
                      c.ProdutoPara = "69201";
                      return c;
                    }()),
            (Textos{"CX", "PC", "UN"}));
  EXPECT_EQ(Codigos(psIcms, Contexto()), (Textos{"000", "010", "020", "040", "051", "060", "090"}));
  // IPI and PIS/COFINS: the entry situations only, by code.
  const Textos ipi = Codigos(psIpi, Contexto());
  EXPECT_TRUE(std::is_sorted(ipi.begin(), ipi.end()));
  EXPECT_NE(std::find(ipi.begin(), ipi.end(), "000"), ipi.end());
  const Textos cofins = Codigos(psCofins, Contexto());
  EXPECT_EQ(std::find(cofins.begin(), cofins.end(), "01"), cofins.end());
  EXPECT_NE(std::find(cofins.begin(), cofins.end(), "50"), cofins.end());
  // The suppliers by code.
  Textos fornecedores = Codigos(psFornecedor, Contexto());
  std::vector<double> numeros;
  for (const std::string& f : fornecedores) numeros.push_back(std::stod(f));
  EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
  // The accounts listed for a group without its own; every active one when it allows any.
  Grupo(69201, 2);
  ContextoItem c = Contexto();
  c.ProdutoPara = "69201";
  EXPECT_EQ(DaFaixa(Codigos(psContaContabil, c)), (Textos{"69202"}));
  Grupo(69201, 3);
  EXPECT_EQ(DaFaixa(Codigos(psContaContabil, c)), (Textos{"69201", "69202"}));
  // A kind no button has: no list.
  EXPECT_TRUE(MontaPesquisa(11, Contexto()).sql.empty());
  EXPECT_EQ(retornaPesquisa(11, Contexto()), "");
}

TEST_F(PesquisasImportacaoXml, CostObjectsAreTheClerksAndTheAccountsWhenItHasSeveral) {
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA)"
      " VALUES (69201, 'MARIA SILVA', :U, 1)",
      {{"U", UsuarioAtual()}});
  for (auto [objeto, ativo, doUsuario] :
       {std::tuple{69201, 1, true}, {69202, 1, true}, {69203, 0, true}, {69204, 1, false}}) {
    Exec(
        "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
        " VALUES (:O, 'OBJETO', :A)",
        {{"O", objeto}, {"A", ativo}});
    if (doUsuario)
      Exec(
          "INSERT INTO ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO,"
          " CODIGO_FUNCIONARIO) VALUES (:O, 69201)",
          {{"O", objeto}});
  }
  // Account 69201 has one cost object, 69202 two (one of them the clerk's).
  for (int conta : {69201, 69202})
    Exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA)"
        " VALUES (:C, 1, :C)",
        {{"C", conta}});
  for (auto [conta, objeto] : {std::pair{69201, 69201}, {69202, 69202}, {69202, 69204}})
    Exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
        " CODIGO_OBJETO_CUSTO) VALUES (:C, :O)",
        {{"C", conta}, {"O", objeto}});
  ContextoItem c = Contexto();
  c.CodigoContaContabil = 69201;
  const Oferta o = Abre(MontaPesquisa(psObjetoCusto, c));
  EXPECT_EQ(o.colunas, (Textos{"Código", "Descrição"}));
  EXPECT_EQ(DaFaixa(o.Coluna(0)), (Textos{"69201", "69202"}));
  c.CodigoContaContabil = 69202;
  EXPECT_EQ(DaFaixa(Codigos(psObjetoCusto, c)), (Textos{"69202"}));
}

TEST_F(PesquisasImportacaoXml, TheCfopListFollowsTheSupplierCfopAndTheStates) {
  struct Caso {
    const char* nome;
    std::int64_t fornecedor;
    const char* tipo;
    const char* cfopDe;
    int interestadual;
    std::string categoria;
    Textos oferecidos;
  };
  const Textos dentro{"1101", "1102", "1152", "1352", "1906", "1933"};
  const Textos fora{"2101", "2102", "2202", "2352"};
  const Textos todas{"1101", "1102", "1152", "1352", "1906", "1933",
                     "2101", "2102", "2202", "2352", "3101", "3102"};
  const std::string excecao = std::to_string(kCategoriaExcecao);
  const std::vector<Caso> casos = {
      {"5102 dá as de 1", kMesmoEstado, "NFe", "5102", 0, "", dentro},
      {"6101 dá as de 2", kMesmoEstado, "NFe", "6101", 0, "", fora},
      {"7101 dá as de 3", kMesmoEstado, "NFe", "7101", 0, "", {"3101", "3102"}},
      {"sem CFOP: fornecedor do estado", kMesmoEstado, "NFe", "", 0, "", dentro},
      {"1102: fornecedor de fora", kOutroEstado, "NFe", "1102", 0, "", fora},
      {"CT-e do estado", kMesmoEstado, "CTe", "5352", 0, "", dentro},
      {"CT-e com exceção do estado", kOutroEstado, "CTe", "6352", 1, excecao, todas},
      {"exceção sem transporte interestadual", kOutroEstado, "CTe", "6352", 0, excecao, fora},
      {"categoria sem exceção", kOutroEstado, "CTe", "6352", 1, "887901", fora},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ContextoItem c = Contexto(caso.fornecedor, caso.tipo);
    c.CfopDe = caso.cfopDe;
    c.vPermiteTrasporteInterestadual = caso.interestadual;
    c.categoriaEntrada = caso.categoria;
    const ListaPesquisa lista = MontaPesquisa(psCfop, c);
    const Oferta o = Abre(lista);
    EXPECT_EQ(o.colunas, (Textos{"Código", "Descrição"}));
    EXPECT_EQ(o.Coluna(0), caso.oferecidos);
    EXPECT_EQ(lista.colunaPadrao, 2);
  }
  // An issuer no supplier has: outside the state.
  ContextoItem c = Contexto();
  c.CNPJEmitente = "99888777000100";
  EXPECT_EQ(Codigos(psCfop, c), fora);
}

TEST_F(PesquisasImportacaoXml, TheClerkSearchesPicksOrCancelsInTheSharedDialog) {
  ContextoItem c = Contexto();
  c.ProdutoPara = "69201";
  std::string coluna, operador;
  Textos oferecidos;
  dialogos.Modal("", [&](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
    coluna = f.ComboBox1->Text();
    operador = f.ComboBox2->Text();
    for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
      oferecidos.push_back(f.Query->Fields()[0]->AsString());
    testsupport::Screenshot(f, "PesquisaUnidadeImportacaoXml");
    ASSERT_TRUE(f.Query->Locate("Código", rtl::Variant("PC")));
    vcl::UserClick(f.B_OK);
  });
  EXPECT_EQ(retornaPesquisa(psUnidade, c), "PC");
  EXPECT_EQ(coluna, "Descrição");
  EXPECT_EQ(operador, "Contendo");
  EXPECT_EQ(oferecidos, (Textos{"CX", "PC", "UN"}));

  dialogos.Modal("", [&](vcl::TForm& form) {
    vcl::UserClick(dynamic_cast<TF_PesquisaGlobal5&>(form).B_Cancela);
  });
  EXPECT_EQ(retornaPesquisa(psUnidade, c), "");

  // The category search starts on the description and returns the code.
  dialogos.Modal("", [&](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
    coluna = f.ComboBox1->Text();
    ASSERT_TRUE(f.Query->Locate("Código", rtl::Variant(887901)));
    vcl::UserClick(f.B_OK);
  });
  EXPECT_EQ(PesquisaCategoriaEntrada().AsInteger(), 887901);
  EXPECT_EQ(coluna, "Descrição");
  dialogos.Modal("", [&](vcl::TForm& form) {
    vcl::UserClick(dynamic_cast<TF_PesquisaGlobal5&>(form).B_Cancela);
  });
  EXPECT_TRUE(PesquisaCategoriaEntrada().IsNull());
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
