// Salvenor's trade bill: the raw form of 36 lines, from the titles of the
// selected invoices; nothing is marked.
#include "printouts/duplicatas/Duplicata.h"

namespace duplicata {

namespace {

using V = TValorBruto;

constexpr TPedaco kPedacos[] = {
    {7, 98, V::Data, "DATA_EMISSAO"},
    {11, 35, V::Nota, "NOTA_SAIDA"},
    {11, 17, V::Valor, "VALOR"},
    {11, 17, V::Texto, "NUMERO_TITULO"},
    {11, 13, V::Data, "DATA_VENCIMENTO"},
    {16, 39, V::Texto, "RAZAO_SOCIAL"},
    {17, 39, V::Esquerda, "ENDERECO", 66},
    {17, 10, V::Texto, "BAIRRO"},
    {18, 39, V::Esquerda, "DESCRICAO", 62},
    {18, 3, V::Texto, "UF"},
    {18, 8, V::Texto, "CEP"},
    {19, 39, V::Texto, "DESCRICAO"},
    {19, 0, V::Literal, " - "},
    {19, 0, V::Texto, "UF"},
    {20, 39, V::Texto, "CGC"},
    {20, 44, V::Texto, "INSCRICAO_ESTADUAL"},
    {22, 39, V::Palavras, "1"},
    {23, 39, V::Palavras, "2"},
    {24, 39, V::Palavras, "3"},
};

TModeloDuplicata Monta() {
  TModeloDuplicata m;
  m.Nome = "Salvenor";
  m.Linhas = TLinhas::Salvenor;
  m.Marca = false;
  m.Pedacos = kPedacos;
  return m;
}

}  // namespace

const TModeloDuplicata& ModeloSalvenor() {
  static const TModeloDuplicata m = Monta();
  return m;
}

}  // namespace duplicata

void ImprimeDuplicataSalvenor(TF_Nota_Faturada*& janela) {
  duplicata::ImprimeDuplicatas(*janela, duplicata::ModeloSalvenor());
}
