// The import window's reading of a supplier document on any text, without the window or the
// database: the version taken from the root, the generation each caller picks, the bindings the
// three generations use (an NF-e through the 4.00, 3.10 and 2.00 families, a CT-e through the
// 2.00 binding as the newest and the second window read it and through the 1.04 one), every
// conversion of the header, due dates, carrier plan and referenced documents, and the readers of
// each item's tax groups with the DE-PARA keys taken from them; and the older generations' own
// readers of due dates, bills, taker, components and related documents on the bound nodes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"
#include "inbound/import/LeituraSegundaGeracaoImportacaoXml.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v200.h"
#include "xmlbind/procNFe_v310.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace importacaoxml;

// A plan of three instalments, the last one the remainder, as the carriers' plans go.
const std::vector<TParcelaPlano> kPlano = {
    {1, 33.33, 30, "S", 3}, {2, 33.33, 60, "S", 3}, {3, 33.33, 90, "S", 3}};

void Datas(std::vector<TVencimentoLido>& v, double adiantamentos) {
  for (const TVencimentoLido& d : v) DataDoTexto(d.vencimento);
  DescontaAdiantamentos(v, adiantamentos);
}

void LeNFe(xmlbind::TXMLDocument& doc) {
  auto* inf = procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe();
  DataXmlParaTexto(inf->ide()->dhEmi());
  const std::string total = inf->total()->ICMSTot()->vNF();
  const double nota = ValorSemSeparadores(total);
  ValorXml(total);
  for (int i = 0; i < inf->transp()->vol()->Count(); ++i) inf->transp()->vol()->Items(i)->pesoB();
  std::vector<TVencimentoLido> v = VencimentosNFe(inf->cobr()->DOMNode());
  Datas(v, nota / 3);
  for (int i = 0; i < inf->det()->Count(); ++i) {
    auto* det = inf->det()->Items(i);
    TextosIcms icms;
    TextosImposto ipi, pis, cofins;
    retornaIcmsNFe(det->imposto()->ICMS(), icms);
    retornaIpi(det->imposto()->IPI(), ipi);
    retornaPis(det->imposto()->PIS(), pis);
    retornaCofins(det->imposto()->COFINS(), cofins);
    ChavesDeParaNFe(det);
    for (const std::string* t : {&icms.Aliquota, &icms.BaseST, &ipi.Valor, &pis.Base})
      ValorXml(*t);
  }
}

void LeCTe(xmlbind::TXMLDocument& doc) {
  auto* inf = procCTe_v200::BindCteProc200(doc)->CTe()->infCte();
  ChaveAcessoCTe(inf->Id());
  const std::string emissao = DataXmlParaTexto(inf->ide()->dhEmi());
  const double total = ValorXml(inf->vPrest()->vTPrest()).value_or(0);
  std::vector<TVencimentoLido> v = VencimentosCTe(inf->DOMNode(), inf->ide()->nCT(), emissao);
  Datas(v, total / 2);
  ParcelasDoPlano(total, kPlano);
  TextosIcms icms;
  retornaIcmsCTe(inf->imp()->ICMS(), icms);
  NormalizaChaveDePara(TabelaDePara::Icms, icms.Codigo);
  for (const TChaveReferenciada& r : ChavesReferenciadas(inf->DOMNode())) {
    const TDocumentoDaChave d = DocumentoDaChave(r.chave);
    ValorXml(d.numero);
  }
}

// The older NF-e layouts as their windows read them: the header, the last volume, the due
// dates and each item's groups through the family's readers.
template <class Inf>
void LeNFeAnterior(Inf* inf) {
  auto* ide = inf->ide();
  if constexpr (requires { ide->dEmi(); })
    DataXmlParaTexto(ide->dEmi());
  else
    DataXmlParaTexto(ide->dhEmi());
  auto* tot = inf->total()->ICMSTot();
  for (const std::string& t : {tot->vNF(), tot->vOutro(), tot->vDesc(), tot->vIPI(), tot->vST()})
    ValorXml(t);
  for (int i = 0; i < inf->transp()->vol()->Count(); ++i) {
    auto* vol = inf->transp()->vol()->Items(i);
    ValorXml(vol->pesoB());
    ValorXml(vol->pesoL());
  }
  inf->transp()->veicTransp()->placa();
  std::vector<TVencimentoLido> v = VencimentosNFe(inf->cobr()->DOMNode());
  Datas(v, 0);
  for (int i = 0; i < inf->det()->Count(); ++i) {
    auto* det = inf->det()->Items(i);
    TextosIcms icms;
    TextosImposto ipi, pis, cofins;
    retornaIcmsNFe(det->imposto()->ICMS(), icms);
    retornaIpi(det->imposto()->IPI(), ipi);
    retornaPis(det->imposto()->PIS(), pis);
    retornaCofins(det->imposto()->COFINS(), cofins);
    ChavesDeParaItem(det->prod()->CFOP(), icms.Codigo, ipi.Codigo, pis.Codigo, cofins.Codigo);
    for (const std::string* t : {&icms.Valor, &icms.ValorST, &ipi.Aliquota, &cofins.Valor})
      ValorXml(*t);
  }
}

