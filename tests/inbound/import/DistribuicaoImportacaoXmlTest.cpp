// The financial distribution of the import window: rows the clerk adds and removes with their
// account, cost-object and value checks, the proposal from the linked purchase orders, and the
// three preparations the booking runs before its checks, each on a window the test fills as the
// reading and the mapping would.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <memory>
#include <sstream>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/DistribuicaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Simulate.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
// Accounts (CONTA, also the commitment code) and cost objects of this file.
constexpr int kManutencao = 69741;  // company 1
constexpr int kConsumo = 69742;     // company 1
constexpr int kFretes = 69743;      // company 2, whose branch company 1 is
constexpr int kOutraEmpresa = 69744;  // company 4 only
constexpr int kEstoque = 69745;     // company 1, a group's stock account
constexpr int kOficina = 69741;     // cost object
constexpr int kFrota = 69742;       // cost object
constexpr int kOrdem = 69741;       // order 2026/69741 of the demo supplier
constexpr int kNotaReferenciada = 69746;

class DistribuicaoImportacaoXml : public ItensImportacaoTest {
 public:
  DistribuicaoImportacaoXml() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    for (auto [codigo, empresa, descricao] :
         {std::tuple{kManutencao, 1, "MANUTENÇÃO DE MÁQUINAS"},
          {kConsumo, 1, "MATERIAL DE CONSUMO"},
          {kFretes, 2, "FRETES SOBRE COMPRAS"},
          {kOutraEmpresa, 4, "CONTA DE OUTRA EMPRESA"},
          {kEstoque, 1, "ESTOQUE DE PEÇAS"}}) {
      Exec(
          "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
          " DESCRICAO) VALUES (:C, :E, :C, :D)",
          {{"C", codigo}, {"E", empresa}, {"D", descricao}});
      Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (:C, :D)",
           {{"C", codigo}, {"D", std::string("EMPENHO ") + descricao}});
    }
    for (auto [codigo, descricao] : {std::pair{kOficina, "OFICINA"}, {kFrota, "FROTA"}})
      Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (:C, :D)",
           {{"C", codigo}, {"D", descricao}});
    Exec(
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
        " NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_FORNECEDOR) VALUES (:O, 1, :O, 2026, :F)",
        {{"O", kOrdem}, {"F", kMesmoEstado}});
  }
  ~DistribuicaoImportacaoXml() override {
    ImportacaoAutomatica = false;
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // An item of the linked order of `material` worth `valor`, with a purchase request charging
  // `empenho` (and `objeto`) unless 0; `custos` is the item's cost split, commitment by value.
  void ItemOrdem(int id, int material, double valor, int empenho, int objeto,
                 std::vector<std::pair<int, double>> custos = {}) {
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
        " CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (:I, :O, :M, 1, :V, :V)",
        {{"I", id}, {"O", kOrdem}, {"M", material}, {"V", valor}});
    if (empenho != 0)
      Exec(
          "INSERT INTO ZELTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO,"
          " CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (:I, :I, 2, :M, :E, :C)",
          {{"I", id},
           {"M", material},
           {"E", empenho},
           {"C", objeto != 0 ? rtl::Variant(objeto) : rtl::Variant()}});
    int n = 0;
    for (auto [conta, parte] : custos)
      Exec(
          "INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA,"
          " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (:K, :I, :E, :C, :V)",
          {{"K", id * 10 + n++}, {"I", id}, {"E", conta}, {"C", kFrota}, {"V", parte}});
  }

  // The demo supplier's NF-e opened through the XML-import dialog; `passo` works the window.
  // Its open advances are offered first and the clerk keeps the document's due dates.
  void Abre(const std::function<void(TJanela&)>& passo) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
    xmlteste::TNFe nfe;
    nfe.numero = 69741;
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso()).mostrada);
  }

  // A document item as the mapping leaves it: its values, then its material.
  struct TItem {
    int id;
    const char* material;
    double valor, liquido;
    double desconto = 0, despesas = 0, frete = 0, ipi = 0, st = 0;
    int direta = -1;  // set over what the material and the orders gave, when not -1
  };
  static void Item(TJanela& j, const TItem& i) {
    data::TMemoryTable& t = *j.RxMemoryData;
    t.Append();
    t.FieldByName("id_item")->SetAsInteger(i.id);
    t.FieldByName("ProdutoDe")->SetAsString("PRD-" + std::to_string(i.id));
    t.FieldByName("ProdutoDescricao")->SetAsString("ITEM DO FORNECEDOR");
    t.FieldByName("UnidadeMedida")->SetAsString("un");
    t.FieldByName("ProdutoQtde")->SetAsFloat(1);
    for (auto [campo, valor] : {std::pair{"ProdutoValor", i.valor},
                                {"ProdutoValorLiquido", i.liquido},
                                {"DescontoItem", i.desconto},
                                {"DespesasAcessorias", i.despesas},
                                {"ValorFrete", i.frete},
                                {"ValorIPI", i.ipi},
                                {"VALOR_ICMS_ST_RETIDO", i.st}})
      t.FieldByName(campo)->SetAsFloat(valor);
    t.FieldByName("ProdutoPara")->SetAsString(i.material);
    if (t.State() != data::dsBrowse) t.Post();
    if (i.direta < 0) return;
    t.Edit();
    t.FieldByName("AplicacaoDireta")->SetAsInteger(i.direta);
    t.Post();
  }
  static void LigaOrdem(TJanela& j) {
    data::TMemoryTable& o = *j.RxMemoryOrdemCompra;
    o.Append();
    o.FieldByName("ANO_ORDEM_COMPRA")->SetAsFloat(2026);
    o.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(std::to_string(kOrdem));
    o.Post();
    j.atualizaMemoOrdemCompra();
  }

  // Every distribution row (filter off, then put back) as "product item account 'description'
  // cost-object 'description' value".
  static std::vector<std::string> Linhas(TJanela& j) {
    data::TMemoryTable& t = *j.RxMDistribuicaoCusto;
    const bool filtrada = t.Filtered();
    t.SetFiltered(false);
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) {
      auto texto = [&t](const char* campo) {
        data::TField* f = t.FieldByName(campo);
        if (f->IsNull()) return std::string("-");
        if (!data::IsFloatType(f->DataType())) return f->AsString();
        std::ostringstream s;
        s.imbue(std::locale::classic());
        s << f->AsFloat();
        return s.str();
      };
      r.push_back(texto("ProdutoPara") + " " + texto("id_item") + " " +
                  texto("CodigoContaContabil") + " '" + texto("ContaContabil") + "' " +
                  texto("CodigoObjetoCusto") + " '" + texto("ObjetoCusto") + "' " +
                  texto("Valor"));
    }
    t.SetFiltered(filtrada);
    return r;
  }

  // The clerk types into the current distribution row's cell, as the grid's editor commits.
  static void Digita(TJanela& j, const std::string& campo, const std::string& texto) {
    vcl::TcxGridDBTableView* v = j.viewDistribuicao;
    int coluna = -1;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == campo) coluna = i;
    ASSERT_GE(coluna, 0) << campo;
    vcl::Application->Dispatch(v, [&] { v->UserEditCell(v->FocusedRow(), coluna, texto); });
  }
  // The single error shown since the last call ("" for none).
  std::string Erro() {
    if (erros.empty()) return "";
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.front();
    erros.clear();
    return e;
  }

  std::unique_ptr<vcl::TComponent> dono;
};

