#pragma once
// The mapping of an imported document's items by entry category, without the window: the
// readers of an item's tax groups (texts as the document writes them), the keys under which
// the category's DE-PARA tables hold a supplier's codes (the same keys for the mapping that
// reads them and the booking that learns them), and the look-ups of the learned rows.
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
class TField;
class TMemoryTable;
}  // namespace data
namespace procNFe_v400 {
class IXMLICMS;
class IXMLTIpi;
class IXMLPIS;
class IXMLCOFINS;
class IXMLDet;
}  // namespace procNFe_v400
namespace procCTe_v200 {
class IXMLTImp;
}
namespace procNFe_v310 {
class IXMLICMS;
class IXMLTIpi;
class IXMLPIS;
class IXMLCOFINS;
}  // namespace procNFe_v310
namespace procNFe_v200 {
class IXMLICMS;
class IXMLIPI;
class IXMLPIS;
class IXMLCOFINS;
}  // namespace procNFe_v200
namespace procCTe_v104 {
class IXMLTImp;
}

namespace importacaoxml {

// ---- the tax groups ----
// What the ICMS readers give: empty texts for what the group does not have.
struct TextosIcms {
  std::string Codigo;  // orig + CST, the CSOSN, or a CT-e's CST
  std::string Aliquota, Base, Valor;
  std::string AliquotaST, BaseST, ValorST;
  std::string Reducao, ReducaoST;  // base reductions (%), NF-e only
};
// What the IPI, PIS and COFINS readers give.
struct TextosImposto {
  std::string Codigo, Aliquota, Base, Valor;
};
// Each reader empties its outputs and takes the first group of its node with a situation code.
void retornaIcmsNFe(procNFe_v400::IXMLICMS* icms, TextosIcms& saida);
void retornaIcmsCTe(procCTe_v200::IXMLTImp* icms, TextosIcms& saida);
void retornaIpi(procNFe_v400::IXMLTIpi* ipi, TextosImposto& saida);
void retornaCofins(procNFe_v400::IXMLCOFINS* cofins, TextosImposto& saida);
void retornaPis(procNFe_v400::IXMLPIS* pis, TextosImposto& saida);
// The same readers over the older layouts (MapeamentoImpostosGeracoesAnteriores.cpp), which
// read no base reductions.
void retornaIcmsNFe(procNFe_v310::IXMLICMS* icms, TextosIcms& saida);
void retornaIpi(procNFe_v310::IXMLTIpi* ipi, TextosImposto& saida);
void retornaCofins(procNFe_v310::IXMLCOFINS* cofins, TextosImposto& saida);
void retornaPis(procNFe_v310::IXMLPIS* pis, TextosImposto& saida);
void retornaIcmsNFe(procNFe_v200::IXMLICMS* icms, TextosIcms& saida);
void retornaIpi(procNFe_v200::IXMLIPI* ipi, TextosImposto& saida);
void retornaCofins(procNFe_v200::IXMLCOFINS* cofins, TextosImposto& saida);
void retornaPis(procNFe_v200::IXMLPIS* pis, TextosImposto& saida);
void retornaIcmsCTe(procCTe_v104::IXMLTImp* icms, TextosIcms& saida);

// A decimal of the document as a number; a text that is no number stops with a message.
double NumeroDocumento(const std::string& texto);
// The code as the item row shows it: every "-1" taken out.
std::string SemMenosUm(const std::string& codigo);

// ---- DE-PARA keys ----
enum class TabelaDePara { Cfop, Icms, Ipi, PisCofins };
// The one form a supplier's code is kept under in a category's DE-PARA table: the CFOP as
// written; the ICMS code without "-1", "000" when empty; the IPI code without "." padded
// with "0" to three characters, "000" when empty; the PIS/COFINS code as written (empty:
// nothing to keep).
std::string NormalizaChaveDePara(TabelaDePara tabela, const std::string& codigo);
// The supplier's four keys of an item: the PIS/COFINS key is the COFINS situation, the PIS
// one when the item has no COFINS group.
struct ChavesDePara {
  std::string cfop, icms, ipi, pisCofins;
};
ChavesDePara ChavesDeParaItem(const std::string& cfop, const std::string& cstIcms,
                              const std::string& cstIpi, const std::string& cstPis,
                              const std::string& cstCofins);
// The keys of an NF-e item, read from its own groups (the booking reads them by item).
ChavesDePara ChavesDeParaNFe(procNFe_v400::IXMLDet* det);

// ---- look-ups ----
// The PARA value the category keeps for that key; none without a row.
std::optional<std::string> BuscaDePara(data::TDatabase& db, TabelaDePara tabela, double categoria,
                                       const std::string& chave);
// The PIS/COFINS DE-PARA with the company's default rates of its PARA situation
// (non-cumulative unless the company's incidence says otherwise); none without a row or
// without the company.
struct DeParaPisCofins {
  std::string para;
  double aliquotaPis = 0, aliquotaCofins = 0;
};
std::optional<DeParaPisCofins> BuscaDeParaPisCofins(data::TDatabase& db, double categoria,
                                                    const std::string& chave, double empresa);

// A supplier's product code learned as a company material, under any supplier registration of
// the issuer's CNPJ: the note's own supplier first, then the most recently learned one.
struct ProdutoAprendido {
  std::string material;
  double fornecedor = 0;
  int classificacaoFiscal = 0;
};
std::optional<ProdutoAprendido> BuscaProdutoAprendido(data::TDatabase& db,
                                                      const std::string& codigoProduto,
                                                      const std::string& cnpjEmitente,
                                                      double fornecedorNota);

// The IPI situation of the supplier's latest booked item of that material and nature.
std::optional<std::string> UltimaSituacaoIpi(data::TDatabase& db, double fornecedor,
                                             const std::string& material, double natureza);

// The CT-e import parameter of the category for an item description (upper-cased both sides).
struct ParametroImportCTe {
  std::string material, descricao, unidade;
  int classificacaoFiscal = 0;
  std::string cstIcms, cstIpi, cstPisCofins;
  rtl::Variant aliquotaIcms, aliquotaIpi, aliquotaPis, aliquotaCofins;
};
std::optional<ParametroImportCTe> BuscaParametroImportCTe(data::TDatabase& db, double categoria,
                                                          const std::string& descricao);

// The item grid drawn once, with every row the mapping writes, also when the mapping stops.
class DesenhoUnico {
 public:
  explicit DesenhoUnico(data::TMemoryTable& t);
  ~DesenhoUnico();
  DesenhoUnico(const DesenhoUnico&) = delete;
  DesenhoUnico& operator=(const DesenhoUnico&) = delete;

