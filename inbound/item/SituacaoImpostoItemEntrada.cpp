#include "inbound/item/SituacaoImpostoItemEntrada.h"

#include <cmath>

#include "frame/routines/LeiturasNota.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace itementrada {

namespace {

double Num(const data::TDataSet& d, const char* coluna) {
  data::TField* f = d.FindField(coluna);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}
int Int(const data::TDataSet& d, const char* coluna) {
  return static_cast<int>(std::llround(Num(d, coluna)));
}
std::int64_t Chave(const data::TDataSet& d, const char* coluna) {
  return static_cast<std::int64_t>(std::llround(Num(d, coluna)));
}
std::string Txt(const data::TDataSet& d, const char* coluna) {
  data::TField* f = d.FindField(coluna);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}
rtl::Variant Var(const data::TDataSet& d, const char* coluna) {
  data::TField* f = d.FindField(coluna);
  return f == nullptr ? rtl::Variant() : f->Value();
}

// Written only when it changes, so an untouched row stays unmodified and a null stays null
// while the value is 0.
void Escreve(data::TDataSet& d, const char* coluna, double v) {
  data::TField* f = d.FindField(coluna);
  if (f == nullptr) return;
  if (f->IsNull() ? v == 0 : f->AsFloat() == v) return;
  f->SetAsFloat(v);
}
void Escreve(data::TDataSet& d, const char* coluna, const rtl::Variant& v) {
  data::TField* f = d.FindField(coluna);
  if (f == nullptr) return;
  if (v.IsNull()) {
    if (!f->IsNull()) f->Clear();
    return;
  }
  if (!f->IsNull() && f->AsString() == v.AsString()) return;
  f->SetValue(v);
}

// The first row of a one-row look-up, or null values when there is none.
struct TLinha {
  bool Achou = false;
  std::vector<rtl::Variant> Valores;
  double Num(std::size_t i) const {
    return i < Valores.size() && !Valores[i].IsNull() ? Valores[i].AsFloat() : 0;
  }
  int Int(std::size_t i) const { return static_cast<int>(std::llround(Num(i))); }
};
TLinha Busca(data::TDatabase& db, const char* sql, const char* parametro,
             const rtl::Variant& valor) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  TLinha l;
  if (q.IsEmpty()) return l;
  l.Achou = true;
  for (int i = 0; i < q.FieldCount(); ++i) l.Valores.push_back(q.Fields()[i]->Value());
  return l;
}

bool Regra090(const TImpostoItem& item, const TCategoriaImposto& c) {
  return (c.NotaTransferenciaIcms == 1 || c.PossuiRegimeEspecial == 1) &&
         item.CodigoSituacaoTributaria == "090";
}

std::string TipoNatureza(data::TDatabase& db, const rtl::Variant& cfop, TLeiturasNota* leituras) {
  if (cfop.IsNull()) return "";
  return LeNaPassagem(leituras, "TIPO NATUREZA " + cfop.AsString(), [&]() -> std::string {
    TLinha l = Busca(db,
                     "SELECT TIPO_NATUREZA FROM ZELTA_MAT.NATUREZA_OPERACAO"
                     " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
                     "CFOP", cfop);
    return l.Achou && !l.Valores[0].IsNull() ? rtl::Trim(l.Valores[0].AsString()) : "";
  });
}

}  // namespace

// ------------------------------------------------------------------------------ situations

TSituacaoIcms LeSituacaoIcms(data::TDatabase& db, const std::string& codigo) {
  TLinha l = Busca(db,
                   "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO,"
                   " DIFERIMENTO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                   " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                   "C", rtl::Variant(codigo));
  TSituacaoIcms s;
  s.Encontrada = l.Achou;
  s.TipoTributacao = l.Int(0);
  s.Substituicao = l.Int(1);
  s.TipoReducao = l.Int(2);
  s.Diferimento = l.Int(3);
  return s;
}

TSituacaoIpi LeSituacaoIpi(data::TDatabase& db, const std::string& codigo) {
  TLinha l = Busca(db,
                   "SELECT CODIGO_TIPO_TRIBUTACAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
                   " WHERE CODIGO_SITUACAO_IPI = :C",
                   "C", rtl::Variant(codigo));
  TSituacaoIpi s;
  s.Encontrada = l.Achou;
  s.TipoTributacao = l.Int(0);
  return s;
}