TEST_F(DistribuicaoImportacaoXml, RowsByHandAreCheckedForAccountCostObjectAndValue) {
  Abre([&](TJanela& j) {
    // A glove is a direct application: the product's panel shows.
    Item(j, {1, "69203", 120, 120});
    ASSERT_TRUE(j.GBDistribuicao->Visible());
    EXPECT_EQ(j.BIncluirDistribuicao->Hint(), "Inclui Distribuição Financeira");
    EXPECT_EQ(j.BExcluirDistribuicao->Hint(), "Exclui Distribuição Financeira");
    data::TMemoryTable& t = *j.RxMDistribuicaoCusto;

    // A row added stays without account at 0, for the current item.
    vcl::UserClick(j.BIncluirDistribuicao);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Linhas(j), (std::vector<std::string>{"69203 1 - '-' - '-' 0"}));
    EXPECT_EQ(t.FieldByName("CodigoAlmoxarifado")->AsFloat(),
              j.RxMemoryData->FieldByName("CodigoAlmoxarifado")->AsFloat());

    // A code that names nothing is refused: the row keeps the code and description it had.
    struct Caso {
      const char* campo;
      std::string digitado;
      std::string erro;       // raised; empty: accepted
      std::string codigo;     // what the row then holds
      std::string descricao;
    };
    const Caso casos[] = {
        {"CodigoContaContabil", "69741", "", "69741", "MANUTENÇÃO DE MÁQUINAS"},
        // The head office's accounts serve its branches; another company's do not.
        {"CodigoContaContabil", "69743", "", "69743", "FRETES SOBRE COMPRAS"},
        {"CodigoContaContabil", "69744", "Conta Contábil não existe!", "69743",
         "FRETES SOBRE COMPRAS"},
        {"CodigoObjetoCusto", "69741", "", "69741", "OFICINA"},
        {"CodigoObjetoCusto", "69799", "Objeto de Custo não existe!", "69741", "OFICINA"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
      Digita(j, c.campo, c.digitado);
      EXPECT_EQ(Erro(), c.erro);
      const char* descricao =
          std::string(c.campo) == "CodigoContaContabil" ? "ContaContabil" : "ObjetoCusto";
      EXPECT_EQ(t.FieldByName(c.campo)->AsString(), c.codigo);
      EXPECT_EQ(t.FieldByName(descricao)->AsString(), c.descricao);
    }
    Digita(j, "CodigoContaContabil", std::to_string(kManutencao));
    EXPECT_EQ(Erro(), "");

    // With an account the row needs its value: adding the next one posts it first.
    vcl::UserClick(j.BIncluirDistribuicao);
    EXPECT_EQ(Erro(), "É necessário informar o Valor! ");
    EXPECT_EQ(t.State(), data::dsEdit);
    EXPECT_EQ(t.RecordCount(), 1);
    Digita(j, "Valor", "70");
    vcl::UserClick(j.BIncluirDistribuicao);
    EXPECT_EQ(Erro(), "");
    Digita(j, "Valor", "50");
    // The menu's Ins adds another row, its Ctrl+Del takes the current one without asking.
    vcl::UserKey(j.grdDistribuicao, vcl::VK_INSERT);
    EXPECT_EQ(t.RecordCount(), 3);
    vcl::UserKey(j.grdDistribuicao, vcl::VK_DELETE, vcl::ssCtrl);
    EXPECT_EQ(Linhas(j), (std::vector<std::string>{
                             "69203 1 69741 'MANUTENÇÃO DE MÁQUINAS' 69741 'OFICINA' 70",
                             "69203 1 - '-' - '-' 50"}));
    EXPECT_EQ(j.viewDistribuicao->FooterSummaryText(0), "120,00");
    testsupport::Screenshot(j, "importacao_xml_distribuicao_linhas");
    vcl::UserClick(j.BExcluirDistribuicao);
    vcl::UserClick(j.BExcluirDistribuicao);
    EXPECT_TRUE(t.IsEmpty());
    // Nothing to remove: nothing happens.
    vcl::UserClick(j.BExcluirDistribuicao);
    EXPECT_EQ(Erro(), "");
  });
}

