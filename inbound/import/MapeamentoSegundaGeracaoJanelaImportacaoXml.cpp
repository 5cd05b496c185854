// The second generation's mapping of the items by entry category: an NF-e 3.10's items (their
// purchase-order references into the order list), or one row per value component of a CT-e.
// Every assignment runs the item table's own rules, as in the newest window.
#include <cstdint>
#include <map>
#include <optional>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v310.h"

using namespace importacaoxml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

using Linha = LinhaMapeamento;

const rtl::Variant& Elemento(const TRetornaRegra& r, std::size_t i) {
  static const rtl::Variant kVazio;
  return i < r.size() ? r[i] : kVazio;
}

}  // namespace

void TJanela::buscaDeParaCategoria() {
  const double categoria = CategoriaDigitada();
  if (categoria <= 0) return;
  data::TDatabase& db = Database1();
  data::TMemoryTable& t = *RxMemoryData;
  const DesenhoUnico desenho(t);
  Linha l{t};
  std::map<std::pair<int, std::string>, std::optional<std::string>> dePara;
  auto buscaDePara = [&](TabelaDePara tabela, const std::string& chave) {
    auto k = std::make_pair(static_cast<int>(tabela), chave);
    auto it = dePara.find(k);
    if (it == dePara.end()) it = dePara.emplace(k, BuscaDePara(db, tabela, categoria, chave)).first;
    return it->second;
  };
  auto paraOuVazio = [](const std::optional<std::string>& v) { return v.value_or(""); };
  const bool devolucao = Num(q_CategoriaEntrada->FieldByName("DEVOLUCAO")->Value()) == 1;
  const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
  const std::string& enquadramentoDescricao =
      devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
  const std::string descricaoCategoria = Txt(q_CategoriaEntrada->FieldByName("Descrição")->Value());
  const std::string textoCategoria = rtl::FormatFloat("0", categoria);
  const rtl::TDateTime entrada = edt_Data->Date();
  const std::string textoEntrada =
      edt_Data->Empty() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", entrada);
  const auto entidade = static_cast<std::int64_t>(IdEntidade);
  const auto cat = static_cast<std::int64_t>(categoria);
  auto produto = [&]() {
    return "\r Produto: " + Txt(t.FieldByName("ProdutoPara")->Value()) + " - " +
           Txt(t.FieldByName("ProdutoDescricao")->Value()) + "\r Categoria: " + textoCategoria +
           " - " + descricaoCategoria;
  };
  // A missing rule is told, then its step's error; the window closes, as nothing of this
  // document can be booked without it.
  auto passoRegra = [&](const char* imposto, auto&& passo) {
    try {
      passo();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      const std::string texto = std::string("Ocorreu um erro ao buscar as Regras de Impostos de ") +
                                imposto + ": \r" + e.what();
      if (ImportacaoAutomatica) throw rtl::Exception(texto);
      vcl::MessageDlg(e.what(), vcl::mtWarning, {vcl::mbOK});
      vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK});
      if (Visible()) Close();
      rtl::Abort();
    }
  };
  auto regraIcms = [&] {
    passoRegra("ICMS", [&] {
      const TRetornaRegra r = RetornaRegraIcms(db, cat, UF, UfEmpresa, NaturezaEstabelecimento,
                                               enquadramento, IdClassificacaoFiscal, entrada);
      if (!RegraEncontrada(r))
        throw rtl::Exception(
            "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: " +
            produto() + "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
            "\r Natureza: " + std::to_string(NaturezaEstabelecimento) +
            "\r Enquadramento: " + enquadramentoDescricao + "\r Data Entrada: " + textoEntrada);
      l.Elemento("id_parametro_imp_ent_ICMS", Elemento(r, regraicms::ID));
      l.Elemento("CfopPara", Elemento(r, regraicms::CFOP));
      l.Elemento("IcmsPara", Elemento(r, regraicms::CST));
      l.Elemento("AliquotaIcms", Elemento(r, regraicms::ALIQUOTA));
      if (TipoDocumentoXML == "NFe")
        l.Elemento("ReducaoIcms", Elemento(r, regraicms::ALIQUOTA_REDUCAO));
    });
  };
  auto regraIpi = [&] {
    passoRegra("IPI", [&] {
      const TRetornaRegra r = RetornaRegraIpi(db, cat, IdClassificacaoFiscal, entidade, entrada);
      if (!RegraEncontrada(r))
        throw rtl::Exception(
            "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: " +
            produto() + "\r Fornecedor: " + rtl::FormatFloat("0", IdEntidade) + " - " +
            L_Remetente->Caption() + "\r Data Entrada: " + textoEntrada +
            "\rClassificação Fiscal: " + std::to_string(IdClassificacaoFiscal));
      l.Elemento("id_parametro_imp_ent_IPI", Elemento(r, regraipi::ID));
      l.Elemento("IpiPara", Elemento(r, regraipi::CST));
      l.Elemento("AliquotaIPI", Elemento(r, regraipi::ALIQUOTA));
    });
  };
  auto regraPisCofins = [&] {
    passoRegra("PISCOFINS", [&] {
      const TRetornaRegra r =
          RetornaRegraPisCofins(db, cat, IdClassificacaoFiscal, enquadramento, entidade, entrada);
      if (!RegraEncontrada(r))
        throw rtl::Exception(
            "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: " +
            produto() + "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
            "\r Natureza: " + std::to_string(NaturezaEstabelecimento) +
            "\r Enquadramento: " + enquadramentoDescricao);
      l.Elemento("id_parametro_imp_ent_PISCOFINS", Elemento(r, regrapiscofins::ID));
      l.Elemento("CofinsPara", Elemento(r, regrapiscofins::CST));
      l.Elemento("AliquotaPis", Elemento(r, regrapiscofins::ALIQUOTA_PIS));
      l.Elemento("AliquotaCofins", Elemento(r, regrapiscofins::ALIQUOTA_COFINS));
    });
  };
  auto leIcms = [this](const TextosIcms& s) { GuardaTextosIcms(s, false); };
  auto valoresIcmsIpi = [&] { CopiaTextosIcmsIpi(l, false, false); };

  if (TipoDocumentoXML == "NFe") {
    calcula_qtd =
        Num(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "INFORMAR_QTDE_AUX_MOV_ESTOQUE",
                       "SEQUENCIAL_CATEGORIA_ENTRADA", rtl::Variant(categoria)));
    auto* dets = DocXML310->NFe()->infNFe()->det();
    for (int i = 0; i < dets->Count(); ++i) {
      auto* det = dets->Items(i);
      auto* prod = det->prod();
      auto* imposto = det->imposto();
      t.Append();
      LeProdutoNFe(l, det);
      // The item's purchase-order reference joins the order list (repeated ones included).
      if (!prod->xPed().empty()) {
        RxMemoryOrdemCompra->Append();
        RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(prod->xPed());
        RxMemoryOrdemCompra->Post();
      }
      l.Texto("CfopDe", prod->CFOP());

      const std::optional<ProdutoAprendido> aprendido =
          BuscaProdutoAprendido(db, prod->cProd(), CNPJEmitente, codFornec);
      if (aprendido) {
        IdClassificacaoFiscal = aprendido->classificacaoFiscal;
        l.Texto("ProdutoPara", aprendido->material);
      } else {
        IdClassificacaoFiscal = 0;
        for (const char* campo :
             {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
          l.F(campo)->Clear();
      }

      TextosIcms icms;
      retornaIcmsNFe(imposto->ICMS(), icms);
      leIcms(icms);
      TextosImposto ipi, pis, cofins;
      retornaIpi(imposto->IPI(), ipi);
      retornaCofins(imposto->COFINS(), cofins);
      retornaPis(imposto->PIS(), pis);
      const ChavesDePara chaves =
          ChavesDeParaItem(prod->CFOP(), icms.Codigo, ipi.Codigo, pis.Codigo, cofins.Codigo);
      l.Texto("IcmsDe", SemMenosUm(CstICMS));
      if (vImpostoEntradaAutomatico) {
        regraIcms();
      } else {
        l.Texto("CfopPara", paraOuVazio(buscaDePara(TabelaDePara::Cfop, chaves.cfop)));
        l.Texto("IcmsPara", paraOuVazio(buscaDePara(TabelaDePara::Icms, chaves.icms)));
      }

      CstIPI = ipi.Codigo;
      AliquotaIPI = ipi.Aliquota;
      BaseIPI = ipi.Base;
      ValorIPI = ipi.Valor;
      l.Texto("IpiDe", SemMenosUm(CstIPI));
      if (vImpostoEntradaAutomatico)
        regraIpi();
      else
        l.Texto("IpiPara", paraOuVazio(buscaDePara(TabelaDePara::Ipi, chaves.ipi)));

      CstCOFINS = cofins.Codigo;
      AliquotaCOFINS = cofins.Aliquota;
      BaseCOFINS = cofins.Base;
      ValorCOFINS = cofins.Valor;
      CstPIS = pis.Codigo;
      AliquotaPIS = pis.Aliquota;
      BasePIS = pis.Base;
      ValorPIS = pis.Valor;
      l.Texto("CofinsDe", SemMenosUm(CstPIS));
      if (vImpostoEntradaAutomatico) {
        regraPisCofins();
        btnVisualizaRegrasImpostos->SetVisible(true);
      } else {
        l.SeHouver("AliquotaCofins", AliquotaCOFINS);
        l.SeHouver("BaseCalculoCofins", BaseCOFINS);
        l.SeHouver("ValorCofins", ValorCOFINS);
        l.SeHouver("AliquotaPis", AliquotaPIS);
        l.SeHouver("BaseCalculoPIS", BasePIS);
        l.SeHouver("ValorPIS", ValorPIS);
        l.Texto("CofinsPara", paraOuVazio(buscaDePara(TabelaDePara::PisCofins, chaves.pisCofins)));
        valoresIcmsIpi();
        l.SeHouver("ValorIPI", ValorIPI);
        btnVisualizaRegrasImpostos->SetVisible(false);
      }
      l.Grava();
    }
    return;
  }

  // A freight bill: one row per value component, or one "FRETE" row without components.
  auto* inf = DocXMLCTe->CTe()->infCte();
  struct Componente {
    std::string descricao, valor;
  };
  std::vector<Componente> componentes;
  auto* comps = inf->vPrest()->Comp();
  for (int i = 0; i < comps->Count(); ++i)
    componentes.push_back({comps->Items(i)->xNome(), comps->Items(i)->vComp()});
  if (componentes.empty()) componentes.push_back({"FRETE", inf->vPrest()->vTPrest()});
  for (std::size_t i = 0; i < componentes.size(); ++i) {
    const Componente& c = componentes[i];
    t.Append();
    l.Texto("ProdutoDe", "");
    l.Numero("id_item", static_cast<double>(i));
    l.Texto("ProdutoDescricao", c.descricao);
    l.Decimal("ProdutoUnitario", c.valor);
    l.Decimal("ProdutoValor", c.valor);
    l.Numero("ProdutoValorLiquido", l.Valor("ProdutoValor"));
    const std::optional<ParametroImportCTe> parametro =
        BuscaParametroImportCTe(db, categoria, c.descricao);
    l.Numero("ProdutoQtde", 1);
    std::optional<std::string> cfopPara, icmsPara;
    if (parametro) {
      IdClassificacaoFiscal = parametro->classificacaoFiscal;
      l.Texto("UnidadeMedida", parametro->unidade);
      l.Texto("ProdutoPara", parametro->material);
      l.Texto("DescricaoProdutoPara", parametro->descricao);
    } else {
      IdClassificacaoFiscal = 0;
      for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara"})
        l.Texto(campo, "");
      l.F("AplicacaoDireta")->Clear();
    }
    l.Texto("CfopDe", inf->ide()->CFOP());
    TextosIcms icms;
    retornaIcmsCTe(inf->imp()->ICMS(), icms);
    leIcms(icms);
    const ChavesDePara chaves = ChavesDeParaItem(inf->ide()->CFOP(), icms.Codigo, "", "", "");
    l.Texto("IcmsDe", SemMenosUm(CstICMS));
    if (!vImpostoEntradaAutomatico) {
      cfopPara = buscaDePara(TabelaDePara::Cfop, chaves.cfop);
      icmsPara = buscaDePara(TabelaDePara::Icms, chaves.icms);
    }
    if (parametro) {
      // The parameter's codes and rates first; the rules in force replace them.
      l.Texto("IcmsPara", parametro->cstIcms);
      l.Texto("IpiPara", parametro->cstIpi);
      l.Texto("CofinsPara", parametro->cstPisCofins);
      l.Elemento("AliquotaIPI", parametro->aliquotaIpi);
      l.Elemento("AliquotaPis", parametro->aliquotaPis);
      l.Elemento("AliquotaCofins", parametro->aliquotaCofins);
      l.Elemento("AliquotaIcms", parametro->aliquotaIcms);
    }
    if (vImpostoEntradaAutomatico) {
      if (!parametro) l.Texto("IpiDe", "");
      regraIcms();
      regraIpi();
      regraPisCofins();
      if (!parametro)
        for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
          l.Numero(campo, 0);
      btnVisualizaRegrasImpostos->SetVisible(true);
    } else if (parametro) {
      l.Texto("CfopPara", paraOuVazio(cfopPara));
      // The category's ICMS row wins over the parameter's.
      if (icmsPara) l.Texto("IcmsPara", *icmsPara);
      btnVisualizaRegrasImpostos->SetVisible(false);
    } else {
      CstIPI.clear();
      l.Texto("IpiDe", "");
      l.Texto("CfopPara", paraOuVazio(cfopPara));
      l.Texto("IcmsPara", paraOuVazio(icmsPara));
      AliquotaIPI = BaseIPI = ValorIPI = "0";
      if (const std::optional<std::string> ipiPara =
              buscaDePara(TabelaDePara::Ipi, NormalizaChaveDePara(TabelaDePara::Ipi, CstIPI)))
        l.Texto("IpiPara", *ipiPara);
      l.Texto("CofinsDe", "");
      for (const char* campo : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis",
                                "BaseCalculoPIS", "ValorPIS"})
        l.Numero(campo, 0);
      l.Texto("CofinsPara", "");
      valoresIcmsIpi();
      l.SeHouver("ValorIPI", ValorIPI);
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
    for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
      l.Numero(campo, 0);
    l.Texto("UnidadeMedida", "");
    l.Grava();
  }
}
