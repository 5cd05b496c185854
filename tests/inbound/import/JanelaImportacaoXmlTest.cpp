// The XML import window as its callers open it on the demo: each caller's refusals and the
// window freed, the document read into the header, due dates, advances and referenced
// documents, and the entry category's panels, notice and the automatic entry-tax switch.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "frame/U_Erro.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/xml/XmlDom.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using testsupport::TChamadaImportacao;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

class ImportacaoXmlTest : public NotasEntradaTest {
 public:
  ImportacaoXmlTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {}
  ~ImportacaoXmlTest() override {
    // Every caller freed the windows it made.
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // A category of the test's own with the flags the panels follow.
  void Categoria(std::int64_t id, int boletim, int contrato, int animais, int caixa = 0) {
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " SOLICITAR_BOLETIM_OCORRENCIA, CONTRATO_DESPESA, EXIGE_ORDEM_COMPRA_ANIMAIS,"
        " UTILIZA_QUANTIDADE_CAIXA, REALIZAR_APONTAMENTO_RET_REM)"
        " VALUES (:I, :D, :B, :C, :A, :X, :X)",
        {{"I", id},
         {"D", "CATEGORIA DE IMPORTAÇÃO " + std::to_string(id)},
         {"B", boletim},
         {"C", contrato},
         {"A", animais},
         {"X", caixa}});
  }
  // The demo supplier's open advances, offered as its NF-e is read: the clerk keeps the
  // document's due dates.
  void SemAdiantamentos() {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
  }
  // An open advance of the demo's supplier for company 1.
  void Adiantamento(std::int64_t titulo, double valor, const char* numero) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
        " SITUACAO_APROVACAO) VALUES (:K, 1, :N, :V, :F, :E, :E, 'A', 'A')",
        {{"K", titulo},
         {"N", std::string(numero)},
         {"V", valor},
         {"F", hostdb::kFornecedorEntradaDemo},
         {"E", Hoje() - 20}});
  }

  // The NF-e through the XML-import dialog; `passo` works the window while it is shown.
  TChamadaImportacao PorChave(const xmlteste::TNFe& nfe,
                              const std::function<void(TJanela&)>& passo = nullptr) {
    if (passo) Mostra(passo);
    return testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso());
  }
  TChamadaImportacao CTe(const xmlteste::TCTe& cte,
                         const std::function<void(TJanela&)>& passo = nullptr) {
    if (passo) Mostra(passo);
    return testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1);
  }
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The due dates as "number|value|dd/mm/yyyy|advance", in grid order.
  static std::vector<std::string> Vencimentos(TJanela& j) {
    std::vector<std::string> r;
    data::TMemoryTable& t = *j.RxMTitulos;
    for (t.First(); !t.Eof(); t.Next()) {
      const rtl::Variant d = t.FieldByName("DataVencimento")->Value();
      r.push_back(t.FieldByName("NumeroDuplicata")->AsString() + "|" +
                  rtl::FormatFloat("0.00", t.FieldByName("Valor")->AsFloat()) + "|" +
                  (d.IsNull() ? "" : rtl::FormatDateTime("dd/mm/yyyy", d.AsDateTime())) + "|" +
                  t.FieldByName("Adiantamento")->AsString());
    }
    return r;
  }
  // The clerk types the category and leaves the field.
  static void DigitaCategoria(TJanela& j, const std::string& texto) {
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    if (texto.empty())
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_DELETE);
    else
      j.edt_CategoriaEntrada->UserType(texto);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }

  std::unique_ptr<vcl::TComponent> dono;
};

