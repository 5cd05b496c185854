#pragma once
// The engine of the text-printer printouts. A layout is a description (data):
// its printer and page, gate, job shape, selection channel, named queries,
// numbering, write-back and its guard, plant dispatch, item area with its
// carry-over, titles strip and the grid of placements. The engine runs any
// layout; a layout brings a hook only where it computes something of its own.
//
// Every document is one transaction: the next number read under the exclusive
// lock of ZELTA_MAT.NOTA_SAIDA_SEQUENCIA, the renumbered titles, its pages and
// its write-back are committed together, or all dropped when the document
// stops. A run ending in the preview takes, renumbers and marks nothing.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/print/RDprint.h"
#include "platform/rtl/Variant.h"

class TF_Nota_Avulsa;
class TF_Nota_Faturada;
class TF_Nota_Servico;

namespace data {
class TDataSet;
class TDatabase;
}  // namespace data

namespace impressao {

using print::TFonte;

// ------------------------------------------------------------------- values

// One row read from a query: values by column name, letter case ignored.
class TRegistro {
 public:
  void Le(const data::TDataSet& ds);
  const rtl::Variant& Valor(const std::string& coluna) const;  // null when absent
  std::string Texto(const std::string& coluna) const;          // null reads ""
  double Numero(const std::string& coluna) const;              // null or text reads 0
  bool Nulo(const std::string& coluna) const;
  void Define(const std::string& coluna, const rtl::Variant& valor);

 private:
  std::map<std::string, rtl::Variant> valores_;
};

// --------------------------------------------------------------- placements

enum class TOrigem {
  Cabecalho,  // a column of the header row
  Item,       // a column of the row in hand (item, title, list row)
  Literal,    // the text itself
  Valor,      // a value the engine or the layout's hook computed for the document
};

enum class TAjuste {
  Nenhum,
  Direita,           // AlinhaDireita / RetRec: blanks on the left, never cut
  PreencheEsquerda,  // trimmed, then blanks on the left
  PreencheDireita,   // trimmed, then blanks on the right
};

enum class TCondicao {
  Sempre,
  NaoNulo,    // the condition's column is not null
  Nulo,       // ... is null
  NaoZero,    // its number is not 0
  Positivo,   // its number is above 0
  Igual,      // its text equals Referencia
  Diferente,  // its text differs from Referencia
  Verdade,    // the document value named by the condition is "S"
  Falso,      // ... is not "S"
};

// One text at a line and column. Line 0 is the running line (item, title or list line).
struct TCampo {
  int Linha = 0;
  int Coluna = 1;
  TOrigem De = TOrigem::Literal;
  const char* Nome = "";
  TFonte Fonte = 0;  // 0: Imp in the default pitch
  const char* Mascara = nullptr;
  int Largura = 0;
  TAjuste Ajuste = TAjuste::Nenhum;
  int Inicio = 0;  // first character kept (1-based; 0 keeps from the start)
  int Corte = 0;   // characters kept (0 keeps all)
  TCondicao Condicao = TCondicao::Sempre;
  TOrigem CondicaoDe = TOrigem::Cabecalho;
  const char* CondicaoNome = nullptr;
  const char* Referencia = "";

