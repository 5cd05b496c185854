// The window of NF-e 3.10 and CT-e 2.00 shown as the XML-import dialog shows it: its header
// without the right-hand panel, the document read into it, and the first category's mapping
// (a CT-e's value components, an NF-e's purchase-order references).
#include <gtest/gtest.h>

#include "tests/inbound/import/SegundaGeracaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using segundageracao::Troca;
using vcl::DialogKind;

class SegundaGeracaoLeitura : public SegundaGeracaoTest {};

TEST_F(SegundaGeracaoLeitura, AnNFeKeepsItsLastVolumeAndShowsItsOrderButtonsInTheHeader) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69701);
  nfe.dhEmi = "2015-01-02T10:00:00-02:00";
  nfe.vols = {
      {"10.000", "CAIXA", "9.000"}, {"20.000", "FARDO", "19.000"}, {"30.500", "PALETE", "29.500"}};
  nfe.dups = {{"001", "2015-02-02", "1250.00"}};
  Abre(nfe, [&](TJanela& j) {
    EXPECT_EQ(j.Caption(), "Importação de XML CTe 2.00 e NFe 3.10");
    EXPECT_EQ(TipoDocumentoXML, "NFe");
    EXPECT_EQ(j.PesoBruto, "30.500");
    EXPECT_EQ(j.PesoLiquido, "29.500");
    EXPECT_EQ(j.EspVol, "PALETE");
    EXPECT_EQ(j.DataEmissao, "02/01/2015");
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", j.edt_DataEmi->Date()), "02/01/2015");
    EXPECT_FALSE(j.edt_DataEmi->Enabled());
    EXPECT_EQ(j.ChaveAcessoNFe, "NFe" + nfe.ChaveAcesso());
    EXPECT_EQ(j.L_Documento->Caption(), "69701");
    EXPECT_EQ(j.L_Remetente->Caption().empty(), false);
    EXPECT_EQ(j.RxMTitulos->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(j.RxMTitulos->FieldByName("Valor")->AsFloat(), 1250);
    // The orders are chosen in the header; no right-hand panel, no retained-ST band.
    EXPECT_FALSE(j.pnTopoDireito->Visible());
    EXPECT_EQ(j.lblOrdemCompra->Caption(), "Ordem Compra");
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
             j.lblOrdemCompra, j.Memo_OrdemCompra, j.B_OrdemCompra, j.B_LimpaOC, j.btnPreview})
      EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_EQ(j.B_LimpaOC->Hint(), "Limpar");
    EXPECT_FALSE(j.grpDocReferenciados->Visible());
    for (int i = 0; i < j.cxGrid1DBBandedTableView1->BandCount(); ++i)
      EXPECT_EQ(j.cxGrid1DBBandedTableView1->Bands(i).Visible,
                j.cxGrid1DBBandedTableView1->Bands(i).Caption != "ICMS ST");
    EXPECT_TRUE(j.lbPreenchimento->Visible());
    testsupport::Screenshot(j, "ImportacaoXml_SegundaGeracao_NFe");
    // "Limpar" empties the memo of orders.
    j.Memo_OrdemCompra->Lines()->Add("2026/15");
    vcl::UserClick(j.B_LimpaOC);
    EXPECT_EQ(rtl::Trim(j.Memo_OrdemCompra->Lines()->Text()), "");
  });
}

// The identifier of a CT-e loses its "CTe" only when it is that prefix and the 44 digits.
TEST_F(SegundaGeracaoLeitura, ACTesIdentifierGivesItsDigitsOnlyAtFortySevenCharacters) {
  xmlteste::TCTe cte = segundageracao::Cte200(69702);
  const std::string chave = cte.ChaveAcesso();
  struct Caso {
    std::string id, esperado;
  };
  for (const Caso& c : {Caso{"CTe" + chave, chave}, Caso{"CTe" + chave + "7", "CTe" + chave + "7"},
                        Caso{chave, chave}}) {
    SCOPED_TRACE(c.id);
    Abre(Troca(cte.Xml(), "Id=\"CTe" + chave + "\"", "Id=\"" + c.id + "\""), "CTE", chave,
         [&](TJanela& j) { EXPECT_EQ(j.ChaveAcessoNFe, c.esperado); });
  }
}

