#pragma once
// The documents addressed to the company without the window: which legend colour a row takes,
// the texts of the manifestation events, the document-manager server's parameters checked
// before a manifestation, the history of the events the authority registered and the mark of
// documents whose import is ignored.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace destinados {

// The legend of the tab, in the order it is drawn.
enum class TLegenda { Nenhuma, Pendente, Manifestado, ManifestadoConfirmado, Desconhecimento, XmlBaixado };
struct TItemLegenda {
  TLegenda Legenda;
  const char* Nome;  // the label's component name
  const char* Texto;  // what the clerk reads
};
inline constexpr TItemLegenda kLegenda[] = {
    {TLegenda::Pendente, "lblPendente", "Pendente"},
    {TLegenda::Manifestado, "lblManifestado", "Manifestado"},
    {TLegenda::ManifestadoConfirmado, "lblManifestadoConfirmado", "Manifestado e Confirmado"},
    {TLegenda::Desconhecimento, "lblManifestadoDesconhecimento",
     "Manifestado - Desconhecimento ou Operação não realizada"},
    {TLegenda::XmlBaixado, "lblXmlBaixado", "XML Baixado"},
};

// What the row's drawing looks at.
struct TEstadoLinha {
  std::string Situacao;    // situacao_nfe
  std::string MDe;         // "Não", "Sim", "Sim/Confirmado"
  std::string XML;         // "Sim"/"Não"
  std::string Cadastrado;  // always "Não" in this list
  std::string Evento;      // code of the key's last event
  std::string Ciencia;     // cienciaoperacao_confirmada
};
struct TAparencia {
  bool Riscada = false;  // not authorised: struck out, no colour
  TLegenda Legenda = TLegenda::Nenhuma;
};
TAparencia AparenciaLinha(const TEstadoLinha& linha);

// The emitter of a stored CT-e (cteProc/CTe/infCte in the CT-e namespace): empty fields when
// the text is no CT-e or cannot be read.
struct TEmitenteCTe {
  std::string Cnpj, Nome, ValorPrestacao;
};
TEmitenteCTe LeEmitenteCTe(const std::string& xml);

// The description of an event code; "CX" only where the disagreement's cancellation is shown.
// Empty for an unknown code.
std::string DescricaoEvento(const std::string& codigo, bool comCancelamento);

// The events of the manifestation dialog, in the box's order.
inline constexpr const char* kConhecimento = "Conhecimento da Operação";
inline constexpr const char* kConfirmacao = "Confirmação da Operação";
inline constexpr const char* kDesconhecimento = "Desconhecimento da Operação";
inline constexpr const char* kNaoRealizada = "Operação não realizada";
inline constexpr const char* kDesacordo = "Desacordo";
inline constexpr const char* kCancelamentoDesacordo = "Cancelamento Desacordo";
inline constexpr const char* kEventos[] = {kConhecimento, kConfirmacao, kDesconhecimento,
                                           kNaoRealizada, kDesacordo,   kCancelamentoDesacordo};
// The kit's number of an NF-e event of the box (1 to 4); 0 for the CT-e ones.
int NumeroEventoNFe(const std::string& evento);

// The document-manager server's parameters of the company (the password only as present or
// not: it is never read back in the clear here).
struct TParametrosEdoc {
  std::string Host, Porta, Grupo, Usuario, Delimitador;
  bool SenhaConfigurada = false;
  std::string Cnpj;  // digits only
  std::string Fuso, Uf;
};
TParametrosEdoc LeParametrosEdoc(data::TDataSet& q);
// One red line per missing value, in the order the clerk fixes them.
std::vector<std::string> FaltasParametrosEdoc(const TParametrosEdoc& p);
std::string TextoHostNaoConfigurado(const std::string& cnpj);
// The server's address: "http://host:port", or "host:port" when the host names its scheme.
std::string EnderecoEdoc(const std::string& host, const std::string& porta);

// The database's current date and time as the events carry it ("yyyy-mm-ddThh:mm:ss").
std::string DataHoraEvento(data::TDatabase& db);

// The key's last registered event (empty code when none).
struct TUltimoEvento {
  std::string Evento;
  std::string Protocolo;
};
TUltimoEvento UltimoEvento(data::TDatabase& db, const std::string& chave);

// One event the authority registered: the history row with the raw answer.
void RegistraManifesto(data::TDatabase& db, const std::string& chave, const std::string& evento,
                       const std::string& retorno, const std::string& protocolo = "");
// An event the authority already had (a duplicate): its history row only when the history has
// none of that key and event; false when it had one, nothing written.
bool RegistraManifestoDuplicado(data::TDatabase& db, const std::string& chave,
                                const std::string& evento, const std::string& retorno,
                                const std::string& protocolo = "");

// Marks (or unmarks) the import of a document as ignored; false when another clerk already
// did, nothing changed.
bool MarcaImportacaoIgnorada(data::TDatabase& db, double idMdeConsultaRetorno, bool ignorar);
inline constexpr const char* kDocumentoAlterado =
    "O documento foi alterado por outro usuário. Pesquise novamente.";

}  // namespace destinados
