#pragma once
// The four A4 slip layouts as page descriptions for the report engine. A slip page has four
// sections, top to bottom: delivery receipt, payer's receipt, registration sheet and
// compensation slip (held at the foot of the page, where the bank's readers expect it). Every
// section repeats the slip's boxes under its own control names: the base name plus the
// section's suffix ("", "2", "3"; "Entrega" in the delivery receipt).
//
// What the layouts hold is data (BltBoleto.cpp): one table of boxes for all four layouts,
// one row per bank for the bank's picture, place-of-payment caption and printed code, and
// one row per layout for the ways the other three differ from TBoleto. Each layout is
// expanded from those tables once; a new layout object copies the expansion.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/print/Report.h"
#include "platform/rtl/StringList.h"

enum class TModeloBoleto { Boleto, Boleto104, Boleto021, BoletoSemRegistro };

enum TSecaoBoleto { sbEntrega, sbRecibo, sbRegistro, sbCompensacao };
const char* SufixoSecao(TSecaoBoleto secao);  // "Entrega", "", "2", "3"

// --- what differs from bank to bank in TBoleto ---

struct TBancoBoleto {
  const char* Codigo;
  const char* Correspondente;  // "" serves every correspondent
  const char* Logo;            // text of our picture of the bank; null when the name is printed
  bool NomeMantido;            // name printed beside the picture as well
  double TamanhoNome;          // points, when the name is printed
  const char* LegendaLocal;    // null: "Local de Pagamento (Pagável preferencialmente ...)"
  const char* CodigoImpresso;  // null: code "-" check digit
  bool LogoNoComprovante;      // the delivery receipt has that picture too
};
// The row of the bank and correspondent; banks not listed take the row of any other bank.
const TBancoBoleto& BancoBoleto(const std::string& codigo, const std::string& correspondente);

// --- how the other layouts differ from TBoleto ---

enum class TAgenciaPadrao { AgenciaCodigoMenos399, AgenciaCodigo, SoCodigoCedente };
enum class TLegendaInstrucoes { Informacoes, Texto };
enum class TRegraValores { ExcecoesBanco, SemExcecoes, SemRegistro };
enum class TRegraNomeCedente { Correspondentes, NomeComRegrasNaFicha, CorrespondenteOuCNPJ };
enum class TOrdemInstrucoes {
  Banco329PrimeiroEFiduciario,
  PadraoInstrucoesFiduciario,
  PadraoInstrucoes
};

struct TRegrasModelo {
  TModeloBoleto Modelo;
  const char* Classe;
  TAgenciaPadrao Agencia;
  bool NossoNumeroComDigito;  // false: NossoNumero alone
  const char* Logo;           // null: the bank table's; otherwise the layout's own picture
  bool NomeComLogo;           // the bank's name printed beside the layout's picture
  bool TemNomeBanco;          // the layout has a name text box at all
  const char* LegendaLocal;   // null: the bank table's
  bool CodigoDigito;          // code "-" digit whatever the bank table says
  double TamanhoLocal;        // points; 0: 7 for bank 001, 8 for the others
  TLegendaInstrucoes Legenda;
  bool LinhaNoRecibo;  // the payer's receipt may carry the typeable line
  TRegraValores Valores;
  const char* EspecieMoeda;  // null: as TBoleto
  TRegraNomeCedente NomeCedente;
  TOrdemInstrucoes Instrucoes;
  const char* PrefixoTitulo;
  bool CodigoBarraAntes;  // barcode built before any section is filled
};
const TRegrasModelo& RegrasModelo(TModeloBoleto modelo);

// --- the layouts ---

class TBoleto {
 public:
  TBoleto() : TBoleto(TModeloBoleto::Boleto) {}
  virtual ~TBoleto() = default;
  TBoleto(const TBoleto&) = delete;
  TBoleto& operator=(const TBoleto&) = delete;

  TModeloBoleto Modelo() const { return modelo_; }
  const TRegrasModelo& Regras() const { return RegrasModelo(modelo_); }

  // The page: the four sections are the child bands of its one detail row.
  print::TReport Relatorio;
  std::string Impressora;  // empty: the system's default printer

  print::TReportBand& Secao(TSecaoBoleto secao);
  const print::TReportBand& Secao(TSecaoBoleto secao) const;
  // The element of that control name ("txtNossoNumero3"), null when this layout has none.
  print::TReportElement* Controle(const std::string& nome);
  const print::TReportElement* Controle(const std::string& nome) const;
  // The control of the base name in that section (txtCIP is txtCip2 in the registration sheet).
  print::TReportElement* Controle(const std::string& base, TSecaoBoleto secao);

  // Lines of the payer's receipt's instruction box.
  rtl::TStringList InstrucoesRecibo() const;

  print::TReportDocument Preparar() const;
  void Imprimir() const;
  void Visualizar() const;

 protected:
  explicit TBoleto(TModeloBoleto modelo);

 private:
  using TIndice = std::map<std::string, std::pair<int, size_t>, std::less<>>;
  TModeloBoleto modelo_;
  print::TMemoryPipeline linha_;  // the one row the page is printed for
  std::shared_ptr<const TIndice> indice_;
};

class TBoleto104 : public TBoleto {
 public:
  TBoleto104() : TBoleto(TModeloBoleto::Boleto104) {}
};

class TBoleto021 : public TBoleto {
 public:
  TBoleto021() : TBoleto(TModeloBoleto::Boleto021) {}
};

class TBoletoSemRegistro : public TBoleto {
 public:
  TBoletoSemRegistro() : TBoleto(TModeloBoleto::BoletoSemRegistro) {}
};

std::unique_ptr<TBoleto> CriarBoleto(TModeloBoleto modelo);

// The first installed printer whose name holds "PDF" (in capitals or not) becomes the
// layout's; with none the layout keeps its printer.
void SelecionarImpressoraPDF(TBoleto& ABoleto);

// Where the slip PDFs are written (print::SalvaPdfFontesPadrao); tests put a failing writer in.
using TGravadorPdf = std::function<void(const print::TReportDocument&, const std::string&)>;
TGravadorPdf SetGravadorPdfBoleto(TGravadorPdf gravador);
const TGravadorPdf& GravadorPdfBoleto();

// The barcode spot of the compensation slip: the bars of the elements, or the word "Erro"
// and no bars when the code cannot be drawn.
void DesenharCodigoBarras(TBoleto& ABoleto, const std::string& elementos);
