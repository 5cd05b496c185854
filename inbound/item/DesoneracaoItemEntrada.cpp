#include "inbound/item/DesoneracaoItemEntrada.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace itementrada {

namespace {

constexpr int kMotivoSuframa = 7;
constexpr int kMotivoOrgaoPublico = 8;
constexpr int kMotivoOutros = 9;

struct Aplica {
  const TEntradaDesoneracao& e;
  TDesoneracao& d;

  void Define(double valor, int motivo, bool comCodigo) {
    d.Valor = rtl::RoundDecimal(valor, 2, rtl::TieBreak::HalfAwayFromZero);
    if (d.Valor > 0) {
      d.Motivo = rtl::Variant(motivo);
      if (comCodigo) d.Ajuste = rtl::Variant(e.CodigoAjuste);
    }
  }
  void Limpa() {
    if (d.Valor > 0) {
      d.Valor = 0;
      d.Motivo = rtl::Variant();
      d.Ajuste = rtl::Variant();
    }
  }
  // Tax type 1 with a resolution: by deferral and reduction type.
  void DiferimentoReducao() {
    if (e.Diferimento != 0 || e.TipoReducao < 1) {
      if (e.Diferimento == 1)
        Define(DesoneracaoPorDentro(e.Aliquota, e.Mercadoria), kMotivoOutros, true);
      else
        Limpa();
    } else if (e.Reducao > 0) {
      Define(DesoneracaoPorDentroReduzida(e.Aliquota, e.Reducao, e.Mercadoria), kMotivoOutros,
             true);
    } else {
      Limpa();
    }
  }
};

}  // namespace

double DesoneracaoSimples(double aliquota, double base) {
  return aliquota / 100 * base;
}
double DesoneracaoPorDentro(double aliquota, double mercadoria) {
  return mercadoria / (1 - aliquota / 100) * aliquota / 100;
}
double DesoneracaoPorDentroReduzida(double aliquota, double reducao, double mercadoria) {
  return (1 - aliquota / 100 * (1 - reducao / 100)) * mercadoria / (1 - aliquota / 100) -
         mercadoria;
}

void CalculaDesoneracao(const TEntradaDesoneracao& e, TDesoneracao& d) {
  Aplica a{e, d};
  const std::string& m = e.Metodo;
  const bool mOuH = m == "METODO_M" || m == "METODO_H";
  if (mOuH && ((e.SuframaPreenchido && e.SuframaVigente) || e.OrgaoPublico)) {
    const bool orgao = e.OrgaoPublico && !e.SuframaPreenchido;
    a.Define(DesoneracaoSimples(e.Aliquota, e.BaseIcms),
             orgao ? kMotivoOrgaoPublico : kMotivoSuframa, false);
    return;
  }
  if (m == "METODO_M") {
    if (!e.BeneficioConcedido) return a.Limpa();
    const bool resolucao = e.ResolucaoSefaz != 0;
    if (!resolucao)
      return a.Define(DesoneracaoSimples(e.Aliquota, e.BaseIcms), kMotivoOutros, false);
    if (e.TipoTributacao == 1) return a.DiferimentoReducao();
    return a.Define(DesoneracaoPorDentro(e.Aliquota, e.Mercadoria), kMotivoOutros, true);
  }
  const bool semSuframa = m == "METODO_O" || m == "METODO_P";
  if (m == "METODO_E" || m == "METODO_H" || (semSuframa && !e.SuframaPreenchido)) {
    if (!e.BeneficioConcedido) return a.Limpa();
    if (e.ResolucaoSefaz != 1) return;
    if (e.TipoTributacao == 1) return a.DiferimentoReducao();
    return a.Define(DesoneracaoPorDentro(e.Aliquota, e.Mercadoria), kMotivoOutros, true);
  }
}

bool EmpresaPossuiBeneficioIcms(data::TDatabase& db, const std::string& situacao,
                                const rtl::Variant& empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA_BENEFICIO_ICMS"
      " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO");
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.ParamByName("SITUACAO")->SetValue(rtl::Variant(situacao));
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

std::string BuscaCodigoAjusteDesoneracao(data::TDatabase& db, const std::string& uf,
                                         const rtl::Variant& categoria) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT CODIGO_AJUSTE FROM ZELTA_MAT.CATEGORIA_AJUSTES_EFD"
      " WHERE UF = :UF AND FINALIDADE = 'ID' AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"
      " ORDER BY ID_CATEGORIA_AJUSTES_EFD");
  q.ParamByName("UF")->SetValue(rtl::Variant(uf));
  q.ParamByName("CATEGORIA")->SetValue(categoria);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return {};
  return q.Fields()[0]->AsString();
}

int EmpresaExigeBeneficioFiscal(data::TDatabase& db, const rtl::Variant& empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM ZELTA_FIS.EMPRESA"
      " WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields()[0]->AsInteger();
}

}  // namespace itementrada
