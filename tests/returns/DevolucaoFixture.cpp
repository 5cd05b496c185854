#include "tests/returns/DevolucaoFixture.h"

#include <tuple>

testsupport::HostDatabase* DevolucaoTeste::host_ = nullptr;

void DevolucaoTeste::SetUpTestSuite() {
  host_ = new testsupport::HostDatabase();
  auto exec = [](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); };
  exec(
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ)"
      " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110')");
  exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
  exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 1)");
  exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)"
      " VALUES (1, 'DEV', 'DEVOLUÇÃO')");
  exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (1, "
      "'MSILVA')");
  exec("INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_MORA, CALCULO_MULTA) VALUES ('', '')");
  exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (10,"
      " 'Supermercados Serrano Ltda')");
  for (auto [categoria, descricao, operacao] :
       {std::tuple{1, "VENDA", "V"}, std::tuple{2, "BONIFICAÇÃO", "B"}})
    exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO)"
        " VALUES (:C, :D, :O)",
        {{"C", categoria}, {"D", std::string(descricao)}, {"O", std::string(operacao)}});
  for (auto [produto, codigo, descricao] :
       {std::tuple{501, "1001", "PICANHA BOVINA KG"}, std::tuple{502, "1002", "ALCATRA BOVINA KG"},
        std::tuple{503, "1003", "COSTELA BOVINA KG"}})
    exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
        " VALUES (:P, :C, :D)",
        {{"P", produto}, {"C", std::string(codigo)}, {"D", std::string(descricao)}});
  // 700 the returned order; 701 a bonus order; 710 the distribution order billing 705;
  // 800 another sale with an open title; 801 one whose title is settled.
  for (auto [pedido, categoria] : {std::pair{700, 1}, std::pair{701, 2}, std::pair{705, 1},
                                   std::pair{710, 1}, std::pair{800, 1}, std::pair{801, 1}})
    exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO)"
        " VALUES (:P, 1, :P, :D, 10, 30, :C)",
        {{"P", pedido}, {"D", rtl::EncodeDate(2026, 3, 2)}, {"C", categoria}});
  int item = 1;
  for (int pedido : {700, 701, 705})
    for (int produto : {501, 502, 503})
      exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (:I, :P, :R, 10, 30)",
          {{"I", item++}, {"P", pedido}, {"R", produto}});
  for (auto [nota, pedido] : {std::pair{900, 700}, std::pair{910, 710}})
    exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA,"
        " VALOR_TOTAL) VALUES (:N, :P, :N, 900)",
        {{"N", nota}, {"P", pedido}});
  exec(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO)"
      " VALUES (1, 710)");
  exec(
      "INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO,"
      " ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 1, 705)");
  for (auto [titulo, pedido, baixa] :
       {std::tuple{1, 700, false}, std::tuple{2, 700, false}, std::tuple{3, 710, false},
        std::tuple{4, 800, false}, std::tuple{5, 801, true}}) {
    exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_CLIENTE, DATA_VENCIMENTO, DATA_BAIXA)"
        " VALUES (:T, 1, :N, 450, 10, :V, :B)",
        {{"T", titulo},
         {"N", "DUP-" + std::to_string(titulo)},
         {"V", rtl::EncodeDate(2026, 4, 2)},
         {"B", baixa ? rtl::Variant(rtl::EncodeDate(2026, 3, 10)) : rtl::Variant()}});
    exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (:T, :T, :P)",
        {{"T", titulo}, {"P", pedido}});
  }
  for (auto [codigo, descricao] :
       {std::pair{2, "CONCESSÃO DE ABATIMENTO"}, std::pair{3, "BAIXA POR DEVOLUÇÃO"},
        std::pair{9, "CLASSIFICAÇÃO"}, std::pair{12, "BONIFICAÇÃO"},
        std::pair{15, "ABATIMENTO OUTRA VENDA"}})
    exec(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO)"
        " VALUES (:C, :D)",
        {{"C", codigo}, {"D", std::string(descricao)}});
  exec(
      "INSERT INTO ZELTA_VEN.SETOR_OCORRENCIA_DEVOLUCAO (ID_SETOR_OCORRENCIA_DEVOLUCAO,"
      " DESCRICAO) VALUES (1, 'EXPEDIÇÃO')");
  for (auto [codigo, descricao, quebra] :
       {std::tuple{1, "AVARIA NO TRANSPORTE", 0}, std::tuple{2, "QUEBRA DE PESO", 1}})
    exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,"
        " QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO) VALUES (:C, :D, :Q, 1, 1)",
        {{"C", codigo}, {"D", std::string(descricao)}, {"Q", quebra}});
  // The reasons inserted here are below the sequence's first values.
  for (int i = 0; i < 2; ++i)
    hostdb::Scalar(db(), "SELECT ZELTA_VEN.SQ_MOTIVO_DEVOLUCAO_VENDA.NEXTVAL FROM DUAL");
}

void DevolucaoTeste::PreparaPedido() {
  for (auto [id, codigo, nome] :
       {std::tuple{110, 1010, "Supermercados Serrano"}, std::tuple{130, 1030, "Carlos Mendes"}})
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (:I, :C, :N)",
        {{"I", id}, {"C", codigo}, {"N", std::string(nome)}});
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (5, "
      "'SERRA')");
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET ID_ENTIDADE = 110, SEQUENCIAL_REGIAO_VENDA = 5,"
      " SEQUENCIAL_SITUACAO_CLIENTE = 1 WHERE CODIGO_CLIENTE = 10");
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE,"
      " VENDA_PADRAO) VALUES (30, 'Carlos Mendes Representações Ltda', 130, 'V')");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES "
      "(10, 30)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, "
      "CODIGO_REPRESENTANTE) VALUES (5, 30)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (5, "
      "'MSILVA')");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_REPRESENTANTE) VALUES (1, 30)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
      " CODIGO_EMPRESA) VALUES (40, 'TABELA SERRA', 4, 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
      " CODIGO_REPRESENTANTE) VALUES (40, 30)");
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (60, '30D', '30 DIAS')");
  Exec(
      "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 60)");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (7, "
      "'BOLETO')");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
      " VALUES (30, 7)");
  Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
}
