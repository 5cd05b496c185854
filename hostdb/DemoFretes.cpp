#include "hostdb/DemoFretes.h"

#include <cstdint>
#include <string>

#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// A demo client by its CNPJ.
std::int64_t Cliente(data::TDatabase& db, const char* cnpj) {
  return Scalar(db, "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE CGC = :C", {{"C", cnpj}})
      .AsInteger();
}

struct Frete {
  long long id, numero;
  std::int64_t transportada, notaFrete;                 // notaFrete 0: none
  std::int64_t remetente, destinatario, consignatario;  // 0: none
  long long propriedadeDestinatario;                    // 0: a firm
  int quemPaga;
  double pesoFrete, subtotal, despesas, pedagio, aliquota, icms;
  long long volumes;
  const char* observacao;
};

void Insere(data::TDatabase& db, const Frete& f) {
  auto opcional = [](std::int64_t v) {
    return v ? rtl::Variant(static_cast<long long>(v)) : rtl::Variant();
  };
  double total = f.subtotal + f.despesas + f.pedagio;
  Exec(db,
       "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA, SITUACAO_CTE,"
       " NUMERO_CTRC, DATA_EMISSAO, CODIGO_NATUREZA_OPERACAO, DESCRICAO_NATUREZA,"
       " CODIGO_REMETENTE, CODIGO_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO,"
       " CODIGO_CONSIGNATARIO, QUEMPAGA, SEQUENCIAL_NOTA_SAIDA_FRETE, PESO_FRETE, VALOR_SUBTOTAL,"
       " VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS, VALOR_TOTAL, BASE_CALCULO,"
       " ALIQUOTA, VALOR_ICMS, QTDE_VOLUMES, ESPECIE, M3_LITROS, OBSERVACAO,"
       " SEQUENCIAL_TRANSPORTADORA, NOME_MOTORISTA, CNH_MOTORISTA, RG_MOTORISTA, CPF_MOTORISTA,"
       " FONE_MOTORISTA, PLACA, PLACA_CARRETA, CIDADE_PLACA)"
       " VALUES (:ID, :TRANSPORTADA, 'A', :NUMERO, :EMISSAO, '5.353', 'FRETE RODOVIARIO',"
       " :REMETENTE, :DESTINATARIO, :PROPRIEDADE, :CONSIGNATARIO, :QUEMPAGA, :NOTAFRETE, :PESO,"
       " :SUBTOTAL, 0, :DESPESAS, :PEDAGIO, 0, :TOTAL, :TOTAL, :ALIQUOTA, :ICMS, :VOLUMES,"
       " 'CAIXAS', '38', :OBSERVACAO, 1, 'João da Silva', '01234567890', '1012345678',"
       " '12345678909', '51999990000', 'IAB1C23', 'IAB4D56', 'Lajeado')",
       {{"ID", f.id},
        {"TRANSPORTADA", f.transportada},
        {"NUMERO", f.numero},
        {"EMISSAO", rtl::TDateTime(46097.0)},  // 2026-03-16
        {"REMETENTE", opcional(f.remetente)},
        {"DESTINATARIO", opcional(f.destinatario)},
        {"PROPRIEDADE", opcional(f.propriedadeDestinatario)},
        {"CONSIGNATARIO", opcional(f.consignatario)},
        {"QUEMPAGA", f.quemPaga},
        {"NOTAFRETE", opcional(f.notaFrete)},
        {"PESO", f.pesoFrete},
        {"SUBTOTAL", f.subtotal},
        {"DESPESAS", f.despesas},
        {"PEDAGIO", f.pedagio},
        {"TOTAL", total},
        {"ALIQUOTA", f.aliquota},
        {"ICMS", f.icms},
        {"VOLUMES", f.volumes},
        {"OBSERVACAO", f.observacao}});
}

}  // namespace

// Only rows of their own: the transported and the freight invoice are invoices the demo already
// has, so nothing else of the demo moves.
void CriaFretesDemo(data::TDatabase& db) {
  // The highest numbered billed invoice of company 1 is the one carried.
  std::int64_t transportada =
      Scalar(
          db,
          "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"
          " AND SITUACAO = 'F' AND NOTA_SAIDA = (SELECT MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
          " WHERE CODIGO_EMPRESA = 1 AND SITUACAO = 'F')")
          .AsInteger();
  std::int64_t notaFrete = Scalar(db,
                                  "SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                                  " WHERE N.CODIGO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM"
                                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                  " WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)")
                               .AsInteger();
  std::int64_t remetente = Cliente(db, "60931487000158");
  std::int64_t destinatario = Cliente(db, "55298731000157");
  std::int64_t consignatario = Cliente(db, "73825014000118");

  Exec(db,
       "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
       " CPF_CNPJ, INSCRICAO_PRODUTOR) VALUES (901, 'Fazenda Boa Vista', 'Arroio do Meio', 'RS',"
       " '52998224725', '0870012345')");
  Insere(db,
         {1, 1201, transportada, notaFrete, remetente, destinatario, consignatario, 0, 0, 12500,
          1800.5, 35.25, 48.1, 12, 226.06, 420, "Entregar pela manhã.\r\nDescarga paletizada."});
  Insere(db, {2, 1202, transportada, 0, remetente, destinatario, 0, 901, 1, 3200, 640, 0, 22.4, 12,
              79.49, 110, ""});
}

}  // namespace hostdb
