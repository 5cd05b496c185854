// The payables of the XML import window: what the clerk may do to the rows of an NF-e and of a
// CT-e, the bill and the carrier's plan each category rebuilds, the advances chosen in their
// dialog and the expense-contract box with the instalment it hands to the intake list.
#include <algorithm>
#include <memory>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoTitulosNotaEntrada.h"
#include "inbound/import/TitulosImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using Textos = std::vector<std::string>;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

class TitulosImportacaoTest : public NotasEntradaTest {
 public:
  TitulosImportacaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {}
  ~TitulosImportacaoTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // A category of the test's own: freight (the carrier's plan may apply) or expense contracts.
  void Categoria(std::int64_t id, int frete, int contrato) {
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " FRETE, CONTRATO_DESPESA) VALUES (:I, :D, :F, :C)",
        {{"I", id}, {"D", "CATEGORIA " + std::to_string(id)}, {"F", frete}, {"C", contrato}});
  }
  // The demo carrier's plan replaced by instalments of these shares, 30 days apart.
  void Plano(const std::vector<double>& percentuais) {
    Exec("DELETE FROM ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS WHERE ID_TRANSP_PARAMETROS_REGRAS = :P",
         {{"P", hostdb::kPlanoParcelasTransportadorDemo}});
    int n = 0;
    for (double p : percentuais) {
      ++n;
      Exec(
          "INSERT INTO ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS,"
          " ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO)"
          " VALUES (:I, :P, :N, :PC, :D)",
          {{"I", hostdb::kPlanoParcelasTransportadorDemo * 10 + n},
           {"P", hostdb::kPlanoParcelasTransportadorDemo},
           {"N", n},
           {"PC", p},
           {"D", 30 * n}});
    }
  }
  // A payable of the supplier for company 1: an advance (settled or not) or a contract's
  // instalment.
  void Titulo(std::int64_t chave, std::int64_t fornecedor, const char* numero, double valor,
              const char* origem, bool liquidado, rtl::TDateTime vencimento,
              std::int64_t contrato = 0) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
        " SITUACAO_APROVACAO, DATA_BAIXA, ID_CONTRATO)"
        " VALUES (:K, 1, :N, :V, :F, :E, :VE, :O, 'A', :B, :C)",
        {{"K", chave},
         {"N", std::string(numero)},
         {"V", valor},
         {"F", fornecedor},
         {"E", Hoje() - 20},
         {"VE", vencimento},
         {"O", std::string(origem)},
         {"B", liquidado ? rtl::Variant(Hoje() - 10) : rtl::Variant()},
         {"C", contrato ? rtl::Variant(contrato) : rtl::Variant()}});
  }

  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
  }
  void CTe(const std::string& xml, const std::function<void(TJanela&)>& passo) {
    Mostra(passo);
    EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), xml, 1).mostrada);
  }
  // The demo supplier's NF-e; unless `proprios` (the test's own advances, checked, alone),
  // the demo's open advances are offered first and the clerk keeps the due dates.
  void NFe(const xmlteste::TNFe& nfe, const std::function<void(TJanela&)>& passo,
           bool proprios = false) {
    if (!proprios) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Mostra(passo);
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso()).mostrada);
  }
  // The clerk gives the entry date and the category. The items were mapped by an earlier
  // category, so the exit only rebuilds what follows the category, the payables among it.
  static void AplicaCategoria(TJanela& j, std::int64_t categoria) {
    j.old_Categoria = -1;
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  // The payables as "number|value|dd/mm/yyyy|supplier|sequence|approved|advance".
  static Textos Titulos(TJanela& j) {
    Textos r;
    data::TMemoryTable& t = *j.RxMTitulos;
    for (t.First(); !t.Eof(); t.Next()) {
      const rtl::Variant d = t.FieldByName("DataVencimento")->Value();
      const rtl::Variant v = t.FieldByName("Valor")->Value();
      r.push_back(t.FieldByName("NumeroDuplicata")->AsString() + "|" +
                  (v.IsNull() ? "" : rtl::FormatFloat("0.00", v.AsFloat())) + "|" +
                  (d.IsNull() ? "" : rtl::FormatDateTime("dd/mm/yyyy", d.AsDateTime())) + "|" +
                  t.FieldByName("RazaoSocial")->AsString() + "|" +
                  t.FieldByName("Sequencial")->AsString() + "|" +
                  t.FieldByName("Aprovado")->AsString() + "|" +
                  t.FieldByName("Adiantamento")->AsString());
    }
    return r;
  }
  // The clerk's four ways of adding and removing a row: the two buttons, the popup's
  // shortcuts Ins and Ctrl+Del.
  static void TentaIncluirEExcluir(TJanela& j) {
    vcl::UserClick(j.sbInserirTitulo);
    vcl::UserKey(j.cxGrid2, vcl::VK_INSERT);
    vcl::UserClick(j.sbExcluirTitulo);
    vcl::UserKey(j.cxGrid2, vcl::VK_DELETE, vcl::ssCtrl);
  }

  std::unique_ptr<vcl::TComponent> dono;
};

