// The import window's services on the demo: the CT-e parameters a booking learns (one row per
// category and description, whatever the letter case it was stored in), the divergence report
// of the company's day, "&DANFE" against the fake document-manager server (the PDF reaches
// the opener; an address elsewhere, a reply that is not a PDF, an HTTP failure and wrong
// credentials are refused with their messages) and the entry-tax rule viewer.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "frame/Modulo.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/demo/inbound/DemoDivergenciaXml.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "inbound/import/ServicosImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/net/Base64.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kSenha = "senha-do-manager-4418";

class ServicosImportacaoXmlTest : public NotasEntradaTest {
 public:
  ServicosImportacaoXmlTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    SetRelogioLocal([] { return Hoje() + 0.4; });
  }
  ~ServicosImportacaoXmlTest() override {
    SetRelogioLocal(nullptr);
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // The NF-e (or the CT-e) through the XML-import dialog; `passo` works the shown window. The
  // supplier's open advances are offered first and the clerk keeps the document's due dates.
  void NaNFe(const xmlteste::TNFe& nfe, const std::function<void(TJanela&)>& passo) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Mostra(passo);
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso()).mostrada);
  }
  void NoCTe(const xmlteste::TCTe& cte, const std::function<void(TJanela&)>& passo) {
    Mostra(passo);
    EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1).mostrada);
  }
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The errors the application's handler showed since the last call.
  std::vector<std::string> Erros() {
    std::vector<std::string> r;
    r.swap(erros);
    return r;
  }

  std::unique_ptr<vcl::TComponent> dono;
};

// ------------------------------------------------------------------------- CT-e parameters

// The item insert as the booking leaves it after a CT-e item: its values still bound.
struct TItemInserido {
  data::TQuery q;
  explicit TItemInserido(data::TDatabase& db, double material) : q(&db) {
    q.SetSQLText(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA,"
        " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS_NFE, SITUACAO_TRIBUTARIA_IPI,"
        " ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, ALIQUOTA_PIS, ALIQUOTA_COFINS)"
        " VALUES (:CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA,"
        " :ALIQUOTA_ICMS_NFE, :SITUACAO_TRIBUTARIA_IPI, :ALIQUOTA_IPI_NFE,"
        " :SITUACAO_TRIBUTARIA_PIS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS)");
    q.ParamByName("CODIGO_MATERIAL")->SetAsFloat(material);
    q.ParamByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("UN");
    q.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
    q.ParamByName("ALIQUOTA_ICMS_NFE")->SetAsFloat(12);
    q.ParamByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("03");
    q.ParamByName("ALIQUOTA_IPI_NFE")->SetAsFloat(0);
    q.ParamByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("70");
    q.ParamByName("ALIQUOTA_PIS")->SetAsFloat(1.65);
    q.ParamByName("ALIQUOTA_COFINS")->SetAsFloat(7.6);
  }
};

