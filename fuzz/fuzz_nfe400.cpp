// The NF-e 4.00 binding on any document text: loaded, bound as nfeProc, every
// node reached through the typed views read, one value written back and the
// document saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/PercorreXmlBind.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace procNFe_v400;

// The members the inbound import reads.
void ReadLikeTheImport(IXMLTNfeProc* proc) {
  proc->versao();
  IXMLInfNFe* inf = proc->NFe()->infNFe();
  inf->Id();
  inf->ide()->mod();
  inf->ide()->nNF();
  inf->ide()->dhEmi();
  for (int i = 0; i < inf->ide()->NFref()->Count(); ++i) inf->ide()->NFref()->Items(i)->refNFe();
  inf->emit()->CNPJ();
  inf->emit()->enderEmit()->UF();
  inf->dest()->CNPJ();
  inf->total()->ICMSTot()->vNF();
  inf->transp()->modFrete();
  for (int i = 0; i < inf->transp()->vol()->Count(); ++i) inf->transp()->vol()->Items(i)->pesoB();
  for (int i = 0; i < inf->det()->Count(); ++i) {
    IXMLDet* det = inf->det()->Items(i);
    det->nItem();
    det->prod()->cProd();
    det->prod()->qCom();
    det->prod()->vProd();
  }
  proc->protNFe()->infProt()->chNFe();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(text);
    IXMLTNfeProc* proc = BindNfeProc400(doc);
    try {
      ReadLikeTheImport(proc);
    } catch (const rtl::Exception&) {
    }
    fuzzxml::Walk(proc);
    proc->NFe()->infNFe()->ide()->Set_nNF("1");
    xmlbind::TXMLDocument again;
    again.LoadFromXML(doc.SaveToXML(true));
  } catch (const rtl::Exception&) {
  }
  return 0;
}
