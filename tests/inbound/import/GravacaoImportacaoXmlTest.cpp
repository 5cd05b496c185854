// "&Importar" clicked on the import window as a clerk books a supplier's NF-e or a carrier's
// CT-e: each check before and inside the transaction with its message and nothing written, the
// note header as the booking writes it, a key booked once per company, also by two clerks at
// once on connections of their own, and the button off once the note is committed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/DataModuleLibrary.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/OutraEstacao.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestDatabase.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kInformacao = ".:: Informação ::.";
constexpr std::int64_t kCategoria = 69601;  // a plain purchase
constexpr std::int64_t kDevolucao = 69602;  // a return
constexpr std::int64_t kOrdemObrigatoria = 69603;
constexpr std::int64_t kContrato = 69604;
constexpr std::int64_t kAnimais = 69605;
constexpr std::int64_t kBoletim = 69606;
constexpr std::int64_t kRemessa = 69607;  // asks for the remittance note
constexpr std::int64_t kServico = 69608;
constexpr const char* kProtocolo = "143260000069601";

class GravacaoImportacaoXml : public ItensImportacaoTest {
 public:
  GravacaoImportacaoXml() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    struct Cat {
      std::int64_t id;
      const char* coluna;
    };
    for (const Cat& c : {Cat{kCategoria, nullptr},
                         {kDevolucao, "DEVOLUCAO"},
                         {kOrdemObrigatoria, "OBRIGATORIO_ORDEM_COMPRA"},
                         {kContrato, "CONTRATO_DESPESA"},
                         {kAnimais, "EXIGE_ORDEM_COMPRA_ANIMAIS"},
                         {kBoletim, "SOLICITAR_BOLETIM_OCORRENCIA"},
                         {kRemessa, "REALIZAR_APONTAMENTO_RET_REM"},
                         {kServico, "SERVICOS"}}) {
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
          " VALUES (:I, :D)",
          {{"I", c.id}, {"D", "CATEGORIA DE IMPORTAÇÃO " + std::to_string(c.id)}});
      if (c.coluna)
        Exec(std::string("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + c.coluna +
                 " = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :I",
             {{"I", c.id}});
      // Each category's entry taxes are the purchase category's general rules.
      hostdb::RegrasGeraisCategoriaDemo(db(), c.id, c.id);
    }
    cnpjEmpresa = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    notasAntes = Notas();
  }
  ~GravacaoImportacaoXml() override {
    ImportacaoAutomatica = false;
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // The document opened through the XML-import dialog (an NF-e by key, a CT-e from a file);
  // `passo` works the window while it is shown. `troca` edits the XML text before it is
  // signed. The demo supplier's open advances are offered first and the clerk keeps the
  // document's due dates.
  void Abre(const xmlteste::TNFe& nfe, const std::function<void(TJanela&)>& passo,
            const std::function<std::string(std::string)>& troca = nullptr) {
    if (nfe.emitente == xmlteste::CnpjFornecedor())
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Mostra(passo);
    // The edited text is the document its issuer signed.
    const std::string xml =
        troca ? hostdb::AssinaDocumentoFornecedorDemo(troca(nfe.Texto())) : nfe.Xml();
    EXPECT_TRUE(testsupport::ImportaNFePorChave(dono.get(), xml, 1, nfe.ChaveAcesso()).mostrada);
  }
  void Abre(const xmlteste::TCTe& cte, const std::function<void(TJanela&)>& passo) {
    Mostra(passo);
    EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1).mostrada);
  }
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The entry date of today and the category, as the clerk gives them.
  static void Preenche(TJanela& j, std::int64_t categoria = kCategoria) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    Categoria(j, std::to_string(categoria));
  }
  static void Categoria(TJanela& j, const std::string& texto) {
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(texto);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  // A document item the mapping completed: material 69201, CFOP 1102, ICMS 000, IPI 000 and
  // PIS/COFINS 50; `vazio` leaves that target field empty.
  static void Item(TJanela& j, const std::string& vazio = "", const char* agrupar = "0") {
    data::TMemoryTable& t = *j.RxMemoryData;
    t.Append();
    t.FieldByName("ProdutoDe")->SetAsString("PRD-1");
    t.FieldByName("ProdutoDescricao")->SetAsString("ITEM DO FORNECEDOR");
    t.FieldByName("UnidadeMedida")->SetAsString("un");
    t.FieldByName("ProdutoQtde")->SetAsFloat(10);
    t.FieldByName("ProdutoUnitario")->SetAsFloat(2.5);
    t.FieldByName("ProdutoValorLiquido")->SetAsFloat(25);
    t.FieldByName("CfopDe")->SetAsString("5102");
    t.FieldByName("IcmsDe")->SetAsString("000");
    t.Post();
    Completa(j, "1102", vazio);
    Poe(t, "AgruparMaterial", agrupar);
    t.Post();
  }
  // The current row's target fields as the clerk completes them (the CT-e's freight row takes
  // 1352).
  static void Completa(TJanela& j, const char* cfop, const std::string& vazio = "") {
    data::TMemoryTable& t = *j.RxMemoryData;
    for (auto [campo, valor] : {std::pair{"ProdutoPara", "69201"},
                                {"CfopPara", cfop},
                                {"IcmsPara", "000"},
                                {"IpiPara", "000"},
                                {"CofinsPara", "50"}})
      if (vazio != campo) Poe(t, campo, valor);
    if (t.Editing()) t.Post();
  }
  static void Poe(data::TDataSet& t, const char* campo, const std::string& valor) {
    if (!t.Editing()) t.Edit();
    t.FieldByName(campo)->SetAsString(valor);
  }
  // "&Importar"; the booking's commit stands in for the closing steps when they leave it open.
  void Importa(TJanela& j) {
    vcl::UserClick(j.B_Grava);
    if (db().InTransaction()) db().Commit();
  }
  // The error the booking ended with (and it is taken off the list).
  std::string Erro() {
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.empty() ? "" : erros.front();
    erros.clear();
    return e;
  }
  std::int64_t Notas() { return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(); }
  // Nothing was written and nothing is pending.
  void NadaGravado() {
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Notas(), notasAntes);
  }
  rtl::Variant Coluna(const std::string& coluna, const std::string& chave) {
    return Scalar("SELECT " + coluna +
                      " FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C"
                      " AND CODIGO_EMPRESA = 1",
                  {{"C", chave}});
  }
  // An active supplier other than the document's.
  std::int64_t OutroFornecedor() {
    return Scalar(
               "SELECT MIN(F.CODIGO_FORNECEDOR) FROM ZELTA_MAT.FORNECEDOR F"
               " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
               " WHERE E.ATIVA = 1 AND F.CODIGO_FORNECEDOR <> :F",
               {{"F", kMesmoEstado}})
        .AsInteger();
  }
  std::int64_t Entidade() {
    return Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                  {{"F", kMesmoEstado}})
        .AsInteger();
  }
  static std::string Troca(std::string xml, const std::string& de, const std::string& para) {
    const auto p = xml.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) xml.replace(p, de.size(), para);
    return xml;
  }

  // A booking that goes through: an NF-e's receipt confirmed at the tax authority, then the
  // clerk's message; with the intake list open, the booked note shown in the detail window.
  void Sucesso(const std::string& numero, const std::string& chaveNFe = "", bool lista = false) {
    if (!chaveNFe.empty()) kit.sefaz.RecebeNFe(chaveNFe, kProtocolo, cnpjEmpresa);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + numero + " - Dados Importados com sucesso.");
    if (!lista) return;
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo",
                   [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
    // The documents here carry no item, so the closing stops at their products' divergence
    // and the clerk leaves the note on it.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  }

  TKitNativo kit{db()};
  std::string cnpjEmpresa;
  std::unique_ptr<vcl::TComponent> dono;
  std::int64_t notasAntes = 0;
};