TEST_F(ServicosImportacaoXmlTest, ACategoryLearnsOneRowPerDescriptionWhateverItsLetterCase) {
  const double categoria = hostdb::kCategoriaFreteDemo;
  const double material = Scalar("SELECT MIN(CODIGO_MATERIAL) FROM ZELTA_MAT.MATERIAL").AsFloat();
  Exec("DELETE FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE");
  auto linhas = [&] {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE"
        " SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"C", categoria}});
  };
  data::TQuery existe(&db());
  existe.SetSQLText(importacaoxml::kSqlParametrosCte);
  TItemInserido item(db(), material);

  // The first booking of the category records the item's values, the description in capitals.
  EXPECT_FALSE(importacaoxml::ExisteParametroCte(existe, categoria, "Frete"));
  EXPECT_TRUE(importacaoxml::InsereParametroCte(db(), item.q, categoria, "Frete"));
  EXPECT_EQ(Texto("SELECT MATERIAL_DESCRICAO_DE || '|' || UNIDADE_MEDIDA || '|' || CST_ICMS ||"
                  " '|' || CST_IPI || '|' || CST_PIS_COFINS FROM"
                  " ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            "FRETE|UN|000|03|70");
  EXPECT_EQ(Scalar("SELECT ALIQUOTA_ICMS + ALIQUOTA_PIS + ALIQUOTA_COFINS FROM"
                   " ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE")
                .AsFloat(),
            12 + 1.65 + 7.6);
  // The next finds it, and an insert racing another clerk's writes nothing.
  EXPECT_TRUE(importacaoxml::ExisteParametroCte(existe, categoria, "FRETE"));
  EXPECT_FALSE(importacaoxml::InsereParametroCte(db(), item.q, categoria, "frete"));
  EXPECT_EQ(linhas(), "1");

  // A row stored in lower case is the same row for the recording and for the mapping.
  Exec("UPDATE ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE SET MATERIAL_DESCRICAO_DE = 'frete'");
  EXPECT_TRUE(importacaoxml::ExisteParametroCte(existe, categoria, "FRETE"));
  EXPECT_TRUE(importacaoxml::BuscaParametroImportCTe(db(), categoria, "FRETE").has_value());
  EXPECT_EQ(linhas(), "1");
  // Another category has none yet.
  EXPECT_FALSE(importacaoxml::ExisteParametroCte(existe, hostdb::kCategoriaCompraDemo, "FRETE"));
}

// ----------------------------------------------------------------------- divergence report

TEST_F(ServicosImportacaoXmlTest, TheDivergenceReportListsTheCompanysRowsOfTheDay) {
  auto chave = [this](std::int64_t n) {
    return Texto("SELECT CHAVE_NFE FROM ZELTA_MAT.DIVERGENCIA_XML WHERE ID_DIVERGENCIA_XML = :I",
                 {{"I", hostdb::kDivergenciaXmlDemo + n}});
  };
  const std::string razao =
      Texto("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    double dia;  // the workstation's day, from today
    std::vector<std::int64_t> listadas, omitidas;
  };
  // Today: the two rows of company 1; yesterday's and the other company's are not listed. A
  // day without rows still prints its header and footer.
  const Caso casos[] = {{0, {0, 1}, {2, 3}}, {7, {}, {0, 1, 2, 3}}};
  xmlteste::TNFe nfe;
  nfe.numero = 69811;
  std::vector<std::string> textos;
  NaNFe(nfe, [&](TJanela& j) {
    EXPECT_FALSE(j.B_Novo->Visible());
    for (const Caso& c : casos) {
      SetRelogioLocal([d = c.dia] { return Hoje() + d + 0.6; });
      dialogos.Modal("F_Preview", [&](vcl::TForm& form) {
        auto& f = dynamic_cast<TF_Preview&>(form);
        EXPECT_EQ(F_Preview, &f);
        const print::TReportDocument& doc = f.ppViewer1->Document();
        std::string texto;
        for (const print::TReportPage& p : doc.Pages) texto += p.AllText() + "\n";
        textos.push_back(texto);
        if (c.dia == 0) testsupport::Screenshot(f, "importacao_xml_divergencias");
        vcl::UserClick(f.B_Sair);
      });
      vcl::UserClick(j.B_Novo);
      EXPECT_EQ(F_Preview, nullptr);
    }
  });
  ASSERT_EQ(textos.size(), 2u);
  for (size_t i = 0; i < textos.size(); ++i) {
    SCOPED_TRACE(textos[i]);
    for (const char* t :
         {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA",
          "Empresa:", "Data Importação", "Cód. Divergencia", "Descrição Divergencia", "Chave NFe",
          "Sistemas Corporativos - ZELTA", "Usuário: MSILVA"})
      EXPECT_NE(textos[i].find(t), std::string::npos) << t;
    // The company's name comes with its rows.
    EXPECT_EQ(textos[i].find(razao) != std::string::npos, !casos[i].listadas.empty());
    for (std::int64_t n : casos[i].listadas) EXPECT_NE(textos[i].find(chave(n)), std::string::npos);
    for (std::int64_t n : casos[i].omitidas) EXPECT_EQ(textos[i].find(chave(n)), std::string::npos);
  }
  EXPECT_NE(textos[0].find("Rejeição: NF-e não consta na base de dados da SEFAZ"),
            std::string::npos);
  EXPECT_NE(textos[0].find(rtl::FormatDateTime("dd/mm/yyyy", Hoje())), std::string::npos);
}

// ---------------------------------------------------------------------------------- DANFE

class DanfeImportacaoXmlTest : public ServicosImportacaoXmlTest {
 public:
  DanfeImportacaoXmlTest() {
    logAntigo = net::SetLogSink([this](net::TLogLevel, const std::string& t) { log += t + "\n"; });
    lancadorAntigo = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv.back());
      return true;
    });
    Exec(
        "UPDATE ZELTA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = :P, XML_GRUPO ="
        " 'VALETAQUARI', XML_USUARIO = 'fiscal', XML_SENHA = :S, XML_HTTPS = 0,"
        " EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
        {{"P", std::to_string(manager.Porta())}, {"S", rtl::StoredSecret(kSenha)}});
    manager.SimulaImpressao();
    manager.ExigeCredenciaisBasicas("fiscal", kSenha);
    nfe.numero = 69821;
    arquivo = importacaoxml::PastaTemporariaPropria() + nfe.ChaveAcesso() + ".pdf";
    std::filesystem::remove(arquivo);
  }
  ~DanfeImportacaoXmlTest() override {
    std::filesystem::remove(arquivo);
    SetLancaPrograma(lancadorAntigo);
    net::SetLogSink(logAntigo);
    EXPECT_EQ(log.find(kSenha), std::string::npos) << "the password in a log line";
  }

  testsupport::FakeManagerEdoc manager{"|"};
  xmlteste::TNFe nfe;
  std::string arquivo, log;
  std::vector<std::string> abertos;
  net::TLogSink logAntigo;
  TLancaPrograma lancadorAntigo;
};

