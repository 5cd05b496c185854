#pragma once
// How a document reaches the import window: the window created and filled as every caller
// fills it, the checks an NF-e's callers make before showing it, and the opening the host's
// window menu offers a clerk (an XML file chosen on the workstation).
#include <optional>
#include <string>

#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/rtl/Exceptions.h"

namespace vcl {
class TComponent;
}
namespace data {
class TDatabase;
}
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace importacaoxml {

// A supplier's document that is not as its issuer signed it, with the clerk's text.
class EDocumentoRecusado : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};
// The document of that kind ("NFE" or "CTE") as the authority authorised it: the access key of
// its infNFe/infCte passes its check digit, and the issuer's signature over that element
// verifies against the certificate it carries (an authorised document is always signed).
// Raises EDocumentoRecusado otherwise.
void ConfereAutenticidade(const std::string& xml, const std::string& especie);

// The window of the generation created with that owner, the XML loaded into its document, the
// company, its state, the key and the kind ("NFE" or "CTE") set and ExecutaWS run. The first
// generation reads the company and the kind of the XML-import dialog that opens it
// (F_Dados_XML_Novo, set by the caller for the window's life; without one it raises) and takes
// an NF-e's trimmed key through ChaveNFe. A document ConfereAutenticidade refuses opens no
// window; one the binding refuses frees the window; both raise.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* CriaJanelaImportacao(
    vcl::TComponent* dono, const std::string& xml, double empresa, const std::string& ufEmpresa,
    const std::string& chave, const std::string& especie, TGeracao geracao = TGeracao::Terceira);

// What the NF-e's callers refuse, in the order they check it.
enum class TRecusa { Nenhuma, ChaveDuplicada, DestinatarioOutraEmpresa, FornecedorNaoCadastrado };
struct TConferencia {
  TRecusa recusa = TRecusa::Nenhuma;
  std::string documento;    // the note already booked with the key
  std::string dataEntrada;  // and its entry date, dd/mm/yyyy
  double fornecedor = 0;    // the issuer's supplier code when none refuses
};
// A key already booked for the company; a destination other than the company's CNPJ in the
// production environment; an issuer that is not a registered supplier.
TConferencia ConfereNFe(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& janela, double empresa,
                        const std::string& chave);
// The same over the destination and issuer as read (the first generation hands the destination
// to the dialog, not to its own field).
TConferencia ConfereNFe(const std::string& cnpjDestinatario, const std::string& cnpjEmitente,
                        double empresa, const std::string& chave);
// The note the company already booked with the key, as a refusal; none when there is none.
std::optional<TConferencia> NotaComChave(data::TDatabase& db, double empresa,
                                         const std::string& chave);
// The duplicate-key text the callers begin with ("...Documento: N\rData de Entrada: D").
std::string TextoChaveDuplicada(const TConferencia& c);

// The host's menu entry: the clerk picks a supplier's XML file; it opens for the session's
// company in the generation its version names (NF-e 4.00 and CT-e 3.00/4.00 the newest, NF-e
// 3.10 and CT-e 2.00 the second, NF-e 2.00 and CT-e 1.04 the first, which reads the menu as its
// XML-import dialog), an NF-e after its checks; any other document is refused with a message.
void AbreImportacaoXml(vcl::TComponent* dono);

}  // namespace importacaoxml