TEST_F(ImportacaoXmlTest, EachCallersRefusalsComeWithTheirMessagesAndFreeTheWindow) {
  xmlteste::TNFe duplicada;
  duplicada.numero = 69102;
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO) VALUES (69102, 1, 69102, :D, :C, 'A')",
      {{"D", rtl::EncodeDate(2026, 3, 11)}, {"C", duplicada.ChaveAcesso()}});
  xmlteste::TNFe outraEmpresa;
  outraEmpresa.numero = 69103;
  outraEmpresa.destinatario = hostdb::CnpjComDigitos("998887770001");
  xmlteste::TNFe semFornecedor;
  semFornecedor.numero = 69104;
  semFornecedor.emitente = hostdb::CnpjComDigitos("776665550001");
  // The destination is checked in the production environment only.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    const xmlteste::TNFe* nfe;
    DialogKind kind;
    const char* dialogo;  // what the XML-import dialog shows
    std::string linha;    // what the intake list writes to its log
  };
  const Caso casos[] = {
      {&duplicada, DialogKind::MessageDlg,
       "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
       "Documento: 69102\rData de Entrada: 11/03/2026",
       "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
       "Documento: 69102\rData de Entrada: 11/03/2026\rChave de Acesso: " +
           duplicada.ChaveAcesso()},
      {&outraEmpresa, DialogKind::MessageBox,
       "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.",
       "CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: " +
           outraEmpresa.ChaveAcesso()},
      {&semFornecedor, DialogKind::MessageBox, "Fornecedor não cadastrado",
       "Fornecedor não cadastrado! Chave de Acesso: " + semFornecedor.ChaveAcesso()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dialogo);
    dialogos.Expect(c.kind, vcl::mrOk, c.dialogo);
    const TChamadaImportacao r = PorChave(*c.nfe);
    EXPECT_FALSE(r.mostrada);
    EXPECT_EQ(r.passos, (std::vector<std::string>{"ExecutaWS", "recusada", "liberada"}));
    EXPECT_EQ(dialogos.Shown().back().text, c.dialogo);

    Exec("DELETE FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", c.nfe->ChaveAcesso()}});
    Exec("INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:C, 'NFE',"
         " :X)",
         {{"C", c.nfe->ChaveAcesso()}, {"X", c.nfe->Xml()}});
    const TChamadaImportacao l =
        testsupport::ImportaLinhaDFe(dono.get(), c.nfe->ChaveAcesso(), "NFE", 1);
    EXPECT_FALSE(l.mostrada);
    EXPECT_EQ(l.log, std::vector<std::string>{c.linha});
  }
  // A version no window of the list takes.
  xmlteste::TNFe antiga;
  antiga.numero = 69105;
  std::string xml = antiga.Xml();
  xml.replace(xml.find("versao=\"4.00\""), 13, "versao=\"3.10\"");
  Exec("INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:C, 'NFE', :X)",
       {{"C", antiga.ChaveAcesso()}, {"X", xml}});
  EXPECT_EQ(testsupport::ImportaLinhaDFe(dono.get(), antiga.ChaveAcesso(), "NFE", 1).log,
            std::vector<std::string>{"Versão de XML não suportada! Apenas permitida versão 4.00 do "
                                     "layout da NFe! Chave de Acesso: " +
                                     antiga.ChaveAcesso()});
  xml.replace(xml.find("versao=\"3.10\""), 13, "versao=\"1.10\"");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Versão de XML não suportada! Apenas permitida "
                                                     "versão 2.00, 3.10 e 4.00 do layout da NFe!");
  EXPECT_FALSE(testsupport::ImportaNFePorChave(dono.get(), xml, 1, antiga.ChaveAcesso()).mostrada);
}

TEST_F(ImportacaoXmlTest, TheIntakeRowAndTheUnattendedCTeRunTheirOrderOfCalls) {
  xmlteste::TNFe nfe;
  nfe.numero = 69106;
  Exec("INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:C, 'NFE', :X)",
       {{"C", nfe.ChaveAcesso()}, {"X", nfe.Xml()}});
  std::string especie;
  SemAdiantamentos();
  Mostra([&](TJanela& j) {
    especie = j.nEspecie;
    EXPECT_EQ(j.codigo_fornecedor, hostdb::kFornecedorEntradaDemo);
    EXPECT_EQ(j.L_Remetente->Caption(), "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
  });
  const TChamadaImportacao l = testsupport::ImportaLinhaDFe(dono.get(), nfe.ChaveAcesso(), "NFE", 1);
  EXPECT_EQ(l.passos,
            (std::vector<std::string>{"ExecutaWS", "nEspecie", "ShowModal", "liberada"}));
  EXPECT_EQ(especie, "NFE");
  EXPECT_TRUE(l.log.empty());
  EXPECT_EQ(testsupport::ImportaLinhaDFe(dono.get(), "4326", "NFE", 1).log,
            std::vector<std::string>{
                "Erro ao importar XML da Chave de Acesso: 4326 não encontrada!"});

  // Without a clerk: read, dated, categorised and booked in order, nothing for the log.
  // A CT-e 4.00 of the freight platform goes the same way as a 3.00 one. The category maps the
  // freight row completely, as the booking demands.
  Categoria(69111, 0, 0, 0);
  hostdb::RegrasGeraisCategoriaDemo(db(), 69111, 69111);
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
      " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS,"
      " ALIQUOTA_COFINS) VALUES (69111, 69111, 'FRETE', :M, 'UN', '000', 0, '000', 0, '50', 0, 0)",
      {{"M", hostdb::kMaterialRegraNcmDemo}});
  Exec(
      "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
      " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (69111, :M, 'UN', 'UN', 1)",
      {{"M", hostdb::kMaterialRegraNcmDemo}});
  Exec(
      "INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE, CODIGO_NATUREZA_OPERACAO_PARA)"
      " VALUES (69111, 69111, '5353', '1352')");
  Exec(
      "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT 'UN',"
      " 'UNIDADE' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
      " WHERE CODIGO_UNIDADE_MEDIDA = 'UN')");
  // The material is kept in a warehouse of the company.
  Exec(
      "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
      " VALUES (69111, 'ALMOX. FRETES', 1)");
  Exec("UPDATE ZELTA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 69111 WHERE CODIGO_MATERIAL = :M",
       {{"M", hostdb::kMaterialRegraNcmDemo}});
  Exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, 69111)",
       {{"M", hostdb::kMaterialRegraNcmDemo}});
  // The platform's ledger account of the freight.
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
      " DESCRICAO) VALUES (69111, 1, 69111, 'FRETES SOBRE COMPRAS')");
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (69111, 'FRETES')");
  for (const char* versao : {"3.00", "4.00"}) {
    SCOPED_TRACE(versao);
    xmlteste::TCTe cte;
    cte.versao = versao;
    // A key is booked once: each version its own document.
    cte.numero = std::string(versao) == "3.00" ? 69152 : 69158;
    cte.fats = {"100.00"};
    testsupport::TCTePlataforma d;
    d.xml = cte.Xml();
    d.chave = cte.ChaveAcesso();
    d.categoria = 69111;
    d.conta = 69111;
    d.dataEmissao = rtl::EncodeDate(2026, 3, 12);
    d.dataEntrada = Hoje();
    const TChamadaImportacao a = testsupport::ImportaCTeAutomatico(dono.get(), d);
    // The closing steps commit; where they leave the booking open, the test does.
    if (db().InTransaction()) db().Commit();
    EXPECT_EQ(a.passos,
              (std::vector<std::string>{"ExecutaWS", "HabilitaDesabilitaImpostoEntradaAutomatico",
                                        "CarregaDadosNotaFiscal", "edt_CategoriaEntradaExit",
                                        "B_GravaClick", "liberada"}));
    EXPECT_TRUE(a.log.empty()) << a.log.front();
    EXPECT_FALSE(ImportacaoAutomatica);
  }
}

