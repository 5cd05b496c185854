// The mapping of an imported document's items by entry category: the tax-group readers over
// small item fragments, the DE-PARA keys, and the window's mapping as the clerk starts it by
// typing the category and leaving the field.
#include <gtest/gtest.h>

// The bindings before the test support's Qt headers, whose emit macro would swallow the
// bindings' emit tag.
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "inbound/import/MapeamentoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace importacaoxml;

// One NF-e item whose imposto holds the fragment.
procNFe_v400::IXMLImposto* Imposto(xmlbind::TXMLDocument& doc, const std::string& fragmento) {
  doc.LoadFromXML(
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe>"
      "<det nItem=\"1\"><prod><CFOP>5102</CFOP></prod><imposto>" +
      fragmento + "</imposto></det></infNFe></NFe></nfeProc>");
  return procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->det()->Items(0)->imposto();
}

std::string Junta(const TextosIcms& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor + "|" + s.AliquotaST + "|" +
         s.BaseST + "|" + s.ValorST + "|" + s.Reducao + "|" + s.ReducaoST;
}
std::string Junta(const TextosImposto& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor;
}

// Every element a group may have, so that each case shows which ones its group takes.
std::string GrupoIcms(const std::string& grupo, const std::string& codigo = "CST",
                      const std::string& valorCodigo = "") {
  const std::string c = valorCodigo.empty() ? (codigo == "CST" ? "10" : "101") : valorCodigo;
  return "<" + grupo + "><orig>0</orig><" + codigo + ">" + c + "</" + codigo +
         "><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS><pRedBC>20.00</pRedBC>"
         "<pRedBCST>30.00</pRedBCST><vBCST>150.00</vBCST><pICMSST>17.00</pICMSST>"
         "<vICMSST>13.50</vICMSST><vICMSDeson>4.00</vICMSDeson><pCredSN>2.50</pCredSN>"
         "<vCredICMSSN>2.50</vCredICMSSN><vBCSTRet>80.00</vBCSTRet><vICMSSTRet>9.60</vICMSSTRet>"
         "</" + grupo + ">";
}