// The nine refusals before the transaction: the information box, the focus where the clerk
// has to act, nothing written and no error after it. Dates are the workstation's: today's entry
// date passes, tomorrow's does not.
TEST_F(GravacaoImportacaoXml, TheChecksBeforeTheTransactionRefuseWithTheirMessageAndFocus) {
  struct Caso {
    const char* nome;
    std::string dhEmi;  // the document's issue date
    std::function<void(TJanela&)> prepara;
    const char* mensagem;
    const char* foco;  // the control that gets the focus; empty: it stays on the items
    // Instead of going to the items and clicking "&Importar".
    std::function<void(TJanela&)> importa = nullptr;
  };
  const Caso casos[] = {
      {"sem data de entrada", "2026-03-10T08:00:00-03:00",
       [](TJanela& j) { Categoria(j, std::to_string(kCategoria)); },
       "Operação não realizada! Data Entrada deve ser informada", "edt_Data"},
      {"entrada amanhã", "2026-03-10T08:00:00-03:00",
       [](TJanela& j) {
         Preenche(j);
         vcl::UserTypeDate(j.edt_Data, rtl::Date() + 1);
       },
       "Operação não realizada! Data Entrada não pode ser superior a data atual.", "edt_Data"},
      {"sem emissão", "", [](TJanela& j) { Preenche(j); },
       "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão "
       "não informada.",
       "edt_DataEmi"},
      // Read from the document, the issue date is not editable and cannot take the focus.
      {"emissão amanhã", rtl::FormatDateTime("yyyy-mm-dd", rtl::Date() + 1) + "T08:00:00-03:00",
       [](TJanela& j) { Preenche(j); },
       "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão "
       "não informada.",
       ""},
      {"categoria 0", "2026-03-10T08:00:00-03:00",
       [](TJanela& j) {
         Preenche(j);
         Categoria(j, "0");
       },
       "Operação não realizada! Categoria de Entrada deve ser informada.", "edt_CategoriaEntrada"},
      {"ordem de compra", "2026-03-10T08:00:00-03:00",
       [](TJanela& j) { Preenche(j, kOrdemObrigatoria); },
       "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada "
       "é Obrigatório.",
       ""},
      {"contrato", "2026-03-10T08:00:00-03:00", [](TJanela& j) { Preenche(j, kContrato); },
       "Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria "
       "Informada é Obrigatório.",
       ""},
      // Leaving the due date refuses it at once: the clerk, whose Tab from the contract went
      // there, books from it with Alt+I, which leaves the focus where it is.
      {"parcela vencida", "2026-03-10T08:00:00-03:00",
       [](TJanela& j) {
         Preenche(j, kContrato);
         j.edtContrato->UserType("69604");
         vcl::UserKey(j.edtContrato, vcl::VK_TAB);
       },
       "Operação não realizada! A data de entrada da nota não pode ser maior que a data de "
       "vencimento da parcela do título do contrato",
       "edtDataVencimento",
       [](TJanela& j) {
         vcl::UserTypeChars(j.edtDataVencimento, rtl::FormatDateTime("ddmmyyyy", Hoje() - 1));
         vcl::UserKey(j.edtDataVencimento, 'I', vcl::ssAlt);
       }},
      {"ordem de animais", "2026-03-10T08:00:00-03:00", [](TJanela& j) { Preenche(j, kAnimais); },
       "Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na "
       "Categoria Informada é Obrigatório.",
       ""},
      {"boletim", "2026-03-10T08:00:00-03:00", [](TJanela& j) { Preenche(j, kBoletim); },
       "Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria "
       "Informada é Obrigatório.",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    xmlteste::TNFe nfe;
    nfe.numero = 69611;
    nfe.dhEmi = c.dhEmi;
    std::string foco;
    Abre(nfe, [&](TJanela& j) {
      c.prepara(j);
      if (!c.importa) vcl::UserClick(j.cxGrid1);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.mensagem);
      if (c.importa)
        c.importa(j);
      else
        Importa(j);
      const vcl::ShownDialog& d = dialogos.Shown().back();
      EXPECT_EQ(d.text, c.mensagem);
      EXPECT_EQ(d.caption, kInformacao);
      EXPECT_EQ(d.type, vcl::mtInformation);
      foco = j.ActiveControl() ? j.ActiveControl()->Name() : "";
      EXPECT_TRUE(j.B_Grava->Enabled());
    });
    EXPECT_EQ(foco, *c.foco ? c.foco : "cxGrid1");
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    NadaGravado();
  }
}