// The notes a CT-e carries: paper notes by their model, then the NF-e keys; the NF-e controls
// give way to the related documents.
TEST_F(SegundaGeracaoLeitura, ACTesPaperNotesTakeTheirKindFromTheirModel) {
  xmlteste::TCTe cte = segundageracao::Cte200(69703);
  const std::string chaveNFe = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69704);
  cte.chavesNFe = {chaveNFe};
  auto papel = [](const char* modelo, const char* numero) {
    return std::string("<infNF><serie>1</serie><nDoc>") + numero +
           "</nDoc><dEmi>2026-03-05</dEmi><vNF>150.00</vNF><mod>" + modelo + "</mod></infNF>";
  };
  const std::string xml =
      Troca(cte.Xml(), "<infDoc>",
            "<infDoc>" + papel("01", "501") + papel("04", "502") + papel("55", "503"));
  Abre(xml, "CTE", cte.ChaveAcesso(), [&](TJanela& j) {
    EXPECT_EQ(TipoDocumentoXML, "CTe");
    EXPECT_EQ(j.Especie, "57");
    EXPECT_EQ(j.cMunicipioOrigem, "4311403");
    EXPECT_EQ(j.cMunicipioDestino, "4314902");
    data::TMemoryTable& t = *j.RxMemoryDocRelacionados;
    ASSERT_EQ(t.RecordCount(), 4);
    const char* especies[] = {"NF", "NFP", "", "NFe"};
    t.First();
    for (int i = 0; i < 4; ++i, t.Next()) {
      SCOPED_TRACE(i);
      EXPECT_EQ(t.FieldByName("especie")->AsString(), especies[i]);
      if (i < 3) {
        EXPECT_EQ(t.FieldByName("DataEmissao")->AsString(), "05/03/2026");
        EXPECT_EQ(t.FieldByName("Nota")->AsInteger(), 501 + i);
        EXPECT_EQ(t.FieldByName("chaveacesso")->AsString(), "");
      } else {
        EXPECT_EQ(t.FieldByName("chaveacesso")->AsString(), chaveNFe);
        EXPECT_EQ(t.FieldByName("Mod")->AsString(), "NFe");
      }
    }
    EXPECT_TRUE(j.grpDocReferenciados->Visible());
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
             j.lblOrdemCompra, j.Memo_OrdemCompra, j.B_OrdemCompra, j.B_LimpaOC, j.btnPreview})
      EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_FALSE(j.pnlDocRefNaoEncontrado->Visible());
    testsupport::Screenshot(j, "ImportacaoXml_SegundaGeracao_CTe");
  });
}

// A CT-e's bill: a fat without vOrig keeps its due date without a value.
TEST_F(SegundaGeracaoLeitura, AFatWithoutValueKeepsItsDueDateEmpty) {
  xmlteste::TCTe cte = segundageracao::Cte200(69705);
  cte.fats = {"60.00", ""};
  Abre(cte, [&](TJanela& j) {
    data::TMemoryTable& t = *j.RxMTitulos;
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName("Valor")->AsFloat(), 60);
    t.Next();
    EXPECT_TRUE(t.FieldByName("Valor")->IsNull());
    EXPECT_EQ(t.FieldByName("NumeroDuplicata")->AsString(), "69705");
  });
}

// The first category loads one row per value component, in the document's order; a CT-e
// without components is one "FRETE" row of its whole value.
TEST_F(SegundaGeracaoLeitura, ACTeMapsOneRowPerValueComponent) {
  struct Caso {
    const char* nome;
    std::string componentes;  // the Comp elements in place of the fixture's one
    std::vector<std::pair<std::string, double>> linhas;
  };
  const Caso casos[] = {
      {"dois componentes",
       "<Comp><xNome>FRETE PESO</xNome><vComp>70.00</vComp></Comp>"
       "<Comp><xNome>PEDAGIO</xNome><vComp>30.00</vComp></Comp>",
       {{"FRETE PESO", 70}, {"PEDAGIO", 30}}},
      {"sem componentes", "", {{"FRETE", 100}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    xmlteste::TCTe cte = segundageracao::Cte200(69706);
    const std::string xml = Troca(
        cte.Xml(), "<Comp><xNome>FRETE VALOR</xNome><vComp>100.00</vComp></Comp>", c.componentes);
    Abre(xml, "CTE", cte.ChaveAcesso(), [&](TJanela& j) {
      Preenche(j);
      data::TMemoryTable& t = *j.RxMemoryData;
      ASSERT_EQ(t.RecordCount(), static_cast<int>(c.linhas.size()));
      std::vector<std::pair<std::string, double>> lidas;
      std::vector<int> ids;
      for (t.First(); !t.Eof(); t.Next()) {
        lidas.emplace_back(t.FieldByName("ProdutoDescricao")->AsString(),
                           t.FieldByName("ProdutoValor")->AsFloat());
        ids.push_back(t.FieldByName("id_item")->AsInteger());
      }
      std::sort(ids.begin(), ids.end());
      EXPECT_EQ(lidas, c.linhas);
      for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int>(i));
      EXPECT_FALSE(j.lbPreenchimento->Visible());
    });
  }
}

// An NF-e item's purchase-order reference joins the order list, one row per item that has it.
TEST_F(SegundaGeracaoLeitura, AnItemsOrderReferenceJoinsTheOrderList) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69707);
  auto det = [](int n, const char* xPed) {
    return "<det nItem=\"" + std::to_string(n) + "\"><prod><cProd>PRD-" + std::to_string(n) +
           "</cProd><cEAN>SEM GTIN</cEAN><xProd>ITEM " + std::to_string(n) +
           "</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>10.0000</qCom>"
           "<vUnCom>62.50</vUnCom><vProd>625.00</vProd>" +
           (*xPed ? std::string("<xPed>") + xPed + "</xPed>" : std::string()) +
           "</prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS></imposto>"
           "</det>";
  };
  const std::string xml =
      Troca(nfe.Xml(), "<total>", det(1, "4500123") + det(2, "4500123") + "<total>");
  Abre(xml, "NFE", nfe.ChaveAcesso(), [&](TJanela& j) {
    Preenche(j);
    ASSERT_EQ(j.RxMemoryData->RecordCount(), 2);
    data::TMemoryTable& o = *j.RxMemoryOrdemCompra;
    ASSERT_EQ(o.RecordCount(), 2);
    for (o.First(); !o.Eof(); o.Next())
      EXPECT_EQ(o.FieldByName("NUMERO_ORDEM_COMPRA")->AsString(), "4500123");
  });
}