TEST(LeitoresImpostoTest, EachNFeIcmsGroupGivesItsCodeAndOnlyTheValuesItCarries) {
  struct Caso {
    std::string icms, esperado;
  };
  const Caso casos[] = {
      {GrupoIcms("ICMS00"), "010|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS10"), "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMS20"), "010|12.00|100.00|12.00||||20.00|"},
      {GrupoIcms("ICMS30"), "010||||17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMS40"), "010|||4.00|||||"},
      {GrupoIcms("ICMS51"), "010|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS60"), "010||||||||"},
      {GrupoIcms("ICMS70"), "010|12.00|100.00|12.00|17.00|150.00|13.50|20.00|30.00"},
      {GrupoIcms("ICMS90"), "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMSSN101", "CSOSN"), "101|2.50||2.50|||||"},
      {GrupoIcms("ICMSSN102", "CSOSN"), "101||||||||"},
      {GrupoIcms("ICMSSN201", "CSOSN"), "101|2.50||2.50|||||"},
      {GrupoIcms("ICMSSN202", "CSOSN"), "101||||||||"},
      {GrupoIcms("ICMSSN500", "CSOSN"), "101||80.00|||9.60|||"},
      {GrupoIcms("ICMSSN900", "CSOSN"), "101|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      // The fixed order decides, not the document's: ICMS10 comes before ICMS90.
      {GrupoIcms("ICMS90", "CST", "90") + GrupoIcms("ICMS10"),
       "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      // A group without a code is passed over.
      {"<ICMS00><orig>0</orig><vBC>1.00</vBC></ICMS00>" + GrupoIcms("ICMS20", "CST", "20"),
       "020|12.00|100.00|12.00||||20.00|"},
      // The partition and ST-retained groups are not read; the last group is taken codeless.
      {GrupoIcms("ICMSPart") + GrupoIcms("ICMSST"), "||||||||"},
      {"<ICMSSN900><orig>0</orig><pICMS>7.00</pICMS></ICMSSN900>", "|7.00|||||||"},
      {"", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    xmlbind::TXMLDocument doc;
    TextosIcms s;
    s.Reducao = "resto de outro item";
    retornaIcmsNFe(Imposto(doc, "<ICMS>" + c.icms + "</ICMS>")->ICMS(), s);
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(LeitoresImpostoTest, EachCTeIcmsGroupGivesItsCstAndValues) {
  struct Caso {
    std::string icms, esperado;
  };
  const std::string todos =
      "<CST>{}</CST><pRedBC>10.00</pRedBC><vBC>500.00</vBC><pICMS>12.00</pICMS>"
      "<vICMS>60.00</vICMS><vCred>5.00</vCred>";
  auto grupo = [&todos](const std::string& g, const std::string& cst) {
    std::string corpo = todos;
    corpo.replace(corpo.find("{}"), 2, cst);
    return "<" + g + ">" + corpo + "</" + g + ">";
  };
  const Caso casos[] = {
      {grupo("ICMS00", "00"), "00|12.00|500.00|60.00|||||"},
      {grupo("ICMS20", "20"), "20|12.00|500.00|60.00|||||"},
      {grupo("ICMS45", "40"), "40|0|0|0|||||"},
      {grupo("ICMS60", "60"), "60||||||||"},
      {grupo("ICMS90", "90"), "90|12.00|500.00|60.00|10.00|500.00|5.00||"},
      {grupo("ICMS90", "90") + grupo("ICMS20", "20"), "20|12.00|500.00|60.00|||||"},
      {grupo("ICMSOutraUF", "90"), "||||||||"},
      {"<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte>"
        "<imp><ICMS>" +
        c.icms + "</ICMS></imp></infCte></CTe></cteProc>");
    TextosIcms s;
    retornaIcmsCTe(procCTe_v200::BindCteProc200(doc)->CTe()->infCte()->imp()->ICMS(), s);
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(LeitoresImpostoTest, IpiPisAndCofinsTakeTheFirstGroupWithACode) {
  enum Leitor { Ipi, Pis, Cofins };
  struct Caso {
    Leitor leitor;
    std::string grupos, esperado;
  };
  const Caso casos[] = {
      {Ipi, "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib>",
       "50|10.00|100.00|10.00"},
      {Ipi, "<IPINT><CST>53</CST></IPINT>", "53|||"},
      // The untaxed group is looked at first.
      {Ipi,
       "<IPITrib><CST>50</CST><pIPI>10.00</pIPI></IPITrib><IPINT><CST>53</CST></IPINT>",
       "53|||"},
      {Ipi, "<IPINT><CST></CST></IPINT><IPITrib><CST>99</CST><vIPI>1.00</vIPI></IPITrib>",
       "99|||1.00"},
      {Ipi, "", "|||"},
      {Pis, "<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq>",
       "01|1.65|100.00|1.65"},
      {Pis, "<PISNT><CST>06</CST></PISNT>", "06|||"},
      {Pis, "<PISOutr><CST>99</CST><vBC>50.00</vBC><pPIS>0.65</pPIS><vPIS>0.33</vPIS></PISOutr>",
       "99|0.65|50.00|0.33"},
      {Pis, "<PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.5</vAliqProd>"
            "<vPIS>5.00</vPIS></PISQtde>",
       "03|||5.00"},
      {Pis, "<PISOutr><CST>49</CST></PISOutr><PISAliq><CST>01</CST></PISAliq>", "01|||"},
      {Cofins,
       "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS>"
       "<vCOFINS>7.60</vCOFINS></COFINSAliq>",
       "01|7.60|100.00|7.60"},
      {Cofins, "<COFINSNT><CST>07</CST></COFINSNT>", "07|||"},
      {Cofins,
       "<COFINSOutr><CST>98</CST><vBC>20.00</vBC><pCOFINS>3.00</pCOFINS>"
       "<vCOFINS>0.60</vCOFINS></COFINSOutr>",
       "98|3.00|20.00|0.60"},
      {Cofins, "<COFINSQtde><CST>03</CST><vCOFINS>2.00</vCOFINS></COFINSQtde>", "03|||2.00"},
      {Cofins, "<COFINSQtde><CST>03</CST></COFINSQtde><COFINSNT><CST>04</CST></COFINSNT>",
       "04|||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupos);
    xmlbind::TXMLDocument doc;
    TextosImposto s{"x", "x", "x", "x"};
    switch (c.leitor) {
      case Ipi:
        retornaIpi(Imposto(doc, "<IPI><cEnq>999</cEnq>" + c.grupos + "</IPI>")->IPI(), s);
        break;
      case Pis:
        retornaPis(Imposto(doc, "<PIS>" + c.grupos + "</PIS>")->PIS(), s);
        break;
      case Cofins:
        retornaCofins(Imposto(doc, "<COFINS>" + c.grupos + "</COFINS>")->COFINS(), s);
        break;
    }
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(ChavesDeParaTest, OneFormForEachCodeWhoeverLooksItUpOrLearnsIt) {
  struct Caso {
    TabelaDePara tabela;
    std::string codigo, chave;
  };
  const Caso casos[] = {
      {TabelaDePara::Cfop, "5102", "5102"},
      {TabelaDePara::Icms, "000", "000"},
      {TabelaDePara::Icms, "0-100", "000"},
      {TabelaDePara::Icms, "", "000"},
      {TabelaDePara::Icms, "101", "101"},
      {TabelaDePara::Ipi, "50", "050"},
      {TabelaDePara::Ipi, "5.1", "051"},
      {TabelaDePara::Ipi, "", "000"},
      {TabelaDePara::Ipi, "999", "999"},
      {TabelaDePara::PisCofins, "01", "01"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(NormalizaChaveDePara(c.tabela, c.codigo), c.chave);
  }
  // The PIS/COFINS row is kept under the COFINS situation, the PIS one only without COFINS.
  EXPECT_EQ(ChavesDeParaItem("5102", "0-100", "", "01", "02").pisCofins, "02");
  EXPECT_EQ(ChavesDeParaItem("5102", "000", "", "01", "").pisCofins, "01");

  xmlbind::TXMLDocument doc;
  Imposto(doc,
          "<ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
          "</PISAliq></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>");
  const ChavesDePara k =
      ChavesDeParaNFe(procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->det()->Items(0));
  EXPECT_EQ(k.cfop + "|" + k.icms + "|" + k.ipi + "|" + k.pisCofins, "5102|000|000|06");
}

TEST(ChavesDeParaTest, ADocumentNumberThatIsNoNumberStopsInPortuguese) {
  EXPECT_DOUBLE_EQ(NumeroDocumento("1000.50"), 1000.5);
  EXPECT_THROW(
      {
        try {
          NumeroDocumento("");
        } catch (const rtl::Exception& e) {
          EXPECT_EQ(e.Message(), "'' não é um valor numérico válido");
          throw;
        }
      },
      rtl::EConvertError);
  EXPECT_THROW(NumeroDocumento("12,50"), rtl::EConvertError);
}

}  // namespace

// ------------------------------------------------------------------------------ the window

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr int kCategoria = 69401;
constexpr int kDevolucao = 69402;
constexpr std::int64_t kOutroCadastro = 887091;  // another registration of the supplier's CNPJ

// One item of the document; the default is a taxed sale of 10 units for 100.00.
struct TDet {
  std::string cProd = "PRD-1", xProd = "PARAFUSO 8MM", qCom = "10.0000", uCom = "UN",
              vUnCom = "10.00", vProd = "100.00", CFOP = "5102", extras;
  std::string icms = "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC>"
                     "<pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00>";
  std::string ipi;
  std::string pis = "<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS>"
                    "</PISAliq>";
  std::string cofins = "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS>"
                       "<vCOFINS>7.60</vCOFINS></COFINSAliq>";
};

std::string XmlComItens(const xmlteste::TNFe& nfe, const std::vector<TDet>& itens) {
  std::string dets;
  for (size_t i = 0; i < itens.size(); ++i) {
    const TDet& d = itens[i];
    dets += "<det nItem=\"" + std::to_string(i + 1) + "\"><prod><cProd>" + d.cProd +
            "</cProd><xProd>" + d.xProd + "</xProd><CFOP>" + d.CFOP + "</CFOP><uCom>" + d.uCom +
            "</uCom><qCom>" + d.qCom + "</qCom><vUnCom>" + d.vUnCom + "</vUnCom><vProd>" +
            d.vProd + "</vProd>" + d.extras + "</prod><imposto><ICMS>" + d.icms + "</ICMS>" +
            (d.ipi.empty() ? "" : "<IPI><cEnq>999</cEnq>" + d.ipi + "</IPI>") + "<PIS>" + d.pis +
            "</PIS><COFINS>" + d.cofins + "</COFINS></imposto></det>";
  }
  std::string xml = nfe.Texto();
  xml.insert(xml.find("<total>"), dets);
  return hostdb::AssinaDocumentoFornecedorDemo(xml);
}

class MapeamentoJanelaTest : public ItensImportacaoTest {
 public:
  MapeamentoJanelaTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    for (auto [id, devolucao] : {std::pair{kCategoria, 0}, {kDevolucao, 1}})
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
          " DEVOLUCAO) VALUES (:I, :D, :V)",
          {{"I", id},
           {"D", devolucao ? "DEVOLUÇÃO DE CLIENTE" : "COMPRA PARA REVENDA"},
           {"V", devolucao}});
  }
  ~MapeamentoJanelaTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  void DePara(const char* tabela, const char* id, const char* de, const char* para,
              const std::string& chave, const std::string& valor, int categoria = kCategoria) {
    Exec(std::string("INSERT INTO ZELTA_MAT.") + tabela + " (" + id +
             ", SEQUENCIAL_CATEGORIA_ENTRADA, " + de + ", " + para + ") VALUES (:I, :C, :D, :P)",
         {{"I", ++ultimoId}, {"C", categoria}, {"D", chave}, {"P", valor}});
  }
  void DeParaCfop(const std::string& de, const std::string& para) {
    DePara("DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
           "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", de, para);
  }
  void DeParaIcms(const std::string& de, const std::string& para) {
    DePara("DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST", "CODIGO_ST_DE", "CODIGO_ST_PARA", de,
           para);
  }
  void DeParaIpi(const std::string& de, const std::string& para) {
    DePara("DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "CODIGO_SITUACAO_IPI_DE",
           "CODIGO_SITUACAO_IPI_PARA", de, para);
  }
  void DeParaPisCofins(const std::string& de, const std::string& para) {
    DePara("DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE",
           "CODIGO_ST_PIS_COFINS_PARA", de, para);
  }
  // The supplier's product code learned as the material under that registration.
  void Aprendido(std::int64_t fornecedor, const std::string& produto, int material,
                 int sequencial) {
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
        " CODIGO_MATERIAL, CODIGO_FORNECEDOR,"
        " CODIGO_MATERIAL_FORNECEDOR) VALUES (:S, :M, :F, :P)",
        {{"S", sequencial}, {"M", material}, {"F", fornecedor}, {"P", produto}});
  }
  void OutroCadastroDoFornecedor() {
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC)"
        " VALUES (:F, 'FRIGOMAQ EQUIPAMENTOS - FILIAL', :C)",
        {{"F", kOutroCadastro}, {"C", xmlteste::CnpjFornecedor()}});
  }
  void RegrasEmVigor() {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Hoje() - 30}});
  }
  void RegraIcms(int id, int categoria, int enquadramento = 0, int cfop = 1102) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, ENQUADRAMENTO_ESTABELECIMENTO,"
        " DATA_INICIAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA,"
        " ALIQUOTA_REDUCAO, FORMATO_ICMS_ST_RETIDO) VALUES (:I, :C, 'RS', 'RS', :E, :D, :N,"
        " '020', 17, 41.18, 2)",
        {{"I", id}, {"C", categoria}, {"E", enquadramento}, {"D", Hoje() - 30}, {"N", cfop}});
  }
  void RegraIpi(int id, int categoria) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
        " VALUES (:I, :C, :D, '049', 0)",
        {{"I", id}, {"C", categoria}, {"D", Hoje() - 30}});
  }
  void RegraPisCofins(int id, int categoria, int enquadramento = 0) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, ENQUADRAMENTO_ESTABELECIMENTO, DATA_INICIAL,"
        " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS)"
        " VALUES (:I, :C, :E, :D, '50', 1.65, 7.6)",
        {{"I", id}, {"C", categoria}, {"E", enquadramento}, {"D", Hoje() - 30}});
  }

  // The NF-e with those items opened through the XML-import dialog; `passo` works the window.
  // The supplier's open advances are offered first and the clerk keeps the due dates.
  void AbreNFe(const std::vector<TDet>& itens, const std::function<void(TJanela&)>& passo,
               long numero = 69401) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Mostra(passo);
    xmlteste::TNFe nfe;
    nfe.numero = numero;
    EXPECT_TRUE(testsupport::ImportaNFePorChave(dono.get(), XmlComItens(nfe, itens), 1,
                                                nfe.ChaveAcesso())
                    .mostrada);
  }
  void AbreCTe(const std::function<void(TJanela&)>& passo, const std::string& icms = "") {
    Mostra(passo);
    xmlteste::TCTe cte;
    cte.numero = 69451;
    cte.fats = {"250.00"};
    cte.vTPrest = cte.vComp = "250.00";
    std::string xml = cte.Texto();
    xml.insert(xml.find("<infCTeNorm>"), "<imp><ICMS>" +
                                             (icms.empty() ? "<ICMS00><CST>00</CST><vBC>250.00"
                                                             "</vBC><pICMS>12.00</pICMS><vICMS>"
                                                             "30.00</vICMS></ICMS00>"
                                                           : icms) +
                                             "</ICMS></imp>");
    xml = hostdb::AssinaDocumentoFornecedorDemo(xml);
    EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), xml, 1).mostrada);
  }
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The clerk gives the entry date, types the category and leaves the field.
  static void Aplica(TJanela& j, int categoria = kCategoria) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  // The fields of every row, "|"-joined, numbers in their shortest form with a point.
  static std::vector<std::string> Linhas(TJanela& j, std::initializer_list<const char*> campos) {
    std::vector<std::string> r;
    data::TMemoryTable& t = *j.RxMemoryData;
    if (t.State() == data::dsEdit || t.State() == data::dsInsert) t.Post();
    for (t.First(); !t.Eof(); t.Next()) {
      std::string linha;
      for (const char* c : campos) {
        data::TField* f = t.FieldByName(c);
        std::string v;
        if (f->DataType() == data::ftString) {
          v = f->AsString();
        } else if (!f->IsNull()) {
          v = rtl::FormatFloat("0.####", f->AsFloat());
          for (char& ch : v)
            if (ch == ',') ch = '.';
        }
        linha += (linha.empty() && c == *campos.begin() ? "" : "|") + v;
      }
      r.push_back(linha);
    }
    return r;
  }

  std::unique_ptr<vcl::TComponent> dono;
  int ultimoId = 69400;
};