TEST_F(DistribuicaoImportacaoXml, TheCodeColumnsButtonsOfferTheListsAndSetTheChoice) {
  // The gloves' group takes every expense account; the clerk charges the workshop.
  Exec("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (69741, 'DESPESAS', 'D')");
  Exec("UPDATE ZELTA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 69741 WHERE CODIGO_EMPENHO IN (:A, :B)",
       {{"A", kManutencao}, {"B", kConsumo}});
  Exec("UPDATE ZELTA_MAT.MATERIAL SET CODIGO_FAMILIA = 69, CODIGO_GRUPO = 74"
       " WHERE CODIGO_MATERIAL = 69203");
  Exec("INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO,"
       " PERMITE_TODAS_CONTAS_CONSUMO) VALUES (69, 74, 'EPI', 1)");
  Exec(
      "INSERT INTO ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)"
      " SELECT :O, CODIGO_FUNCIONARIO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = 'MSILVA'",
      {{"O", kOficina}});
  Abre([&](TJanela& j) {
    Item(j, {1, "69203", 120, 120});
    vcl::UserClick(j.BIncluirDistribuicao);
    vcl::TcxGridDBTableView* v = j.viewDistribuicao;
    for (auto [campo, codigo] :
         {std::pair{"CodigoContaContabil", kManutencao}, {"CodigoObjetoCusto", kOficina}}) {
      SCOPED_TRACE(campo);
      dialogos.Modal("", [codigo](vcl::TForm& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        ASSERT_TRUE(f.Query->Locate(f.Query->Fields()[0]->FieldName(), rtl::Variant(codigo)));
        vcl::UserClick(f.B_OK);
      });
      for (int i = 0; i < v->VisibleColumnCount(); ++i)
        if (v->VisibleColumns(i)->FieldName == campo) v->UserClickCell(v->FocusedRow(), i);
      vcl::UserKey(j.grdDistribuicao, vcl::VK_F3);
      EXPECT_EQ(Erro(), "");
    }
    Digita(j, "Valor", "120");
    vcl::UserKey(j.grdDistribuicao, vcl::VK_INSERT);
    EXPECT_EQ(Linhas(j), (std::vector<std::string>{
                             "69203 1 69741 'MANUTENÇÃO DE MÁQUINAS' 69741 'OFICINA' 120",
                             "69203 1 - '-' - '-' 0"}));
  });
}