TSituacaoPisCofins LeSituacaoPisCofins(data::TDatabase& db, const std::string& codigo) {
  TLinha l = Busca(db,
                   "SELECT CODIGO_TIPO_TRIBUTACAO, NVL(INCIDE_CUSTO_MEDIO, 0)"
                   " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                   " WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
                   "C", rtl::Variant(codigo));
  TSituacaoPisCofins s;
  s.Encontrada = l.Achou;
  s.TipoTributacao = l.Int(0);
  s.IncideCustoMedio = l.Int(1);
  return s;
}

// ------------------------------------------------------------------------------ the rows

TImpostoItem LeImpostoItem(const data::TDataSet& d) {
  TImpostoItem v;
  v.SequencialItemEntrada = Chave(d, "SEQUENCIAL_ITEM_ENTRADA");
  v.CodigoMaterial = Chave(d, "CODIGO_MATERIAL");
  v.CodigoNaturezaOperacao = Var(d, "CODIGO_NATUREZA_OPERACAO");
  v.CodigoSituacaoTributaria = Txt(d, "CODIGO_SITUACAO_TRIBUTARIA");
  v.SituacaoTributariaIpi = Txt(d, "SITUACAO_TRIBUTARIA_IPI");
  v.SituacaoTributariaPis = Txt(d, "SITUACAO_TRIBUTARIA_PIS");
  v.CodigoTipoTributacao = Int(d, "CODIGO_TIPO_TRIBUTACAO");
  v.Icms = Num(d, "ICMS");
  v.ReducaoIcms = Num(d, "REDUCAO_ICMS");
  v.BaseCalculoIcms = Num(d, "BASE_CALCULO_ICMS");
  v.ValorIcmsNfe = Num(d, "VALOR_ICMS_NFE");
  v.ValorIcmsDestacadoNfe = Num(d, "VALOR_ICMS_DESTACADO_NFE");
  v.IcmsDiferido = Num(d, "ICMS_DIFERIDO");
  v.ModalidadeIcms = Int(d, "MODALIDADE_ICMS");
  v.ValorUnitarioPauta = Num(d, "VALOR_UNITARIO_PAUTA");
  v.DestacaIpiBaseCalculoIcms = Int(d, "DESTACA_IPI_BASE_CALCULO_ICMS");
  v.DespesasAcessorias = Num(d, "DESPESAS_ACESSORIAS");
  v.DescontoNota = Num(d, "DESCONTO_NOTA");
  v.BaseCalculoIcmsSt = Num(d, "BASE_CALCULO_ICMS_ST");
  v.AliquotaIcmsSt = Num(d, "ALIQUOTA_ICMS_ST");
  v.AliquotaReducaoIcmsSt = Num(d, "ALIQUOTA_REDUCAO_ICMS_ST");
  v.ValorIcmsSt = Num(d, "VALOR_ICMS_ST");
  v.FormatoIcmsStRetido = Var(d, "FORMATO_ICMS_ST_RETIDO");
  v.BaseCalculoIcmsStRetido = Num(d, "BASE_CALCULO_ICMS_ST_RETIDO");
  v.AliquotaIcmsStRetido = Num(d, "ALIQUOTA_ICMS_ST_RETIDO");
  v.AliquotaRedIcmsStRetido = Num(d, "ALIQUOTA_RED_ICMS_ST_RETIDO");
  v.ValorIcmsStRetido = Num(d, "VALOR_ICMS_ST_RETIDO");
  v.Ipi = Num(d, "IPI");
  v.BaseCalculoIpi = Num(d, "BASE_CALCULO_IPI");
  v.ValorIpiNfe = Num(d, "VALOR_IPI_NFE");
  v.ValorIpi = Num(d, "VALOR_IPI");
  v.BaseCalculoPis = Num(d, "BASE_CALCULO_PIS");
  v.BaseCalculoCofins = Num(d, "BASE_CALCULO_COFINS");
  v.AliquotaPercentualPis = Num(d, "ALIQUOTA_PERCENTUAL_PIS");
  v.AliquotaPercentualCofins = Num(d, "ALIQUOTA_PERCENTUAL_COFINS");
  v.ValorPisNfe = Num(d, "VALOR_PIS_NFE");
  v.ValorCofinsNfe = Num(d, "VALOR_COFINS_NFE");
  v.PossuiExcecaoBasePisCofins = Int(d, "POSSUI_EXCECAO_BASE_PIS_COFINS");
  v.DeduzIcmsBasePis = Int(d, "DEDUZ_ICMS_BASE_PIS");
  v.DeduzIcmsBaseCofins = Int(d, "DEDUZ_ICMS_BASE_COFINS");
  v.DeduzFecpBasePis = Int(d, "DEDUZ_FECP_BASE_PIS");
  v.DeduzFecpBaseCofins = Int(d, "DEDUZ_FECP_BASE_COFINS");
  v.DifalValorCombatePobreza = Num(d, "DIFAL_VALOR_COMBATE_POBREZA");
  v.BaseCalculoIss = Num(d, "BASE_CALCULO_ISS");
  v.AliquotaIss = Num(d, "ALIQUOTA_ISS");
  v.ValorIss = Num(d, "VALOR_ISS");
  v.AliquotaDesoneracao = Num(d, "ALIQUOTA_DESONERACAO");
  v.ValorDesoneracao = Num(d, "VALOR_DESONERACAO");
  v.ValorMercadoria = Num(d, "VALOR_MERCADORIA");
  v.ValorDescontoItem = Num(d, "VALOR_DESCONTO_ITEM");
  v.ValorFrete = Num(d, "VALOR_FRETE");
  v.QuantidadeConversao = Num(d, "QUANTIDADE_CONVERSAO");
  v.CreditaIcms = Int(d, "CREDITA_ICMS");
  v.CreditaIpi = Int(d, "CREDITA_IPI");
  v.CreditaPis = Int(d, "CREDITA_PIS");
  v.CreditaCofins = Int(d, "CREDITA_COFINS");
  v.CreditaIcmsSt = Int(d, "CREDITA_ICMS_ST");
  v.CreditaDiferencialAliquota = Int(d, "CREDITA_DIFERENCIAL_ALIQUOTA");
  return v;
}