  constexpr TCampo F(TFonte f) const {
    auto c = *this;
    c.Fonte = f;
    return c;
  }
  constexpr TCampo M(const char* m) const {
    auto c = *this;
    c.Mascara = m;
    return c;
  }
  // Right-aligned to a width with AlinhaDireita/RetRec.
  constexpr TCampo D(int l) const {
    auto c = *this;
    c.Largura = l;
    c.Ajuste = TAjuste::Direita;
    return c;
  }
  constexpr TCampo PE(int l) const {
    auto c = *this;
    c.Largura = l;
    c.Ajuste = TAjuste::PreencheEsquerda;
    return c;
  }
  constexpr TCampo PD(int l) const {
    auto c = *this;
    c.Largura = l;
    c.Ajuste = TAjuste::PreencheDireita;
    return c;
  }
  constexpr TCampo C(int n) const {
    auto c = *this;
    c.Corte = n;
    return c;
  }
  constexpr TCampo C(int de, int n) const {
    auto c = *this;
    c.Inicio = de;
    c.Corte = n;
    return c;
  }
  constexpr TCampo Se(TCondicao k, TOrigem de, const char* nome, const char* ref = "") const {
    auto c = *this;
    c.Condicao = k;
    c.CondicaoDe = de;
    c.CondicaoNome = nome;
    c.Referencia = ref;
    return c;
  }
  constexpr TCampo SeCab(TCondicao k, const char* nome, const char* ref = "") const {
    return Se(k, TOrigem::Cabecalho, nome, ref);
  }
  constexpr TCampo SeItem(TCondicao k, const char* nome, const char* ref = "") const {
    return Se(k, TOrigem::Item, nome, ref);
  }
  constexpr TCampo SeValor(bool verdade, const char* nome) const {
    return Se(verdade ? TCondicao::Verdade : TCondicao::Falso, TOrigem::Valor, nome);
  }
};

constexpr TCampo Cab(int linha, int coluna, const char* coluna_) {
  return {linha, coluna, TOrigem::Cabecalho, coluna_};
}
constexpr TCampo Item(int coluna, const char* coluna_) {
  return {0, coluna, TOrigem::Item, coluna_};
}
constexpr TCampo Lit(int linha, int coluna, const char* texto) {
  return {linha, coluna, TOrigem::Literal, texto};
}
constexpr TCampo Val(int linha, int coluna, const char* nome) {
  return {linha, coluna, TOrigem::Valor, nome};
}

// Values the engine computes for every document (TOrigem::Valor):
//   "NUMERO"        the form number, "000000"
//   "NUMERO6"       its last six digits when longer, else "000000"
//   "NUMERO_TEXTO"  its plain decimal text, cut to the last six characters
//   "NUMERO_INTEIRO" its plain decimal text
//   "DOCUMENTO"     CGC_CLIENTE cut and joined by TIPO_PESSOA (CNPJ for "J", else CPF)
//   "DOCUMENTO_E"   the same, or "00.000.000/0000-00" for a foreign client ("E")
//   "INSCRICAO_E"   INSCRICAO_ESTADUAL_CLIENTE, or "ISENTO" for a foreign client
//   "CFOP"          trimmed CODIGO_NATUREZA_OPERACAO as "5.101"
//   "SUFRAMA"       "S" when the client's SUFRAMA registration is valid on the issue date
//   "NUMERO_LONGO"  "S" when the number has more than six digits
//   "PEDIDO_NO"     "Pedido No. - " and the order's number
//   "FRETE_CAIXA"   the freight box: "0,00" when the company prints no freight and
//                   the client's town has no CIF freight row, else FRETE
//   "UTILIZA_SELO_FISCAL", "PERCENTUAL_BASE_ZERO"  "S"/"N" of the company's parameters
//   "FOLHA"/"FOLHAS" the sheet in hand and the sheets of the document, "00"
//   "VARIAS_FOLHAS" "S" when the document takes more than one sheet
//   "TITULOS_RENUMERADOS" "S" when the document's write-back renumbers its titles

// ---------------------------------------------------------------- the layout

enum class TPortao { Nenhum, DialogoImpressao, Setup, SetupObrigatorio };
enum class TJob { PorDocumento, PorExecucao };
enum class TCanal { Chave0, ClausulaIn, Host };

enum class TNumeracao {
  Trava,          // the company's next number under the lock (or the typed one)
  TravaSemZeros,  // the same, skipping a number whose last six digits are zeros
  ProprioNumero,  // the invoice's own NOTA_SAIDA
  // The invoice's own NOTA_SAIDA, or the typed one advancing per invoice.
  ProprioOuDigitado,
};

enum class TGravacao {
  Nenhuma,
  AtualizaNotaC,     // the window's Q_Atualiza_NotaC
  AtualizaNota,      // the window's Q_Atualiza_Nota
  SituacaoSerie,     // situation, the company's series and the order's print date
  SerieObrigatoria,  // the same with the company's series as it stands, refused when it has none
  MarcaNFe,          // the invoice's e-document row marked 'A'
  // Printed ('I'), and with a typed number that number and series 'U'; refused
  // when another workstation printed the invoice meanwhile.
  MarcaImpressa,
  // The window's Q_Atualiza_Nota under the lock's number; MarcaImpressa when typed.
  AtualizaNotaOuMarca,
};

enum class TGuarda {
  NaoImpressa,           // not yet 'I'
  NaoImpressaSemDigito,  // not yet 'I' and the number is not typed by hand
  Sempre,
};

enum class TModoArea {
  Limite,      // a fixed area with a limit of counted lines
  Fixa,        // a fixed area ending at a line
  Transporte,  // sheets carried over with "A TRANSPORTAR" / "DE TRANSPORTE"
  Folhas,      // further sheets with the header again, nothing carried
};

// One item row of the item query turned into lines of the item area.
struct TRegrasItens {
  // Which rows are products: ColunaProduto not null (or, with ProdutoNaoZero, not 0);
  // every row when it is nullptr.
  const char* ColunaProduto = "CODIGO_PRODUTO";
  bool ProdutoNaoZero = false;
  // Which of the others are observation rows: ColunaObservacao not null.
  const char* ColunaObservacao = "OBSERVACAO_CORPO";
  std::span<const TCampo> Produto;
  std::span<const TCampo> Texto;
  // Observation rows: split at carriage returns (line feeds dropped), one
  // piece per line at ColunaObs; or, with ObservacaoUmaLinha, joined
  // into one line that takes AlturaObservacao lines.
  int ColunaObs = 1;
  bool ObsSemAcentos = true;
  TFonte FonteObs = 0;
  bool ObservacaoUmaLinha = false;
  int AlturaObservacao = 1;
  std::span<const TCampo> ObservacaoFim;  // on the observation's last line
  // Counted units per row kind (a row worth two fills two places of the area).
  int PesoTexto = 1;
  int PesoObservacao = 1;
  // The carried amount: this column of the kinds that add it.
  const char* ColunaValor = nullptr;
  bool SomaTexto = false;
  bool SomaObservacao = false;
  // Description pieces (services): the product's text column cut into pieces
  // of PecaLargura on consecutive lines (at most PecasMax), the row's other
  // fields on its last line.
  const char* ColunaPecas = nullptr;
  int PecaColuna = 0;
  int PecaLargura = 0;
  int PecasMax = 0;
  std::span<const TCampo> ProdutoFim;
  // Lines below its first that an observation row's one-line text stands on.
  int LinhaObservacao = 0;
  // Lines the other rows take (0: they only count).
  int AlturaTexto = 1;
  // A product's own observation on the lines below it, in the same row: the
  // whole text when it has at most ObsProdutoCorte characters, else that many
  // and the next ObsProdutoResto on a second line.
  const char* ObsProduto = nullptr;
  int ObsProdutoColuna = 1;
  TFonte ObsProdutoFonte = 0;
  int ObsProdutoCorte = 0;
  int ObsProdutoResto = 0;
};

// What follows the items inside the item area.
struct TRegrasCauda {
  int AvancoAposItens = 0;  // lines skipped after the last item
  int ObsLargura = 0;       // 0: no observation rows of Q_Observacao in the area
  int ObsPecasMax = 3;      // 0: as many pieces as the text needs
  int ObsColuna = 1;
  int ObsColunaSeguinte = 0;  // the column of an observation's further pieces (0: ObsColuna)
  int BrancoSeContagemMenor = 0;  // one blank line when the count is below this
  const char* Frete = nullptr;    // freight clause (with FRETE appended), when FRETE > 0
  int FreteColuna = 1;
  const char* FreteMascara = "#,###,##0.00";
  bool FreteGancho = false;  // the layout's hook writes the freight line
  bool FreteSoCif = false;   // the clause only for CIF freight (TIPO_FRETE "1")
  // The header's body observation (OBSERVACOES_CORPO on one line) in pieces of
  // ObsCorpoLargura, at most ObsCorpoPecas, before the observation rows.
  int ObsCorpoLargura = 0;
  int ObsCorpoPecas = 2;
  int ObsCorpoColuna = 1;
};

struct TArea {
  TModoArea Modo = TModoArea::Limite;
  int LinhaAntes = 0;          // the running line before the first item of a sheet
  int Limite = 0;              // Limite: counted lines allowed
  int UltimaLinha = 0;         // Fixa, Folhas: last line of the area
  int CapacidadePrimeira = 0;  // Transporte: counted units of the first sheet
  int CapacidadeSeguinte = 0;  // ... of a further sheet (its carried line included)
  const char* ATransportar = nullptr;
  const char* MascaraATransportar = "##,###,##0.00";
  int ColunaATransportar = 1;
  const char* DeTransporte = nullptr;
  const char* MascaraDeTransporte = "###,###,##0.00";
  int ColunaDeTransporte = 1;
  bool DeTransporteSoComValor = true;
  // The carry lines as fields, in place of the texts above: line 0 is the
  // carry line, the item column "TRANSPORTE" the carried amount.
  std::span<const TCampo> CamposATransportar;
  std::span<const TCampo> CamposDeTransporte;
  std::span<const TCampo> Continua;  // marks of a sheet that continues
  int LinhaAntesSeguinte = 0;  // the running line before a further sheet's first (0: LinhaAntes)
  int SaltoATransportar = 0;   // blank lines between a sheet's last row and its carried amount
};

// Titles of the invoice: fixed slots, or a running strip.
struct TSlotTitulo {
  int Linha;  // relative to the "LINHA_TITULOS" value when the layout sets it
  int ColNumero, ColVencimento, ColValor;
};

// A title of a grid line: where its value and its due date go.
struct TColunasTitulo {
  int Valor, Vencimento;
};

struct TTitulos {
  std::span<const TSlotTitulo> Slots;
  bool Relativo = false;
  const char* MascaraValor = "###,###,##0.00";
  int LarguraValor = 10;
  TAjuste AjusteValor = TAjuste::PreencheEsquerda;
  // Slots whose due date and value stand on lines of their own (0: the slot's
  // line), the number and the due date padded on the left like the value.
  int LinhaVencimento = 0, LinhaValor = 0;
  int LarguraTexto = 0;
  // Running strip: "numero  vencimento  valor" entries on line FaixaLinha,
  // wrapping to the next line past FaixaMargem, FaixaIntervalo apart.
  int FaixaLinha = 0;
  int FaixaMargem = 0;
  int FaixaIntervalo = 0;
  // Grid: the titles in the order of the query, as many to a line as
  // GradeColunas holds, from GradeLinha down; the first of every later line
  // takes MascaraVolta.
  int GradeLinha = 0;
  std::span<const TColunasTitulo> GradeColunas;
  const char* MascaraVolta = "###,##0.00";
};

struct TContexto;
using TGancho = std::function<void(TContexto&)>;

struct TLayout {
  const char* Nome = "";
  // printer and page
  int Impressora = 0;  // the window's RDprint (0) or RDprint1..4
  int Linhas = 66, Colunas = 80;
  print::TTamanhoQteLPP Lpp = print::Seis;
  print::TFonteTamanhoPadrao Pitch = print::S10cpp;
  bool DefineSpooler = true;
  bool SemSpooler = false;           // straight to the port, not through the spooler
  bool ForcaPreview = false;         // the preview switched on before the set-up dialog
  bool PortaPorFaturamento = false;  // each invoice's job on its billing type's port
  TPortao Portao = TPortao::Nenhum;
  TJob Job = TJob::PorDocumento;
  bool BotaoPorPreview = true;  // per-document jobs: no print button in the preview
  // selection and queries
  TCanal Canal = TCanal::Chave0;
  const char* ConsultaCabecalho = nullptr;  // own statement; nullptr: sql_impressao
  enum class TItens { Frig, Padrao, Lurvane, Servico, Runegat, Geral, Pedido } Itens = TItens::Frig;
  // numbering and write-back
  TNumeracao Numeracao = TNumeracao::Trava;
  bool NumeroAvanca = true;  // typed numbers advance per written invoice
  TGravacao Gravacao = TGravacao::AtualizaNotaC;
  TGuarda Guarda = TGuarda::NaoImpressa;
  // Plant dispatch (the Corvane group): the form of each company, nullptr for this one.
  const TLayout* (*Plantas)(long long empresa) = nullptr;
  // the form
  std::span<const TCampo> Cabecalho;  // every sheet
  std::span<const TCampo> Primeira;   // first sheet only
  std::span<const TCampo> Rodape;     // last sheet only
  std::span<const TCampo> Seguinte;   // further sheets only
  TTitulos Titulos;
  TRegrasItens RegrasItens;
  TRegrasCauda Cauda;
  TArea Area;
  // hooks: before the form is laid out (document values), and after the
  // fixed blocks on the last sheet (the layout's own computed blocks)
  TGancho Prepara;
  TGancho Fecha;
  // Calculation methods (calculo_faturamento) under which the item query takes
  // the statement of Q_Item_Nota_MetodoC; when given, in place of the item
  // kind's own rule.
  std::vector<std::string> ItensMetodoC;
  // In every printing run (reprints too), in the document's transaction
  // after its write-back.
  TGancho Impresso;
  // A layout that lays out its own item area and sheet changes (after the
  // first sheet's header and titles, before the last sheet's footer).
  TGancho Corpo;
  // Standalone runs. With the form control on, the numbers run from the host window's first
  // form number, one more for each invoice numbered; the run is refused
  // without one. GravaDigitado false: such a run writes nothing.
  bool NumeroDaJanela = false;
  bool GravaDigitado = true;
  // No number row is read, locked or written.
  bool SemTabelaNumeros = false;
  // The layout's own item statement (:SEQ_NOTA) and ICMS-group observation
  // statement (:sequencial_nota) in place of the common ones.
  const char* ConsultaItensAvulsa = nullptr;
  const char* ConsultaObservacoesAvulsa = nullptr;
  // The host window's print dialog, then the printer's set-up after Abrir.
  bool DialogoESetup = false;
  // The layout's own write-back in place of the common one, in the invoice's
  // transaction; ctx.Valores["DIGITADO"] is "S" for a number of the window.
  TGancho GravaAvulsa;
  // How the form control (controla_formulario) rules a standalone run's
  // numbering: as above; not read, so every unprinted invoice takes the next
  // number; or a number taken only while it is 0 (without a configuration row
  // nothing is numbered). ctx.Valores["NUMERO_NOVO"] is "S" for a number taken.
  enum class TControle { Padrao, NaoLido, SoZero } Controle = TControle::Padrao;
};

// What a hook works on.
struct TContexto {
  TF_Nota_Faturada* Janela = nullptr;
  data::TDatabase* Db = nullptr;
  print::TRDprint* Rd = nullptr;
  const TLayout* Layout = nullptr;
  TRegistro Cabecalho;
  std::vector<TRegistro> Itens;
  std::map<std::string, std::string> Valores;
  double Numero = 0;
  double AliquotaFrete = 0;  // the freight's ICMS rate of the client's town (Q_Frete)
  int Linha = 0;             // the running line
  bool Impressao = true;     // a printing run (not the preview)
  // The standalone-invoice window of a standalone run, and the observation
  // rows its run read for the document (in place of the window's Q_Observacao).
  TF_Nota_Avulsa* Avulsa = nullptr;
  std::optional<std::vector<std::string>> Observacoes;