// A category that does not exist is refused with the note's number; nothing is mapped.
TEST_F(SegundaGeracaoLeitura, AnUnknownCategoryIsRefusedWithTheNotesNumber) {
  xmlteste::TCTe cte = segundageracao::Cte200(69708);
  Abre(cte, [&](TJanela& j) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "69708 - Categoria de entrada não cadastrada");
    Preenche(j, 69799);
    EXPECT_EQ(dialogos.Shown().back().caption, ".:: Informação ::.");
    EXPECT_EQ(j.RxMemoryData->RecordCount(), 0);
    EXPECT_EQ(j.old_Categoria, 0);
  });
  erros.clear();
}

}  // namespace

namespace {

// With the automatic entry taxes in force and no rule for the category, the clerk is told what
// is missing and which step failed, and the window closes: nothing of the document can be
// booked without its rule.
TEST_F(SegundaGeracaoLeitura, AMissingTaxRuleIsToldAndClosesTheWindow) {
  Exec("DELETE FROM ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoria}});
  xmlteste::TCTe cte = segundageracao::Cte200(69709);
  bool fechada = false;
  Abre(cte, [&](TJanela& j) {
    dialogos.Expect(
        DialogKind::MessageDlg, vcl::mrOk,
        "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ");
    dialogos.Expect(
        DialogKind::MessageDlg, vcl::mrOk,
        "Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado");
    Preenche(j);
    EXPECT_TRUE(j.vImpostoEntradaAutomatico);
    ASSERT_GE(dialogos.Shown().size(), 2u);
    EXPECT_EQ(dialogos.Shown()[dialogos.Shown().size() - 2].type, vcl::mtWarning);
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
    fechada = j.ModalResult() != vcl::mrNone;
  });
  EXPECT_TRUE(fechada);
}

}  // namespace

namespace {

// A payables row of a supplier that does not exist is told with the note's number, and the
// value typed is not taken.
TEST_F(SegundaGeracaoLeitura, AnUnknownSupplierOnAPayableIsToldWithTheNotesNumber) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69710);
  nfe.dups = {{"001", "2026-04-10", "1250.00"}};
  Abre(nfe, [&](TJanela& j) {
    data::TMemoryTable& t = *j.RxMTitulos;
    ASSERT_EQ(t.RecordCount(), 1);
    const double fornecedor = t.FieldByName("Fornecedor")->AsFloat();
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "69710 - Fornecedor não existe!");
    t.Edit();
    EXPECT_THROW(t.FieldByName("Fornecedor")->SetAsFloat(999999), rtl::EAbort);
    t.Cancel();
    EXPECT_EQ(dialogos.Shown().back().caption, "Títulos");
    EXPECT_DOUBLE_EQ(t.FieldByName("Fornecedor")->AsFloat(), fornecedor);
  });
}

}  // namespace

namespace {

// A distribution row's unknown account or cost object is told with the note's number.
TEST_F(SegundaGeracaoLeitura, AnUnknownDistributionCodeIsToldWithTheNotesNumber) {
  struct Caso {
    const char* campo;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"CodigoContaContabil", "69729 - Conta Contábil não existe!"},
                        Caso{"CodigoObjetoCusto", "69729 - Objeto de Custo não existe!"}}) {
    SCOPED_TRACE(c.campo);
    Abre(segundageracao::Nfe310(69729), [&](TJanela& j) {
      data::TMemoryTable& t = *j.RxMDistribuicaoCusto;
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.mensagem);
      t.Append();
      EXPECT_THROW(t.FieldByName(c.campo)->SetAsString("999999"), rtl::EAbort);
      t.Cancel();
      EXPECT_EQ(dialogos.Shown().back().caption, "Distribuição de Custo");
      EXPECT_EQ(t.RecordCount(), 0);
    });
  }
}

}  // namespace
