// The CT-e binding (layout 2.00, which also binds the 3.00 and 4.00 roots) on any document
// text: loaded, bound as cteProc, the members the inbound import reads, every node walked, one
// value written back and the document saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/PercorreXmlBind.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procCTe_v200.h"

namespace {

using namespace procCTe_v200;

void ReadLikeTheImport(IXMLCteProc* proc) {
  proc->versao();
  IXMLInfCte* inf = proc->CTe()->infCte();
  inf->Id();
  inf->ide()->nCT();
  inf->ide()->serie();
  inf->ide()->dhEmi();
  inf->ide()->cMunIni();
  inf->ide()->cMunFim();
  inf->ide()->UFIni();
  inf->ide()->UFFim();
  inf->emit()->CNPJ();
  inf->dest()->CNPJ();
  inf->dest()->CPF();
  inf->vPrest()->vTPrest();
  for (int i = 0; i < inf->vPrest()->Comp()->Count(); ++i) inf->vPrest()->Comp()->Items(i)->vComp();
  IXMLInfDoc* docs = inf->infCTeNorm()->infDoc();
  for (int i = 0; i < docs->infNFe()->Count(); ++i) docs->infNFe()->Items(i)->chave();
  inf->infCTeNorm()->cobr()->fat()->vOrig();
  inf->infCteComp()->chave();
  proc->protCTe()->infProt()->chCTe();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(text);
    IXMLCteProc* proc = BindCteProc200(doc);
    try {
      ReadLikeTheImport(proc);
    } catch (const rtl::Exception&) {
    }
    fuzzxml::Walk(proc);
    proc->CTe()->infCte()->ide()->Set_nCT("1");
    xmlbind::TXMLDocument again;
    again.LoadFromXML(doc.SaveToXML(true));
  } catch (const rtl::Exception&) {
  }
  return 0;
}