// The related paper and electronic notes of a CT-e as the older windows walk them.
template <class InfNFList, class InfNFeList>
void LeRelacionados(InfNFList* papel, InfNFeList* eletronicos) {
  for (int i = 0; i < papel->Count(); ++i) {
    auto* nf = papel->Items(i);
    DataXmlParaTexto(nf->dEmi());
    ValorXml(nf->vNF());
    nf->mod();
    nf->nDoc();
  }
  for (int i = 0; i < eletronicos->Count(); ++i) DocumentoDaChave(eletronicos->Items(i)->chave());
}

// The CT-e as the second window reads it through the 2.00 binding: the cities of the route
// and the documents under infDoc, paper ones included.
void LeCTeSegunda(xmlbind::TXMLDocument& doc) {
  auto* inf = procCTe_v200::BindCteProc200(doc)->CTe()->infCte();
  const std::string emissao = DataXmlParaTexto(inf->ide()->dhEmi());
  inf->ide()->cMunIni();
  inf->ide()->cMunFim();
  for (int i = 0; i < inf->vPrest()->Comp()->Count(); ++i)
    ValorXml(inf->vPrest()->Comp()->Items(i)->vComp());
  ValorXml(inf->infCTeNorm()->cobr()->fat()->vOrig());
  auto* docs = inf->infCTeNorm()->infDoc();
  LeRelacionados(docs->infNF(), docs->infNFe());
  const xml::Node no = inf->DOMNode();
  for (const TVencimentoLido& v : FaturasCTeSegundaGeracao(no, inf->ide()->nCT(), emissao))
    DataDoTexto(v.vencimento);
  for (const TNotaPapelCTe& p : NotasPapelCTe(no)) {
    DataDoTexto(p.dataEmissao);
    ValorXml(p.numero);
  }
  for (const std::string& chave : ChavesNFeCTe(no)) DocumentoDaChave(chave);
}

// The CT-e 1.04 as the first window reads it: the taker by its role, the documents under the
// sender.
void LeCTe104(xmlbind::TXMLDocument& doc) {
  auto* inf = procCTe_v104::BindCteProc104(doc)->CTe()->infCte();
  ChaveAcessoCTe(inf->Id());
  const std::string emissao = DataXmlParaTexto(inf->ide()->dhEmi());
  const std::string toma = inf->ide()->toma03()->toma();
  if (toma == "1")
    inf->exped()->CNPJ();
  else if (toma == "2")
    inf->receb()->CNPJ();
  else if (toma == "3")
    inf->dest()->CNPJ();
  else if (toma == "4")
    inf->ide()->toma4()->CNPJ();
  else
    inf->rem()->CNPJ();
  ValorXml(inf->vPrest()->vTPrest());
  std::vector<TVencimentoLido> v = VencimentosCTe(inf->DOMNode(), inf->ide()->nCT(), emissao);
  Datas(v, 0);
  TextosIcms icms;
  retornaIcmsCTe(inf->imp()->ICMS(), icms);
  NormalizaChaveDePara(TabelaDePara::Icms, icms.Codigo);
  LeRelacionados(inf->rem()->infNF(), inf->rem()->infNFe());
  const xml::Node no = inf->DOMNode();
  TomadorPrimeiraGeracao(no);
  FaturasPrimeiraGeracao(no);
  for (const DocumentoRemetente& d : DocumentosRemetentePrimeiraGeracao(no)) {
    DataDoTexto(d.emissao);
    DocumentoDaChave(d.chave);
  }
  for (const ComponenteCTe& c : ComponentesPrimeiraGeracao(no)) ValorXml(c.valor);
}

// One reading; a refusal of one binding leaves the others to read.
template <class F>
void Tenta(F&& leitura) {
  try {
    leitura();
  } catch (const rtl::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const TVersaoDocumento versao = VersaoDocumento(text);
    for (TChamador c : {TChamador::DialogoXml, TChamador::ListaEntrada,
                        TChamador::ListaEntradaAutomatica, TChamador::PlataformaFrete})
      GeracaoDaVersao(versao, c);
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(text);
    // Every binding of the kind, whatever the version: none may trust what it is handed.
    if (versao.tipo == TTipoDocumento::NFe) {
      Tenta([&] { LeNFe(doc); });
      Tenta([&] { LeNFeAnterior(procNFe_v310::BindNfeProc310(doc)->NFe()->infNFe()); });
      Tenta([&] {
        auto* inf = procNFe_v200::BindNfeProc200(doc)->NFe()->infNFe();
        LeNFeAnterior(inf);
        for (const DuplicataLida& d : DuplicatasPrimeiraGeracao(inf->cobr()->DOMNode()))
          DataDoTexto(d.vencimento);
      });
    } else if (versao.tipo == TTipoDocumento::CTe) {
      Tenta([&] { LeCTe(doc); });
      Tenta([&] { LeCTeSegunda(doc); });
      Tenta([&] { LeCTe104(doc); });
    }
  } catch (const rtl::Exception&) {
  }
  return 0;
}
