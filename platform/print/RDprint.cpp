#include "platform/print/RDprint.h"

#include <algorithm>
#include <utility>

#include "platform/print/EscP.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"

namespace print {

namespace {

TSetupDialog& Dialog() {
  static TSetupDialog dialog;
  return dialog;
}

TTextPreview& Preview() {
  static TTextPreview preview;
  return preview;
}

void DefaultOutput(const TTextPrintJob& job) {
  EnviaBruto(ResolveDestino(job.PortaComunicacao, job.Impressora), job.Dados, job.Copias);
}

TTextPrinterOutput& Output() {
  static TTextPrinterOutput output = DefaultOutput;
  return output;
}

}  // namespace

TSetupDialog SetTextPrinterSetupDialog(TSetupDialog dialog) {
  return std::exchange(Dialog(), std::move(dialog));
}

TTextPreview SetTextPreview(TTextPreview preview) {
  return std::exchange(Preview(), std::move(preview));
}

TTextPrinterOutput SetTextPrinterOutput(TTextPrinterOutput output) {
  return std::exchange(Output(), output ? std::move(output) : TTextPrinterOutput(DefaultOutput));
}

void TRDprint::Abrir() {
  paginas_.clear();
  aberto_ = true;
}

bool TRDprint::Setup() {
  TPrinterSetup setup{Impressora, Copias, OpcoesPreview.Preview, PortaComunicacao};
  const bool confirmed = Dialog() ? Dialog()(setup) : true;
  if (!confirmed) {
    paginas_.clear();
    aberto_ = false;
    if (OnCancel) OnCancel();
    return false;
  }
  Impressora = setup.Impressora;
  Copias = std::max(setup.Copias, 1);
  OpcoesPreview.Preview = setup.Preview;
  return true;
}

TTextPage& TRDprint::Corrente() {
  if (!aberto_) throw rtl::Exception("O trabalho de impressão não está aberto.");
  if (paginas_.empty())
    paginas_.emplace_back(TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao);
  TTextPage& page = paginas_.back();
  page.Formatar(TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao);
  return page;
}

std::pair<int, int> TRDprint::Escrever(int linha, int coluna, const std::vector<std::string>& chars,
                                       TFonte fonte, int recuo) {
  return Corrente().Escrever(linha, coluna, chars, fonte, recuo);
}

void TRDprint::Imp(int linha, int coluna, const std::string& texto) {
  Escrever(linha, coluna, Caracteres(texto, TransliteraAcentos), 0, 0);
}

void TRDprint::ImpF(int linha, int coluna, const std::string& texto, TFonte fonte) {
  Escrever(linha, coluna, Caracteres(texto, TransliteraAcentos), fonte, 0);
}

void TRDprint::ImpD(int linha, int coluna, const std::string& texto, TFonte fonte) {
  const std::vector<std::string> chars = Caracteres(texto, TransliteraAcentos);
  Escrever(linha, coluna - (static_cast<int>(chars.size()) - 1), chars, fonte, 0);
}

std::pair<int, int> TRDprint::ImpAlinhado(int linha, int coluna, const std::string& texto,
                                          TFonte fonte) {
  std::vector<std::string> chars = Caracteres(texto, TransliteraAcentos);
  int recuo = 0;
  while (recuo < static_cast<int>(chars.size()) && chars[static_cast<size_t>(recuo)] == " ")
    ++recuo;
  while (static_cast<int>(chars.size()) > recuo && chars.back() == " ") chars.pop_back();
  if (recuo == static_cast<int>(chars.size())) return {0, 0};
  chars.erase(chars.begin(), chars.begin() + recuo);
  return Escrever(linha, coluna, chars, fonte, recuo);
}

TRDprint::TMarca TRDprint::Marca() const {
  TMarca m;
  m.paginas = paginas_.size();
  if (!paginas_.empty()) {
    m.vazia = false;
    m.pagina = paginas_.back();
  }
  return m;
}

void TRDprint::DescartaDesde(const TMarca& marca) {
  if (!aberto_) return;
  if (marca.vazia) {
    paginas_.clear();
    return;
  }
  if (paginas_.size() > marca.paginas)
    paginas_.erase(paginas_.begin() + static_cast<std::ptrdiff_t>(marca.paginas), paginas_.end());
  if (!paginas_.empty()) paginas_.back() = marca.pagina;
}

void TRDprint::Novapagina() {
  Corrente();  // the page being left takes the geometry in force
  paginas_.emplace_back(TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao);
}

void TRDprint::Fechar() {
  if (!aberto_) return;
  Corrente();
  aberto_ = false;
  if (paginas_.size() > 1 && paginas_.back().Vazia()) paginas_.pop_back();
  bool anyText = false;
  for (const auto& page : paginas_) anyText = anyText || !page.Vazia();
  if (!anyText) return;

  if (OpcoesPreview.Preview) {
    if (!Preview() || !Preview()(paginas_, OpcoesPreview.BotaoImprimir == Ativo)) return;
    if (OnImprimirPreview) {
      OnImprimirPreview();
      return;
    }
  }
  TTextPrintJob job;
  job.PortaComunicacao = PortaComunicacao;
  job.Impressora = Impressora;
  job.Copias = Copias;
  job.UsaGerenciadorImpr = UsaGerenciadorImpr;
  job.Paginas = &paginas_;
  job.Dados = EscPJob(paginas_);
  Output()(job);
}

}  // namespace print
