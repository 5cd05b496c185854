#include "hostdb/demo/inbound/DemoXmlImportacao.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "hostdb/demo/CertificadoDescartavel.h"
#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/demo/edoc/DemoCTe.h"
#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "platform/edockit/Assinatura.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kCnpjEmpresa = "87412356000110";
constexpr const char* kNomeFornecedor = "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA";
constexpr const char* kNomeTransportador = "TRANSPORTES SERRA GAÚCHA LTDA";
// Of a throw-away key pair that lives in memory only.
constexpr const char* kSenhaEmitentes = "emitentes-demonstracao";

std::string CnpjFornecedor() {
  return CnpjComDigitos("112223330001");
}
std::string CnpjTransportador() {
  return CnpjComDigitos("223334440001");
}
// ICMS of 17 %, to the cent.
std::int64_t Icms(std::int64_t base) {
  return (base * 17 + 50) / 100;
}
std::string DataHora(rtl::TDateTime d) {
  return rtl::FormatDateTime("yyyy-mm-dd", d) + "T09:30:00-03:00";
}
std::string Endereco(const char* tag, const char* logradouro, const char* municipio,
                     const char* nomeMunicipio, const char* cep) {
  return std::string("<") + tag + "><xLgr>" + logradouro + "</xLgr><nro>100</nro><xBairro>CENTRO"
         "</xBairro><cMun>" + municipio + "</cMun><xMun>" + nomeMunicipio +
         "</xMun><UF>RS</UF><CEP>" + cep + "</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></" +
         tag + ">";
}
std::string Protocolo(const char* tag, const std::string& versao, const std::string& chave,
                      rtl::TDateTime emissao, const char* motivo) {
  return std::string("<prot") + tag + " versao=\"" + versao +
         "\"><infProt><tpAmb>1</tpAmb><verAplic>RS20260301</verAplic><ch" + tag + ">" + chave +
         "</ch" + tag + "><dhRecbto>" + DataHora(emissao) + "</dhRecbto><nProt>1432600" +
         chave.substr(34, 8) + "</nProt><cStat>100</cStat><xMotivo>" + motivo +
         "</xMotivo></infProt></prot" + tag + ">";
}

// Writes each file into the demo's folder, made when absent, and keeps what it wrote.
struct TEscritor {
  explicit TEscritor(const std::string& pasta)
      : destino(std::filesystem::path(pasta) / kPastaXmlImportacaoDemo) {
    std::filesystem::create_directories(destino);
  }
  void operator()(const std::string& nome, const std::string& chave, std::int64_t numero,
                  const std::string& xml) {
    std::ofstream f(destino / nome, std::ios::binary | std::ios::trunc);
    f << xml;
    if (!f.flush())
      throw std::runtime_error("não foi possível gravar o XML de demonstração em " +
                               (destino / nome).string());
    escritos.push_back({nome, chave, numero});
  }
  std::filesystem::path destino;
  std::vector<TArquivoXmlDemo> escritos;
};

}  // namespace

