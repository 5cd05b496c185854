#pragma once
// The modality window's layout as data: the bank tabs, the entry forms each bank's combo lists
// (item → code), and the page, payee panels and captions each entry form shows. One routine
// reads them for every bank.
#include <span>
#include <vector>
#include <string>

namespace modalidade_pagar {

// Bradesco's two layouts share bank 237: -1 is any layout.
enum TLeiaute { lqQualquer = -1, lqPagfor = 0, lqCnab240 = 1 };

struct TAbaBanco {
  int banco;
  int leiaute;
  const char* nome;     // the tab's component name
  const char* legenda;  // as shown
};
std::span<const TAbaBanco> AbasBancos();
// The tab of a paying bank; nullptr for a bank without one.
const TAbaBanco* AbaDoBanco(int banco, const std::string& leiautePagfor);

// Page kinds of the bank tabs' page controls.
enum TPagina {
  pgNenhuma,
  pgCredito,     // "Crédito em Conta Corrente"
  pgLiquidacao,  // "Liquidação de Títulos em Carteira de Cobrança"
  pgTributo,
  pgIpva,
  pgContas,  // "Contas e Tributos com Código de Barras"
  pgPix,
  pgDoc,         // Pagfor: DOC and TED
  pgTerceiro,    // Pagfor: "Título de Terceiro"
  pgChequeOp,    // Pagfor: "Cheque OP"
  pgDda,         // Pagfor: "Rastreamento de Títulos (DDA)"
};
const char* LegendaPagina(TPagina pagina);

// One entry form of a bank's combo.
struct TFormaLancamento {
  int banco;
  int leiaute;
  int item;
  const char* legenda;
  const char* codigo;
};
std::span<const TFormaLancamento> FormasLancamento();
// The bank's items in their order.
std::vector<const TFormaLancamento*> FormasDoBanco(int banco, int leiaute);

// What an entry form shows. The payee panel holds the name, the payee-data panel the person
// type and document; legenda, when set, captions the page.
struct TLeiautePagina {
  int banco;
  int leiaute;
  const char* codigos;  // comma-separated
  TPagina pagina;
  bool favorecido;
  bool dadosFavorecido;
  const char* legenda;
  bool grade;  // the barcode-field grid is rebuilt
  // Tax page: the panels shown (comma-separated kinds, the others hidden; nullptr leaves them)
  // and the period label's caption.
  const char* paineis = nullptr;
  const char* exercicio = nullptr;
  int tamanhoExercicio = 0;  // the period edit's length (0 leaves it)
};

// The panels of a tax page.
struct TPainelTributo {
  const char* chave;  // as the layout rows name it
  const char* legenda;
  const char* campo;
};
std::span<const TPainelTributo> PaineisTributo();

// A service-type item and the codes it is enabled for (nullptr: always; a leading "!": every
// code but these). grupo names the slip page's group ("dup"); nullptr is the credit page's.
struct TItemServico {
  int banco;
  const char* valor;
  const char* legenda;
  const char* codigos;
  const char* grupo = nullptr;
};
std::vector<const TItemServico*> ItensServico(int banco, const char* grupo = nullptr);
bool ItemServicoHabilitado(const TItemServico& item, const std::string& codigo);
// Whether a bank's whole service group is enabled for a code.
bool GrupoServicoHabilitado(int banco, const char* grupo, const std::string& codigo);
std::span<const TLeiautePagina> LeiautesPaginas();
// The row for a bank and code; nullptr when the bank names no such code (no page changes).
const TLeiautePagina* LeiauteDaModalidade(int banco, int leiaute, const std::string& codigo);

}  // namespace modalidade_pagar
