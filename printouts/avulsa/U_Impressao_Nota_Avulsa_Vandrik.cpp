// The Vandrik standalone-invoice form, reached from Quistal's export for
// company 7: printed one line above its grid, nineteen counted rows a sheet
// from line 19, the product's observation under its item, the tax line of
// tax type 11, and the next number for every invoice not yet printed (the
// form does not print it).
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/Quistal.h"

namespace impressao::quistal {

namespace {

constexpr int kDesloca = 1;
constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kPeso = "###.000";

// Every sheet's header.
constexpr TCampo kCabecalho[] = {
    Val(9, 2, "NATUREZA").C(25),
    Cab(9, 30, "CODIGO_NATUREZA_OPERACAO"),
    Cab(12, 2, "NOME_CLIENTE"),
    Val(12, 62, "DOCUMENTO"),
    Cab(12, 85, "DATA_EMISSAO"),
    Cab(14, 2, "ENDERECO_CLIENTE"),
    Cab(14, 53, "BAIRRO_CLIENTE"),
    Cab(14, 71, "CEP_CLIENTE"),
    Cab(14, 85, "DATA_SAIDA"),
    Cab(16, 2, "CIDADE_CLIENTE"),
    Cab(16, 39, "FONE_CLIENTE"),
    Cab(16, 58, "UF_CLIENTE"),
    Val(16, 63, "INSCRICAO"),
    Cab(16, 86, "HORA_SAIDA"),
};

constexpr TCampo kItem[] = {
    Item(57, "QUANTIDADE").M("00#.###").D(7),
    Item(69, "VALOR_UNITARIO").M("###,##0.0000").D(8),
    Item(81, "VALOR_TOTAL").M(kMoeda).D(10),
};

constexpr TCampo kRodape[] = {
    Val(44, 6, "BASE_11"),
    Val(44, 21, "IMPOSTO_11"),
    Cab(44, 75, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 56, "TIPO_FRETE"),
    Cab(47, 59, "PLACA_VEICULO"),
    Cab(47, 77, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 50, "CIDADE_TRANSPORTADORA"),
    Cab(49, 73, "UF_TRANSPORTADORA"),
    Cab(49, 77, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 6, "QUANTIDADE_VOLUMES"),
    Cab(51, 15, "ESPECIE_VOLUMES"),
    Cab(51, 71, "PESO_BRUTO").M(kPeso),
    Cab(51, 86, "PESO_LIQUIDO").M(kPeso),
};

constexpr TCampo kContinua[] = {
    Lit(44, 2, "**********"),
    Lit(44, 19, "**********"),
    Lit(44, 72, "*******************"),
    Lit(47, 2, "****************************************"),
    Lit(47, 56, "*"),
    Lit(47, 59, "**********"),
    Lit(47, 76, "************"),
    Lit(49, 2, "****************************************"),
    Lit(49, 50, "*********************"),
    Lit(49, 73, "**"),
    Lit(49, 76, "*************"),
    Lit(51, 2, "*******"),
    Lit(51, 12, "*******"),
    Lit(51, 70, "**********"),
    Lit(51, 85, "**********"),
};

void Prepara(TContexto& ctx) {
  TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["NATUREZA"] = RemoveAcentos(cab.Texto("DESCRICAO_NATUREZA_OPERACAO"));
  SemAcentos(cab);
  ctx.Valores["INSCRICAO"] = InscricaoFormatada(ctx);
  // The tax line: the invoice's row of tax type 11, zeros without one.
  auto imposto = Linhas(ctx, Imposto11(), "sequencial_nota_saida", cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  TRegistro r = imposto.empty() ? TRegistro() : imposto.front();
  ctx.Valores["BASE_11"] = rtl::FormatFloat(kMoeda, r.Numero("BASE_CALCULO"));
  ctx.Valores["IMPOSTO_11"] = rtl::FormatFloat(kMoeda, r.Numero("IMPOSTO_DEBITADO"));
}

void Corpo(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  Coloca(ctx, kCabecalho, kDesloca);
  bool lote = false;
  TFolhas f;
  f.Linhas = 19;
  f.LinhaInicial = 19;
  f.Desloca = kDesloca;
  f.ColunaDeTransporte = 28;
  f.Continua = kContinua;
  f.Seguinte = kCabecalho;
  f.Estimativa = Estimativa(ctx.Itens, &lote);
  f.Linha = 19;
  for (const TRegistro& item : ctx.Itens) {
    f.Levado += item.Numero("VALOR_TOTAL");
    ++f.NaFolha;
    Coloca(ctx, kItem, kDesloca, &item, f.Linha);
    auto pecas = Pecas(TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO"))), 40, 5);
    ctx.Imp(f.Linha - kDesloca, 14, pecas.empty() ? std::string() : pecas[0]);
    for (size_t k = 1; k < pecas.size(); ++k) {
      ++f.Linha;
      ++f.NaFolha;
      f.Estimativa += 1;
      f.Quebra(ctx);
      ctx.Imp(f.Linha - kDesloca, 14, pecas[k]);
    }
    ObservacaoProduto(ctx, f, item, 5);
    f.Quebra(ctx);
  }
  auto corpo = Pecas(RemoveAcentos(TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"))), 90, 4);
  for (size_t k = 0; k < corpo.size(); ++k)
    ctx.Imp(39 - kDesloca + static_cast<int>(k), 5, corpo[k]);
  Coloca(ctx, kRodape, kDesloca);
  if (!lote && !cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    const std::string adicionais =
        RemoveAcentos(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")));
    if (rtl::Length(adicionais) <= 41) {
      ctx.Imp(53 - kDesloca, 2, adicionais);
    } else {
      auto pecas = Pecas(adicionais, 42, 4);
      for (size_t k = 0; k < pecas.size(); ++k)
        ctx.Imp(53 - kDesloca + static_cast<int>(k), 2, pecas[k], print::comp12);
    }
  }
}

TLayout Monta() {
  TLayout l = LayoutBase("Vandrik (nota avulsa)");
  l.ConsultaCabecalho = NotaMorluneVandrik().c_str();
  l.ConsultaItensAvulsa = Itens().c_str();
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  return l;
}

}  // namespace

const TLayout& LayoutVandrik() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao::quistal
