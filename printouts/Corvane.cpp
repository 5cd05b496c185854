#include "printouts/Corvane.h"

#include "frame/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/Layouts.h"
#include "printouts/NotaFaturada.h"

namespace impressao::corvane {

const TLayout* Plantas(long long empresa) {
  if (empresa == 4) return &LayoutCorvaneCaldrum();
  if (empresa == 5) return &LayoutCorvaneOmbrel();
  return nullptr;
}

std::string LinhaProdutor(TContexto& ctx) {
  // The invoice's own company, not the list's current row: a selection may
  // hold invoices of several companies.
  auto empresa = Linhas(
      ctx,
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, SIF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
      "E", ctx.Cabecalho.Valor("CODIGO_EMPRESA"));
  if (empresa.empty() || empresa[0].Nulo("SIF")) return std::string();
  double codigo = empresa[0].Numero("CODIGO_EMPRESA");
  std::string nome = codigo == 2   ? TextoInstalacao("PRODUTOR_EMPRESA_2")
                     : codigo == 6 ? TextoInstalacao("PRODUTOR_EMPRESA_6")
                                   : empresa[0].Texto("RAZAO_SOCIAL");
  return "MERCADORIA PRODUZIDA POR " + nome + " SIF " + empresa[0].Texto("SIF");
}

void ListaPauta(TContexto& ctx, const TPauta& p) {
  std::string tabela = Escalar(ctx, consultas::TabelaPauta());
  int linha = p.Inicio, codigo = p.ColunaCodigo, preco = p.ColunaPreco, contador = 0;
  bool titulo = false;
  for (const TRegistro& item : ctx.Itens) {
    if (item.Nulo("SEQUENCIAL_PRODUTO")) continue;
    data::TQuery q(ctx.Db);
    q.SetSQLText(consultas::VerificaPauta());
    q.ParamByName("sequencial_produto")->SetValue(item.Valor("SEQUENCIAL_PRODUTO"));
    q.ParamByName("sequencial_tabela_preco")->SetValue(rtl::Variant(std::stoll("0" + tabela)));
    q.Open();
    if (q.Eof()) continue;
    double valor = q.FieldByName("PRECO")->AsFloat();
    if (valor <= item.Numero("VALOR_UNITARIO")) continue;
    ++contador;
    if (linha >= p.Ultima || contador > 12) continue;
    int antes = linha++;
    if (antes == p.LinhaTitulo) {
      if (!titulo) ctx.Imp(p.LinhaTitulo - 1, p.ColunaCodigo, "Pauta Fiscal:");
      titulo = true;
      ctx.Imp(p.LinhaTitulo, codigo, "Produto   Valor Pauta");
    }
    ctx.Imp(linha, codigo, PreencheEsquerda(item.Texto("CODIGO_PRODUTO"), 7));
    ctx.Imp(linha, preco, PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", valor), 12));
    if (linha + 1 > p.Ultima) {
      linha = p.Volta;
      codigo += p.Desloca;
      preco += p.Desloca;
    }
  }
}

int ResumoIcms(TContexto& ctx, int linha, const TColunasResumo& c) {
  for (const TRegistro& r : Linhas(ctx, consultas::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    ++linha;
    ctx.Imp(linha, c.Natureza, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
    ctx.Imp(linha, c.Base,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("BASE_CALCULO")), 12));
    ctx.Imp(linha, c.Observacao, PreencheDireita(r.Texto("OBSERVACAO"), c.LarguraObservacao));
    ctx.Imp(linha, c.Imposto,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("IMPOSTO_DEBITADO")), 12));
    ctx.Imp(linha, c.Aliquota, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
  }
  return linha;
}

std::string LinhaMotorista(TContexto& ctx, int largura) {
  auto r = Linhas(ctx, consultas::Motorista(), "SEQUENCIAL_ROMANEIO",
                  ctx.Cabecalho.Valor("SEQUENCIAL_ROMANEIO"));
  if (r.empty()) return std::string();
  return Trecho("Motorista: " + r[0].Texto("NOME_MOTORISTA"), 1, largura);
}

std::string Extenso(TContexto& ctx) {
  rtl::TExtenso& e = ctx.Janela->Extenso1();
  e.Value = ctx.Cabecalho.Numero("VALOR_TOTAL");
  ctx.Janela->extenso() = rtl::AnsiUpperCase(e.Text());
  return ctx.Janela->extenso();
}

void NotasFiscais(TContexto& ctx, int linhaSuframa, int colunaSuframa, int antesResumo,
                  const TColunasResumo& resumo, const TPauta* pauta) {
  const TRegistro& cab = ctx.Cabecalho;
  if (ctx.Valor("SUFRAMA") == "S") {
    ctx.Imp(linhaSuframa, colunaSuframa, "CADASTRO SUFRAMA Nº " + cab.Texto("SUFRAMA"));
    return;
  }
  if (cab.Nulo("UF_CLIENTE")) return;
  if (ctx.Valor("PERCENTUAL_BASE_ZERO") == "S") ResumoIcms(ctx, antesResumo, resumo);
  if (pauta) ListaPauta(ctx, *pauta);
}

}  // namespace impressao::corvane
