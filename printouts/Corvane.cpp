#include "printouts/Corvane.h"

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/NotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao::corvane {

const TLayout* Plantas(long long empresa) {
  if (empresa == 4) return &LayoutCorvaneCaldrum();
  if (empresa == 5) return &LayoutCorvaneOmbrel();
  return nullptr;
}

std::string LinhaProdutor(TContexto& ctx, bool comEmpresa9) {
  // The invoice's own company, not the list's current row: a selection may
  // hold invoices of several companies.
  auto empresa = Linhas(
      ctx,
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, SIF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
      "E", ctx.Cabecalho.Valor("CODIGO_EMPRESA"));
  if (empresa.empty() || empresa[0].Nulo("SIF")) return std::string();
  double codigo = empresa[0].Numero("CODIGO_EMPRESA");
  const bool nomeNoAjuste = codigo == 2 || codigo == 6 || (codigo == 9 && comEmpresa9);
  std::string nome = codigo == 2                  ? TextoInstalacao("PRODUTOR_EMPRESA_2")
                     : codigo == 6                ? TextoInstalacao("PRODUTOR_EMPRESA_6")
                     : codigo == 9 && comEmpresa9 ? TextoInstalacao("PRODUTOR_EMPRESA_9")
                                                  : empresa[0].Texto("RAZAO_SOCIAL");
  // The producer a setting names, and none unset: a line without its producer says nothing true.
  if (nomeNoAjuste && nome.empty()) return std::string();
  return "MERCADORIA PRODUZIDA POR " + nome + " SIF " + empresa[0].Texto("SIF");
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

void ClassificacoesAvulsa(TContexto& ctx, int linha, int coluna, int porLinha, int maximo) {
  int n = 0;
  for (const TRegistro& r : Linhas(ctx, consultas::avulsa::Classificacoes(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (maximo > 0 && n == maximo) break;
    ctx.Imp(linha + n / porLinha, coluna + 16 * (n % porLinha),
            r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    ++n;
  }
}

}  // namespace impressao::corvane
