// The booking's items: the supplier codes, unit conversions and DE-PARA codes it learns, the
// grouping of the document's rows, the items with their taxes and the distribution rows.
#include <map>
#include <set>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/ItensGravacaoImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procNFe_v400.h"

using namespace importacaoxml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The copy table has no flag: its rows are the grouped items.
ItemGravacao importacaoxml::LeItem(data::TDataSet& t) {
  auto txt = [&t](const char* c) { return Txt(t.FieldByName(c)->Value()); };
  auto num = [&t](const char* c) { return Num(t.FieldByName(c)->Value()); };
  auto var = [&t](const char* c) { return t.FieldByName(c)->Value(); };
  ItemGravacao l;
  l.ProdutoDe = txt("ProdutoDe");
  l.ProdutoPara = rtl::Trim(txt("ProdutoPara"));
  l.DescricaoProdutoPara = txt("DescricaoProdutoPara");
  if (data::TField* f = t.FindField("AgruparMaterial")) {
    const std::string a = rtl::Trim(Txt(f->Value()));
    l.agrupar = a == "1" || rtl::UpperCase(a) == "TRUE";
  }
  l.id_item = num("id_item");
  l.ProdutoQtde = num("ProdutoQtde");
  l.QuantidadeConvertida = num("QuantidadeConvertida");
  l.ProdutoValor = num("ProdutoValor");
  l.ProdutoUnitario = num("ProdutoUnitario");
  l.FatorConversao = var("FatorConversao");
  l.QuantidadeCompra = var("QuantidadeCompra");
  l.AplicacaoDireta = var("AplicacaoDireta");
  l.QtdeCxPc = var("QtdeCxPc");
  l.UnidadeMedida = txt("UnidadeMedida");
  l.UnidadeMaterial = txt("UnidadeMaterial");
  l.UnidadeEstoque = txt("UnidadeEstoque");
  l.CodigoAlmoxarifado = num("CodigoAlmoxarifado");
  l.SequencialNotaSaida = num("SequencialNotaSaida");
  l.CfopDe = txt("CfopDe");
  l.CfopPara = txt("CfopPara");
  l.IcmsDe = txt("IcmsDe");
  l.IcmsPara = txt("IcmsPara");
  l.IpiDe = txt("IpiDe");
  l.IpiPara = txt("IpiPara");
  l.CofinsDe = txt("CofinsDe");
  l.CofinsPara = txt("CofinsPara");
  l.AliquotaIcms = num("AliquotaIcms");
  l.AliquotaIcmsST = num("AliquotaIcmsST");
  l.AliquotaIPI = num("AliquotaIPI");
  l.AliquotaPis = num("AliquotaPis");
  l.AliquotaCofins = num("AliquotaCofins");
  l.ReducaoIcms = num("ReducaoIcms");
  l.BaseCalculoIcms = num("BaseCalculoIcms");
  l.ValorIcms = num("ValorIcms");
  l.BaseCalculoIcmsST = num("BaseCalculoIcmsST");
  l.ValorIcmsST = num("ValorIcmsST");
  l.BaseCalculoIPI = num("BaseCalculoIPI");
  l.ValorIPI = num("ValorIPI");
  l.BaseCalculoPIS = num("BaseCalculoPIS");
  l.ValorPIS = num("ValorPIS");
  l.BaseCalculoCofins = num("BaseCalculoCofins");
  l.ValorCofins = num("ValorCofins");
  l.DescontoItem = num("DescontoItem");
  l.DespesasAcessorias = num("DespesasAcessorias");
  l.ValorFrete = num("ValorFrete");
  l.id_parametro_imp_ent_ICMS = var("id_parametro_imp_ent_ICMS");
  l.id_parametro_imp_ent_IPI = var("id_parametro_imp_ent_IPI");
  l.id_parametro_imp_ent_PISCOFINS = var("id_parametro_imp_ent_PISCOFINS");
  l.FORMATO_ICMS_ST_RETIDO = var("FORMATO_ICMS_ST_RETIDO");
  l.BASE_CALCULO_ICMS_ST_RETIDO = num("BASE_CALCULO_ICMS_ST_RETIDO");
  l.ALIQUOTA_ICMS_ST_RETIDO = num("ALIQUOTA_ICMS_ST_RETIDO");
  l.ALIQUOTA_RED_ICMS_ST_RETIDO = num("ALIQUOTA_RED_ICMS_ST_RETIDO");
  l.VALOR_ICMS_ST_RETIDO = num("VALOR_ICMS_ST_RETIDO");
  return l;
}

