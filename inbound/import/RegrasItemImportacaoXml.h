#pragma once
// The rules of the XML import's item grid, without the window: what a CFOP, tax code, rate,
// reduction or remittance note picked or typed into an item does, the direction check of the
// entry CFOP, and what the item takes of its material (name, units, factor and quantities,
// warehouse and direct application), with the walk that re-reads every item's material. The
// window copies its row and state into these records, calls the rule and writes back what the
// rule changed; a refusal comes back as a Recusa that the window shows with AplicaRecusa.
#include <optional>
#include <string>
#include <vector>

#include "inbound/import/PesquisasImportacaoXml.h"
#include "platform/rtl/Variant.h"

namespace importacaoxml {

// How a rule refuses what was given.
enum class FormaRecusa {
  Nenhuma,
  Erro,         // a raised error (the error window, or the caller of an unattended import)
  Aviso,        // a warning dialog, then a silent abort
  ErroDialogo,  // an error dialog, then a silent abort
  Informacao,   // an information box with its title, then a silent abort
};
struct Recusa {
  FormaRecusa forma = FormaRecusa::Nenhuma;
  std::string texto;
  std::string titulo;      // of an information box
  std::string colunaFoco;  // the item field whose column takes the focus, when one does
  explicit operator bool() const { return forma != FormaRecusa::Nenhuma; }
};
// Shows the refusal and ends the action (nothing for no refusal).
void AplicaRecusa(const Recusa& r);

// The window's state the item rules read, beside what the look-ups read.
struct ContextoItem : ContextoPesquisa {
  bool Confere = false;  // the document has been read
  bool ImportacaoAutomatica = false;
  bool vImpostoEntradaAutomatico = false;
  bool permiteAlterarAliqPISCOFINS = false;
  std::string nNF;            // the note's number, prefixed to the direction message
  std::string UF;             // the supplier's state
  double codFornec = 0;       // the supplier found when the document was read
  int ordemCompraDireta = 0;  // the linked order is a direct one
};

// The fields of an item row these rules read and write.
struct ItemImportacao {
  std::string ProdutoPara, DescricaoProdutoPara;
  std::string UnidadeMedida;    // the document's
  std::string UnidadeMaterial;  // the entry unit
  std::string UnidadeEstoque;
  rtl::Variant FatorConversao;
  double ProdutoQtde = 0;
  rtl::Variant QuantidadeCompra, QuantidadeConvertida;
  rtl::Variant CodigoAlmoxarifado, AplicacaoDireta;
  std::string CfopDe, CfopPara, IcmsPara, IpiPara, CofinsPara;
  double AliquotaIcms = 0, AliquotaIPI = 0, AliquotaPis = 0, AliquotaCofins = 0, AliquotaIcmsST = 0;
  rtl::Variant ReducaoIcms;
  double BaseCalculoPIS = 0, BaseCalculoCofins = 0, ProdutoValorLiquido = 0;
  rtl::Variant NotaRemessa, SequencialNotaSaida;
};

// The item row of the window's item table as these rules take it (fields the table lacks
// are left as they are).
ItemImportacao LeItem(const data::TDataSet& tabela);
// Writes back what a rule changed: only fields whose value differs are assigned, so each
// assignment fires that field's own handlers once. Puts a browsing row in editing when
// something differs; posting stays with the caller.
void GravaItem(const ItemImportacao& item, data::TDataSet& tabela);

// ---- look-up buttons ----
// A button's choice. The CFOP and tax-code buttons are inert under the automatic entry-tax
// rules: those values are not chosen by hand, and no list is shown.
struct EscolhaPesquisa {
  bool inerte = false;
  std::string valor;  // empty when cancelled
};
EscolhaPesquisa BotaoPesquisaItem(int kind, const ContextoItem& c);

// ---- CFOP ----
// The direction message of an entry CFOP for the item's supplier CFOP (NF-e) or the parties'
// states (CT-e); empty when it fits.
std::string MensagemDirecaoCfop(const ContextoItem& c, const std::string& CfopDe,
                                const std::string& CfopPara);
// Raises the direction message; the booking calls it for every item.
void validaCfopEntrada(const ContextoItem& c, const std::string& CfopDe,
                       const std::string& CfopPara);
// A new CfopPara: accepted before the document is read, when empty or among the item's entry
// natures; otherwise the direction message, or "CFOP Inválido, ou não cadastrado!".
Recusa ValidaCfopPara(const ContextoItem& c, const std::string& CfopDe, const std::string& novo);

// ---- tax codes and rate columns ----
enum class Imposto { Icms, Ipi, PisCofins };
// A new tax code: an empty one, or any before the document is read, is accepted; one not
// registered (IPI and PIS/COFINS: for entry) is refused. A valid PIS/COFINS code brings its
// default rates into the item.
Recusa ValidaSituacaoImposto(Imposto imposto, const ContextoItem& c, const std::string& novo,
                             ItemImportacao& item);
// After a tax code changed: whether that tax's rate column (both PIS and COFINS columns) can
// be edited, the rates a CT-e's untaxed code zeroes written into the item; nothing for the IPI
// before the document is read.
std::optional<bool> MudancaSituacaoImposto(Imposto imposto, const ContextoItem& c,
                                           ItemImportacao& item);

// "% Redução" typed: only for ICMS "020" or "070". Otherwise the reduction is cleared and the
// focus goes to the ICMS column (an unattended import raises instead).
Recusa ValidaReducaoIcms(const ContextoItem& c, const rtl::Variant& digitado, ItemImportacao& item);

// A new NotaRemessa: the supplier's issued storage remittance with the item's product; its key
// goes into SequencialNotaSaida (cleared when empty or refused).
Recusa ValidaNotaRemessa(const ContextoItem& c, const rtl::Variant& nota, ItemImportacao& item);

// ---- item table ----
inline constexpr const char* kFormatoAliquotaIcmsIpi = ",00.00";
inline constexpr const char* kFormatoAliquotaPisCofins = ",00.0000";
// A new row's rates.
void NovoItem(ItemImportacao& item);

// ---- material, units and factor ----
struct MaterialLido {
  bool encontrado = false;
  std::string nome, unidadePrincipal, unidadeEntrada;
};
// The unblocked material and its entry unit for the document's unit; with a return bulletin
// above 0 the material must also be among its items.
MaterialLido LeMaterial(const std::string& produto, const std::string& unidadeDocumento,
                        double boletim = 0);

// The factor listed for the material and unit (upper-cased), if any.
std::optional<double> FatorConversaoMaterial(const std::string& material,
                                             const std::string& unidade);
// AtualizaFatorConversao: a listed factor replaces the item's and its quantities follow; else
// nothing changes.
void AtualizaFatorConversao(ItemImportacao& item, const std::string& CodigoMaterial,
                            const std::string& UnidadeDANFE);
// A new factor (also typed): purchase quantity the document's, stock quantity the product to
// three decimals.
void MudancaFatorConversao(ItemImportacao& item);

// The unit check of UnidadeMaterial: one of the material's conversions.
Recusa ValidaUnidadeMaterial(const std::string& produto, const std::string& unidade);
// The booking's check: the unit (upper-cased) is registered.
void validaUnidadeMedida(const std::string& unidade_medida);

// The warehouse and direct application of an item's material, from the linked orders or the
// material; with `revalidacao` also the company it belongs to (null for none).
struct DestinoItem {
  double almoxarifado = 0;
  int aplicacaoDireta = 0;
  rtl::Variant empresa;
};
DestinoItem AlmoxarifadoAplicacao(const ContextoItem& c, const std::string& material,
                                  bool revalidacao);

// rxmDataProdutoChange: fills the row from its new product. A missing or blocked one is
// cleared with the raised "Material não existe ou está bloqueado!"; an entry unit the material
// does not convert to stops after the name and stock unit with the unit refusal.
Recusa MudancaProduto(const ContextoItem& c, ItemImportacao& item);
// The material's own direct-application flag (typed code, and the button before its order
// check).
int AplicacaoDiretaMaterial(const std::string& material);
// The product button's direct application: the material's, or 1 when a linked order of the
// supplier has a purchase request of kind 2 for it.
int AplicacaoDiretaBotaoProduto(const ContextoItem& c, const std::string& material);

// The distribution panel shows the current product's rows when it is a direct application.
bool PainelDistribuicaoVisivel(const ItemImportacao& item);
std::string FiltroDistribuicao(const std::string& ProdutoPara);

// revalidaProdutos: re-reads every row's product from the first (rows without one skipped),
// starting only when the current row has one. A missing or blocked one is told and cleared
// (an unattended import raises); `distribuir` gets the rows now of direct application.
struct ResultadoRevalidacao {
  std::vector<size_t> limpos;
  std::vector<size_t> distribuir;
};
ResultadoRevalidacao revalidaProdutos(const ContextoItem& c, std::vector<ItemImportacao>& itens,
                                      size_t atual);

}  // namespace importacaoxml
