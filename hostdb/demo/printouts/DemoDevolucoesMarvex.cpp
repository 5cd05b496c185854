#include "hostdb/demo/printouts/DemoDevolucoesMarvex.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

std::int64_t CriaNotaEntradaSerieSeisDemo(data::TDatabase& db, int empresa, std::int64_t numero) {
  const std::int64_t seq =
      Scalar(db, "SELECT NVL(MAX(SEQUENCIAL_NOTA_ENTRADA), 0) + 1 FROM ZELTA_MAT.NOTA_ENTRADA")
          .AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " ESPECIE, SERIE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO,"
       " ORIGEM) VALUES (:S, :E, :N, 'NF', '6', :D, :D, 0, 0, 'I', 'D')",
       {{"S", seq}, {"E", empresa}, {"N", numero}, {"D", rtl::TDateTime(45300.0)}});
  return seq;
}

void ObservacaoCorpoDemo(data::TDatabase& db, const TDevolucaoCriada& d, const std::string& texto) {
  for (std::int64_t nota : d.Notas)
    Exec(db,
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"O", texto}, {"S", nota}});
}

TDevolucaoCriada CriaDevolucaoSerieSeisDemo(data::TDatabase& db, const TDevolucaoDemo& d,
                                            const std::string& observacaoCorpo) {
  TDevolucaoCriada r = CriaDevolucaoDemo(db, d);
  Exec(db, "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SERIE = '6' WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
       {{"S", r.NotaEntrada}});
  if (!observacaoCorpo.empty()) ObservacaoCorpoDemo(db, r, observacaoCorpo);
  return r;
}

std::vector<TDevolucaoCriada> CriaDevolucoesMarvexDemo(data::TDatabase& db) {
  std::vector<TDevolucaoCriada> r;
  TDevolucaoDemo quimica;
  quimica.Empresa = 6;
  quimica.NotaEntrada = 6101;
  quimica.Itens = ItensDevolucaoDemo(3);
  quimica.Referencias = {6831, 6832};
  quimica.Descontos = {{"PR", 2, 1.2}, {"CO", 1.5, 0}};
  r.push_back(CriaDevolucaoSerieSeisDemo(db, quimica,
                                         "PRODUTO QUIMICO - MANTER AO ABRIGO DO SOL E DA UMIDADE"));
  CriaNotaEntradaSerieSeisDemo(db, 8, 6120);
  TDevolucaoDemo alimentos;
  alimentos.Empresa = 8;
  alimentos.NotaEntrada = 6110;
  alimentos.Itens = ItensDevolucaoDemo(30);
  alimentos.Referencias = {6841};
  r.push_back(CriaDevolucaoSerieSeisDemo(db, alimentos, "DEVOLUCAO TOTAL DA CARGA"));
  return r;
}

}  // namespace hostdb
