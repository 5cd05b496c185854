// The Halvorn standalone-invoice form: 66 lines of 166 columns at 12
// characters per inch, everything in the default font, after the host
// window's print dialog; fourteen item lines on the first sheet and thirteen
// on each further one with the running total carried, the rural property's
// name as the address, and the number taken under the lock when the form
// control is off, printed with all its digits.
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(4, 60, "XX"),
    Val(4, 86, "NUMERO"),
    Val(9, 2, "NATUREZA"),
    Cab(9, 30, "CODIGO_NATUREZA_OPERACAO"),
    Val(12, 2, "NOME_KESTRUN"),
    Val(12, 62, "DOCUMENTO"),
    Cab(12, 86, "DATA_EMISSAO"),
    Val(14, 2, "ENDERECO_HALVORN"),
    Val(14, 52, "BAIRRO_HALVORN"),
    Cab(14, 73, "CEP_CLIENTE"),
    Cab(14, 86, "DATA_SAIDA"),
    Cab(16, 2, "CIDADE_CLIENTE"),
    Cab(16, 37, "FONE_CLIENTE"),
    Cab(16, 56, "UF_CLIENTE"),
    Val(16, 62, "INSCRICAO"),
};

constexpr TCampo kItem[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(50, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(54, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(56, "QUANTIDADE").M("00#.###").D(7),
    Item(64, "PESO").M("#####.0").D(6),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8),
    Item(83, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(94, "ICMS").M("#0"),
};

constexpr TCampo kContinua[] = {
    Lit(42, 8, "******"),  Lit(42, 24, "******"), Lit(42, 50, "******"),
    Lit(42, 70, "******"), Lit(42, 82, "******"), Lit(44, 8, "******"),
    Lit(44, 24, "******"), Lit(44, 50, "******"), Lit(44, 70, "******"),
    Lit(44, 82, "******"), Lit(47, 4, "****************"), Lit(47, 55, "**"),
    Lit(47, 59, "********"), Lit(47, 75, "********"), Lit(49, 4, "****************"),
    Lit(49, 48, "****************"), Lit(49, 70, "***"), Lit(49, 75, "*********"),
    Lit(51, 10, "***"),    Lit(51, 20, "*****"),  Lit(51, 67, "*******"),
    Lit(51, 84, "*******"), Val(63, 86, "NUMERO"),
};

constexpr TCampo kRodape[] = {
    Cab(42, 8, "BASE_ICMS").M(kMoeda),
    Cab(42, 24, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 50, "0,00"),
    Lit(42, 70, "0,00"),
    Cab(42, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(44, 8, "FRETE").M(kMoeda),
    Lit(44, 24, "0,00"),
    Cab(44, 50, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(44, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 55, "TIPO_FRETE"),
    Cab(47, 59, "PLACA_VEICULO"),
    Cab(47, 75, "CGC_TRANSPORTADORA"),
    Cab(49, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 48, "CIDADE_TRANSPORTADORA"),
    Cab(49, 70, "UF_TRANSPORTADORA"),
    Cab(49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 10, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 67, "PESO_BRUTO").M("###.000"),
    Cab(51, 84, "PESO_LIQUIDO").M("###.000"),
    Val(63, 86, "NUMERO"),
};

void Prepara(TContexto& ctx) {
  PreparaGrupoKestrun(ctx, false);
  auto linhas = Linhas(ctx, consultas::avulsa::EnderecoHalvorn(), "SEQ_NOTA",
                       ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (!linhas.empty()) {
    ctx.Valores["ENDERECO_HALVORN"] = linhas[0].Texto("ENDERECO_HALVORN");
    ctx.Valores["BAIRRO_HALVORN"] = linhas[0].Texto("BAIRRO_HALVORN");
  }
}

void Corpo(TContexto& ctx) {
  TFolhasContadas f;
  f.Itens = kItem;
  f.LinhaInicial = 20;
  f.LinhaSeguinte = 19;
  f.ColunaDescricao = 7;
  f.LarguraDescricao = 40;
  f.PecasDescricao = 5;
  f.Continua = kContinua;
  f.QuebraSemOrcamento = true;
  CorpoFolhasContadas(ctx, f);
}

void Fecha(TContexto& ctx) { ObservacoesGrupoKestrun(ctx, 33, 54, 1, 0); }

TLayout Monta() {
  TLayout l = LayoutGrupoKestrun("Halvorn (nota avulsa)", 166, TNumeracao::Trava);
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaHalvorn() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaHalvorn(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaHalvorn());
}