std::string AssinaDocumentoFornecedorDemo(const std::string& xml) {
  // Key generation is the slow part: one certificate serves every document of the process.
  static const edockit::TCertificado* const certificado = [] {
    const TCertificadoDescartavel c =
        CriaCertificadoDescartavel("EMITENTES DE DEMONSTRACAO", 7, 3650, false);
    auto* r = new edockit::TCertificado;
    r->Pkcs12 = EmpacotaPkcs12(c, kSenhaEmitentes, "emitentes");
    r->CertificadoPem = c.CertificadoPem;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(c.CertificadoPem.data(), static_cast<int>(c.CertificadoPem.size())),
        BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> x509(
        PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
    unsigned char* der = nullptr;
    const int tamanho = x509 ? i2d_X509(x509.get(), &der) : -1;
    if (tamanho <= 0) throw std::runtime_error("certificado de demonstração ilegível");
    r->CertificadoDer.assign(reinterpret_cast<char*>(der), static_cast<size_t>(tamanho));
    OPENSSL_free(der);
    return r;
  }();
  const bool cte = xml.find("<infCte") != std::string::npos;
  return edockit::AssinaXml(xml, cte ? "infCte" : "infNFe", *certificado, kSenhaEmitentes);
}

std::string DecimalXmlDemo(std::int64_t centavos) {
  char s[32];
  std::snprintf(s, sizeof s, "%s%lld.%02lld", centavos < 0 ? "-" : "",
                static_cast<long long>((centavos < 0 ? -centavos : centavos) / 100),
                static_cast<long long>((centavos < 0 ? -centavos : centavos) % 100));
  return s;
}

std::string GtinComDigito(const std::string& base12) {
  int soma = 0;
  for (size_t i = 0; i < base12.size(); ++i) soma += (base12[i] - '0') * (i % 2 ? 3 : 1);
  return base12 + std::to_string((10 - soma % 10) % 10);
}

std::string TNFeXmlDemo::Chave() const {
  return ChaveNFeDemo(CnpjFornecedor(), numero, 1, emissao);
}

std::int64_t TNFeXmlDemo::TotalCentavos() const {
  std::int64_t total = 0;
  for (const TItemXmlDemo& i : itens) total += i.quantidade * i.unitarioCentavos;
  return total;
}

std::string TNFeXmlDemo::Xml() const {
  return AssinaDocumentoFornecedorDemo(Texto());
}

std::string TNFeXmlDemo::Texto() const {
  const std::string chave = Chave();
  const std::int64_t total = TotalCentavos();
  std::string s;
  s.reserve(1200 + itens.size() * 900);
  const bool v4 = versao == "4.00", v2 = versao == "2.00";
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/"
       "nfe\" versao=\"" + versao + "\"><NFe><infNFe Id=\"NFe" + chave + "\" versao=\"" + versao +
       "\"><ide><cUF>43</cUF><cNF>" + chave.substr(35, 8) + "</cNF><natOp>VENDA DE MERCADORIA"
       "</natOp>" + (v4 ? "" : "<indPag>1</indPag>") + "<mod>55</mod><serie>1</serie><nNF>" +
       std::to_string(numero) + "</nNF>" +
       // Layout 2.00 gives the emission's day alone.
       (v2 ? "<dEmi>" + rtl::FormatDateTime("yyyy-mm-dd", emissao) + "</dEmi><tpNF>1</tpNF>"
           : "<dhEmi>" + DataHora(emissao) + "</dhEmi><tpNF>1</tpNF><idDest>1</idDest>") +
       "<cMunFG>4314902</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + chave.substr(43) +
       "</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe>" +
       (v2 ? "" : "<indFinal>0</indFinal><indPres>9</indPres>") +
       "<procEmi>0</procEmi><verProc>FRIGOMAQ 2.1</verProc></ide><emit><CNPJ>" + CnpjFornecedor() + "</CNPJ><xNome>" +
       kNomeFornecedor + "</xNome>" +
       Endereco("enderEmit", "AVENIDA DAS INDUSTRIAS", "4314902", "PORTO ALEGRE", "90200000") +
       "<IE>0961234563</IE><CRT>3</CRT></emit><dest><CNPJ>" + kCnpjEmpresa +
       "</CNPJ><xNome>FRIGORIFICO VALE DO TAQUARI LTDA</xNome>" +
       Endereco("enderDest", "RODOVIA RS-130 KM 68", "4311403", "LAJEADO", "95900000") +
       (v2 ? "" : "<indIEDest>1</indIEDest>") + "<IE>0960012346</IE></dest>";
  std::int64_t icms = 0;
  for (size_t n = 0; n < itens.size(); ++n) {
    const TItemXmlDemo& i = itens[n];
    const std::int64_t valor = i.quantidade * i.unitarioCentavos;
    icms += Icms(valor);
    // "SEM GTIN" came with layout 4.00; the earlier ones leave the element empty.
    const std::string gtin = i.gtin.empty() && v4 ? "SEM GTIN" : i.gtin;
    const std::string qtd = std::to_string(i.quantidade) + ".0000";
    const std::string unit = DecimalXmlDemo(i.unitarioCentavos) + "00000000";
    s += "<det nItem=\"" + std::to_string(n + 1) + "\"><prod><cProd>" + i.codigo +
         "</cProd><cEAN>" + gtin + "</cEAN><xProd>" + i.descricao +
         "</xProd><NCM>84388090</NCM><CFOP>5102</CFOP><uCom>" + i.unidade + "</uCom><qCom>" + qtd +
         "</qCom><vUnCom>" + unit + "</vUnCom><vProd>" + DecimalXmlDemo(valor) +
         "</vProd><cEANTrib>" + gtin + "</cEANTrib><uTrib>" + i.unidade + "</uTrib><qTrib>" + qtd +
         "</qTrib><vUnTrib>" + unit + "</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00>"
         "<orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>" + DecimalXmlDemo(valor) +
         "</vBC><pICMS>17.00</pICMS><vICMS>" + DecimalXmlDemo(Icms(valor)) +
         "</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI><PIS>"
         "<PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"
         "</imposto></det>";
  }
  const std::string t = DecimalXmlDemo(total);
  s += "<total><ICMSTot><vBC>" + t + "</vBC><vICMS>" + DecimalXmlDemo(icms) + "</vICMS>" +
       (v2 ? "" : "<vICMSDeson>0.00</vICMSDeson>") + (v4 ? "<vFCP>0.00</vFCP>" : "") +
       "<vBCST>0.00</vBCST><vST>0.00</vST>" +
       (v4 ? "<vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>" : "") + "<vProd>" + t +
       "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>"
       "0.00</vIPI>" + (v4 ? "<vIPIDevol>0.00</vIPIDevol>" : "") +
       "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>" + t +
       "</vNF></ICMSTot></total><transp><modFrete>1</modFrete><transporta><CNPJ>" +
       CnpjTransportador() + "</CNPJ><xNome>" + kNomeTransportador + "</xNome><UF>RS</UF>"
       "</transporta><veicTransp><placa>IXT4B21</placa><UF>RS</UF></veicTransp><vol><qVol>" +
       std::to_string(itens.size()) + "</qVol><esp>CAIXA</esp><pesoL>" +
       std::to_string(itens.size() * 12) + ".000</pesoL><pesoB>" +
       std::to_string(itens.size() * 13) + ".000</pesoB></vol></transp>";
  if (!dups.empty()) {
    s += "<cobr><fat><nFat>" + std::to_string(numero) + "</nFat><vOrig>" + t +
         "</vOrig><vDesc>0.00</vDesc><vLiq>" + t + "</vLiq></fat>";
    for (const TDupXmlDemo& d : dups)
      s += "<dup><nDup>" + d.numero + "</nDup><dVenc>" + rtl::FormatDateTime("yyyy-mm-dd", d.vencimento) +
           "</dVenc><vDup>" + DecimalXmlDemo(d.valorCentavos) + "</vDup></dup>";
    s += "</cobr>";
  }
  // The payment group is layout 4.00's.
  if (v4)
    s += "<pag><detPag><tPag>" + std::string(dups.empty() ? "90" : "15") + "</tPag><vPag>" +
         (dups.empty() ? "0.00" : t) + "</vPag></detPag></pag>";
  s += std::string("</infNFe></NFe>") +
       Protocolo("NFe", versao, chave, emissao, "Autorizado o uso da NF-e") + "</nfeProc>";
  return s;
}

std::string TCTeXmlDemo::Chave() const {
  return ChaveCTeDemo(static_cast<int>(numero), CnpjTransportador(),
                      rtl::FormatDateTime("yymm", emissao));
}

std::string TCTeXmlDemo::Xml() const {
  return AssinaDocumentoFornecedorDemo(Texto());
}

std::string TCTeXmlDemo::Texto() const {
  const std::string chave = Chave();
  const std::string v = DecimalXmlDemo(valorCentavos);
  std::string s;
  s.reserve(2000 + chavesNFe.size() * 80);
  const bool v3 = versao == "3.00" || versao == "4.00", v104 = versao == "1.04";
  // The documents carried: under the sender in 1.04, under infCTeNorm/infDoc later.
  std::string carregados;
  for (const std::string& k : chavesNFe) carregados += "<infNFe><chave>" + k + "</chave></infNFe>";
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/"
       "cte\" versao=\"" + versao + "\"><CTe><infCte Id=\"CTe" + chave + "\" versao=\"" + versao +
       "\"><ide><cUF>43"
       "</cUF><cCT>" + chave.substr(35, 8) + "</cCT><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO"
       " DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>" + std::to_string(numero) +
       "</nCT><dhEmi>" + DataHora(emissao) + "</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" +
       chave.substr(43) + "</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>"
       "SERRA 3.0</verProc><cMunEnv>4314902</cMunEnv><xMunEnv>PORTO ALEGRE</xMunEnv><UFEnv>RS"
       "</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>4314902</cMunIni><xMunIni>PORTO "
       "ALEGRE</xMunIni><UFIni>RS</UFIni><cMunFim>4311403</cMunFim><xMunFim>LAJEADO</xMunFim>"
       "<UFFim>RS</UFFim><retira>1</retira>" +
       (v3 ? "<indIEToma>1</indIEToma><toma3><toma>3</toma></toma3>"
           : "<toma03><toma>3</toma></toma03>") +
       "</ide><emit><CNPJ>" + CnpjTransportador() + "</CNPJ><IE>0969876548</IE><xNome>" +
       kNomeTransportador + "</xNome>" +
       Endereco("enderEmit", "RUA DOS TRANSPORTES", "4314902", "PORTO ALEGRE", "90200000") +
       "</emit><rem><CNPJ>" + CnpjFornecedor() + "</CNPJ><IE>0961234563</IE><xNome>" +
       kNomeFornecedor + "</xNome>" + (v104 ? carregados : "") + "</rem><dest><CNPJ>" + kCnpjEmpresa +
       "</CNPJ><IE>0960012346</IE><xNome>FRIGORIFICO VALE DO TAQUARI LTDA</xNome></dest>"
       "<vPrest><vTPrest>" + v + "</vTPrest><vRec>" + v + "</vRec><Comp><xNome>FRETE PESO</xNome>"
       "<vComp>" + v + "</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + v +
       "</vBC><pICMS>12.00</pICMS><vICMS>" + DecimalXmlDemo((valorCentavos * 12 + 50) / 100) +
       "</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>0.00</vCarga><proPred>"
       "EQUIPAMENTOS</proPred></infCarga>" +
       (v104 ? "" : "<infDoc>" + carregados + "</infDoc>");
  s += "<cobr><fat><nFat>" + std::to_string(numero) + "</nFat><vOrig>" + v +
       "</vOrig><vLiq>" + v + "</vLiq></fat></cobr></infCTeNorm></infCte></CTe>" +
       Protocolo("CTe", versao, chave, emissao, "Autorizado o uso do CT-e") + "</cteProc>";
  return s;
}

std::vector<TArquivoXmlDemo> EscreveXmlsImportacaoDemo(const std::string& pasta,
                                                       rtl::TDateTime hoje) {
  const rtl::TDateTime emissao = rtl::DateOf(hoje) - 3;
  auto nfe = [&](std::int64_t numero, std::vector<TItemXmlDemo> itens) {
    TNFeXmlDemo n;
    n.numero = numero;
    n.emissao = emissao;
    n.itens = std::move(itens);
    return n;
  };
  TNFeXmlDemo parcelada = nfe(71001, {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 400, 125},
                                      {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 24, 4590}});
  // Three instalments of 30, 60 and 90 days; the last one takes the cents left.
  const std::int64_t total = parcelada.TotalCentavos();
  for (int p = 1; p <= 3; ++p)
    parcelada.dups.push_back({"00" + std::to_string(p), emissao + 30 * p,
                              p < 3 ? total / 3 : total - 2 * (total / 3)});
  TNFeXmlDemo codigos =
      nfe(71002, {{"FRG-EMB-3040", "", "EMBALAGEM VACUO 30X40 FRIGOMAQ", "UN", 200, 130},
                  {kCodigoFornecedorCombustivelDemo, "", "OLEO DIESEL S10", "UN", 300, 610},
                  {"FRG-FD6", "", "FACA DESOSSA 6 POL. FRIGOMAQ", "UN", 12, 4700}});
  TNFeXmlDemo unidade =
      nfe(71003, {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "MIL", 2, 118000}});
  TNFeXmlDemo gtin =
      nfe(71004, {{"5001", GtinComDigito("789100000501"), "EMBALAGEM PLASTICA A VACUO 30X40", "UN",
                   500, 124},
                  {"5003", GtinComDigito("789100000503"), "FACA DE DESOSSA 6 POL.", "UN", 10,
                   4600}});
  // The others in one instalment at 28 days.
  for (TNFeXmlDemo* n : {&codigos, &unidade, &gtin})
    n->dups.push_back({"001", emissao + 28, n->TotalCentavos()});
  TCTeXmlDemo frete;
  frete.numero = 71051;
  frete.emissao = emissao;
  frete.valorCentavos = 48000;
  frete.chavesNFe = {parcelada.Chave()};

  TEscritor escreve(pasta);
  escreve("nfe-compra-parcelada.xml", parcelada.Chave(), parcelada.numero, parcelada.Xml());
  escreve("nfe-codigos-do-fornecedor.xml", codigos.Chave(), codigos.numero, codigos.Xml());
  escreve("nfe-unidade-nao-usada.xml", unidade.Chave(), unidade.numero, unidade.Xml());
  escreve("nfe-gtin.xml", gtin.Chave(), gtin.numero, gtin.Xml());
  escreve("cte-frete.xml", frete.Chave(), frete.numero, frete.Xml());
  return escreve.escritos;
}