  std::string Valor(const std::string& nome) const;
  void Imp(int linha, int coluna, const std::string& texto, TFonte fonte = 0);
};

// A document refused by its layout: the message is shown once the document
// is rolled back, then the run stops silently.
class ERecusa : public std::exception {
 public:
  explicit ERecusa(std::string m, bool aviso = false) : mensagem_(std::move(m)), aviso_(aviso) {}
  const char* what() const noexcept override { return mensagem_.c_str(); }
  bool Aviso() const { return aviso_; }  // a warning, not an information

 private:
  std::string mensagem_;
  bool aviso_ = false;
};

// Runs a layout for the invoices the billed-invoice window handed over.
void ImprimeNotaSaida(TF_Nota_Faturada& janela, const TLayout& layout);
// Runs a layout for the host's service-invoice window on the host's printer.
void ImprimeNotaServico(TF_Nota_Servico& janela, print::TRDprint& rd, const TLayout& layout);

// Runs a standalone-invoice layout for the manual invoices (ORIGEM 'M') under
// key 0 of ZELTA.CLAUSULA_IN on the host's printer; without the host's window
// nothing is printed or written.
void ImprimeNotaAvulsa(TF_Nota_Avulsa* janela, print::TRDprint* rd, const TLayout& layout);

// Test hook: every text a layout places, with the page of the job it goes on
// and the columns it fills in the page's default pitch.
struct TColocacao {
  std::string Layout;
  int Pagina, Linha, De, Ate;
  std::string Texto;
};
std::function<void(const TColocacao&)> SetGanchoColocacao(
    std::function<void(const TColocacao&)> gancho);

// Test hook: called with the company and the number while a document holds
// the lock of the number table.
std::function<void(long long empresa, double numero)> SetGanchoNumeroTomado(
    std::function<void(long long, double)> gancho);

// ----------------------------------------------------------- engine routines

// Blanks on the left up to the width; a longer text whole.
std::string AlinhaDireita(const std::string& texto, int largura);
// The digits-only document cut by position and joined: "J" gives
// ##.###.###/####-##, any other type ###.###.###-##; a shorter text shorter groups.
std::string CortaDocumento(const std::string& digitos, const std::string& tipoPessoa);
// "5101" -> "5.101": the first character of the trimmed code, ".", characters 2-16.
std::string Cfop(const std::string& codigo);
// The number as "000000", or its last six digits when longer.
std::string SeisDigitos(double numero);
// A title's new number: the form number as plain decimal text followed by the
// old number from its first "-" on ("000123-2" with 1500 gives "1500-2").
std::string TituloRenumerado(double numero, const std::string& antigo);
// Characters de..de+n-1 (1-based) of a text; "" past its end.
std::string Trecho(const std::string& texto, int de, int n);
// Pieces of a given width (all of them when maximo is 0).
std::vector<std::string> Pecas(const std::string& texto, int largura, int maximo);
// The billing type whose printer port an invoice takes: 4 for species "NS"
// of order category 99, 5 for "NA" of 150, 3 for any other.
int TipoFaturamento(const std::string& especie, const std::string& categoria);
// A number written without decimals and grouping.
std::string TextoInteiro(double numero);
// A text of the installation (plant names, fiscal-post codes): the setting
// ZELTA_<nome> of the environment; empty when unset.
std::string TextoInstalacao(const std::string& nome);
// The first column of the first row of a statement with at most one parameter.
std::string Escalar(TContexto& ctx, const std::string& sql, const std::string& parametro = "",
                    const rtl::Variant& valor = rtl::Variant());
std::vector<TRegistro> Linhas(TContexto& ctx, const std::string& sql,
                              const std::string& parametro = "",
                              const rtl::Variant& valor = rtl::Variant());
// The observation rows of the window's Q_Observacao for the document, its
// statement chosen as the window's counts say.
std::vector<std::string> ObservacoesDaNota(TContexto& ctx);
// The carrier's document: as stored when it is ".", else punctuated as a CNPJ
// for TIPO_PESSOA_TRANSP "J" or a CPF for "F".
std::string DocumentoTransportadora(const TRegistro& cab);
// The carrier's document from its registry entity (a CNPJ for entity type
// "J", else a CPF); without a carrier or an entity, CGC_TRANSPORTADORA as a CNPJ.
std::string DocumentoEntidadeTransportadora(TContexto& ctx);
// The classification pairs of the invoice's products ("code-NCM"), at most maximo.
std::vector<std::string> ClassificacoesDaNota(TContexto& ctx, size_t maximo);
// The observation rows of the window's Q_Observacao under Q_Observacao_MetodoC.
std::vector<std::string> ObservacoesMetodoC(TContexto& ctx);
// What the forms of the newer generation (own number, own update) compute
// alike: "HORA" the server's time "hh:mm:ss", "SELO" the fiscal-stamp line,
// "CGC_TRANSPORTADORA" and "INSCRICAO_TRANSP" (empty for "0"); and the load's
// seal row (kind 3), whose text moves to the item column "DESCRICAO_LACRE"
// on the load's first invoice in loading order and prints on no other.
void PreparaNovaGeracao(TContexto& ctx);
// "S" when the SUFRAMA registration of the header row is valid on the issue date.
bool SuframaValido(const TRegistro& cab);

// Where the fiscal-price list goes.
struct TPauta {
  int Inicio;       // the running line before the first product
  int LinhaTitulo;  // the heading line ("Produto   Valor Pauta")
  int Ultima;       // the last line of a column
  int Volta;        // the running line after a column is full
  int ColunaCodigo, ColunaPreco, Desloca;
};
// Products whose price in the fiscal price table is above their unit price,
// at most twelve: a column filled down to its last line under its heading,
// then the next one Desloca columns right; never past the page's last column.
void ListaPauta(TContexto& ctx, const TPauta& p);

// The ICMS lines of the invoice, one per line after linhaAntes; the last line used.
struct TColunasResumo {
  int Natureza, Base, Observacao, LarguraObservacao, Imposto, Aliquota;
};
int ResumoIcms(TContexto& ctx, int linhaAntes, const TColunasResumo& c);

// The tax notes: the SUFRAMA line, or the ICMS summary (with its heading at
// the summary's first line when one is given) and the fiscal-price list, as
// the client's SUFRAMA and state say.
void NotasFiscais(TContexto& ctx, int linhaSuframa, int colunaSuframa, int antesResumo,
                  const TColunasResumo& resumo, const TPauta* pauta,
                  const char* tituloResumo = nullptr, int colunaTituloResumo = 0);

// Places the fields of a grid on the context's printer, a field of line 0 on
// linhaCorrente; item fields read from item.
void ColocaCampos(TContexto& ctx, const TRegistro* item, std::span<const TCampo> campos,
                  int linhaCorrente = 0);

// The texts of a grid that fall off the page or overlap another always-printed
// text of the same line (running lines are checked on the line given), each as
// "fora da página <line>:<column> <name>" or "sobreposto <one> a <other>".
// With the page's default pitch, each text takes the paper its font set's
// pitch gives it. A free text column (no mask, no cut) counts the characters
// `textos` gives its field, one when it gives none; a cut bounds them.
std::vector<std::string> VerificaGrade(std::span<const TCampo> campos, int linhas, int colunas,
                                       int linhaCorrente = 0,
                                       std::optional<print::TFonteTamanhoPadrao> pitch = {},
                                       const std::map<std::string, int>& textos = {});

// The client's state registration of the header row as the database's
// zelta.formata_rg_inscricao writes it for its person type and state; empty
// when it gives none.
std::string InscricaoFormatada(TContexto& ctx);

// The session company's row of the window's Q_Parametros; empty without one.
TRegistro ParametrosDaEmpresa(TContexto& ctx);
// The ICMS lines as ResumoIcms, every base less deducaoBase and every tax less
// deducaoImposto (the freight and its ICMS where a form shows them apart); no
// observation column when c.Observacao is 0.
int ResumoIcmsDeduzido(TContexto& ctx, int linhaAntes, const TColunasResumo& c,
                       double deducaoBase, double deducaoImposto);
// Places fields on the page in hand: header fields read the context's
// header row, running-line fields take linhaCorrente.
void ColocaCampos(TContexto& ctx, std::span<const TCampo> campos, int linhaCorrente = 0);


// For runs of other document families over the same layouts: one document laid out on the
// open job; the exclusive lock of the number table; whether a company has its number row and
// its next number; a layout's refusal shown; the number taken announced.
void CompoeDocumento(const TLayout& lay, print::TRDprint& rd, TContexto& ctx);
void TravaNumeracaoNotas(data::TDatabase& db);
bool TemNumeracaoNotas(data::TDatabase& db, long long empresa);
double ProximaNotaSequencia(data::TDatabase& db, long long empresa);
std::string SemNumeracaoNotas(long long empresa);
void MostraRecusaLayout(const ERecusa& r);
void AvisaNumeroDocumento(long long empresa, double numero);
// The page set-up of a layout on a text printer.
void ConfiguraImpressoraLayout(const TLayout& lay, print::TRDprint& rd);
// One document's unit of work: a transaction of its own, or a savepoint inside the caller's
// open one; dropped unless confirmed.
class TUnidadeDocumento {
 public:
  explicit TUnidadeDocumento(data::TDatabase& db);
  TUnidadeDocumento(const TUnidadeDocumento&) = delete;
  TUnidadeDocumento& operator=(const TUnidadeDocumento&) = delete;
  ~TUnidadeDocumento();
  void Inicia();
  void Confirma();
  void Desfaz() noexcept;

 private:
  struct TDados;
  TDados* dados_;
};

}  // namespace impressao
