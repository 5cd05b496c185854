#include "hostdb/demo/printouts/DemoNotasServico.h"

#include <cstdio>

#include "hostdb/demo/printouts/DemoNotasAvulsas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void AcrescentaServicosDemo(data::TDatabase& db, std::int64_t sequencialNota,
                            const std::vector<TServicoAvulsoDemo>& servicos) {
  double total = 0, base = 0, iss = 0, aliquota = 0;
  for (const TServicoAvulsoDemo& s : servicos) {
    double valor = s.Quantidade * s.Preco;
    total += valor;
    if (s.Iss > 0) {
      base += valor;
      iss += valor * s.Iss / 100;
      aliquota = s.Iss;
    }
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
         " SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL,"
         " CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, ICMS, IPI, IPI_VALOR, TIPO, IRRF,"
         " ISS)"
         " VALUES (ZELTA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :S, :D, :Q, 0, :P, :T, 'UN', '041',"
         " 0, 0, 0, 'S', :IRRF, :ISS)",
         {{"S", sequencialNota},
          {"D", s.Descricao},
          {"Q", s.Quantidade},
          {"P", s.Preco},
          {"T", valor},
          {"IRRF", s.Irrf},
          {"ISS", s.Iss}});
  }
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = NVL(VALOR_TOTAL, 0) + :T"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"T", total}, {"S", sequencialNota}});
  // The services are received with the goods: the invoice's last instalment carries them.
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = VALOR + :T WHERE SEQUENCIAL_TITULO_RECEBER ="
       " (SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
       "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
       {{"T", total}, {"S", sequencialNota}});
  if (iss > 0)
    Exec(db,
         "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
         " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
         " ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES)"
         " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 11, 1, 5933, :B, :A, :I, 'ISS')",
         {{"S", sequencialNota}, {"B", base}, {"A", aliquota}, {"I", iss}});
}

void ObservacoesGrupoIcmsDemo(data::TDatabase& db, std::int64_t sequencialNota,
                              const std::vector<std::string>& textos) {
  std::int64_t grupo = Scalar(db, "SELECT NVL(MAX(SEQUENCIAL_GRUPO_ICMS), 0) + 1"
                                  " FROM ZELTA_VEN.GRUPO_ICMS").AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO) VALUES (:G, 'GS')",
       {{"G", grupo}});
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = :G WHERE CODIGO_PRODUTO IN"
       " (SELECT CODIGO_PRODUTO FROM ZELTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
       {{"G", grupo}, {"S", sequencialNota}});
  std::string uf = Scalar(db,
                          "SELECT C.UF FROM ZELTA_FIN.CLIENTE C, ZELTA_MAT.NOTA_SAIDA N"
                          " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                          " AND N.SEQUENCIAL_NOTA_SAIDA = :S",
                          {{"S", sequencialNota}})
                       .AsString();
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = :U", {{"U", uf}}).AsInteger() ==
      0)
    Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES (:U, :U)", {{"U", uf}});
  Exec(db,
       "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = NVL(CODIGO_REGIAO_UF, '1') WHERE UF = :U",
       {{"U", uf}});
  std::int64_t item = Scalar(db, "SELECT NVL(MAX(SEQUENCIAL_ITEM_GRUPO_ICMS), 0)"
                                 " FROM ZELTA_VEN.ITEM_GRUPO_ICMS").AsInteger();
  for (const std::string& t : textos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
         " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
         " CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO)"
         " SELECT :K, :G, N.SEQUENCIAL_CATEGORIA_PEDIDO, E.CODIGO_REGIAO_UF, '000', :O"
         " FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_MAT.ESTADO E"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA = :S AND E.UF = :U",
         {{"K", ++item}, {"G", grupo}, {"O", t}, {"S", sequencialNota}, {"U", uf}});
}

std::vector<TServicoAvulsoDemo> ServicosAvulsosDemo(int n) {
  std::vector<TServicoAvulsoDemo> v;
  for (int k = 1; k <= n; ++k) {
    char d[32];
    std::snprintf(d, sizeof d, "SERVICO AVULSO %02d", k);
    TServicoAvulsoDemo s;
    s.Descricao = d;
    v.push_back(s);
  }
  return v;
}

void CriaNotasAvulsasEmpresa3Demo(data::TDatabase& db) {
  CriaEmpresaDemo(db, 3, "Truvel Comércio e Serviços Ltda", "OUTR", 3100);
  TNotaAvulsaDemo n;
  n.Empresa = 3;
  n.Numero = 3101;
  n.Itens = ItensAvulsosDemo(4);
  CriaNotaAvulsaDemo(db, n);

  n.Numero = 3102;
  n.Itens.clear();
  n.ObservacaoAdicional = "Manutenção das câmaras frias da filial.";
  std::vector<TServicoAvulsoDemo> servicos = ServicosAvulsosDemo(3);
  servicos[0].Descricao =
      "MANUTENCAO PREVENTIVA DOS COMPRESSORES DAS CAMARAS FRIAS, TROCA DE OLEO E FILTROS, "
      "REVISAO DOS PAINEIS ELETRICOS E TESTE DOS ALARMES DE TEMPERATURA";
  servicos[0].Preco = 1800;
  servicos[0].Irrf = 1.5;
  servicos[0].Iss = 5;
  AcrescentaServicosDemo(db, CriaNotaAvulsaDemo(db, n).Sequencial, servicos);

  n.Numero = 3103;
  n.Itens = ItensAvulsosDemo(12);
  n.ObservacaoAdicional.clear();
  servicos = ServicosAvulsosDemo(2);
  servicos[1].Iss = 5;
  AcrescentaServicosDemo(db, CriaNotaAvulsaDemo(db, n).Sequencial, servicos);
}

}  // namespace hostdb