// A payables row of another supplier asks first: No ends with "Operação não realizada!" and
// nothing written; Yes books the note.
TEST_F(GravacaoImportacaoXml, APayableOfAnotherSupplierAsksBeforeBooking) {
  const char* pergunta =
      "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
      "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da "
      "nota?";
  for (const bool sim : {false, true}) {
    SCOPED_TRACE(sim);
    xmlteste::TNFe nfe;
    nfe.numero = 69612;
    nfe.dups = {{"001", "2026-04-10", "1250.00"}};
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      data::TMemoryTable& t = *j.RxMTitulos;
      ASSERT_EQ(t.RecordCount(), 1);
      t.Edit();
      t.FieldByName("Fornecedor")->SetAsFloat(static_cast<double>(OutroFornecedor()));
      t.Post();
      dialogos.Expect(DialogKind::MessageDlg, sim ? vcl::mrYes : vcl::mrNo, pergunta);
      if (sim)
        Sucesso("69612", nfe.ChaveAcesso());
      else
        dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Operação não realizada!");
      Importa(j);
      if (!sim) {
        EXPECT_EQ(dialogos.Shown().back().caption, kInformacao);
      }
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    EXPECT_EQ(Notas(), notasAntes + (sim ? 1 : 0));
  }
}

// A CT-e's referenced NF-e must be booked and settled before the CT-e: an error box for each
// refusal, in the order of the referenced rows; settled notes let it through.
TEST_F(GravacaoImportacaoXml, ACTeRefusesReferencedNotesMissingOrNotSettled) {
  const std::string entradaAberta = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69621);
  const std::string entradaFechada = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69622);
  const std::string saidaCancelada = xmlteste::Chave(xmlteste::kCnpjEmpresa, "55", 69623);
  const std::string saidaAutorizada = xmlteste::Chave(xmlteste::kCnpjEmpresa, "55", 69624);
  const std::string ausente = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69625);
  for (auto [k, chave, situacao] :
       {std::tuple{69621, entradaAberta, "A"}, {69622, entradaFechada, "F"}})
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, CHAVE_ACESSO_NFE, SITUACAO) VALUES (:K, 1, :K, '1', :C, :S)",
        {{"K", k}, {"C", chave}, {"S", std::string(situacao)}});
  for (auto [k, chave, situacao] :
       {std::tuple{69623, saidaCancelada, "C"}, {69624, saidaAutorizada, "I"}}) {
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO,"
        " SEQUENCIAL_NOTA, CHAVE_ACESSO) VALUES (:K, 1, 1, :K, :C)",
        {{"K", k}, {"C", chave}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, ID_NOTA_FISCAL) VALUES (:K, 1, :K, :S, :K)",
        {{"K", k}, {"S", std::string(situacao)}});
  }
  notasAntes = Notas();
  struct Caso {
    std::vector<std::string> chaves;
    std::string mensagem;  // empty: booked
  };
  const Caso casos[] = {
      {{entradaFechada, ausente},
       "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
       "\"Documentos Referenciados\"!\rChave de acesso: " +
           ausente + "\rÉ necessário lança-la primeiro."},
      {{entradaAberta},
       "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
       "Referenciados\" não está \"FECHADA\"!\rChave de acesso: " +
           entradaAberta + "\rÉ necessário fechar essa nota primeiro."},
      {{saidaAutorizada, saidaCancelada},
       "Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" "
       "não está \"AUTORIZADA\"!\rChave de acesso: " +
           saidaCancelada + "\rÉ necessário verificar a situação da nota primeiro."},
      {{entradaFechada, saidaAutorizada}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    xmlteste::TCTe cte;
    cte.numero = 69626;
    cte.chavesNFe = c.chaves;
    Abre(cte, [&](TJanela& j) {
      Preenche(j);
      Completa(j, "1352");
      if (!c.mensagem.empty())
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      else
        Sucesso("69626");
      Importa(j);
      if (!c.mensagem.empty()) {
        EXPECT_EQ(dialogos.Shown().back().text, c.mensagem);
        EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
      }
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    EXPECT_EQ(Notas(), notasAntes + (c.mensagem.empty() ? 1 : 0));
  }
}

// Inside the transaction the item rows are walked by product: the first empty target field of
// a row not grouped stops the booking with its message, in the fields' order; a grouped row is
// not asked for them, but for its remittance note when the category wants one.
TEST_F(GravacaoImportacaoXml, AnEmptyTargetFieldStopsTheBookingWithItsMessageInFieldOrder) {
  struct Caso {
    std::string vazio;
    const char* agrupar;
    std::int64_t categoria;
    std::string mensagem;  // empty: booked
  };
  const Caso casos[] = {
      {"ProdutoPara", "0", kCategoria, "Existe campo Para do produto que deve ser informado."},
      {"CfopPara", "0", kCategoria, "Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", "0", kCategoria, "Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", "0", kCategoria, "Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", "0", kCategoria, "Existe campo Para do Pis/Cofins que deve ser informado."},
      {"IcmsPara", "1", kRemessa, "Existe campo Nota Remessa que deve ser informado."},
      {"IcmsPara", "1", kCategoria, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    xmlteste::TNFe nfe;
    nfe.numero = 69613;
    Abre(nfe, [&](TJanela& j) {
      Preenche(j, c.categoria);
      Item(j);
      Item(j, c.vazio, c.agrupar);
      if (!c.mensagem.empty())
        dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.mensagem);
      else
        Sucesso("69613", nfe.ChaveAcesso());
      Importa(j);
      if (!c.mensagem.empty()) {
        EXPECT_EQ(dialogos.Shown().back().caption, kInformacao);
      }
      // The grid is attached again.
      EXPECT_FALSE(j.RxMemoryData->ControlsDisabled());
    });
    if (c.mensagem.empty()) {
      EXPECT_TRUE(erros.empty()) << erros.front();
      EXPECT_EQ(Notas(), notasAntes + 1);
    } else {
      EXPECT_EQ(Erro(), "Erro ao importar nota 69613 - Operação interrompida.");
      NadaGravado();
    }
    Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = '69613'");
  }
}

// The payables against the note's total in cents, halves to even; a direct application's items
// against their financial distribution.
TEST_F(GravacaoImportacaoXml, PayablesAndDistributionMustAddUpToTheNote) {
  struct Caso {
    const char* titulos;
    bool direta;
    std::string erro;  // the error the booking ends with; empty: booked
    bool mensagem;     // the titles' message box comes first
  };
  const Caso casos[] = {
      {"1000.004", false, "", false},
      {"1000.006", false, "Erro ao importar nota 69614 - Operação interrompida.", true},
      {"1000.00", true,
       "Erro ao importar nota 69614 -  - Valor da Distribuição Financeira 0 não confere com os "
       "itens da nota. Item:69201 = 25",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulos);
    xmlteste::TNFe nfe;
    nfe.numero = 69614;
    nfe.total = "1000.00";
    nfe.dups = {{"001", "2026-04-10", c.titulos}};
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      Item(j);
      if (c.direta) {
        j.RxMemoryData->Edit();
        j.RxMemoryData->FieldByName("AplicacaoDireta")->SetAsInteger(1);
        j.RxMemoryData->Post();
      }
      if (c.mensagem)
        dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                        "Valor dos Títulos não confere com os itens da nota.");
      if (c.erro.empty()) Sucesso("69614", nfe.ChaveAcesso());
      Importa(j);
    });
    if (c.erro.empty()) {
      EXPECT_TRUE(erros.empty()) << erros.front();
      EXPECT_EQ(Notas(), notasAntes + 1);
    } else {
      EXPECT_EQ(Erro(), c.erro);
      NadaGravado();
    }
    Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = '69614'");
  }
}

