// The import window's item grid as the clerk works it: codes typed into the cells checked with
// their messages, products typed filling the row, the columns' buttons (F3 on the clicked cell)
// offering their lists, and the automatic entry-tax rules leaving only the tax buttons inert.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <memory>
#include <sstream>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/vcl/Simulate.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kDentro =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Dentro do Estado! Por favor, verifique!";

class ItensJanelaImportacaoXml : public ItensImportacaoTest {
 public:
  ItensJanelaImportacaoXml() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
  }
  ~ItensJanelaImportacaoXml() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // The demo supplier's NF-e (or the demo carrier's CT-e) opened through the XML-import
  // dialog; `passo` works the window. The supplier's open advances are offered first and the
  // clerk keeps the document's due dates.
  void Abre(const std::function<void(TJanela&)>& passo, bool cte = false) {
    if (!cte)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
    if (cte) {
      xmlteste::TCTe c;
      c.numero = 69351;
      c.fats = {"100.00"};
      EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), c.Xml(), 1).mostrada);
      return;
    }
    xmlteste::TNFe nfe;
    nfe.numero = 69301;
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso()).mostrada);
  }

  // A document item as the category's mapping puts it in the grid, left current.
  struct TItemDocumento {
    std::string produto = "PRD-1", unidade = "un";
    double quantidade = 10;
    std::string cfop = "5102";
    std::string icms = "000";
  };
  static void Item(TJanela& j, const TItemDocumento& d) {
    data::TMemoryTable& t = *j.RxMemoryData;
    t.Append();
    t.FieldByName("ProdutoDe")->SetAsString(d.produto);
    t.FieldByName("ProdutoDescricao")->SetAsString("ITEM DO FORNECEDOR " + d.produto);
    t.FieldByName("UnidadeMedida")->SetAsString(d.unidade);
    t.FieldByName("ProdutoQtde")->SetAsFloat(d.quantidade);
    t.FieldByName("ProdutoUnitario")->SetAsFloat(2.5);
    t.FieldByName("ProdutoValorLiquido")->SetAsFloat(2.5 * d.quantidade);
    t.FieldByName("CfopDe")->SetAsString(d.cfop);
    t.FieldByName("IcmsDe")->SetAsString(d.icms);
    t.Post();
  }

  static int Coluna(TJanela& j, const std::string& campo) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == campo) return i;
    ADD_FAILURE() << campo << " is not shown";
    return -1;
  }
  // The clerk types into the current row's cell and leaves it, as the grid's editor commits.
  static bool Digita(TJanela& j, const std::string& campo, const std::string& texto) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    bool ok = false;
    const int coluna = Coluna(j, campo);
    vcl::Application->Dispatch(v, [&] { ok = v->UserEditCell(v->FocusedRow(), coluna, texto); });
    return ok;
  }
  // The clerk clicks the current row's cell and presses F3.
  static void F3(TJanela& j, const std::string& campo) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    v->UserClickCell(v->FocusedRow(), Coluna(j, campo));
    vcl::UserKey(j.cxGrid1, vcl::VK_F3);
  }
  // The look-up dialog's answer: the row whose first column is `codigo`.
  void Escolhe(const rtl::Variant& codigo) {
    dialogos.Modal("", [codigo](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(f.Query->Locate(f.Query->Fields()[0]->FieldName(), codigo));
      vcl::UserClick(f.B_OK);
    });
  }
  // A cell's value as text, numbers in their shortest form with a point.
  static std::string Valor(TJanela& j, const char* campo) {
    data::TField* f = j.RxMemoryData->FieldByName(campo);
    if (f->IsNull()) return "";
    if (!data::IsFloatType(f->DataType())) return f->AsString();
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << f->AsFloat();
    return s.str();
  }

  std::unique_ptr<vcl::TComponent> dono;
};