TEST_F(ImportacaoXmlTest, AnNFeIsReadIntoTheHeaderAndItsDueDates) {
  xmlteste::TNFe nfe;
  nfe.numero = 69107;
  nfe.total = "1250.00";
  nfe.vols = {{"120.500", "CAIXA", "110.000"}, {"80.250", "PALETE", "75.125"}};
  nfe.dups = {{"001", "2026-05-10", "650.00"}, {"002", "2026-04-10", "600.00"}};
  std::vector<std::string> vencimentos;
  SemAdiantamentos();
  Mostra([&](TJanela& j) {
    EXPECT_EQ(j.Caption(), "Importação de XML CTe 3.00 e NFe 4.00");
    EXPECT_EQ(TipoDocumentoXML, "NFe");
    EXPECT_EQ(j.ChaveAcessoNFe, "NFe" + nfe.ChaveAcesso());
    EXPECT_EQ(j.DataEmissao, "10/03/2026");
    EXPECT_FALSE(j.edt_DataEmi->Enabled());
    EXPECT_EQ(j.L_Documento->Caption(), "69107");
    EXPECT_EQ(j.L_Valor->Caption(), "1.250,00");
    EXPECT_DOUBLE_EQ(j.nValotTotalNF, 1250);
    // Two vol groups: the second one's weights.
    EXPECT_EQ(j.PesoBruto, "80.250");
    EXPECT_EQ(j.EspVol, "PALETE");
    EXPECT_EQ(j.PesoLiquido, "75.125");
    EXPECT_EQ(j.PlacaTransporte, "IXT4B21");
    EXPECT_EQ(j.UfDestinatario, "RS");
    EXPECT_TRUE(j.Confere);
    EXPECT_TRUE(j.RxMemoryData->IsEmpty());
    EXPECT_TRUE(j.btnPreview->Visible());
    EXPECT_TRUE(j.btnPreview->Enabled());
    EXPECT_TRUE(j.B_Grava->Enabled());
    EXPECT_FALSE(j.grpDocReferenciados->Visible());
    EXPECT_FALSE(j.pTituloPagar->Visible());
    EXPECT_TRUE(j.lbPreenchimento->Visible());
    vencimentos = Vencimentos(j);
    testsupport::Screenshot(j, "importacao_xml_nfe");
  });
  EXPECT_TRUE(PorChave(nfe).mostrada);
  // Decimals read with "." while the workstation writes ",".
  EXPECT_EQ(vencimentos, (std::vector<std::string>{"001|650,00|10/05/2026|0",
                                                   "002|600,00|10/04/2026|0"}));

  // Without cobr: no due dates.
  nfe.numero = 69108;
  nfe.dups.clear();
  SemAdiantamentos();
  Mostra([&](TJanela& j) { EXPECT_TRUE(j.RxMTitulos->IsEmpty()); });
  EXPECT_TRUE(PorChave(nfe).mostrada);
}

TEST_F(ImportacaoXmlTest, AdvancesOfTheSupplierComeBeforeTheDocumentsDueDates) {
  xmlteste::TNFe nfe;
  nfe.numero = 69109;
  nfe.dups = {{"001", "2026-05-10", "650.00"}, {"002", "2026-04-10", "600.00"}};
  struct Caso {
    const char* nome;
    double adiantamento;
    std::vector<std::string> vencimentos;
  };
  const Caso casos[] = {
      // Taken off once, the earliest due date first: the payables add up to the note.
      {"menor que a nota", 700, {"ADT-1|700,00|" + rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 20) +
                                     "|1",
                                 "001|550,00|10/05/2026|0"}},
      {"alcanca a nota", 1250, {"ADT-1|1250,00|" + rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 20) +
                                      "|1"}},
      {"maior que a nota", 5000, {"ADT-1|1250,00|" + rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 20) +
                                       "|1"}},
  };
  // The supplier's advances are the test's own: the demo's are settled.
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
  std::int64_t titulo = 69191;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 69191 AND 69199");
    Adiantamento(titulo++, c.adiantamento, "ADT-1");
    std::vector<std::string> v;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Foi localizado um título de adiantamento lançado para esse fornecedor.");
    Mostra([&](TJanela& j) { v = Vencimentos(j); });
    EXPECT_TRUE(PorChave(nfe).mostrada);
    EXPECT_EQ(v, c.vencimentos);
  }
  // Several open advances, the choice declined: none is taken and the document's due dates
  // stay.
  Adiantamento(titulo++, 100, "ADT-2");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Foram localizados adiantamentos lançados para esse fornecedor. Deseja "
                  "selecionar os títulos");
  std::vector<std::string> v;
  Mostra([&](TJanela& j) { v = Vencimentos(j); });
  EXPECT_TRUE(PorChave(nfe).mostrada);
  EXPECT_EQ(v, (std::vector<std::string>{"001|650,00|10/05/2026|0", "002|600,00|10/04/2026|0"}));
}

