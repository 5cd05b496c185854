// The Varnel standalone-invoice form on the host's printer as the window sets
// it (72 lines of 170 columns), always through the preview: fourteen item rows
// on the first sheet and thirteen on each further one, the running total
// carried from sheet to sheet, and the number taken under the lock when the
// form control is off.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(8, 105, "XX").SeValor(true, "TIPO_NOTA"),
    Val(7, 148, "NUMERO").F(print::expandido),
    Cab(14, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(14, 48, "CODIGO_NATUREZA_OPERACAO"),
    Cab(17, 5, "NOME_CLIENTE"),
    Val(17, 115, "DOCUMENTO"),
    Cab(17, 150, "DATA_EMISSAO"),
    Cab(19, 5, "ENDERECO_CLIENTE"),
    Cab(19, 85, "BAIRRO_CLIENTE"),
    Cab(19, 128, "CEP_CLIENTE"),
    Cab(19, 150, "DATA_SAIDA"),
    Cab(21, 5, "CIDADE_CLIENTE"),
    Cab(21, 70, "FONE_CLIENTE"),
    Cab(21, 98, "UF_CLIENTE"),
    Val(21, 120, "INSCRICAO_VARNEL"),
};

// The item columns without and with the IPI set.
constexpr TCampo kItem[] = {
    Item(5, "CODIGO_PRODUTO").D(7),
    Item(77, "PESO").M("#,###,###.000").D(12),
    Item(92, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(97, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(105, "QUANTIDADE").M("00#.###").D(7),
    Item(121, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(147, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(159, "ICMS").M("##0.00"),
};
constexpr TCampo kItemIpi[] = {
    Item(5, "CODIGO_PRODUTO").D(7),
    Item(70, "PESO").M("#,###,###.000").D(12),
    Item(86, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(92, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(95, "QUANTIDADE").M("00#.###").D(7),
    Item(103, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(127, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(142, "ICMS").M("##0.00"),
    Item(148, "IPI").M("##0.00"),
    Item(154, "IPI_VALOR").M("##0.00").PE(8),
};

constexpr TCampo kRodape[] = {
    Val(45, 26, "BASE_ICMS"),
    Val(45, 60, "IMPOSTO_ICMS"),
    Cab(45, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(45, 120, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).SeValor(false, "IPI"),
    Cab(45, 116, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).SeValor(true, "IPI"),
    Cab(45, 148, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(47, 26, "FRETE").M(kMoeda),
    Lit(47, 60, "0,00"),
    Cab(47, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(47, 120, "VALOR_TOTAL_IPI").M(kMoeda).SeValor(false, "IPI"),
    Cab(47, 116, "VALOR_TOTAL_IPI").M(kMoeda).SeValor(true, "IPI"),
    Cab(47, 148, "VALOR_TOTAL").M(kMoeda),
    Cab(50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(50, 94, "TIPO_FRETE"),
    Cab(50, 103, "PLACA_VEICULO").F(print::comp12),
    Cab(50, 138, "CGC_TRANSPORTADORA"),
    Cab(52, 9, "ENDERECO_TRANSPORTADORA"),
    Cab(52, 79, "CIDADE_TRANSPORTADORA"),
    Cab(52, 122, "UF_TRANSPORTADORA"),
    Cab(52, 138, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(54, 20, "QUANTIDADE_VOLUMES"),
    Cab(54, 34, "ESPECIE_VOLUMES"),
    Cab(54, 130, "PESO_BRUTO").M("###.000"),
    Cab(54, 152, "PESO_LIQUIDO").M("###.000"),
    Val(68, 107, "NUMERO").F(print::expandido),
    Val(69, 115, "PEDIDO_VARNEL").SeValor(true, "EMPRESA_60"),
};

// The company's parameters, zeros without a row.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto p = Linhas(ctx, consultas::avulsa::Parametros(), "empresa", cab.Valor("CODIGO_EMPRESA"));
  TRegistro par = p.empty() ? TRegistro() : p.front();
  double tipo = par.Numero("IMPRIME_TIPO_NOTA");
  ctx.Valores["TIPO_NOTA"] = tipo == 1 || tipo == 3 ? "S" : "N";
  ctx.Valores["IPI"] = par.Numero("IMPRIME_IPI_NOTA") == 1 ? "S" : "N";
  ctx.Valores["PERCENTUAL_BASE"] = rtl::FloatToStr(par.Numero("PERCENTUAL_BASE"));
  ctx.Valores["FRETE_SERVICO"] =
      par.Numero("PERCENTUAL_BASE") > 0 && par.Numero("IMPRIME_FRETE_NOTA") == 1 ? "S" : "N";
  ctx.Valores["INSCRICAO_VARNEL"] =
      cab.Texto("TIPO_PESSOA") == "F" && cab.Nulo("ID_PROPRIEDADE_RURAL")
          ? "ISENTO"
          : cab.Texto("INSCRICAO_ESTADUAL_CLIENTE");
  // With substitution ICMS the own ICMS prints as zero, except for soap makers.
  bool zera = cab.Numero("BASE_ICMS_SUBSTITUICAO") > 0 && cab.Texto("RAMO_ATIVIDADE_EMPRESA") != "SOAP";
  ctx.Valores["BASE_ICMS"] = zera ? "0,00" : rtl::FormatFloat(kMoeda, cab.Numero("BASE_ICMS"));
  ctx.Valores["IMPOSTO_ICMS"] =
      zera ? "0,00" : rtl::FormatFloat(kMoeda, cab.Numero("IMPOSTO_ICMS"));
  ctx.Valores["EMPRESA_60"] = cab.Numero("CODIGO_EMPRESA") == 60 ? "S" : "N";
  ctx.Valores["PEDIDO_VARNEL"] = "Pedido No. - " + cab.Texto("SEQUENCIAL_PEDIDO");
}

// Fourteen item rows a sheet, the number under the asterisks of a sheet
// carried over.
constexpr TCampo kContinua[] = {
    Lit(45, 26, "******"), Lit(45, 60, "******"), Lit(45, 90, "******"),
    Lit(45, 120, "******"), Lit(45, 148, "******"), Lit(47, 26, "******"),
    Lit(47, 60, "******"), Lit(47, 90, "******"), Lit(47, 120, "******"),
    Lit(47, 148, "******"), Lit(50, 9, "****************"), Lit(50, 94, "**"),
    Lit(50, 103, "********"), Lit(50, 138, "********"), Lit(52, 9, "****************"),
    Lit(52, 79, "****************"), Lit(52, 122, "***"), Lit(52, 138, "*********"),
    Lit(54, 20, "***"), Lit(54, 34, "*****"), Lit(54, 130, "*******"),
    Lit(54, 152, "*******"), Val(68, 107, "NUMERO").F(print::expandido),
};

void Corpo(TContexto& ctx) {
  TFolhasContadas f;
  f.Itens = ctx.Valor("IPI") == "S" ? std::span<const TCampo>(kItemIpi)
                                     : std::span<const TCampo>(kItem);
  f.LinhaInicial = 28;
  f.LinhaSeguinte = 26;
  f.ColunaDescricao = 15;
  f.LarguraDescricao = 53;
  f.PecasDescricao = 4;
  f.Continua = kContinua;
  CorpoFolhasContadas(ctx, f);
}

// Body observation, tax summary or freight service, additional observations
// and the footer lines.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  std::string obs = TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"));
  if (rtl::Length(obs) <= 120) {
    ctx.Imp(41, 9, obs);
  } else {
    ctx.Imp(41, 9, Trecho(obs, 1, 150));
    ctx.Imp(42, 9, Trecho(obs, 151, 300));
  }
  if (ctx.Valor("FRETE_SERVICO") == "S") {
    double frete = cab.Numero("FRETE");
    double base = frete * std::stod(ctx.Valor("PERCENTUAL_BASE")) / 100;
    double icms = cab.Numero("ALIQUOTA_FRETE") * base / 100;
    auto valor = [](double v) { return PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", v), 12); };
    ctx.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    ctx.Imp(58, 10, "VALOR DA PRESTACAO R$        " + valor(frete));
    ctx.Imp(59, 10, "BASE DE CALCULO    R$        " + valor(base));
    ctx.Imp(60, 10, "ICMS A SER RETIDO  R$        " + valor(icms));
    ctx.Imp(61, 10, "RESPONSAVEL PELO ICMS - " + TextoInstalacao("VARNEL_RESPONSAVEL_ICMS"));
  } else {
    ctx.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    int linha = 57;
    for (const TRegistro& r : Linhas(ctx, consultas::avulsa::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                     cab.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
      ++linha;
      ctx.Imp(linha, 10, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
      ctx.Imp(linha, 19,
              PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("BASE_CALCULO")), 12));
      ctx.Imp(linha, 32, PreencheDireita(r.Texto("OBSERVACAO"), 22));
      ctx.Imp(linha, 57,
              PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("IMPOSTO_DEBITADO")), 12));
      ctx.Imp(linha, 74, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
    }
  }
  int linha = 61;
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 80, 4);
    for (size_t k = 0; k < pecas.size(); ++k) {
      linha = 61 + static_cast<int>(k);
      ctx.Imp(linha, 1, pecas[k]);
    }
  }
  if (cab.Numero("CODIGO_EMPRESA") == 6) {
    auto icms = Linhas(ctx, consultas::avulsa::IcmsEmpresa6(), "sequencial_nota_saida",
                       cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    if (!icms.empty())
      ctx.Imp(++linha, 10,
              "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", icms[0].Numero("BASE_CALCULO")) +
                  ")");
  }
  ctx.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Varnel (nota avulsa)";
  l.Linhas = 0;  // the host's printer as it stands
  l.Colunas = 170;
  l.Pitch = print::S20cpp;  // as the window sets it; only the grid check reads these two
  l.ForcaPreview = true;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaVarnel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaVarnel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaVarnel());
}