TEST_F(ItensJanelaImportacaoXml, ACodeTypedIntoACellIsCheckedWithItsMessage) {
  struct Caso {
    const char* campo;
    const char* digitado;
    DialogKind kind;     // of the message shown, when a box is
    std::string texto;   // the box's or the raised error's text; empty: accepted
    std::string titulo;  // of an information box
    bool levantado;      // raised to the error window
  };
  Abre([&](TJanela& j) {
    const std::string direcao = j.nNF + " - O CFOP informado 2102" + kDentro;
    const Caso casos[] = {
        {"CfopPara", "1102", DialogKind::MessageDlg, "", "", false},
        {"CfopPara", "2102", DialogKind::MessageDlg, direcao, "", true},
        {"CfopPara", "1999", DialogKind::MessageDlg, "CFOP Inválido, ou não cadastrado!", "",
         false},
        {"IcmsPara", "020", DialogKind::MessageBox, "", "", false},
        {"IcmsPara", "120", DialogKind::MessageBox, "ICMS inválido.", "ICMS", false},
        {"IpiPara", "000", DialogKind::MessageBox, "", "", false},
        {"IpiPara", "050", DialogKind::MessageBox, "IPI inválido.", "IPI", false},
        {"CofinsPara", "50", DialogKind::MessageBox, "", "", false},
        {"CofinsPara", "01", DialogKind::MessageBox, "PIS/Cofins inválido.", "PIS/Cofins", false},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
      Item(j, {});
      const bool recusado = !c.texto.empty();
      if (recusado && !c.levantado) dialogos.Expect(c.kind, vcl::mrOk, c.texto);
      const size_t mostrados = dialogos.Shown().size();
      Digita(j, c.campo, c.digitado);
      EXPECT_EQ(Valor(j, c.campo), recusado ? "" : c.digitado);
      if (c.levantado) {
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0], c.texto);
        erros.clear();
      }
      EXPECT_EQ(dialogos.Shown().size(), mostrados + (recusado && !c.levantado ? 1 : 0));
      if (!c.titulo.empty()) {
        EXPECT_EQ(dialogos.Shown().back().caption, c.titulo);
      }
      j.RxMemoryData->Cancel();
    }
    // A tax code the document's rate stays with locks that rate's column.
    EXPECT_FALSE(j.ColunaItem("AliquotaIcms")->Editing);
    EXPECT_FALSE(j.ColunaItem("AliquotaIPI")->Editing);
    EXPECT_FALSE(j.ColunaItem("AliquotaPis")->Editing);
    EXPECT_FALSE(j.ColunaItem("AliquotaCofins")->Editing);
    // A new row starts with its rates at 0, shown with their decimals.
    EXPECT_EQ(j.RxMemoryData->FieldByName("AliquotaIcmsST")->AsFloat(), 0);
    EXPECT_EQ(j.RxMemoryData->FieldByName("AliquotaPis")->DisplayFormat(), ",00.0000");
    EXPECT_EQ(j.RxMemoryData->FieldByName("AliquotaIcms")->DisplayFormat(), ",00.00");
  });
}

TEST_F(ItensJanelaImportacaoXml, AProductTypedFillsTheRowFromTheMaterial) {
  struct Caso {
    const char* nome;
    TItemDocumento documento;
    const char* produto;
    // what the row shows: material and its name, entry and stock units, factor, purchase and
    // stock quantities, warehouse, direct application; the distribution panel
    std::vector<std::string> linha;
    bool distribuicao;
    std::string erro;  // raised, the product and its name cleared
  };
  const Caso casos[] = {
      {"cx by 12",
       {"PRD-1", "cx", 10, "5102"},
       "69201",
       {"69201", "PARAFUSO SEXTAVADO", "CX", "UN", "12", "10", "120", "69201", "0"},
       false,
       ""},
      {"pc by 0.3333",
       {"PRD-2", "pc", 3, "5102"},
       "69201",
       {"69201", "PARAFUSO SEXTAVADO", "PC", "UN", "0.3333", "3", "1", "69201", "0"},
       false,
       ""},
      // Kept in another company's warehouse: the company's lowest one holding its stock.
      {"another company's warehouse",
       {"PRD-3", "un", 2, "5102"},
       "69203",
       {"69203", "LUVA DE MALHA", "UN", "UN", "1", "2", "2", "69204", "1"},
       true,
       ""},
      {"blocked",
       {"PRD-4", "un", 1, "5102"},
       "69202",
       {"", "", "", "", "", "", "", "", "0"},
       false,
       "Material não existe ou está bloqueado!"},
  };
  const char* campos[] = {"ProdutoPara",          "DescricaoProdutoPara", "UnidadeMaterial",
                          "UnidadeEstoque",       "FatorConversao",       "QuantidadeCompra",
                          "QuantidadeConvertida", "CodigoAlmoxarifado",   "AplicacaoDireta"};
  Abre([&](TJanela& j) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Item(j, c.documento);
      Digita(j, "ProdutoPara", c.produto);
      std::vector<std::string> linha;
      for (const char* campo : campos) linha.push_back(Valor(j, campo));
      EXPECT_EQ(linha, c.linha);
      EXPECT_EQ(j.GBDistribuicao->Visible(), c.distribuicao);
      if (c.erro.empty()) {
        EXPECT_TRUE(erros.empty());
      } else {
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0], c.erro);
        erros.clear();
      }
      if (c.distribuicao) {
        EXPECT_EQ(j.RxMDistribuicaoCusto->Filter(), "ProdutoPara = 69203");
        EXPECT_TRUE(j.RxMDistribuicaoCusto->Filtered());
        testsupport::Screenshot(j, "importacao_xml_distribuicao");
      }
    }
    // Back on the first row the panel follows it.
    j.RxMemoryData->First();
    EXPECT_FALSE(j.GBDistribuicao->Visible());
    testsupport::Screenshot(j, "importacao_xml_itens");

    // A unit the material does not convert to is refused; a factor typed by hand recomputes
    // both quantities.
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Unidade de Medida não cadastrada para este material!");
    Digita(j, "UnidadeMaterial", "KG");
    EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");
    EXPECT_EQ(Valor(j, "UnidadeMaterial"), "CX");
    j.RxMemoryData->Cancel();
    Digita(j, "FatorConversao", "6");
    EXPECT_EQ(j.RxMemoryData->FieldByName("QuantidadeConvertida")->AsFloat(), 60);
    EXPECT_EQ(j.RxMemoryData->FieldByName("QuantidadeCompra")->AsFloat(), 10);
  });
}