TEST_F(DanfeImportacaoXmlTest, TheDocumentsPdfIsFetchedFromTheCompanysServerAndOpened) {
  NaNFe(nfe, [&](TJanela& j) {
    ASSERT_TRUE(j.btnPreview->Visible());
    EXPECT_EQ(j.btnPreview->Caption(), "&DANFE");
    vcl::UserClick(j.btnPreview);
  });
  EXPECT_EQ(Erros(), std::vector<std::string>{});
  EXPECT_EQ(abertos, std::vector<std::string>{arquivo});
  std::ifstream f(arquivo, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // A folder the user alone reads.
  struct stat st {};
  ASSERT_EQ(::stat(importacaoxml::PastaTemporariaPropria().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The request as the XML-import dialog sets it up: its headers and basic credentials only.
  const auto pedidos = manager.Pedidos("nfe/imprime");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Metodo, "GET");
  EXPECT_EQ(pedidos[0].Consulta, "ChaveNota=" + nfe.ChaveAcesso() + "&Url=1");
  EXPECT_EQ(pedidos[0].Cabecalho("encode"), "true");
  EXPECT_EQ(pedidos[0].Cabecalho("cnpj"), xmlteste::kCnpjEmpresa);
  EXPECT_EQ(pedidos[0].Cabecalho("grupo"), "VALETAQUARI");
  EXPECT_EQ(pedidos[0].Cookie, "");
  EXPECT_EQ(manager.Pedidos("pdf").size(), 1u);
}

TEST_F(DanfeImportacaoXmlTest, WhatTheServerCannotGiveIsRefusedAndNothingOpens) {
  const std::string chave = nfe.ChaveAcesso();
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"an address elsewhere",
       [&] { manager.Responde("nfe/imprime", "http://192.0.2.10:80/ManagerAPIWeb/pdf?nome=x"); },
       "O endereço do DANFE não pertence ao Manager eDoc da empresa: "
       "http://192.0.2.10:80/ManagerAPIWeb/pdf?nome=x"},
      {"not a PDF",
       [&] {
         manager.Responde("nfe/imprime", "/ManagerAPIWeb/pagina");
         manager.Responde("pagina", "<html>Sem documento</html>");
       },
       "O Manager eDoc não devolveu um PDF para " + chave + ".pdf."},
      {"the server's exception",
       [&] {
         manager.Responde("nfe/imprime",
                          manager.Excecao("EspdManException", "Nota não encontrada"));
       },
       "EspdManException Nota não encontrada"},
      {"wrong credentials",
       [&] {
         manager.SimulaImpressao();
         Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_SENHA = :S WHERE CODIGO_EMPRESA = 1",
              {{"S", rtl::StoredSecret("outra-senha")}});
       },
       "O Manager eDoc não atendeu a visualização (PDF) da NF-e: respondeu com o código 401"
       " (acesso negado)."},
      {"nobody listening",
       [&] { Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_PORTA = '1' WHERE CODIGO_EMPRESA = 1"); },
       "O Manager eDoc em 127.0.0.1:1 não responde."},
      {"HTTPS to a plain server",
       [&] {
         Exec(
             "UPDATE ZELTA_NFE.PARAMETROS SET XML_PORTA = :P, XML_HTTPS = 1 WHERE"
             " CODIGO_EMPRESA = 1",
             {{"P", std::to_string(manager.Porta())}});
       },
       "Não foi possível obter o DANFE do Manager eDoc da empresa: falha na conexão segura."},
      {"an HTTP failure",
       [&] {
         Exec(
             "UPDATE ZELTA_NFE.PARAMETROS SET XML_SENHA = :S, XML_HTTPS = 0 WHERE"
             " CODIGO_EMPRESA = 1",
             {{"S", rtl::StoredSecret(kSenha)}});
         manager.RespondeBruto("nfe/imprime", {503, {}, "Service Unavailable"});
       },
       "O Manager eDoc não atendeu a visualização (PDF) da NF-e: respondeu com o código 503"
       " (servidor indisponível)."},
  };
  NaNFe(nfe, [&](TJanela& j) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      c.prepara();
      vcl::UserClick(j.btnPreview);
      EXPECT_EQ(Erros(), std::vector<std::string>{c.mensagem});
      EXPECT_FALSE(std::filesystem::exists(arquivo));
    }
  });
  EXPECT_TRUE(abertos.empty());
  EXPECT_TRUE(manager.Pedidos("pdf").empty());
}

