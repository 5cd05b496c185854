#include "finance/payables/CodBarBoleto.h"

#include <algorithm>

#include "finance/slipengine/BltCobCodBar.h"
#include "finance/payables/CodBarFebraban.h"
#include "finance/payables/LeiauteModalidade.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"

namespace modalidade_pagar {

namespace {

constexpr TPaginaBoleto kPaginas[] = {
    {1, lqQualquer, "edtCodBarBB", "rgTipoLayoutBB", "30,31", false, "dbtTipoCodBarBB",
     "lblTipoCodBarBB", "psqTipoCodBarBB", "dbtCodBancoFornBB", false},
    {33, lqQualquer, "edtCodBarSantander", "rgTipoLayoutSantander", "11,30,31", false,
     "dbtTipoCodBarSantander", "lblTipoCodBarSantander", "psqTipoCodBarSantander",
     "dbtCodBancoFornSantander", false},
    {41, lqQualquer, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30, 31", true,
     "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra",
     "edtBanrisulBancoFornecedorTT", true},
    {237, lqPagfor, "ed_Codigo_Barra", "rg_Linha_Barra", "31", false, "dbtTipoCodBar",
     "lblTipoCodBar", "psqTipoCodBar", "edBanco", false},
    {237, lqCnab240, "edtCodBarBradesco", "rgTipoLayoutBradesco", "19,30,31", false,
     "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", "psqTipoCodBarbradesco",
     "dbtCodBancoFornBradesco", false},
    {341, lqQualquer, "edtCodBarItau", "rgTipoLayoutItau", "13,19,28,30,31", false,
     "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau", "dbtCodBancoFornItau", false},
    {356, lqQualquer, "edtCodBarReal", "rgTipoLayoutReal", "30,31", false, "dbtTipoCodBarReal",
     "lblTipoCodBarReal", "psqTipoCodBarReal", "dbtCodBancoFornReal", false},
    {399, lqQualquer, "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", false, "dbtTipoCodBarHSBC",
     "lblTipoCodBarHSBC", "psqTipoCodBarHSBC", "DBEdit13", false},
    {409, lqQualquer, "edtCodBarUnb", "rgTipoLayoutUnb", "30,31", false, "dbtTipoCodBarUnb",
     "lblTipoCodBarUnb", "psqTipoCodBarUnb", "dbtCodBancoFornUnb", false},
    {422, lqQualquer, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB, COB", true,
     "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra",
     "edtSafraBancoFornecedorTT", true},
    {637, lqQualquer, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30, 31", true,
     "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra",
     "edtSofisaBancoFornecedorTT", true},
    {745, lqQualquer, "edtCodBarCtb", "rgTipoLayoutCtb", "081", false, "dbtTipoCodBarCtb",
     "lblTipoCodBarCtb", "psqTipoCodBarCtb", "dbtCodBancoFornCtb", false},
    {756, lqQualquer, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30, 31", true,
     "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob",
     "DBEdtCodBancoFornSicoob", true},
};

bool SoDigitos(const std::string& s) { return ApenasDigitos(s) == s; }

TRecusa LinhaIncorreta() {
  return {"Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!",
          vcl::mtError};
}

TRecusa TamanhoLinha() {
  return {"Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", vcl::mtError};
}

TRecusa TamanhoBarra() {
  return {"Atenção! Quantidade de dígitos do Código de Barra Incorreta!", vcl::mtError};
}

// Product 8 is a utility bill or tax in the collection layout, which the bills and tax forms of
// a slip page (Itaú's concessionaires, IPTU, GR-PR) receive: its digits follow their own moduli.
bool Arrecadacao(const std::string& texto) { return !texto.empty() && texto[0] == '8'; }

// The barcode of a collection line of four blocks of 12, each block's digit and then the
// general digit of the barcode they make checked, as the bank checks them.
std::variant<std::string, TRecusa> BarraDaLinhaArrecadacao(const std::string& linha) {
  if (linha.size() != 48 || !SoDigitos(linha)) return TamanhoLinha();
  std::string codigo;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string bloco = linha.substr(i * 12, 12);
    if (ChecaBlocoFebraban(linha.substr(0, 12), bloco)) return LinhaIncorreta();
    codigo += bloco.substr(0, 11);
  }
  if (std::holds_alternative<TRecusa>(DecompoeCodBarFebraban(codigo, rtl::TDateTime(0.0))))
    return LinhaIncorreta();
  return codigo;
}

}  // namespace

std::span<const TPaginaBoleto> PaginasBoleto() { return kPaginas; }