TEST_F(ImportacaoXmlTest, ACTeShowsItsReferencedDocumentsAndItsBill) {
  // One referenced NF-e is an inbound note of the company, the other is nowhere.
  const std::string conhecida = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69121);
  const std::string desconhecida = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69122);
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " SERIE, DATA_EMISSAO, CHAVE_ACESSO_NFE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA)"
      " VALUES (69121, 1, 69121, '1', :D, :C, 'F', :K)",
      {{"D", rtl::EncodeDate(2026, 3, 9)}, {"C", conhecida}, {"K", hostdb::kCategoriaCompraDemo}});
  xmlteste::TCTe cte;
  cte.numero = 69153;
  cte.fats = {"100.00"};
  cte.chavesNFe = {conhecida, desconhecida};
  std::vector<std::string> docs, vencimentos;
  Mostra([&](TJanela& j) {
    EXPECT_EQ(TipoDocumentoXML, "CTe");
    EXPECT_EQ(j.ChaveAcessoNFe, cte.ChaveAcesso());
    EXPECT_EQ(j.Especie, "57");
    EXPECT_EQ(j.ValorTotal, "100.00");
    EXPECT_EQ(j.UFIni, "RS");
    EXPECT_EQ(j.cMunicipioDestino, "4314902");
    EXPECT_FALSE(j.btnPreview->Visible());
    EXPECT_TRUE(j.grpDocReferenciados->Visible());
    EXPECT_TRUE(j.pTituloPagar->Visible());
    data::TMemoryTable& t = *j.RxMemoryDocRelacionados;
    for (t.First(); !t.Eof(); t.Next())
      docs.push_back(t.FieldByName("tipo_doc")->AsString() + "|" +
                     t.FieldByName("serie")->AsString() + "|" +
                     rtl::FormatFloat("0", t.FieldByName("Nota")->AsFloat()) + "|" +
                     t.FieldByName("Mod")->AsString() + "|" + t.FieldByName("especie")->AsString() +
                     "|" + t.FieldByName("NotaNaoEncontrada")->AsString());
    vencimentos = Vencimentos(j);
    testsupport::Screenshot(j, "importacao_xml_cte");
  });
  EXPECT_TRUE(CTe(cte).mostrada);
  EXPECT_EQ(docs, (std::vector<std::string>{"Entrada|1|69121|55||0", "Não Encon.|001|69122|55|NFe|1"}));
  EXPECT_EQ(vencimentos, std::vector<std::string>{"69153|100,00|12/03/2026|0"});

  // A complement CT-e refers to the CT-e it complements.
  xmlteste::TCTe complemento;
  complemento.numero = 69154;
  complemento.versao = "4.00";
  complemento.chaveComplementado = cte.ChaveAcesso();
  Mostra([&](TJanela& j) {
    ASSERT_EQ(j.RxMemoryDocRelacionados->RecordCount(), 1);
    EXPECT_EQ(j.RxMemoryDocRelacionados->FieldByName("especie")->AsString(), "CTe");
    EXPECT_EQ(j.RxMemoryDocRelacionados->FieldByName("Mod")->AsString(), "57");
  });
  EXPECT_TRUE(CTe(complemento).mostrada);
}

