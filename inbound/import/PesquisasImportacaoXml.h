#pragma once
// The look-up lists of the XML import's grids, without the window: for each numbered kind the
// statement the shared look-up dialog shows, built from what the window holds, and the runner
// that shows it and hands back the chosen code. Everything taken from the window reaches the
// database as a bound value; the statements' text is fixed for each kind.
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/rtl/Variant.h"

namespace importacaoxml {

enum TipoPesquisa {
  psMaterial = 0,       // ProdutoPara
  psCfop = 1,           // CfopPara
  psIcms = 2,           // IcmsPara
  psIpi = 3,            // IpiPara
  psCofins = 4,         // CofinsPara
  psAlmoxarifado = 5,   // CodigoAlmoxarifado
  psFornecedor = 6,     // RxMTitulos.Fornecedor
  psUnidade = 7,        // UnidadeMaterial
  psContaContabil = 8,  // RxMDistribuicaoCusto.CodigoContaContabil
  psObjetoCusto = 9,    // RxMDistribuicaoCusto.CodigoObjetoCusto
  psNotaRemessa = 10,   // NotaRemessa
};

// What the lists read of the window: its header state, the current item row and the current
// distribution row.
struct ContextoPesquisa {
  double CodigoEmpresa = 0;
  std::string CNPJEmitente;
  std::string UfDestinatario;    // the company's state
  std::string TipoDocumentoXML;  // "NFe" or "CTe"
  double codigo_fornecedor = 0;  // the supplier the caller found
  int vPermiteTrasporteInterestadual = 0;
  std::string categoriaEntrada;           // the category edit's text
  std::vector<std::string> ordensCompra;  // Memo_OrdemCompra's lines, "year/number"
  int solicita_boletim_ocorrencia = 0;
  double idBoletimOcorrencia = 0;  // ID_BOLETIM_OCORRENCIA_DEV of RxMemoryBO's current row
  std::string CfopDe;              // the current item's
  std::string ProdutoPara;
  double CodigoContaContabil = 0;  // the current distribution row's
};

// A list as the look-up dialog takes it.
struct ListaPesquisa {
  std::string sql;
  data::TParams parametros;
  int colunaPadrao = 2;  // 1-based
};

// The first digit of a CFOP read as a number: "5102" gives 5, an empty or unreadable one 0.
int PrimeiroDigitoCfop(const std::string& cfop);

// The CFOP restriction of an item: for an NF-e whose supplier CFOP begins with 5, 6 or 7, the
// entry natures beginning with 1, 2 or 3.
struct RegraCfop {
  bool ExisteRegraNFE = false;
  std::string SQLRegraCFOPNFE;
};
RegraCfop montaRegraCfop(const std::string& TipoDocumentoXML, const std::string& CfopDe);

// The entry natures an item may take ("Código", "Descrição"): the restricted list when there
// is one, else those of the direction between the supplier's state and the company's (none
// for a category allowing interstate transport with an exception for the company's state).
ListaPesquisa ListaCfopEntrada(const ContextoPesquisa& c, double codigoFornecedor);
// The supplier's and the company's state are the same.
bool MesmoEstadoFornecedor(double codigoFornecedor, double codigoEmpresa);
// The category allows interstate transport and has an exception row for the company's state.
bool ExcecaoInterestadual(const ContextoPesquisa& c);

// The list of a kind; an empty statement for a kind that has none.
ListaPesquisa MontaPesquisa(int kind, const ContextoPesquisa& c);

// Shows the shared look-up dialog over the statement: the first column of the chosen row,
// word search with "Contendo" and the given default column; empty text when cancelled.
void executaPesquisa(const ListaPesquisa& lista, rtl::Variant& valor);

// The chosen code of a kind as text; empty when cancelled or for an unknown kind.
std::string retornaPesquisa(int kind, const ContextoPesquisa& c);

// The entry-category search beside the category edit: the chosen code, null when cancelled.
rtl::Variant PesquisaCategoriaEntrada();

}  // namespace importacaoxml