const TPaginaBoleto* PaginaBoletoDoBanco(int banco, const std::string& leiautePagfor) {
  const int leiaute = banco != 237 ? lqQualquer : leiautePagfor == "CNAB 240" ? lqCnab240 : lqPagfor;
  for (const TPaginaBoleto& p : kPaginas)
    if (p.banco == banco && p.leiaute == leiaute) return &p;
  return nullptr;
}

bool ModalidadeChecada(const TPaginaBoleto& pagina, const std::string& modalidade) {
  if (modalidade.empty()) return false;
  const std::string codigos = pagina.codigos;
  if (pagina.codigoContido) return codigos.find(modalidade) != std::string::npos;
  std::size_t inicio = 0;
  while (inicio <= codigos.size()) {
    const std::size_t fim = std::min(codigos.find(',', inicio), codigos.size());
    if (codigos.compare(inicio, fim - inicio, modalidade) == 0) return true;
    inicio = fim + 1;
  }
  return false;
}

std::optional<TRecusa> ChecaEntradaBoleto(TTipoEntrada tipo, const std::string& texto) {
  // A short entry would reach the check digits with positions missing, a stray byte of the
  // scanner as a digit: only the full number of digits is checked.
  if (Arrecadacao(texto)) {
    if (tipo == teLinhaDigitavel) {
      const auto barra = BarraDaLinhaArrecadacao(texto);
      if (const auto* recusa = std::get_if<TRecusa>(&barra)) return *recusa;
      return std::nullopt;
    }
    if (texto.size() != 44 || !SoDigitos(texto)) return TamanhoBarra();
    if (std::holds_alternative<TRecusa>(DecompoeCodBarFebraban(texto, rtl::TDateTime(0.0))))
      return TRecusa{"Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras"
                     " não confere!",
                     vcl::mtError};
    return std::nullopt;
  }
  if (tipo == teLinhaDigitavel) {
    if (texto.size() != 47 || !SoDigitos(texto)) return TamanhoLinha();
    // The field digits leave the general digit, the due factor and the value unguarded: the
    // bank checks the general digit of the barcode the line makes, and so does this check.
    const auto barra = LinhaDigitavelParaCodBarra(texto);
    if (const auto* recusa = std::get_if<TRecusa>(&barra)) return *recusa;
    return std::nullopt;
  }
  if (texto.size() != 44 || !SoDigitos(texto)) return TamanhoBarra();
  if (!ValidaCodigoBarras(texto))
    return TRecusa{"Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras"
                   " não confere!",
                   vcl::mtError};
  return std::nullopt;
}

std::variant<std::string, TRecusa> LinhaDigitavelParaCodBarra(const std::string& linha) {
  if (Arrecadacao(linha)) return BarraDaLinhaArrecadacao(linha);
  if (linha.size() != 47 || !SoDigitos(linha)) return LinhaIncorreta();
  try {
    return CodigoBarraDaLinhaDigitavel(linha);
  } catch (const rtl::EConvertError&) {
    return LinhaIncorreta();
  }
}

int PosicaoMaxima(const std::vector<TCampoBoleto>& campos) {
  int maxima = 0;
  for (const TCampoBoleto& c : campos) maxima = std::max(maxima, c.posicao + c.tamanho - 1);
  return maxima;
}

std::variant<TCorte, TRecusa> CortaCodBar(const std::vector<TCampoBoleto>& campos,
                                          const std::string& texto) {
  const int maxima = PosicaoMaxima(campos);
  if (static_cast<int>(texto.size()) < maxima)
    return TRecusa{"Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a"
                   " parametrização desse banco!\nExistem campos parametrizados que vão até a"
                   " posição " +
                       std::to_string(maxima) + " e o código de barras informado possui apenas " +
                       std::to_string(texto.size()) + " posições.",
                   vcl::mtError};
  TCorte corte;
  for (const TCampoBoleto& c : campos) {
    std::string peca;
    if (c.posicao >= 1 && c.tamanho > 0 && static_cast<std::size_t>(c.posicao) <= texto.size())
      peca = texto.substr(static_cast<std::size_t>(c.posicao) - 1,
                          static_cast<std::size_t>(c.tamanho));
    auto it = std::find_if(corte.colunas.begin(), corte.colunas.end(),
                           [&](const auto& col) { return col.first == c.nome; });
    if (it == corte.colunas.end()) corte.colunas.emplace_back(c.nome, peca);
    else it->second += peca;
  }
  return corte;
}

std::optional<double> ValorEmCentavos(const std::string& digitos) {
  if (digitos.empty() || digitos.size() > 17 || !SoDigitos(digitos)) return std::nullopt;
  return static_cast<double>(std::stoll(digitos)) / 100.0;
}

}  // namespace modalidade_pagar