TEST_F(MapeamentoJanelaTest, WithoutRulesAnNFeItemTakesTheLearnedProductAndTheCategorysRows) {
  Aprendido(kMesmoEstado, "PRD-1", 69201, 1);
  DeParaCfop("5102", "1102");
  DeParaIcms("000", "000");
  DeParaIpi("050", "000");
  DeParaIpi("000", "049");
  DeParaPisCofins("02", "70");
  DeParaPisCofins("01", "98");
  TDet comIpi;
  comIpi.ipi = "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI>"
               "</IPITrib>";
  TDet semIpi;
  semIpi.cProd = "PRD-9";
  semIpi.xProd = "ARRUELA LISA";
  // A code carrying "-1" is shown and kept without it.
  semIpi.icms = "<ICMS40><orig>0-1</orig><CST>00</CST></ICMS40>";
  semIpi.cofins = "<COFINSNT><CST>02</CST></COFINSNT>";
  semIpi.extras = "<vDesc>5.00</vDesc><vOutro>2.50</vOutro>";
  AbreNFe({comIpi, semIpi}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(j.old_Categoria, kCategoria);
    EXPECT_EQ(Linhas(j, {"id_item", "ProdutoDe", "ProdutoPara", "DescricaoProdutoPara",
                         "CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara",
                         "CofinsDe", "CofinsPara"}),
              (std::vector<std::string>{
                  "1|PRD-1|69201|PARAFUSO SEXTAVADO|5102|1102|000|000|50|000|01|98",
                  // No IPI group: kept under 000; COFINS 02 differs from PIS 01.
                  "2|PRD-9|||5102|1102|000|000||049|01|70"}));
    // The document's IPI goes into the net value and the PIS base, not the COFINS base.
    EXPECT_EQ(Linhas(j, {"ProdutoValor", "DescontoItem", "DespesasAcessorias",
                         "ProdutoValorLiquido", "AliquotaIcms", "BaseCalculoIcms", "ValorIcms",
                         "AliquotaIPI", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                         "ValorPIS", "BaseCalculoCofins", "ValorCofins"}),
              (std::vector<std::string>{"100|||110|12|100|12|10|100|10|110|1.65|100|7.6",
                                        "100|5|2.5|97.5|0|||0|||100|1.65|0|"}));
    EXPECT_FALSE(j.btnVisualizaRegrasImpostos->Visible());
    EXPECT_FALSE(j.permiteAlterarAliqPISCOFINS);
    testsupport::Screenshot(j, "importacao_xml_mapeamento");
  });
}