TEST_F(DistribuicaoImportacaoXml, TheOrdersProposeSharesOfTheItemOnlyForAProductWithoutRows) {
  // Three quarters of the order's gloves are charged to maintenance at the workshop, a quarter
  // to consumption without cost object.
  ItemOrdem(69741, 69203, 300, kManutencao, kOficina);
  ItemOrdem(69742, 69203, 100, kConsumo, 0);
  // Bolts whose order item has no purchase request: account 0, which does not exist.
  ItemOrdem(69743, 69201, 50, 0, 0);
  Abre([&](TJanela& j) {
    LigaOrdem(j);
    Item(j, {7, "69203", 1000, 995.55, 10, 0, 5.55});
    importacaoxml::distribuicaoPorOrdemCompra(j, 69203);
    // 0.75 of 1000, of 10 and of 5.55 (4.1625, to even 4.16); 0.25 of each (1.3875 to 1.39).
    const std::vector<std::string> proposta = {
        "69203 7 69741 'EMPENHO MANUTENÇÃO DE MÁQUINAS' 69741 'OFICINA' 746.66",
        "69203 7 69742 'EMPENHO MATERIAL DE CONSUMO' - '-' 248.89"};
    EXPECT_EQ(Linhas(j), proposta);
    EXPECT_EQ(j.RxMDistribuicaoCusto->Filter(), "ProdutoPara = 69203");
    EXPECT_TRUE(j.RxMDistribuicaoCusto->Filtered());
    // Asked again, or with its rows changed by hand, nothing more is proposed.
    importacaoxml::distribuicaoPorOrdemCompra(j, 69203);
    EXPECT_EQ(Linhas(j), proposta);

    // The booking's preparation adds nothing to a distribution that has rows, even for the
    // direct-application item that has none.
    Item(j, {8, "69201", 40, 40, 0, 0, 0, 0, 0, 1});
    importacaoxml::geraDistribuicaoOrdemCompra(j);
    EXPECT_EQ(Linhas(j), proposta);
    EXPECT_FALSE(j.RxMDistribuicaoCusto->Filtered());

    // The proposal for the bolts stops at the missing account 0, keeping nothing of its own.
    try {
      importacaoxml::distribuicaoPorOrdemCompra(j, 69201);
      ADD_FAILURE() << "no refusal";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Conta Contábil não existe!");
    }
    EXPECT_EQ(Linhas(j), proposta);
    EXPECT_EQ(j.RxMDistribuicaoCusto->State(), data::dsBrowse);
  });
}

