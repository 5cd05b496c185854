#pragma once
// Small supplier documents for the import window: an authorised NF-e 4.00 and a CT-e 3.00 or
// 4.00 of the demo's suppliers to company 1, each with a valid access key, and the demo rows
// the reading looks up (categories of every flag, an open advance, a carrier plan).
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "platform/rtl/SysUtils.h"

namespace xmlteste {

// The question the window asks on reading an NF-e of the demo's supplier, whose two advances
// are open; the clerk who keeps the document's due dates answers No.
inline constexpr const char* kAdiantamentos =
    "Foram localizados adiantamentos lançados para esse fornecedor.";

// Company 1 of the demo and the demo's suppliers.
inline const std::string kCnpjEmpresa = "87412356000110";
inline std::string CnpjFornecedor() {
  return hostdb::CnpjComDigitos("112223330001");
}
inline std::string CnpjTransportador() {
  return hostdb::CnpjComDigitos("223334440001");
}

// The 44 digits: state 43, March 2026, the issuer, the model, series 1, the number, emission
// form 1 and the number again as the random code, with the check digit.
inline std::string Chave(const std::string& cnpj, const std::string& modelo, long numero) {
  auto zeros = [](long v, size_t n) {
    const std::string t = std::to_string(v);
    return std::string(n - t.size(), '0') + t;
  };
  return hostdb::ChaveComDigito("432603" + cnpj + modelo + "001" + zeros(numero, 9) + "1" +
                                zeros(numero, 8));
}

struct TVol {
  std::string pesoB, esp, pesoL;
};
struct TDup {
  std::string nDup, dVenc, vDup;
};

struct TNFe {
  std::string versao = "4.00";  // "3.10" and "2.00" for the older windows (2.00: dEmi, a date)
  long numero = 69101;
  std::string emitente = CnpjFornecedor();
  std::string emitenteCpf;  // used when emitente is empty
  std::string destinatario = kCnpjEmpresa;
  std::string destinatarioCpf;
  std::string total = "1250.00";
  std::string dhEmi = "2026-03-10T08:00:00-03:00";
  std::vector<TVol> vols;
  std::vector<TDup> dups;
  std::string antesDoRaiz;  // e.g. a DOCTYPE

  std::string ChaveAcesso() const {
    return Chave(emitente.empty() ? "000" + emitenteCpf : emitente, "55", numero);
  }
  // Signed by its issuer, as the authority authorised it; what goes before the root is put
  // in after signing (the signer refuses a DOCTYPE).
  std::string Xml() const {
    std::string s = hostdb::AssinaDocumentoFornecedorDemo(Texto(""));
    if (!antesDoRaiz.empty()) s.insert(s.find("?>") + 2, antesDoRaiz);
    return s;
  }
  std::string Texto() const { return Texto(antesDoRaiz); }
  std::string Texto(const std::string& prefixo) const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prefixo +
                    "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + versao +
                    "\"><NFe><infNFe Id=\"NFe" + ChaveAcesso() + "\" versao=\"" + versao +
                    "\"><ide><cUF>43</cUF><natOp>VENDA</natOp><mod>55</mod>"
                    "<serie>1</serie><nNF>" +
                    std::to_string(numero) + "</nNF>" +
                    (versao == "2.00" ? "<dEmi>" + dhEmi.substr(0, 10) + "</dEmi>"
                                      : "<dhEmi>" + dhEmi + "</dhEmi>") +
                    "<tpNF>1</tpNF></ide><emit>" +
                    (emitente.empty() ? "<CPF>" + emitenteCpf + "</CPF>"
                                      : "<CNPJ>" + emitente + "</CNPJ>") +
                    "<xNome>FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA</xNome></emit><dest>" +
                    (destinatario.empty() ? "<CPF>" + destinatarioCpf + "</CPF>"
                                          : "<CNPJ>" + destinatario + "</CNPJ>") +
                    "</dest><total><ICMSTot><vProd>" + total +
                    "</vProd><vFrete>0.00</vFrete><vDesc>0.00</vDesc><vIPI>0.00</vIPI>"
                    "<vOutro>0.00</vOutro><vST>0.00</vST><vNF>" +
                    total + "</vNF></ICMSTot></total><transp><modFrete>0</modFrete>";
    s += "<transporta><UF>RS</UF></transporta><veicTransp><placa>IXT4B21</placa></veicTransp>";
    for (const TVol& v : vols)
      s += "<vol><qVol>1</qVol><esp>" + v.esp + "</esp><pesoL>" + v.pesoL + "</pesoL><pesoB>" +
           v.pesoB + "</pesoB></vol>";
    s += "</transp>";
    if (!dups.empty()) {
      s += "<cobr><fat><nFat>" + std::to_string(numero) + "</nFat></fat>";
      for (const TDup& d : dups)
        s += "<dup><nDup>" + d.nDup + "</nDup><dVenc>" + d.dVenc + "</dVenc><vDup>" + d.vDup +
             "</vDup></dup>";
      s += "</cobr>";
    }
    s += "</infNFe></NFe><protNFe versao=\"" + versao + "\"><infProt><tpAmb>1</tpAmb><chNFe>" +
         ChaveAcesso() +
         "</chNFe><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
         "</protNFe></nfeProc>";
    return s;
  }
};