TEST_F(MapeamentoJanelaTest, TheDefaultPisAndCofinsRatesOfTheMappedSituationGoHalvesToEven) {
  Exec(
      "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_NAO_CUMULATIVO = 1.65,"
      " ALIQ_COFINS_NAO_CUMULATIVO = 2.5, ALIQ_PIS_CUMULATIVO = 0.65,"
      " ALIQ_COFINS_CUMULATIVO = 3 WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = NULL WHERE CODIGO_EMPRESA = 1");
  DeParaPisCofins("01", "50");
  TDet mil;
  mil.vProd = "1000.00";
  mil.pis = "<PISAliq><CST>01</CST><pPIS>0.65</pPIS></PISAliq>";
  mil.cofins = "<COFINSAliq><CST>01</CST><pCOFINS>3.00</pCOFINS></COFINSAliq>";
  TDet cinco = mil;
  cinco.vProd = "5.00";
  AbreNFe({mil, cinco}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"CofinsPara", "AliquotaPis", "BaseCalculoPIS", "ValorPIS",
                         "AliquotaCofins", "BaseCalculoCofins", "ValorCofins"}),
              (std::vector<std::string>{"50|1.65|1000|16.5|2.5|1000|25",
                                        // 0.0825 and 0.125: the half goes to the even cent.
                                        "50|1.65|5|0.08|2.5|5|0.12"}));
    EXPECT_TRUE(j.permiteAlterarAliqPISCOFINS);
  });
}

