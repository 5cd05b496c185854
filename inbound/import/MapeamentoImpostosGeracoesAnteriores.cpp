// The tax-group readers over the NF-e 3.10 and 2.00 and the CT-e 1.04 bindings.
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procNFe_v200.h"
#include "xmlbind/procNFe_v310.h"

namespace importacaoxml {

void retornaIcmsNFe(procNFe_v310::IXMLICMS*, TextosIcms& s) { s = TextosIcms{}; }
void retornaIpi(procNFe_v310::IXMLTIpi*, TextosImposto& s) { s = TextosImposto{}; }
void retornaCofins(procNFe_v310::IXMLCOFINS*, TextosImposto& s) { s = TextosImposto{}; }
void retornaPis(procNFe_v310::IXMLPIS*, TextosImposto& s) { s = TextosImposto{}; }
void retornaIcmsNFe(procNFe_v200::IXMLICMS*, TextosIcms& s) { s = TextosIcms{}; }
void retornaIpi(procNFe_v200::IXMLTIpi*, TextosImposto& s) { s = TextosImposto{}; }
void retornaCofins(procNFe_v200::IXMLCOFINS*, TextosImposto& s) { s = TextosImposto{}; }
void retornaPis(procNFe_v200::IXMLPIS*, TextosImposto& s) { s = TextosImposto{}; }
void retornaIcmsCTe(procCTe_v104::IXMLTImp*, TextosIcms& s) { s = TextosIcms{}; }

}  // namespace importacaoxml
