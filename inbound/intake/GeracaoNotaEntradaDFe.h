#pragma once
// What "&Gerar Nota Entrada" needs without the window: the authority's answer read as a
// situation, the state codes, the layout of a stored document, the marks it leaves on the
// addressed document's row, the downloaded XML kept, and the row taken by one clerk at a time.
#include <string>

namespace data {
class TDatabase;
}

namespace geracaodfe {

// "AUTORIZADA" for "A", "CANCELADA" for "C", "DENEGADA" for "G"; empty for any other letter,
// which is no denial: the authority only could not answer (no document, too many requests).
std::string DescricaoSituacaoSefaz(const std::string& letra);
// The situation an authority status speaks of: the letter's, and a denial for the statuses
// that deny the use of the document; empty when the status says neither.
std::string SituacaoDoStatus(int cStat);
// The status code of an answer as a number; 0 when it is none. A cancellation the
// distribution reports (653) reads as the cancelled status 3.
int StatusDaResposta(const std::string& cStat);

// ZELTA_MAT.ESTADO: the state of an authority code ("43" -> "RS") and back ("RS" -> "43");
// empty when there is none.
std::string UFPorCodigoOrgao(data::TDatabase& db, const std::string& codigo);
std::string CodigoOrgaoPorUF(data::TDatabase& db, const std::string& uf);

// The layout of a stored document of that kind ("NFE", "CTE"), read from its root by the
// import's one version routine: an NF-e's nfeProc or a CT-e's cteProc and its versao; a CT-e
// whose root is a transport-value guide (GTVeProc) is no CT-e. A DOCTYPE, an oversized or a
// malformed text raises in Portuguese.
struct TVersaoDFe {
  std::string versao;  // empty when the root is not of that kind
  bool gtve = false;
};
TVersaoDFe VersaoDFe(const std::string& xml, const std::string& especie);
// The digits of the CNPJ of a stored CT-e's service taker (by its ide/toma3 or toma4); empty
// when the text names none.
std::string CnpjTomadorCTe(const std::string& xml);
// The layouts the note generation takes: NF-e 4.00, CT-e 3.00 and 4.00.
bool VersaoAceita(const std::string& versao, const std::string& especie);

// The row's marks: cancelled at the authority; a GTVe, invalid and left out of the tab; the
// XML downloaded (the NF-e's with its note).
void MarcaCancelada(data::TDatabase& db, double idLinha);
void MarcaGTVe(data::TDatabase& db, double idLinha);
void MarcaBaixada(data::TDatabase& db, double idLinha, const std::string& especie);
// The downloaded XML kept under the key for the row, in one transaction with its mark.
void GuardaXmlBaixado(data::TDatabase& db, const std::string& chave, double idLinha,
                      const std::string& especie, const std::string& xml);

// One clerk at a time turns a row into a note: the row is taken in one statement that commits
// by itself, and freed when the generation ends. A row left taken by a workstation that died
// is free again after half a day.
class TReservaLinha {
 public:
  TReservaLinha(data::TDatabase& db, double idLinha);
  ~TReservaLinha();
  TReservaLinha(const TReservaLinha&) = delete;
  TReservaLinha& operator=(const TReservaLinha&) = delete;
  bool Tomada() const { return tomada_; }

 private:
  data::TDatabase& db_;
  double id_;
  std::string marca_;
  bool tomada_ = false;
};
inline const char* kLinhaEmUso =
    "Este documento já está sendo importado em outra estação. Chave de acesso: ";

}  // namespace geracaodfe