TEST(DistribuicaoDaGravacao, SumsAreComparedInTheirDefaultDecimalText) {
  // Beyond the fifteenth significant digit the sums agree.
  EXPECT_FALSE(importacaoxml::DivergenciaDistribuicao("7", "69201", 0.1 + 0.2, 0.3));
  EXPECT_EQ(importacaoxml::DivergenciaDistribuicao("7", "69201", 100.5, 100.25).value_or(""),
            "7 - Valor da Distribuição Financeira 100,25 não confere com os itens da nota. "
            "Item:69201 = 100,5");
}

// The issuer must be a supplier (a client for a return category) and active; the booking ends
// with the error and nothing written.
TEST_F(GravacaoImportacaoXml, TheIssuerMustBeAnActiveSupplierOrForAReturnAClient) {
  const std::int64_t entidade = Entidade();
  const rtl::Variant cliente =
      Scalar("SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE WHERE ID_ENTIDADE = :E",
             {{"E", entidade}});
  struct Caso {
    const char* nome;
    std::int64_t categoria;
    std::function<void()> prepara;
    std::string erro;  // empty: booked
  };
  const Caso casos[] = {
      {"só cliente", kCategoria,
       [&] {
         Exec("UPDATE ZELTA_MAT.FORNECEDOR SET ID_ENTIDADE = NULL WHERE ID_ENTIDADE = :E",
              {{"E", entidade}});
       },
       "Erro ao importar nota 69615 -  - Atenção! Para notas de entrada a entidade cadastrada "
       "deve ser um Fornecedor."},
      {"devolução sem cliente", kDevolucao,
       [&] {
         Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_ENTIDADE = NULL WHERE ID_ENTIDADE = :E",
              {{"E", entidade}});
       },
       "Erro ao importar nota 69615 -  - Atenção! Para notas de devolução a entidade cadastrada "
       "deve ser um Cliente."},
      {"inativa", kCategoria,
       [&] {
         Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = :E", {{"E", entidade}});
       },
       "Erro ao importar nota 69615 -  - Atenção! Esse Fornecedor encontra-se inativado no "
       "Sistema. Verificar o Cadastro de Entidades!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    xmlteste::TNFe nfe;
    nfe.numero = 69615;
    Abre(nfe, [&](TJanela& j) {
      Preenche(j, c.categoria);
      // The registration changes while the window is open.
      c.prepara();
      Importa(j);
    });
    EXPECT_EQ(Erro(), c.erro);
    NadaGravado();
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET ID_ENTIDADE = :E WHERE CODIGO_FORNECEDOR = :F",
         {{"E", entidade}, {"F", kMesmoEstado}});
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = :E", {{"E", entidade}});
    if (!cliente.IsNull())
      Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_ENTIDADE = :E WHERE CODIGO_CLIENTE = :C",
           {{"E", entidade}, {"C", cliente}});
  }
}