namespace {

void EscreveItem(data::TDataSet& t, const ItemGravacao& g) {
  auto txt = [&t](const char* c, const std::string& v) { t.FieldByName(c)->SetAsString(v); };
  auto num = [&t](const char* c, double v) { t.FieldByName(c)->SetAsFloat(v); };
  auto var = [&t](const char* c, const rtl::Variant& v) {
    if (v.IsNull())
      t.FieldByName(c)->Clear();
    else
      t.FieldByName(c)->SetAsFloat(v.AsFloat());
  };
  txt("ProdutoPara", g.ProdutoPara);
  txt("DescricaoProdutoPara", g.DescricaoProdutoPara);
  num("id_item", g.id_item);
  num("ProdutoQtde", g.ProdutoQtde);
  num("QuantidadeConvertida", g.QuantidadeConvertida);
  num("ProdutoValor", g.ProdutoValor);
  num("ProdutoUnitario", g.ProdutoUnitario);
  var("FatorConversao", g.FatorConversao);
  var("QuantidadeCompra", g.QuantidadeCompra);
  var("AplicacaoDireta", g.AplicacaoDireta);
  var("QtdeCxPc", g.QtdeCxPc);
  txt("UnidadeMedida", g.UnidadeMedida);
  txt("UnidadeMaterial", g.UnidadeMaterial);
  txt("UnidadeEstoque", g.UnidadeEstoque);
  num("CodigoAlmoxarifado", g.CodigoAlmoxarifado);
  num("SequencialNotaSaida", g.SequencialNotaSaida);
  txt("CfopPara", g.CfopPara);
  txt("IcmsPara", g.IcmsPara);
  txt("IpiPara", g.IpiPara);
  txt("CofinsPara", g.CofinsPara);
  num("AliquotaIcms", g.AliquotaIcms);
  num("AliquotaIcmsST", g.AliquotaIcmsST);
  num("AliquotaIPI", g.AliquotaIPI);
  num("AliquotaPis", g.AliquotaPis);
  num("AliquotaCofins", g.AliquotaCofins);
  num("ReducaoIcms", g.ReducaoIcms);
  num("BaseCalculoIcms", g.BaseCalculoIcms);
  num("ValorIcms", g.ValorIcms);
  num("BaseCalculoIcmsST", g.BaseCalculoIcmsST);
  num("ValorIcmsST", g.ValorIcmsST);
  num("BaseCalculoIPI", g.BaseCalculoIPI);
  num("ValorIPI", g.ValorIPI);
  num("BaseCalculoPIS", g.BaseCalculoPIS);
  num("ValorPIS", g.ValorPIS);
  num("BaseCalculoCofins", g.BaseCalculoCofins);
  num("ValorCofins", g.ValorCofins);
  num("DescontoItem", g.DescontoItem);
  num("DespesasAcessorias", g.DespesasAcessorias);
  num("ValorFrete", g.ValorFrete);
  var("id_parametro_imp_ent_ICMS", g.id_parametro_imp_ent_ICMS);
  var("id_parametro_imp_ent_IPI", g.id_parametro_imp_ent_IPI);
  var("id_parametro_imp_ent_PISCOFINS", g.id_parametro_imp_ent_PISCOFINS);
  var("FORMATO_ICMS_ST_RETIDO", g.FORMATO_ICMS_ST_RETIDO);
  num("BASE_CALCULO_ICMS_ST_RETIDO", g.BASE_CALCULO_ICMS_ST_RETIDO);
  num("ALIQUOTA_ICMS_ST_RETIDO", g.ALIQUOTA_ICMS_ST_RETIDO);
  num("ALIQUOTA_RED_ICMS_ST_RETIDO", g.ALIQUOTA_RED_ICMS_ST_RETIDO);
  num("VALOR_ICMS_ST_RETIDO", g.VALOR_ICMS_ST_RETIDO);
}

// The document's rows in the booking's order; the grid is not redrawn while they are read.
std::vector<ItemGravacao> Linhas(data::TMemoryTable& t) {
  if (t.State() == data::dsEdit || t.State() == data::dsInsert) t.Post();
  std::vector<ItemGravacao> r;
  t.DisableControls();
  try {
    for (t.First(); !t.Eof(); t.Next()) r.push_back(LeItem(t));
  } catch (...) {
    t.EnableControls();
    throw;
  }
  t.EnableControls();
  OrdenaParaGravacao(r);
  return r;
}

double CategoriaNum(data::TQuery& categoria, const char* coluna) {
  return categoria.Active() ? Num(categoria.FieldByName(coluna)->Value()) : 0;
}

}  // namespace