TEST_F(MapeamentoJanelaTest, EachItemsIcmsValuesAreItsOwn) {
  TDet reduzido;
  reduzido.icms = "<ICMS20><orig>0</orig><CST>20</CST><pRedBC>41.18</pRedBC><vBC>58.82</vBC>"
                  "<pICMS>12.00</pICMS><vICMS>7.06</vICMS></ICMS20>";
  TDet integral;
  TDet st30;
  st30.icms = "<ICMS30><orig>0</orig><CST>30</CST><pRedBCST>25.00</pRedBCST><vBCST>90.00</vBCST>"
              "<pICMSST>17.00</pICMSST><vICMSST>0</vICMSST></ICMS30>";
  TDet st10 = st30;
  st10.icms = "<ICMS10><orig>0</orig><CST>10</CST><vBC>100.00</vBC><pICMS>12.00</pICMS>"
              "<vICMS>12.00</vICMS><vBCST>90.00</vBCST><pICMSST>17.00</pICMSST>"
              "<vICMSST>0.00</vICMSST></ICMS10>";
  AbreNFe({reduzido, integral, st30, st10}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"IcmsDe", "ReducaoIcms", "BaseCalculoIcmsST", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                         "VALOR_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"}),
              (std::vector<std::string>{"020|41.18||||", "000|||||", "030||90|25|0|",
                                        "010||90||0|1"}));
  });
}