TEST_F(ItensJanelaImportacaoXml, UnderAutomaticTaxRulesOnlyTheTaxButtonsAreInert) {
  const rtl::TDateTime inicio = rtl::EncodeDate(2026, 3, 1);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", inicio}});
  struct Caso {
    bool automatico;
    const char* campo;
    rtl::Variant escolha;  // null: no list is offered
    const char* valor;     // what the cell holds afterwards (an inert button leaves it)
  };
  const Caso casos[] = {
      {false, "CfopPara", rtl::Variant(1102), "1102"},
      {false, "IcmsPara", rtl::Variant("020"), "020"},
      {true, "CfopPara", rtl::Variant(), "1102"},
      {true, "IcmsPara", rtl::Variant(), "020"},
      {true, "IpiPara", rtl::Variant(), ""},
      {true, "CofinsPara", rtl::Variant(), ""},
      {true, "ProdutoPara", rtl::Variant(69201), "69201"},
      {true, "CodigoAlmoxarifado", rtl::Variant(69205), "69205"},
      {true, "UnidadeMaterial", rtl::Variant("PC"), "PC"},
  };
  Abre([&](TJanela& j) {
    Item(j, {});
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.campo) + (c.automatico ? " automatic" : " by hand"));
      // The date typed whole is the box's at once; the clerk goes straight on to the cell.
      vcl::UserTypeChars(j.edt_Data,
                         rtl::FormatDateTime("ddmmyyyy", c.automatico ? inicio + 1 : inicio - 1));
      ASSERT_EQ(j.vImpostoEntradaAutomatico, c.automatico);
      if (!c.escolha.IsNull()) Escolhe(c.escolha);
      const size_t mostrados = dialogos.Shown().size();
      F3(j, c.campo);
      EXPECT_EQ(dialogos.Shown().size(), mostrados + (c.escolha.IsNull() ? 0 : 1));
      EXPECT_EQ(Valor(j, c.campo), c.valor);
    }
    // The unit chosen brings its factor.
    EXPECT_EQ(Valor(j, "FatorConversao"), "0.3333");
    EXPECT_EQ(j.RxMemoryData->FieldByName("QuantidadeConvertida")->AsFloat(), 3.333);
    // A cancelled list changes nothing.
    dialogos.Modal("", [](vcl::TForm& form) {
      vcl::UserClick(dynamic_cast<TF_PesquisaGlobal5&>(form).B_Cancela);
    });
    F3(j, "CodigoAlmoxarifado");
    EXPECT_EQ(Valor(j, "CodigoAlmoxarifado"), "69205");
  });
}