struct TCTe {
  std::string versao = "3.00";
  long numero = 69151;
  std::string emitente = CnpjTransportador();
  std::string destinatario = kCnpjEmpresa;
  std::string vTPrest = "100.00";
  std::string vComp = "100.00";
  std::vector<std::string> fats;  // vOrig of each fat ("" for none)
  std::vector<std::string> chavesNFe;
  std::string chaveComplementado;  // infCteComp/chCTe

  std::string ChaveAcesso() const { return Chave(emitente, "57", numero); }
  // Signed by its issuer, as the authority authorised it.
  std::string Xml() const { return hostdb::AssinaDocumentoFornecedorDemo(Texto()); }
  std::string Texto() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" +
                    versao + "\"><CTe><infCte Id=\"CTe" + ChaveAcesso() + "\" versao=\"" +
                    versao +
                    "\"><ide><cUF>43</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>" +
                    std::to_string(numero) +
                    "</nCT><dhEmi>2026-03-12T10:00:00-03:00</dhEmi><cMunIni>4311403</cMunIni>"
                    "<UFIni>RS</UFIni><cMunFim>4314902</cMunFim><UFFim>RS</UFFim></ide>"
                    "<emit><CNPJ>" +
                    emitente + "</CNPJ><xNome>TRANSPORTES SERRA GAÚCHA LTDA</xNome></emit><dest><CNPJ>" +
                    destinatario + "</CNPJ></dest><vPrest><vTPrest>" + vTPrest +
                    "</vTPrest><vRec>" + vTPrest + "</vRec><Comp><xNome>FRETE VALOR</xNome><vComp>" +
                    vComp + "</vComp></Comp></vPrest>";
    if (chaveComplementado.empty()) {
      s += "<infCTeNorm><infDoc>";
      for (const std::string& k : chavesNFe) s += "<infNFe><chave>" + k + "</chave></infNFe>";
      s += "</infDoc>";
      if (!fats.empty()) {
        s += "<cobr>";
        for (const std::string& f : fats)
          s += "<fat><nFat>" + std::to_string(numero) + "</nFat>" +
               (f.empty() ? "" : "<vOrig>" + f + "</vOrig>") + "</fat>";
        s += "</cobr>";
      }
      s += "</infCTeNorm>";
    } else {
      s += "<infCteComp><chCTe>" + chaveComplementado + "</chCTe></infCteComp>";
    }
    s += "</infCte></CTe><protCTe versao=\"" + versao +
         "\"><infProt><tpAmb>1</tpAmb><chCTe>" + ChaveAcesso() +
         "</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>";
    return s;
  }
};

}  // namespace xmlteste
