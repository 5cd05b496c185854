// The first category applied loads the document's items and maps each supplier value to the
// company's: the learned product, the category's DE-PARA rows, a CT-e's import parameter, or
// the automatic entry-tax rules while they are in force. Every assignment runs the item
// table's own rules, so the order below is the order the clerk would see them applied in.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/MapeamentoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

using namespace vcl;
using namespace importacaoxml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace {

using Linha = importacaoxml::LinhaMapeamento;

// What one mapping has looked up already: the rows it reads do not change while it runs, and
// a document's items mostly share their codes.
template <class K, class V>
class Memo {
 public:
  template <class F>
  const V& Busca(const K& chave, F&& busca) {
    auto it = valores_.find(chave);
    if (it == valores_.end()) it = valores_.emplace(chave, busca()).first;
    return it->second;
  }

 private:
  std::map<K, V> valores_;
};

const rtl::Variant& Elemento(const TRetornaRegra& r, std::size_t i) {
  static const rtl::Variant kVazio;
  return i < r.size() ? r[i] : kVazio;
}

// A rule step: whatever stops it comes out under the step's own text.
template <class F>
void PassoRegra(const char* imposto, F&& passo) {
  try {
    passo();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Ocorreu um erro ao buscar as Regras de Impostos de ") +
                         imposto + ": \r" + e.what());
  }
}

}  // namespace

void TJanela::GuardaTextosIcms(const TextosIcms& s, bool reducoes) {
  CstICMS = s.Codigo;
  AliquotaICMS = s.Aliquota;
  BaseICMS = s.Base;
  ValorICMS = s.Valor;
  AliquotaICMSST = s.AliquotaST;
  BaseICMSST = s.BaseST;
  ValorICMSST = s.ValorST;
  if (!reducoes) return;
  AliquotaICMSReducao = s.Reducao;
  AliquotaICMSReducaoST = s.ReducaoST;
}

void TJanela::CopiaTextosIcmsIpi(LinhaMapeamento& l, bool reducao, bool valorIpi) {
  l.SeHouver("AliquotaIcms", AliquotaICMS);
  l.SeHouver("AliquotaIcmsST", AliquotaICMSST);
  l.SeHouver("AliquotaIPI", AliquotaIPI);
  if (reducao) l.SeHouver("ReducaoIcms", AliquotaICMSReducao);
  l.SeHouver("BaseCalculoIcms", BaseICMS);
  l.SeHouver("BaseCalculoIcmsST", BaseICMSST);
  l.SeHouver("BaseCalculoIPI", BaseIPI);
  l.SeHouver("ValorIcms", ValorICMS);
  l.SeHouver("ValorIcmsST", ValorICMSST);
  if (valorIpi) l.SeHouver("ValorIPI", ValorIPI);
}

