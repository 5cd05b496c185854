// The tax-group readers over the NF-e 3.10 and 2.00 and the CT-e 1.04 bindings.
#include "inbound/import/LeitoresImpostosXml.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procNFe_v200.h"
#include "xmlbind/procNFe_v310.h"

namespace importacaoxml {

using leitores::TReducoes;

void retornaIcmsNFe(procNFe_v310::IXMLICMS* icms, TextosIcms& s) {
  leitores::IcmsNFe<TReducoes::Ignoradas>(icms, s);
}
void retornaIpi(procNFe_v310::IXMLTIpi* ipi, TextosImposto& s) {
  leitores::Ipi(ipi, s);
}
void retornaCofins(procNFe_v310::IXMLCOFINS* cofins, TextosImposto& s) {
  leitores::Cofins(cofins, s);
}
void retornaPis(procNFe_v310::IXMLPIS* pis, TextosImposto& s) {
  leitores::Pis(pis, s);
}

void retornaIcmsNFe(procNFe_v200::IXMLICMS* icms, TextosIcms& s) {
  leitores::IcmsNFe<TReducoes::Ignoradas>(icms, s);
}
void retornaIpi(procNFe_v200::IXMLIPI* ipi, TextosImposto& s) {
  leitores::Ipi(ipi, s);
}
void retornaCofins(procNFe_v200::IXMLCOFINS* cofins, TextosImposto& s) {
  leitores::Cofins(cofins, s);
}
void retornaPis(procNFe_v200::IXMLPIS* pis, TextosImposto& s) {
  leitores::Pis(pis, s);
}

void retornaIcmsCTe(procCTe_v104::IXMLTImp* icms, TextosIcms& s) {
  leitores::IcmsCTe(icms, s);
}

}  // namespace importacaoxml
