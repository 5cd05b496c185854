// Parse, bind and read what the inbound import reads of a 50-item NF-e 4.00,
// against pugixml parsing the same bytes. The machine is shared: run one
// benchmark per process (--benchmark_filter) for steady figures. Wall time
// also swings with whether malloc hands the freed document back to the system
// between iterations (every page faults again on the next parse); instruction
// counts under callgrind are the steady measure.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "xmlbind/procNFe_v400.h"

namespace {

std::string Item(int n) {
  const std::string i = std::to_string(n);
  std::string s = "      <det nItem=\"" + i +
                  "\">\n"
                  "        <prod>\n"
                  "          <cProd>" +
                  std::to_string(100000 + n) +
                  "</cProd>\n"
                  "          <cEAN>SEM GTIN</cEAN>\n"
                  "          <xProd>CORTE BOVINO RESFRIADO ITEM " +
                  i +
                  "</xProd>\n"
                  "          <NCM>02013000</NCM>\n"
                  "          <CFOP>5101</CFOP>\n"
                  "          <uCom>KG</uCom>\n"
                  "          <qCom>125.5000</qCom>\n"
                  "          <vUnCom>38.9000000000</vUnCom>\n"
                  "          <vProd>4881.95</vProd>\n"
                  "          <cEANTrib>SEM GTIN</cEANTrib>\n"
                  "          <uTrib>KG</uTrib>\n"
                  "          <qTrib>125.5000</qTrib>\n"
                  "          <vUnTrib>38.9000000000</vUnTrib>\n";
  // Freight, discount and other charges on some items only, as in real files.
  if (n % 3 == 0) s += "          <vFrete>12.00</vFrete>\n";
  if (n % 4 == 0) s += "          <vDesc>1.95</vDesc>\n";
  if (n % 5 == 0) s += "          <vOutro>0.50</vOutro>\n";
  s += "          <indTot>1</indTot>\n"
       "        </prod>\n"
       "        <imposto>\n"
       "          <vTotTrib>610.24</vTotTrib>\n"
       "          <ICMS>\n"
       "            <ICMS00>\n"
       "              <orig>0</orig>\n"
       "              <CST>00</CST>\n"
       "              <modBC>3</modBC>\n"
       "              <vBC>4881.95</vBC>\n"
       "              <pICMS>12.0000</pICMS>\n"
       "              <vICMS>585.83</vICMS>\n"
       "            </ICMS00>\n"
       "          </ICMS>\n"
       "          <PIS>\n"
       "            <PISAliq>\n"
       "              <CST>01</CST>\n"
       "              <vBC>4881.95</vBC>\n"
       "              <pPIS>1.6500</pPIS>\n"
       "              <vPIS>80.55</vPIS>\n"
       "            </PISAliq>\n"
       "          </PIS>\n"
       "          <COFINS>\n"
       "            <COFINSAliq>\n"
       "              <CST>01</CST>\n"
       "              <vBC>4881.95</vBC>\n"
       "              <pCOFINS>7.6000</pCOFINS>\n"
       "              <vCOFINS>371.03</vCOFINS>\n"
       "            </COFINSAliq>\n"
       "          </COFINS>\n"
       "        </imposto>\n"
       "      </det>\n";
  return s;
}

std::string Invoice(int items) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">\n"
      "  <NFe>\n"
      "    <infNFe versao=\"4.00\" Id=\"NFe35240111222333000181550010000045211304817268\">\n"
      "      <ide><cUF>35</cUF><cNF>30481726</cNF><natOp>VENDA</natOp><mod>55</mod>"
      "<serie>1</serie><nNF>4521</nNF><dhEmi>2024-01-15T08:42:10-03:00</dhEmi><tpNF>1</tpNF>"
      "<idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>8</cDV>"
      "<tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres>"
      "<procEmi>0</procEmi><verProc>EMISSOR 2.1.7</verProc></ide>\n"
      "      <emit><CNPJ>11222333000181</CNPJ><xNome>FRIGORIFICO BOA CARNE LTDA</xNome>"
      "<enderEmit><xLgr>RODOVIA SP 330</xLgr><nro>KM 210</nro><xBairro>DISTRITO</xBairro>"
      "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit>"
      "<IE>110042490114</IE><CRT>3</CRT></emit>\n"
      "      <dest><CNPJ>44555666000181</CNPJ><xNome>SUPERMERCADO ESQUINA</xNome>"
      "<enderDest><xLgr>AV BRASIL</xLgr><nro>1500</nro><xBairro>CENTRO</xBairro>"
      "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><UF>SP</UF></enderDest>"
      "<indIEDest>1</indIEDest><IE>244123456119</IE></dest>\n";
  for (int n = 1; n <= items; ++n) s += Item(n);
  s += "      <total><ICMSTot><vBC>244097.50</vBC><vICMS>29291.50</vICMS><vICMSDeson>0.00"
       "</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
       "<vFCPSTRet>0.00</vFCPSTRet><vProd>244097.50</vProd><vFrete>192.00</vFrete><vSeg>0.00"
       "</vSeg><vDesc>23.40</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
       "<vPIS>4027.50</vPIS><vCOFINS>18551.50</vCOFINS><vOutro>5.00</vOutro><vNF>244271.10"
       "</vNF></ICMSTot></total>\n"
       "      <transp><modFrete>0</modFrete><transporta><CNPJ>77888999000181</CNPJ><xNome>"
       "TRANSPORTES OESTE</xNome><UF>SP</UF></transporta><veicTransp><placa>ABC1D23</placa>"
       "<UF>SP</UF></veicTransp><vol><qVol>52</qVol><esp>CAIXA</esp><pesoL>6275.000</pesoL>"
       "<pesoB>6510.000</pesoB></vol><vol><qVol>8</qVol><esp>PALETE</esp><pesoL>0.000</pesoL>"
       "<pesoB>160.000</pesoB></vol></transp>\n"
       "      <cobr><fat><nFat>4521</nFat><vOrig>244271.10</vOrig><vLiq>244271.10</vLiq></fat>"
       "<dup><nDup>001</nDup><dVenc>2024-02-14</dVenc><vDup>122135.55</vDup></dup>"
       "<dup><nDup>002</nDup><dVenc>2024-03-15</dVenc><vDup>122135.55</vDup></dup></cobr>\n"
       "      <pag><detPag><tPag>15</tPag><vPag>244271.10</vPag></detPag></pag>\n"
       "    </infNFe>\n"
       "    <Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
       "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
       "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference "
       "URI=\"#NFe35240111222333000181550010000045211304817268\"><DigestValue>"
       "q1Zl0x0m6kRb3vQyJ8pT2wZc4nE=</DigestValue></Reference></SignedInfo><SignatureValue>" +
       std::string(344, 'A') + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
       std::string(2400, 'B') +
       "</X509Certificate></X509Data></KeyInfo></Signature>\n"
       "  </NFe>\n"
       "  <protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>"
       "35240111222333000181550010000045211304817268</chNFe><nProt>135240000123456</nProt>"
       "<cStat>100</cStat></infProt></protNFe>\n"
       "</nfeProc>\n";
  return s;
}

