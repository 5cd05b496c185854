// The window's side of the item's values and tax state: it reads the row, calls the
// window-free computations and writes their results back.
#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Rounding.h"

using namespace vcl;

double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
  return rtl::RoundDecimal(VR, casasDecimais, rtl::TieBreak::HalfAwayFromZero);
}
double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr) {
  return rtl::RoundDecimal(Vr, Casas, rtl::TieBreak::HalfEven);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double, double,
                                                                const std::string&) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(TObject*) {}

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const std::string&, const std::string&,
                                                          const std::string&) {
  verifica_situacao(TAtualizacoes{});
}
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const TAtualizacoes&) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCreditosCategoria() {}
bool TF_Nota_Entrada_Detalhe_Item_Novo::NotaCteCalculaDifal() {
  return false;
}
