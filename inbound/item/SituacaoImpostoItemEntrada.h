#pragma once
// The tax state of one inbound item: one routine (verifica_situacao) recomputes the bases and
// values the caller allows, over the item's ICMS, IPI and PIS/COFINS situations, and says
// how the dependent fields stand (reduction, substitution, rate differential) and which
// credit boxes a situation change re-derives. Also the set-up when the item window is shown,
// the automatic-rules switch, the highlighted ICMS and the PIS/COFINS bases of a supplier with
// a court injunction. No window here: the window reads its rows into these structs, calls,
// writes the item back and applies the decisions to its controls.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
class TDataSet;
}  // namespace data

class TLeiturasNota;

namespace itementrada {

// ------------------------------------------------------------------------------ situations

// A situation without a row reads as all 0 (Encontrada false).
struct TSituacaoIcms {
  bool Encontrada = false;
  int TipoTributacao = 0;  // CODIGO_TIPO_TRIBUTACAO, 1 = taxed
  int Substituicao = 0;    // SUBSTITUICAO_TRIBUTARIA, 1 = tax substitution
  int TipoReducao = 0;     // CODIGO_TIPO_REDUCAO, 0 = no base reduction
  int Diferimento = 0;     // DIFERIMENTO, 1 = deferral
};
struct TSituacaoIpi {
  bool Encontrada = false;
  int TipoTributacao = 0;
};
struct TSituacaoPisCofins {
  bool Encontrada = false;
  int TipoTributacao = 0;  // 1 and 3 carry rates, 2 zeroes them
  int IncideCustoMedio = 0;
};
TSituacaoIcms LeSituacaoIcms(data::TDatabase& db, const std::string& codigo);
TSituacaoIpi LeSituacaoIpi(data::TDatabase& db, const std::string& codigo);
TSituacaoPisCofins LeSituacaoPisCofins(data::TDatabase& db, const std::string& codigo);

// ------------------------------------------------------------------------------ the rows

// The item's tax fields, by their columns in ZELTA_MAT.ITEM_ENTRADA (null read as 0 or "").
struct TImpostoItem {
  std::int64_t SequencialItemEntrada = 0;  // SEQUENCIAL_ITEM_ENTRADA
  std::int64_t CodigoMaterial = 0;         // CODIGO_MATERIAL
  rtl::Variant CodigoNaturezaOperacao;     // CODIGO_NATUREZA_OPERACAO (CFOP), may be null
  std::string CodigoSituacaoTributaria;    // CODIGO_SITUACAO_TRIBUTARIA
  std::string SituacaoTributariaIpi;       // SITUACAO_TRIBUTARIA_IPI
  std::string SituacaoTributariaPis;       // SITUACAO_TRIBUTARIA_PIS
  int CodigoTipoTributacao = 0;            // codigo_tipo_tributacao (stored ICMS tax type)
  // ICMS
  double Icms = 0;                    // ICMS (rate)
  double ReducaoIcms = 0;             // REDUCAO_ICMS
  double BaseCalculoIcms = 0;         // BASE_CALCULO_ICMS
  double ValorIcmsNfe = 0;            // VALOR_ICMS_NFE
  double ValorIcmsDestacadoNfe = 0;   // VALOR_ICMS_DESTACADO_NFE
  double IcmsDiferido = 0;            // ICMS_DIFERIDO
  int ModalidadeIcms = 0;             // MODALIDADE_ICMS, 1 = guideline price
  double ValorUnitarioPauta = 0;      // VALOR_UNITARIO_PAUTA
  int DestacaIpiBaseCalculoIcms = 0;  // DESTACA_IPI_BASE_CALCULO_ICMS
  double DespesasAcessorias = 0;      // DESPESAS_ACESSORIAS, the item's share
  double DescontoNota = 0;            // DESCONTO_NOTA, the item's share
  // substitution, with credit
  double BaseCalculoIcmsSt = 0;      // BASE_CALCULO_ICMS_ST
  double AliquotaIcmsSt = 0;         // ALIQUOTA_ICMS_ST
  double AliquotaReducaoIcmsSt = 0;  // ALIQUOTA_REDUCAO_ICMS_ST
  double ValorIcmsSt = 0;            // VALOR_ICMS_ST
  // substitution retained, without credit
  rtl::Variant FormatoIcmsStRetido;    // FORMATO_ICMS_ST_RETIDO, null when cleared
  double BaseCalculoIcmsStRetido = 0;  // BASE_CALCULO_ICMS_ST_RETIDO
  double AliquotaIcmsStRetido = 0;     // ALIQUOTA_ICMS_ST_RETIDO
  double AliquotaRedIcmsStRetido = 0;  // ALIQUOTA_RED_ICMS_ST_RETIDO
  double ValorIcmsStRetido = 0;        // VALOR_ICMS_ST_RETIDO
  // IPI
  double Ipi = 0;             // IPI (rate)
  double BaseCalculoIpi = 0;  // BASE_CALCULO_IPI
  double ValorIpiNfe = 0;     // VALOR_IPI_NFE (computed)
  double ValorIpi = 0;        // VALOR_IPI (typed in the value panel)
  // PIS/COFINS
  double BaseCalculoPis = 0;            // BASE_CALCULO_PIS
  double BaseCalculoCofins = 0;         // BASE_CALCULO_COFINS
  double AliquotaPercentualPis = 0;     // ALIQUOTA_PERCENTUAL_PIS
  double AliquotaPercentualCofins = 0;  // ALIQUOTA_PERCENTUAL_COFINS
  double ValorPisNfe = 0;               // VALOR_PIS_NFE
  double ValorCofinsNfe = 0;            // VALOR_COFINS_NFE
  int PossuiExcecaoBasePisCofins = 0;   // POSSUI_EXCECAO_BASE_PIS_COFINS
  int DeduzIcmsBasePis = 0;             // DEDUZ_ICMS_BASE_PIS
  int DeduzIcmsBaseCofins = 0;          // DEDUZ_ICMS_BASE_COFINS
  int DeduzFecpBasePis = 0;             // DEDUZ_FECP_BASE_PIS
  int DeduzFecpBaseCofins = 0;          // DEDUZ_FECP_BASE_COFINS
  double DifalValorCombatePobreza = 0;  // DIFAL_VALOR_COMBATE_POBREZA
  // ISS
  double BaseCalculoIss = 0;  // BASE_CALCULO_ISS
  double AliquotaIss = 0;     // ALIQUOTA_ISS
  double ValorIss = 0;        // VALOR_ISS
  // relief
  double AliquotaDesoneracao = 0;  // ALIQUOTA_DESONERACAO
  double ValorDesoneracao = 0;     // VALOR_DESONERACAO
  // goods
  double ValorMercadoria = 0;      // VALOR_MERCADORIA
  double ValorDescontoItem = 0;    // VALOR_DESCONTO_ITEM
  double ValorFrete = 0;           // VALOR_FRETE
  double QuantidadeConversao = 0;  // QUANTIDADE_CONVERSAO
  // credit flags, 1 = on
  int CreditaIcms = 0;                 // CREDITA_ICMS
  int CreditaIpi = 0;                  // CREDITA_IPI
  int CreditaPis = 0;                  // CREDITA_PIS
  int CreditaCofins = 0;               // CREDITA_COFINS
  int CreditaIcmsSt = 0;               // CREDITA_ICMS_ST
  int CreditaDiferencialAliquota = 0;  // CREDITA_DIFERENCIAL_ALIQUOTA
};
TImpostoItem LeImpostoItem(const data::TDataSet& item);
// Writes back the columns the row has whose value differs (a null column stays null while
// the value is 0 or empty). The row must be in edit or insert.
void GravaImpostoItem(const TImpostoItem& v, data::TDataSet& item);

// The note's fields the tax state reads.
struct TNotaImposto {
  std::string Situacao;                         // situacao
  int CreditoCiap = 0;                          // CREDITO_CIAP
  double Descontos = 0;                         // DESCONTOS
  double TotalProdutos = 0;                     // TOTAL_PRODUTOS
  double ValorServico = 0;                      // VALOR_SERVICO
  double DespesasAcessorias = 0;                // DESPESAS_ACESSORIAS
  std::int64_t SequencialNotaEntrada = 0;       // SEQUENCIAL_NOTA_ENTRADA
  std::int64_t SequencialCategoriaEntrada = 0;  // SEQUENCIAL_CATEGORIA_ENTRADA
  int CategoriaNotaComplemento = 0;             // CATEGORIA_NOTA_COMPLEMENTO
  std::int64_t CodigoEmpresa = 0;               // CODIGO_EMPRESA
  std::int64_t CodigoFornecedor = 0;            // codigo_fornecedor
  std::string CodigoModeloDocumento;            // CODIGO_MODELO_DOCUMENTO
  rtl::TDateTime DataEntrada;                   // DATA_ENTRADA
};
TNotaImposto LeNotaImposto(const data::TDataSet& nota);

// The note category's fields (the window's Q_Categoria).
struct TCategoriaImposto {
  int NotaTransferenciaIcms = 0;  // nota_transferencia_ICMS
  int PossuiRegimeEspecial = 0;   // POSSUI_REGIME_ESPECIAL
};
TCategoriaImposto LeCategoriaImposto(data::TDatabase& db, std::int64_t categoria);

// ------------------------------------------------------------------------------ window state

// What the window keeps between calls (its members of the same names).
struct TEstadoImposto {
  bool ExecutaVerificaSituacao = false;       // executaVerificaSituacao
  bool ImpostoEntradaAutomatico = false;      // vImpostoEntradaAutomatico
  rtl::Variant DataImpostoEntradaAutomatico;  // vDataImpostoEntradaAutomatico
  bool CteDifal = false;                      // V_CteDifal
  int CategoriaCreditaIcms = 0;               // V_Categoria_CreditaICMS
  int CategoriaCreditaIpi = 0;                // V_Categoria_CreditaIPI
  int CodigoTipoTributacao = -1;              // V_CodigoTipoTributacao, -1 without ICMS situation
  int Diferimento = 0;                        // V_Diferimento
  int CodigoTipoReducao = 0;                  // V_CodigoTipoReducao
  std::string CodigoSituacaoTributaria;       // V_CodigoSituacaoTributaria
  double ValorIcms = 0;                       // V_Valor_ICMS
  double ValorDesonerado = 0;                 // V_Valor_Desonerado
  double AliqOld = 0, AliqNew = 0;            // aliq_Old / aliq_New (the typed ICMS rate)
  std::string SitTribOld, SitTribNew;         // ICMS situation pair
  std::string SitTribIpiOld, SitTribIpiNew;   // sitTribIPIOld / sitTribIPINew
  std::string SitTribPisCofinsOld, SitTribPisCofinsNew;  // PIS/COFINS situation pair
};

// What the window's controls say at the time of the call.
struct TContextoImposto {
  bool ItemEmEdicao = false;                 // the item row is in edit or insert
  bool NaoConsideraDesconto = false;         // cbNaoConsideraDesconto checked
  bool CampoDescontoNotaHabilitado = false;  // the detail's note-discount edit is enabled
  double CampoDescontoNota = 0;              // and the value in it
};

// The ten switches of verifica_situacao, in its order.
struct TFlagsVerificaSituacao {
  bool atualiza_base = false;
  bool atualiza_valor_imposto = false;
  bool atualiza_base_ipi = false;
  bool atualiza_valor_ipi = false;
  bool atualiza_base_pis_cofins = false;
  bool atualiza_base_iss = false;
  bool atualiza_valor_pis = false;
  bool atualiza_valor_cofins = false;
  bool atualiza_valor_iss = false;
  bool atualiza_valor_desoneracao = false;
};

// The credit boxes a situation change sets (each then runs its click handler).
struct TCreditosImpostos {
  bool Icms = false;    // cbIcms
  bool IcmsSt = false;  // CBICMSST
  bool Ipi = false;     // cbIpi
  bool Pis = false;     // cbPis
  bool Cofins = false;  // cbCofins
};

// How the dependent fields stand after verifica_situacao.
struct TResultadoVerificaSituacao {
  bool Executou = false;  // false: off, or a closed note; nothing else below holds
  // Rate differential: the CFOP kind is "FE" or the note is a CT-e with DIFAL.
  bool ForaDoEstado = false;
  // The reduction edit (only while automatic rules are off): enabled or not.
  std::optional<bool> ReducaoHabilitada;
  // Substitution tab: the credit group (substitution 1) or the retained group; with the
  // retained group, its base, rate and reduction edits by the format (1 or 2).
  bool Substituicao = false;
  bool RetidoDetalhado = false;
  // The ICMS was recomputed (the window then recomputes its DIFAL).
  bool IcmsRecalculado = false;
  // Set when a situation changed while automatic rules are off.
  std::optional<TCreditosImpostos> Creditos;
};

// Recomputes what the flags allow and reads the situations; see the header comment. With
// `leituras`, the situations, CFOPs and note-wide switches are read once for the pass.
TResultadoVerificaSituacao verifica_situacao(
    data::TDatabase& db, const std::string& situacao_icms, const std::string& situacao_ipi,
    const std::string& situacao_pis_cofins, const TFlagsVerificaSituacao& flags, TImpostoItem& item,
    const TNotaImposto& nota, const TCategoriaImposto& categoria, const TContextoImposto& contexto,
    TEstadoImposto& estado, TLeiturasNota* leituras = nullptr);

// The credit boxes of the situations' tax types and the category's credit flags.
TCreditosImpostos AtualizaCreditosImpostos(const TEstadoImposto& estado, int tipoIcms,
                                           int substituicao, int tipoPisCofins, int incideCusto,
                                           int tipoIpi);

// ------------------------------------------------------------------------------ helpers

// The note's category is neither an import nor a complement category (its typed ICMS base
// is then recomputed).
bool BuscaBaseICMS(data::TDatabase& db, std::int64_t notaEntrada);
// The supplier's injunction flag (0 without a row).
int FornecedorPossuiLiminar(data::TDatabase& db, std::int64_t fornecedor);
// The PIS and COFINS bases of a supplier with an injunction, less the highlighted ICMS and
// the poverty fund by the item's or the company's switches; never below 0.
void CalculaBasePisCofinsLiminar(data::TDatabase& db, TImpostoItem& item, const TNotaImposto& nota,
                                 double valorMercadoria, double despesas, double desconto,
                                 double frete, TLeiturasNota* leituras = nullptr);
// The CT-e (model "57") whose DIFAL the database computes.
bool NotaCteCalculaDifal(data::TDatabase& db, const std::string& modeloDocumento,
                         std::int64_t notaEntrada);
// The category's credita_ipi and credita_icms (0 without a row or null).
void BuscaCreditosCategoria(data::TDatabase& db, std::int64_t categoria, int& creditaIpi,
                            int& creditaIcms);

// The highlighted-ICMS edit: enabled (and writable) or disabled.
bool HabilitaIcmsDestacado(const std::string& situacaoNota, int tipoTributacao);
// The highlighted ICMS takes the ICMS value of a taxed item; then the flags verifica_situacao
// runs with. Nothing (no value) when the item row is not in edit or insert.
std::optional<TFlagsVerificaSituacao> AtualizaIcmsDestacado(data::TDatabase& db, TImpostoItem& item,
                                                            const TNotaImposto& nota,
                                                            const TEstadoImposto& estado,
                                                            bool itemEmEdicao, bool pisLiberado,
                                                            bool cofinsLiberado);

// The automatic entry-tax rules for the note: whether they apply, and the rule-viewer button.
struct TImpostoAutomatico {
  bool Automatico = false;         // vImpostoEntradaAutomatico
  rtl::Variant DataInicio;         // vDataImpostoEntradaAutomatico
  bool MostraBotaoRegras = false;  // btnVisualizaRegrasImpostos visible
  bool BloqueiaCampos = false;     // BloqueiaCamposImpostos is to run
};
TImpostoAutomatico VerificaImpostoEntradaAutomatico(data::TDatabase& db, std::int64_t categoria,
                                                    rtl::TDateTime dataEntrada);

// Rules 2, 6 and 7 of the window's show: the CT-e DIFAL switch, the category's credit flags,
// the item's ICMS tax type (-1 without situation); executaVerificaSituacao turns on. Answers
// whether the highlighted-ICMS edit is enabled.
bool PreparaImpostoExibicao(data::TDatabase& db, const TNotaImposto& nota, const TImpostoItem& item,
                            TEstadoImposto& estado);

// The columns the credit boxes write, in the order cbIcms, cbIpi, cbPis, cbCofins, CBICMSST,
// cbxDifAliquota.
enum class TCaixaCredito { Icms, Ipi, Pis, Cofins, IcmsSt, DiferencialAliquota };
const char* CampoCredito(TCaixaCredito caixa);
// A box clicked: its flag := 1 checked / 0 not, only while the item row is in edit or
// insert. Answers whether it was written (the window then recomputes the unit cost).
bool MarcaCredito(TImpostoItem& item, TCaixaCredito caixa, bool marcado, bool itemEmEdicao);

}  // namespace itementrada
