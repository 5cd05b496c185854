#include "billing/run/FechamentoRomaneio.h"

#include "frame/routines/Consulta.h"
#include "billing/run/U_MensagemNossoNumero.h"
#include "finance/slips/ServicosBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

bool OrdemTransferenciaAbate(const rtl::Variant& romaneio) {
  return ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_PCP.ordem_transferencia"
             " WHERE transf_romaneio = :sequencial_romaneio",
             {{"sequencial_romaneio", romaneio}})
             .AsInteger() > 0;
}

bool CobraFreteCliente(const rtl::Variant& romaneio) {
  rtl::Variant cobra = ValorConsulta(
      "SELECT MAX(NVL(COBRAR_FRETE_VENDA, 0)) FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", romaneio}});
  return !cobra.IsNull() && cobra.AsFloat() > 0;
}

bool ItensLeitorPendentes(const rtl::Variant& romaneio) {
  return ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I"
             " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
             "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
             "   AND NVL(I.EXPEDIDO, 0) = 0"
             "   AND I.MODO_EMBARQUE = 'L'",
             {{"SEQUENCIAL_ROMANEIO", romaneio}})
             .AsInteger() > 0;
}

bool RomaneioComQuantidades(const rtl::Variant& romaneio) {
  return ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO R, ZELTA_VEN.PEDIDO P,"
             " ZELTA_VEN.ITEM_PEDIDO I"
             " WHERE (R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
             "        OR (R.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO"
             "            AND NVL(R.TRANSBORDO_CARGA, 0) = 1))"
             "   AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
             "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
             "   AND (NVL(I.QUANTIDADE_PESO, 0) > 0 OR NVL(I.QUANTIDADE_EXPEDIDO, 0) > 0"
             "        OR NVL(I.QUANTIDADE_FATURAR, 0) > 0)",
             {{"SEQUENCIAL_ROMANEIO", romaneio}})
             .AsInteger() > 0;
}

std::optional<TFaixaNossoNumero> LeFaixaNossoNumero(const rtl::Variant& codigoBanco,
                                                    const rtl::Variant& seqContaCorrente) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,\n"
      "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.NUMERO_BOLETO, 0),\n"
      "              NVL(CC.NUMERO_BOLETO, 0)) NUMERO_BOLETO,\n"
      "       B.NOME NOME_BANCO,\n"
      "       CC.NUMERO_CONTA || '-' || CC.DIGITO || '(' || CC.NOME || ')' NOME_CONTA,\n"
      "       CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG\n"
      "  FROM ZELTA_FIN.BANCO B, ZELTA_FIN.AGENCIA AG, ZELTA_FIN.CONTA_CORRENTE CC\n"
      " WHERE AG.CODIGO_BANCO = B.CODIGO_BANCO\n"
      "   AND CC.CODIGO_BANCO = B.CODIGO_BANCO\n"
      "   AND CC.SEQUENCIAL_AGENCIA = AG.SEQUENCIAL_AGENCIA\n"
      "   AND B.CODIGO_BANCO = :CODIGO_BANCO\n"
      "   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
  q.ParamByName("CODIGO_BANCO")->SetValue(codigoBanco);
  q.ParamByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(seqContaCorrente);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TFaixaNossoNumero f;
  f.TipoNumeracao = q.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString();
  f.NumeroBoleto = q.FieldByName("NUMERO_BOLETO")->AsFloat();
  f.NomeBanco = q.FieldByName("NOME_BANCO")->AsString();
  f.NomeConta = q.FieldByName("NOME_CONTA")->AsString();
  data::TField* fim = q.FieldByName("NOSSO_NUMERO_FIM");
  if (!fim->IsNull()) {
    f.NossoNumeroFim = fim->AsFloat();
    f.TextoNossoNumeroFim = fim->AsString();
  }
  f.FlagMensagem = static_cast<int>(q.FieldByName("FLAG_MENSAGEM")->AsInteger());
  f.QuantidadeRestaMsg = q.FieldByName("QUANTIDADE_RESTA_MSG")->AsFloat();
  return f;
}

TDecisaoFaixa DecideFaixaNossoNumero(const TFaixaNossoNumero& f) {
  TDecisaoFaixa d;
  if (!f.NossoNumeroFim) return d;
  const long double fim = *f.NossoNumeroFim;
  const long double proximo = static_cast<long double>(f.NumeroBoleto) + 1;
  const bool porBanco = f.TipoNumeracao == "B";
  const std::string linhas = std::string("\r") + "Nosso-Número: " + "\r" + " Atual  -> " +
                             rtl::FloatToStr(static_cast<double>(proximo)) + "\r" + " Limite -> " +
                             f.TextoNossoNumeroFim + "\r" + "\r" + "Entre em contato com o Banco " +
                             f.NomeBanco + ", para obter uma nova faixa.";
  if (fim <= proximo) {
    // The last number of the range is still handed out, with the warning already.
    d.Acabou = proximo > fim;
    d.Mensagem =
        "A faixa de nosso-número " +
        (porBanco ? std::string("acabou!") : "da conta corrente " + f.NomeConta + " acabou!") +
        linhas;
  } else if (static_cast<long double>(f.NumeroBoleto) + f.QuantidadeRestaMsg >= fim &&
             f.FlagMensagem == 1) {
    d.Mensagem = "A faixa de nosso-número atual " +
                 (porBanco ? std::string("está acabando!!")
                           : "da conta corrente " + f.NomeConta + " está acabando!!") +
                 linhas;
  }
  return d;
}

bool AcabouFaixaNN(const rtl::Variant& CodigoBanco, const rtl::Variant& SeqContaCorrente) {
  bool acabou = false;
  try {
    std::optional<TFaixaNossoNumero> faixa = LeFaixaNossoNumero(CodigoBanco, SeqContaCorrente);
    if (!faixa) return false;
    TDecisaoFaixa d = DecideFaixaNossoNumero(*faixa);
    acabou = d.Acabou;
    if (!d.Mensagem.empty()) MostraMensagemNossoNumero(d.Mensagem);
  } catch (...) {
    // The slip goes on: a failed check is no reason to stop it.
  }
  return acabou;
}

namespace {

// The slip window checks the range of each slip's account through this; it is handed over
// whenever the billing code is linked in.
const bool faixaRegistrada = (DefineAcabouFaixaNN(&AcabouFaixaNN), true);

}  // namespace
