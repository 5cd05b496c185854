// The Kestrun firm's Norte standalone-invoice form: 66 lines of 166 columns
// at 12 characters per inch, everything in the default font, after the host
// window's print dialog; eleven item lines on the first sheet and ten on each
// further one with the running total carried, and the number taken under the
// lock when the form control is off, printed with all its digits.
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(2, 61, "XX"),
    Val(2, 88, "NUMERO"),
    Val(7, 2, "NATUREZA"),
    Cab(7, 31, "CODIGO_NATUREZA_OPERACAO"),
    Val(10, 2, "NOME_KESTRUN"),
    Val(10, 62, "DOCUMENTO"),
    Cab(10, 86, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 53, "BAIRRO_CLIENTE"),
    Cab(12, 73, "CEP_CLIENTE"),
    Cab(12, 86, "DATA_SAIDA"),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 37, "FONE_CLIENTE"),
    Cab(14, 57, "UF_CLIENTE"),
    Val(14, 62, "INSCRICAO"),
    Val(14, 86, "HORA"),
};

constexpr TCampo kItem[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(51, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(55, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(57, "QUANTIDADE").M("00#.###").D(7),
    Item(65, "PESO").M("#####.00").D(6),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8),
    Item(83, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(94, "ICMS").M("#0"),
};

constexpr TCampo kContinua[] = {
    Lit(40, 14, "******"), Lit(40, 30, "******"), Lit(40, 55, "******"),
    Lit(40, 70, "******"), Lit(40, 82, "******"), Lit(42, 14, "******"),
    Lit(42, 30, "******"), Lit(42, 55, "******"), Lit(42, 70, "******"),
    Lit(42, 82, "******"), Lit(45, 4, "****************"), Lit(45, 57, "**"),
    Lit(45, 59, "********"), Lit(45, 75, "********"), Lit(47, 4, "****************"),
    Lit(47, 48, "****************"), Lit(47, 70, "***"), Lit(47, 75, "*********"),
    Lit(49, 10, "***"),    Lit(49, 20, "*****"),  Lit(49, 67, "*******"),
    Lit(49, 84, "*******"), Val(61, 86, "NUMERO"),
};

constexpr TCampo kRodape[] = {
    Cab(40, 14, "BASE_ICMS").M(kMoeda),
    Cab(40, 30, "IMPOSTO_ICMS").M(kMoeda),
    Lit(40, 55, "0,00"),
    Lit(40, 70, "0,00"),
    Cab(40, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(42, 14, "FRETE").M(kMoeda),
    Lit(42, 30, "0,00"),
    Cab(42, 55, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(42, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(42, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(45, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(45, 57, "TIPO_FRETE"),
    Cab(45, 59, "PLACA_VEICULO"),
    Cab(45, 75, "CGC_TRANSPORTADORA"),
    Cab(47, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(47, 48, "CIDADE_TRANSPORTADORA"),
    Cab(47, 70, "UF_TRANSPORTADORA"),
    Cab(47, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(49, 10, "QUANTIDADE_VOLUMES"),
    Cab(49, 20, "ESPECIE_VOLUMES"),
    Cab(49, 67, "PESO_BRUTO").M("###.000"),
    Cab(49, 84, "PESO_LIQUIDO").M("###.000"),
    Val(61, 86, "NUMERO"),
};

void Prepara(TContexto& ctx) { PreparaGrupoKestrun(ctx, false); }

void Corpo(TContexto& ctx) {
  TFolhasContadas f;
  f.Itens = kItem;
  f.Linhas = 11;
  f.LinhaInicial = 22;
  f.LinhaSeguinte = 21;
  f.ColunaDescricao = 7;
  f.LarguraDescricao = 40;
  f.PecasDescricao = 5;
  f.Continua = kContinua;
  f.QuebraSemOrcamento = true;
  CorpoFolhasContadas(ctx, f);
}

void Fecha(TContexto& ctx) { ObservacoesGrupoKestrun(ctx, 34, 53, 2, 0); }

TLayout Monta() {
  TLayout l = LayoutGrupoKestrun("Kestrun Norte (nota avulsa)", 166, TNumeracao::Trava);
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaKestrunNorte() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaKestrunNorte(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaKestrunNorte());
}