TEST_F(ImportacaoXmlTest, AnEmitterThatIsNoEntityStopsTheReading) {
  xmlteste::TCTe cte;
  cte.numero = 69155;
  cte.emitente = hostdb::CnpjComDigitos("554443330001");
  cte.fats = {"100.00"};
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Entidade não cadastrada");
  dialogos.Modal(kJanela, [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
  const TChamadaImportacao r = testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1);
  EXPECT_EQ(r.passos, (std::vector<std::string>{"ExecutaWS", "ShowModal", "parada", "liberada"}));
  EXPECT_EQ(dialogos.Shown().front().caption, "Importação XML");
  dialogos.Clear();
}

TEST_F(ImportacaoXmlTest, TheCategorysFlagsChooseItsPanels) {
  struct Caso {
    std::int64_t categoria;
    int boletim, contrato, animais;
    // boxes shown: return bulletin, purchase order, cattle orders, expense contract
    bool bo, oc, animaisVisivel, contratoVisivel;
    int flagBoletim, flagContrato, flagAnimais;
  };
  const Caso casos[] = {
      {69112, 0, 0, 0, false, true, false, false, 0, 0, 0},
      {69113, 1, 0, 0, true, false, false, false, 1, 0, 0},
      {69114, 0, 1, 0, false, false, false, true, 0, 1, 0},
      {69115, 0, 0, 1, false, false, true, false, 0, 0, 1},
      // A bulletin and cattle orders: the cattle orders win.
      {69116, 1, 0, 1, false, false, true, false, 0, 0, 1},
  };
  for (const Caso& c : casos) Categoria(c.categoria, c.boletim, c.contrato, c.animais, 1);
  xmlteste::TNFe nfe;
  nfe.numero = 69110;
  SemAdiantamentos();
  Mostra([&](TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.categoria);
      DigitaCategoria(j, std::to_string(c.categoria));
      EXPECT_EQ(j.lblCategoria->Caption(), "CATEGORIA DE IMPORTAÇÃO " + std::to_string(c.categoria));
      EXPECT_EQ(j.gbBoletimOcorrencia->Visible(), c.bo);
      EXPECT_EQ(j.gbOrdemCompra->Visible(), c.oc);
      EXPECT_EQ(j.gbOrdemCompraAnimais->Visible(), c.animaisVisivel);
      EXPECT_EQ(j.gbContratoDespesas->Visible(), c.contratoVisivel);
      EXPECT_EQ(j.solicita_boletim_ocorrencia, c.flagBoletim);
      EXPECT_EQ(j.contrato_despesa, c.flagContrato);
      EXPECT_EQ(j.ordem_compra_animais, c.flagAnimais);
      EXPECT_FALSE(j.lbPreenchimento->Visible());
      EXPECT_TRUE(j.ColunaItem("QtdeCxPc")->Visible());
      EXPECT_TRUE(j.ColunaItem("NotaRemessa")->Visible());
      EXPECT_EQ(j.SeqCategoriaEntrada().AsInteger(), c.categoria);
      if (c.categoria == 69116) testsupport::Screenshot(j, "importacao_xml_categoria");
    }
    // 0, a negative number or nothing: the name cleared, the notice stays, nothing applied.
    for (const char* texto : {"0", "-5", ""}) {
      SCOPED_TRACE(texto);
      DigitaCategoria(j, texto);
      EXPECT_EQ(j.lblCategoria->Caption(), "");
      EXPECT_TRUE(j.lbPreenchimento->Visible());
    }
    // An unknown category.
    DigitaCategoria(j, "69199");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], "Categoria de entrada não cadastrada");
    erros.clear();
    EXPECT_EQ(j.ActiveControl(), j.edt_CategoriaEntrada);
  });
  EXPECT_TRUE(PorChave(nfe).mostrada);
}

TEST_F(ImportacaoXmlTest, TheAutomaticEntryTaxRulesApplyFromTheirStartDay) {
  const rtl::TDateTime inicio = rtl::EncodeDate(2026, 3, 1);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", inicio}});
  xmlteste::TNFe nfe;
  nfe.numero = 69111;
  SemAdiantamentos();
  Mostra([&](TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, inicio - 1);
    EXPECT_FALSE(j.vImpostoEntradaAutomatico);
    EXPECT_FALSE(j.btnVisualizaRegrasImpostos->Visible());
    EXPECT_EQ(j.ColunaFocada, j.ColunaItem("CofinsDe"));
    vcl::UserTypeDate(j.edt_Data, inicio + 0.75);
    EXPECT_TRUE(j.vImpostoEntradaAutomatico);
    EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
    EXPECT_EQ(j.ColunaFocada, nullptr);
  });
  EXPECT_TRUE(PorChave(nfe).mostrada);
}

TEST_F(ImportacaoXmlTest, APersonsCpfStandsForTheCnpj) {
  struct Caso {
    bool emitentePessoa;
    std::string esperadoEmitente, esperadoDestinatario;
  };
  const std::string cpf = hostdb::CpfComDigitos("123456789");
  for (const Caso& c : {Caso{false, xmlteste::CnpjFornecedor(), cpf}, Caso{true, cpf, xmlteste::kCnpjEmpresa}}) {
    xmlteste::TNFe nfe;
    nfe.numero = 69112;
    if (c.emitentePessoa) {
      nfe.emitente.clear();
      nfe.emitenteCpf = cpf;
    } else {
      nfe.destinatario.clear();
      nfe.destinatarioCpf = cpf;
    }
    std::unique_ptr<TJanela> j(importacaoxml::CriaJanelaImportacao(dono.get(), nfe.Xml(), 1, "RS",
                                                                   nfe.ChaveAcesso(), "NFE"));
    EXPECT_EQ(j->CNPJEmitente, c.esperadoEmitente);
    EXPECT_EQ(j->CNPJDestinatario, c.esperadoDestinatario);
  }
}

