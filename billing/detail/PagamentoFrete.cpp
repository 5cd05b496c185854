#include "billing/detail/PagamentoFrete.h"

#include <cmath>

#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string Texto(const data::TDataSet& ds, const char* campo) {
  const data::TField* f = ds.FindField(campo);
  return !f || f->IsNull() ? std::string() : rtl::Trim(f->AsString());
}

bool Nulo(const data::TDataSet& ds, const char* campo) {
  const data::TField* f = ds.FindField(campo);
  return !f || f->IsNull();
}

}  // namespace

std::optional<std::string> ConferePagamentoFrete(const data::TDataSet& p) {
  if (Texto(p, "ID_RESPONSAVEL_PAGAMENTO").empty())
    return "É necessário informar o Responsável Pagamento. Por favor, verifique!";
  if (Texto(p, "TIPO_PAGAMENTO").empty())
    return "É necessário informar o Tipo do Pagamento. Por favor, verifique!";
  if (Texto(p, "VALOR_TOTAL_FRETE").empty())
    return "É necessário informar o Valor Total do Frete. Por favor, verifique!";
  const std::string banco = Texto(p, "CODIGO_BANCO");
  const std::string agencia = Texto(p, "AGENCIA");
  const std::string cnpj = Texto(p, "CNPJ_EPEF");
  if (banco.empty() && agencia.empty() && Nulo(p, "CNPJ_EPEF"))
    return "É necessário informar o CNPJ da IPEF. Por favor, verifique!";
  if (!banco.empty() && !agencia.empty() && !cnpj.empty())
    return "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
           "\"Agencia\" não forem informados. ";
  const bool pix = !Texto(p, "CHAVE_PIX").empty();
  if (!pix && Nulo(p, "CODIGO_BANCO") && cnpj.empty())
    return "É obrigatório informar o Código do Banco. Por favor, verifique!";
  if (!pix && agencia.empty() && cnpj.empty())
    return "É obrigatório informar a Agência. Por favor, verifique!";
  if (!cnpj.empty() && !pix)
    return "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo "
           "\"Chave PIX\".";
  if (!cnpj.empty() && !CNPJValido(cnpj)) return "CNPJ Inválido. Por favor, verifique!";
  if (Nulo(p, "VALOR_CONTRATO"))
    return "É necessário informar o Valor Contrato. Por favor, verifique!";
  if (p.FindField("VALOR_CONTRATO")->AsFloat() <= 0)
    return "É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!";
  return std::nullopt;
}

std::optional<std::string> ConfereComponentePagamento(const rtl::Variant& tipo,
                                                      const rtl::Variant& valor,
                                                      const rtl::Variant& descricao) {
  if (tipo.IsNull() || rtl::Trim(tipo.AsString()).empty())
    return "É necessário informar o Tipo do Componente. Por favor, verifique!";
  if (valor.IsNull()) return "É necessário informar o Valor do Componente. Por favor, verifique!";
  // The free component of the manifest's layout must say what it is.
  if (rtl::Trim(tipo.AsString()) == "99" &&
      (descricao.IsNull() || rtl::Trim(descricao.AsString()).empty()))
    return "É necessário informar a Descrição. Por favor, verifique!";
  return std::nullopt;
}

std::optional<std::string> ConfereParcelaPagamento(const rtl::Variant& vencimento,
                                                   const rtl::Variant& valor, bool dataMudou,
                                                   bool posteriorExiste) {
  if (vencimento.IsNull())
    return "É necessário informar a Data de Vencimento. Por favor, verifique!";
  if (valor.IsNull()) return "É necessário informar o Valor Parcela. Por favor, verifique!";
  if (valor.AsFloat() <= 0) return "O Valor Parcela deve ser maior que Zero. Por favor, verifique!";
  if (dataMudou && posteriorExiste)
    return "A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por "
           "favor, verifique!";
  return std::nullopt;
}

std::optional<std::string> ConfereFechamentoPagamento(const TTotaisPagamento& t) {
  if (std::fabs(t.Contrato - t.Componentes) > 0.01 + 1e-9)
    return "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, "
           "verifique!";
  if (t.TipoPagamento == 1 && t.Parcelas == 0)
    return "Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por "
           "favor, verifique!";
  if (t.TipoPagamento == 1 &&
      std::fabs(t.Contrato - (t.ValorParcelas + t.Adiantamento)) > 0.01 + 1e-9)
    return "Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas "
           "mais o Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!";
  return std::nullopt;
}

void PreparaPagamentoFrete(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT P.*, E.NOME_FANTASIA FANTASIA, B.NOME NOME_BANCO, T.DESCRICAO DESC_PAGAMENTO\n"
      "  FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE P\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_RESPONSAVEL_PAGAMENTO\n"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = P.CODIGO_BANCO\n"
      "  LEFT JOIN ZELTA_FIS.V_TIPO_PAGAMENTO_FRETE T ON T.CODIGO = P.TIPO_PAGAMENTO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.ID_ROMANEIO_PAGAMENTO_FRETE");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  const char* colunas =
      "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CNPJ_EPEF, CODIGO_BANCO,\n"
      " AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO, VALOR_ADIANTAMENTO,\n"
      " TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA";
  upd.InsertSQL().SetText(
      std::string("INSERT INTO ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE,\n"
                  " SEQUENCIAL_ROMANEIO, ") +
      colunas +
      ")\n VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO,\n"
      " :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA,\n"
      " :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),\n"
      " NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      " NVL(:ANTECIPACAO_PARCELA, '0'))");
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE SET\n"
      " ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,\n"
      " VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF,\n"
      " CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,\n"
      " CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0),\n"
      " VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0),\n"
      " TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),\n"
      " PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      " ANTECIPACAO_PARCELA = NVL(:ANTECIPACAO_PARCELA, '0')\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  upd.DeleteSQL().SetText(
      "DELETE FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
}

void PreparaComponentesPagFrete(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT C.*, C.TIPO_COMPONENTE || ' - ' || T.DESCRICAO DESC_TIPO_COMPONENTE\n"
      "  FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE C\n"
      "  LEFT JOIN ZELTA_FIS.V_TIPO_COMPONENTE_FRETE T ON T.CODIGO = C.TIPO_COMPONENTE\n"
      " WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_PAGAMENTO_FRETE\n"
      " ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.InsertSQL().SetText(
      "INSERT INTO ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE,\n"
      " ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO)\n"
      " VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE, :TIPO_COMPONENTE,\n"
      " :VALOR_COMPONENTE, :DESCRICAO)");
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE SET TIPO_COMPONENTE = :TIPO_COMPONENTE,\n"
      " VALOR_COMPONENTE = :VALOR_COMPONENTE, DESCRICAO = :DESCRICAO\n"
      " WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE");
  upd.DeleteSQL().SetText(
      "DELETE FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE\n"
      " WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE");
}

void PreparaInformacoesPagPrazo(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT P.* FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO P\n"
      " WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE\n"
      " ORDER BY P.DATA_VENCIMENTO, P.ID_ROMANEIO_PAGAMENTO_PRAZO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.InsertSQL().SetText(
      "INSERT INTO ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO,\n"
      " ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA)\n"
      " VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, "
      "TRUNC(:DATA_VENCIMENTO),\n"
      " :VALOR_PARCELA)");
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO SET DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO),\n"
      " VALOR_PARCELA = :VALOR_PARCELA\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO");
  upd.DeleteSQL().SetText(
      "DELETE FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO");
}
