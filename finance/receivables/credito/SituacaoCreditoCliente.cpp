#include "finance/receivables/credito/SituacaoCreditoCliente.h"

#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

TPermissaoCredito PermissaoSolicitarCredito() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVO,"
      " (SELECT PA.SOLICITAR_CREDITO FROM ZELTA_VEN.PERMISSAO_ANALISE_CREDITO PA"
      "   WHERE PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PA.USUARIO = :USUARIO) SOLICITAR"
      " FROM ZELTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  q.ParamByName("EMPRESA")->SetValue(EmpresaAtual());
  q.Open();
  if (q.IsEmpty() || q.FieldByName("ATIVO")->AsInteger() == 0 ||
      q.FieldByName("SOLICITAR")->IsNull())
    return TPermissaoCredito::ControleDesligado;
  if (q.FieldByName("SOLICITAR")->AsInteger() == 0) return TPermissaoCredito::SemPermissao;
  return TPermissaoCredito::Permitido;
}

std::string MensagemPermissaoCredito(TPermissaoCredito permissao) {
  switch (permissao) {
    case TPermissaoCredito::ControleDesligado:
      return "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar "
             "Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!";
    case TPermissaoCredito::SemPermissao:
      return "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por "
             "favor, verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de "
             "Crédito.";
    case TPermissaoCredito::Permitido:
      break;
  }
  return "";
}

TSituacaoCliente LeSituacaoCliente(const rtl::Variant& cliente, const rtl::Variant& categoria) {
  TSituacaoCliente s;
  if (cliente.IsNull()) return s;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ZELTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) LIMITE_CREDITO,"
      " ZELTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) DEBITO,"
      " ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) PEDIDOS,"
      " NVL((SELECT CP.TOLERANCIA FROM ZELTA_VEN.CATEGORIA_PEDIDO CP"
      "   WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA), 0) TOLERANCIA,"
      " NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO,"
      " NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZELTA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)"
      " LIMITE_PEDIDO_REDE, C.CGC_MATRIZ,"
      " (SELECT S.DESCRICAO FROM ZELTA_FIN.SITUACAO_CLIENTE S"
      "   WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE) SITUACAO"
      " FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE");
  q.ParamByName("CATEGORIA")->SetValue(categoria);
  q.ParamByName("CLIENTE")->SetValue(cliente);
  q.Open();
  if (q.IsEmpty()) return s;
  s.Encontrado = true;
  s.LimiteCredito = q.FieldByName("LIMITE_CREDITO")->AsFloat();
  s.Debito = q.FieldByName("DEBITO")->AsFloat();
  s.PedidosPendentes = q.FieldByName("PEDIDOS")->AsFloat();
  s.Tolerancia = s.LimiteCredito * q.FieldByName("TOLERANCIA")->AsFloat() / 100;
  s.LimitePedido = q.FieldByName("LIMITE_PEDIDO")->AsFloat();
  s.LimitePedidoRede = q.FieldByName("LIMITE_PEDIDO_REDE")->AsFloat();
  s.TemMatriz = !rtl::Trim(q.FieldByName("CGC_MATRIZ")->AsString()).empty();
  s.Situacao = q.FieldByName("SITUACAO")->AsString();
  s.Saldo = s.LimiteCredito + s.Tolerancia - s.Debito - s.PedidosPendentes;
  return s;
}

namespace {
using TPar = std::pair<const char*, const char*>;
std::string Descricao(const std::string& codigo, std::initializer_list<TPar> tabela) {
  for (const TPar& p : tabela)
    if (codigo == p.first) return p.second;
  return "";
}
}  // namespace

std::string DescricaoSituacaoSolicitacao(const std::string& situacao) {
  return Descricao(
      situacao, {{"P", "Pendente"}, {"E", "Em Avaliação"}, {"A", "Aprovada"}, {"C", "Recusada"}});
}

std::string DescricaoOrigemSolicitacao(const std::string& origem) {
  return Descricao(origem, {{"MA", "Manual"},
                            {"TE", "Telemarketing"},
                            {"EN", "Entidade Novo"},
                            {"ES", "Entidade Solicitação"},
                            {"PD", "Pedido Desktop"},
                            {"PW", "Pedido Web"},
                            {"FC", "Perfil Cliente"}});
}
