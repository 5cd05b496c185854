#pragma once
// The Quistal standalone-invoice form and the two forms its export hands a
// selection to: Morlune's (company 3) and Vandrik's (company 7). What the
// three compute alike: their statements, the sheets budgeted by counted
// lines, the titles in two by two and the write-back of the number.
#include <string>
#include <vector>

#include "printouts/Impressao.h"

namespace impressao::quistal {

// The selected manual invoices with the client's own name, the rural
// property's address as each form prints it (its name and address, or the
// address alone) and, for Morlune, the invoice's ISS (VALOR_ISS).
const std::string& NotaQuistal();
const std::string& NotaMorluneVandrik();
// Item rows (:SEQ_NOTA) with the product's observation, the material's
// batch-and-validity flag and the row's kind; Morlune's products before its
// services.
const std::string& Itens();
const std::string& ItensPorTipo();
// The invoice's retained taxes (:SEQUENCIAL_NOTA), every tax type but 1, 2
// and 11, and its tax type 11 row (:sequencial_nota_saida).
const std::string& Retencoes();
const std::string& Imposto11();

// The form of a company for Quistal's export: Morlune's for 3, Vandrik's
// for 7, nullptr (Quistal's own) for any other.
const TLayout* Plantas(long long empresa);
const TLayout& LayoutQuistal();
const TLayout& LayoutMorlune();
const TLayout& LayoutVandrik();

// A form's fields on the page, every fixed line and the running line moved
// up by desloca (the forms printed one line higher than their grid).
void Coloca(TContexto& ctx, std::span<const TCampo> campos, int desloca,
            const TRegistro* item = nullptr, int linha = 0);

// The counted-line sheets of these forms. A sheet holds Linhas counted lines
// (one less once a brought-forward line printed) while the invoice's
// estimate is above Linhas; a full one gets "A TRANSPORTAR" and the running
// sum at the running line, the Continua marks, and the next sheet the
// Seguinte header, the running line LinhaInicial and, once the sum is
// positive, "DE TRANSPORTE". A sheet is always changed when it is full, also
// once the estimated sheets are spent, so the two texts never share a line.
struct TFolhas {
  int Linhas = 13;
  int LinhaInicial = 22;
  int Desloca = 0;
  int ColunaDeTransporte = 1;
  std::span<const TCampo> Continua, ContinuaMais;
  std::span<const TCampo> Seguinte;
  // The forms' item area state.
  int Linha = 0;
  int NaFolha = 0;
  double Estimativa = 0;
  double Levado = 0;
  int Reserva = 0;
  bool Transporta = false;
  // Extra reasons for a full sheet (Morlune's service area), and what a new
  // sheet or a brought-forward line does to them.
  std::function<bool()> Cheia;
  std::function<void()> NovaFolha;
  std::function<void()> AposTransporte;

  void Quebra(TContexto& ctx);
};

// The item rows' estimate: one line each and one or two more for the
// product's observation (two past 55 characters); sets lote when an item with an observation has a
// material under batch-and-validity control.
double Estimativa(const std::vector<TRegistro>& itens, bool* lote);

// The product's observation under its item: pieces 1-55 and 56-155 in
// condensed type at the column, each a counted line.
void ObservacaoProduto(TContexto& ctx, TFolhas& f, const TRegistro& item, int coluna);

// The first four titles, two by two (17/18 at columns 2, 17, 31 and 50, 65,
// 78), renumbered after the form number when the run takes one.
void Titulos(TContexto& ctx, int desloca);

// The write-back in the invoice's transaction: the number taken, the printed
// state (an empty one keeps the stored), the titles and the company's number
// row; or only the printed mark. Refused when another workstation printed the
// invoice meanwhile.
void Grava(TContexto& ctx);

// The client's and carrier's texts of the header row without accents.
void SemAcentos(TRegistro& cab);

// The boxes Quistal's form and Morlune's share: the client's lines (the dates
// at their column), the product row, the totals, carrier and volumes but the
// two amounts at column 82, and the asterisks of a sheet that continues with
// the form number at its foot.
#define QUISTAL_LINHAS_CLIENTE(DATA)                                                              \
  Cab(10, 2, "NOME_CLIENTE"), Val(10, 63, "DOCUMENTO"), Cab(10, DATA, "DATA_EMISSAO"),            \
      Cab(12, 2, "ENDERECO_CLIENTE"), Cab(12, 48, "BAIRRO_CLIENTE"), Cab(12, 73, "CEP_CLIENTE"), \
      Cab(12, DATA, "DATA_SAIDA"), Cab(14, 2, "CIDADE_CLIENTE"), Cab(14, 45, "FONE_CLIENTE"),    \
      Cab(14, 59, "UF_CLIENTE")

inline constexpr TCampo kProdutoQuistal[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(48, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(52, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(53, "QUANTIDADE").M("00#.###").D(7),
    Item(65, "VALOR_UNITARIO").M("###,##0.0000").D(8),
    Item(79, "VALOR_TOTAL").M("###,###,##0.00").D(10),
    Item(94, "ICMS").M("#0"),
};

inline constexpr TCampo kCaixasQuistal[] = {
    Cab(42, 8, "BASE_ICMS").M("###,###,##0.00"),
    Cab(42, 24, "IMPOSTO_ICMS").M("###,###,##0.00"),
    Lit(42, 50, "0,00"),
    Lit(42, 70, "0,00"),
    Cab(44, 8, "FRETE").M("###,###,##0.00"),
    Lit(44, 24, "0,00"),
    Cab(44, 50, "DESPESAS_ACESSORIAS").M("###,###,##0.00"),
    Cab(44, 70, "VALOR_TOTAL_IPI").M("###,###,##0.00"),
    Cab(47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 58, "TIPO_FRETE"),
    Cab(47, 60, "PLACA_VEICULO"),
    Cab(47, 75, "CGC_TRANSPORTADORA"),
    Cab(49, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 48, "CIDADE_TRANSPORTADORA"),
    Cab(49, 71, "UF_TRANSPORTADORA"),
    Cab(49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 10, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 72, "PESO_BRUTO").M("###.000"),
    Cab(51, 85, "PESO_LIQUIDO").M("###.000"),
};

inline constexpr TCampo kContinuaQuistal[] = {
    Lit(42, 8, "******"),           Lit(42, 24, "******"),  Lit(42, 50, "******"),
    Lit(42, 70, "******"),          Lit(42, 82, "******"),  Lit(44, 8, "******"),
    Lit(44, 24, "******"),          Lit(44, 50, "******"),  Lit(44, 70, "******"),
    Lit(44, 82, "******"),          Lit(47, 4, "****************"), Lit(47, 58, "***"),
    Lit(47, 60, "********"),        Lit(47, 75, "***"),     Lit(49, 4, "****************"),
    Lit(49, 48, "****************"), Lit(49, 71, "***"),    Lit(49, 75, "*********"),
    Lit(51, 10, "***"),             Lit(51, 20, "*****"),   Lit(51, 72, "*******"),
    Lit(51, 85, "*******"),         Val(63, 5, "NUMERO_TEXTO"),
};

// The fields every form of the three takes alike.
TLayout LayoutBase(const char* nome);

}  // namespace impressao::quistal

void ImprimeNotaAvulsaQuistal(TF_Nota_Avulsa* janela, print::TRDprint* rd);
