#include "inbound/item/ValoresItemEntrada.h"

namespace itementrada {

double R2(double x) {
  return x;
}
double Redonda(data::TDatabase&, int, double valor) {
  return valor;
}
double RedondaValores(int, double valor) {
  return valor;
}

TValoresItem LeValoresItem(const data::TDataSet&) {
  return {};
}
void GravaValoresItem(const TValoresItem&, data::TDataSet&) {}

bool Valor_Total_Item(data::TDatabase&, TValoresItem&) {
  return true;
}
void Valor_Total(TValoresItem&) {}
void Valor_Unitario_Item(TValoresItem&) {}
TDescontoNota configurarCampoDesconto(data::TDatabase&, std::int64_t, std::int64_t, double) {
  return {};
}
TBoletimNota verificaBoletimNotaEntrada(int, bool) {
  return {};
}

TNotaCusto LeNotaCusto(const data::TDataSet&) {
  return {};
}
double CustoItem(const TValoresItem&, TModoCusto) {
  return 0;
}
TCustoMedio Valor_Unitario(data::TDatabase&, const TNotaCusto&, TValoresItem&,
                           const TAtualizaDifal&, TModoCusto) {
  return {};
}
TCustoMedio ValorUnitarioDePara(data::TDatabase&, const TNotaCusto&, TValoresItem&,
                                TDepreciacaoBem&, const TAtualizaDifal&) {
  return {};
}

}  // namespace itementrada
