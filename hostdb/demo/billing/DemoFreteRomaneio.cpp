#include "hostdb/demo/billing/DemoFreteRomaneio.h"

#include <string>
#include <tuple>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

std::int64_t Carga(data::TDatabase& db, rtl::TDateTime dia, int modalidade, const char* local,
                   const char* observacao) {
  std::int64_t r = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, CODIGO_MOTORISTA,"
       " CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO, OBSERVACOES, ID_SETOR_ENTREGA, FRETE)"
       " VALUES (:R, 1, :D, :D, 'A', 2, 12, 102, :M, :L, :O,"
       " (SELECT MIN(ID_SETOR_ENTREGA) FROM ZELTA_VEN.SETOR_ENTREGA), 'E')",
       {{"R", r},
        {"D", dia},
        {"M", modalidade},
        {"L", std::string(local)},
        {"O", std::string(observacao)}});
  return r;
}

std::int64_t Pedido(data::TDatabase& db, std::int64_t romaneio, std::int64_t cliente,
                    rtl::TDateTime dia, int categoria) {
  std::int64_t p = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
       " EXPEDIDO, CODIGO_MODALIDADE_FRETE, ID_ESPECIE_COBRANCA, RATEIO_FRETE, VALOR_FRETE)"
       " VALUES (:P, 1, 6100 + :P, :D, :C, 'A', :CAT, :R, 1, 0, 1, 1, 0.09)",
       {{"P", p}, {"D", dia - 2}, {"C", cliente}, {"R", romaneio}, {"CAT", categoria}});
  return p;
}

void Item(data::TDatabase& db, std::int64_t pedido, const char* produto, double quantidade,
          double pesoBruto) {
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_FATURAR,"
       " QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO)"
       " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P,"
       " (SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C),"
       " :Q, :Q, :Q, :Q, :B, :Q / 20)",
       {{"P", pedido}, {"C", std::string(produto)}, {"Q", quantidade}, {"B", pesoBruto}});
}

}  // namespace

void CriaFreteRomaneioDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime dia = hoje - 90 + 9.0 / 24;

  // The carrier's set-up: unloading per tonne, toll and insurance, a weight table for the
  // sector of the demo loads priced for the refrigerated trucks.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO,"
       " UTILIZA_DESPESAS_DESCARGA, UTILIZA_DESPESAS_PEDAGIO, UTILIZA_DESPESAS_SEGURO,"
       " PERMITE_ALTERAR_PEDAGIO, PERMITE_ALTERAR_DESCARGA, VALOR_PEDAGIO, VALOR_SEGURO,"
       " VALOR_DESPESAS_ADICIONAIS, VALOR_DESCARGA_TONELADA, VALOR_ENTREGA, QUANTIDADE_ENTREGA)"
       " VALUES (1, 'Carga frigorificada Serra', 1, 1, 1, 1, 1, 86.4, 35, 0, 12, 45000, 2)");
  Exec(db,
       "DELETE FROM ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA"
       " WHERE SEQUENCIAL_TRANSPORTADORA = 2 AND CODIGO_EMPRESA = 1");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA (SEQUENCIAL_TRANSPORTADORA,"
       " CODIGO_EMPRESA, ID_CALCULO_FRETE) VALUES (2, 1, 1)");
  Exec(db,
       "UPDATE ZELTA_VEN.SETOR_ENTREGA SET DISTANCIA_KM = 182 WHERE ID_SETOR_ENTREGA ="
       " (SELECT MIN(ID_SETOR_ENTREGA) FROM ZELTA_VEN.SETOR_ENTREGA)");
  Exec(db, "UPDATE ZELTA_FRO.TIPO_FROTA SET CAPACIDADE_KG = 14000 WHERE ID_TIPO_FROTA = 1");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO (ID_PRECO_FRETE_DESTINO, DESCRICAO,"
       " TIPO_CALCULO_FRETE) VALUES (1, 'Tabela Serra Gaúcha 2026', 0)");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM,"
       " ID_PRECO_FRETE_DESTINO, ID_CALCULO_FRETE, ID_SETOR_ENTREGA, TIPO_VALOR)"
       " SELECT 1, 1, 1, MIN(ID_SETOR_ENTREGA), 'P' FROM ZELTA_VEN.SETOR_ENTREGA");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_ITEM,"
       " ID_TIPO_FROTA, VALOR) VALUES (1, 1, 0.0925)");
  // ICMS withheld on interstate freight the company pays.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET RETENCAO_ICMS_FRETE = 1,"
       " RETENCAO_ICMS_FRETE_ALIQUOTA = 12, RETENCAO_ICMS_FRETE_CFOP = 6352"
       " WHERE CODIGO_EMPRESA = 1");

  // The cargo manifest's payment kinds and payment components.
  for (auto [codigo, descricao] :
       {std::pair{0, "Pagamento a Vista"}, std::pair{1, "Pagamento a Prazo"}})
    Exec(db, "INSERT INTO ZELTA_FIS.V_TIPO_PAGAMENTO_FRETE (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", codigo}, {"D", std::string(descricao)}});
  for (auto [codigo, descricao] :
       {std::pair{"01", "Vale Pedágio"}, std::pair{"02", "Impostos, taxas e contribuições"},
        std::pair{"03", "Despesas (bancárias, meios de pagamento, outras)"},
        std::pair{"04", "Frete"}, std::pair{"99", "Outros"}})
    Exec(db, "INSERT INTO ZELTA_FIS.V_TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", std::string(codigo)}, {"D", std::string(descricao)}});

  // A client in Santa Catarina.
  const std::int64_t entidade = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
       " CPF_CNPJ, ATIVA) VALUES (:E, :E, 'Frigo Catarinense Distribuidora Ltda', 'J',"
       " '07526557000100', 1)",
       {{"E", entidade}});
  const std::int64_t catarinense = entidade;
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " CGC, ENDERECO, BAIRRO, CIDADE, UF, CEP, LIMITE_CREDITO, ATIVO, TIPO_PESSOA)"
       " VALUES (:C, :E, 'Frigo Catarinense Distribuidora Ltda', 'Frigo Catarinense',"
       " '07526557000100', 'Rua Blumenau, 120', 'Centro', 'Joinville', 'SC', '89201000', 50000,"
       " 1, 'J')",
       {{"C", catarinense}, {"E", entidade}});
  const std::int64_t gaucho = Scalar(db,
                                     "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE"
                                     " WHERE UF = 'RS'")
                                  .AsInteger();

  // The freight-mode load (modality 0): opened by "Fre&te" of the billing list; the company's
  // "Calcula Frete Automático" chooses whether the clerk types the freight or calculates it by
  // the carrier's table.
  const std::int64_t frete =
      Carga(db, dia, 0, "L", "Frete: um pedido no RS e um em SC (ICMS retido sobre o frete).");
  Item(db, Pedido(db, frete, gaucho, dia, 2), "1002", 6200, 6480);
  Item(db, Pedido(db, frete, catarinense, dia, 2), "1001", 8400, 8790);

  // An export warehouse whose return file reads order (6), product code (6), weight (8) and
  // barcode (20), with the return note of its administrator and a load shipped from it.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, ID_ENTIDADE,"
       " ID_LAYOUT_INTEGRACAO_RET_FAT) VALUES (51, 'Armazém Frigorífico Rio Grande', :E, 51)",
       {{"E", entidade}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP,"
       " DESCRICAO) VALUES (51, 51, 'Caixas expedidas')");
  int campo = 51;
  for (auto [nome, posicao, tamanho] :
       {std::tuple{"SEQUENCIAL_PEDIDO", 1, 6}, std::tuple{"CODIGO_PRODUTO", 7, 6},
        std::tuple{"PESO", 13, 8}, std::tuple{"CODIGO_BARRA", 21, 20}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO,"
         " NOME, POSICAO_INICIAL, TAMANHO) VALUES (:I, 51, :N, :P, :T)",
         {{"I", campo++}, {"N", std::string(nome)}, {"P", posicao}, {"T", tamanho}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, ESPECIE, DATA_EMISSAO)"
       " VALUES (5101, 1, :E, 38214, 'NF', :D)",
       {{"E", entidade}, {"D", rtl::DateOf(dia)}});
  const std::int64_t armazem =
      Carga(db, dia + 1, 1, "A", "Expedição pelo armazém: importar o retorno.");
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET ID_ARMAZEM_EXPORTACAO = 51, SEQUENCIAL_NOTA_ENTRADA = 5101"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", armazem}});
  Item(db, Pedido(db, armazem, gaucho, dia + 1, 2), "1001", 400, 418);

  // Export through batch formation: an export category, the remittance CFOP and an
  // authorised remittance NF-e of 900 kg of the product the export order carries.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
       " ESPECIE, VENDA_EXPORTACAO_LOTE) VALUES (51, 'EXPORTAÇÃO FORMAÇÃO DE LOTE', '1', 'NF', 1)");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, REMESSA_FORMACAO_LOTE) VALUES (5905, 'S',"
       " 'Remessa para formação de lote e posterior exportação', 1)");
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 1001 + SEQUENCIAL_PRODUTO"
       " WHERE CODIGO_MATERIAL IS NULL");
  const std::int64_t nfe = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL") + 8000;
  // Numbered in the company's series as billing numbers it, with its key, so the NF-e
  // consultation lists it among the authorised ones.
  const std::int64_t numero = ProximoNumeroNotaSaida(db, 1, std::string("NF"), std::string("1"));
  const std::string cnpj =
      Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
  Exec(
      db,
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO, SERIE,"
      " ESPECIE, NOME_DEST, DATA_EMISSAO, CODIGO_EMPRESA, CHAVE_ACESSO, FORMA_EMISSAO)"
      " VALUES (:N, 'A', :NUM, '1', 'NFE', 'Trading Portuária Sul Exportadora Ltda', :D, 1, :K, 1)",
      {{"N", nfe}, {"NUM", numero}, {"D", dia - 5}, {"K", ChaveNFeDemo(cnpj, numero, 1, dia - 5)}});
  Exec(db,
       "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE,"
       " CFOP, UNIDADE_MEDIDA) SELECT ZELTA_NFE.SQ_ITEM_NOTA.NEXTVAL, :N, CODIGO_MATERIAL, 900,"
       " 5905, 'KG' FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001'",
       {{"N", nfe}});
  const std::int64_t saida = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, ID_NOTA_FISCAL, DATA_EMISSAO, DATA_SAIDA, ORIGEM, ESPECIE, SERIE)"
       " VALUES (:S, 1, :NUM, 'I', :N, :D, :D, 'M', 'NF', '1')",
       {{"S", saida}, {"NUM", numero}, {"N", nfe}, {"D", dia - 5}});
  const std::int64_t exportacao = Carga(db, dia + 2, 1, "L", "Exportação: vincular a remessa.");
  Item(db, Pedido(db, exportacao, gaucho, dia + 2, 51), "1001", 600, 624);
}

}  // namespace hostdb
