#include "printouts/avulsa/DuasAreas.h"

#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kATransportar = "A TRANSPORTAR....    ";
constexpr const char* kDeTransporte = "DE TRANSPORTE ..... ";

// Characters of a stored text (UTF-8).
int Comprimento(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int Teto(int n, int d) {
  return (n + d - 1) / d;
}

std::string Corta(std::string& resto, int n) {
  std::string p = resto.substr(0, std::min<size_t>(resto.size(), n));
  resto.erase(0, p.size());
  return p;
}

class TIntercala {
 public:
  TIntercala(TContexto& ctx, const TDuasAreas& d, const std::vector<TRegistro>& servicos)
      : ctx_(ctx), d_(d), produtos_(ctx.Itens), servicos_(servicos) {}

  TFimDuasAreas Executa() {
    for (const TRegistro& p : produtos_) {
      ++estimativa_;
      int n = Comprimento(p.Texto("DESCRICAO"));
      if (n > d_.LarguraEstimativa)
        estimativa_ += std::min(Teto(n, d_.LarguraEstimativa), d_.EstimativaMaxima);
    }
    for (const TRegistro& s : servicos_) {
      ++pendentes_;
      int n = Comprimento(s.Texto("DESCRICAO"));
      if (n > d_.LarguraEstimativa) estimativa_ += Teto(n, d_.LarguraEstimativa);
    }
    lp_ = d_.LinhaProduto;
    ls_ = d_.LinhaServico;
    while (ProdutosRestam() || ServicosRestam()) {
      bool colocou = false;
      if (ProdutosRestam() &&
          (estimativa_ > 1 || (estimativa_ == 1 && pendentes_ <= d_.RetemServicos))) {
        ColocaProximo();
        colocou = true;
      }
      bool andou = PassoServicos();
      // The held-back product with too few lines on the sheet for the services:
      // nothing else moves, so it goes now.
      if (!colocou && !andou && ProdutosRestam()) {
        ColocaProximo();
        PassoServicos();
      }
    }
    return {lp_, ls_, totalP_, totalS_, irrf_};
  }

 private:
  static bool Desconto(const TRegistro& r) { return r.Texto("TIPO") == "D"; }
  static bool ObservacaoIcms(const TRegistro& r) { return !r.Nulo("OBSERVACOES_CORPO"); }
  bool ProdutosRestam() const { return ip_ < produtos_.size(); }
  bool ServicosRestam() const { return is_ < servicos_.size(); }

  void ColocaProximo() {
    ColocaProduto(produtos_[ip_]);
    ++ip_;
    ++lp_;
    --estimativa_;
  }

  void ColocaProduto(const TRegistro& p) {
    totalP_ += p.Numero("VALOR_TOTAL");
    if (ObservacaoIcms(p)) return;  // takes its line, prints nothing
    if (Desconto(p)) {
      if (servicos_.empty()) ColocaCampos(ctx_, &p, d_.DescontoProduto, lp_);
      return;
    }
    ColocaCampos(ctx_, &p, d_.Produto, lp_);
    ++folhaProdutos_;
    std::string texto = TextoEmUmaLinha(RemoveAcentos(p.Texto("DESCRICAO")));
    ctx_.Imp(lp_, d_.ColunaDescricao, Trecho(texto, 1, d_.PrimeiraPeca), d_.FonteProduto);
    int de = d_.PrimeiraPeca + 1;
    for (int k = 1; k < d_.PecasProduto && static_cast<int>(texto.size()) >= de; ++k) {
      ++lp_;
      ++folhaProdutos_;
      PassoServicos();
      ctx_.Imp(lp_, d_.ColunaDescricao, Trecho(texto, de, d_.PecaSeguinte), d_.FonteProduto);
      de += d_.PecaSeguinte;
    }
  }

  // The services' pass and the sheet change; true when it placed or carried anything.
  bool PassoServicos() {
    if (ProdutosRestam() && folhaProdutos_ < d_.LinhasProdutoFolha) return false;
    bool andou = false;
    int linhas = 0;
    while (ServicosRestam() && linhas < d_.LinhasServicoFolha) {
      // The last service waits for the sheet that ends the products.
      if (ProdutosRestam() && pendentes_ == 1) break;
      ++linhas;
      andou = true;
      const TRegistro& s = servicos_[is_];
      if (Desconto(s)) {
        ColocaCampos(ctx_, &s, d_.DescontoServico, ls_ + 1);
        ++is_;
        ++ls_;
        --pendentes_;
        continue;
      }
      bool novo = resto_.empty();
      if (novo) {
        totalS_ += s.Numero("VALOR_TOTAL");
        ColocaCampos(ctx_, &s, d_.Servico, ls_);
        resto_ = TextoEmUmaLinha(RemoveAcentos(s.Texto("DESCRICAO")));
      }
      ctx_.Imp(ls_, d_.ColunaServico, Corta(resto_, d_.PecaServico), d_.FonteServico);
      if (resto_.size() > 1) {
        // the rest goes on the next sheet
        if (d_.SegundaPecaEspera && linhas == d_.LinhasServicoFolha) break;
        ++ls_;
        ++linhas;
        ctx_.Imp(ls_, d_.ColunaServico, RemoveAcentosTexto(Corta(resto_, d_.PecaServico)),
                 d_.FonteServico);
      }
      double taxa = s.Numero("IRRF");
      if (taxa > 0) {
        ++ls_;
        if (novo) irrf_ += taxa / 100 * s.Numero("VALOR_TOTAL");
        std::string t = "Imposto de Renda Retido na Fonte ";
        if (d_.IrrfComAliquota) t += rtl::FormatFloat("#0", taxa) + "% : ";
        ctx_.Imp(ls_, d_.ColunaIrrf, t + rtl::FormatFloat("###,###,##0.00", irrf_), d_.FonteIrrf);
      }
      if (resto_.empty()) ++is_;
      ++ls_;
      --pendentes_;
    }
    if (d_.AposServicos) d_.AposServicos(ctx_, ls_);
    if (!ProdutosRestam() && !ServicosRestam() && resto_.empty()) return andou;
    NovaFolha();
    return true;
  }

  void NovaFolha() {
    if (totalP_ > 0)
      ctx_.Imp(lp_, d_.ColunaATransportar,
               kATransportar + rtl::FormatFloat("##,###,##0.00", totalP_));
    if (totalS_ > 0)
      ctx_.Imp(ls_, d_.ColunaATransportar,
               kATransportar + rtl::FormatFloat("##,###,##0.00", totalS_));
    if (!servicos_.empty()) ColocaCampos(ctx_, d_.ContinuaServicos);
    ColocaCampos(ctx_, d_.Continua);
    ctx_.Rd->Novapagina();
    ctx_.Valores["HORA"] = Escalar(ctx_, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL");
    ColocaCampos(ctx_, ctx_.Layout->Cabecalho);
    ColocaCampos(ctx_, d_.Seguinte);
    lp_ = d_.LinhaProdutoSeguinte;
    ls_ = d_.LinhaServico;
    folhaProdutos_ = 0;
    if (totalP_ > 0) {
      ctx_.Imp(lp_, d_.ColunaDeTransporteProduto,
               kDeTransporte + rtl::FormatFloat("###,###,##0.00", totalP_));
      folhaProdutos_ = 1;
      ++lp_;
    }
    if (totalS_ > 0) {
      ctx_.Imp(ls_, d_.ColunaDeTransporteServico,
               kDeTransporte + rtl::FormatFloat("###,###,##0.00", totalS_));
      ++ls_;
    }
  }

  TContexto& ctx_;
  const TDuasAreas& d_;
  const std::vector<TRegistro>& produtos_;
  const std::vector<TRegistro>& servicos_;
  size_t ip_ = 0, is_ = 0;
  int estimativa_ = 0, pendentes_ = 0;
  int lp_ = 0, ls_ = 0, folhaProdutos_ = 0;
  double totalP_ = 0, totalS_ = 0, irrf_ = 0;
  std::string resto_;
};

}  // namespace

TFimDuasAreas CorpoDuasAreas(TContexto& ctx, const TDuasAreas& d,
                             const std::vector<TRegistro>& servicos) {
  return TIntercala(ctx, d, servicos).Executa();
}

const std::string& ProdutosDuasAreas() {
  static const std::string s =
      "SELECT NS.SEQUENCIAL_ITEM_NOTA_SERVICO, NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
      "       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
      "       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) "
      "VALOR_UNITARIO,\n"
      "       NS.VALOR_TOTAL, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.IRRF, NS.ISS,\n"
      "       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,\n"
      "       NS.CODIGO_NATUREZA_OPERACAO CFOP_ITEM,\n"
      "       CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO, P.NCM CLASSIFICACAO_FISCAL\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO NS, ZELTA_VEN.PRODUTO P, ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
      " WHERE P.CODIGO_PRODUTO(+) = NS.CODIGO_PRODUTO\n"
      "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "   AND NS.TIPO = 'P'\n"
      " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO";
  return s;
}

const std::string& ProdutosEObservacoesDuasAreas() {
  static const std::string s = [] {
    std::string produtos = ProdutosDuasAreas();
    produtos = produtos.substr(0, produtos.rfind(" ORDER BY"));
    const std::string de = "SELECT ";
    produtos.replace(0, de.size(),
                     "SELECT 0 PARTE, 'I' TIPO, CAST(NULL AS VARCHAR2(4000)) OBSERVACOES_CORPO,\n"
                     "       ");
    std::string grupo = consultas::avulsa::ObservacoesGrupoIcms();
    grupo = grupo.substr(0, grupo.rfind(" ORDER BY"));
    const std::string seq = ":sequencial_nota";
    grupo.replace(grupo.find(seq), seq.size(), ":SEQ_NOTA");
    const std::string cabeca = "SELECT V.OBSERVACAO FROM (";
    grupo.replace(0, cabeca.size(),
                  "SELECT 1, NULL, V.OBSERVACAO, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n"
                  "       NULL, NULL, NULL, NULL, NULL\n"
                  "  FROM (");
    return "SELECT X.* FROM (\n" + produtos + "\nUNION ALL\n" + grupo +
           "\n) X ORDER BY X.PARTE, X.SEQUENCIAL_ITEM_NOTA_SERVICO, X.OBSERVACOES_CORPO";
  }();
  return s;
}

const std::string& ServicosDuasAreas() {
  static const std::string s =
      "SELECT NS.SEQUENCIAL_ITEM_NOTA_SERVICO, NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
      "       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
      "       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) "
      "VALOR_UNITARIO,\n"
      "       NS.VALOR_TOTAL, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.IRRF, NS.ISS,\n"
      "       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,\n"
      "       NS.CODIGO_NATUREZA_OPERACAO CFOP_ITEM,\n"
      "       0 CODIGO_CLASSIFICACAO, '' CLASSIFICACAO_FISCAL\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO NS\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "   AND NS.TIPO = 'S'\n"
      " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO";
  return s;
}

const std::string& TotalServicosAvulsa() {
  static const std::string s =
      "SELECT SUM(I.VALOR_TOTAL) VALOR_TOTAL_SERVICO, MAX(I.ISS) ALIQUOTA_ISS\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :Sequencial AND I.TIPO = 'S'";
  return s;
}

const std::string& IssAvulsa() {
  static const std::string s =
      "SELECT SUM(NVL(IMPOSTO_DEBITADO, 0)) VALOR_ISS\n"
      "  FROM ZELTA_FIS.TRIBUTACAO_SAIDA\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial AND CODIGO_TIPO_IMPOSTO = 11";
  return s;
}

const std::string& TotalProdutosAvulsa() {
  static const std::string s =
      "SELECT SUM(VALOR_TOTAL) VALOR_TOTAL_PRODUTO\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial AND TIPO = 'P'";
  return s;
}

}  // namespace impressao
