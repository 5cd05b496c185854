#include "returns/ContextoDevolucaoNota.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

double Numero(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

std::string Texto(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return !f || f->IsNull() ? std::string() : f->AsString();
}

}  // namespace

TContextoDevolucaoNota::TContextoDevolucaoNota(data::TDatabase& db, double notaSaida, int tipo,
                                               int abrangencia)
    : tipo_(tipo), abrangencia_(abrangencia), nota_(notaSaida) {
  data::TQuery nota(&db);
  nota.SetSQLText(
      "SELECT NS.CODIGO_EMPRESA, NS.SEQUENCIAL_PEDIDO, NS.CODIGO_CLIENTE, NS.VALOR_TOTAL,"
      "       NS.NOTA_SAIDA, (SELECT C.RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE C"
      "                        WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE) NOME_CLIENTE,"
      "       R.PLACA_VEICULO, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA,"
      "       (SELECT MIN(F.CODIGO_FORNECEDOR) FROM ZELTA_FIN.CLIENTE C, ZELTA_MAT.FORNECEDOR F"
      "         WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND F.ID_ENTIDADE = C.ID_ENTIDADE)"
      "         FORNECEDOR"
      "  FROM ZELTA_MAT.NOTA_SAIDA NS"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :NOTA AND NS.SEQUENCIAL_PEDIDO IS NOT NULL");
  nota.ParamByName("NOTA")->SetAsFloat(notaSaida);
  nota.Open();
  if (nota.IsEmpty())
    throw rtl::Exception("A nota " + rtl::FormatFloat("0", notaSaida) +
                         " não é uma nota faturada de um pedido.");
  empresa_ = Numero(nota, "CODIGO_EMPRESA");
  pedido_ = Numero(nota, "SEQUENCIAL_PEDIDO");
  cliente_ = Numero(nota, "CODIGO_CLIENTE");
  valor_ = Numero(nota, "VALOR_TOTAL");
  fornecedor_ = Numero(nota, "FORNECEDOR");
  placa_ = Texto(nota, "PLACA_VEICULO");
  lacre_ = Texto(nota, "NUMERO_LACRE");
  transportadora_ = Numero(nota, "SEQUENCIAL_TRANSPORTADORA");
  numero_ = Texto(nota, "NOTA_SAIDA");
  nomeCliente_ = Texto(nota, "NOME_CLIENTE");

  itens_.FieldDefs().Add("SEQUENCIAL_PRODUTO", data::ftFloat);
  itens_.FieldDefs().Add("QUANTIDADE", data::ftFloat);
  itens_.FieldDefs().Add("DESCONTO", data::ftFloat);
  itens_.FieldDefs().Add("VALOR_UNITARIO", data::ftFloat);
  itens_.FieldDefs().Add("TIPO_UNIDADE_MEDIDA", data::ftString, 1);
  for (const char* c : {"QUANTIDADE_CAIXAS", "QUANTIDADE_FATURAMENTO",
                        "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
    itens_.FieldDefs().Add(c, data::ftFloat);
  itens_.FieldDefs().Add("UNIDADE_MEDIDA_FATURAMENTO", data::ftString, 3);
  itens_.CreateDataSet();
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
      " UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,"
      " VALOR_UNITARIO_TABELA FROM ZELTA_VEN.ITEM_PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  itens.ParamByName("PEDIDO")->SetAsFloat(pedido_);
  for (itens.Open(); !itens.Eof(); itens.Next()) {
    itens_.Append();
    itens_.FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Numero(itens, "SEQUENCIAL_PRODUTO"));
    itens_.FieldByName("QUANTIDADE")->SetAsFloat(Numero(itens, "QUANTIDADE"));
    itens_.FieldByName("DESCONTO")->SetAsFloat(0);
    itens_.FieldByName("VALOR_UNITARIO")->SetAsFloat(Numero(itens, "VALOR_UNITARIO"));
    // A unit item's quantity is its boxes.
    itens_.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString(Texto(itens, "TIPO_UNIDADE_MEDIDA"));
    itens_.FieldByName("QUANTIDADE_CAIXAS")->SetAsFloat(Numero(itens, "QUANTIDADE"));
    itens_.FieldByName("UNIDADE_MEDIDA_FATURAMENTO")
        ->SetAsString(Texto(itens, "UNIDADE_MEDIDA_FATURAMENTO"));
    for (const char* c :
         {"QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"}) {
      data::TField* f = itens.FindField(c);
      if (f && !f->IsNull()) itens_.FieldByName(c)->SetAsFloat(f->AsFloat());
    }
    itens_.Post();
  }
  // The bank-instruction codes are the returns window's own settings; this hand-over has none,
  // so a return that needs an instruction leaves its code to the clerk.
  for (const char* c :
       {"codigo_instrucao_parcial", "codigo_instrucao_integral", "codigo_bonificacao",
        "classificacao_sem_envio", "devolucao_outra_venda_s_envio"})
    parametros_.FieldDefs().Add(c, data::ftFloat);
  parametros_.CreateDataSet();
  parametros_.Append();
  parametros_.Post();
}

std::string TContextoDevolucaoNota::Descricao() const {
  return "nota " + numero_ + (nomeCliente_.empty() ? "" : " de " + nomeCliente_);
}

std::string TContextoDevolucaoNota::SqlTitulosAbertos() const {
  return "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\","
         " T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO,"
         " T.NUMERO_TITULO_BANCO, C.RAZAO_SOCIAL \"Favorecido\","
         " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
         " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
         " ZELTA_FIN.CLIENTE C"
         " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
         " AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
         " AND T.DATA_BAIXA IS NULL AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
}

double UltimaNotaDevolvivel(data::TDatabase& db, std::int64_t empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) ULTIMA FROM ZELTA_MAT.NOTA_SAIDA NS"
      " WHERE NS.CODIGO_EMPRESA = :EMPRESA AND NS.SEQUENCIAL_PEDIDO IS NOT NULL"
      "   AND NVL(NS.SITUACAO, 'F') <> 'C'"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I"
      "                WHERE I.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.DEVOLUCAO_PEDIDO D"
      "                    WHERE D.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)");
  q.ParamByName("EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  q.Open();
  return Numero(q, "ULTIMA");
}