TEST_F(DistribuicaoImportacaoXml, TheItemChecksProposeForADirectApplicationOfTheOrders) {
  ItemOrdem(69741, 69203, 300, kManutencao, kOficina);
  ItemOrdem(69742, 69203, 100, kConsumo, 0);
  const std::vector<std::string> proposta = {
      "69203 3 69741 'EMPENHO MANUTENÇÃO DE MÁQUINAS' 69741 'OFICINA' 30",
      "69203 3 69742 'EMPENHO MATERIAL DE CONSUMO' - '-' 10"};
  auto coluna = [](TJanela& j, const std::string& campo) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == campo) return i;
    return -1;
  };
  // The clerk picks the gloves with the product column's button.
  Abre([&](TJanela& j) {
    LigaOrdem(j);
    Item(j, {3, "", 40, 40});
    dialogos.Modal("", [](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(f.Query->Locate(f.Query->Fields()[0]->FieldName(), rtl::Variant(69203)));
      vcl::UserClick(f.B_OK);
    });
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    v->UserClickCell(v->FocusedRow(), coluna(j, "ProdutoPara"));
    vcl::UserKey(j.cxGrid1, vcl::VK_F3);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Linhas(j), proposta);
    EXPECT_TRUE(j.GBDistribuicao->Visible());
  });
  // The gloves already there, typed again: the check of every item proposes.
  Abre([&](TJanela& j) {
    LigaOrdem(j);
    Item(j, {3, "69203", 40, 40});
    EXPECT_TRUE(Linhas(j).empty());
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    vcl::Application->Dispatch(
        v, [&] { v->UserEditCell(v->FocusedRow(), coluna(j, "ProdutoPara"), "69203"); });
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Linhas(j), proposta);
  });
}