// The host's window menu: the clerk picks the XML file and the window opens on it.
TEST_F(ImportacaoXmlTest, TheHostsMenuOpensTheWindowOnAChosenFile) {
  xmlteste::TNFe nfe;
  nfe.numero = 69113;
  const std::filesystem::path arquivo =
      std::filesystem::temp_directory_path() / ("importacao-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(arquivo) << nfe.Xml();
  dialogos.AnswerFile(arquivo.string(), 1);
  std::string documento;
  SemAdiantamentos();
  Mostra([&](TJanela& j) { documento = j.L_Documento->Caption(); });
  importacaoxml::AbreImportacaoXml(dono.get());
  EXPECT_EQ(documento, "69113");
  EXPECT_EQ(dialogos.Shown().front().kind, DialogKind::OpenFile);

  // A file that is not a fiscal document.
  std::ofstream(arquivo) << "<pedido versao=\"1.00\"/>";
  dialogos.AnswerFile(arquivo.string(), 1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "nem um CT-e (cteProc) autorizado");
  importacaoxml::AbreImportacaoXml(dono.get());
  std::filesystem::remove(arquivo);
}


// What the booking writes of the referenced documents: the keyed ones found among the
// company's electronic notes by their kind, the others as not found; nothing for a category
// that does not relate documents.
TEST_F(ImportacaoXmlTest, TheReferencedDocumentsAreWrittenForACategoryThatRelatesThem) {
  const std::string saida = xmlteste::Chave(xmlteste::kCnpjEmpresa, "55", 69131);
  const std::string ausente = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69132);
  Exec("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO,"
       " SEQUENCIAL_NOTA, CHAVE_ACESSO) VALUES (69131, 1, 1, 69131, :C)",
       {{"C", saida}});
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " SITUACAO) VALUES (69133, 1, 69133, 'A')");
  // Both categories take the purchase category's general entry-tax rules, as the freight row's
  // mapping asks.
  for (std::int64_t c : {69117, 69118}) {
    Categoria(c, 0, 0, 0);
    hostdb::RegrasGeraisCategoriaDemo(db(), c, c);
  }
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 69118");
  xmlteste::TCTe cte;
  cte.numero = 69156;
  cte.fats = {"100.00"};
  cte.chavesNFe = {saida, ausente};
  auto gravados = [this] {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT TIPO, MODELO, CHAVE_ACESSO, NOTA_SAIDA_RELACIONADA FROM"
        " ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 69133"
        " ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS");
    for (q.Open(); !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + "|" +
                  (q.Fields()[1]->IsNull() ? "" : q.Fields()[1]->AsString()) + "|" +
                  q.Fields()[2]->AsString() + "|" +
                  (q.Fields()[3]->IsNull() ? "" : q.Fields()[3]->AsString()));
    return r;
  };
  Mostra([&](TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    DigitaCategoria(j, "69117");
    j.gravaDocumentosRelacionados(69133);
    EXPECT_TRUE(gravados().empty());
    DigitaCategoria(j, "69118");
    j.gravaDocumentosRelacionados(69133);
  });
  EXPECT_TRUE(CTe(cte).mostrada);
  EXPECT_EQ(gravados(), (std::vector<std::string>{"S|NFE|" + saida + "|69131", "I||" + ausente + "|"}));
  EXPECT_EQ(Texto("SELECT TIPO_DOCUMENTOS_RELACIONADOS FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = 69133"),
            "NS");
}


// A supplier's text the XML layer refuses (a DOCTYPE, over the size limit) opens no window on
// any path: the intake list logs why, the host's menu says it.
TEST_F(ImportacaoXmlTest, ADocumentTheXmlLayerRefusesOpensNoWindow) {
  xmlteste::TNFe comDoctype;
  comDoctype.numero = 69114;
  comDoctype.antesDoRaiz = "<!DOCTYPE nfeProc [<!ENTITY x \"y\">]>";
  xmlteste::TNFe grande;
  grande.numero = 69115;
  struct Caso {
    const xmlteste::TNFe* nfe;
    std::size_t limite;
    const char* motivo;
  };
  const Caso casos[] = {
      {&comDoctype, xml::TamanhoMaximoDocumento(), "DOCTYPE, que não é aceita"},
      {&grande, grande.Xml().size() - 1, "acima do limite"},
  };
  const std::filesystem::path arquivo = std::filesystem::temp_directory_path() /
                                        ("importacao-recusa-" + std::to_string(::getpid()) + ".xml");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo);
    const std::size_t antes = xml::SetTamanhoMaximoDocumento(c.limite);
    const std::string chave = c.nfe->ChaveAcesso();
    Exec("INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:C, 'NFE',"
         " :X)",
         {{"C", chave}, {"X", c.nfe->Xml()}});
    const TChamadaImportacao l = testsupport::ImportaLinhaDFe(dono.get(), chave, "NFE", 1);
    EXPECT_FALSE(l.mostrada);
    ASSERT_EQ(l.log.size(), 1u);
    EXPECT_EQ(l.log[0].rfind("Erro ao importar XML: ", 0), 0u) << l.log[0];
    EXPECT_NE(l.log[0].find(c.motivo), std::string::npos) << l.log[0];
    EXPECT_NE(l.log[0].find(" - Chave de Acesso: " + chave), std::string::npos);

    std::ofstream(arquivo) << c.nfe->Xml();
    dialogos.AnswerFile(arquivo.string(), 1);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "o documento não foi aberto");
    importacaoxml::AbreImportacaoXml(dono.get());
    EXPECT_EQ(dialogos.Shown().size(), 2u);
    dialogos.Clear();
    xml::SetTamanhoMaximoDocumento(antes);
  }
  std::filesystem::remove(arquivo);
}

