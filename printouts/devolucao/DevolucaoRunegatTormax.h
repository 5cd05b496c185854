#pragma once
// The return forms of the Delvast, Olvik, Runegat and Tormax firms, and what the two carrying
// forms (Runegat, Tormax) read alike: the returned items with the billing description and unit
// of their order item, the reverse nature and the classification, then the referenced
// invoices' sales discounts and the client's Suframa line.
#include <span>
#include <string>
#include <vector>

#include "printouts/devolucao/Devolucao.h"

namespace impressao {

// The return's rows: its products by code (then item), then the discounts, then one Suframa
// line per referenced invoice whose order category checks Suframa while the client's
// registration is valid on its issue date; rows of one kind without a product by their text.
// TIPO_LINHA tells them apart (0 product, 1 discount, 2 Suframa); a discount carries its
// value in VALOR_TOTAL_PRODUTO, a Suframa line none.
std::vector<TRegistro> ItensDevolucaoSuframa(TContexto& ctx);

// What the two carrying forms share: the page's job, set-up dialog and item kinds, their
// "A TRANSPORTAR" and "DE TRANSPORTE" lines, only the products carried; and, per return, these
// rows, the carrier's registration and the volumes (the returned quantities).
TLayout LayoutDevolucaoSuframa(std::span<const TCampo> produto, std::span<const TCampo> texto);
void PreparaDevolucaoSuframa(TContexto& ctx);
// The asterisks and the sheet line of a continued sheet of the firms' outbound forms, which
// their return forms print alike.
std::span<const TCampo> MarcasFolhaContinuadaRunegat();
std::span<const TCampo> MarcasFolhaContinuadaTormax();

// Refuses a return whose item rows lack one of its returned products: an item without the
// ICMS group row of its client's state and order category would be left off the form.
void ConfereItensDevolucao(TContexto& ctx);

// The carrier's registration: nothing when empty, "." as it is, else punctuated as a CNPJ (a
// registration without any digit as it is).
std::string CnpjTransportadoraDevolucao(const TRegistro& cab);

// The Delvast and Olvik forms: 86 lines of 160 columns at 8 lines per inch after the set-up
// dialog, one sheet a return with the inbound note's observation under the items and at most
// 20 item and observation lines, the referenced invoices from line referencias on.
struct TGradeVinteLinhas {
  const char* Nome;
  std::span<const TCampo> Cabecalho, Produto, Texto, Rodape;
  int LinhaAntes, Referencias, UltimaReferencia;
};
TFormaDevolucao FormaVinteLinhas(const TGradeVinteLinhas& g);

const TFormaDevolucao& FormaDevolucaoDelvast();
const TFormaDevolucao& FormaDevolucaoOlvik();
const TFormaDevolucao& FormaDevolucaoRunegat();
const TFormaDevolucao& FormaDevolucaoTormax();

}  // namespace impressao

void ImprimeNotaDevolucaoDelvast(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoOlvik(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoRunegat(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoTormax(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
