#pragma once
// The window for NF-e 2.00 and CT-e 1.04 as the XML-import dialog opens it on the demo: the
// dialog played by the test (company 1, the document kind), the window created, the document
// loaded and bound, then shown modally while the test works it. Small documents of the demo's
// supplier and carrier with valid keys, and the categories and DE-PARA rows they map by.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/vcl/Simulate.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/DialogoDadosXmlTeste.h"

namespace primeirageracao {

// One det of an NF-e 2.00; each tax group is its inner XML ("" leaves the group out).
struct TItem {
  std::string cProd = "PRD-1", xProd = "PARAFUSO SEXTAVADO M8", CFOP = "5102", uCom = "UN";
  std::string qCom = "10.0000", vUnCom = "2.50", vProd = "25.00";
  std::string vFrete, vDesc, vOutro;
  std::string icms =
      "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>25.00</vBC><pICMS>12.00</pICMS>"
      "<vICMS>3.00</vICMS></ICMS00>";
  std::string ipi;
  std::string pis = "<PISAliq><CST>01</CST><vBC>25.00</vBC><pPIS>1.65</pPIS><vPIS>0.41</vPIS></PISAliq>";
  std::string cofins =
      "<COFINSAliq><CST>01</CST><vBC>25.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.90</vCOFINS>"
      "</COFINSAliq>";
};

struct TNFe200 {
  long numero = 69801;
  std::string emitente = xmlteste::CnpjFornecedor();
  std::string dEmi = "2026-03-10";
  std::string modFrete = "0";
  std::string vIPI = "0.00";
  std::vector<TItem> itens{TItem{}};
  std::vector<xmlteste::TVol> vols;
  std::vector<xmlteste::TDup> dups;  // vDup "" leaves the element out

  std::string ChaveAcesso() const { return xmlteste::Chave(emitente, "55", numero); }
  std::string Total() const {
    long centavos = 0;
    for (const TItem& i : itens) centavos += std::lround(std::stod(i.vProd) * 100);
    return std::to_string(centavos / 100) + "." + (centavos % 100 < 10 ? "0" : "") +
           std::to_string(centavos % 100);
  }
  // Signed by its issuer, as the authority authorised it.
  std::string Xml() const { return hostdb::AssinaDocumentoFornecedorDemo(Texto()); }
  std::string Texto() const {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe>"
        "<infNFe Id=\"NFe" + ChaveAcesso() + "\" versao=\"2.00\"><ide><cUF>43</cUF>"
        "<natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>" + std::to_string(numero) +
        "</nNF><dEmi>" + dEmi + "</dEmi><tpNF>1</tpNF></ide><emit><CNPJ>" + emitente +
        "</CNPJ><xNome>FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA</xNome></emit><dest><CNPJ>" +
        xmlteste::kCnpjEmpresa + "</CNPJ></dest>";
    int n = 0;
    for (const TItem& i : itens) {
      s += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.cProd + "</cProd><xProd>" +
           i.xProd + "</xProd><CFOP>" + i.CFOP + "</CFOP><uCom>" + i.uCom + "</uCom><qCom>" +
           i.qCom + "</qCom><vUnCom>" + i.vUnCom + "</vUnCom><vProd>" + i.vProd + "</vProd>";
      if (!i.vFrete.empty()) s += "<vFrete>" + i.vFrete + "</vFrete>";
      if (!i.vDesc.empty()) s += "<vDesc>" + i.vDesc + "</vDesc>";
      if (!i.vOutro.empty()) s += "<vOutro>" + i.vOutro + "</vOutro>";
      s += "</prod><imposto><ICMS>" + i.icms + "</ICMS>";
      if (!i.ipi.empty()) s += "<IPI><cEnq>999</cEnq>" + i.ipi + "</IPI>";
      s += "<PIS>" + i.pis + "</PIS><COFINS>" + i.cofins + "</COFINS></imposto></det>";
    }
    s += "<total><ICMSTot><vProd>" + Total() + "</vProd><vFrete>0.00</vFrete><vDesc>0.00</vDesc>"
         "<vIPI>" + vIPI + "</vIPI><vOutro>0.00</vOutro><vST>0.00</vST><vNF>" + Total() +
         "</vNF></ICMSTot></total><transp><modFrete>" + modFrete +
         "</modFrete><transporta><UF>RS</UF></transporta><veicTransp><placa>IXT4B21</placa>"
         "</veicTransp>";
    for (const xmlteste::TVol& v : vols)
      s += "<vol><qVol>1</qVol><esp>" + v.esp + "</esp><pesoL>" + v.pesoL + "</pesoL><pesoB>" +
           v.pesoB + "</pesoB></vol>";
    s += "</transp>";
    if (!dups.empty()) {
      s += "<cobr>";
      for (const xmlteste::TDup& d : dups)
        s += "<dup><nDup>" + d.nDup + "</nDup><dVenc>" + d.dVenc + "</dVenc>" +
             (d.vDup.empty() ? "" : "<vDup>" + d.vDup + "</vDup>") + "</dup>";
      s += "</cobr>";
    }
    return s + "</infNFe></NFe><protNFe versao=\"2.00\"><infProt><tpAmb>1</tpAmb><chNFe>" +
           ChaveAcesso() + "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>";
  }
};

// A paper note the CT-e's sender shipped.
struct TNotaPapel {
  std::string mod, serie = "1", nDoc, dEmi = "2026-03-09", vNF = "500.00";
};

struct TCTe104 {
  long numero = 69851;
  std::string emitente = xmlteste::CnpjTransportador();
  std::string id;  // empty: "CTe" and the key
  std::string vTPrest = "100.00";
  std::vector<std::pair<std::string, std::string>> componentes{{"FRETE PESO", "100.00"}};
  std::string toma = "0";
  std::string toma3;  // a toma3/toma beside toma03
  std::string rem = xmlteste::kCnpjEmpresa, exped, receb, tomador4;
  std::vector<TNotaPapel> notas;
  std::vector<std::string> chaves;
  std::vector<std::string> fats{"100.00"};  // "" leaves vOrig out