TEST_F(ItensJanelaImportacaoXml, AProductTypedOverAnotherRereadsEveryRow) {
  Exec(
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
      " CODIGO_ALMOXARIFADO, SITUACAO, APLICACAO_DIRETA) VALUES (69209, 'PORCA SEXTAVADA', 'UN',"
      " 69201, 'D', 0)");
  Exec(
      "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
      " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (69209, 69209, 'UN', 'UN',"
      " 1)");
  Abre([&](TJanela& j) {
    for (auto [produto, unidade, material] :
         {std::tuple{"PRD-1", "un", "69201"}, {"PRD-2", "un", "69203"}, {"PRD-3", "cx", "69201"}}) {
      Item(j, {produto, unidade, 10, "5102"});
      Digita(j, "ProdutoPara", material);
    }
    // Since then one material was blocked and another renamed.
    Exec("UPDATE ZELTA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 69203");
    Exec(
        "UPDATE ZELTA_MAT.MATERIAL SET NOME = 'PARAFUSO SEXTAVADO M8' WHERE CODIGO_MATERIAL = "
        "69201");
    j.RxMemoryData->First();
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Material não existe ou está bloqueado!");
    EXPECT_TRUE(Digita(j, "ProdutoPara", "69209"));
    EXPECT_EQ(dialogos.Shown().back().caption, "Material");
    EXPECT_EQ(j.RxMemoryData->RecNo(), 1);
    std::vector<std::string> linhas;
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next())
      linhas.push_back(Valor(j, "ProdutoPara") + "|" + Valor(j, "DescricaoProdutoPara") + "|" +
                       Valor(j, "UnidadeMaterial") + "|" + Valor(j, "QuantidadeConvertida"));
    EXPECT_EQ(linhas, (std::vector<std::string>{"69209|PORCA SEXTAVADA|UN|10", "||UN|10",
                                                "69201|PARAFUSO SEXTAVADO M8|CX|120"}));
  });
}

TEST_F(ItensJanelaImportacaoXml, AReductionIsTakenOnlyWithIcms020Or070) {
  // The document's ICMS situation is the demo's 020, of a reduced base: the category shows the
  // column.
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
      " VALUES (69301, 'COMPRA COM REDUÇÃO')");
  constexpr const char* kRecusa =
      "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  struct Caso {
    const char* icms;
    bool aceita;
  };
  Abre([&](TJanela& j) {
    TItemDocumento d;
    d.icms = "020";
    Item(j, d);
    EXPECT_FALSE(j.ColunaItem("ReducaoIcms")->Visible());
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType("69301");
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
    ASSERT_TRUE(j.ColunaItem("ReducaoIcms")->Visible());
    for (const Caso& c : {Caso{"000", false}, {"", false}, {"020", true}}) {
      SCOPED_TRACE(c.icms);
      Digita(j, "IcmsPara", c.icms);
      ASSERT_EQ(Valor(j, "IcmsPara"), c.icms);
      j.ColunaFocada = j.ColunaItem("ReducaoIcms");
      if (!c.aceita) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kRecusa);
      EXPECT_EQ(Digita(j, "ReducaoIcms", "5"), c.aceita);
      EXPECT_EQ(Valor(j, "ReducaoIcms"), c.aceita ? "5" : "");
      // Refused, the clerk is sent to the ICMS code.
      EXPECT_EQ(j.ColunaFocada, j.ColunaItem(c.aceita ? "ReducaoIcms" : "IcmsPara"));
    }
    // Clearing is always taken.
    Digita(j, "IcmsPara", "");
    EXPECT_TRUE(Digita(j, "ReducaoIcms", ""));
    EXPECT_EQ(Valor(j, "ReducaoIcms"), "");
  });
}