TEST_F(MapeamentoJanelaTest, WithoutAnIpiGroupTheLatestBookedItemOfTheLearnedProductGivesItsIpi) {
  Aprendido(kMesmoEstado, "PRD-1", 69201, 1);
  DeParaCfop("5102", "1102");
  DeParaIpi("000", "049");
  struct Lancado {
    int nota, dia;
    double natureza;
    const char* ipi;
  };
  // Only the supplier's items of the material under the mapped nature count; the latest wins.
  for (const Lancado& l : {Lancado{69405, 40, 1102, "002"}, Lancado{69406, 20, 1102, "003"},
                           Lancado{69407, 10, 1101, "001"}}) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, DATA_ENTRADA, CODIGO_FORNECEDOR, SITUACAO) VALUES (:N, 1, :N, :D, :F, 'F')",
        {{"N", l.nota}, {"D", Hoje() - l.dia}, {"F", kMesmoEstado}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI)"
        " VALUES (:N, :N, 69201, :O, :I)",
        {{"N", l.nota}, {"O", l.natureza}, {"I", std::string(l.ipi)}});
  }
  TDet aprendido, naoAprendido;
  naoAprendido.cProd = "PRD-9";
  AbreNFe({aprendido, naoAprendido}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"ProdutoPara", "IpiDe", "IpiPara"}),
              (std::vector<std::string>{"69201||003", "||049"}));
  });
}

TEST_F(MapeamentoJanelaTest, TheSupplierCodeIsFoundUnderAnyRegistrationOfItsCnpj) {
  OutroCadastroDoFornecedor();
  // Learned only under the other registration.
  Aprendido(kOutroCadastro, "PRD-7", 69203, 5);
  // Learned under both: the note's own supplier wins over the more recent other one.
  Aprendido(kMesmoEstado, "PRD-1", 69201, 2);
  Aprendido(kOutroCadastro, "PRD-1", 69203, 9);
  TDet proprio;
  TDet outro;
  outro.cProd = "PRD-7";
  AbreNFe({proprio, outro}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"ProdutoDe", "ProdutoPara"}),
              (std::vector<std::string>{"PRD-1|69201", "PRD-7|69203"}));
  });
}