const std::string& Text() {
  static const std::string text = Invoice(50);
  return text;
}

void BM_PugixmlParse(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
  state.counters["docs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PugixmlParse);

void BM_PugixmlParseKeepingWhitespace(benchmark::State& state) {
  const std::string& text = Text();
  const unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments |
                         pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), flags));
  }
  state.counters["docs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PugixmlParseKeepingWhitespace);

void BM_DocumentLoad(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(text);
    benchmark::DoNotOptimize(doc.DOM().DocumentElement());
  }
  state.counters["docs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DocumentLoad);

// What the inbound import reads of an NF-e 4.00.
size_t ReadImportMembers(procNFe_v400::IXMLTNfeProc* root) {
  size_t n = 0;
  auto take = [&n](const std::string& s) { n += s.size(); };
  procNFe_v400::IXMLInfNFe* inf = root->NFe()->infNFe();
  take(inf->Id());
  procNFe_v400::IXMLIde* ide = inf->ide();
  take(ide->mod());
  take(ide->serie());
  take(ide->nNF());
  take(ide->dhEmi());
  std::string cnpj = inf->emit()->CNPJ();
  take(cnpj.empty() ? inf->emit()->CPF() : cnpj);
  cnpj = inf->dest()->CNPJ();
  take(cnpj.empty() ? inf->dest()->CPF() : cnpj);
  procNFe_v400::IXMLICMSTot* tot = inf->total()->ICMSTot();
  take(tot->vProd());
  take(tot->vFrete());
  take(tot->vDesc());
  take(tot->vOutro());
  take(tot->vIPI());
  take(tot->vST());
  take(tot->vNF());
  procNFe_v400::IXMLTransp* transp = inf->transp();
  take(transp->modFrete());
  take(transp->transporta()->UF());
  take(transp->veicTransp()->placa());
  for (int i = 0; i < transp->vol()->Count(); ++i) {
    procNFe_v400::IXMLVol* vol = transp->vol()->Items(i);
    take(vol->esp());
    take(vol->pesoL());
    take(vol->pesoB());
  }
  procNFe_v400::IXMLDetList* det = inf->det();
  for (int i = 0; i < det->Count(); ++i) {
    procNFe_v400::IXMLDet* d = det->Items(i);
    take(d->nItem());
    procNFe_v400::IXMLProd* p = d->prod();
    take(p->cProd());
    take(p->xProd());
    take(p->CFOP());
    take(p->uCom());
    take(p->qCom());
    take(p->vUnCom());
    take(p->vProd());
    take(p->vFrete());
    take(p->vDesc());
    take(p->vOutro());
  }
  return n;
}

void BM_ParseBindAndReadImport(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    xmlbind::TXMLDocument doc;
    doc.Options |= xmlbind::doNodeAutoIndent;
    doc.LoadFromXML(text);
    benchmark::DoNotOptimize(ReadImportMembers(procNFe_v400::BindNfeProc400(doc)));
  }
  state.counters["docs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseBindAndReadImport);

}  // namespace
