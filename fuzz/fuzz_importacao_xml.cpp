// The import window's reading of a supplier document on any text, without the window or the
// database: the version taken from the root, the generation each caller picks, the binding the
// window uses, every conversion of the header, due dates, carrier plan and referenced keys, and
// the readers of each item's tax groups with the DE-PARA keys taken from them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procCTe_v200.h"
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
    if (versao.tipo == TTipoDocumento::NFe)
      LeNFe(doc);
    else if (versao.tipo == TTipoDocumento::CTe)
      LeCTe(doc);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