// The header as the booking writes it for an NF-e of each kind of model and freight; with the
// intake list open, the key it took is handed to the detail window, which takes the note to its
// closing (the document carries no item, so its products stop it at their divergence).
TEST_F(GravacaoImportacaoXml, AnNFeHeaderCarriesTheDocumentAndTheWindowsState) {
  const std::string usuario = UsuarioAtual();
  struct Caso {
    const char* nome;
    long numero;
    std::function<std::string(std::string)> troca;
    std::int64_t categoria;
    const char* especie;
    const char* modelo;
    const char* frete;
    double produtos, servico, descontos;
    bool lista = false;
  };
  const Caso casos[] = {
      {"65, sem frete, desconto vazio", 69617,
       [](std::string x) {
         x = Troca(x, "<modFrete>0</modFrete>", "<modFrete>9</modFrete>");
         x = Troca(x, "<mod>55</mod>", "<mod>65</mod>");
         return Troca(x, "<vDesc>0.00</vDesc>", "<vDesc></vDesc>");
       },
       kCategoria, "NF", "65", "F", 1250, 0, 0},
      {"serviço", 69618, nullptr, kServico, "NFe", "55", "C", 0, 1250, 0},
      // A document of over 6,000 characters, its complementary information at length.
      {"55, CIF, lista aberta, XML longo", 69616,
       [](std::string x) {
         return Troca(
             x, "</transp>",
             "</transp><infAdic><infCpl>" + std::string(6000, 'X') + "</infCpl></infAdic>");
       },
       kCategoria, "NFe", "55", "C", 1250, 0, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.lista) NotasEntradaTest::Abre();
    xmlteste::TNFe nfe;
    nfe.numero = c.numero;
    // The note closed by the detail window has its payable.
    if (c.lista) nfe.dups = {{"001", "2026-04-15", nfe.total}};
    double chave = 0, entregue = 0;
    Abre(
        nfe,
        [&](TJanela& j) {
          Preenche(j, c.categoria);
          Sucesso(std::to_string(c.numero), nfe.ChaveAcesso(), c.lista);
          Importa(j);
          chave = j.SequencialNotaEntrada;
          entregue = c.lista ? lista->F_Nota_Entrada_Detalhe->SequenceNotaEntradaImportacao : chave;
        },
        c.troca);
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    const std::string k = nfe.ChaveAcesso();
    EXPECT_GT(chave, 0);
    EXPECT_EQ(entregue, chave);
    EXPECT_EQ(Coluna("SEQUENCIAL_NOTA_ENTRADA", k).AsFloat(), chave);
    EXPECT_EQ(Coluna("NOTA_ENTRADA", k).AsString(), std::to_string(c.numero));
    EXPECT_EQ(Coluna("SERIE", k).AsString(), "1");
    EXPECT_EQ(Coluna("ESPECIE", k).AsString(), c.especie);
    EXPECT_EQ(Coluna("TIPO_FRETE", k).AsString(), c.frete);
    EXPECT_EQ(Coluna("ID_MODELO_DOCUMENTO_EFD", k),
              Scalar("SELECT ID_MODELO_DOCUMENTO_EFD FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
                     " WHERE CODIGO = :C",
                     {{"C", std::string(c.modelo)}}));
    EXPECT_EQ(Coluna("CODIGO_FORNECEDOR", k).AsInteger(), kMesmoEstado);
    EXPECT_TRUE(Coluna("CODIGO_CLIENTE", k).IsNull());
    EXPECT_EQ(Coluna("CODIGO_EMPRESA", k).AsInteger(), 1);
    EXPECT_EQ(Coluna("DATA_EMISSAO", k).AsDateTime(), rtl::EncodeDate(2026, 3, 10));
    EXPECT_EQ(Coluna("DATA_LIVRO", k).AsDateTime(), Hoje());
    EXPECT_EQ(rtl::DateOf(Coluna("DATA_ENTRADA", k).AsDateTime()), Hoje());
    EXPECT_DOUBLE_EQ(Coluna("VALOR_TOTAL", k).AsFloat(), 1250);
    EXPECT_DOUBLE_EQ(Coluna("TOTAL_PRODUTOS", k).AsFloat(), c.produtos);
    EXPECT_DOUBLE_EQ(Coluna("VALOR_SERVICO", k).AsFloat(), c.servico);
    EXPECT_DOUBLE_EQ(Coluna("DESCONTOS", k).AsFloat(), c.descontos);
    // No volumes: the empty weights are 0.
    EXPECT_DOUBLE_EQ(Coluna("PESO_BRUTO", k).AsFloat(), 0);
    EXPECT_TRUE(Coluna("ESPECIE_VOLUMES", k).IsNull() ||
                Coluna("ESPECIE_VOLUMES", k).AsString().empty());
    EXPECT_FALSE(Coluna("SENHA", k).IsNull());
    EXPECT_EQ(Coluna("SEQUENCIAL_CATEGORIA_ENTRADA", k).AsInteger(), c.categoria);
    EXPECT_EQ(Coluna("USUARIO", k).AsString(), usuario);
    EXPECT_EQ(Coluna("UF", k).AsString(), "RS");
    EXPECT_EQ(Coluna("PLACA_VEICULO", k).AsString(), "IXT4B21");
    EXPECT_EQ(Coluna("UF_PLACA", k).AsString(), "RS");
    EXPECT_EQ(Coluna("CONFERIDA || ORIGEM", k).AsString(), "NM");
    EXPECT_EQ(Coluna("SITUACAO", k).AsString(), c.lista ? "D" : "A");
    EXPECT_EQ(Coluna("IMPORTADA + CODIGO_INDICE", k).AsInteger(), 2);
    EXPECT_TRUE(Coluna("ORIGEM_FRETE", k).IsNull());
    EXPECT_TRUE(Coluna("ID_CONTRATO", k).IsNull());
    EXPECT_TRUE(Coluna("VENCIMENTO_PARCELA", k).IsNull());
    EXPECT_TRUE(Coluna("ID_MODALIDADE_TRANSPORTE", k).IsNull());
    EXPECT_TRUE(Coluna("SEQUENCIAL_CONDICAO_PAGAMENTO", k).IsNull());
    EXPECT_DOUBLE_EQ(Coluna("BASE_ICMS + VALOR_ICMS + BASE_IPI + VALOR_TRANSFERIDO +"
                            " NECESSITA_AJUSTE_MANUAL + ACERTO_PESSOA_JURIDICA",
                            k)
                         .AsFloat(),
                     0);
    // The document is kept whole, however long.
    const std::string guardado = Coluna("ARQUIVO_XML", k).AsString();
    EXPECT_NE(guardado.find("NFe" + k), std::string::npos);
    if (c.lista) {
      EXPECT_GT(guardado.size(), 6000u);
      EXPECT_NE(guardado.find(std::string(6000, 'X')), std::string::npos);
    }
  }
}