void TJanela::buscaDeParaCategoria() {
  const double categoria = CategoriaDigitada();
  if (categoria <= 0) return;
  // Set before anything is read: a mapping that stops is not run again for this window.
  old_Categoria = categoria;

  data::TDatabase& db = Database1();
  data::TMemoryTable& t = *RxMemoryData;
  const DesenhoUnico desenho(t);
  Linha l(t);
  Memo<std::pair<int, std::string>, std::optional<std::string>> dePara;
  auto buscaDePara = [&](TabelaDePara tabela, const std::string& chave) {
    return dePara.Busca({static_cast<int>(tabela), chave},
                        [&] { return BuscaDePara(db, tabela, categoria, chave); });
  };
  Memo<std::string, std::optional<DeParaPisCofins>> deParaPisCofins;
  Memo<std::string, std::optional<ProdutoAprendido>> aprendidos;
  Memo<std::pair<std::string, double>, std::optional<std::string>> ultimasIpi;
  Memo<int, TRetornaRegra> regrasIcms, regrasIpi, regrasPisCofins;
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
  auto produto = [&]() {
    return "\r Produto: " + Txt(t.FieldByName("ProdutoPara")->Value()) + " - " +
           Txt(t.FieldByName("ProdutoDescricao")->Value()) + "\r Categoria: " + textoCategoria +
           " - " + descricaoCategoria;
  };

  // A mapped CFOP the company does not take: the clerk was told, the cell stays empty for the
  // clerk to complete and the document's other items still load. Without a clerk the refusal
  // stops the booking, as before.
  auto cfopMapeado = [&](const auto& atribui) {
    if (ImportacaoAutomatica) {
      atribui();
      return;
    }
    mapeandoCfop_ = true;
    try {
      atribui();
    } catch (const rtl::EAbort&) {
    } catch (...) {
      mapeandoCfop_ = false;
      throw;
    }
    mapeandoCfop_ = false;
  };

  auto regraIcms = [&](bool retidos) {
    PassoRegra("ICMS", [&] {
      const TRetornaRegra& r = regrasIcms.Busca(IdClassificacaoFiscal, [&] {
        return RetornaRegraIcms(db, static_cast<std::int64_t>(categoria), UF, UfEmpresa,
                                NaturezaEstabelecimento, enquadramento, IdClassificacaoFiscal,
                                entrada);
      });
      if (!RegraEncontrada(r))
        throw rtl::Exception(
            "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: " +
            produto() + "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
            "\r Natureza: " + std::to_string(NaturezaEstabelecimento) +
            "\r Enquadramento: " + enquadramentoDescricao + "\r Data Entrada: " + textoEntrada);
      l.Elemento("id_parametro_imp_ent_ICMS", Elemento(r, regraicms::ID));
      cfopMapeado([&] { l.Elemento("CfopPara", Elemento(r, regraicms::CFOP)); });
      l.Elemento("IcmsPara", Elemento(r, regraicms::CST));
      l.Elemento("AliquotaIcms", Elemento(r, regraicms::ALIQUOTA));
      l.Elemento("ReducaoIcms", Elemento(r, regraicms::ALIQUOTA_REDUCAO));
      l.Elemento("FORMATO_ICMS_ST_RETIDO", Elemento(r, regraicms::FORMATO_ICMS_ST_RETIDO));
      if (!retidos) return;
      l.SeHouver("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
      l.SeHouver("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
      l.SeHouver("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
      l.SeHouver("VALOR_ICMS_ST_RETIDO", ValorICMSST);
    });
  };
  auto regraIpi = [&] {
    PassoRegra("IPI", [&] {
      const TRetornaRegra& r = regrasIpi.Busca(IdClassificacaoFiscal, [&] {
        return RetornaRegraIpi(db, static_cast<std::int64_t>(categoria), IdClassificacaoFiscal,
                               entidade, entrada);
      });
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
    PassoRegra("PISCOFINS", [&] {
      const TRetornaRegra& r = regrasPisCofins.Busca(IdClassificacaoFiscal, [&] {
        return RetornaRegraPisCofins(db, static_cast<std::int64_t>(categoria),
                                     IdClassificacaoFiscal, enquadramento, entidade, entrada);
      });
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
    btnVisualizaRegrasImpostos->SetVisible(true);
  };
  auto paraOuVazio = [](const std::optional<std::string>& v) { return v.value_or(""); };
  auto leIcms = [this](const TextosIcms& s) { GuardaTextosIcms(s, true); };
  auto valoresIcmsIpi = [&](bool reducao) { CopiaTextosIcmsIpi(l, reducao, false); };

  if (TipoDocumentoXML == "NFe") {
    calcula_qtd =
        Num(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "INFORMAR_QTDE_AUX_MOV_ESTOQUE",
                       "SEQUENCIAL_CATEGORIA_ENTRADA", rtl::Variant(categoria)));
    auto* dets = DocXML->NFe()->infNFe()->det();
    for (int i = 0; i < dets->Count(); ++i) {
      auto* det = dets->Items(i);
      auto* prod = det->prod();
      auto* imposto = det->imposto();
      t.Append();
      LeProdutoNFe(l, det);
      l.Texto("CfopDe", prod->CFOP());

      const std::optional<ProdutoAprendido> aprendido = aprendidos.Busca(prod->cProd(), [&] {
        return BuscaProdutoAprendido(db, prod->cProd(), CNPJEmitente, codFornec);
      });
      if (aprendido) {
        IdClassificacaoFiscal = aprendido->classificacaoFiscal;
        l.Texto("ProdutoPara", aprendido->material);
        l.Edita();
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
      // The category's rows give way to the rules while they are in force.
      std::optional<std::string> cfopPara;
      if (!vImpostoEntradaAutomatico) cfopPara = buscaDePara(TabelaDePara::Cfop, chaves.cfop);
      l.Texto("IcmsDe", SemMenosUm(CstICMS));
      if (vImpostoEntradaAutomatico) {
        regraIcms(true);
      } else {
        cfopMapeado([&] { l.Texto("CfopPara", paraOuVazio(cfopPara)); });
        l.Texto("IcmsPara", paraOuVazio(buscaDePara(TabelaDePara::Icms, chaves.icms)));
      }

      CstIPI = ipi.Codigo;
      AliquotaIPI = ipi.Aliquota;
      BaseIPI = ipi.Base;
      ValorIPI = ipi.Valor;
      l.Texto("IpiDe", SemMenosUm(CstIPI));
      if (vImpostoEntradaAutomatico) {
        regraIpi();
      } else {
        l.Texto("IpiPara", paraOuVazio(buscaDePara(TabelaDePara::Ipi, chaves.ipi)));
        if (CstIPI.empty() && aprendido) {
          const double natureza = TextoParaValor(paraOuVazio(cfopPara), 0);
          const std::optional<std::string>& ultima =
              ultimasIpi.Busca({aprendido->material, natureza}, [&] {
                return UltimaSituacaoIpi(db, aprendido->fornecedor, aprendido->material, natureza);
              });
          if (ultima) l.Texto("IpiPara", *ultima);
        }
      }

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
      } else {
        l.SeHouver("AliquotaCofins", AliquotaCOFINS);
        l.SeHouver("BaseCalculoCofins", BaseCOFINS);
        l.SeHouver("ValorCofins", ValorCOFINS);
        l.SeHouver("AliquotaPis", AliquotaPIS);
        l.SeHouver("BaseCalculoPIS", BasePIS);
        l.SeHouver("ValorPIS", ValorPIS);
        const std::optional<DeParaPisCofins> pc = deParaPisCofins.Busca(chaves.pisCofins, [&] {
          return BuscaDeParaPisCofins(db, categoria, chaves.pisCofins, CodigoEmpresa);
        });
        if (pc) {
          auto padrao = [&](double aliquota, const char* campoAliquota, const char* campoBase,
                            const char* campoValor) {
            if (aliquota <= 0) return;
            l.Numero(campoAliquota, aliquota);
            if (l.Valor(campoBase) == 0) l.Numero(campoBase, l.Valor("ProdutoValorLiquido"));
            l.Numero(campoValor, Arredonda(2, aliquota * l.Valor(campoBase) / 100));
            permiteAlterarAliqPISCOFINS = true;
          };
          padrao(pc->aliquotaPis, "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
          padrao(pc->aliquotaCofins, "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
          l.Texto("CofinsPara", pc->para);
        } else {
          l.Texto("CofinsPara", "");
        }
      }

      if (!vImpostoEntradaAutomatico) {
        valoresIcmsIpi(true);
        l.SeHouver("VALOR_ICMS_ST_RETIDO", ValorICMSST);
        l.SeHouver("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
        l.SeHouver("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
        l.SeHouver("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
        // The retained format follows the text: "0" says nothing was retained.
        if (!ValorICMSST.empty() && ValorICMSST != "0")
          l.Numero("FORMATO_ICMS_ST_RETIDO", 1);
        else
          l.F("FORMATO_ICMS_ST_RETIDO")->Clear();
        if (!ValorIPI.empty()) {
          const double valorIpi = NumeroDocumento(ValorIPI);
          l.Numero("ValorIPI", valorIpi);
          l.Numero("ProdutoValorLiquido", l.Valor("ProdutoValorLiquido") + valorIpi);
          if (l.Valor("BaseCalculoPIS") != 0)
            l.Numero("BaseCalculoPIS", l.Valor("BaseCalculoPIS") + valorIpi);
        }
        btnVisualizaRegrasImpostos->SetVisible(false);
      }
      l.Grava();
    }
    return;
  }

  // A freight bill is one row for the whole document.
  auto* inf = DocXMLCTe->CTe()->infCte();
  t.Append();
  l.Texto("ProdutoDe", "");
  l.Numero("id_item", 0);
  l.Texto("ProdutoDescricao", "FRETE");
  l.Decimal("ProdutoUnitario", inf->vPrest()->vTPrest());
  l.Decimal("ProdutoValor", inf->vPrest()->vTPrest());
  l.Numero("ProdutoValorLiquido", l.Valor("ProdutoValor"));
  const std::optional<ParametroImportCTe> parametro =
      BuscaParametroImportCTe(db, categoria, "FRETE");
  TextosIcms icms;
  std::optional<std::string> cfopPara, icmsPara;
  auto cfopIcms = [&] {
    l.Texto("CfopDe", inf->ide()->CFOP());
    retornaIcmsCTe(inf->imp()->ICMS(), icms);
    leIcms(icms);
    const ChavesDePara chaves = ChavesDeParaItem(inf->ide()->CFOP(), icms.Codigo, "", "", "");
    l.Texto("IcmsDe", SemMenosUm(CstICMS));
    if (vImpostoEntradaAutomatico) return;
    cfopPara = buscaDePara(TabelaDePara::Cfop, chaves.cfop);
    icmsPara = buscaDePara(TabelaDePara::Icms, chaves.icms);
  };
  if (parametro) {
    IdClassificacaoFiscal = parametro->classificacaoFiscal;
    l.Numero("ProdutoQtde", 1);
    l.Texto("UnidadeMedida", parametro->unidade);
    l.Texto("ProdutoPara", parametro->material);
    l.Texto("DescricaoProdutoPara", parametro->descricao);
    cfopIcms();
    if (vImpostoEntradaAutomatico) {
      regraIcms(false);
      regraIpi();
      regraPisCofins();
      btnVisualizaRegrasImpostos->SetVisible(true);
    } else {
      l.Texto("IcmsPara", parametro->cstIcms);
      l.Texto("IpiPara", parametro->cstIpi);
      l.Texto("CofinsPara", parametro->cstPisCofins);
      l.Elemento("AliquotaIPI", parametro->aliquotaIpi);
      l.Elemento("AliquotaPis", parametro->aliquotaPis);
      l.Elemento("AliquotaCofins", parametro->aliquotaCofins);
      l.Elemento("AliquotaIcms", parametro->aliquotaIcms);
      cfopMapeado([&] { l.Texto("CfopPara", paraOuVazio(cfopPara)); });
      // The category's ICMS row wins over the parameter's.
      if (icmsPara) l.Texto("IcmsPara", *icmsPara);
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
  } else {
    l.Numero("ProdutoQtde", 1);
    IdClassificacaoFiscal = 0;
    for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara"})
      l.Texto(campo, "");
    l.F("AplicacaoDireta")->Clear();
    cfopIcms();
    CstIPI.clear();
    l.Texto("IpiDe", CstIPI);
    if (vImpostoEntradaAutomatico) {
      regraIcms(false);
      regraIpi();
      regraPisCofins();
      for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
        l.Numero(campo, 0);
      CstPIS.clear();
      btnVisualizaRegrasImpostos->SetVisible(true);
    } else {
      cfopMapeado([&] { l.Texto("CfopPara", paraOuVazio(cfopPara)); });
      l.Texto("IcmsPara", paraOuVazio(icmsPara));
      AliquotaIPI = BaseIPI = ValorIPI = "0";
      if (const std::optional<std::string> ipiPara =
              buscaDePara(TabelaDePara::Ipi, NormalizaChaveDePara(TabelaDePara::Ipi, CstIPI)))
        l.Texto("IpiPara", *ipiPara);
      CstCOFINS.clear();
      l.Texto("CofinsDe", "");
      for (const char* campo : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins"})
        l.Numero(campo, 0);
      CstPIS.clear();
      for (const char* campo : {"AliquotaPis", "BaseCalculoPIS", "ValorPIS"}) l.Numero(campo, 0);
      l.Texto("CofinsPara", "");
      valoresIcmsIpi(false);
      l.SeHouver("ValorIPI", ValorIPI);
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
  }
  for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) l.Numero(campo, 0);
  l.Texto("UnidadeMedida", "");
  l.Grava();
}
