// Freight bills with titles and a cargo manifest, in a company of their own (76) so that no
// list of the other demo companies moves: a group freight bill (paid by a company of the group,
// the freight-title supplier being the group too) and an outside party's bill, both pending;
// ledger accounts of the unified chart for the company; and a printed bill whose manifest lists
// two of company 1's billed invoices. The plain bill is company 1's pending demo bill.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hostdb/demo/billing/DemoFretes.h"
#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kEmpresaFretesTitulos = 76;

long long Frete(data::TDatabase& db, long long numero, const char* situacao, long long pagador,
                const std::string& notas) {
  const long long id = NextVal(db, "ZELTA_PEC.SQ_FRETE_CTRC");
  Exec(db,
       "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE,"
       " DATA_EMISSAO, DATA_RETORNO, SITUACAO, LIBERADO, SITUACAO_CTE, QUEMPAGA,"
       " ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA,"
       " ID_CIDADE_ENTREGA, CODIGO_NATUREZA_OPERACAO, PESO_FRETE, VALOR_SUBTOTAL, VALOR_TOTAL,"
       " BASE_CALCULO, ALIQUOTA, VALOR_ICMS, NOTA_PROPRIA, TIPO_PRECO, TIPO_CONHECIMENTO,"
       " TIPO_FRETE, TIPO_VIAGEM, TIPO_SERVICO, PLACA, NOTAS_MANIFESTO, DATA_INCLUSAO,"
       " USUARIO_INCLUSAO)"
       " VALUES (:ID, :E, :N, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), :S, 0, 'D', 0, :P, 876002,"
       " 1, 8801, 8802, 5352, 8000, 760, 760, 760, 12, 91.2, 1, 1, 'N', 'P', 'I', 0, 'IXY4F21',"
       " :NOTAS, SYSDATE, 'ZELTA')",
       {{"ID", id},
        {"E", kEmpresaFretesTitulos},
        {"N", numero},
        {"S", situacao},
        {"P", pagador},
        {"NOTAS", notas.empty() ? rtl::Variant() : rtl::Variant(notas)}});
  return id;
}

}  // namespace

void CriaFretesTitulosDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, kEmpresaFretesTitulos, "Frigorífico Serra Gaúcha - Transportes", "FRIG", -1);
  const std::string cnpj =
      Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaFretesTitulos}})
          .AsString();
  // A company of the group (by its CNPJ) and an outside firm.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO) VALUES (876001, 876001,"
       " 'Frigorífico Serra Gaúcha Ltda', 'J', :C, 'Rua dos Frigoríficos', '100', 'Lajeado', 'RS',"
       " '0960000003')",
       {{"C", cnpj}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO) VALUES (876002, 876002,"
       " 'Distribuidora Litoral Norte Ltda', 'J', '45997418000153', 'Avenida Beira Mar', '2200',"
       " 'Osório', 'RS', '1270045511')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
       " VALUES (8876, 'Frigorífico Serra Gaúcha Ltda', 876001)");
  Exec(db,
       "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
       " VALUES (87601, 'Frota própria - Serra', 1)");
  Exec(db,
       "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (87601, 'Fretes da Serra', 'R')");
  for (auto [codigo, nome] : {std::pair{87611, "Receita de fretes"}, {87612, "Despesa de fretes"}})
    Exec(db,
         "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO,"
         " CODIGO_GRUPO_EMPENHO) VALUES (:C, :D, 1, 1, 87601)",
         {{"C", codigo}, {"D", nome}});
  // The unified chart: each financial account is a leaf ledger account of the company, kept in
  // its commitment's group; the expense one carries a cost centre and exactly one cost object.
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " POSSUI_CENTRO_CUSTO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (876011, :E, 87611, 0, 'Receita de fretes', 87601)",
       {{"E", kEmpresaFretesTitulos}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " POSSUI_CENTRO_CUSTO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (876012, :E, 87612, 1, 'Despesa de fretes', 87601)",
       {{"E", kEmpresaFretesTitulos}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
       " CODIGO_OBJETO_CUSTO) VALUES (876012, 87601)");
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET FORNECEDOR_FRETE = 8800, FORNECEDOR_TITULO_FRETE = 8876,"
       " CONTROLA_CTRC_EMPRESA = 1, UTILIZA_CTE = 0, GERAR_RECEBER_FRETE_TERCEIRO = 1,"
       " OBJETO_CUSTO_RECEBER_FRETE = 87601, ESPECIE_COBRANCA_FRETE = 1,"
       " EMPENHO_RECEBER_DE_FRETE = 87611, EMPENHO_RECEBER_FE_FRETE = 87611,"
       " EMPENHO_FRETE = 87612 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaFretesTitulos}});

  // Printing freight bills makes their titles, in every company; company 1's receivables of
  // freight take its first collection type.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET GERAR_TITULO_FRETE_CTRC = 1, IMPRIME_CTRC = NULL");
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET ESPECIE_COBRANCA_FRETE = 1 WHERE CODIGO_EMPRESA = 1");

  Frete(db, 1, "P", 876001, "");  // group freight
  Frete(db, 2, "P", 876002, "");  // outside party
  // A printed bill with its manifest of two of company 1's billed invoices.
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE CODIGO_EMPRESA = 1 AND SITUACAO = 'F' AND NOTA_SAIDA IS NOT NULL"
      " ORDER BY NOTA_SAIDA");
  q.Open();
  std::string notas;
  std::vector<std::pair<rtl::Variant, rtl::Variant>> itens;
  for (int i = 0; i < 2 && !q.Eof(); ++i, q.Next()) {
    notas += (notas.empty() ? "" : ",") + q.FieldByName("NOTA_SAIDA")->AsString();
    itens.emplace_back(q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value(),
                       q.FieldByName("VALOR_TOTAL")->Value());
  }
  const long long impresso = Frete(db, 3, "I", 876002, notas);
  const long long manifesto = NextVal(db, "ZELTA_PEC.SQ_MANIFESTO_CARGA");
  Exec(db,
       "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO,"
       " SITUACAO, USUARIO_EMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)"
       " VALUES (:M, 1, TRUNC(SYSDATE), 'G', 'ZELTA', 'CONFERIR LACRE NA SAIDA', :F, :E)",
       {{"M", manifesto}, {"F", impresso}, {"E", kEmpresaFretesTitulos}});
  for (const auto& [nota, valor] : itens)
    Exec(db,
         "INSERT INTO ZELTA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,"
         " SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
         " VALUES (ZELTA_PEC.SQ_ITEM_MANIFESTO_CARGA.NEXTVAL, :N, :V, :M)",
         {{"N", nota}, {"V", valor}, {"M", manifesto}});
}

}  // namespace hostdb