void GravaImpostoItem(const TImpostoItem& v, data::TDataSet& d) {
  Escreve(d, "CODIGO_TIPO_TRIBUTACAO", static_cast<double>(v.CodigoTipoTributacao));
  Escreve(d, "ICMS", v.Icms);
  Escreve(d, "REDUCAO_ICMS", v.ReducaoIcms);
  Escreve(d, "BASE_CALCULO_ICMS", v.BaseCalculoIcms);
  Escreve(d, "VALOR_ICMS_NFE", v.ValorIcmsNfe);
  Escreve(d, "VALOR_ICMS_DESTACADO_NFE", v.ValorIcmsDestacadoNfe);
  Escreve(d, "DESPESAS_ACESSORIAS", v.DespesasAcessorias);
  Escreve(d, "DESCONTO_NOTA", v.DescontoNota);
  Escreve(d, "BASE_CALCULO_ICMS_ST", v.BaseCalculoIcmsSt);
  Escreve(d, "ALIQUOTA_ICMS_ST", v.AliquotaIcmsSt);
  Escreve(d, "ALIQUOTA_REDUCAO_ICMS_ST", v.AliquotaReducaoIcmsSt);
  Escreve(d, "VALOR_ICMS_ST", v.ValorIcmsSt);
  Escreve(d, "FORMATO_ICMS_ST_RETIDO", v.FormatoIcmsStRetido);
  Escreve(d, "BASE_CALCULO_ICMS_ST_RETIDO", v.BaseCalculoIcmsStRetido);
  Escreve(d, "ALIQUOTA_ICMS_ST_RETIDO", v.AliquotaIcmsStRetido);
  Escreve(d, "ALIQUOTA_RED_ICMS_ST_RETIDO", v.AliquotaRedIcmsStRetido);
  Escreve(d, "VALOR_ICMS_ST_RETIDO", v.ValorIcmsStRetido);
  Escreve(d, "IPI", v.Ipi);
  Escreve(d, "BASE_CALCULO_IPI", v.BaseCalculoIpi);
  Escreve(d, "VALOR_IPI_NFE", v.ValorIpiNfe);
  Escreve(d, "BASE_CALCULO_PIS", v.BaseCalculoPis);
  Escreve(d, "BASE_CALCULO_COFINS", v.BaseCalculoCofins);
  Escreve(d, "ALIQUOTA_PERCENTUAL_PIS", v.AliquotaPercentualPis);
  Escreve(d, "ALIQUOTA_PERCENTUAL_COFINS", v.AliquotaPercentualCofins);
  Escreve(d, "VALOR_PIS_NFE", v.ValorPisNfe);
  Escreve(d, "VALOR_COFINS_NFE", v.ValorCofinsNfe);
  Escreve(d, "BASE_CALCULO_ISS", v.BaseCalculoIss);
  Escreve(d, "VALOR_ISS", v.ValorIss);
  Escreve(d, "VALOR_DESONERACAO", v.ValorDesoneracao);
  Escreve(d, "CREDITA_ICMS", v.CreditaIcms);
  Escreve(d, "CREDITA_IPI", v.CreditaIpi);
  Escreve(d, "CREDITA_PIS", v.CreditaPis);
  Escreve(d, "CREDITA_COFINS", v.CreditaCofins);
  Escreve(d, "CREDITA_ICMS_ST", v.CreditaIcmsSt);
  Escreve(d, "CREDITA_DIFERENCIAL_ALIQUOTA", v.CreditaDiferencialAliquota);
}

