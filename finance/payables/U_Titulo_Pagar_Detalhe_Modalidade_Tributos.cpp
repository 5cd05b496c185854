// The modality window's tribute codes: the INSS payment parameter on the tax pages and on
// HSBC's credit page, and the GPS revenue code and document type on Unibanco's tax page.
#include <cctype>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;
using namespace modalidade_pagar;

namespace {

constexpr Word kF3 = 114;

const char* const kSqlPesquisaInss =
    "SELECT /*PRG #6018 */ codigo_pagamento \"Código\", substr(descricao,1,250) \"Descrição\"\n"
    "FROM ZELTA_RH.PARAMETRO_PAGAMENTO_INSS WHERE\n"
    "descricao Like :WordSearch";

// The code as the clerk typed it, as a whole number's text; empty when it is no whole number.
std::string CodigoInteiro(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  if (t.empty() || t.size() > 18) return {};
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
  return std::to_string(std::stoll(t));
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTributosConsulta() {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  for (std::size_t i = 0; i < bancos.size(); ++i) {
    TControlesBanco& b = bancos[i];
    TConsultasBanco& c = consultas[i];
    const int banco = b.aba->banco;
    const bool cnab = banco == 237 && b.aba->leiaute == lqCnab240;
    if (!(banco == 341 || cnab || banco == 756 || banco == 637 || banco == 41)) continue;
    if (!b.paineisTributo.count("inss")) continue;
    const std::string n = b.aba->nome;
    TPanel* painel = b.paineisTributo["inss"];
    c.inss = Find<TDBEdit>("dbe_inss" + n);
    if (!c.inss) continue;
    c.inss->SetWidth(80);
    c.pesquisaInss = controles::Pesquisa(this, painel, "psqCodigoPagamento" + n, 286, 2);
    // The description beside the code takes a line of its own under the tax panels.
    c.descricaoInss = controles::Ligado<TDBText>(this, painel->Parent(), "txtDescricaoInss" + n, ds,
                                                 "DESCRICAO_PARAMETRO_PAG_INSS", 8, 282, 740, 16);
    c.pesquisaInss->OnClick = [this, i](TObject*) {
      PesquisaInssClick(consultas[i].inss, [this] { CodigoPagamentoInssExit(); });
    };
    c.inss->OnExit = [this](TObject*) { CodigoPagamentoInssExit(); };
    TSpeedButton* botao = c.pesquisaInss;
    c.inss->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == kF3 && botao->Enabled() && botao->Visible()) botao->Click();
    };
  }
  // HSBC's credit page.
  dbeInssHSBC = Find<TDBEdit>("dbeInssHSBC");
  if (dbeInssHSBC) {
    SpeedButton9 = controles::Pesquisa(this, pnlInssHSBC, "SpeedButton9", 232, 4);
    controles::Ligado<TDBText>(this, pnlInssHSBC, "txtDescricaoInssHSBC", ds,
                               "DESCRICAO_PARAMETRO_PAG_INSS", 260, 7, 200, 16);
    SpeedButton9->OnClick = [this](TObject*) {
      PesquisaInssClick(dbeInssHSBC, [this] { DBEdit11Exit(); });
    };
    dbeInssHSBC->OnExit = [this](TObject*) { DBEdit11Exit(); };
    dbeInssHSBC->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
      if (Key == kF3 && SpeedButton9->Enabled()) SpeedButton9->Click();
    };
  }
  // Unibanco's tax page: the revenue code and the document type, picked from the GPS table.
  if (TControlesBanco* u = Banco(409); u && u->pagina.count(pgTributo)) {
    TTabSheet* p = u->pagina[pgTributo];
    dbeCodReceitaUnb = Find<TDBEdit>("dbeReceita" + std::to_string(pgTributo) + u->aba->nome);
    if (dbeCodReceitaUnb) {
      psqCodPagGPSUnb = controles::Pesquisa(this, p, "psqCodPagGPSUnb", 202, 68);
      psqCodPagGPSUnb->OnClick = [this](TObject*) { psqCodPagGPSUnbClick(); };
      dbeCodReceitaUnb->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == kF3 && psqCodPagGPSUnb->Visible()) psqCodPagGPSUnb->Click();
      };
    }
    controles::Rotulo(this, p, "lblTipoDocUnb", "Tipo Documento", 300, 71, 110);
    dbeTipoDocUnb =
        controles::Ligado<TDBEdit>(this, p, "dbeTipoDocUnb", ds, "TIPO_DOCUMENTO", 412, 68, 40);
    psqTipoDocUnb = controles::Pesquisa(this, p, "psqTipoDocUnb", 454, 68);
    psqTipoDocUnb->OnClick = [this](TObject*) { psqTipoDocUnbClick(); };
    dbeTipoDocUnb->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
      if (Key == kF3 && psqTipoDocUnb->Visible()) psqTipoDocUnb->Click();
    };
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaConsultas() {
  for (std::size_t i = 0; i < consultas.size() && i < bancos.size(); ++i)
    if (consultas[i].descricaoInss)
      consultas[i].descricaoInss->SetVisible(bancos[i].paineisTributo["inss"]->Visible());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraNomesConsultas() {
  TControlesBanco* b = BancoAtual();
  if (!b) return;
  // Pagfor's credit field holds the one supplier bank of every tab: its name is checked, but
  // for the PIX rows, which carry no account.
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  TControlesBanco* pagfor = Banco(237, lqPagfor);
  if (Editando() && pagfor && codigo != "45" && codigo != "47" &&
      !rtl::Trim(pagfor->bancoFornecedor->Text()).empty())
    BancoFornecedorExit(*pagfor);
  // Pagfor's and HSBC's slip pages check their bank as it stands; the row's own bank keeps
  // the row's barcode type. The other pages show the name only.
  const bool pagforBoleto = b == pagfor && codigo == "31";
  const bool hsbcBoleto = b->aba->banco == 399 && (codigo == "30" || codigo == "31");
  if ((pagforBoleto || hsbcBoleto) && Num("CODIGO_BANCO_FORNECEDOR") > 0) {
    ChecaBancoBoletoLeiaute(*b);
    return;
  }
  if (b->lblNomeBancoBoleto) {
    std::string nome;
    try {
      const rtl::Variant banco = Valor("CODIGO_BANCO_FORNECEDOR");
      if (!banco.IsNull())
        nome = TextoDe(BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco));
    } catch (const data::EDatabaseError&) {
    }
    b->lblNomeBancoBoleto->SetCaption(nome);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaInssClick(TDBEdit* campo,
                                                           const std::function<void()>& saida) {
  if (!campo->Enabled() || campo->ReadOnly()) return;
  Foca(campo);
  const rtl::Variant codigo = PesquisaGlobal(this, kSqlPesquisaInss, 1, true);
  if (codigo.IsNull()) return;
  Define("CODIGO_PARAMETRO_PAG_INSS", CodigoInteiro(TextoDe(codigo)));
  saida();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoInssExit() {
  if (!Linha().Active()) return;
  const std::string texto = rtl::Trim(Txt("CODIGO_PARAMETRO_PAG_INSS"));
  const std::string codigo = CodigoInteiro(texto);
  if (texto.empty() || (!codigo.empty() && std::stoll(codigo) == 0)) return;
  try {
    std::unique_ptr<data::TQuery> q;
    // A code that is no whole number names no parameter.
    if (!codigo.empty())
      q = ConsultaPagar(
          "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM"
          " ZELTA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO_PAGAMENTO = :CODIGO_PARAMETRO_PAG_INSS",
          {{"CODIGO_PARAMETRO_PAG_INSS", codigo}});
    if (q && !q->IsEmpty()) {
      Define("ID_PARAMETRO_PAGAMENTO_INSS", q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->Value());
      Define("DESCRICAO_PARAMETRO_PAG_INSS", q->FieldByName("DESCRICAO")->Value());
      return;
    }
    MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, {mbOK});
    Define("ID_PARAMETRO_PAGAMENTO_INSS", rtl::Variant());
    Define("DESCRICAO_PARAMETRO_PAG_INSS", rtl::Variant());
  } catch (const data::EDatabaseError&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit() {
  if (!Linha().Active()) return;
  const std::string codigo = CodigoInteiro(Txt("CODIGO_PARAMETRO_PAG_INSS"));
  if (Txt("CODIGO_PARAMETRO_PAG_INSS").empty() || (!codigo.empty() && std::stoll(codigo) == 0))
    return;
  try {
    const rtl::Variant chave = rtl::Variant(codigo);
    const rtl::Variant descricao = codigo.empty()
                                       ? rtl::Variant()
                                       : BuscaValor("ZELTA_RH.PARAMETRO_PAGAMENTO_INSS",
                                                    "DESCRICAO", "CODIGO_PAGAMENTO", chave);
    Define("DESCRICAO_PARAMETRO_PAG_INSS", TextoDe(descricao));
    // An unknown code keeps no identifier of the code it replaced.
    const rtl::Variant id =
        codigo.empty() ? rtl::Variant()
                       : BuscaValor("ZELTA_RH.PARAMETRO_PAGAMENTO_INSS",
                                    "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO_PAGAMENTO", chave);
    Define("ID_PARAMETRO_PAGAMENTO_INSS",
           id.IsNull() ? rtl::Variant() : rtl::Variant(NumeroDe(id)));
  } catch (const data::EDatabaseError&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick() {
  Foca(dbeCodReceitaUnb);
  const rtl::Variant codigo = PesquisaGlobal(this, SQL_TipoDocUnb, 1, false);
  if (codigo.IsNull()) return;
  Define("CODIGO_RECEITA_TRIBUTO", TextoDe(codigo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick() {
  Foca(dbeTipoDocUnb);
  const rtl::Variant tipo = PesquisaGlobal(this, SQL_TipoDocUnb, 3, false);
  if (tipo.IsNull()) return;
  Define("TIPO_DOCUMENTO", TextoDe(tipo));
}