TEST_F(DanfeImportacaoXmlTest, TheFakeServerRefusesARequestWithoutCredentials) {
  net::THttpClient cliente;
  const std::string url = "http://127.0.0.1:" + std::to_string(manager.Porta()) +
                          "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nfe.ChaveAcesso() + "&Url=1";
  try {
    cliente.Get(url);
    ADD_FAILURE() << "answered without credentials";
  } catch (const net::EHttpProtocolError& e) {
    EXPECT_EQ(e.Status(), 401);
  }
  cliente.CustomHeaders = {
      {"Authorization", "Basic " + net::Base64Encode(std::string("fiscal:") + kSenha)}};
  EXPECT_NE(cliente.Get(url).find("/ManagerAPIWeb/pdf?nome="), std::string::npos);
}

// ----------------------------------------------------------------------------- rule viewer

TEST_F(ServicosImportacaoXmlTest, TheRuleViewerShowsTheCurrentItemsThreeRules) {
  xmlteste::TCTe cte;
  cte.numero = 69831;
  std::vector<double> mostradas;
  NoCTe(cte, [&](TJanela& j) {
    // Nothing to show before the category loads the items.
    ASSERT_TRUE(j.RxMemoryData->IsEmpty());
    vcl::UserClick(j.btnVisualizaRegrasImpostos);
    EXPECT_EQ(dialogos.Pending(), 0);
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(hostdb::kCategoriaFreteDemo));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
    ASSERT_FALSE(j.RxMemoryData->IsEmpty());
    ASSERT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](vcl::TForm& form) {
      auto& v = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(form);
      testsupport::Screenshot(v, "importacao_xml_regras_impostos");
      mostradas = {v.Q_ICMS->FieldByName("id_parametro_imp_ent_icms")->AsFloat(),
                   v.Q_IPI->FieldByName("id_parametro_imp_ent_ipi")->AsFloat(),
                   v.Q_PISCOFINS->FieldByName("id_parametro_imp_ent_piscofins")->AsFloat()};
      vcl::UserClick(v.B_Sair);
    });
    vcl::UserClick(j.btnVisualizaRegrasImpostos);
  });
  EXPECT_EQ(mostradas,
            (std::vector<double>{static_cast<double>(hostdb::kRegraIcmsFreteDemo),
                                 static_cast<double>(hostdb::kRegraIpiFreteDemo),
                                 static_cast<double>(hostdb::kRegraPisCofinsFreteDemo)}));
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace

namespace {

// A CT-e of a freight category booked by the clerk through "&Importar" (no intake
// list open: the note stays open and the window closes).
class ParametrosCteGravacaoTest : public ItensImportacaoTest {
 public:
  static constexpr int kCategoria = 69851;
  static constexpr int kParafuso = 69201;

  ParametrosCteGravacaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " DEVOLUCAO) VALUES (:I, 'FRETES DE COMPRA', 0)",
        {{"I", kCategoria}});
    hostdb::RegrasGeraisCategoriaDemo(db(), kCategoria, kCategoria);
    Exec(
        "INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE,"
        " CODIGO_NATUREZA_OPERACAO_PARA) VALUES (69851, :C, '5353', '1352')",
        {{"C", kCategoria}});
    Exec("DELETE FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE");
  }
  ~ParametrosCteGravacaoTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // "&Importar" on an NF-e of the same category, the clerk typing its mapping; the authority
  // takes its recipient's confirmation.
  void ImportaNFe(long numero) {
    xmlteste::TNFe nfe;
    nfe.numero = numero;
    nfe.total = "100.00";
    kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), "143260000069861",
                        Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    std::string xml = nfe.Texto();
    xml.insert(xml.find("<total>"),
               "<det nItem=\"1\"><prod><cProd>PRD-1</cProd><xProd>FRETE</xProd><CFOP>5353"
               "</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>100.00</vUnCom><vProd>100.00"
               "</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3"
               "</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS>"
               "</imposto></det>");
    xml = hostdb::AssinaDocumentoFornecedorDemo(xml);
    // The supplier's open advances are offered first; the clerk keeps the due dates.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    dialogos.Modal(kJanela, [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      Aplica(j);
      for (auto [campo, texto] : {std::pair{"ProdutoPara", std::to_string(kParafuso)},
                                  {"IcmsPara", std::string("000")},
                                  {"IpiPara", std::string("049")},
                                  {"CofinsPara", std::string("50")}})
        Digita(j, campo, texto);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
      vcl::UserClick(j.B_Grava);
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(testsupport::ImportaNFePorChave(dono.get(), xml, 1, nfe.ChaveAcesso()).mostrada);
    EXPECT_EQ(erros, std::vector<std::string>{});
    erros.clear();
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                    {{"C", nfe.ChaveAcesso()}}),
              "1");
  }
  static void Aplica(TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(kCategoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }

  // "&Importar" on the CT-e, the clerk typing what nothing learned gave.
  void Importa(long numero, bool digita) {
    xmlteste::TCTe cte;
    cte.numero = numero;
    cte.fats = {"100.00"};
    dialogos.Modal(kJanela, [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      vcl::UserTypeDate(j.edt_Data, Hoje());
      // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
      j.edt_CategoriaEntrada->UserType(std::to_string(kCategoria));
      vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
      if (digita)
        for (auto [campo, texto] : {std::pair{"ProdutoPara", std::to_string(kParafuso)},
                                    {"IcmsPara", std::string("000")},
                                    {"IpiPara", std::string("049")},
                                    {"CofinsPara", std::string("50")}})
          Digita(j, campo, texto);
      else
        EXPECT_EQ(j.RxMemoryData->FieldByName("ProdutoPara")->AsString(),
                  std::to_string(kParafuso));
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
      vcl::UserClick(j.B_Grava);
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1).mostrada);
    EXPECT_EQ(erros, std::vector<std::string>{});
    erros.clear();
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                    {{"C", cte.ChaveAcesso()}}),
              "1");
  }
  static void Digita(TJanela& j, const std::string& campo, const std::string& texto) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    int coluna = -1;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == campo) coluna = i;
    ASSERT_GE(coluna, 0) << campo;
    v->UserClickCell(0, coluna);
    bool ok = false;
    vcl::Application->Dispatch(v, [&] { ok = v->UserEditCell(0, coluna, texto); });
    EXPECT_TRUE(ok) << campo << " " << texto;
  }

  TKitNativo kit{db()};
  std::unique_ptr<vcl::TComponent> dono;
};

TEST_F(ParametrosCteGravacaoTest, AnNFeBookingNeverRecordsParameters) {
  ImportaNFe(69861);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE"), "0");
}

TEST_F(ParametrosCteGravacaoTest, ACategorysFirstCTeBookingRecordsItsParametersAndTheNextNone) {
  auto linhas = [this] {
    return Texto(
        "SELECT COUNT(*) || '|' || MIN(MATERIAL_DESCRICAO_DE) || '|' || MIN(CODIGO_MATERIAL)"
        " FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"C", kCategoria}});
  };
  Importa(69851, true);
  const std::string primeira = linhas();
  EXPECT_EQ(primeira.substr(0, 2), "1|") << primeira;
  EXPECT_NE(primeira.find("|69201"), std::string::npos) << primeira;
  // The next CT-e of the category takes the learned material and records nothing.
  Importa(69852, false);
  EXPECT_EQ(linhas(), primeira);
  // Stored in lower case, it is still the category's row: no second one.
  Exec("UPDATE ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE SET MATERIAL_DESCRICAO_DE = 'frete'");
  Importa(69853, false);
  EXPECT_EQ(linhas(), "1|frete|69201");
}

}  // namespace
