#include "frame/routines/ClienteInadimplente.h"

#include "frame/routines/Consulta.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using vcl::Application;

std::optional<rtl::TDateTime> VencimentoMaisAntigoCliente(const rtl::Variant& empresa,
                                                          const rtl::Variant& cliente) {
  rtl::Variant valida = ValorConsulta(
      "SELECT NVL(VALIDA_CLIENTE_DEV_ROMANEIO, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", empresa}});
  if (valida.IsNull() || valida.AsInteger() != 1) return std::nullopt;
  rtl::Variant v = ValorConsulta(
      "SELECT MIN(D.VENCIMENTO) FROM (\n"
      "SELECT T.DATA_VENCIMENTO VENCIMENTO\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.ESPECIE_COBRANCA EC\n"
      " WHERE EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "   AND EC.TIPO IN ('CO', 'CA')\n"
      "   AND T.DATA_BAIXA IS NULL\n"
      "   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
      "   AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA\n"
      "   AND T.CODIGO_CLIENTE = :CLIENTE\n"
      "UNION ALL\n"
      "SELECT C.VENCIMENTO\n"
      "  FROM ZELTA_FIN.CHEQUE_PRE C\n"
      " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND C.CODIGO_CLIENTE = :CLIENTE\n"
      "   AND C.DATA_BAIXA IS NULL\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.MOVIMENTO_CHEQUE_PRE M, ZELTA_FIN.MOTIVO_DEVOLUCAO "
      "MD\n"
      "                WHERE M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE\n"
      "                  AND M.TIPO_MOVIMENTO = 2\n"
      "                  AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO)) D",
      {{"EMPRESA", empresa}, {"CLIENTE", cliente}});
  if (v.IsNull()) return std::nullopt;
  return v.AsDateTime();
}

bool LiberaClienteInadimplente(const std::optional<std::string>& pergunta, std::string& usuario,
                               rtl::TDateTime& data) {
  if (!pergunta) {
    usuario = UsuarioAtual();
    data = DataServidor();
    return true;
  }
  if (Application->MessageBox(*pergunta, ".:Aviso:.", vcl::MB_YESNO | vcl::MB_ICONQUESTION) !=
      vcl::IDYES)
    return false;
  Application->CreateForm(F_Login_Confirmacao);
  TF_Login_Confirmacao* login = F_Login_Confirmacao;
  auto libera = [login] {
    if (F_Login_Confirmacao == login) F_Login_Confirmacao = nullptr;
    login->Free();
  };
  bool liberado = false;
  try {
    login->ShowModal();
    if (login->conectou && login->permiteClienteDevRomaneio()) {
      usuario = login->current_user;
      data = DataServidor();
      liberado = true;
    } else if (login->conectou) {
      Application->MessageBox(
          "O usuário informado não possue permissão para incluir Cliente Inadimplente na "
          "Montagem de Romaneio!",
          ".:Aviso:.", vcl::MB_OK | vcl::MB_ICONERROR);
    }
  } catch (...) {
    libera();
    throw;
  }
  libera();
  return liberado;
}