// A CT-e: freight "C", its municipalities as the cities they are, a client for a return
// category in place of the supplier.
TEST_F(GravacaoImportacaoXml, ACTeHeaderTakesItsCitiesAndAReturnTakesTheClient) {
  const std::int64_t entidade =
      Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :C",
             {{"C", xmlteste::CnpjTransportador()}})
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC)"
      " VALUES (69619, :E, 'TRANSPORTES SERRA GAÚCHA LTDA', :C)",
      {{"E", entidade}, {"C", xmlteste::CnpjTransportador()}});
  for (const std::int64_t categoria : {kCategoria, kDevolucao}) {
    SCOPED_TRACE(categoria);
    xmlteste::TCTe cte;
    cte.numero = categoria == kCategoria ? 69619 : 69620;
    Abre(cte, [&](TJanela& j) {
      Preenche(j, categoria);
      Completa(j, "1352");
      Sucesso(std::to_string(cte.numero));
      Importa(j);
      // Committed: the document is not booked twice from this window.
      EXPECT_TRUE(j.NotaGravada);
      EXPECT_FALSE(j.B_Grava->Enabled());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    const std::string k = cte.ChaveAcesso();
    EXPECT_EQ(Coluna("ESPECIE", k).AsString(), "CTe");
    EXPECT_EQ(Coluna("TIPO_FRETE", k).AsString(), "C");
    EXPECT_DOUBLE_EQ(Coluna("VALOR_TOTAL", k).AsFloat(), 100);
    // Its value is the service's, though the category is not one of services.
    EXPECT_DOUBLE_EQ(Coluna("VALOR_SERVICO", k).AsFloat(), 100);
    EXPECT_DOUBLE_EQ(Coluna("TOTAL_PRODUTOS", k).AsFloat(), 0);
    for (auto [coluna, ibge] : {std::pair{"ORIGEM_FRETE", 4311403}, {"DESTINO_FRETE", 4314902}})
      EXPECT_EQ(Coluna(coluna, k), Scalar("SELECT ID_CIDADE FROM ZELTA_FIN.CIDADE"
                                          " WHERE CODIGO_MUNICIPIO_IBGE = :C",
                                          {{"C", ibge}}))
          << coluna;
    if (categoria == kDevolucao) {
      EXPECT_EQ(Coluna("CODIGO_CLIENTE", k).AsInteger(), 69619);
      EXPECT_TRUE(Coluna("CODIGO_FORNECEDOR", k).IsNull());
    } else {
      EXPECT_FALSE(Coluna("CODIGO_FORNECEDOR", k).IsNull());
      EXPECT_TRUE(Coluna("CODIGO_CLIENTE", k).IsNull());
    }
  }
}

// A key the company booked while the window was open is refused with the callers' message, for
// a CT-e as for an NF-e; the note keeps its one row.
TEST_F(GravacaoImportacaoXml, AKeyAlreadyBookedForTheCompanyIsRefused) {
  xmlteste::TNFe nfe;
  nfe.numero = 69627;
  xmlteste::TCTe cte;
  cte.numero = 69628;
  auto grava = [this](const std::string& chave, std::int64_t numero) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO) VALUES (:K, 1, :K, :D, :C, 'A')",
        {{"K", numero}, {"D", Hoje() - 1}, {"C", chave}});
  };
  auto mensagem = [](std::int64_t numero) {
    return "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
           "Documento: " +
           std::to_string(numero) + "\rData de Entrada: 15/03/2026";
  };
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    grava(nfe.ChaveAcesso(), 69627);
    Importa(j);
  });
  EXPECT_EQ(Erro(), "Erro ao importar nota 69627 - " + mensagem(69627));
  // The CT-e's callers do not look: the booking does.
  grava(cte.ChaveAcesso(), 69628);
  Abre(cte, [&](TJanela& j) {
    Preenche(j);
    Completa(j, "1352");
    Importa(j);
  });
  EXPECT_EQ(Erro(), "Erro ao importar nota 69628 - " + mensagem(69628));
  for (const std::string& k : {nfe.ChaveAcesso(), cte.ChaveAcesso()})
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                     {{"C", k}})
                  .AsInteger(),
              1);
}

