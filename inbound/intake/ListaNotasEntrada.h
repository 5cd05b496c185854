#pragma once
// What the inbound-note list asks the database: the statements of its three lists, with the
// marker the search condition replaces, and the search condition itself, built from the field,
// the operator and the typed content. The content is always bound, never written into the
// statement.
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace notaentrada {

enum class TAba { Notas, ImportacaoXML, MultiCte };

// The search fields of ComboCampo, in its order.
enum TCampo { cpDocumento, cpChaveAcesso, cpCodigoEmitente, cpCnpjEmitente, cpNomeEmitente };
inline constexpr const char* kCampos[] = {"Documento", "Chave de Acesso", "Código Emitente",
                                          "CPF/CNPJ Emitente", "Nome Emitente"};
inline constexpr const char* kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                              "<=",       ">",        ">=",         "<>"};
inline constexpr int kOperadorIgual = 3;
inline constexpr int kOperadorContendo = 0;

// The line of each list's statement that the search condition replaces.
inline constexpr const char* kMarcadorFiltro = " /*FILTRO*/";
// The bind of the typed content.
inline constexpr const char* kParametroConteudo = "CONTEUDO_PESQUISA";

// The statements of the three lists. The notes' list has three optional fragments, switched
// before every open: EMPRESA (one company; off for "<Todas>", code 0), CHAVE (one note; on
// only for a key other than 0) and DATA (the entry period; off for a key other than 0 and when
// ELIMINAR_FILTRO_DATA is 1). A fragment switched off is no condition at all, so the company
// and the period always reach the index. Their parameters are read in the select list as well
// (WP_ columns), so they outlive a fragment switched off.
std::string SqlNotasEntrada();
std::string SqlImportacaoXML();
std::string SqlMultiCte();

// The search condition of a field and operator over a tab's column: " AND <column>
// <comparison> :CONTEUDO_PESQUISA" and the value to bind. `Valido` is false when the content
// does not fit the field (letters where a number is asked); an empty content gives no
// condition (empty text).
struct TCondicao {
  bool Valido = true;
  std::string Texto;
  rtl::Variant Valor;
};
TCondicao CondicaoPesquisa(TAba aba, int campo, const std::string& operador,
                           const std::string& conteudo);

// The column a field is compared with in a tab's list.
std::string ColunaPesquisa(TAba aba, int campo);

// The message of a content that does not fit the field.
std::string MensagemConteudoInvalido(int campo);

// A period typed in a date box: an empty or invalid date counts as `hoje`.
rtl::TDateTime DataDoPeriodo(rtl::TDateTime digitada, rtl::TDateTime hoje);

}  // namespace notaentrada