  std::string ChaveAcesso() const { return xmlteste::Chave(emitente, "57", numero); }
  // Signed by its issuer, as the authority authorised it.
  std::string Xml() const { return hostdb::AssinaDocumentoFornecedorDemo(Texto()); }
  std::string Texto() const {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe>"
        "<infCte Id=\"" + (id.empty() ? "CTe" + ChaveAcesso() : id) + "\" versao=\"1.04\">"
        "<ide><cUF>43</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>" +
        std::to_string(numero) + "</nCT><dhEmi>2026-03-12T10:00:00</dhEmi>";
    if (!toma3.empty()) s += "<toma3><toma>" + toma3 + "</toma></toma3>";
    s += "<toma03><toma>" + toma + "</toma></toma03>";
    if (!tomador4.empty()) s += "<toma4><toma>4</toma><CNPJ>" + tomador4 + "</CNPJ></toma4>";
    s += "</ide><emit><CNPJ>" + emitente +
         "</CNPJ><xNome>TRANSPORTES SERRA GAÚCHA LTDA</xNome></emit><rem><CNPJ>" + rem + "</CNPJ>";
    for (const TNotaPapel& n : notas)
      s += "<infNF><mod>" + n.mod + "</mod><serie>" + n.serie + "</serie><nDoc>" + n.nDoc +
           "</nDoc><dEmi>" + n.dEmi + "</dEmi><vNF>" + n.vNF + "</vNF></infNF>";
    for (const std::string& k : chaves) s += "<infNFe><chave>" + k + "</chave></infNFe>";
    s += "</rem>";
    if (!exped.empty()) s += "<exped><CNPJ>" + exped + "</CNPJ></exped>";
    if (!receb.empty()) s += "<receb><CNPJ>" + receb + "</CNPJ></receb>";
    s += "<dest><CNPJ>" + std::string(xmlteste::kCnpjEmpresa) + "</CNPJ></dest><vPrest><vTPrest>" +
         vTPrest + "</vTPrest><vRec>" + vTPrest + "</vRec>";
    for (const auto& [nome, valor] : componentes)
      s += "<Comp><xNome>" + nome + "</xNome><vComp>" + valor + "</vComp></Comp>";
    s += "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + vTPrest +
         "</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imp><infCTeNorm>";
    if (!fats.empty()) {
      s += "<cobr>";
      for (const std::string& f : fats)
        s += "<fat><nFat>" + std::to_string(numero) + "</nFat>" +
             (f.empty() ? "" : "<vOrig>" + f + "</vOrig>") + "</fat>";
      s += "</cobr>";
    }
    return s + "</infCTeNorm></infCte></CTe><protCTe versao=\"1.04\"><infProt><tpAmb>1</tpAmb>"
               "<chCTe>" + ChaveAcesso() + "</chCTe><cStat>100</cStat></infProt></protCTe>"
               "</cteProc>";
  }
};

}  // namespace primeirageracao

class PrimeiraGeracaoTest : public ItensImportacaoTest {
 public:
  using TJanela = TF_Nota_Entrada_DE_PARA_Produtos;
  static constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos";
  static constexpr std::int64_t kCategoria = 69801;     // a plain purchase
  static constexpr std::int64_t kComplemento = 69802;   // a price complement
  static constexpr std::int64_t kFrete = 69803;         // freight, with CT-e parameters

  PrimeiraGeracaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    for (auto [id, complemento] : {std::pair{kCategoria, 0}, {kComplemento, 1}, {kFrete, 0}})
      Exec("INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA,"
           " DESCRICAO, NOTA_COMPLEMENTO) VALUES (:I, :D, :C)",
           {{"I", id}, {"D", "CATEGORIA PRIMEIRA GERAÇÃO " + std::to_string(id)}, {"C", complemento}});
    for (std::int64_t c : {kCategoria, kComplemento, kFrete}) {
      DePara("ZELTA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
             "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", c, "5102", "1102");
      DePara("ZELTA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
             "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", c, "5353", "1352");
      // A CT-e's situation has no origin digit.
      for (const char* de : {"000", "00"})
        DePara("ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST", "CODIGO_ST_DE",
               "CODIGO_ST_PARA", c, de, "000");
    }
  }
  ~PrimeiraGeracaoTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // Ids far above what the booking's sequences give when it learns a pair.
  void DePara(const std::string& tabela, const std::string& id, const std::string& de,
              const std::string& para, std::int64_t categoria, const std::string& vDe,
              const std::string& vPara) {
    Exec("INSERT INTO " + tabela + " (" + id + ", SEQUENCIAL_CATEGORIA_ENTRADA, " + de + ", " +
             para + ") SELECT COALESCE(MAX(" + id + "), 69800) + 1, :C, :D, :P FROM " + tabela,
         {{"C", categoria}, {"D", vDe}, {"P", vPara}});
  }

  // The dialog opens the document (`tipo` 0 NF-e, 1 CT-e) and shows the window; `passo` works
  // it while shown (none: the reading is expected to stop it). The window is released once
  // closed.
  void Abre(const std::string& xml, int tipo, const std::function<void(TJanela&)>& passo,
            const std::string& chave = "") {
    testsupport::TDialogoDadosXmlTeste dialogo(1, tipo);
    dialogoAberto = &dialogo;
    std::unique_ptr<TJanela> j(vcl::Create<TJanela>(dono.get()));
    j->XMLDocument1.SetXML(xml);
    if (tipo == 0) j->SetChaveNFe(rtl::Trim(chave));
    j->ExecutaWS();
    cnpjDestinatario = dialogo.CNPJDestinatario;
    if (passo)
      dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
        passo(dynamic_cast<TJanela&>(f));
        if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
      });
    try {
      j->ShowModal();
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& e) {
      // What the reading raised reaches the module's error window.
      erros.push_back(e.what());
    }
    j.reset();
    chaveLimpa = dialogo.chaveLimpa;
    dialogoAberto = nullptr;
  }
  void Abre(const primeirageracao::TNFe200& nfe, const std::function<void(TJanela&)>& passo) {
    Abre(nfe.Xml(), 0, passo, nfe.ChaveAcesso());
  }
  void Abre(const primeirageracao::TCTe104& cte, const std::function<void(TJanela&)>& passo) {
    Abre(cte.Xml(), 1, passo);
  }

  // The clerk gives today's entry date and the category.
  static void Preenche(TJanela& j, std::int64_t categoria = kCategoria) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  // Every row's target fields the mapping left empty, as the clerk completes them.
  static void Completa(TJanela& j, const std::string& material = "69201") {
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      for (auto [campo, valor] : {std::pair{"ProdutoPara", material.c_str()}, {"CfopPara", "1102"},
                                  {"IcmsPara", "000"}, {"IpiPara", "000"}, {"CofinsPara", "50"}})
        if (rtl::Trim(t.FieldByName(campo)->AsString()).empty()) Poe(t, campo, valor);
      if (t.FieldByName("QuantidadeConvertida")->IsNull())
        Poe(t, "QuantidadeConvertida", t.FieldByName("ProdutoQtde")->AsString());
      if (t.Editing()) t.Post();
    }
  }
  static void Poe(data::TDataSet& t, const char* campo, const std::string& valor) {
    if (!t.Editing()) t.Edit();
    t.FieldByName(campo)->SetAsString(valor);
  }
  static void Grava(TJanela& j) {
    ASSERT_EQ(j.B_Grava->Caption(), "&Grava");
    vcl::UserClick(j.B_Grava);
  }
  // The error the booking ended with (taken off the list).
  std::string Erro() {
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.empty() ? "" : erros.front();
    erros.clear();
    return e;
  }
  std::int64_t NotaDaChave(const std::string& chave) {
    const rtl::Variant v = Scalar(
        "SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZELTA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = 1 AND CHAVE_ACESSO_NFE = :C",
        {{"C", chave}});
    return v.IsNull() ? 0 : v.AsInteger();
  }
  std::int64_t NotasDaChave(const std::string& chave) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", chave}})
        .AsInteger();
  }

  std::unique_ptr<vcl::TComponent> dono;
  testsupport::TDialogoDadosXmlTeste* dialogoAberto = nullptr;
  std::string cnpjDestinatario;
  bool chaveLimpa = false;
};