// Work another window left pending in the shared session is not committed by the booking: it
// refuses before asking anything.
TEST_F(GravacaoImportacaoXml, PendingWorkOfTheSessionStopsTheBooking) {
  xmlteste::TNFe nfe;
  nfe.numero = 69629;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    db().StartTransaction();
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET DESCRICAO = 'PENDENTE'"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :I",
        {{"I", kServico}});
    vcl::UserClick(j.B_Grava);
    EXPECT_TRUE(db().InTransaction());
    db().Rollback();
  });
  EXPECT_EQ(Erro(),
            "Atenção! Existem alterações ainda não gravadas nesta sessão do banco de dados. "
            "Conclua a operação em andamento antes de importar a nota.");
  NadaGravado();
  EXPECT_EQ(Texto("SELECT DESCRICAO FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :I",
                  {{"I", kServico}}),
            "CATEGORIA DE IMPORTAÇÃO 69608");
}

// Two clerks book the same NF-e at once, each on a connection of its own: the other
// workstation's booking holds the company until it commits; the window's booking waits for it
// and is refused with the callers' message. One note.
TEST_F(GravacaoImportacaoXml, TwoClerksBookingTheSameKeyMakeOneNote) {
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  xmlteste::TNFe nfe;
  nfe.numero = 69630;
  testsupport::TOutraEstacao r;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    r = testsupport::ComOutraEstacao(
        *outra,
        [&](data::TDatabase& o) {
          EXPECT_FALSE(importacaoxml::ChaveJaGravada(o, 1, nfe.ChaveAcesso()));
          hostdb::Exec(o,
                       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA,"
                       " CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO)"
                       " VALUES (69630, 1, 69630, :D, :C, 'A')",
                       {{"D", Hoje()}, {"C", nfe.ChaveAcesso()}});
        },
        [&] { Importa(j); });
  });
  EXPECT_EQ(r.falha, "");
  EXPECT_EQ(Erro(),
            "Erro ao importar nota 69630 - Uma nota de entrada com esta chave de acesso já existe "
            "cadastrada no sistema\r\rDocumento: 69630\rData de Entrada: 16/03/2026");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                   {{"C", nfe.ChaveAcesso()}})
                .AsInteger(),
            1);
  // On one embedded file the window waited for the other's lock: the bookings overlapped.
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(r.esperou);
  }
}

