#pragma once
// What the credit-limit requests read besides the request: whether the session user may ask
// the analysts for credit, and the client's credit situation as the analysts see it.
#include <string>

#include "platform/rtl/Variant.h"

enum class TPermissaoCredito {
  Permitido,
  ControleDesligado,  // the company's sales parameter is off, or the user has no row
  SemPermissao,       // the user's row forbids asking for credit
};

// The current company's parameter and the session user's permission row.
TPermissaoCredito PermissaoSolicitarCredito();
// The error the clerk is shown for a refusal (empty when allowed).
std::string MensagemPermissaoCredito(TPermissaoCredito permissao);

struct TSituacaoCliente {
  double LimiteCredito = 0;
  double Tolerancia = 0;  // of the order category, which the request leaves empty
  double Debito = 0;
  double PedidosPendentes = 0;
  double Saldo = 0;
  double LimitePedido = 0;
  double LimitePedidoRede = 0;  // the head office's order limit
  bool TemMatriz = false;       // the client names a head office (CGC_MATRIZ)
  std::string Situacao;
  bool Encontrado = false;
};

// One client's credit situation; an unknown client gives zeroes and Encontrado false.
TSituacaoCliente LeSituacaoCliente(const rtl::Variant& cliente,
                                   const rtl::Variant& categoria = rtl::Variant());

// "P" Pendente, "E" Em Avaliação, "A" Aprovada, "C" Recusada.
std::string DescricaoSituacaoSolicitacao(const std::string& situacao);
// "MA" Manual, "PD" Pedido Desktop, ...
std::string DescricaoOrigemSolicitacao(const std::string& origem);
