// The item area of the standalone forms that budget their sheets by item rows.
#include <cmath>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

void CorpoFolhasContadas(TContexto& ctx, const TFolhasContadas& f) {
  const TLayout& lay = *ctx.Layout;
  double linhasItens = static_cast<double>(ctx.Itens.size());
  double folhas = std::ceil(linhasItens / f.Linhas);
  int linha = f.LinhaInicial, naFolha = 0, reserva = 0;
  double levado = 0;
  bool transporta = false;
  auto quebra = [&] {
    if (naFolha >= f.Linhas - reserva && linhasItens > f.Linhas) {
      transporta = true;
      ++linha;
      ctx.Imp(linha, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", levado));
      if (folhas != 0 || f.QuebraSemOrcamento) {
        ColocaCampos(ctx, f.Continua);
        ctx.Rd->Novapagina();
        ColocaCampos(ctx, lay.Cabecalho);
        ColocaCampos(ctx, f.Seguinte);
        linha = f.LinhaSeguinte;
        folhas -= 1;
        naFolha = 0;
      }
    }
    ++linha;
    if (transporta && levado > 0) {
      ctx.Imp(linha, 10, "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", levado));
      reserva = 1;
      transporta = false;
      ++linha;
    }
  };
  for (const TRegistro& item : ctx.Itens) {
    ++naFolha;
    const std::string descricao = TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO")));
    const bool texto = f.Texto && f.Texto(item, descricao);
    ColocaCampos(ctx, &item, texto ? f.TextoCampos : f.Itens, linha);
    if (!texto) levado += item.Numero("VALOR_TOTAL");
    auto pecas = texto ? Pecas(descricao, f.LarguraTexto, f.PecasTexto)
                       : Pecas(descricao, f.LarguraDescricao, f.PecasDescricao);
    ctx.Imp(linha, f.ColunaDescricao, pecas.empty() ? std::string() : pecas[0], f.FonteDescricao);
    quebra();
    for (size_t k = 1; k < pecas.size(); ++k) {
      ++naFolha;
      linhasItens += 1;
      ctx.Imp(linha, f.ColunaDescricao, pecas[k], f.FonteDescricao);
      quebra();
    }
  }
  ctx.Linha = linha;
}

}  // namespace impressao

namespace impressao {

void CorpoFolhasObservacoes(TContexto& ctx, const TFolhasObservacoes& f) {
  static const std::vector<std::string> nenhuma;
  const std::vector<std::string>& obs = ctx.Observacoes ? *ctx.Observacoes : nenhuma;
  double estimadas = static_cast<double>(ctx.Itens.size());
  for (const std::string& o : obs) estimadas += rtl::Length(o) > 55 ? 3 : 2;
  int linha = f.LinhaInicial, usadas = 0, reserva = 0;
  double levado = 0;
  bool transporta = false;
  auto verifica = [&] {
    if (usadas >= f.Linhas - reserva && estimadas > f.Linhas) {
      transporta = true;
      ++linha;
      ctx.Imp(linha, f.ColunaATransportar,
              "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", levado));
      ColocaCampos(ctx, f.Continua);
      ctx.Rd->Novapagina();
      ColocaCampos(ctx, f.Seguinte);
      linha = f.LinhaSeguinte;
      usadas = 0;
    }
    if (transporta && levado > 0) {
      ctx.Imp(linha, f.ColunaDeTransporte,
              "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", levado));
      reserva = 1;
      transporta = false;
      ++linha;
    }
  };
  for (const TRegistro& item : ctx.Itens) {
    ++usadas;
    ColocaCampos(ctx, &item, f.Itens, linha);
    levado += item.Numero(f.ColunaValor);
    auto pecas = Pecas(TextoEmUmaLinha(RemoveAcentos(item.Texto(f.ColunaDescricao))),
                       f.LarguraDescricao, f.PecasDescricao);
    ctx.Imp(linha, f.ColunaTexto, pecas.empty() ? std::string() : pecas[0]);
    for (size_t k = 1; k < pecas.size(); ++k) {
      ++linha;
      ++usadas;
      estimadas += 1;
      verifica();
      ctx.Imp(linha, f.ColunaTexto, pecas[k]);
    }
    ++linha;
    verifica();
  }
  for (const std::string& o : obs) {
    ++usadas;  // the blank line above it
    ++linha;
    const bool longa = rtl::Length(o) > 55;
    ++usadas;
    verifica();
    ctx.Imp(linha, f.ColunaObservacao, longa ? Trecho(o, 1, 55) : o, print::comp17);
    ++linha;
    if (longa) {
      ++usadas;
      verifica();
      ctx.Imp(linha, f.ColunaObservacao, Trecho(o, 56, 100), print::comp17);
      ++linha;
    }
    verifica();
  }
}

}  // namespace impressao

namespace impressao {

void ClassificacoesAvulsas(TContexto& ctx, int linha, int coluna) {
  const int colunas[] = {coluna, 18, 34, 50};
  int k = 0;
  for (const TRegistro& r : Linhas(ctx, consultas::avulsa::Classificacoes(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (k == 8) break;
    ctx.Imp(linha + k / 4, colunas[k % 4],
            r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    ++k;
  }
}

ERecusa ImpressaEmOutraEstacao(const TRegistro& cab) {
  return ERecusa("A nota " + cab.Texto("NOTA_SAIDA") +
                 " foi impressa em outra estação enquanto esta impressão era preparada. Nada "
                 "foi gravado para ela; as notas anteriores ficaram impressas.");
}

}  // namespace impressao
