#pragma once
// The accounting targets an inbound note, a line of its distribution and a line of an item's
// distribution are charged to: commitment, ledger account and cost object. One set of rules
// for the three records, free of windows: SQL conditions the look-ups share, the account data
// of a commitment code and the account-kind rule that decides whether the record's cost object
// is filled and locked, free, or cleared and locked.
#include <functional>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
class TDataSet;
}  // namespace data

namespace contabil {

// The chart mode: unified (a commitment code is a ledger account's number) exactly when the
// configuration value is 1; any other value is the commitment mode.
bool PlanoUnificado(const rtl::Variant& valor);
bool LePlanoContasUnificado();

// SQL conditions over an alias or column, bound by :EMPRESA (the note's company) and :NOTA.
// The account's company is the note's or one that lists the note's company as a branch.
std::string EscopoEmpresa(const std::string& aliasConta);
// Only accounts without children may be charged.
std::string ContaFolha(const std::string& aliasConta);
// Active, usable by the financial module, in a group of expenses or non-operational.
std::string EmpenhoFinanceiro(const std::string& aliasEmpenho);
// The cost object (a column) is one the session's employee may charge.
std::string ObjetoCustoDoUsuario(const std::string& colunaObjeto);
// " AND <colunaConta> IN (...)" for indicators 1 (accounts charged on the related notes) and
// 2 (stock-expense accounts of the note's items' groups, of the note's company or, with
// `escopo`, of any company of its scope); empty for any other indicator.
std::string RestricaoReferenciada(int indicador, const std::string& colunaConta,
                                  bool escopo = false);

// The same restriction for one item's distribution: indicator 2 takes the stock-expense
// account of the group of the item's material (bound by :MATERIAL) in the note's company.
std::string RestricaoReferenciadaItem(int indicador, const std::string& colunaConta);

// The referenced-note indicator of a note.
int IndicadorReferenciada(data::TDatabase& db, double nota);

// The account data of a commitment code in the company scope (first account found). No
// account reads as zero and empty throughout.
struct DadosContaContabil {
  bool encontrada = false;
  rtl::Variant codigo_empenho;
  int possui_centro_custo = 0;
  int possui_objeto_custo = 0;      // allowed cost objects of the account
  rtl::Variant codigo_objeto_custo;  // the single one, when exactly one
  rtl::Variant codigo_conta_contabil;
  rtl::Variant conta;
  std::string descricao;  // of the single cost object
};
DadosContaContabil LeDadosConta(data::TDatabase& db, const rtl::Variant& codigo,
                                const rtl::Variant& empresa);

enum class EfeitoObjetoCusto {
  Preenchido,  // cost centre with one allowed object: filled and locked
  Livre,       // cost centre with none or several: free (pickers limited with several)
  Limpo,       // no cost centre, or no account: cleared and locked
};
EfeitoObjetoCusto RegraTipoConta(const DadosContaContabil& dados);

// What one window's member of the rule writes and switches.
struct AlvoContaContabil {
  data::TDataSet* registro = nullptr;  // CODIGO_OBJETO_CUSTO, DESCRICAO_OBJETO_CUSTO
  bool poeEmEdicao = true;    // puts the record into edit state when it is in neither
  bool somenteLe = false;     // reads the account data and stops (a closed note's line)
  bool escreve = true;        // writes the record's fields (else only the switches apply)
  bool liberaLivre = true;    // a free cost object re-enables the field and its picker
  const char* campoConta = nullptr;  // set to the commitment code before the copy
  // The cost-object field and its picker made editable (true) or locked (false).
  std::function<void(bool editavel)> objetoEditavel;
};

// Reads the account data of `codigo` for the note's company into `dados` (kept by the
// caller for its later checks) and applies the account-kind rule to the target's record.
void verifica_conta_contabil(data::TDatabase& db, double codigo, const rtl::Variant& empresa,
                             const AlvoContaContabil& alvo, DadosContaContabil& dados);

// The ledger account of number `conta` in the company scope, whether active or not.
struct ContaEncontrada {
  bool existe = false;
  bool ativa = false;
  bool possuiFilhos = false;
  rtl::Variant codigo_conta_contabil;
  std::string descricao;
};
ContaEncontrada ProcuraConta(data::TDatabase& db, const rtl::Variant& conta,
                             const rtl::Variant& empresa);

// The description of an active financial commitment whose code is the number of a leaf
// account of the company scope under the restriction (unified mode); null when none.
rtl::Variant EmpenhoDaContaUnificada(data::TDatabase& db, const rtl::Variant& codigo,
                                     const rtl::Variant& empresa, double nota, int indicador);
// The description of an active financial commitment with a pairing for the company whose cost
// object is the user's (commitment mode); null when none.
rtl::Variant EmpenhoDoUsuario(data::TDatabase& db, const rtl::Variant& codigo,
                              const rtl::Variant& empresa);

}  // namespace contabil