void TJanela::LigaItensGravacao() {
  Q_InsereItemNota = Own<data::TQuery>(this, "Q_InsereItemNota", "TQuery", &Database1());
  PreparaInsereItemNota(*Q_InsereItemNota);
  Q_InsereDistribuicaoCusto =
      Own<data::TQuery>(this, "Q_InsereDistribuicaoCusto", "TQuery", &Database1());
  PreparaInsereDistribuicao(*Q_InsereDistribuicaoCusto);
}

void TJanela::gravaMateriaisFornecedor() {
  for (const ItemGravacao& l : Linhas(*RxMemoryData)) AprendeMaterialFornecedor(codFornec, l);
}

void TJanela::agrupaItens() {
  RegrasAgrupamento r;
  r.cte = TipoDocumentoXML == "CTe";
  r.confereQuantidade = CategoriaNum(*q_CategoriaEntrada, "DEVOLUCAO") == 0 &&
                        CategoriaNum(*q_CategoriaEntrada, "NOTA_COMPLEMENTO") == 0;
  r.impostoAutomatico = vImpostoEntradaAutomatico;
  r.remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
  RxMemoryDataAux->EmptyTable();
  const Agrupamento a = AgrupaItens(Linhas(*RxMemoryData), r);
  btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
  for (const ItemGravacao& g : a.itens) {
    RxMemoryDataAux->Append();
    EscreveItem(*RxMemoryDataAux, g);
    RxMemoryDataAux->Post();
  }
  AlmoxarifadoAgrupado = a.almoxarifado;
}

void TJanela::gravaConversoesDePara() {
  // An NF-e item's keys come from its own groups: the row shows only the PIS situation.
  std::map<double, procNFe_v400::IXMLDet*> dets;
  if (TipoDocumentoXML == "NFe" && DocXML) {
    auto* lista = DocXML->NFe()->infNFe()->det();
    for (int i = 0; i < lista->Count(); ++i)
      if (const std::optional<double> n = ValorXml(lista->Items(i)->nItem()))
        dets.emplace(*n, lista->Items(i));
  }
  std::set<std::string> feitos;
  for (const ItemGravacao& l : Linhas(*RxMemoryData)) {
    AprendeConversao(l);
    if (l.agrupar || old_Categoria <= 0) continue;
    auto det = dets.find(l.id_item);
    const ChavesDePara chaves = det != dets.end()
                                    ? ChavesDeParaNFe(det->second)
                                    : ChavesDeParaItem(l.CfopDe, l.IcmsDe, l.IpiDe, l.CofinsDe, "");
    // Under the category the rows were mapped with: that is where the mapping reads them.
    AprendeDeParaItem(old_Categoria, chaves, l, feitos);
  }
}

void TJanela::gravaItensNota() {
  ContextoItemNota c;
  c.notaEntrada = SequencialNotaEntrada;
  c.cte = TipoDocumentoXML == "CTe";
  c.valorTotalNota = ValorXml(ValorTotal).value_or(0);
  c.impostoAutomatico = vImpostoEntradaAutomatico;
  c.remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
  data::TMemoryTable& t = *RxMemoryDataAux;
  std::set<std::string> unidades;
  for (t.First(); !t.Eof(); t.Next()) {
    const ItemGravacao g = LeItem(t);
    const double chave = static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_ITEM_ENTRADA"));
    if (!almoxarifadoPermitido(g.CodigoAlmoxarifado, ValorXml(g.ProdutoPara).value_or(0)))
      rtl::Abort();
    if (unidades.insert(g.UnidadeMaterial).second) validaUnidadeMedida(g.UnidadeMaterial);
    InsereItemNota(*Q_InsereItemNota, g, c, chave);
    ItemGravado(chave, g);
    if (c.cte) gravaParametrosCte();
  }
}

void TJanela::gravaDistribuicaoCusto() {
  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  if (t.State() == data::dsEdit || t.State() == data::dsInsert) t.Post();
  t.SetFiltered(false);
  for (t.First(); !t.Eof(); t.Next()) {
    LinhaDistribuicao d;
    d.ProdutoPara = rtl::Trim(Txt(t.FieldByName("ProdutoPara")->Value()));
    d.CodigoObjetoCusto = Txt(t.FieldByName("CodigoObjetoCusto")->Value());
    d.CodigoAlmoxarifado = Num(t.FieldByName("CodigoAlmoxarifado")->Value());
    d.CodigoContaContabil = Num(t.FieldByName("CodigoContaContabil")->Value());
    d.Valor = Num(t.FieldByName("Valor")->Value());
    InsereDistribuicao(*Q_InsereDistribuicaoCusto, d, SequencialNotaEntrada, AlmoxarifadoAgrupado);
  }
}
