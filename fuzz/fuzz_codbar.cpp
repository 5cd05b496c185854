// Bank-slip barcode and typeable line, both ways, on any text; the collection barcode of bills
// and taxes, its four-block line, and the cut of a slip entry by field rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "finance/slipengine/BltCobCodBar.h"
#include "finance/payables/CodBarBoleto.h"
#include "finance/payables/CodBarFebraban.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A character that is no digit is the conversion error, as the routines say.
  try {
    ValidaCodigoBarras(text);
  } catch (const rtl::EConvertError&) {
  }
  try {
    ValidaLinhaDigitavel(text);
  } catch (const rtl::EConvertError&) {
  }
  TBltCobCodBar codigo(text);
  codigo.GetBarras();
  codigo.Imagem();
  try {
    // A barcode's line reads back as the same barcode, or the line is refused.
    std::string linha = codigo.LinhaDigitavel();
    try {
      if (CodigoBarraDaLinhaDigitavel(linha) != text) __builtin_trap();
    } catch (const rtl::EConvertError&) {
    }
  } catch (const rtl::EConvertError&) {
  }
  try {
    std::string barras = CodigoBarraDaLinhaDigitavel(text);
    if (barras.size() != 44) __builtin_trap();
    TBltCobCodBar(barras).LinhaDigitavel();
  } catch (const rtl::EConvertError&) {
  }
  for (auto calcula : {+[](const std::string& d) { return CalcularModulo10(d); },
                       +[](const std::string& d) { return CalcularModulo11(d); },
                       +[](const std::string& d) { return CalcularModulo11Alternativo(d); },
                       +[](const std::string& d) { return CalcularDigitoPesos1973(d); }}) {
    try {
      calcula(text);
    } catch (const rtl::EConvertError&) {
    }
  }
  using namespace modalidade_pagar;
  const rtl::TDateTime emissao = rtl::EncodeDate(2026, 1, 5);
  // A collection barcode passes whole or is refused; what passes gives four checked blocks.
  const auto febraban = DecompoeCodBarFebraban(text, emissao);
  if (const auto* c = std::get_if<TCodBarFEBRABAN>(&febraban)) {
    if (c->codigoBarra != text || c->LinhaDigitavel().size() != 48) __builtin_trap();
    for (const std::string& bloco : c->linhaDigitavelBloco)
      if (ChecaBlocoFebraban(c->linhaDigitavelBloco[0], bloco)) __builtin_trap();
  }
  CodBarPossuiVencimento(text, emissao);
  // The four blocks as typed: when all pass and the barcode they make is accepted, its line is
  // the blocks again.
  if (text.size() >= 48) {
    std::string blocos[4], codigo;
    bool passam = true;
    for (int i = 0; i < 4; ++i) {
      blocos[i] = text.substr(static_cast<std::size_t>(i) * 12, 12);
      passam = passam && !ChecaBlocoFebraban(blocos[0], blocos[i]);
      codigo += blocos[i].substr(0, 11);
    }
    if (passam) {
      const auto r = DecompoeCodBarFebraban(codigo, emissao);
      if (const auto* c = std::get_if<TCodBarFEBRABAN>(&r))
        if (c->LinhaDigitavel() != blocos[0] + blocos[1] + blocos[2] + blocos[3]) __builtin_trap();
    }
  }
  // A slip entry is checked without a conversion error; a line that converts gives a barcode
  // that passes.
  ChecaEntradaBoleto(teCodigoBarra, text);
  const bool linhaBoa = !ChecaEntradaBoleto(teLinhaDigitavel, text);
  const auto barra = LinhaDigitavelParaCodBarra(text);
  if (const auto* b = std::get_if<std::string>(&barra)) {
    if (!linhaBoa || ChecaEntradaBoleto(teCodigoBarra, *b)) __builtin_trap();
  }
  // The cut over a small row set: pieces never longer than their rows, amounts only of digits.
  static const std::vector<TCampoBoleto> campos = {{"CAMPO_LIVRE", "A", 1, 3},
                                                   {"VALOR_DOCUMENTO", "V", 6, 10},
                                                   {"CAMPO_LIVRE", "B", 4, 2},
                                                   {"MOEDA", "M", 40, 1}};
  const auto corte = CortaCodBar(campos, text);
  if (const auto* c = std::get_if<TCorte>(&corte)) {
    if (text.size() < 40 || c->colunas.size() != 3 || c->colunas[0].second.size() != 5 ||
        c->colunas[1].second.size() != 10)
      __builtin_trap();
    ValorEmCentavos(c->colunas[1].second);
  } else if (text.size() >= 40) {
    __builtin_trap();
  }
  return 0;
}
