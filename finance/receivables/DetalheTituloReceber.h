#pragma once
// What the receivables list and its save rules use of the receivable detail window. The
// detail window implements it; the list creates it through the factory below, which the
// detail window's unit fills, so the list does not include that window.
#include <functional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

class TF_Titulo_Receber_Novo;

class TDetalheTituloReceber {
 public:
  virtual ~TDetalheTituloReceber() = default;

  // Company parameters (ZELTA_FIN.PARAMETROS, parameter codigo_empresa, column
  // OBRIGATORIO_OBJETO_CUSTO) and the ledger account loaded by verifica_conta_contabil
  // (possui_centro_custo, possui_objeto_custo, codigo_conta_contabil).
  data::TQuery* Q_Parametro = nullptr;
  data::TQuery* Q_ContaContabil = nullptr;
  // 1 when ZELTA.CONFIG_ZELTA.PLANO_CONTAS_UNIFICADO is 1.
  int plano_contas_unificado = 0;
  // The bank and account the title had when it was last stored.
  rtl::Variant old_banco;
  rtl::Variant old_conta;

  virtual bool Showing() const = 0;
  // The instalment button b_parcela.
  virtual void b_parcelaSetEnabled(bool enabled) = 0;
  virtual void NovoRegistro(data::TQuery& query) = 0;
  virtual void AlteraRegistro(data::TQuery& query) = 0;
  // The local-company field's exit: fills RAZAO_SOCIAL_EMPRESA_ORIGEM.
  virtual void DBEdit11Exit() = 0;
  virtual void verifica_conta_contabil(const rtl::Variant& codigoEmpenho) = 0;
  // Checks the title's bank and account; aborts the post on failure.
  virtual void ValidaContaCorrente() = 0;
  // An item of the origin choice (ORIGEM) by its code.
  virtual void OrigemSetEnabled(const std::string& origem, bool enabled) = 0;
  // The company shown in the company field.
  virtual rtl::Variant EmpresaCampo() const = 0;
  // The company field read-only with the button-face colour, its search button disabled.
  virtual void BloqueiaEmpresa() = 0;
  // The text of the cost-object field.
  virtual std::string ObjetoCustoCampo() const = 0;
  // The correspondent-account panel.
  virtual void ContaCorrespondenteSetVisible(bool visible) = 0;
  // The issue-date editor read-only with the button-face colour.
  virtual void BloqueiaDataEmissao() = 0;
  // Opens Q_Comissao and Q_HistCancelamentoBaixa, bound to the list's data source.
  virtual void AbreConsultasTitulo() = 0;
  // The list's "&Boleto": the batch's flags reset and, when some checked titles have no slip
  // yet, the "Boleto" tab's "Atualizar" run headless over the list's checked rows.
  virtual void GeraBoletosDaLista(int boletosNovos) = 0;
  // Frees the window (the list owns it).
  virtual void Libera() = 0;
};

// Creates the detail window for a list; without a factory the list works without one.
using TCriaDetalheTituloReceber = std::function<TDetalheTituloReceber*(TF_Titulo_Receber_Novo&)>;
void DefineCriaDetalheTituloReceber(TCriaDetalheTituloReceber cria);
TDetalheTituloReceber* CriaDetalheTituloReceber(TF_Titulo_Receber_Novo& lista);

extern TDetalheTituloReceber* F_Titulo_Receber_Novo_Detalhe;