// The demo as the host creates it, the supplier's open advances included.
using ImportacaoXmlDemoTest = ImportacaoXmlTest;

// The suppliers' documents written beside the demo database: each opens in the window from the
// host's menu, keyed, dated and worth what its items make, and the demo's category maps its
// items by the demo's entry-tax rules.
TEST_F(ImportacaoXmlDemoTest, EachDemoDocumentOpensInTheWindow) {
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("demo-xml-" + std::to_string(::getpid()));
  const auto arquivos = hostdb::EscreveXmlsImportacaoDemo(pasta.string(), Hoje());
  ASSERT_EQ(arquivos.size(), 5u);
  // The unit of the third one is none of the company's.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA ="
                  " 'MIL'"),
            "0");
  for (const hostdb::TArquivoXmlDemo& a : arquivos) {
    SCOPED_TRACE(a.arquivo);
    const std::filesystem::path arquivo = pasta / hostdb::kPastaXmlImportacaoDemo / a.arquivo;
    EXPECT_EQ(hostdb::ChaveComDigito(a.chave.substr(0, 43)), a.chave);
    dialogos.AnswerFile(arquivo.string(), 1);
    const bool cte = a.arquivo.rfind("cte", 0) == 0;
    // The supplier's open advances are offered first; the clerk keeps the document's due dates.
    constexpr const char* kAdiantamentos =
        "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os "
        "títulos para adicionar na Nota Entrada?";
    if (!cte) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
    std::string documento, remetente, chave;
    std::vector<std::string> vencimentos, itens;
    Mostra([&](TJanela& j) {
      documento = j.L_Documento->Caption();
      remetente = j.L_Remetente->Caption();
      chave = j.ChaveAcessoNFe;
      vencimentos = Vencimentos(j);
      EXPECT_FALSE(j.edt_DataEmi->Enabled());
      EXPECT_EQ(j.DataEmissao, rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 3));
      // The clerk gives today and the demo's category; the demo's rules are in force.
      vcl::UserTypeDate(j.edt_Data, Hoje());
      j.edt_CategoriaEntrada->UserType(
          std::to_string(cte ? hostdb::kCategoriaFreteDemo : hostdb::kCategoriaCompraDemo));
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
      data::TMemoryTable& t = *j.RxMemoryData;
      for (t.First(); !t.Eof(); t.Next()) {
        std::string linha = t.FieldByName("ProdutoDe")->AsString() + ">";
        for (const char* campo : {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
          linha += t.FieldByName(campo)->AsString() + "|";
        itens.push_back(linha);
      }
    });
    importacaoxml::AbreImportacaoXml(dono.get());
    // Nothing else refused or asked.
    for (const auto& d : dialogos.Shown())
      EXPECT_TRUE((d.kind != DialogKind::MessageDlg && d.kind != DialogKind::MessageBox) ||
                  (!cte && d.text == kAdiantamentos))
          << d.text;
    dialogos.Clear();
    EXPECT_EQ(documento, std::to_string(a.numero));
    EXPECT_EQ(remetente, cte ? "TRANSPORTES SERRA GAÚCHA LTDA" : "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
    EXPECT_EQ(chave, (cte ? "" : "NFe") + a.chave);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
    erros.clear();
    // Mapped by the rules; the material only where the supplier's code was learned before.
    const std::map<std::string, std::vector<std::string>> mapeados = {
        {"nfe-compra-parcelada.xml", {"5001>|1101|000|003|70|", "5003>|1101|000|003|70|"}},
        {"nfe-codigos-do-fornecedor.xml",
         {"FRG-EMB-3040>|1101|000|003|70|", "DSL-S10>6701|1101|000|003|70|",
          "FRG-FD6>|1101|000|003|70|"}},
        {"nfe-unidade-nao-usada.xml", {"5001>|1101|000|003|70|"}},
        {"nfe-gtin.xml", {"5001>|1101|000|003|70|", "5003>|1101|000|003|70|"}},
        {"cte-frete.xml", {">|1352|000|003|70|"}},
    };
    EXPECT_EQ(itens, mapeados.at(a.arquivo));
    if (a.arquivo == "nfe-compra-parcelada.xml") {
      // Three instalments adding up to the note (400 x 1.25 + 24 x 45.90), the cents left in the last.
      EXPECT_EQ(vencimentos.size(), 3u);
      EXPECT_EQ(vencimentos.back(), "003|533,88|" +
                                       rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 3 + 90) + "|0");
    }
  }
  std::filesystem::remove_all(pasta);
}

