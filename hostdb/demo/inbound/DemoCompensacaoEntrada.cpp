#include "hostdb/demo/inbound/DemoCompensacaoEntrada.h"

#include <cmath>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// An advance title of the purchase supplier with its advance record; liquidated (and paid) when
// it has a liquidation date.
void Adiantamento(data::TDatabase& db, std::int64_t chave, const char* numero, double valor,
                  const rtl::Variant& baixa, const rtl::Variant& anoOrdem,
                  const rtl::Variant& numeroOrdem) {
  const rtl::TDateTime dia(std::floor(db.Now().Value));
  const rtl::Variant emissao(rtl::TDateTime(dia.Value - 12));
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " NUMERO_TITULO, VALOR, VALOR_PAGO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO,"
       " DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, ORIGEM, CODIGO_INDICE)"
       " VALUES (:K, 1, :N, :V, :P, :F, :EMI, :VENC, :VENC, :BX, 'A', 1)",
       {{"K", chave},
        {"N", std::string(numero)},
        {"V", valor},
        {"P", baixa.IsNull() ? 0.0 : valor},
        {"F", kFornecedorEntradaDemo},
        {"EMI", emissao},
        {"VENC", rtl::Variant(rtl::TDateTime(dia.Value - 5))},
        {"BX", baixa}});
  if (!baixa.IsNull())
    Exec(db,
         "INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
         " DATA_PAGAMENTO, VALOR) VALUES (:K, :K, :D, :V)",
         {{"K", chave}, {"D", baixa}, {"V", valor}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
       " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, DATA_CRIACAO, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (:K, :K, :V, :EMI, :A, :O)",
       {{"K", chave}, {"V", valor}, {"EMI", emissao}, {"A", anoOrdem}, {"O", numeroOrdem}});
}

}  // namespace

void CriaCompensacaoEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = db.Now();
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " CGC, UF, ATIVO, TIPO_PESSOA)"
       " SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.NOME_FANTASIA, F.CGC, F.UF,"
       " 1, 'J' FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :F",
       {{"F", kFornecedorEntradaDemo}});
  // Its open receivables of company 1: one partly received.
  struct TReceber {
    const char* numero;
    double valor, recebido;
    int dias;
  };
  const TReceber receber[] = {{"FM-1001/1", 1850.00, 0, 10},
                              {"FM-1001/2", 2400.00, 400.00, 25},
                              {"FM-1002/1", 980.00, 0, 40}};
  std::int64_t chave = kPrimeiroReceberCompensacaoDemo;
  for (const TReceber& r : receber)
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, VALOR_RECEBIDO, DATA_EMISSAO,"
         " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, CODIGO_CLIENTE, CODIGO_INDICE,"
         " SEQUENCIAL_ESPECIE_TITULO, ORIGEM, MANUAL, USUARIO_CRIACAO, DATA_CRIACAO)"
         " VALUES (:K, 1, 1, :N, :V, :R, :EMI, :VENC, :VENC, :C, 1,"
         " (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
         "   WHERE CODIGO_ESPECIE = 'DUP'), 'M', 1, 'MSILVA', :EMI)",
         {{"K", chave++},
          {"N", std::string(r.numero)},
          {"V", r.valor},
          {"R", r.recebido},
          {"EMI", rtl::TDateTime(hoje.Value - 20)},
          {"VENC", rtl::TDateTime(std::floor(hoje.Value) + r.dias)},
          {"C", kClienteFornecedorEntradaDemo}});
  // The advances: the liquidated one paid for the purchase order, the other still open.
  const rtl::TDateTime dia(std::floor(hoje.Value));
  Adiantamento(db, kAdiantamentoLiquidadoDemo, "ADT-0031", 3000.00, rtl::TDateTime(dia.Value - 5),
               rtl::Variant(2026), rtl::Variant(kOrdemCompraEntradaDemo));
  Adiantamento(db, kAdiantamentoAbertoDemo, "ADT-0032", 1200.00, rtl::Variant(), rtl::Variant(),
               rtl::Variant());
}

}  // namespace hostdb