TEST_F(MapeamentoJanelaTest, InForceTheRulesGiveTheCodesAndRatesAndNoDocumentValues) {
  RegrasEmVigor();
  RegraIcms(69401, kCategoria);
  RegraIpi(69401, kCategoria);
  RegraPisCofins(69401, kCategoria);
  // The category's rows are not read while the rules are in force.
  DeParaCfop("5102", "1101");
  Aprendido(kMesmoEstado, "PRD-1", 69201, 1);
  TDet d;
  d.ipi = "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib>";
  d.icms = "<ICMS10><orig>0</orig><CST>10</CST><vBC>100.00</vBC><pICMS>12.00</pICMS>"
           "<vICMS>12.00</vICMS><pRedBCST>10.00</pRedBCST><vBCST>90.00</vBCST>"
           "<pICMSST>17.00</pICMSST><vICMSST>3.30</vICMSST></ICMS10>";
  AbreNFe({d}, [&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"ProdutoPara", "CfopPara", "IcmsPara", "AliquotaIcms", "ReducaoIcms",
                         "IpiPara", "AliquotaIPI", "CofinsPara", "AliquotaPis", "AliquotaCofins",
                         "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                         "id_parametro_imp_ent_PISCOFINS", "FORMATO_ICMS_ST_RETIDO"}),
              (std::vector<std::string>{
                  "69201|1102|020|17|41.18|049|0|50|1.65|7.6|69401|69401|69401|2"}));
    EXPECT_EQ(Linhas(j, {"ProdutoValorLiquido", "BaseCalculoIcms", "ValorIcms", "BaseCalculoIPI",
                         "ValorIPI", "ValorPIS", "ValorCofins", "ALIQUOTA_ICMS_ST_RETIDO",
                         "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                         "VALOR_ICMS_ST_RETIDO"}),
              (std::vector<std::string>{"100|||||||17|90|10|3.3"}));
    EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
  });
}

TEST_F(MapeamentoJanelaTest, AReturnCategoryPassesTheClientsRegimeToTheRules) {
  RegrasEmVigor();
  // Rules only for the regime 3.
  RegraIcms(69402, kDevolucao, 3);
  RegraIpi(69402, kDevolucao);
  RegraPisCofins(69402, kDevolucao, 3);
  RegraIcms(69403, kCategoria, 3);
  auto regimes = [](TJanela& j) {
    j.EnquadramentoFornecedor = 1;
    j.EnquadramentoFornecedorDescricao = "SIMPLES NACIONAL";
    j.EnquadramentoCliente = 3;
    j.EnquadramentoClienteDescricao = "LUCRO REAL";
  };
  AbreNFe({TDet{}}, [&](TJanela& j) {
    regimes(j);
    Aplica(j, kDevolucao);
    EXPECT_EQ(Linhas(j, {"IcmsPara", "CofinsPara"}), (std::vector<std::string>{"020|50"}));
  });
  // The same rule for a purchase: the supplier's regime finds none.
  AbreNFe(
      {TDet{}},
      [&](TJanela& j) {
        regimes(j);
        Aplica(j);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0],
                  "Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                  "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: "
                  "\r Produto:  - PARAFUSO 8MM\r Categoria: 69401 - COMPRA PARA REVENDA"
                  "\r UF Origem: RS\r UF Destino: RS\r Natureza: " +
                      std::to_string(j.NaturezaEstabelecimento) +
                      "\r Enquadramento: SIMPLES NACIONAL\r Data Entrada: " +
                      rtl::FormatDateTime("dd/mm/yyyy", Hoje()));
        erros.clear();
      },
      69402);
}

TEST_F(MapeamentoJanelaTest, AMissingRuleStopsTheMappingKeepingTheEarlierItemsForGood) {
  RegrasEmVigor();
  RegraIcms(69404, kCategoria);
  RegraPisCofins(69404, kCategoria);
  // The IPI rule covers only the first item's fiscal classification.
  Exec("UPDATE ZELTA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 6940 WHERE CODIGO_MATERIAL = 69201");
  Exec(
      "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA,"
      " ID_CLASSIFICACAO_FISCAL) VALUES (69404, :C, :D, '049', 0, 6940)",
      {{"C", kCategoria}, {"D", Hoje() - 30}});
  Aprendido(kMesmoEstado, "PRD-1", 69201, 1);
  TDet primeiro, segundo, terceiro;
  segundo.cProd = "PRD-2";
  segundo.xProd = "PORCA SEXTAVADA";
  terceiro.cProd = "PRD-3";
  AbreNFe({primeiro, segundo, terceiro}, [&](TJanela& j) {
    Aplica(j);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].rfind("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \r"
                             "Não foi encontrado uma Regra de impostos de IPI para entrada desse"
                             " produto: \r Produto:  - PORCA SEXTAVADA\r Categoria: 69401 - "
                             "COMPRA PARA REVENDA\r Fornecedor: ",
                             0),
              0u)
        << erros[0];
    EXPECT_NE(erros[0].find("\rClassificação Fiscal: 0"), std::string::npos);
    erros.clear();
    // The failing item stays with what it had; the third never came.
    EXPECT_EQ(Linhas(j, {"ProdutoDe", "IcmsPara", "IpiPara"}),
              (std::vector<std::string>{"PRD-1|020|049", "PRD-2|020|"}));
    // Leaving the field again with another category does not map again.
    Aplica(j, kDevolucao);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(j.RxMemoryData->RecordCount(), 2);
  });
}

