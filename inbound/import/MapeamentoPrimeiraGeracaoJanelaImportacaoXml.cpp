// The first generation's mapping of the items by entry category: learned supplier products and
// CT-e parameters, then the category's DE-PARA rows. Every assignment runs the item table's
// rules, so the order below is the order the clerk sees them applied in.
#include <optional>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "inbound/import/MapeamentoPrimeiraGeracaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procNFe_v200.h"

using namespace importacaoxml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos;

void TJanela::buscaDeParaCategoria() {
  const double categoria = Num(SeqCategoriaEntrada());
  if (categoria <= 0) return;
  // Set first: a mapping that stops is not run again for this window.
  old_Categoria = categoria;
  data::TDatabase& db = Database1();
  data::TMemoryTable& t = *RxMemoryData;
  const DesenhoUnico desenho(t);
  LinhaMapeamento l(t);
  auto dePara = [&](TabelaDePara tabela, const std::string& chave) {
    return BuscaDePara(db, tabela, categoria, chave).value_or("");
  };
  auto leIcms = [this](const TextosIcms& s) { GuardaTextosIcms(s, false); };
  auto copiaTextos = [&] { CopiaTextosIcmsIpi(l, false, true); };

  if (TipoDocumentoXML == "NFe") {
    auto* dets = DocXML200->NFe()->infNFe()->det();
    for (int i = 0; i < dets->Count(); ++i) {
      auto* det = dets->Items(i);
      auto* prod = det->prod();
      auto* imposto = det->imposto();
      t.Append();
      l.Texto("ProdutoDe", prod->cProd());
      l.Texto("ProdutoDescricao", prod->xProd());
      l.Decimal("ProdutoQtde", prod->qCom());
      l.Texto("UnidadeMedida", prod->uCom());
      l.Decimal("ProdutoUnitario", prod->vUnCom());
      l.Decimal("ProdutoValor", prod->vProd());
      l.Texto("CfopDe", prod->CFOP());
      // Any registration of the emitter's CNPJ: a second one must not stop the mapping.
      if (const auto aprendido = BuscaProdutoAprendido(db, prod->cProd(), CNPJEmitente, 0)) {
        l.Texto("ProdutoPara", aprendido->material);
        l.Edita();
      } else {
        for (const char* campo :
             {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
          l.F(campo)->Clear();
      }
      TextosIcms icms;
      retornaIcmsNFe(imposto->ICMS(), icms);
      TextosImposto ipi, pis, cofins;
      retornaIpi(imposto->IPI(), ipi);
      retornaCofins(imposto->COFINS(), cofins);
      retornaPis(imposto->PIS(), pis);
      const ChavesDePara chaves =
          ChavesDeParaItem(prod->CFOP(), icms.Codigo, ipi.Codigo, pis.Codigo, cofins.Codigo);
      l.Texto("CfopPara", dePara(TabelaDePara::Cfop, chaves.cfop));
      leIcms(icms);
      l.Texto("IcmsDe", SemMenosUm(CstICMS));
      l.Texto("IcmsPara", dePara(TabelaDePara::Icms, chaves.icms));
      CstIPI = ipi.Codigo;
      AliquotaIPI = ipi.Aliquota;
      BaseIPI = ipi.Base;
      ValorIPI = ipi.Valor;
      l.Texto("IpiDe", SemMenosUm(CstIPI));
      l.Texto("IpiPara", dePara(TabelaDePara::Ipi, chaves.ipi));
      CstCOFINS = cofins.Codigo;
      AliquotaCOFINS = cofins.Aliquota;
      BaseCOFINS = cofins.Base;
      ValorCOFINS = cofins.Valor;
      l.SeHouver("AliquotaCofins", AliquotaCOFINS);
      l.SeHouver("BaseCalculoCofins", BaseCOFINS);
      l.SeHouver("ValorCofins", ValorCOFINS);
      CstPIS = pis.Codigo;
      AliquotaPIS = pis.Aliquota;
      BasePIS = pis.Base;
      ValorPIS = pis.Valor;
      // The row shows the PIS code; the mapping is the one of the COFINS code.
      l.Texto("CofinsDe", SemMenosUm(CstPIS.empty() ? CstCOFINS : CstPIS));
      l.SeHouver("AliquotaPis", AliquotaPIS);
      l.SeHouver("BaseCalculoPIS", BasePIS);
      l.SeHouver("ValorPIS", ValorPIS);
      l.Texto("CofinsPara", dePara(TabelaDePara::PisCofins, chaves.pisCofins));
      copiaTextos();
      l.SeHouver("ValorFrete", prod->vFrete());
      l.SeHouver("DescontoItem", prod->vDesc());
      l.SeHouver("DespesasAcessorias", prod->vOutro());
      l.Texto("UnidadeMedida", prod->uCom());
      l.Grava();
    }
    return;
  }

  // A freight bill: one row per value component, each with its own parameter.
  auto* inf = DocXMLCTe104->CTe()->infCte();
  for (const ComponenteCTe& c : ComponentesPrimeiraGeracao(inf->DOMNode())) {
    t.Append();
    l.Texto("ProdutoDe", "");
    l.Texto("ProdutoDescricao", c.descricao);
    l.Decimal("ProdutoUnitario", c.valor);
    l.Decimal("ProdutoValor", c.valor);
    l.Numero("ProdutoQtde", 1);
    const std::optional<ParametroImportCTe> parametro =
        BuscaParametroImportCTe(db, categoria, c.descricao);
    TextosIcms icms;
    retornaIcmsCTe(inf->imp()->ICMS(), icms);
    const ChavesDePara chaves = ChavesDeParaItem(inf->ide()->CFOP(), icms.Codigo, "", "", "");
    const std::string icmsPara = dePara(TabelaDePara::Icms, chaves.icms);
    if (parametro) {
      l.Texto("UnidadeMedida", parametro->unidade);
      l.Texto("ProdutoPara", parametro->material);
      l.Texto("DescricaoProdutoPara", parametro->descricao);
      l.Texto("IcmsPara", parametro->cstIcms);
      l.Texto("IpiPara", parametro->cstIpi);
      l.Texto("CofinsPara", parametro->cstPisCofins);
      l.Elemento("AliquotaIPI", parametro->aliquotaIpi);
      l.Elemento("AliquotaPis", parametro->aliquotaPis);
      l.Elemento("AliquotaCofins", parametro->aliquotaCofins);
      l.Elemento("AliquotaIcms", parametro->aliquotaIcms);
      l.Texto("CfopDe", inf->ide()->CFOP());
      l.Texto("CfopPara", dePara(TabelaDePara::Cfop, chaves.cfop));
      leIcms(icms);
      l.Texto("IcmsDe", SemMenosUm(CstICMS));
      if (!icmsPara.empty()) l.Texto("IcmsPara", icmsPara);
      // Posted here rather than by the next movement: nothing is left half-edited.
      l.Grava();
      continue;
    }
    for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara"})
      l.Texto(campo, "");
    l.F("AplicacaoDireta")->Clear();
    l.Texto("CfopDe", inf->ide()->CFOP());
    l.Texto("CfopPara", dePara(TabelaDePara::Cfop, chaves.cfop));
    leIcms(icms);
    l.Texto("IcmsDe", SemMenosUm(CstICMS));
    l.Texto("IcmsPara", icmsPara);
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    CstIPI = kIpiFretePrimeiraGeracao;
    l.Texto("IpiDe", CstIPI);
    l.Texto("IpiPara", dePara(TabelaDePara::Ipi, NormalizaChaveDePara(TabelaDePara::Ipi, CstIPI)));
    CstCOFINS.clear();
    CstPIS.clear();
    l.Texto("CofinsDe", "");
    for (const char* campo : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis",
                              "BaseCalculoPIS", "ValorPIS"})
      l.Numero(campo, 0);
    l.Texto("CofinsPara", "");
    copiaTextos();
    for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
      l.Numero(campo, 0);
    l.Texto("UnidadeMedida", "");
    l.Grava();
  }
}
