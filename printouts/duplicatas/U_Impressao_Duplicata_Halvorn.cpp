// Halvorn's trade bill: the raw form of 36 lines; printed bills are marked.
#include "printouts/duplicatas/Duplicata.h"

namespace duplicata {

namespace {

using V = TValorBruto;

constexpr TPedaco kPedacos[] = {
    {6, 90, V::Data, "DATA_EMISSAO"},
    {10, 38, V::Nota, "NOTA_SAIDA"},
    {10, 17, V::Valor, "VALOR"},
    {10, 17, V::Texto, "NUMERO_TITULO"},
    {10, 9, V::Data, "DATA_VENCIMENTO"},
    {17, 47, V::Texto, "RAZAO_SOCIAL"},
    {18, 47, V::Texto, "ENDERECO"},
    {19, 47, V::SemEspacos, "DESCRICAO"},
    {19, 54, V::Texto, "UF"},
    {20, 47, V::Texto, "DESCRICAO"},
    {20, 0, V::Literal, " - "},
    {20, 0, V::Texto, "UF"},
    {20, 43, V::Texto, "CEP"},
    {21, 47, V::Texto, "ENDERECO"},
    {22, 47, V::Texto, "CGC"},
    {22, 43, V::Texto, "INSCRICAO_ESTADUAL"},
    {25, 47, V::Palavras, "1"},
    {26, 47, V::Palavras, "2"},
    {27, 47, V::Palavras, "3"},
};

TModeloDuplicata Monta() {
  TModeloDuplicata m;
  m.Nome = "Halvorn";
  m.Linhas = TLinhas::Base;
  m.Marca = true;
  m.Pedacos = kPedacos;
  return m;
}

}  // namespace

const TModeloDuplicata& ModeloHalvorn() {
  static const TModeloDuplicata m = Monta();
  return m;
}

}  // namespace duplicata

void ImprimeDuplicataHalvorn(TF_Nota_Faturada*& janela) {
  duplicata::ImprimeDuplicatas(*janela, duplicata::ModeloHalvorn());
}