TNotaImposto LeNotaImposto(const data::TDataSet& d) {
  TNotaImposto n;
  n.Situacao = Txt(d, "SITUACAO");
  n.CreditoCiap = Int(d, "CREDITO_CIAP");
  n.Descontos = Num(d, "DESCONTOS");
  n.TotalProdutos = Num(d, "TOTAL_PRODUTOS");
  n.ValorServico = Num(d, "VALOR_SERVICO");
  n.DespesasAcessorias = Num(d, "DESPESAS_ACESSORIAS");
  n.SequencialNotaEntrada = Chave(d, "SEQUENCIAL_NOTA_ENTRADA");
  n.SequencialCategoriaEntrada = Chave(d, "SEQUENCIAL_CATEGORIA_ENTRADA");
  n.CategoriaNotaComplemento = Int(d, "CATEGORIA_NOTA_COMPLEMENTO");
  n.CodigoEmpresa = Chave(d, "CODIGO_EMPRESA");
  n.CodigoFornecedor = Chave(d, "CODIGO_FORNECEDOR");
  n.CodigoModeloDocumento = Txt(d, "CODIGO_MODELO_DOCUMENTO");
  if (data::TField* f = d.FindField("DATA_ENTRADA"); f != nullptr && !f->IsNull())
    n.DataEntrada = f->AsDateTime();
  return n;
}

