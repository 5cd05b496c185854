#pragma once
// The supplier documents a clerk opens in the XML import window on the demo, written beside the
// demo database: NF-e 4.00 of the demo's supplier FRIGOMAQ to company 1 (an ordinary purchase in
// three instalments; in one each, one whose products the supplier codes apart from ours, one in
// a unit the company does not use, one with GTIN barcodes) and a CT-e 3.00 of the demo's carrier for the freight of
// the first; and, for the older import windows, an NF-e 3.10 and 2.00 of the supplier and a
// CT-e 2.00 and 1.04 of the carrier. Each is authorised, keyed with its check digit and signed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace hostdb {

// One product of an NF-e; quantity in whole units, price in cents.
struct TItemXmlDemo {
  std::string codigo;  // the supplier's cProd
  std::string gtin;    // empty: "SEM GTIN"
  std::string descricao;
  std::string unidade;
  std::int64_t quantidade = 1;
  std::int64_t unitarioCentavos = 0;
};
struct TDupXmlDemo {
  std::string numero;
  rtl::TDateTime vencimento;
  std::int64_t valorCentavos = 0;
};

// An NF-e of the demo's supplier to company 1 (layout 4.00, 3.10 or 2.00); its total is its
// items' sum.
struct TNFeXmlDemo {
  std::string versao = "4.00";
  std::int64_t numero = 0;
  rtl::TDateTime emissao;
  std::vector<TItemXmlDemo> itens;
  std::vector<TDupXmlDemo> dups;  // none: no cobr
  std::string Chave() const;
  std::int64_t TotalCentavos() const;
  std::string Texto() const;  // unsigned
  std::string Xml() const;    // signed
};

// A CT-e of the demo's carrier to company 1 (layout 3.00, 2.00 or 1.04), with one fat of its
// whole value.
struct TCTeXmlDemo {
  std::string versao = "3.00";
  std::int64_t numero = 0;
  rtl::TDateTime emissao;
  std::int64_t valorCentavos = 0;
  std::vector<std::string> chavesNFe;  // the documents it carried
  std::string Chave() const;
  std::string Texto() const;  // unsigned
  std::string Xml() const;    // signed
};

// The document as its issuer signs it: its infNFe or infCte signed (XML-DSig, the certificate
// in the signature) by the demo issuers' throw-away certificate, made once per process.
std::string AssinaDocumentoFornecedorDemo(const std::string& xml);

// "1234" cents as "12.34".
std::string DecimalXmlDemo(std::int64_t centavos);
// A GTIN-13 of a 12-digit base with its check digit.
std::string GtinComDigito(const std::string& base12);

// The folder the files go in, under the demo database's folder.
inline constexpr const char* kPastaXmlImportacaoDemo = "importacao-xml";
struct TArquivoXmlDemo {
  std::string arquivo;  // the file's name in the folder
  std::string chave;
  std::int64_t numero = 0;
};
// Writes the five documents, emitted a few days before `hoje`, into
// `pasta`/importacao-xml (made when absent) and tells what it wrote, in the README's order.
std::vector<TArquivoXmlDemo> EscreveXmlsImportacaoDemo(const std::string& pasta,
                                                       rtl::TDateTime hoje);
// The same for the four documents of the older layouts (NF-e 3.10 and 2.00, CT-e 2.00 and
// 1.04), in the README's order.
std::vector<TArquivoXmlDemo> EscreveXmlsGeracoesAnterioresDemo(const std::string& pasta,
                                                               rtl::TDateTime hoje);

}  // namespace hostdb
