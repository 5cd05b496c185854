#pragma once
// The CFOP and the ICMS situation of an inbound item, without the window: the two search
// lists, the CFOP's PIS/COFINS credits and its fit with the note's parties, when the DIFAL tab
// is offered, what a change of ICMS situation does to the fiscal books' observation box, and
// the retained ST value. The item window reads its row into these records, calls these and
// writes back what changed. The checks show their own messages (error dialog, OK); database
// errors reach the caller.
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace itementrada {

// A company of this country works with the IVA layout: its CFOPs and ICMS situations are not
// checked.
inline constexpr int kPaisEmpresaIva = 5860;

// What the CFOP checks read of the note.
struct NotaCfopEntrada {
  int ehFrete = 0;  // the category's FRETE: 1 lets any entry CFOP through, whatever the states
  std::string ufEmpresa;
  std::string ufParte;  // the supplier's or client's state, "EX" for a foreign party
  int paisEmpresa = 0;  // CODIGO_PAIS_EMPRESA of the configuration
};

// The CFOP search ("Descrição", "Código"; the code is column 2): the entry CFOPs the note may
// take, by name. A freight note lists them all, otherwise those of the parties' states.
std::string SqlPesquisaCfopEntrada(const NotaCfopEntrada& nota);
// The ICMS situation search ("Descrição", "Código"), also that of the observation's CST.
std::string SqlPesquisaSituacaoIcms();

// The refusal of a CFOP kind ("DE" inside the state, "FE" outside, "EI" abroad) that does not
// fit the note's two states; empty when it fits, for freight notes and for the IVA country.
std::string MensagemTipoCfop(const NotaCfopEntrada& nota, const std::string& tipoNatureza);

// The PIS/COFINS credit base and type of an item, each a code and its description.
struct CreditoCfopEntrada {
  rtl::Variant base, descricaoBase;
  rtl::Variant tipo, descricaoTipo;
};
// The smallest base and the smallest type configured for the CFOP, with their descriptions;
// nothing when the CFOP has neither.
std::optional<CreditoCfopEntrada> BaseCreditoCfop(data::TDatabase& db, double cfop);

// The CFOP fields of the item row.
struct ItemCfopEntrada {
  rtl::Variant cfop;       // CODIGO_NATUREZA_OPERACAO
  rtl::Variant descricao;  // DESCRICAO_NATUREZA_OPERACAO
  CreditoCfopEntrada credito;
};
enum class SaidaCfop {
  Vazia,     // no CFOP: the field is cleared and nothing else happens
  Recusada,  // the clerk was told why; the focus goes back to the CFOP
  Aceita,
};
// The clerk leaves the CFOP that was `cfopAnterior` on entering (0 for none). Outside the IVA
// country the CFOP must be an entry one with a credit base and type configured: a CFOP it
// changed takes both, an unchanged one keeps what the clerk chose and only fills an empty one;
// a CFOP without both clears the four credit fields. Then the CFOP must exist and, but for a
// freight note, fit the states. An accepted CFOP gets its name as description (freight notes
// too, so the label shows the current CFOP).
SaidaCfop SaiCfopItemEntrada(data::TDatabase& db, const NotaCfopEntrada& nota, double cfopAnterior,
                             ItemCfopEntrada& item);

// The DIFAL tab: for CFOPs of another state or abroad (their code begins with 2 or 3), or a
// CT-e that computes the DIFAL.
bool AbaDifalVisivel(const rtl::Variant& cfop, bool cteDifal);

// An ICMS situation as the situation exit reads it.
struct SituacaoIcmsEntrada {
  bool cadastrada = false;
  std::string descricao;       // empty when not registered
  std::string tipoTributacao;  // CODIGO_TIPO_TRIBUTACAO as text, empty when none
  int tipo = 0;                // the same as a number, 0 when none or not a number
};
SituacaoIcmsEntrada ConsultaSituacaoIcms(data::TDatabase& db, const std::string& cst);

// What leaving the ICMS situation does to the box "Imprime na OBS. dos Livros".
struct ObservacaoLivrosNaSaida {
  bool habilitada = false;
  enum class Acao {
    Nada,
    Clique,  // the box's click handler runs: the observation fields follow the box
    Marca,   // the box takes `marcada`
  } acao = Acao::Nada;
  bool marcada = false;
};
// `situacaoNota` the note's letter (closed "F": the box is locked; an empty one is no letter);
// `habilitaCheck` the window's vHabilitaCheck; the old and new situation's tax types as text.
ObservacaoLivrosNaSaida ObservacaoLivrosSaidaSituacao(const std::string& situacaoNota,
                                                      bool habilitaCheck, bool mudou,
                                                      const std::string& situacaoAnterior,
                                                      const std::string& tipoAnterior,
                                                      const std::string& tipoNovo);

// The book-observation fields of the item.
struct ObservacaoLivrosItem {
  rtl::Variant imprime;  // IMPRIME_OBS_LIVROS
  rtl::Variant cst;      // IMPRIME_OBS_CST_ICMS_NOTA
  rtl::Variant aliquota, aliquotaReducao, base, valor;
};
// The observation switched off: nothing to print, no CST, the four numbers 0.
void LimpaObservacaoLivros(ObservacaoLivrosItem& obs);

// Formats 1 and 2 of FORMATO_ICMS_ST_RETIDO carry the retained value as the item's ST value.
bool StRetidoEhValorSt(const rtl::Variant& formato);
// The ST-retention formats of the combo: an empty entry, then the view's rows.
std::string SqlFormatoIcmsStRetido();

}  // namespace itementrada