std::vector<TArquivoXmlDemo> EscreveXmlsGeracoesAnterioresDemo(const std::string& pasta,
                                                               rtl::TDateTime hoje) {
  const rtl::TDateTime emissao = rtl::DateOf(hoje) - 3;
  auto nfe = [&](const char* versao, std::int64_t numero, std::vector<TItemXmlDemo> itens) {
    TNFeXmlDemo n;
    n.versao = versao;
    n.numero = numero;
    n.emissao = emissao;
    n.itens = std::move(itens);
    // One instalment at 28 days.
    n.dups.push_back({"001", emissao + 28, n.TotalCentavos()});
    return n;
  };
  const TNFeXmlDemo v310 =
      nfe("3.10", 71011, {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 300, 125},
                          {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 6, 4590}});
  const TNFeXmlDemo v200 =
      nfe("2.00", 71012, {{"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 8, 4550}});
  auto cte = [&](const char* versao, std::int64_t numero, std::int64_t valor,
                 const TNFeXmlDemo& carregada) {
    TCTeXmlDemo c;
    c.versao = versao;
    c.numero = numero;
    c.emissao = emissao;
    c.valorCentavos = valor;
    c.chavesNFe = {carregada.Chave()};
    return c;
  };
  const TCTeXmlDemo c200 = cte("2.00", 71061, 21500, v310);
  const TCTeXmlDemo c104 = cte("1.04", 71062, 9800, v200);

  TEscritor escreve(pasta);
  escreve("nfe-310.xml", v310.Chave(), v310.numero, v310.Xml());
  escreve("nfe-200.xml", v200.Chave(), v200.numero, v200.Xml());
  escreve("cte-200.xml", c200.Chave(), c200.numero, c200.Xml());
  escreve("cte-104.xml", c104.Chave(), c104.numero, c104.Xml());
  return escreve.escritos;
}

}  // namespace hostdb
