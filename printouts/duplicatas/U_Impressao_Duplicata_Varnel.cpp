// Varnel's trade bill: the raw form of 36 lines; printed bills are marked.
#include "printouts/duplicatas/Duplicata.h"

namespace duplicata {

namespace {

using V = TValorBruto;

constexpr TPedaco kPedacos[] = {
    {8, 90, V::Data, "DATA_EMISSAO"},
    {11, 38, V::Nota, "NOTA_SAIDA"},
    {11, 17, V::Valor, "VALOR"},
    {11, 17, V::Texto, "NUMERO_TITULO"},
    {11, 9, V::Data, "DATA_VENCIMENTO"},
    {16, 47, V::Texto, "RAZAO_SOCIAL"},
    {17, 47, V::Texto, "ENDERECO"},
    {18, 47, V::SemEspacos, "DESCRICAO"},
    {18, 11, V::Texto, "UF"},
    {18, 8, V::Texto, "CEP"},
    {19, 47, V::Texto, "DESCRICAO"},
    {19, 0, V::Literal, " - "},
    {19, 0, V::Texto, "UF"},
    {20, 47, V::Texto, "CGC"},
    {20, 43, V::Texto, "INSCRICAO_ESTADUAL"},
    {22, 47, V::Palavras, "1"},
    {23, 47, V::Palavras, "2"},
    {24, 47, V::Palavras, "3"},
};

TModeloDuplicata Monta() {
  TModeloDuplicata m;
  m.Nome = "Varnel";
  m.Linhas = TLinhas::Base;
  m.Marca = true;
  m.Pedacos = kPedacos;
  return m;
}

}  // namespace

const TModeloDuplicata& ModeloVarnel() {
  static const TModeloDuplicata m = Monta();
  return m;
}

}  // namespace duplicata

void ImprimeDuplicataVarnel(TF_Nota_Faturada*& janela) {
  duplicata::ImprimeDuplicatas(*janela, duplicata::ModeloVarnel());
}