constexpr const char* kCarregadora = "TRANSPORTES SERRA GAÚCHA LTDA";

TEST_F(TitulosImportacaoTest, AnNFesDueDatesStayAsReadWhateverTheClerkDoes) {
  Categoria(69301, 1, 0);
  xmlteste::TNFe nfe;
  nfe.numero = 69301;
  nfe.dups = {{"001", "2026-04-10", "600.00"}, {"002", "2026-05-10", "650.00"}};
  NFe(nfe, [&](TJanela& j) {
    const Textos lidos = Titulos(j);
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_FALSE(j.pTituloPagar->Visible());
    TentaIncluirEExcluir(j);
    vcl::UserChoose(j.Adiciona1);
    vcl::UserChoose(j.Exclui1);
    EXPECT_EQ(Titulos(j), lidos);
    AplicaCategoria(j, 69301);
    TentaIncluirEExcluir(j);
    EXPECT_EQ(Titulos(j), lidos);
  });
}

TEST_F(TitulosImportacaoTest, ACTesBillIsRebuiltByEachCategoryAndTakesRowsByHand) {
  Categoria(69302, 0, 0);
  // An advance of the carrier, accepted when the document is read.
  Titulo(69302, hostdb::kTransportadorEntradaDemo, "ADT-CT", 40, "A", true, Hoje() - 5);
  xmlteste::TCTe cte;
  cte.numero = 69302;
  cte.fats = {"100.00"};
  std::string xml = cte.Texto();
  // The fat followed by two duplicates: three rows, only the fat with a value.
  const std::string dups = "<dup><nDup>1</nDup><vDup>60.00</vDup></dup>"
                           "<dup><nDup>2</nDup><vDup>40.00</vDup></dup></cobr>";
  xml.replace(xml.find("</cobr>"), 7, dups);
  xml = hostdb::AssinaDocumentoFornecedorDemo(xml);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Foi localizado um título de adiantamento");
  CTe(xml, [&](TJanela& j) {
    ASSERT_FALSE(Titulos(j).empty());
    EXPECT_EQ(Titulos(j).front().back(), '1') << "the advance";
    AplicaCategoria(j, 69302);
    const std::string c = std::string("|") + kCarregadora + "|";
    EXPECT_EQ(Titulos(j), (Textos{"69302|100,00|12/03/2026" + c + "0|0|0",
                                  "69302||12/03/2026" + c + "1|0|0",
                                  "69302||12/03/2026" + c + "2|0|0"}));
    EXPECT_TRUE(j.sbInserirTitulo->Enabled());

    // By hand: a row of 0 for the issuer on the emission date (not marked for approval), then
    // the current row goes.
    vcl::UserClick(j.sbInserirTitulo);
    ASSERT_EQ(Titulos(j).size(), 4u);
    EXPECT_EQ(Titulos(j).back(), "0|0,00|12/03/2026" + c + "0||0");
    EXPECT_EQ(j.ActiveControl(), j.cxGrid2);
    testsupport::Screenshot(j, "importacao_xml_titulos_cte");
    vcl::UserKey(j.cxGrid2, vcl::VK_INSERT);
    EXPECT_EQ(Titulos(j).size(), 5u);
    j.cxGrid2DBTableView1->UserClickCell(0, 0);
    vcl::UserClick(j.sbExcluirTitulo);
    vcl::UserKey(j.cxGrid2, vcl::VK_DELETE, vcl::ssCtrl);
    EXPECT_EQ(Titulos(j).size(), 3u);
    EXPECT_EQ(Titulos(j).front(), "69302||12/03/2026" + c + "2|0|0");

    // The supplier column: F3 picks from every supplier and the name follows the code; a code
    // of no supplier is refused and the name stays.
    dialogos.Modal("", [](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(hostdb::kFornecedorEntradaDemo)));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(j.cxGrid2, vcl::VK_F3);
    EXPECT_EQ(j.RxMTitulos->FieldByName("RazaoSocial")->AsString(),
              "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
    j.cxGrid2DBTableView1->UserEditCell(j.cxGrid2DBTableView1->FocusedRow(), 0, "887999");
    ASSERT_EQ(erros.size(), 1u) << "a supplier that does not exist";
    EXPECT_EQ(erros[0], "Fornecedor não existe!");
    erros.clear();
    EXPECT_EQ(j.RxMTitulos->FieldByName("RazaoSocial")->AsString(),
              "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
    // The clerk types the supplier's code back: taken, and no error.
    j.cxGrid2DBTableView1->UserEditCell(j.cxGrid2DBTableView1->FocusedRow(), 0,
                                        std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(j.RxMTitulos->FieldByName("Fornecedor")->AsInteger(), hostdb::kFornecedorEntradaDemo);
    EXPECT_EQ(j.RxMTitulos->FieldByName("RazaoSocial")->AsString(),
              "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
  });
}

TEST_F(TitulosImportacaoTest, TheCarriersPlanSplitsTheTotalWithHalvesAwayFromZero) {
  Categoria(69303, 1, 0);
  struct Caso {
    const char* nome;
    std::vector<double> plano;  // none: the carrier's rule has no instalment
    std::string total;
    Textos titulos;  // value|days after emission|approved
  };
  const Caso casos[] = {
      {"30 e 70", {30, 70}, "100.01", {"30,00|30|1", "70,01|60|0"}},
      {"metades", {50, 50}, "100.05", {"50,03|30|1", "50,02|60|0"}},
      {"uma parcela", {100}, "100.01", {"100,01|30|0"}},
      {"as primeiras já pagam tudo", {60, 50, 10}, "100.00", {"60,00|30|1", "50,00|60|0"}},
      {"regra sem parcelas", {}, "100.00", {"100,00|0|0"}},
  };
  long numero = 69310;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Plano(c.plano);
    xmlteste::TCTe cte;
    cte.numero = ++numero;
    cte.vTPrest = c.total;
    cte.fats = {c.total};
    CTe(cte.Xml(), [&](TJanela& j) {
      AplicaCategoria(j, 69303);
      Textos r;
      data::TMemoryTable& t = *j.RxMTitulos;
      const rtl::TDateTime emissao = rtl::EncodeDate(2026, 3, 12);
      for (t.First(); !t.Eof(); t.Next())
        r.push_back(rtl::FormatFloat("0.00", t.FieldByName("Valor")->AsFloat()) + "|" +
                    rtl::FormatFloat("0", t.FieldByName("DataVencimento")->AsDateTime().Value -
                                              emissao.Value) +
                    "|" + t.FieldByName("Aprovado")->AsString());
      EXPECT_EQ(r, c.titulos);
      // The plan's rows are the carrier's: nothing is added, removed or typed by hand.
      EXPECT_FALSE(j.sbInserirTitulo->Enabled());
      EXPECT_FALSE(j.Adiciona1->Enabled());
      TentaIncluirEExcluir(j);
      EXPECT_EQ(t.RecordCount(), static_cast<int>(c.titulos.size()));
      EXPECT_FALSE(j.cxGrid2DBTableView1->UserEditCell(0, 3, "1,00"));
    });
  }
}

TEST_F(TitulosImportacaoTest, AdvancesArePickedInTheirDialogWithinTheNoteTotal) {
  // The supplier's advances are the test's own: the demo's are settled.
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
  const std::int64_t f = hostdb::kFornecedorEntradaDemo;
  Titulo(69321, f, "AD-A", 700, "A", true, Hoje() + 5);
  Titulo(69322, f, "AD-B", 600, "A", true, Hoje() + 6);
  Titulo(69323, f, "AD-C", 550, "A", true, Hoje() + 7);
  Titulo(69324, f, "AD-ABERTO", 100, "A", false, Hoje() + 8);
  Titulo(69325, f, "AD-GRANDE", 5000, "A", true, Hoje() + 9);
  xmlteste::TNFe nfe;
  nfe.numero = 69320;
  nfe.total = "1250.00";
  nfe.dups = {{"001", "2026-04-10", "1250.00"}};
  using TDialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
  auto lista = [](TDialogo& d) {
    Textos r;
    data::TDataSet& q = *d.DBGrid1->DataSource()->DataSet();
    for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName("NUMERO_TITULO")->AsString());
    return r;
  };
  // The clerk marks the titles with Ctrl and presses "Adiciona no Vencimento".
  auto adiciona = [&lista](TDialogo& d, const Textos& numeros) {
    const Textos l = lista(d);
    for (size_t i = 0; i < l.size(); ++i)
      if (std::find(numeros.begin(), numeros.end(), l[i]) != numeros.end())
        d.DBGrid1->UserClickCell(static_cast<int>(i), 1, vcl::ssCtrl);
    vcl::UserClick(d.btnAdicionaVencimento);
  };
  Textos depoisDoGrande, depoisDoRepetido;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Foram localizados adiantamentos");
  dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TDialogo&>(form);
    EXPECT_DOUBLE_EQ(d.rVALOR_TOTAL, 1250);
    EXPECT_FALSE(d.DBGrid1->Columns(3)->Visible) << "no title has a purchase order";
    EXPECT_EQ(d.DBGrid1->CellText(0, 6), "700,00");
    testsupport::Screenshot(d, "importacao_xml_titulo_adiantamento");
    EXPECT_LE(d.Width(), 1366);
    adiciona(d, {});
    adiciona(d, {"AD-A", "AD-B"});
    // Exactly the total: both taken.
    d.DBGrid1->SelectedRows().Clear();
    adiciona(d, {"AD-A", "AD-C"});
    // The settled one is taken before the open one stops the press.
    adiciona(d, {"AD-B", "AD-ABERTO"});
    // One alone above the total pays the total, without a warning.
    adiciona(d, {"AD-GRANDE"});
    depoisDoGrande = lista(d);
    // One already in the grid adds nothing.
    adiciona(d, {"AD-A"});
    depoisDoRepetido = lista(d);
    vcl::UserClick(d.B_Sair);
  });
  // What the presses above are told, in their order.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                  "superior ao valor total da nota!");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "O adiantamento não está liquidado! Efetue a liquidação deste título "
                  "(AD-ABERTO) para poder inclui-lo nos Vencimentos desta Nota!");
  Textos naGrade;
  NFe(nfe, [&](TJanela& j) {
    data::TMemoryTable& t = *j.RxMTitulos;
    for (t.First(); !t.Eof(); t.Next())
      naGrade.push_back(t.FieldByName("NumeroDuplicata")->AsString() + "|" +
                        rtl::FormatFloat("0.00", t.FieldByName("Valor")->AsFloat()) + "|" +
                        t.FieldByName("SequencialTitulo")->AsString() + "|" +
                        t.FieldByName("AdiantamentoDescricao")->AsString());
    // Advance rows keep their values and are drawn blue.
    EXPECT_FALSE(j.cxGrid2DBTableView1->UserEditCell(0, 3, "1,00"));
    EXPECT_TRUE(j.cxGrid2DBTableView1->ErrorText().empty());
    EXPECT_EQ(j.cxGrid2DBTableView1->CellPaint(0, 0).Own.FontColor, vcl::clBlue);
  }, true);
  // The advances reach the note total: the document's due date is not read.
  EXPECT_EQ(naGrade, (Textos{"AD-A|700,00|69321|Adiantamento", "AD-C|550,00|69323|Adiantamento",
                             "AD-B|600,00|69322|Adiantamento",
                             "AD-GRAN|1250,00|69325|Adiantamento"}));
  // Each press lists again all but what it took itself.
  EXPECT_EQ(depoisDoGrande, (Textos{"AD-A", "AD-B", "AD-C", "AD-ABERTO"}));
  EXPECT_EQ(depoisDoRepetido, (Textos{"AD-A", "AD-B", "AD-C", "AD-ABERTO", "AD-GRANDE"}));
}