// A failure after the items rolls everything back: a payables row of a supplier that became
// inactive meanwhile.
TEST_F(GravacaoImportacaoXml, AFailureAfterTheItemsLeavesNothing) {
  xmlteste::TNFe nfe;
  nfe.numero = 69631;
  nfe.dups = {{"001", "2026-04-10", "1250.00"}};
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Item(j);
    data::TMemoryTable& t = *j.RxMTitulos;
    t.Edit();
    const std::int64_t outro = OutroFornecedor();
    t.FieldByName("Fornecedor")->SetAsFloat(static_cast<double>(outro));
    t.Post();
    Exec(
        "UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE ="
        " (SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F)",
        {{"F", outro}});
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "O Fornecedor informado no Título");
    Importa(j);
    EXPECT_FALSE(j.NotaGravada);
    EXPECT_TRUE(j.B_Grava->Enabled());
  });
  EXPECT_EQ(Erro().rfind("Erro ao importar nota 69631 - ", 0), 0u);
  NadaGravado();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA I JOIN ZELTA_MAT.NOTA_ENTRADA N"
                   " ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                   " WHERE N.NOTA_ENTRADA = '69631'")
                .AsInteger(),
            0);
}

// A failure once the note is committed says so, with the note's key and the step: here the
// tax authority does not know the NF-e whose receipt the booking confirms.
TEST_F(GravacaoImportacaoXml, AFailureAfterTheCommitNamesTheBookedNoteAndTheStep) {
  xmlteste::TNFe nfe;
  nfe.numero = 69632;
  double chave = 0;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk);
    Importa(j);
    chave = j.SequencialNotaEntrada;
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
  });
  EXPECT_EQ(Erro(), "Erro ao importar nota 69632 - A nota já está gravada (sequencial " +
                        rtl::FormatFloat("0", chave) +
                        "), mas a etapa \"manifestação do destinatário\" falhou: Operação "
                        "interrompida.");
  EXPECT_EQ(Coluna("COUNT(*)", nfe.ChaveAcesso()).AsInteger(), 1);
}

}  // namespace