TEST_F(MapeamentoJanelaTest, ACTeGivesOneFreightRowFromItsParameterOrItsDocument) {
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
      " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS,"
      " ALIQUOTA_COFINS) VALUES (69401, :C, 'frete', 69201, 'UN', '090', 0, '049', 0, '50',"
      " 1.65, 7.6)",
      {{"C", kCategoria}});
  DeParaCfop("5353", "1352");
  auto linha = [](TJanela& j) {
    return Linhas(j, {"id_item", "ProdutoDescricao", "ProdutoQtde", "ProdutoValorLiquido",
                      "ProdutoPara", "DescricaoProdutoPara", "UnidadeMedida", "CfopDe",
                      "CfopPara", "IcmsDe", "IcmsPara", "AliquotaIcms", "BaseCalculoIcms",
                      "IpiDe", "IpiPara", "CofinsPara", "AliquotaPis", "AliquotaCofins"});
  };
  // With the parameter: its codes and rates, none of the document's ICMS values.
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(linha(j), (std::vector<std::string>{
                            "0|FRETE|1|250|69201|frete||5353|1352|00|090|0|||049|50|1.65|7.6"}));
  });
  // An ICMS row of the category wins over the parameter's code.
  DeParaIcms("00", "000");
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(Linhas(j, {"IcmsPara", "AliquotaIcms"}), (std::vector<std::string>{"000|0"}));
  });
  // Without a parameter (another category): the document's ICMS, no IPI, PIS or COFINS.
  Exec("UPDATE ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE SET SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(linha(j), (std::vector<std::string>{
                            "0|FRETE|1|250||||5353|1352|00|000|12|250||||0|0"}));
    EXPECT_EQ(Linhas(j, {"ValorIcms", "ValorIPI", "BaseCalculoPIS", "ValorCofins"}),
              (std::vector<std::string>{"30|0|0|0"}));
  });
}

TEST_F(MapeamentoJanelaTest, InForceTheRulesMapACTesFreightRowWithOrWithoutItsParameter) {
  RegrasEmVigor();
  RegraIcms(69405, kCategoria, 0, 1352);
  RegraIpi(69405, kCategoria);
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
      " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS,"
      " ALIQUOTA_COFINS) VALUES (69405, :C, 'FRETE', 69201, 'UN', '090', 0, '000', 5, '98', 0,"
      " 0)",
      {{"C", kCategoria}});
  // Without a PIS/COFINS rule the freight row stops there.
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0],
              "Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: \r"
              "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: "
              "\r Produto: 69201 - FRETE\r Categoria: 69401 - COMPRA PARA REVENDA"
              "\r UF Origem: RS\r UF Destino: RS\r Natureza: " +
                  std::to_string(j.NaturezaEstabelecimento) + "\r Enquadramento: " +
                  j.EnquadramentoFornecedorDescricao);
    erros.clear();
  });
  RegraPisCofins(69405, kCategoria);
  auto linha = [](TJanela& j) {
    return Linhas(j, {"ProdutoPara", "CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara",
                      "AliquotaIPI", "CofinsPara", "AliquotaPis", "AliquotaCofins",
                      "BaseCalculoIcms", "BaseCalculoPIS", "ValorPIS", "BaseCalculoCofins",
                      "ValorCofins"});
  };
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    // The demo's situation 50 has its rates, so the parameter's row takes its net value as
    // the PIS and COFINS base.
    EXPECT_EQ(linha(j),
              (std::vector<std::string>{"69201|1352|020|17|049|0|50|1.65|7.6||250||250|"}));
    EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
  });
  Exec("DELETE FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE");
  AbreCTe([&](TJanela& j) {
    Aplica(j);
    EXPECT_EQ(linha(j), (std::vector<std::string>{"|1352|020|17|049|0|50|1.65|7.6||0|0|0|0"}));
    EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
  });
}

}  // namespace