 private:
  data::TMemoryTable& t_;
};

// The current row of the item table, put in edit on the first assignment (each assignment runs
// the table's rules).
class LinhaMapeamento {
 public:
  explicit LinhaMapeamento(data::TMemoryTable& t) : t_(t) {}
  void Edita();
  data::TField* F(const char* campo);
  void Texto(const char* campo, const std::string& valor);
  void Numero(const char* campo, double valor);
  // A document's decimal; an empty text clears the field.
  void Decimal(const char* campo, const std::string& valor);
  // Only when the document has the element.
  void SeHouver(const char* campo, const std::string& valor);
  // A stored value as the field takes it; null or blank clears it.
  void Elemento(const char* campo, const rtl::Variant& v);
  double Valor(const char* campo) const;
  void Grava();

 private:
  data::TMemoryTable& t_;
};

// An NF-e item's product into its new row, in any layout from 3.10 on: codes, quantity,
// values and the value net of discount and expenses.
template <class Det>
void LeProdutoNFe(LinhaMapeamento& l, Det* det) {
  auto* prod = det->prod();
  l.Texto("ProdutoDe", prod->cProd());
  l.Texto("ProdutoDescricao", prod->xProd());
  l.Numero("id_item", NumeroDocumento(det->nItem()));
  l.Decimal("ProdutoQtde", prod->qCom());
  l.Texto("UnidadeMedida", prod->uCom());
  l.Decimal("ProdutoUnitario", prod->vUnCom());
  l.Decimal("ProdutoValor", prod->vProd());
  l.SeHouver("ValorFrete", prod->vFrete());
  l.SeHouver("DescontoItem", prod->vDesc());
  l.SeHouver("DespesasAcessorias", prod->vOutro());
  double liquido = l.Valor("ProdutoValor");
  if (l.Valor("DescontoItem") > 0) liquido -= l.Valor("DescontoItem");
  if (l.Valor("DespesasAcessorias") > 0) liquido += l.Valor("DespesasAcessorias");
  l.Numero("ProdutoValorLiquido", liquido);
}

}  // namespace importacaoxml