// The checks of the picked advances; a total of zero with nothing open can only come from
// advances of no value, which the list never shows.
TEST(RecusaAdiantamentos, SeveralAdvancesFitTheNoteTotalToTheCent) {
  struct Caso {
    int selecionados;
    double soma, total;
    const char* recusa;
  };
  for (const Caso& c : {Caso{2, 0, 0, "valor total da nota é igual a zero"},
                        Caso{2, 100.01, 100, "somatória dos títulos é superior"},
                        Caso{2, 0.1 + 0.2, 0.3, ""}, Caso{2, 50, 100, ""},
                        Caso{1, 5000, 100, ""}}) {
    SCOPED_TRACE(c.soma);
    const std::string r = importacaoxml::RecusaAdiantamentos(c.selecionados, c.soma, c.total);
    if (*c.recusa)
      EXPECT_NE(r.find(c.recusa), std::string::npos) << r;
    else
      EXPECT_EQ(r, "");
  }
}

TEST_F(TitulosImportacaoTest, TheContractBoxHandsTheChosenInstalmentToTheIntakeList) {
  Abre();
  Categoria(69331, 0, 1);
  Exec("INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO, DESCRICAO)"
       " VALUES (69331, 'D', 'SERVIÇOS DE MANUTENÇÃO')");
  struct Contrato {
    std::int64_t id;
    std::int64_t fornecedor;
    const char* descricao;
  };
  for (const Contrato& c : {Contrato{69331, hostdb::kFornecedorEntradaDemo, "MANUTENÇÃO DAS CÂMARAS"},
                            Contrato{69332, hostdb::kFornecedorEntradaDemo, "LIMPEZA JÁ QUITADA"},
                            Contrato{69333, hostdb::kTransportadorEntradaDemo, "FRETES DEDICADOS"}})
    Exec("INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR,"
         " DESCRICAO) VALUES (:I, 69331, :F, :D)",
         {{"I", c.id}, {"F", c.fornecedor}, {"D", std::string(c.descricao)}});
  const std::int64_t f = hostdb::kFornecedorEntradaDemo;
  Titulo(69341, f, "CT-01", 1500, "D", false, Hoje() + 10, 69331);
  Titulo(69342, f, "CT-02", 1500, "D", false, Hoje() + 40, 69331);
  // Held by another note: neither pending nor offered.
  Titulo(69343, f, "CT-03", 1500, "D", false, Hoje() + 70, 69331);
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " SITUACAO, SEQUENCIAL_TITULO_PAGAR) VALUES (69343, 1, 69343, 'A', 69343)");
  Titulo(69344, f, "LP-01", 800, "D", true, Hoje() - 30, 69332);
  Titulo(69345, hostdb::kTransportadorEntradaDemo, "FD-01", 900, "D", false, Hoje() + 5, 69333);

  // The search dialog: what it offers, where its search starts, and the clerk's pick.
  auto escolhe = [this](const std::string& coluna, const rtl::Variant& chave, Textos& oferecidos,
                        std::string& campo) {
    dialogos.Modal("", [&, coluna, chave](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(form);
      campo = p.ComboBox1->Text() + "|" + p.ComboBox2->Text();
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidos.push_back(p.Query->Fields()[1]->AsString() + "|" +
                             p.Query->Fields()[p.Query->FieldCount() - 1]->AsString());
      ASSERT_TRUE(p.Query->Locate(coluna, chave));
      vcl::UserClick(p.B_OK);
    });
  };
  xmlteste::TNFe nfe;
  nfe.numero = 69330;
  NFe(nfe, [&](TJanela& j) {
    AplicaCategoria(j, 69331);
    ASSERT_TRUE(j.gbContratoDespesas->Visible());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário informar o contrato antes de pesquisar a parcela!");
    vcl::UserClick(j.btnParcela);
    EXPECT_EQ(j.SeqTituloPagar, 0);

    Textos contratos, parcelas;
    std::string campoContrato, campoParcela;
    escolhe("Contrato", rtl::Variant(69331), contratos, campoContrato);
    vcl::UserClick(j.btnContrato);
    EXPECT_EQ(contratos, (Textos{"MANUTENÇÃO DAS CÂMARAS|3.000,00"}));
    EXPECT_EQ(rtl::AnsiUpperCase(campoContrato), "CONTRATO|INICIADO");
    EXPECT_EQ(j.edtContrato->Text(), "69331");
    EXPECT_EQ(j.txtContrato->Caption(), "MANUTENÇÃO DAS CÂMARAS");

    escolhe("Sequencial", rtl::Variant(69341), parcelas, campoParcela);
    vcl::UserClick(j.btnParcela);
    EXPECT_EQ(parcelas, (Textos{"CT-02|1.500,00", "CT-01|1.500,00"}));
    EXPECT_EQ(rtl::AnsiUpperCase(campoParcela), "NÚMERO TÍTULO|INICIADO");
    EXPECT_EQ(j.SeqTituloPagar, 69341);
    EXPECT_EQ(j.NumeroTitulo, "CT-01");
    EXPECT_EQ(j.edtParcela->Text(), "CT-01");
    EXPECT_EQ(j.txtValor->Caption(), "1.500,00");
    EXPECT_EQ(j.edtDataVencimento->Date().Value, (Hoje() + 10).Value);
    EXPECT_EQ(F_Nota_Entrada_Novo->v_numero_titulo, "CT-01");
    testsupport::Screenshot(j, "importacao_xml_contrato");

    // A due date before the entry date keeps the clerk in the date, told once.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! A data de entrada da nota não pode ser maior que a data de "
                    "vencimento da parcela do título do contrato!");
    vcl::UserTypeDate(j.edtDataVencimento, Hoje() - 1);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ActiveControl(), j.edtDataVencimento);
    vcl::UserKey(j.edtDataVencimento, 'A', vcl::ssCtrl);
    vcl::UserTypeDate(j.edtDataVencimento, Hoje());
    EXPECT_NE(j.ActiveControl(), j.edtDataVencimento);

    // Another supplier's contract typed is named; the search keeps to the issuer's.
    vcl::UserReplaceText(j.edtContrato, "69333");
    vcl::UserKey(j.edtContrato, vcl::VK_TAB);
    EXPECT_EQ(j.txtContrato->Caption(), "FRETES DEDICADOS");
    // Without a contract the box empties, the instalment too (only its search fills it).
    vcl::UserKey(j.edtContrato, 'A', vcl::ssCtrl);
    vcl::UserKey(j.edtContrato, vcl::VK_DELETE);
    vcl::UserKey(j.edtContrato, vcl::VK_TAB);
    EXPECT_EQ(j.edtParcela->Text(), "");
    EXPECT_EQ(j.txtContrato->Caption(), "");
    // The instalment field takes no keys: no instalment is typed there without its contract.
    EXPECT_FALSE(j.edtParcela->Enabled());
    vcl::UserTypeChars(j.edtParcela, "CT-02");
    EXPECT_EQ(j.edtParcela->Text(), "");
    EXPECT_NE(j.ActiveControl(), j.edtParcela);
  });
  EXPECT_EQ(F_Nota_Entrada_Novo->v_numero_titulo, "CT-01");

  // An issuer that is an entity but no supplier has no contracts to look for.
  xmlteste::TCTe cte;
  cte.numero = 69331;
  cte.emitente = hostdb::CnpjComDigitos("556667770001");
  CTe(cte.Xml(), [&](TJanela& j) {
    EXPECT_EQ(j.codFornec, 0);
    AplicaCategoria(j, 69331);
    j.edtContrato->UserType("69331");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar o fornecedor!");
    vcl::UserClick(j.btnContrato);
    EXPECT_EQ(j.edtContrato->Text(), "");
    j.edtContrato->UserType("69331");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar o fornecedor!");
    vcl::UserKey(j.edtContrato, vcl::VK_TAB);
    EXPECT_EQ(j.edtContrato->Text(), "");
  });
}

}  // namespace