TEST_F(ItensJanelaImportacaoXml, ARemittanceNoteIsTheSuppliersIssuedStorageRemittance) {
  // Storage remittances of material 69201 to the supplier's entity: 69301 issued, 69302 not.
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " REMESSA_ARMAZENAGEM) VALUES (69301, 'REMESSA ARMAZÉM', 1, 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ATIVO)"
      " VALUES (69301, 8887001, 'FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " CODIGO_MATERIAL, ATIVO) VALUES (69301, 'P69301', 'PARAFUSO', 69201, 1)");
  for (auto [chave, situacao] : {std::pair{69301, "I"}, {69302, "C"}}) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA)"
        " VALUES (:S, 1, :S, :SI, 69301, 69301, TRUNC(SYSDATE))",
        {{"S", chave}, {"SI", situacao}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO) VALUES (:S, :S, 69301)",
        {{"S", chave}});
  }
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " REALIZAR_APONTAMENTO_RET_REM) VALUES (69302, 'RETORNO DE ARMAZENAGEM', 1)");
  Abre([&](TJanela& j) {
    Item(j, {});
    Digita(j, "ProdutoPara", "69201");
    vcl::UserTypeChars(j.edt_Data, rtl::FormatDateTime("ddmmyyyy", Hoje()));
    // The category picked with the search button, which takes no focus.
    Escolhe(rtl::Variant(69302));
    vcl::UserClick(j.b_Pesquisa);
    ASSERT_TRUE(j.ColunaItem("NotaRemessa")->Visible());

    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Nota Remessa inválido ou não localizada.");
    EXPECT_FALSE(Digita(j, "NotaRemessa", "69302"));
    EXPECT_EQ(dialogos.Shown().back().caption, "Nota Remessa");
    EXPECT_EQ(Valor(j, "NotaRemessa") + "|" + Valor(j, "SequencialNotaSaida"), "|");
    j.RxMemoryData->Cancel();
    // Picked from the list: the note and its key, the row posted.
    Escolhe(rtl::Variant(69301));
    F3(j, "NotaRemessa");
    EXPECT_EQ(Valor(j, "NotaRemessa") + "|" + Valor(j, "SequencialNotaSaida"), "69301|69301");
    EXPECT_EQ(j.RxMemoryData->State(), data::dsBrowse);
    // Cleared: the key goes with it.
    EXPECT_TRUE(Digita(j, "NotaRemessa", ""));
    EXPECT_EQ(Valor(j, "NotaRemessa") + "|" + Valor(j, "SequencialNotaSaida"), "|");
  });
}

TEST_F(ItensJanelaImportacaoXml, ACTesCodesFollowItsTaxTypeAndTheCarriersState) {
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " PERMITIR_TRANSP_INTERESTADUAL) VALUES (:C, 'FRETE INTERESTADUAL', 1)",
      {{"C", kCategoriaExcecao}});
  struct Caso {
    const char* icms;
    bool editavel;
    double aliquota;
  };
  Abre(
      [&](TJanela& j) {
        ASSERT_EQ(TipoDocumentoXML, "CTe");
        Item(j, {"FRETE", "un", 1, "5352"});
        for (const Caso& c : {Caso{"040", false, 0}, {"000", true, 12}}) {
          SCOPED_TRACE(c.icms);
          j.RxMemoryData->Edit();
          j.RxMemoryData->FieldByName("AliquotaIcms")->SetAsFloat(12);
          j.RxMemoryData->Post();
          EXPECT_TRUE(Digita(j, "IcmsPara", c.icms));
          EXPECT_EQ(j.ColunaItem("AliquotaIcms")->Editing, c.editavel);
          EXPECT_EQ(j.RxMemoryData->FieldByName("AliquotaIcms")->AsFloat(), c.aliquota);
        }
        // F3 offers no list on a CT-e's items.
        const size_t mostrados = dialogos.Shown().size();
        F3(j, "IcmsPara");
        EXPECT_EQ(dialogos.Shown().size(), mostrados);

        // The carrier is of the company's state: an interstate CFOP is refused, unless the
        // category allows interstate transport with an exception for the state.
        EXPECT_FALSE(Digita(j, "CfopPara", "2352"));
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0], j.nNF + " - O CFOP informado 2352" + kDentro);
        erros.clear();
        EXPECT_EQ(Valor(j, "CfopPara"), "");
        j.RxMemoryData->Cancel();
        Escolhe(rtl::Variant(kCategoriaExcecao));
        vcl::UserClick(j.b_Pesquisa);
        EXPECT_TRUE(Digita(j, "CfopPara", "2352"));
        EXPECT_EQ(Valor(j, "CfopPara"), "2352");
      },
      true);
}

TEST_F(ItensJanelaImportacaoXml, TheCategorySearchAppliesTheChosenCategory) {
  Abre([&](TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The date's Tab enters the category, which shows its empty value as 0.
    const std::string antes = j.edt_CategoriaEntrada->Text();
    EXPECT_EQ(antes, "0");
    // Cancelled: the edit and its exit untouched.
    dialogos.Modal("", [](vcl::TForm& form) {
      vcl::UserClick(dynamic_cast<TF_PesquisaGlobal5&>(form).B_Cancela);
    });
    vcl::UserClick(j.b_Pesquisa);
    EXPECT_EQ(j.edt_CategoriaEntrada->Text(), antes);
    EXPECT_EQ(j.lblCategoria->Caption(), "");
    Escolhe(rtl::Variant(887901));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_F3);
    EXPECT_EQ(j.SeqCategoriaEntrada().AsInteger(), 887901);
    EXPECT_NE(j.lblCategoria->Caption(), "");
    EXPECT_FALSE(j.lbPreenchimento->Visible());
  });
}

}  // namespace
