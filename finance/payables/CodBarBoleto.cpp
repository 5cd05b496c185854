#include "finance/payables/CodBarBoleto.h"

#include <algorithm>

#include "finance/BltCobCodBar.h"
#include "finance/payables/LeiauteModalidade.h"
#include "frame/Rotinas.h"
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
  if (tipo == teLinhaDigitavel) {
    if (texto.size() != 47 || !SoDigitos(texto))
      return TRecusa{"Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", vcl::mtError};
    // The field digits leave the general digit, the due factor and the value unguarded: the
    // bank checks the general digit of the barcode the line makes, and so does this check.
    const auto barra = LinhaDigitavelParaCodBarra(texto);
    if (const auto* recusa = std::get_if<TRecusa>(&barra)) return *recusa;
    return std::nullopt;
  }
  if (texto.size() != 44 || !SoDigitos(texto))
    return TRecusa{"Atenção! Quantidade de dígitos do Código de Barra Incorreta!", vcl::mtError};
  if (!ValidaCodigoBarras(texto))
    return TRecusa{"Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras"
                   " não confere!",
                   vcl::mtError};
  return std::nullopt;
}

std::variant<std::string, TRecusa> LinhaDigitavelParaCodBarra(const std::string& linha) {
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
