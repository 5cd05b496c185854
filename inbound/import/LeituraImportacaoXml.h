#pragma once
// Reading a supplier's NF-e or CT-e into the import window: which window generation takes the
// document, and the conversions of its texts that need no database. The window's reading
// (CarregaDadosNotaFiscal) and the writing of the referenced documents are defined in
// LeituraImportacaoXml.cpp on the window itself.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/xml/XmlDom.h"

namespace importacaoxml {

enum class TTipoDocumento { Desconhecido, NFe, CTe };
// The import window's generations, newest last; Nenhuma: no window takes the document.
enum class TGeracao { Nenhuma, Primeira, Segunda, Terceira };
// Who hands the document over: the XML-import dialog, the intake list's rows of documents
// addressed to the company (interactive or a freight-platform CT-e), the freight-platform
// window.
enum class TChamador { DialogoXml, ListaEntrada, ListaEntradaAutomatica, PlataformaFrete };

struct TVersaoDocumento {
  TTipoDocumento tipo = TTipoDocumento::Desconhecido;
  std::string versao;  // the root's own versao attribute
};

// The document's kind and layout version, from its root element (nfeProc, cteProc) and that
// element's own versao attribute, never from a text search. The text is parsed through the XML
// layer: a DOCTYPE, a text over the size limit or a malformed one raises with a Portuguese
// message.
TVersaoDocumento VersaoDocumento(const std::string& texto);
// What the clerk is told of a document the XML layer refused.
std::string MensagemXmlInvalido(const xml::EDOMParseError& e);
// The generation that takes the document from that caller; Nenhuma when the caller refuses it.
TGeracao GeracaoDaVersao(const TVersaoDocumento& versao, TChamador chamador);

// Walking the document by local names: the first child element of that name (null when
// none), an element's text (empty when absent), a path of children, and the element of that
// name with every following sibling element.
xml::Node NoFilho(xml::Node no, std::string_view nome);
std::string TextoDoNo(xml::Node no);
xml::Node NoDoCaminho(xml::Node no, std::initializer_list<std::string_view> nomes);
std::vector<xml::Node> NoEIrmaos(xml::Node pai, std::string_view nome);

// "yyyy-mm-dd..." as "dd/mm/yyyy" (characters 9-10, 6-7 and 1-4); an empty date gives "//".
std::string DataXmlParaTexto(const std::string& dataXml);
// The note's total as the reading takes it: every "," and "." removed, the last two digits the
// decimals ("1250.00" is 1250).
double ValorSemSeparadores(const std::string& texto);
// A decimal of the XML, always with "." whatever the workstation's format; empty when the text
// is empty or not a number.
std::optional<double> ValorXml(const std::string& texto);
// The document's total as the clerk reads it beside the grids ("1601.60" shows "1.601,60"); a
// text that is no number is shown as the document wrote it.
std::string ValorXmlExibido(const std::string& texto);
// A CT-e's Id: the 44 digits without the "CTe" prefix when 47 characters long, else unchanged.
std::string ChaveAcessoCTe(const std::string& id);
// "dd/mm/yyyy" as a date; empty when the text is no valid date.
std::optional<rtl::TDateTime> DataDoTexto(const std::string& ddmmyyyy);

// What a referenced key says of its document when no note of the company has it.
struct TDocumentoDaChave {
  std::string serie;   // characters 23-25
  std::string numero;  // characters 26-34
  std::string modelo;  // characters 21-22
};
TDocumentoDaChave DocumentoDaChave(const std::string& chave);

// One due date read from the document: number, date (dd/mm/yyyy) and value (none when the
// document gave no value).
struct TVencimentoLido {
  std::string numero;
  std::string vencimento;
  std::optional<double> valor;
};
// Takes the advances' total off the due dates once, the earliest due dates first (the order of
// the document among equal dates), so that they add up to the note less the advances. A due
// date that the advances pay whole is left out; those without value are kept as they are.
void DescontaAdiantamentos(std::vector<TVencimentoLido>& vencimentos, double adiantamentos);

// The NF-e's due dates as the document gives them: each dup of cobr from the first one on.
std::vector<TVencimentoLido> VencimentosNFe(xml::Node cobr);
// The CT-e's bill: one due date per fat of infCTeNorm/cobr from the first one on, worth its vOrig
// or, without one, the first component's vComp; each with the CT-e's number and emission date.
std::vector<TVencimentoLido> VencimentosCTe(xml::Node infCte, const std::string& numero,
                                            const std::string& emissao);

// A key the CT-e refers to and the kind of its document: every infNFe of infCTeNorm/infDoc
// ("NFe"), then the complemented CT-e of infCteComp ("CTe").
struct TChaveReferenciada {
  std::string chave;
  std::string especie;
};
std::vector<TChaveReferenciada> ChavesReferenciadas(xml::Node infCte);

// One row of a carrier's instalment plan, in the order of NUMERO.
struct TParcelaPlano {
  int numero = 0;
  double percentual = 0;
  int diasVencimento = 0;
  std::string criterio;  // CRITERIO_APROVACAO_PARCELAS
  int ultimaParcela = 0;
};
struct TParcelaGerada {
  double valor = 0;
  int diasVencimento = 0;
  int aprovado = 0;
};
// The plan's instalments of base: each its share rounded to 2 decimals, the last one the
// remainder under criterion "S"; those of 0 or less are left out.
std::vector<TParcelaGerada> ParcelasDoPlano(double base, const std::vector<TParcelaPlano>& plano);

// The emitter's classification texts.
std::string DescricaoNaturezaEstabelecimento(int valor);
std::string DescricaoEnquadramentoFornecedor(int valor);
std::string DescricaoEnquadramentoCliente(int valor);

}  // namespace importacaoxml