// The empty "Data Entrada" of each generation's window takes the date typed as digits and keeps
// it when the clerk leaves it with Tab.
TEST_F(ImportacaoXmlDemoTest, TheEntryDateTypedIsKeptInEveryGeneration) {
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("demo-data-" + std::to_string(::getpid()));
  const auto atuais = hostdb::EscreveXmlsImportacaoDemo(pasta.string(), Hoje());
  const auto anteriores = hostdb::EscreveXmlsGeracoesAnterioresDemo(pasta.string(), Hoje());
  // Only the current generation offers the supplier's open advances first.
  struct Caso {
    std::string arquivo;
    const char* titulo;
    bool adiantamentos;
  } const casos[] = {
      {atuais.front().arquivo, "Importação de XML CTe 3.00 e NFe 4.00", true},
      {"nfe-310.xml", "Importação de XML CTe 2.00 e NFe 3.10", false},
      {"nfe-200.xml", "Importação de XML", false},
  };
  ASSERT_FALSE(anteriores.empty());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    dialogos.AnswerFile((pasta / hostdb::kPastaXmlImportacaoDemo / c.arquivo).string(), 1);
    if (c.adiantamentos)
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                      "Foram localizados adiantamentos lançados para esse fornecedor.");
    dialogos.Modal("", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      EXPECT_EQ(j.Caption(), c.titulo);
      ASSERT_EQ(j.edt_Data->Text(), "");
      vcl::UserTypeChars(j.edt_Data, rtl::FormatDateTime("ddmmyyyy", Hoje()));
      EXPECT_EQ(j.edt_Data->Text(), rtl::FormatDateTime("dd/mm/yyyy", Hoje()));
      vcl::UserKey(j.edt_Data, vcl::VK_TAB);
      EXPECT_NE(j.ActiveControl(), j.edt_Data);
      EXPECT_EQ(j.edt_Data->Text(), rtl::FormatDateTime("dd/mm/yyyy", Hoje()));
      EXPECT_EQ(j.edt_Data->Date().Value, Hoje().Value);
      f.SetModalResult(vcl::mrCancel);
    });
    importacaoxml::AbreImportacaoXml(dono.get());
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
  }
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  std::filesystem::remove_all(pasta);
}

// An unknown category typed over the 0 the empty field shows, and Tab: the module's error
// window tells it once, however the clerk closes it, the focus stays in the field and the
// message does not come back; typed over with a category of the demo, Tab goes on.
TEST_F(ImportacaoXmlDemoTest, AnUnknownCategoryIsToldOnceAndTheClerkTypesOverIt) {
  // The module's own handler shows what is not handled where it arose, as the host runs it.
  SincronizaModulo(db().Handle());
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("demo-categoria-" + std::to_string(::getpid()));
  const auto arquivos = hostdb::EscreveXmlsImportacaoDemo(pasta.string(), Hoje());
  struct Caso {
    const char* nome;
    std::function<void(TF_Erro&)> fecha;
  } const casos[] = {
      {"Enter", [](TF_Erro& e) { vcl::UserKey(e.Memo1, vcl::VK_RETURN); }},
      {"OK", [](TF_Erro& e) { vcl::UserClick(e.SpeedButton1); }},
      // The window has no cancel button: Esc leaves it open, Enter closes it.
      {"Esc", [](TF_Erro& e) {
         vcl::UserKey(e.Memo1, vcl::VK_ESCAPE);
         EXPECT_EQ(e.ModalResult(), vcl::mrNone);
         vcl::UserKey(e.Memo1, vcl::VK_RETURN);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto arquivo = pasta / hostdb::kPastaXmlImportacaoDemo / arquivos.front().arquivo;
    dialogos.AnswerFile(arquivo.string(), 1);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "Foram localizados adiantamentos lançados para esse fornecedor.");
    Mostra([&](TJanela& j) {
      vcl::UserTypeDate(j.edt_Data, Hoje());
      ASSERT_EQ(j.ActiveControl(), j.edt_CategoriaEntrada);
      EXPECT_EQ(j.edt_CategoriaEntrada->Text(), "0");
      vcl::UserTypeChars(j.edt_CategoriaEntrada, "123456");
      EXPECT_EQ(j.edt_CategoriaEntrada->Text(), "123456");
      std::string mostrada;
      dialogos.Modal("F_Erro", [&](vcl::TForm& f) {
        auto& e = dynamic_cast<TF_Erro&>(f);
        mostrada = e.Memo1->Text();
        c.fecha(e);
      });
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
      EXPECT_EQ(mostrada, "Categoria de entrada não cadastrada");
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.ActiveControl(), j.edt_CategoriaEntrada);
      EXPECT_EQ(j.lblCategoria->Caption(), "");
      // What the clerk does next is the first thing that happens: the message stays closed.
      // The number field takes no Ctrl+A: the clerk selects its text with Home and Shift+End.
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
      vcl::UserTypeChars(j.edt_CategoriaEntrada, std::to_string(hostdb::kCategoriaCompraDemo));
      EXPECT_EQ(j.edt_CategoriaEntrada->Text(), std::to_string(hostdb::kCategoriaCompraDemo));
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
      EXPECT_NE(j.ActiveControl(), j.edt_CategoriaEntrada);
      EXPECT_EQ(j.SeqCategoriaEntrada().AsInteger(), hostdb::kCategoriaCompraDemo);
      EXPECT_NE(j.lblCategoria->Caption(), "");
    });
    importacaoxml::AbreImportacaoXml(dono.get());
    EXPECT_EQ(dialogos.Pending(), 0);
    int erros = 0;
    for (const auto& d : dialogos.Shown()) erros += d.formName == "F_Erro";
    EXPECT_EQ(erros, 1);
    dialogos.Clear();
  }
  std::filesystem::remove_all(pasta);
}

}  // namespace
