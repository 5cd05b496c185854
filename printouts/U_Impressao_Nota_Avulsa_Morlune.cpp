// The Morlune standalone-invoice form, reached from Quistal's export for
// company 3: printed one line above its grid, eight product rows a sheet from
// line 22, a service area from line 34 with the ISS and the services' total,
// the next number for every invoice not yet printed, and the retained taxes
// under "RETENCAO CONFORME LEI 10833/2003".
#include "frame/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/Quistal.h"

namespace impressao::quistal {

namespace {

constexpr int kDesloca = 1;
constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kPeso = "###.000";

#define MORLUNE_CLIENTE                                                                          \
  Cab(10, 2, "NOME_CLIENTE"), Val(10, 63, "DOCUMENTO"), Cab(10, 85, "DATA_EMISSAO"),              \
      Cab(12, 2, "ENDERECO_CLIENTE"), Cab(12, 48, "BAIRRO_CLIENTE"), Cab(12, 73, "CEP_CLIENTE"), \
      Cab(12, 85, "DATA_SAIDA"), Cab(14, 2, "CIDADE_CLIENTE"), Cab(14, 45, "FONE_CLIENTE"),      \
      Cab(14, 59, "UF_CLIENTE")

constexpr TCampo kPrimeira[] = {
    Lit(2, 63, "XX"),
    Val(7, 1, "NATUREZA").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    MORLUNE_CLIENTE,
    Val(14, 63, "INSCRICAO"),
    Cab(14, 85, "HORA_SAIDA"),
};

constexpr TCampo kSeguinte[] = {
    Lit(2, 63, "XX"),
    Val(2, 86, "NUMERO"),
    Val(7, 1, "NATUREZA_CODIGO").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    MORLUNE_CLIENTE,
};

#undef MORLUNE_CLIENTE

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(48, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(52, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(53, "QUANTIDADE").M("00#.###").D(7),
    Item(65, "VALOR_UNITARIO").M("###,##0.0000").D(8),
    Item(79, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(94, "ICMS").M("#0"),
};

constexpr TCampo kRodape[] = {
    Cab(37, 82, "VALOR_ISS").M(kMoeda),
    Val(39, 82, "SERVICOS"),
    Cab(42, 8, "BASE_ICMS").M(kMoeda),
    Cab(42, 24, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 50, "0,00"),
    Lit(42, 70, "0,00"),
    Val(42, 82, "PRODUTOS"),
    Cab(44, 8, "FRETE").M(kMoeda),
    Lit(44, 24, "0,00"),
    Cab(44, 50, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(44, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 82, "TOTAL_PRODUTOS").M(kMoeda),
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
    Cab(51, 72, "PESO_BRUTO").M(kPeso),
    Cab(51, 85, "PESO_LIQUIDO").M(kPeso),
};

constexpr TCampo kContinua[] = {
    Lit(36, 82, "*****"),           Lit(38, 82, "*****"),   Lit(42, 8, "******"),
    Lit(42, 24, "******"),          Lit(42, 50, "******"),  Lit(42, 70, "******"),
    Lit(42, 82, "******"),          Lit(44, 8, "******"),   Lit(44, 24, "******"),
    Lit(44, 50, "******"),          Lit(44, 70, "******"),  Lit(44, 82, "******"),
    Lit(47, 4, "****************"), Lit(47, 58, "***"),     Lit(47, 60, "********"),
    Lit(47, 75, "***"),             Lit(49, 4, "****************"), Lit(49, 48, "****************"),
    Lit(49, 71, "***"),             Lit(49, 75, "*********"), Lit(51, 10, "***"),
    Lit(51, 20, "*****"),           Lit(51, 72, "*******"), Lit(51, 85, "*******"),
    Val(63, 5, "NUMERO_TEXTO"),
};

void Prepara(TContexto& ctx) {
  TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["NATUREZA_CODIGO"] =
      cab.Texto("CODIGO_NATUREZA_OPERACAO") + "-" + cab.Texto("DESCRICAO_NATUREZA_OPERACAO");
  ctx.Valores["NATUREZA"] = RemoveAcentos(cab.Texto("DESCRICAO_NATUREZA_OPERACAO"));
  SemAcentos(cab);
  ctx.Valores["INSCRICAO"] = InscricaoFormatada(ctx);
}

void Retencoes(TContexto& ctx) {
  auto linhas = Linhas(ctx, quistal::Retencoes(), "SEQUENCIAL_NOTA",
                       ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (linhas.empty()) return;
  ctx.Imp(54 - kDesloca, 2, "RETENCAO CONFORME LEI 10833/2003");
  int linha = 55 - kDesloca;
  for (const TRegistro& r : linhas) {
    ctx.Imp(linha, 2, r.Texto("DESCRICAO"));
    ctx.Imp(linha, 14, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")) + "%");
    ctx.Imp(linha, 22,
            AlinhaDireita(rtl::FormatFloat(kMoeda, r.Numero("IMPOSTO_DEBITADO")), 10));
    ++linha;
  }
}

void Corpo(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  Coloca(ctx, kPrimeira, kDesloca);
  Titulos(ctx, kDesloca);
  int servico = 34;
  double produtos = 0, servicos = 0;
  TFolhas f;
  f.Linhas = 8;
  f.LinhaInicial = 22;
  f.Desloca = kDesloca;
  f.ColunaDeTransporte = 1;
  f.Continua = kContinua;
  f.Seguinte = kSeguinte;
  f.Estimativa = Estimativa(ctx.Itens, nullptr);
  f.Linha = 22;
  // The service area is full past line 38, whatever the product rows say.
  f.Cheia = [&] { return servico > 38; };
  f.NovaFolha = [&] { servico = 35; };
  f.AposTransporte = [&] { ++servico; };
  for (const TRegistro& item : ctx.Itens) {
    const std::string tipo = item.Texto("TIPO");
    f.Levado += item.Numero("VALOR_TOTAL");
    if (tipo == "P") {
      ++f.NaFolha;
      Coloca(ctx, kProduto, kDesloca, &item, f.Linha);
      produtos += item.Numero("VALOR_TOTAL");
      auto pecas = Pecas(TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO"))), 36, 5);
      ctx.Imp(f.Linha - kDesloca, 7, pecas.empty() ? std::string() : pecas[0]);
      for (size_t k = 1; k < pecas.size(); ++k) {
        ++f.Linha;
        ++f.NaFolha;
        f.Estimativa += 1;
        f.Quebra(ctx);
        ctx.Imp(f.Linha - kDesloca, 7, pecas[k]);
      }
    } else if (tipo == "S") {
      const std::string descricao = TextoEmUmaLinha(item.Texto("DESCRICAO"));
      if (rtl::Length(descricao) <= 68) {
        ctx.Imp(servico - kDesloca, 2, descricao);
      } else {
        const std::string sem = RemoveAcentos(descricao);
        ctx.Imp(servico - kDesloca, 2, Trecho(sem, 1, 68));
        ++servico;
        ctx.Imp(servico - kDesloca, 2, Trecho(sem, 69, 68));
        ++servico;
        ctx.Imp(servico - kDesloca, 2, Trecho(sem, 137, 200));
      }
      servicos += item.Numero("VALOR_TOTAL");
    }
    if (item.Texto("OBSERVACAO").empty()) {
      if (tipo == "P")
        ++f.Linha;
      else
        ++servico;
    } else {
      ObservacaoProduto(ctx, f, item, 7);
    }
    f.Quebra(ctx);
  }
  ctx.Valores["PRODUTOS"] = rtl::FormatFloat(kMoeda, produtos);
  ctx.Valores["SERVICOS"] = rtl::FormatFloat(kMoeda, servicos);
  auto corpo = Pecas(RemoveAcentos(TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"))), 90, 4);
  for (size_t k = 0; k < corpo.size(); ++k)
    ctx.Imp(30 - kDesloca + static_cast<int>(k), 7, corpo[k]);
  Coloca(ctx, kRodape, kDesloca);
  Retencoes(ctx);
}

TLayout Monta() {
  TLayout l = LayoutBase("Morlune (nota avulsa)");
  l.ConsultaCabecalho = NotaMorluneVandrik().c_str();
  l.ConsultaItensAvulsa = ItensPorTipo().c_str();
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  return l;
}

}  // namespace

const TLayout& LayoutMorlune() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao::quistal