TCategoriaImposto LeCategoriaImposto(data::TDatabase& db, std::int64_t categoria) {
  TLinha l = Busca(db,
                   "SELECT NVL(NOTA_TRANSFERENCIA_ICMS, 0), NVL(POSSUI_REGIME_ESPECIAL, 0)"
                   " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                   "C", rtl::Variant(categoria));
  TCategoriaImposto c;
  c.NotaTransferenciaIcms = l.Int(0);
  c.PossuiRegimeEspecial = l.Int(1);
  return c;
}

// ------------------------------------------------------------------------------ recomputation

TResultadoVerificaSituacao verifica_situacao(
    data::TDatabase& db, const std::string& situacao_icms, const std::string& situacao_ipi,
    const std::string& situacao_pis_cofins, const TFlagsVerificaSituacao& flags, TImpostoItem& item,
    const TNotaImposto& nota, const TCategoriaImposto& categoria, const TContextoImposto& contexto,
    TEstadoImposto& estado, TLeiturasNota* leituras) {
  TResultadoVerificaSituacao r;
  if (!estado.ExecutaVerificaSituacao || rtl::Trim(nota.Situacao) == "F") return r;
  r.Executou = true;

  const bool regra090 = Regra090(item, categoria);
  const double sementeAliquota = regra090 ? estado.AliqNew : 0;

  const TSituacaoIcms icms = LeNaPassagem(leituras, "SITUACAO ICMS " + situacao_icms,
                                          [&] { return LeSituacaoIcms(db, situacao_icms); });
  const TSituacaoIpi ipi = LeNaPassagem(leituras, "SITUACAO IPI " + situacao_ipi,
                                        [&] { return LeSituacaoIpi(db, situacao_ipi); });
  const TSituacaoPisCofins pis =
      LeNaPassagem(leituras, "SITUACAO PIS COFINS " + situacao_pis_cofins,
                   [&] { return LeSituacaoPisCofins(db, situacao_pis_cofins); });
  estado.Diferimento = icms.Diferimento;
  estado.CodigoTipoReducao = icms.TipoReducao;
  estado.CodigoSituacaoTributaria = situacao_icms;

  const std::string tipoNatureza = TipoNatureza(db, item.CodigoNaturezaOperacao, leituras);
  r.ForaDoEstado = tipoNatureza == "FE" || estado.CteDifal;

  if (!estado.ImpostoEntradaAutomatico) {
    if (icms.TipoTributacao != 1) {
      r.ReducaoHabilitada = false;
      item.Icms = sementeAliquota;
      item.ReducaoIcms = 0;
    } else if (icms.TipoReducao != 0) {
      r.ReducaoHabilitada = true;
    } else {
      r.ReducaoHabilitada = false;
      if (contexto.ItemEmEdicao) item.ReducaoIcms = 0;
    }
  }

  r.Substituicao = icms.Substituicao == 1;
  if (r.Substituicao) {
    item.FormatoIcmsStRetido = rtl::Variant();
    item.BaseCalculoIcmsStRetido = 0;
    item.AliquotaIcmsStRetido = 0;
    item.AliquotaRedIcmsStRetido = 0;
  } else {
    item.BaseCalculoIcmsSt = 0;
    item.AliquotaIcmsSt = 0;
    item.AliquotaReducaoIcmsSt = 0;
    const std::string formato = item.FormatoIcmsStRetido.IsNull()
                                    ? std::string()
                                    : rtl::Trim(item.FormatoIcmsStRetido.AsString());
    r.RetidoDetalhado = formato == "1" || formato == "2";
    if (r.RetidoDetalhado && item.ValorIcmsStRetido == 0) item.ValorIcmsSt = 0;
  }

  double despesas = 0;
  double desconto = 0;
  if (nota.CreditoCiap == 0) {
    TICMSItemEntrada it;
    it.Aliquota = item.Icms;
    it.Reducao = item.ReducaoIcms;
    it.Base = item.BaseCalculoIcms;
    it.Valor = item.ValorIcmsNfe;
    it.IPI = item.DestacaIpiBaseCalculoIcms == 1 ? item.ValorIpi : 0;
    it.DescontosNota = contexto.CampoDescontoNotaHabilitado && contexto.CampoDescontoNota != 0
                           ? nota.Descontos
                           : 0;
    it.ValorSobreBaseInformada = regra090 ? 1 : 0;
    it.ValorPauta = item.ValorUnitarioPauta > 0
                        ? Redonda(2, item.QuantidadeConversao * item.ValorUnitarioPauta)
                        : 0;
    it.ModalidadeBase = item.ModalidadeIcms;
    it.DescontoItem = item.ValorDescontoItem;
    it.Diferimento = item.IcmsDiferido;
    it.IgnoraDesconto = contexto.NaoConsideraDesconto ? 1 : 0;
    it.SequencialItemEntrada = item.SequencialItemEntrada;
    it.SequencialNotaEntrada = nota.SequencialNotaEntrada;
    it.CalculaValor = 1;
    // A base typed on an import or complement note stays, and its ICMS is that base's: the
    // goods value must not replace it inside the computation either.
    const bool baseDigitada =
        item.BaseCalculoIcms != 0 &&
        !LeNaPassagem(leituras, "BASE ICMS " + std::to_string(nota.SequencialNotaEntrada),
                      [&] { return BuscaBaseICMS(db, nota.SequencialNotaEntrada); });
    it.AtualizaBase = flags.atualiza_base && !baseDigitada ? 1 : 0;
    it.Rateia = 1;
    it.TipoTributacao = item.CodigoTipoTributacao;
    it.Frete = item.ValorFrete;
    it.DespesasNota = nota.DespesasAcessorias;
    it.TotalNota = nota.TotalProdutos + nota.ValorServico;
    it.ValorMercadoria = item.ValorMercadoria;
    it.Leituras = leituras;
    CalculaICMSItemEntrada(it);

    item.Icms = it.Aliquota;
    item.ReducaoIcms = it.Reducao;
    if (!baseDigitada) item.BaseCalculoIcms = it.Base;
    if (flags.atualiza_valor_imposto) item.ValorIcmsNfe = it.Valor;
    item.DespesasAcessorias = it.DespesasItem;
    item.DescontoNota = it.DescontoNotaItem;
    item.CodigoTipoTributacao = icms.TipoTributacao;
    despesas = item.DespesasAcessorias;
    desconto = item.DescontoNota;
    r.IcmsRecalculado = true;
  }

  const double v = item.ValorMercadoria;
  const double f = item.ValorFrete;
  const double descontoImpostos = contexto.NaoConsideraDesconto ? 0 : desconto;
  // Computed unrounded, stored in cents as every money value of the item.
  if (ipi.TipoTributacao == 1) {
    if (flags.atualiza_base_ipi) item.BaseCalculoIpi = v + despesas + f - descontoImpostos;
    if (flags.atualiza_valor_ipi) item.ValorIpiNfe = R2(item.Ipi * item.BaseCalculoIpi / 100);
  } else {
    item.Ipi = 0;
    if (flags.atualiza_base_ipi)
      item.BaseCalculoIpi = despesas + v + item.ValorIpi + f - descontoImpostos;
    if (flags.atualiza_valor_ipi) item.ValorIpiNfe = 0;
  }

  if (flags.atualiza_base_pis_cofins && nota.CategoriaNotaComplemento == 0) {
    item.BaseCalculoPis = despesas + v - desconto + f;
    item.BaseCalculoCofins = item.BaseCalculoPis;
  }
  if (item.ValorIcmsDestacadoNfe > 0)
    CalculaBasePisCofinsLiminar(db, item, nota, v, despesas, desconto, f, leituras);

  if (pis.TipoTributacao == 1 || pis.TipoTributacao == 3) {
    if (flags.atualiza_valor_pis)
      item.ValorPisNfe = R2(item.AliquotaPercentualPis * item.BaseCalculoPis / 100);
    if (flags.atualiza_valor_cofins) {
      if (item.ValorIcmsDestacadoNfe == 0) item.BaseCalculoCofins = item.BaseCalculoPis;
      item.ValorCofinsNfe = R2(item.AliquotaPercentualCofins * item.BaseCalculoCofins / 100);
    }
  } else {
    item.AliquotaPercentualPis = 0;
    item.ValorPisNfe = 0;
    item.AliquotaPercentualCofins = 0;
    item.ValorCofinsNfe = 0;
  }

  if (flags.atualiza_base_iss) item.BaseCalculoIss = despesas + v - descontoImpostos;
  if (flags.atualiza_valor_iss) item.ValorIss = R2(item.AliquotaIss * item.BaseCalculoIss / 100);

  if (estado.SitTribOld != estado.SitTribNew ||
      estado.SitTribPisCofinsOld != estado.SitTribPisCofinsNew ||
      estado.SitTribIpiOld != estado.SitTribIpiNew) {
    if (!estado.ImpostoEntradaAutomatico)
      r.Creditos =
          AtualizaCreditosImpostos(estado, icms.TipoTributacao, icms.Substituicao,
                                   pis.TipoTributacao, pis.IncideCustoMedio, ipi.TipoTributacao);
    estado.SitTribOld = estado.SitTribNew;
    estado.SitTribPisCofinsOld = estado.SitTribPisCofinsNew;
    estado.SitTribIpiOld = estado.SitTribIpiNew;
  }

  if (flags.atualiza_valor_desoneracao && categoria.PossuiRegimeEspecial == 1 &&
      contexto.ItemEmEdicao) {
    estado.ValorIcms = 0;
    estado.ValorDesonerado = 0;
    if (item.AliquotaDesoneracao > 0) {
      CalculaIcmsDesonerado(item.BaseCalculoIcms, item.Icms, item.AliquotaDesoneracao,
                            estado.ValorIcms, estado.ValorDesonerado);
      item.ValorIcmsNfe = estado.ValorIcms;
      item.ValorDesoneracao = estado.ValorDesonerado;
    } else if (item.ValorDesoneracao > 0) {
      item.ValorDesoneracao = 0;
    }
  }
  return r;
}

TCreditosImpostos AtualizaCreditosImpostos(const TEstadoImposto& estado, int tipoIcms,
                                           int substituicao, int tipoPisCofins, int incideCusto,
                                           int tipoIpi) {
  TCreditosImpostos c;
  c.Icms = estado.CategoriaCreditaIcms == 1 && tipoIcms == 1;
  c.IcmsSt = substituicao == 1;
  c.Ipi = estado.CategoriaCreditaIpi == 1 && tipoIpi == 1;
  c.Pis = tipoPisCofins == 1 && incideCusto == 1;
  c.Cofins = c.Pis;
  return c;
}

// ------------------------------------------------------------------------------ helpers

bool BuscaBaseICMS(data::TDatabase& db, std::int64_t notaEntrada) {
  TLinha l = Busca(db,
                   "SELECT CASE WHEN (C.IMPORTACAO = 1) OR (C.NOTA_COMPLEMENTO = 1) THEN 0"
                   " ELSE 1 END FROM ZELTA_MAT.NOTA_ENTRADA N"
                   " JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
                   " ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                   " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                   "N", rtl::Variant(notaEntrada));
  return l.Achou && l.Int(0) == 1;
}

int FornecedorPossuiLiminar(data::TDatabase& db, std::int64_t fornecedor) {
  TLinha l = Busca(db,
                   "SELECT NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) FROM ZELTA_MAT.FORNECEDOR"
                   " WHERE CODIGO_FORNECEDOR = :F",
                   "F", rtl::Variant(fornecedor));
  return l.Int(0);
}

void CalculaBasePisCofinsLiminar(data::TDatabase& db, TImpostoItem& item, const TNotaImposto& nota,
                                 double valorMercadoria, double despesas, double desconto,
                                 double frete, TLeiturasNota* leituras) {
  if (LeNaPassagem(leituras, "LIMINAR " + std::to_string(nota.CodigoFornecedor), [&] {
        return FornecedorPossuiLiminar(db, nota.CodigoFornecedor);
      }) != 1)
    return;
  int icmsPis = item.DeduzIcmsBasePis;
  int icmsCofins = item.DeduzIcmsBaseCofins;
  int fecpPis = item.DeduzFecpBasePis;
  int fecpCofins = item.DeduzFecpBaseCofins;
  if (item.PossuiExcecaoBasePisCofins != 1) {
    const TLinha l =
        LeNaPassagem(leituras, "DEDUCOES EMPRESA " + std::to_string(nota.CodigoEmpresa), [&] {
          return Busca(db,
                       "SELECT NVL(DEDUZ_ICMS_PIS, 0), NVL(DEDUZ_ICMS_COFINS, 0),"
                       " NVL(DEDUZ_FECP_BASE_PIS, 0), NVL(DEDUZ_FECP_BASE_COFINS, 0)"
                       " FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                       "E", rtl::Variant(nota.CodigoEmpresa));
        });
    icmsPis = l.Int(0);
    icmsCofins = l.Int(1);
    fecpPis = l.Int(2);
    fecpCofins = l.Int(3);
  }
  const double g = valorMercadoria + despesas - desconto + frete;
  auto base = [&](int icms, int fecp) {
    const double b = g - (icms == 1 ? item.ValorIcmsDestacadoNfe : 0) -
                     (fecp == 1 ? item.DifalValorCombatePobreza : 0);
    return b < 0 ? 0 : b;
  };
  item.BaseCalculoPis = base(icmsPis, fecpPis);
  item.BaseCalculoCofins = base(icmsCofins, fecpCofins);
}

bool NotaCteCalculaDifal(data::TDatabase& db, const std::string& modeloDocumento,
                         std::int64_t notaEntrada) {
  if (rtl::Trim(modeloDocumento) != "57") return false;
  TLinha l = Busca(db,
                   "SELECT ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(:SEQUENCIAL_NOTA_ENTRADA)"
                   " CALCULA FROM ZELTA.DUAL",
                   "SEQUENCIAL_NOTA_ENTRADA", rtl::Variant(notaEntrada));
  return l.Num(0) > 0;
}

void BuscaCreditosCategoria(data::TDatabase& db, std::int64_t categoria, int& creditaIpi,
                            int& creditaIcms) {
  creditaIpi = 0;
  creditaIcms = 0;
  TLinha l = Busca(db,
                   "SELECT NVL(CREDITA_IPI, 0), NVL(CREDITA_ICMS, 0)"
                   " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                   "C", rtl::Variant(categoria));
  creditaIpi = l.Int(0);
  creditaIcms = l.Int(1);
}

bool HabilitaIcmsDestacado(const std::string& situacaoNota, int tipoTributacao) {
  const std::string s = rtl::Trim(situacaoNota);
  if (!s.empty() && (s[0] == 'C' || s[0] == 'F' || s[0] == 'O' || s[0] == 'R')) return false;
  if (tipoTributacao < 0) return false;
  return tipoTributacao != 1;
}

std::optional<TFlagsVerificaSituacao> AtualizaIcmsDestacado(data::TDatabase& db, TImpostoItem& item,
                                                            const TNotaImposto& nota,
                                                            const TEstadoImposto& estado,
                                                            bool itemEmEdicao, bool pisLiberado,
                                                            bool cofinsLiberado) {
  if (!itemEmEdicao) return std::nullopt;
  if (estado.CodigoTipoTributacao == 1) item.ValorIcmsDestacadoNfe = item.ValorIcmsNfe;
  TFlagsVerificaSituacao f;
  f.atualiza_valor_pis = !pisLiberado;
  f.atualiza_valor_cofins = !cofinsLiberado;
  f.atualiza_base_pis_cofins = FornecedorPossuiLiminar(db, nota.CodigoFornecedor) == 1;
  return f;
}

TImpostoAutomatico VerificaImpostoEntradaAutomatico(data::TDatabase& db, std::int64_t categoria,
                                                    rtl::TDateTime dataEntrada) {
  TImpostoAutomatico r;
  TLinha l = Busca(db,
                   "SELECT IMPRIME_NOTA_DEVOLUCAO, NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO,"
                   " NVL(DEVOLUCAO, 0) FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                   "C", rtl::Variant(categoria));
  if (l.Int(3) != 0) return r;  // a return: never the automatic rules
  r.Automatico = ImpostoEntradaAutomatico(db);
  if (!r.Automatico) return r;
  r.DataInicio = InicioImpostoEntradaAutomatico(db);
  const double inicio = r.DataInicio.IsNull() ? 0 : r.DataInicio.AsDateTime().Value;
  if (std::floor(dataEntrada.Value) < std::floor(inicio)) {
    r.Automatico = false;
    return r;
  }
  r.MostraBotaoRegras = true;
  r.BloqueiaCampos = true;
  return r;
}

bool PreparaImpostoExibicao(data::TDatabase& db, const TNotaImposto& nota, const TImpostoItem& item,
                            TEstadoImposto& estado) {
  estado.ExecutaVerificaSituacao = false;
  estado.CodigoTipoTributacao = 0;
  estado.Diferimento = 0;
  estado.CodigoTipoReducao = 0;
  estado.CodigoSituacaoTributaria.clear();
  estado.CategoriaCreditaIcms = 0;
  estado.CategoriaCreditaIpi = 0;
  estado.CteDifal = NotaCteCalculaDifal(db, nota.CodigoModeloDocumento, nota.SequencialNotaEntrada);
  BuscaCreditosCategoria(db, nota.SequencialCategoriaEntrada, estado.CategoriaCreditaIpi,
                         estado.CategoriaCreditaIcms);
  if (rtl::Trim(item.CodigoSituacaoTributaria).empty()) {
    estado.CodigoTipoTributacao = -1;
  } else {
    estado.CodigoTipoTributacao = LeSituacaoIcms(db, item.CodigoSituacaoTributaria).TipoTributacao;
  }
  const bool destacado = HabilitaIcmsDestacado(nota.Situacao, estado.CodigoTipoTributacao);
  estado.ExecutaVerificaSituacao = true;
  return destacado;
}

const char* CampoCredito(TCaixaCredito caixa) {
  switch (caixa) {
    case TCaixaCredito::Icms:
      return "CREDITA_ICMS";
    case TCaixaCredito::Ipi:
      return "CREDITA_IPI";
    case TCaixaCredito::Pis:
      return "CREDITA_PIS";
    case TCaixaCredito::Cofins:
      return "CREDITA_COFINS";
    case TCaixaCredito::IcmsSt:
      return "CREDITA_ICMS_ST";
    case TCaixaCredito::DiferencialAliquota:
      return "CREDITA_DIFERENCIAL_ALIQUOTA";
  }
  return "";
}

bool MarcaCredito(TImpostoItem& item, TCaixaCredito caixa, bool marcado, bool itemEmEdicao) {
  if (!itemEmEdicao) return false;
  const int v = marcado ? 1 : 0;
  switch (caixa) {
    case TCaixaCredito::Icms:
      item.CreditaIcms = v;
      break;
    case TCaixaCredito::Ipi:
      item.CreditaIpi = v;
      break;
    case TCaixaCredito::Pis:
      item.CreditaPis = v;
      break;
    case TCaixaCredito::Cofins:
      item.CreditaCofins = v;
      break;
    case TCaixaCredito::IcmsSt:
      item.CreditaIcmsSt = v;
      break;
    case TCaixaCredito::DiferencialAliquota:
      item.CreditaDiferencialAliquota = v;
      break;
  }
  return true;
}

}  // namespace itementrada