TEST_F(DistribuicaoImportacaoXml, TheBookingFillsAnEmptyDistributionFromTheOrders) {
  // By request: the gloves' two groups. By the direct order's cost split: 60 to maintenance
  // and 40 to consumption, both on the fleet.
  ItemOrdem(69741, 69203, 300, kManutencao, kOficina, {{kManutencao, 60}, {kConsumo, 40}});
  ItemOrdem(69742, 69203, 100, kConsumo, 0);
  struct Caso {
    const char* nome;
    int direta;
    double valor;  // of the gloves' item
    std::vector<std::string> linhas;
    std::string erro;
  };
  const Caso casos[] = {
      {"by purchase request",
       0,
       200,
       {"69203 2 69741 'EMPENHO MANUTENÇÃO DE MÁQUINAS' 69741 'OFICINA' 150",
        "69203 2 69742 'EMPENHO MATERIAL DE CONSUMO' - '-' 50"},
       ""},
      {"by the direct order's cost split",
       1,
       200,
       {"69203 2 69741 'EMPENHO MANUTENÇÃO DE MÁQUINAS' 69742 'FROTA' 120",
        "69203 2 69742 'EMPENHO MATERIAL DE CONSUMO' 69742 'FROTA' 80"},
       ""},
      // A share of 0 on an account is refused like a row typed so.
      {"an item of no value", 0, 0, {}, "É necessário informar o Valor! "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Abre([&](TJanela& j) {
      LigaOrdem(j);
      j.ordemCompraDireta = c.direta;
      // Only the direct-application gloves are distributed, not the bolts for stock.
      Item(j, {1, "69201", 30, 30, 0, 0, 0, 0, 0, 0});
      Item(j, {2, "69203", c.valor, c.valor, 0, 0, 0, 0, 0, 1});
      std::string erro;
      try {
        importacaoxml::geraDistribuicaoOrdemCompra(j);
      } catch (const rtl::Exception& e) {
        erro = e.what();
      }
      EXPECT_EQ(erro, c.erro);
      EXPECT_EQ(Linhas(j), c.linhas);
      // The item table is back on the row it stood on.
      EXPECT_EQ(j.RxMemoryData->FieldByName("id_item")->AsInteger(), 2);
    });
  }
}

TEST_F(DistribuicaoImportacaoXml, AnUnattendedCTeTakesThePlatformsAccountWithoutCostObject) {
  Abre([&](TJanela& j) {
    Item(j, {1, "69203", 87.125, 87.125});
    j.MultiCte_CONTA = kConsumo;
    j.MultiCte_OBJETO_CUSTO = 0;
    j.MultiCte_DESCR_CONTA_CONTABIL_MC = "FRETE DE CTE";
    j.MultiCte_DESCR_OBJETO_CUSTO_MC = "";
    // With a clerk at the window the platform's values are not used.
    importacaoxml::geraDistribuicaoMultiCte(j);
    EXPECT_TRUE(Linhas(j).empty());
    ImportacaoAutomatica = true;
    vcl::UserClick(j.BIncluirDistribuicao);
    importacaoxml::geraDistribuicaoMultiCte(j);
    ImportacaoAutomatica = false;
    // Added whatever is there; the value to even (87.12).
    EXPECT_EQ(Linhas(j), (std::vector<std::string>{"69203 1 - '-' - '-' 0",
                                                    "69203 1 69742 'FRETE DE CTE' - '-' 87.12"}));
    EXPECT_FALSE(j.RxMDistribuicaoCusto->Filtered());
  });
}

TEST_F(DistribuicaoImportacaoXml, AFreightCategoryAddsRowsForTheItemsNetValue) {
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " FRETE, EMPENHO_FRETE, OBJETO_CUSTO_FRETE, OBTER_CONTA_DOC_REFERENCIADO)"
      " VALUES (69741, 'FRETE SOBRE COMPRAS', 1, :E, :O, 0)",
      {{"E", kFretes}, {"O", std::to_string(kFrota)}});
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " FRETE, OBTER_CONTA_DOC_REFERENCIADO) VALUES (69742, 'FRETE DA NOTA REFERENCIADA', 1, 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " FRETE) VALUES (69743, 'COMPRA COMUM', 0)");
  // The referenced note: 30 of bolts and 70 of gloves, both kept in the parts stock account.
  Exec("UPDATE ZELTA_MAT.MATERIAL SET CODIGO_FAMILIA = 69, CODIGO_GRUPO = 74"
       " WHERE CODIGO_MATERIAL IN (69201, 69203)");
  Exec(
      "INSERT INTO ZELTA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO,"
      " CONTA_ESTOQUE) VALUES (1, 69, 74, :C)",
      {{"C", kEstoque}});
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " VALOR_TOTAL, SITUACAO) VALUES (:N, 1, :N, 100, 'F')",
      {{"N", kNotaReferenciada}});
  for (auto [item, material, valor] : {std::tuple{697461, 69201, 30.0}, {697462, 69203, 70.0}})
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, VALOR_TOTAL) VALUES (:I, :N, :M, :V)",
        {{"I", item}, {"N", kNotaReferenciada}, {"M", material}, {"V", valor}});
  struct Caso {
    const char* nome;
    int categoria;
    const char* tipoDoc;  // of the referenced document the window stands on
    std::vector<std::string> linhas;  // after the clerk's own row
  };
  const Caso casos[] = {
      // The whole net value (100.125, to even 100.12) on the category's freight commitment.
      {"the category's commitment",
       69741,
       "Entrada",
       {"69203 1 69743 'FRETES SOBRE COMPRAS' 69742 'FROTA' 100.12"}},
      // 30 % and 70 % of 100.125: 30.0375 and 70.0875, to 30.04 and 70.09.
      {"the referenced inbound note's stock accounts",
       69742,
       "Entrada",
       {"69203 1 69745 'ESTOQUE DE PEÇAS' - '-' 30.04",
        "69203 1 69745 'ESTOQUE DE PEÇAS' - '-' 70.09"}},
      {"a referenced outbound note", 69742, "Saida", {}},
      {"not a freight category", 69743, "Entrada", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Abre([&](TJanela& j) {
      data::TQuery& q = *j.q_CategoriaEntrada;
      q.Close();
      q.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(c.categoria);
      q.Open();
      data::TMemoryTable& d = *j.RxMemoryDocRelacionados;
      d.Append();
      d.FieldByName("tipo_doc")->SetAsString(c.tipoDoc);
      d.FieldByName("sequencial_nota")->SetAsFloat(kNotaReferenciada);
      d.Post();
      Item(j, {1, "69203", 60, 60.125});
      Item(j, {2, "69201", 40, 40});
      j.RxMemoryData->First();
      vcl::UserClick(j.BIncluirDistribuicao);
      importacaoxml::geraDistribuicaoFrete(j);
      std::vector<std::string> esperadas = {"69203 1 - '-' - '-' 0"};
      esperadas.insert(esperadas.end(), c.linhas.begin(), c.linhas.end());
      EXPECT_EQ(Linhas(j), esperadas);
    });
  }
}

}  // namespace
