#pragma once
// Reading the document-manager server's answers and the window's mode names: status texts,
// configuration lines, consultation lines, the expired-certificate phrase, the paralysed
// service, the XML cut out of an answer, and the emission forms behind the mode box's entries.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/services/RetornoManager.h"
#include "platform/rtl/Exceptions.h"

// The server refused an operation: its answer carried "EXCEPTION". The message is the
// exception's class name, one blank and the server's text.
class EManagerEdoc : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// True when the answer holds "EXCEPTION" in any letter case.
bool validaExceptionSemRetornarExcecao(const std::string& resposta);
// Raises EManagerEdoc for an "EXCEPTION" answer: the text through the first delimiter is
// dropped, the text up to the next one is the class, the rest the message.
void validaException(const std::string& resposta, const std::string& delimitador);

// The emission form chosen in a mode box.
struct TFormaEmissao {
  std::int16_t codigo = 1;
  std::string descricao = "Normal";
  std::string MotivoContingencia;
};

// Entries of the NF-e mode box, in order.
enum TModoNFe { mnNormal = 0, mnFSDA = 1, mnSVC = 2, mnEPEC = 3 };

// The NF-e emission form of the box's entry, read by its text: "FS-DA" (also when it carries
// " (Desabilitado)"), "SVC-AN", "SVC-RS" and "EPEC"; else normal. The in-process list has no
// FS-DA entry, so the entry's position tells nothing.
TFormaEmissao FormaEmissaoNFe(int indice, const std::string& texto);
// The mode's name as the server takes it: "FS-DA" -> "FSDA", "SVC-AN" -> "SVCAN",
// "SVC-RS" -> "SVCRS"; others unchanged.
std::string NomeModoServidor(const std::string& nome);
// The entry of the NF-e box for a mode word of the server ("Normal", "FSDA" or "FS",
// "SVCAN" or "SVCRS", "EPEC", in any case); -1 for any other word.
int IndiceModoNFe(const std::string& modo);

// What a status answer says (AMBIENTE=, MODOATUAL=, SCAN=, NORMAL= and [Estatística], in
// this order); each text cleaned of "|" and ";". The service texts skip the four characters
// after their key (the server's status code and a separator).
struct TStatusServico {
  std::string Ambiente, Modo, Scan, Sefaz;
};
TStatusServico LerStatusServico(const std::string& resposta);

// What the window reads of the server's NF-e or NFC-e status by its fixed markers: the texts
// after "AMBIENTE=", "MODOATUAL=" (as a mode code), and after "SCAN=" and "NORMAL=" with the 13
// characters that follow each marker skipped; "|" and ";" become blanks.
struct TStatusNFCe {
  std::string Ambiente;
  std::string SitScan;
  std::string SitSefaz;
  int Modo = 0;  // 0 Normal, 1 FSDA or FS, 2 DPEC, 3 SCAN, 4 SVCAN or EPEC, 5 SVCRS
};
TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno);
// The NFC-e status text: "AMBIENTE=" up to "MODOATUAL", the mode ("Normal" 0, "FSDA" or "FS"
// 1, "DPEC" 2, "SCAN" 3, any other leaves 0) up to "NORMAL=", then after "SCAN=" and after
// "NORMAL=" (each with the 4 characters that follow it) the two situations. A missing marker
// cuts at the text's start.
TStatusNFCe ValidarStatusNFCe(const std::string& retorno);

// The value of a name among name=value lines (names in any case); empty when absent.
std::string ValorConfiguracao(const std::string& resposta, const std::string& nome);

// The non-empty trimmed pieces of a text cut at ";" (contingency reasons, printers).
std::vector<std::string> ItensPontoEVirgula(const std::string& texto);

// "Atenção! " and the 43 characters from "CERTIFICADO VENCIDO EM" (any case) on, when the
// answer reports an expired certificate.
std::optional<std::string> MensagemCertificadoVencido(const std::string& resposta);

// The authority's service paused: code 108 for a moment, 109 with no forecast; both need the
// word "PARALISADO" in any case.
enum class TParalisacao { Nenhuma, Momentanea, SemPrevisao };
TParalisacao ServicoParalisado(const std::string& resposta);

// The XML of an answer: its first 9 characters dropped, then up to and including the first
// closing tag. Without the tag only as many characters as the tag has, less one, are left
// (15 for "</procEventoCTe>"), as the server windows always cut it.
std::string ExtraiXML(const std::string& resposta, const std::string& tagFinal);
std::string ExtraiXMLCancelamentoCTe(const std::string& resposta);

// The document of an answer that carries a processed XML ("XMLPROC= <nfeProc ...>"): the
// server's header before the first "<" dropped, nothing kept after the root's first closing
// tag. Nothing when the answer holds no whole, well-formed document with that root (a cut or
// foreign answer), so such a text is never stored as the document's XML.
std::optional<std::string> DocumentoProcessado(const std::string& resposta,
                                               const std::string& raiz);

// The document the server exports at an address (an NFS-e's XML): from its first "<" to its last
// ">", as the server gave it, when that reads as one document; nothing otherwise.
std::optional<std::string> DocumentoExportado(const std::string& conteudo);
// Whether an address (already resolved against the server) is on the company's server: its
// origin, then a "/".
bool EnderecoDoManager(const std::string& endereco, const std::string& origem);

// What a consultation line says before it is read: its access key (the second field at "|",
// 44 digits) and its situation word (the fifth field at the delimiter). `legivel` when both
// fields are there; a line cut short or a foreign text is not.
struct TLinhaRetorno {
  bool legivel = false;
  std::string chave;
  std::string situacao;
};
TLinhaRetorno ExaminaLinhaRetorno(const std::string& linha, const std::string& delimitador);

// A text of the server as it may go into the progress log: control characters and broken
// UTF-8 as blanks, at most `limite` characters, "..." where it was cut.
std::string TextoServidorParaLog(const std::string& texto, size_t limite = 1000);

// One consultation line (nprotenvio, chave, cstat, xmotivo, situacao, envemail, email,
// dtCancelamento, dtAutorizacao, nnf, serie, nprotcanc, xmldestinatario) with the situation
// words turned into letters and the descriptions that mean "still processing" into P.
TRetornoManager LerLinhaConsulta(const std::string& linha, const std::string& delimitador,
                                 double idDocumento);

// The contingency reading of a coupon or invoice line already read: whether it marks a
// registration in contingency for the form, and the record built from it.
TRetornoManager AjustaRetornoContingencia(const TRetornoManager& lido, const std::string& linha,
                                          const std::string& formaEmissao, bool nfe,
                                          double idDocumento);

// The answer to a synchronisation of the documents addressed to the company ("Documento=dfe"
// sent to nfe/envia), by its status code followed by the delimiter: 138 more documents wait,
// 137 nothing more to fetch, 656 refused for overuse; any other answer is shown as it came
// (an authentication exception without its prefix, or an exception written with the
// delimiter as its message alone, else each delimiter a line break).
enum class TSincronismoDFe { MaisDocumentos, Concluido, ConsumoIndevido, Outro };
TSincronismoDFe LerRespostaSincronismo(const std::string& resposta,
                                       const std::string& delimitador);
std::string TextoRespostaSincronismo(const std::string& resposta, const std::string& delimitador);
