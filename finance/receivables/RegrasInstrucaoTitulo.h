#pragma once
// The rules of the bank instructions recorded for many titles at once: the catalogue row with
// the user's right, the returns mode's pre-set instruction and complement, the rounding to
// cents, the fine and daily interest of a changed collection species, the confirmation of the
// pending lines and the closing check of a return.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// What the instruction window reads of the return being processed. The returns wizard
// implements it; tests hand a double.
class TDevolucaoInstrucao {
 public:
  virtual ~TDevolucaoInstrucao() = default;
  virtual int Tipo() const = 0;        // kind of return, 0 to 8
  virtual int Liquidacao() const = 0;  // 0 partial, 1 integral
  virtual bool Classificacao() const = 0;
  virtual int Indicador() const = 0;
  virtual std::string Composicao() const = 0;  // "O": over-price
  virtual double TotalDesconto() const = 0;
  virtual double TotalDesconto2() const = 0;
  virtual double TotalValorIcmsSt() const = 0;
  virtual double TotalGeral() const = 0;
  virtual double DescontoSobrepreco() const = 0;
  // A column of the company's financial parameters (codigo_instrucao_integral ...).
  virtual rtl::Variant Parametro(const std::string& coluna) const = 0;
  virtual rtl::Variant SequencialPedido() const = 0;
  virtual rtl::Variant IdDevolucaoPedido() const = 0;
};

struct TInstrucaoCobranca {
  bool Encontrada = false;
  bool Permitida = false;
  std::string Descricao;
  std::string CampoModificacao;  // "I": changes the collection species
  bool TemComplemento = false;
  std::string TipoComplemento;  // "D", "C", "V", "N"
};
TInstrucaoCobranca LeInstrucaoCobranca(const rtl::Variant& codigo);

// The parameter column whose instruction returns mode pre-sets for a species sent to the bank
// electronically or not; empty when none applies.
std::string ColunaInstrucaoDevolucao(const TDevolucaoInstrucao& d, bool cobrancaEletronica);

// Hundredths taken whole, one cent more when the next digit is 5 or more (0.125 gives 0.13).
double ArredondaCentavos(double valor);

// The complement returns mode pre-sets for a title; never more than its open value.
std::string ComplementoDevolucao(const TDevolucaoInstrucao& d, double valorTitulo,
                                 double abatimento, double valorAberto);

struct TMultaMora {
  double Multa = 0;
  double MoraDiaria = 0;
};
// A title's fine and daily interest under a collection species: "METODO_C" takes the species'
// daily rate itself and the fine as a share of the value; any other method the reverse.
TMultaMora CalculaMultaMora(double valorTitulo, double percentualMoraDiaria, double multa,
                            const std::string& calculoMora, const std::string& calculoMulta);

// One pending line of the window.
struct TLinhaInstrucao {
  rtl::Variant Titulo;
  rtl::Variant Instrucao;
  rtl::TDateTime Data;
  std::string Complemento;
  std::string Observacao;
  rtl::Variant EspecieCobranca;  // null when the instruction keeps the species
  rtl::Variant ContaCorrente;    // null or 0: none
  double Valor = 0;
};

// Records the lines. Standalone (devolucao null): in one transaction of the shared session,
// the titles of origin "D" moved to another bank's species get their fine and interest
// recomputed; any failure undoes everything and is raised again. Returns mode: as one step of
// the wizard's transaction, each instruction linked to the return and its title put under
// ZELTA.CLAUSULA_IN key 5. Returns the new instruction keys.
std::vector<std::int64_t> ConfirmaInstrucoes(const std::vector<TLinhaInstrucao>& linhas,
                                             const TDevolucaoInstrucao* devolucao);

// Returns mode's closing: the sum of the integral-instruction complements recorded for the
// order's titles against the return's total discount.
struct TFechamentoDevolucao {
  bool Confere = true;
  double SomaInstrucoes = 0;
  std::string Pergunta;  // asked when it does not match
};
TFechamentoDevolucao VerificaFechamentoDevolucao(const TDevolucaoInstrucao& d);
// "No" to that question: every instruction recorded for the order's titles goes.
void ExcluiInstrucoesDevolucao(const TDevolucaoInstrucao& d);
