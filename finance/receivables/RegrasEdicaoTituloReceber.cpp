#include "finance/receivables/RegrasEdicaoTituloReceber.h"

namespace {

using C = TCampoTitulo;
using B = TBotaoTitulo;
constexpr TEstadoCampo E = TEstadoCampo::Editavel;
constexpr TEstadoCampo X = TEstadoCampo::Bloqueado;

constexpr C kCabecalho[] = {C::Numero, C::Cliente, C::Empenho, C::ObjetoCusto, C::Agente};

void Cabecalho(TEdicaoTitulo& r, TEstadoCampo estado) {
  for (C c : kCabecalho) r[c] = estado;
}

void EmpresaPorReplicacao(TEdicaoTitulo& r, const TSituacaoTitulo& s) {
  r[C::Empresa] = r[B::Empresa] = s.replicacao ? X : E;
}

}  // namespace

TEdicaoTitulo EdicaoTituloNovo(bool adiantamentoFornecedor) {
  TEdicaoTitulo r;
  r.botoes.fill(E);
  Cabecalho(r, E);
  for (C c : {C::EspecieCobranca, C::Banco, C::Multa, C::Mora, C::Desconto, C::Despesas,
              C::Empresa, C::Especie, C::Valor, C::Moeda, C::Datas})
    r[c] = E;
  // A supplier advance's refund keeps the supplier's client.
  if (adiantamentoFornecedor) r[C::Cliente] = r[B::Cliente] = X;
  return r;
}

TEdicaoTitulo EdicaoTituloFaturamento(const TSituacaoTitulo& s) {
  TEdicaoTitulo r;
  Cabecalho(r, X);
  r[C::Banco] = E;
  r[C::Moeda] = X;
  r[C::Datas] = X;
  for (B b : {B::Agente, B::Cliente, B::Empenho, B::Moeda, B::ObjetoCusto}) r[b] = X;
  EmpresaPorReplicacao(r, s);
  r[C::Valor] = s.notaSaidaExiste ? E : X;
  if (!s.especieCobrancaEmpresa) {
    r[C::Mora] = r[C::EspecieCobranca] = X;
    // A title that came in from the integration may still take its client and collection.
    if (s.origem == "F" && s.integrado) {
      r[C::Cliente] = r[C::Agente] = r[C::EspecieCobranca] = r[B::EspecieCobranca] = E;
      r[C::Mora] = E;
    }
  }
  return r;
}

TEdicaoTitulo RegrasEdicaoTitulo(const TSituacaoTitulo& s) {
  if (s.inserindo) return EdicaoTituloNovo(s.adiantamentoFornecedor);
  TEdicaoTitulo r;
  if (s.consulta) return r;
  if (s.origem == "F" || s.origem == "M") return EdicaoTituloFaturamento(s);
  const bool previsao = s.origem == "P";
  if (previsao || s.alterarTitulo) {
    Cabecalho(r, E);
    for (C c : {C::Especie, C::Valor, C::Moeda, C::Mora, C::EspecieCobranca, C::Datas}) r[c] = E;
    for (B b : {B::Especie, B::Agente, B::Cliente, B::Empenho, B::Moeda, B::ObjetoCusto,
                B::EspecieCobranca})
      r[b] = E;
    if (previsao) r[C::Cliente] = r[B::Cliente] = X;
  } else {
    Cabecalho(r, X);
    for (C c : {C::Valor, C::Moeda, C::Mora, C::EspecieCobranca, C::Datas}) r[c] = X;
    for (B b : {B::EspecieCobranca, B::Agente, B::Cliente, B::Empenho, B::Moeda, B::ObjetoCusto})
      r[b] = X;
  }
  EmpresaPorReplicacao(r, s);
  return r;
}
