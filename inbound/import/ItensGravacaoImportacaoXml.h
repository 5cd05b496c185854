#pragma once
// The booking's items without the window: what it learns from the clerk's mapping (supplier
// codes, unit conversions, the category's DE-PARA rows), the grouping of the document's rows
// into the note's items, the item row with its tax rules, and the distribution rows.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inbound/import/MapeamentoImportacaoXml.h"
#include "platform/rtl/Variant.h"

namespace data {
class TQuery;
class TDataSet;
}  // namespace data

namespace importacaoxml {

// One item row of the import as the booking reads it (and, grouped, one item of the note).
// Null reads as 0 or empty, except where the copy must keep it.
struct ItemGravacao {
  std::string ProdutoDe, ProdutoPara, DescricaoProdutoPara;
  bool agrupar = false;  // "Agrupar Qtde"
  double id_item = 0;
  double ProdutoQtde = 0, QuantidadeConvertida = 0, ProdutoValor = 0, ProdutoUnitario = 0;
  rtl::Variant FatorConversao, QuantidadeCompra, AplicacaoDireta, QtdeCxPc;
  std::string UnidadeMedida, UnidadeMaterial, UnidadeEstoque;
  double CodigoAlmoxarifado = 0, SequencialNotaSaida = 0;
  std::string CfopDe, CfopPara, IcmsDe, IcmsPara, IpiDe, IpiPara, CofinsDe, CofinsPara;
  double AliquotaIcms = 0, AliquotaIcmsST = 0, AliquotaIPI = 0, AliquotaPis = 0, AliquotaCofins = 0,
         ReducaoIcms = 0;
  double BaseCalculoIcms = 0, ValorIcms = 0, BaseCalculoIcmsST = 0, ValorIcmsST = 0,
         BaseCalculoIPI = 0, ValorIPI = 0, BaseCalculoPIS = 0, ValorPIS = 0, BaseCalculoCofins = 0,
         ValorCofins = 0;
  double DescontoItem = 0, DespesasAcessorias = 0, ValorFrete = 0;
  rtl::Variant id_parametro_imp_ent_ICMS, id_parametro_imp_ent_IPI, id_parametro_imp_ent_PISCOFINS,
      FORMATO_ICMS_ST_RETIDO;
  double BASE_CALCULO_ICMS_ST_RETIDO = 0, ALIQUOTA_ICMS_ST_RETIDO = 0,
         ALIQUOTA_RED_ICMS_ST_RETIDO = 0, VALOR_ICMS_ST_RETIDO = 0;
};

// The current row of an item table (the rows or the grouped items) as the booking reads it.
ItemGravacao LeItem(data::TDataSet& t);

// The order the booking walks the rows in: by material, a material's flagged rows after its
// others (stable, so the document's order stays within each).
void OrdenaParaGravacao(std::vector<ItemGravacao>& linhas);

// How the note's category and document shape the grouping.
struct RegrasAgrupamento {
  bool cte = false;
  bool confereQuantidade = true;  // neither a return nor a complement
  bool impostoAutomatico = false;
  bool remessa = false;  // the category books returns of remittances
};
struct Agrupamento {
  std::vector<ItemGravacao> itens;
  double almoxarifado = 0;  // the warehouse last set, for distribution rows without one
};
// The rows (in booking order) grouped into the note's items: consecutive rows of one material
// and remittance note, and, so that an item's codes and rates are those of every row in it,
// unflagged rows only with the same CFOP, situations and rates. Raises the quantity message.
Agrupamento AgrupaItens(const std::vector<ItemGravacao>& linhas, const RegrasAgrupamento& r);

// ---- what the booking learns (on the shared session) ----
// The supplier's code of the material, kept as its digits; a code without digits is not
// learned. Nothing changes when the supplier and material already hold those digits.
void AprendeMaterialFornecedor(double fornecedor, const ItemGravacao& l);
// The factor of the supplier's unit for the material; the material's default unit is never
// changed.
void AprendeConversao(const ItemGravacao& l);
// The category's DE-PARA row of the key; an empty key is not learned.
void AprendeDePara(TabelaDePara tabela, double categoria, const std::string& de,
                   const std::string& para);
// The four rows of an unflagged item under the keys the mapping reads them back by; a pair
// already in `feitos` (this booking's) is not written again.
void AprendeDeParaItem(double categoria, const ChavesDePara& chaves, const ItemGravacao& l,
                       std::set<std::string>& feitos);

// ---- the note's items ----
// The window's state the item row reads.
// A situation code's tax type and its second column, read once per booking.
struct SituacaoLida {
  bool existe = false;
  double tipo = 0, outra = 0;
};
// The tax type (and the second column) of a situation code; none without a row. Read once per
// booking: `lidas` keeps what was read, by statement and code.
SituacaoLida LeSituacao(std::map<std::string, SituacaoLida>& lidas, const char* sql,
                        const std::string& codigo);
struct ContextoItemNota {
  // The situations this booking has read, by table and code.
  std::map<std::string, SituacaoLida> situacoes;
  double notaEntrada = 0;
  bool cte = false;
  double valorTotalNota = 0;  // the header's total, a CT-e item's bases
  bool impostoAutomatico = false;
  bool remessa = false;
};
// The insert statement with its parameters typed (they keep each row's values afterwards).
void PreparaInsereItemNota(data::TQuery& q);
// Binds one grouped item under its key and inserts it.
void InsereItemNota(data::TQuery& q, const ItemGravacao& g, ContextoItemNota& c, double chaveItem);
// The computed base of an NF-e item: value - discount + expenses + freight, each in cents.
double BaseCalculadaItem(const ItemGravacao& g);

// ---- the financial distribution ----
struct LinhaDistribuicao {
  std::string ProdutoPara, CodigoObjetoCusto;
  double CodigoAlmoxarifado = 0, CodigoContaContabil = 0, Valor = 0;
};
void PreparaInsereDistribuicao(data::TQuery& q);
// One row; without a warehouse of its own it takes the grouping's.
void InsereDistribuicao(data::TQuery& q, const LinhaDistribuicao& d, double notaEntrada,
                        double almoxarifadoAgrupado);

}  // namespace importacaoxml
