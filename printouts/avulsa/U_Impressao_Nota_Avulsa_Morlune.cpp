// The Morlune standalone-invoice form, reached from Quistal's export for
// company 3: printed one line above its grid, eight product rows a sheet from
// line 22, a service area from line 34 with the ISS and the services' total,
// the next number for every invoice not yet printed, and the retained taxes
// under "RETENCAO CONFORME LEI 10833/2003".
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/Quistal.h"

namespace impressao::quistal {

namespace {

constexpr int kDesloca = 1;
constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kPrimeira[] = {
    Lit(2, 63, "XX"),
    Val(7, 1, "NATUREZA").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    QUISTAL_LINHAS_CLIENTE(85),
    Val(14, 63, "INSCRICAO"),
    Cab(14, 85, "HORA_SAIDA"),
};

constexpr TCampo kSeguinte[] = {
    Lit(2, 63, "XX"),
    Val(2, 86, "NUMERO"),
    Val(7, 1, "NATUREZA_CODIGO").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    QUISTAL_LINHAS_CLIENTE(85),
};

// The service boxes and the two amounts at column 82: the products' total
// and the invoice's products.
constexpr TCampo kRodape[] = {
    Cab(37, 82, "VALOR_ISS").M(kMoeda),
    Val(39, 82, "SERVICOS"),
    Val(42, 82, "PRODUTOS"),
    Cab(44, 82, "TOTAL_PRODUTOS").M(kMoeda),
};

constexpr TCampo kContinuaServicos[] = {Lit(36, 82, "*****"), Lit(38, 82, "*****")};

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
  f.Continua = kContinuaServicos;
  f.ContinuaMais = kContinuaQuistal;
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
      Coloca(ctx, kProdutoQuistal, kDesloca, &item, f.Linha);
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
  Coloca(ctx, kCaixasQuistal, kDesloca);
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
