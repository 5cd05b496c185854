#pragma once
// The text printer: a job of pages of lines and columns, sent to the printer as ESC/P text
// or shown in a preview.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/TextPage.h"

namespace print {

enum TBotaoImprimir { Ativo, Inativo };

struct TOpcoesPreview {
  bool Preview = false;
  TBotaoImprimir BotaoImprimir = Ativo;  // the preview's print button
};

// What the set-up dialog shows and lets the user change.
struct TPrinterSetup {
  std::string Impressora;  // queue or file; empty keeps the port's
  int Copias = 1;
  bool Preview = false;
  std::string Porta;  // the component's port, shown as the choice that keeps it (not changed)
};

// A finished job as it goes to the printer.
struct TTextPrintJob {
  std::string PortaComunicacao;
  std::string Impressora;
  int Copias = 1;
  bool UsaGerenciadorImpr = true;
  const std::vector<TTextPage>* Paginas = nullptr;
  std::string Dados;  // ESC/P bytes
};

// The set-up dialog: true when confirmed (choices written back). Without one installed the
// set-up is confirmed as it stands.
using TSetupDialog = std::function<bool(TPrinterSetup&)>;
// The preview: shows the pages, answers true when the user asked to print them.
using TTextPreview = std::function<bool(const std::vector<TTextPage>&, bool botaoImprimir)>;
// The printer: by default the bytes go raw to the port's queue or device (RawPrinter.h).
using TTextPrinterOutput = std::function<void(const TTextPrintJob&)>;

// Each returns the one it replaces.
TSetupDialog SetTextPrinterSetupDialog(TSetupDialog dialog);
TTextPreview SetTextPreview(TTextPreview preview);
TTextPrinterOutput SetTextPrinterOutput(TTextPrinterOutput output);

class TRDprint {
 public:
  // Geometry; a change on an open job applies to the page being filled.
  int TamanhoQteLinhas = 66;
  int TamanhoQteColunas = 80;
  TTamanhoQteLPP TamanhoQteLPP = Seis;
  TFonteTamanhoPadrao FonteTamanhoPadrao = S10cpp;

  bool UsaGerenciadorImpr = true;
  std::string PortaComunicacao = "LPT1";
  TOpcoesPreview OpcoesPreview;
  bool TransliteraAcentos = true;
  int Copias = 1;
  int Tag = 0;
  std::string Impressora;  // chosen in the set-up dialog

  // Fired when the set-up dialog is cancelled (after the job is discarded); it may raise.
  std::function<void()> OnCancel;
  // When set, the preview's print button hands the job to it instead of printing the previewed
  // pages (a caller that must number what it prints composes the job again).
  std::function<void()> OnImprimirPreview;

  // Starts a job (an open one is discarded).
  void Abrir();
  // The set-up dialog; false when cancelled, which discards the job and fires OnCancel.
  bool Setup();
  // Text at a 1-based line and column in the default pitch, or with a font set; text past
  // the last column or line is dropped, later text overprints earlier text.
  void Imp(int linha, int coluna, const std::string& texto);
  void ImpF(int linha, int coluna, const std::string& texto, TFonte fonte);
  // Right-aligned: the text ends at the column.
  void ImpD(int linha, int coluna, const std::string& texto, TFonte fonte = 0);
  // A text whose leading and trailing blanks only align it in its field: they take the paper
  // their pitch gives them and print nothing, so what the line already holds under them
  // stays. Where the text went on paper, in points (TTextPage::Escrever).
  std::pair<int, int> ImpAlinhado(int linha, int coluna, const std::string& texto,
                                  TFonte fonte = 0);
  void Novapagina();
  // Ends the job: preview or printer. A job without any text prints nothing, and a blank
  // page after the last Novapagina is not ejected.
  void Fechar();

  // A point in the open job; DescartaDesde drops every page and text composed after it (the
  // page in hand goes back to what it held at the mark).
  struct TMarca {
    size_t paginas = 0;
    bool vazia = true;
    TTextPage pagina{1, 1, Seis, S10cpp};
  };
  TMarca Marca() const;
  void DescartaDesde(const TMarca& marca);

  bool Aberto() const { return aberto_; }
  int PaginaAtual() const { return static_cast<int>(paginas_.size()); }
  // The pages of the open job, or of the last closed one.
  const std::vector<TTextPage>& Paginas() const { return paginas_; }

 private:
  TTextPage& Corrente();
  std::pair<int, int> Escrever(int linha, int coluna, const std::vector<std::string>& chars,
                               TFonte fonte, int recuo);

  bool aberto_ = false;
  std::vector<TTextPage> paginas_;
};

}  // namespace print
